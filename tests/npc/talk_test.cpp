/*
 * Drives NpcDialog::Talk from a scripted in-memory console and checks which conversation a room
 * and its flags lead to, what stands on the screen at each prompt, and what is left in flags,
 * money and unread input. A fixture writes a small npc file, builds the dialog from its path and
 * shares one console between presenter and test. Input has to be queued before Talk runs, because
 * Talk returns once the conversation is over; the recorded prompts are read afterwards. The last
 * test covers TalkReaches and UseHoldsTalk, which decide from object, room and flags whether a
 * talk or a use finds somebody.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "items/inventory.h"
#include "npc/npc_dialog.h"
#include "npc/npc_files.h"
#include "present/screen_presenter.h"
#include "story/story_flags.h"
#include "support/fixtures.h"

namespace tarrow {
namespace {

using testing::CountRows;
using testing::GameFilesDir;
using testing::MemoryConsole;
using testing::NpcBlock;
using testing::NpcBlockAll;
using testing::QuitBlock;
using testing::RowOf;
using testing::ScreenBlank;
using testing::ScreenHas;

// The table below expects its conversations to begin at these tags. A new start tag has to be
// added here too, or its node is absent from the default file and the row check on the first
// prompt fails.
constexpr std::string_view kStartTags[] = {
    "<phonefriend>",     "<Scalper>",    "<BusOfficer>", "<pawnbrokerfirst>",  "<dirtybroker>",
    "<AuctionAntique1>", "<JuggleShow>", "<Tour>",       "<RestaurantFriend>", "<drunk>"};

// Every conversation's first node, named in its text; every answer ends it.
std::string StartNodes() {
  std::string file;
  for (std::string_view tag : kStartTags) {
    // The text repeats the tag, so row 1 of the first prompt tells which conversation was chosen.
    // With <quit> behind every answer, a single reply is enough to finish any of them.
    file += NpcBlockAll(tag, "This is " + std::string(tag) + ".", "<quit>");
  }
  return file + QuitBlock();
}

// Member order matters: members are built in declaration order, so the console exists before the
// presenter that refers to it, and the file directory before the dialog that takes its path.
class TalkTest : public ::testing::Test {
 protected:
  // Derived fixtures pass their own node text here. It has to arrive through the constructor,
  // since the dialog is built from npc.txt before a test body runs.
  explicit TalkTest(std::string npc = StartNodes())
      : files("", "", npc), dialog(files.Path() / "npc.txt") {
    // Row numbers and the blank-screen checks count from an empty screen, so it is cleared before
    // the test starts.
    mc.console.ClearScreen();
  }

  // Flags and money are the fixture's own objects, so a second call in the same test sees what the
  // first one changed. The restaurantKnown entry goes in as a separate argument beside the whole
  // set.
  TalkResult Talk(const std::string& room) {
    return dialog.Talk(presenter, room, flags, money, flags[flag::restaurantKnown], inventory);
  }
  void Set(std::initializer_list<int> numbers) {
    for (int number : numbers) flags[number] = 1;
  }
  // A recorded prompt is the screen as it stood when input was asked for, and the wait for the
  // closing Enter counts as one. An index past the last prompt throws through at() instead of
  // reading stray memory.
  const Screen& Prompt(std::size_t index) { return mc.io().Prompts().at(index); }

  MemoryConsole mc;
  ScreenPresenter presenter{mc.console};
  GameFilesDir files;
  NpcDialog dialog;
  StoryFlags flags;
  float money = 500.0f;
  Inventory inventory;
};

// Who is there to talk to, by room and flags.
struct TalkCase {
  const char* name;
  const char* room;
  // Flag numbers set to 1 before the talk; the rest keep their starting value.
  std::vector<int> on;
  const char* startTag;  // the conversation held, or nullptr
  const char* refusal;   // the refusal printed, or nullptr
  // Flags the talk itself must set. An empty list is a check too: the talk must then change no
  // flag.
  std::vector<int> setByTalk;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failure messages
// instead of a dump of the struct's bytes.
void PrintTo(const TalkCase& c, std::ostream* os) { *os << c.name; }

class TalkTableTest : public TalkTest, public ::testing::WithParamInterface<TalkCase> {};

TEST_P(TalkTableTest, ChoosesTheConversationByRoomAndFlags) {
  const TalkCase& c = GetParam();
  for (int number : c.on) flags[number] = 1;
  // Copied after the setup and before the talk, so comparing the whole byte arrays also catches a
  // flag that was changed but is not listed in the case.
  StoryFlags expectedFlags = flags;
  for (int number : c.setByTalk) expectedFlags[number] = 1;
  // The first burst answers the question and the second closes the talk. The officer asks nothing,
  // so there the first burst already serves as the closing line; unread input is therefore not
  // counted for held talks.
  mc.io().Type("1\n");
  mc.io().Type("\n");

  const TalkResult talk = Talk(c.room);

  EXPECT_EQ(talk.held, c.startTag != nullptr);
  // A refusal comes back with a newline added. A case with neither a start tag nor a refusal
  // expects an empty string: nobody to talk to, and nothing to say about it.
  EXPECT_EQ(talk.refusal, c.refusal != nullptr ? std::string(c.refusal) + "\n" : "");
  EXPECT_EQ(flags.bytes, expectedFlags.bytes);
  EXPECT_EQ(money, 500.0f);
  if (c.startTag != nullptr) {
    // Stops the test here if nothing was prompted, because Prompt(0) would throw.
    ASSERT_FALSE(mc.io().Prompts().empty());
    const Screen& first = Prompt(0);
    EXPECT_EQ(first.RowText(1), "This is " + std::string(c.startTag) + ".");
    EXPECT_TRUE(ScreenBlank(mc.screen()));  // cleared after the closing Enter
  } else {
    EXPECT_TRUE(mc.io().Prompts().empty());
    // Both bursts are still queued, which shows that a talk that was not held took no input from
    // the player's next command.
    EXPECT_EQ(mc.io().UnreadBursts(), 2);
    // A refusal is the turn's to show (below the room): the talk itself
    // draws nothing.
    EXPECT_TRUE(ScreenBlank(mc.screen()));
  }
}

using namespace flag;

// Neighbouring rows differ by one flag or so, to pin down what each flag decides. With
// scalperTalked set, owning the pass turns silence into a refusal, and an officer at the stop is
// reached in spite of the scalper. Likewise an attended auction gives way to the juggle show. Case
// names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Rooms, TalkTableTest,
    ::testing::Values(
        TalkCase{"PhoneFriend", "LivingRoom", {phoneRinging}, "<phonefriend>", nullptr, {}},
        TalkCase{"PhoneNotRinging", "LivingRoom", {phoneAnswered}, nullptr, nullptr, {}},
        TalkCase{"Scalper", "Busstop", {scalperAtBusstop}, "<Scalper>", nullptr, {scalperTalked}},
        TalkCase{"ScalperAgainWithPass",
                 "Busstop",
                 {scalperAtBusstop, scalperTalked, busTourPassOwned},
                 nullptr,
                 "No need to talk to him anymore.",
                 {}},
        TalkCase{"ScalperAgainWithoutPass",
                 "Busstop",
                 {scalperAtBusstop, scalperTalked},
                 nullptr,
                 nullptr,
                 {}},
        TalkCase{"OfficerAfterTheScalper",
                 "Busstop",
                 {scalperAtBusstop, scalperTalked, officerAtBusstop},
                 "<BusOfficer>",
                 nullptr,
                 {officerTalked}},
        TalkCase{
            "Officer", "Busstop", {officerAtBusstop}, "<BusOfficer>", nullptr, {officerTalked}},
        TalkCase{"OfficerAgain",
                 "Busstop",
                 {officerAtBusstop, officerTalked},
                 nullptr,
                 "You have no reason to talk to him again.",
                 {}},
        TalkCase{"PawnBroker", "PawnShop", {}, "<pawnbrokerfirst>", nullptr, {}},
        TalkCase{"BlackMarket", "BlackMarket", {}, "<dirtybroker>", nullptr, {}},
        TalkCase{"Auction",
                 "FairgroundsFront",
                 {auctionOn},
                 "<AuctionAntique1>",
                 nullptr,
                 {auctionAttended}},
        TalkCase{"AuctionAttended",
                 "FairgroundsFront",
                 {auctionOn, auctionAttended},
                 nullptr,
                 nullptr,
                 {}},
        TalkCase{"JugglersAfterTheAuction",
                 "FairgroundsFront",
                 {auctionOn, auctionAttended, juggleShowOn},
                 "<JuggleShow>",
                 nullptr,
                 {}},
        TalkCase{"Jugglers", "FairgroundsFront", {juggleShowOn}, "<JuggleShow>", nullptr, {}},
        TalkCase{"FairIdle", "FairgroundsFront", {}, nullptr, nullptr, {}},
        TalkCase{"Tour", "Policestation", {}, "<Tour>", nullptr, {}},
        TalkCase{"RestaurantFriend",
                 "Restaurant",
                 {friendAtRestaurant},
                 "<RestaurantFriend>",
                 nullptr,
                 {restaurantFriendTalked}},
        TalkCase{"RestaurantFriendAgain",
                 "Restaurant",
                 {friendAtRestaurant, restaurantFriendTalked},
                 nullptr,
                 nullptr,
                 {}},
        TalkCase{"RestaurantEmpty", "Restaurant", {}, nullptr, nullptr, {}},
        TalkCase{
            "DrunkEast", "DowntownEast", {drunkInDowntownEast}, "<drunk>", nullptr, {drunkTalked}},
        TalkCase{
            "DrunkWest", "DowntownWest", {drunkInDowntownWest}, "<drunk>", nullptr, {drunkTalked}},
        TalkCase{
            "DrunkMain", "DowntownMain", {drunkInDowntownMain}, "<drunk>", nullptr, {drunkTalked}},
        TalkCase{"DrunkElsewhere",
                 "DowntownEast",
                 {drunkInDowntownMain, drunkInDowntownWest},
                 nullptr,
                 nullptr,
                 {}},
        TalkCase{
            "RoomWithNobody", "Kitchen", {phoneRinging, drunkInDowntownEast}, nullptr, nullptr, {}},
        TalkCase{"RoomNameIsExact", "livingroom", {phoneRinging}, nullptr, nullptr, {}}),
    [](const ::testing::TestParamInfo<TalkCase>& info) { return std::string(info.param.name); });

TEST_F(TalkTest, TheOfficerSpeaksOnceAndAsksNothing) {
  Set({officerAtBusstop});
  // A single Enter is enough: no answer is asked for, so it goes straight to the closing line.
  mc.io().Type("\n");
  EXPECT_TRUE(Talk("Busstop"));
  ASSERT_EQ(mc.io().Prompts().size(), 1u);
  const Screen& closing = Prompt(0);
  EXPECT_EQ(closing.RowText(0), "");
  EXPECT_EQ(closing.RowText(1), "This is <BusOfficer>.");
  EXPECT_EQ(closing.RowText(2), "");
  EXPECT_EQ(closing.RowText(3), "");
  // The closing line stands three rows below the last node text: text in row 1 puts it in row 4.
  // The same distance holds in the later tests, for example 5 to 8 and 15 to 18.
  EXPECT_EQ(closing.RowText(4), "Press <ENTER>...");
  // The closing text is 16 characters long and fills columns 0 to 15, so the cursor waits in
  // column 16 of the same row.
  EXPECT_EQ(closing.Cursor(), (Coord{16, 4}));
  EXPECT_EQ(CountRows(closing, "This is <BusOfficer>."), 1);
  EXPECT_FALSE(ScreenHas(closing, "Response:"));
  for (int col = 0; col < 16; ++col) EXPECT_EQ(closing.At(col, 4).attr, kYellow) << col;
}

TEST_F(TalkTest, TheSecondTalkWithTheRestaurantFriendIsSilent) {
  Set({friendAtRestaurant});
  mc.io().Type("1\n");
  mc.io().Type("\n");
  EXPECT_TRUE(Talk("Restaurant"));
  // Kept as a number before the second talk, so that any further prompt shows up as a difference.
  std::size_t prompts = mc.io().Prompts().size();
  mc.io().Type("1\n");
  EXPECT_FALSE(Talk("Restaurant"));
  EXPECT_EQ(mc.io().Prompts().size(), prompts);
  EXPECT_TRUE(ScreenBlank(mc.screen()));
  // The first talk used up its two bursts; the one left is the answer offered to the second talk,
  // which never read it.
  EXPECT_EQ(mc.io().UnreadBursts(), 1);
}

TEST_F(TalkTest, ThePhoneCallDoesNotMarkThePhoneAnswered) {
  Set({phoneRinging});
  mc.io().Type("1\n");
  mc.io().Type("\n");
  EXPECT_TRUE(Talk("LivingRoom"));
  // UseHoldsTalk turns the phone away once phoneAnswered is set, so a Talk that set it would
  // change what a later use of the phone reaches.
  EXPECT_EQ(flags[phoneAnswered], 0);
  // The same call can be held again as long as the phone rings.
  mc.io().Type("1\n");
  mc.io().Type("\n");
  EXPECT_TRUE(Talk("LivingRoom"));
}

TEST_F(TalkTest, TheClosingWaitsForALineAndDropsIt) {
  mc.io().Type("1\n");
  mc.io().Type("whatever you like\n");
  EXPECT_TRUE(Talk("Policestation"));
  ASSERT_EQ(mc.io().Prompts().size(), 2u);
  const Screen& closing = Prompt(1);
  // Answer 1 of <Tour> leads to <quit>, whose text is shown once, then the
  // closing line.
  int goodbye = RowOf(closing, "Goodbye.");
  // RowOf gives -1 when the text is absent. Without this stop, goodbye + 3 would point at row 2
  // and the next failures would mislead.
  ASSERT_GE(goodbye, 0);
  EXPECT_EQ(CountRows(closing, "Goodbye."), 1);
  EXPECT_EQ(CountRows(closing, "This is <Tour>."), 1);
  EXPECT_EQ(closing.RowText(goodbye + 3), "Press <ENTER>...");
  EXPECT_TRUE(ScreenBlank(mc.screen()));
  EXPECT_EQ(mc.io().UnreadBursts(), 0);
}

TEST_F(TalkTest, AConversationThatChargedNothingLeavesTheMoneyAlone) {
  // A conversation that charged nothing leaves the money as it was.
  mc.io().Type("1\n");
  mc.io().Type("\n");
  // Differs from the fixture's 500, so a reset to the starting amount would be noticed. The value
  // is exact in binary, which makes the plain equality check sound.
  money = 123.25f;
  EXPECT_TRUE(Talk("Policestation"));
  EXPECT_EQ(money, 123.25f);
}

// A small tour with a branch, for the walk through the nodes.
std::string TourFile(bool withQuitBlock) {
  // The position in each list is the number the player types. From the start, 1 leaves, 2 goes to
  // the cells and 3 to the coffee machine; in the cells, 1 goes to the coffee machine and 2
  // leaves; the coffee machine always leads back to the start.
  std::string file = NpcBlock("<Tour>", "Welcome to the station.",
                              {"<quit>", "<tour2>", "<tour3>", "<none>", "<none>", "<none>"}) +
                     NpcBlock("<tour2>", "The holding cells.",
                              {"<tour3>", "<quit>", "<none>", "<none>", "<none>", "<none>"}) +
                     NpcBlock("<tour3>", "The coffee machine.",
                              {"<Tour>", "<Tour>", "<Tour>", "<Tour>", "<Tour>", "<Tour>"});
  return withQuitBlock ? file + QuitBlock() : file;
}

class TourTest : public TalkTest {
 protected:
  TourTest() : TalkTest(TourFile(true)) {}
};

// The typed number is also looked up in the node it leads to. Here 2 goes from the start to
// <tour2>, whose slot 2 is <quit>, so the cells are shown and the talk closes without asking
// again.
TEST_F(TourTest, AnAnswerWhoseNodeEndsThereShowsThatNodeOnceAndCloses) {
  // Answer 2 leads to <tour2>, whose own answer 2 is <quit>.
  mc.io().Type("2\n");
  mc.io().Type("\n");
  EXPECT_TRUE(Talk("Policestation"));
  ASSERT_EQ(mc.io().Prompts().size(), 2u);
  const Screen& closing = Prompt(1);
  EXPECT_EQ(closing.RowText(1), "Welcome to the station.");
  EXPECT_EQ(closing.RowText(3), "Response: 2");
  EXPECT_EQ(closing.RowText(5), "The holding cells.");
  EXPECT_EQ(closing.RowText(8), "Press <ENTER>...");
  EXPECT_EQ(CountRows(closing, "The holding cells."), 1);
  EXPECT_EQ(dialog.LastChoice(), "2");
}

TEST_F(TourTest, AnInvalidAnswerShowsTheSameNodeAgain) {
  mc.io().Type("9\n");
  mc.io().Type("3\n");
  mc.io().Type("1\n");
  mc.io().Type("\n");
  EXPECT_TRUE(Talk("Policestation"));
  // Three answers, the invalid one included, and the closing wait.
  ASSERT_EQ(mc.io().Prompts().size(), 4u);
  const Screen& second = Prompt(1);
  EXPECT_EQ(second.RowText(3), "Response: 9");
  EXPECT_EQ(second.RowText(5), "Not a valid answer");
  EXPECT_EQ(second.RowText(7), "Welcome to the station.");
  EXPECT_EQ(second.RowText(9), "Response:");
  // 3 leads to the coffee machine; its answer 1 goes back to the start,
  // whose own answer 1 is <quit>: the start is shown once more and closes.
  EXPECT_EQ(RowOf(Prompt(2), "The coffee machine."), 11);
  const Screen& closing = Prompt(3);
  // Rows 1, 7 and 15: the first showing, the repeat after the invalid 9, and the return from the
  // coffee machine.
  EXPECT_EQ(CountRows(closing, "Welcome to the station."), 3);
  EXPECT_EQ(closing.RowText(15), "Welcome to the station.");
  EXPECT_EQ(closing.RowText(18), "Press <ENTER>...");
  // The walk ended on the start node itself, so the <quit> node's text was not shown although the
  // file has it.
  EXPECT_EQ(RowOf(closing, "Goodbye."), -1);
}

TEST_F(TourTest, TypeAheadAfterAnAnswerIsThrownAway) {
  // Kept, the typed-ahead 1 would take the coffee machine back to the
  // start and end the tour there.
  mc.io().Type("3\n1\n");
  // Separate bursts survive; what is dropped is the rest of the burst that held the answer. At the
  // coffee machine 2 returns to the start, whose slot 2 is <tour2> and not <quit>, so the start
  // asks again and takes the 1.
  mc.io().Type("2\n");
  mc.io().Type("1\n");
  mc.io().Type("\n");
  EXPECT_TRUE(Talk("Policestation"));
  ASSERT_EQ(mc.io().Prompts().size(), 4u);
  EXPECT_EQ(Prompt(1).RowText(5), "The coffee machine.");
  const Screen& closing = Prompt(3);
  EXPECT_EQ(closing.RowText(7), "Response: 2");
  EXPECT_EQ(closing.RowText(9), "Welcome to the station.");
  EXPECT_EQ(closing.RowText(11), "Response: 1");
  EXPECT_EQ(closing.RowText(13), "Goodbye.");
  EXPECT_EQ(closing.RowText(16), "Press <ENTER>...");
  EXPECT_EQ(mc.io().UnreadBursts(), 0);
}

// Same tour, but <quit> names a node that is not in the file. Leaving must still work.
class TourWithoutQuitBlockTest : public TalkTest {
 protected:
  TourWithoutQuitBlockTest() : TalkTest(TourFile(false)) {}
};

TEST_F(TourWithoutQuitBlockTest, LeavingShowsTheCurrentNodeOnceMore) {
  mc.io().Type("1\n");
  mc.io().Type("\n");
  EXPECT_TRUE(Talk("Policestation"));
  ASSERT_EQ(mc.io().Prompts().size(), 2u);
  const Screen& closing = Prompt(1);
  EXPECT_EQ(closing.RowText(1), "Welcome to the station.");
  EXPECT_EQ(closing.RowText(3), "Response: 1");
  // With no <quit> text to show, the start node fills the place in row 5 where the goodbye would
  // otherwise stand.
  EXPECT_EQ(closing.RowText(5), "Welcome to the station.");
  EXPECT_EQ(closing.RowText(8), "Press <ENTER>...");
}

// Conversations that could otherwise never end.

TEST(TalkWithoutFileTest, TheConversationEndsAtOnce) {
  MemoryConsole mc;
  ScreenPresenter presenter(mc.console);
  GameFilesDir files("", "", "");
  NpcDialog dialog(files.Path() / "npc.txt");
  Inventory inventory;
  StoryFlags flags;
  float money = 75.0f;
  mc.console.ClearScreen();
  // More input than needed, so a talk that kept asking would show as extra prompts and fewer
  // unread bursts.
  mc.io().Type("1\n");
  mc.io().Type("1\n");
  mc.io().Type("1\n");
  EXPECT_TRUE(
      dialog.Talk(presenter, "PawnShop", flags, money, flags[flag::restaurantKnown], inventory));
  ASSERT_EQ(mc.io().Prompts().size(), 1u);
  const Screen& closing = mc.io().Prompts()[0];
  EXPECT_EQ(closing.RowText(0), "Failed to open npc file!");
  EXPECT_EQ(closing.RowText(4), "Press <ENTER>...");
  EXPECT_FALSE(ScreenHas(closing, "Response:"));
  EXPECT_EQ(money, 75.0f);
  // Of three bursts the closing wait took one. No answer was asked for, as there was no node to
  // answer.
  EXPECT_EQ(mc.io().UnreadBursts(), 2);
}

TEST(TalkWithoutFileTest, EvenWithoutAnyInputLeft) {
  MemoryConsole mc;
  ScreenPresenter presenter(mc.console);
  GameFilesDir files("", "", "");
  NpcDialog dialog(files.Path() / "npc.txt");
  Inventory inventory;
  StoryFlags flags;
  // The pawn shop needs no flag, but downtown somebody has to be there before a talk is held.
  flags[flag::drunkInDowntownMain] = 1;
  float money = 75.0f;
  EXPECT_TRUE(dialog.Talk(presenter, "DowntownMain", flags, money, flags[flag::restaurantKnown],
                          inventory));
  EXPECT_TRUE(mc.console.InputEnded());
  // The talk counts as held even though no node could be shown and no line was read, so its flag
  // is still set.
  EXPECT_EQ(flags[flag::drunkTalked], 1);
}

// A tour that goes round in circles: no answer ever leads out.
std::string EndlessTour() {
  // Each of the six slots points back to the same node, so neither a valid nor an invalid number
  // can end this talk.
  return NpcBlock("<Tour>", "Round and round.",
                  {"<Tour>", "<Tour>", "<Tour>", "<Tour>", "<Tour>", "<Tour>"});
}

class EndlessTourTest : public TalkTest {
 protected:
  EndlessTourTest() : TalkTest(EndlessTour()) {}
};

TEST_F(EndlessTourTest, TheEndOfInputEndsTheConversation) {
  mc.io().Type("1\n");
  mc.io().Type("2\n");
  EXPECT_TRUE(Talk("Policestation"));
  EXPECT_TRUE(mc.console.InputEnded());
  // Two answers and the answer that met the end of input; the closing
  // finds the input ended and does not wait.
  EXPECT_EQ(mc.io().Prompts().size(), 3u);
  EXPECT_TRUE(ScreenBlank(mc.screen()));
  EXPECT_EQ(money, 500.0f);
}

TEST_F(EndlessTourTest, AnAnswerCutOffByTheEndOfInputEndsItToo) {
  // No newline follows, so the input ends in the middle of the line. The unfinished 3 is not taken
  // as a choice, as LastChoice shows.
  mc.io().Type("3");
  EXPECT_TRUE(Talk("Policestation"));
  EXPECT_TRUE(mc.console.InputEnded());
  EXPECT_EQ(dialog.LastChoice(), "");
}

TEST_F(EndlessTourTest, InvalidAnswersAloneDoNotEndIt) {
  mc.io().Type("x\n");
  // A number, but beyond the six slots a node has, so it is refused just like the letter.
  mc.io().Type("7\n");
  mc.io().Type("\n");
  EXPECT_TRUE(Talk("Policestation"));
  // Each invalid line (the empty one too) was asked again; only the end
  // of input closed it.
  EXPECT_EQ(mc.io().Prompts().size(), 4u);
  EXPECT_EQ(CountRows(mc.io().Prompts()[3], "Not a valid answer"), 3);
}

// The file loads, but the node the police station starts from is not in it. Unlike the case with
// no file, one answer is still asked for before the talk closes.
class MissingStartNodeTest : public TalkTest {
 protected:
  MissingStartNodeTest() : TalkTest(NpcBlockAll("<other>", "Someone else.", "<quit>")) {}
};

TEST_F(MissingStartNodeTest, ANodeThatNeverLoadedEndsAtTheFirstAnswer) {
  mc.io().Type("1\n");
  mc.io().Type("\n");
  mc.io().Type("1\n");
  EXPECT_TRUE(Talk("Policestation"));
  EXPECT_EQ(mc.io().Prompts().size(), 2u);
  // The third burst is untouched, and the input has not ended: the absent node closed the talk,
  // not a lack of input.
  EXPECT_EQ(mc.io().UnreadBursts(), 1);
  EXPECT_FALSE(mc.console.InputEnded());
}

// Who a talk or a use reaches: the room's character by name, the officer
// by his title while he walks the bus stop, the telephone by using it while
// it rings unanswered.
TEST(WhoAnswers, ByNameByTitleOrByTheThingUsed) {
  struct Case {
    const char* room;
    std::vector<int> flags;
    // The name of the room's character as handed to TalkReaches; empty in the rows for the phone,
    // which is reached by use and not by talk.
    const char* character;
    const char* object;
    bool talk;
    bool use;
  };
  // Matching is not equally strict everywhere. The cases accept "officers" and "phonebook", which
  // begin with the expected word, but reject "telephone", which merely contains it, and "whinos",
  // which goes beyond the character's name. The right word is not enough either: the matching flag
  // must be set, and the phone must be in this room.
  const Case cases[] = {
      {"Busstop", {flag::officerAtBusstop}, "man", "officer", true, false},
      {"Busstop", {flag::officerAtBusstop}, "man", "officers", true, false},
      {"Busstop", {flag::officerAtBusstop}, "man", "man", true, false},
      {"Busstop", {flag::officerAtBusstop}, "man", "cop", false, false},
      {"Busstop", {flag::scalperAtBusstop}, "man", "officer", false, false},
      {"Busstop", {flag::scalperAtBusstop}, "man", "man", true, false},
      {"Busstop", {}, "man", "man", false, false},  // nobody there
      {"DowntownMain", {flag::drunkInDowntownMain}, "whino", "whino", true, false},
      {"DowntownMain", {flag::drunkInDowntownMain}, "whino", "whinos", false, false},
      {"LivingRoom", {flag::phoneRinging}, "", "phone", false, true},
      {"LivingRoom", {flag::phoneRinging}, "", "phonebook", false, true},
      {"LivingRoom", {flag::phoneRinging}, "", "telephone", false, false},
      {"LivingRoom", {flag::phoneRinging, flag::phoneAnswered}, "", "phone", false, false},
      {"LivingRoom", {}, "", "phone", false, false},
      {"Kitchen", {flag::phoneRinging}, "", "phone", false, false},
  };
  for (const Case& c : cases) {
    // Fresh flags for each row, so nothing set for one case carries over to the next.
    StoryFlags flags;
    for (int number : c.flags) flags[number] = 1;
    // Both functions are asked in every row, so a row for a talk also proves that a use of the
    // same object holds none, and the other way round.
    EXPECT_EQ(TalkReaches(c.object, c.room, c.character, flags), c.talk)
        << c.room << ": talk " << c.object;
    EXPECT_EQ(UseHoldsTalk(c.object, c.room, flags), c.use) << c.room << ": use " << c.object;
  }
}

}  // namespace
}  // namespace tarrow
