/*
 * Plays whole conversations on small files and checks what they leave behind: money, items, story
 * flags and the screen at the closing prompt. A Conversation bundles the engine with the player's
 * state; a test sets the flag that brings the character into the room, queues the answers, and
 * Talk runs until a reply of <quit> ends it. Costs gather during the talk and are settled against
 * the money at its end, so purchases do not lower what later ones are tested against. The last
 * test asks for the steps alone, without a console or any money.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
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
using testing::ScreenHas;

using Answers = std::array<std::string_view, 6>;

// One conversation file, one engine, and the player's state around it.
struct Conversation {
  // The directory is made before the engine that reads npc.txt from it, and the members are
  // declared in that order for the same reason. The cleared screen lets tests name exact rows.
  explicit Conversation(const std::string& npc, float startMoney = 500.0f)
      : files("", "", npc), dialog(files.Path() / "npc.txt"), money(startMoney) {
    mc.console.ClearScreen();
  }

  // Types each answer as a line of its own, then the Enter of the closing.
  bool Talk(const std::string& room, std::initializer_list<const char*> answers) {
    // The whole input is queued before the talk starts, so the number of answers must fit the path
    // through the file. One too few, and the Enter meant for the closing is read as an answer.
    for (const char* answer : answers) mc.io().Type(std::string(answer) + "\n");
    mc.io().Type("\n");
    return dialog.Talk(presenter, room, flags, money, flags[flag::restaurantKnown], inventory).held;
  }

  std::vector<ItemId> Items() const { return inventory.Items(); }

  // The screen as it stood at the last prompt, which after Talk is the closing one. It needs at
  // least one prompt to have been shown, since back() on an empty list is undefined.
  const Screen& Closing() { return mc.io().Prompts().back(); }

  MemoryConsole mc;
  ScreenPresenter presenter{mc.console};
  GameFilesDir files;
  NpcDialog dialog;
  StoryFlags flags;
  float money;
  Inventory inventory;
};

// `message` was said right after the answer that caused it: a blank row
// under the answer, then the message in the conversation's yellow.
void ExpectSaidAfter(const Screen& screen, std::string_view response, std::string_view message) {
  // Finds the first row that begins with the message, then looks at the two rows above it. A
  // message in row 0 or 1 has no room for the answer and the blank row, so it fails like one that
  // was not found. The ASSERT leaves only this helper; the calling test goes on.
  const int length = static_cast<int>(message.size());
  int said = -1;
  for (int row = 0; row < kScreenHeight && said < 0; ++row) {
    if (screen.Text(0, row, length) == message) said = row;
  }
  ASSERT_GE(said, 2) << message;
  EXPECT_EQ(screen.RowText(said - 2), response);
  EXPECT_EQ(screen.RowText(said - 1), "");
  for (int col = 0; col < length; ++col) EXPECT_EQ(screen.At(col, said).attr, kYellow) << col;
}

// Written out here instead of taken from npc_say, so that a change of the wording in the rules
// shows up as a failing test.
constexpr std::string_view kScoff = "You can't afford it so the pawnbroker scoffs and ignores you";

// --- The pawn broker ------------------------------------------------------

std::string PawnFile(const Answers& start) {
  // The broker's counter with the given answers, and behind it each offer with the sale at answers
  // 1 to 3. "Sold." leads back to the counter at 1 and out at 2, so a test can buy once or go
  // round again. All offers share the one sale node, which is why the price has to be found from
  // the way the player came.
  std::string file = NpcBlock("<pawnbrokerfirst>", "What'll it be?", start);
  for (std::string_view offer :
       {"<pbfirst9>", "<pbfirst10>", "<pbfirst11>", "<pbfirst13>", "<pbfirst14>", "<pbfirst16>",
        "<pbfirst17>", "<pbfirst18>", "<pbfirst19>"}) {
    file += NpcBlock(offer, "Offer " + std::string(offer),
                     {"<pbfirst22>", "<pbfirst22>", "<pbfirst22>", "<none>", "<none>", "<none>"});
  }
  return file +
         NpcBlock("<pbfirst22>", "Sold.",
                  {"<pawnbrokerfirst>", "<quit>", "<none>", "<none>", "<none>", "<none>"}) +
         NpcBlockAll("<pbfirst24>", "Get out of my shop.", "<pawnbrokerfirst>") +
         NpcBlockAll("<poor>", "You are poor.", "<quit>") + QuitBlock();
}

struct PawnOffer {
  const char* node;
  // The answer of the broker's first node at which this offer really sells, from 1 to 3. The same
  // offer reached through another answer is shown but sells nothing.
  int through;
  float price;
  ItemId item;
  int ownedFlag;
};

void PrintTo(const PawnOffer& offer, std::ostream* os) { *os << offer.node; }

class PawnOfferTest : public ::testing::TestWithParam<PawnOffer> {
 protected:
  // The broker's first node with the offer at answer `k`.
  static Answers StartWithOfferAt(int k) {
    // The unused answers quit, so that a wrong digit ends the talk instead of reaching some other
    // offer. `k` must be from 1 to 3 to land on one of the three answers in use.
    Answers start = {"<quit>", "<quit>", "<quit>", "<none>", "<none>", "<none>"};
    start[static_cast<std::size_t>(k - 1)] = GetParam().node;
    return start;
  }
  static std::string Digit(int k) { return std::string(1, static_cast<char>('0' + k)); }
};

TEST_P(PawnOfferTest, TheExactPriceBuysTheItem) {
  const PawnOffer& offer = GetParam();
  Conversation c(PawnFile(StartWithOfferAt(offer.through)), offer.price);
  std::string k = Digit(offer.through);
  // Three answers: into the offer, buy it, and leave from "Sold.". The first page puts its text in
  // row 1 and its answer in row 3; each further node adds four rows, so the offer stands in row 5
  // and the sale in row 9.
  EXPECT_TRUE(c.Talk("PawnShop", {k.c_str(), "1", "2"}));
  EXPECT_EQ(c.Items(), std::vector<ItemId>{offer.item});
  EXPECT_EQ(c.flags[offer.ownedFlag], 1);
  EXPECT_EQ(c.money, 0.0f);
  EXPECT_EQ(RowOf(c.Closing(), "Sold."), 9);
  EXPECT_FALSE(ScreenHas(c.Closing(), kScoff));
}

TEST_P(PawnOfferTest, ACentTooLittleAndTheBrokerScoffs) {
  const PawnOffer& offer = GetParam();
  // Kept in a variable because the money is later compared exactly: a refused sale must leave this
  // very value, not one close to it.
  const float justShort = offer.price - 0.01f;
  Conversation c(PawnFile(StartWithOfferAt(offer.through)), justShort);
  std::string k = Digit(offer.through);
  EXPECT_TRUE(c.Talk("PawnShop", {k.c_str(), "1"}));
  EXPECT_TRUE(c.Items().empty());
  EXPECT_EQ(c.flags[offer.ownedFlag], 0);
  EXPECT_EQ(c.money, justShort);
  ExpectSaidAfter(c.Closing(), "Response: 1", kScoff);
  // Row 11 and not 9, because the scoff and the blank row above it come between the answer and the
  // node.
  EXPECT_EQ(RowOf(c.Closing(), "You are poor."), 11);
  EXPECT_EQ(RowOf(c.Closing(), "Sold."), -1);
}

TEST_P(PawnOfferTest, EnteredThroughAnotherAnswerNothingIsSold) {
  const PawnOffer& offer = GetParam();
  // Moves on to the next of the three answers and wraps round: 1 gives 2, 2 gives 3, 3 gives 1. It
  // is never the offer's own answer, so the tag matches while the digit does not, and 1000 dollars
  // rule out a refusal for lack of money.
  int other = offer.through % 3 + 1;
  // The offer stands at all three answers; it is reached through another.
  Conversation c(PawnFile({offer.node, offer.node, offer.node, "<none>", "<none>", "<none>"}),
                 1000.0f);
  std::string k = Digit(other);
  EXPECT_TRUE(c.Talk("PawnShop", {k.c_str(), "1", "2"}));
  EXPECT_TRUE(c.Items().empty());
  EXPECT_EQ(c.money, 1000.0f);
  EXPECT_EQ(RowOf(c.Closing(), "Sold."), 9);  // the sale node, but no sale
}

INSTANTIATE_TEST_SUITE_P(
    Offers, PawnOfferTest,
    ::testing::Values(PawnOffer{"<pbfirst19>", 1, 35.0f, 29, flag::cuckooClockOwned},
                      PawnOffer{"<pbfirst9>", 1, 50.0f, 23, flag::goldWatchOwned},
                      PawnOffer{"<pbfirst10>", 2, 150.0f, 24, flag::diamondRingOwned},
                      PawnOffer{"<pbfirst11>", 3, 100.0f, 25, flag::braceletOwned},
                      PawnOffer{"<pbfirst13>", 1, 60.0f, 22, flag::snesOwned},
                      PawnOffer{"<pbfirst14>", 2, 40.0f, 30, flag::tonyHawk4Owned},
                      PawnOffer{"<pbfirst16>", 1, 45.0f, 27, flag::clarinetOwned},
                      PawnOffer{"<pbfirst17>", 2, 75.0f, 28, flag::tubaOwned},
                      PawnOffer{"<pbfirst18>", 3, 200.0f, 26, flag::guitarOwned}),
    [](const ::testing::TestParamInfo<PawnOffer>& info) {
      // Test names may hold only letters, digits and underscores, so the angle brackets are cut
      // off: "<pbfirst19>" becomes "pbfirst19".
      std::string name = info.param.node;
      return name.substr(1, name.size() - 2);
    });

TEST(PawnBrokerTest, TheCuckooClockFor35ButNotFor3499) {
  Conversation rich(PawnFile({"<pbfirst19>", "<quit>", "<quit>", "<none>", "<none>", "<none>"}),
                    35.0f);
  rich.Talk("PawnShop", {"1", "1", "2"});
  EXPECT_TRUE(rich.inventory.HasItem(29));
  EXPECT_EQ(rich.money, 0.0f);

  Conversation poor(PawnFile({"<pbfirst19>", "<quit>", "<quit>", "<none>", "<none>", "<none>"}),
                    34.99f);
  poor.Talk("PawnShop", {"1", "1"});
  EXPECT_FALSE(poor.inventory.HasItem(29));
  EXPECT_EQ(poor.money, 34.99f);
  EXPECT_TRUE(ScreenHas(poor.Closing(), kScoff));
}

TEST(PawnBrokerTest, TwoPurchasesAreEachTestedAgainstTheStartingMoney) {
  Conversation c(PawnFile({"<pbfirst13>", "<pbfirst17>", "<quit>", "<none>", "<none>", "<none>"}),
                 100.0f);
  // SNES for 60, back to the counter, Tuba for 75, leave.
  EXPECT_TRUE(c.Talk("PawnShop", {"1", "1", "1", "2", "1", "2"}));
  // 60 and 75 are each below the 100 held at the start, so both sales go through. Only at the end
  // is the sum of 135 taken off, which leaves 100 - 135 = -35. A test against what is left after
  // the SNES would have refused the tuba at 40.
  EXPECT_EQ(c.Items(), (std::vector<ItemId>{22, 28}));
  EXPECT_EQ(c.flags[flag::snesOwned], 1);
  EXPECT_EQ(c.flags[flag::tubaOwned], 1);
  EXPECT_EQ(c.money, -35.0f);
  EXPECT_FALSE(ScreenHas(c.Closing(), kScoff));
}

TEST(PawnBrokerTest, GetOutClosesAtOnceShowingItsNodeOnce) {
  // The block's own answers lead back to the counter, so an ending here can only come from the
  // rule for this node and not from the file.
  Conversation c(PawnFile({"<pbfirst24>", "<quit>", "<quit>", "<none>", "<none>", "<none>"}));
  EXPECT_TRUE(c.Talk("PawnShop", {"1"}));
  // One prompt for the answer and one for the closing. A third would mean that the talk had gone
  // on after the node was shown.
  EXPECT_EQ(c.mc.io().Prompts().size(), 2u);
  EXPECT_EQ(CountRows(c.Closing(), "Get out of my shop."), 1);
  EXPECT_EQ(c.Closing().RowText(5), "Get out of my shop.");
  EXPECT_EQ(c.dialog.LastChoice(), "");  // ending this way chooses nothing
  EXPECT_EQ(c.money, 500.0f);
}

// --- The black-market broker ---------------------------------------------

std::string GadgetFile(const Answers& start) {
  // Builds five gadget nodes whose tags and texts carry their number, so the row found on the
  // closing screen tells which one was reached. Each leads to <quit>, and so one answer makes a
  // whole conversation.
  std::string file = NpcBlock("<dirtybroker>", "Psst. Gadgets.", start);
  for (int n = 1; n <= 5; ++n) {
    std::string tag = "<db" + std::to_string(n) + ">";
    file += NpcBlockAll(tag, "Gadget " + std::to_string(n) + " is yours.", "<quit>");
  }
  return file + NpcBlockAll("<poor>", "You are poor.", "<quit>") + QuitBlock();
}

constexpr Answers kGadgetAnswers = {"<db1>", "<db2>", "<db3>", "<db4>", "<db5>", "<none>"};

struct GadgetCase {
  // Both the answer typed and the number of the gadget, since kGadgetAnswers puts <db1> to <db5>
  // at answers 1 to 5 in order.
  int position;
  float price;
  ItemId item;
  int ownedFlag;
};

void PrintTo(const GadgetCase& c, std::ostream* os) {
  *os << "answer " << c.position << " at $" << c.price << ", item " << c.item << ", flag "
      << c.ownedFlag;
}

class GadgetTest : public ::testing::TestWithParam<GadgetCase> {};

TEST_P(GadgetTest, EachGadgetAtItsOwnAnswer) {
  const GadgetCase& g = GetParam();
  std::string digit = std::to_string(g.position);
  // The player holds exactly the price: equality is enough to buy, and the money ends at 0.
  Conversation c(GadgetFile(kGadgetAnswers), g.price);
  EXPECT_TRUE(c.Talk("BlackMarket", {digit.c_str()}));
  EXPECT_EQ(c.Items(), std::vector<ItemId>{g.item});
  EXPECT_EQ(c.flags[g.ownedFlag], 1);
  EXPECT_EQ(c.money, 0.0f);
  EXPECT_EQ(RowOf(c.Closing(), "Gadget " + digit + " is yours."), 5);
}

TEST_P(GadgetTest, ADollarShortTheBrokerScoffs) {
  const GadgetCase& g = GetParam();
  std::string digit = std::to_string(g.position);
  Conversation c(GadgetFile(kGadgetAnswers), g.price - 1.0f);
  EXPECT_TRUE(c.Talk("BlackMarket", {digit.c_str()}));
  EXPECT_TRUE(c.Items().empty());
  EXPECT_EQ(c.flags[g.ownedFlag], 0);
  EXPECT_EQ(c.money, g.price - 1.0f);
  ExpectSaidAfter(c.Closing(), "Response: " + digit, kScoff);
  // The answer is in row 3, the scoff in row 5 and the node in row 7. A paid gadget has no message
  // in between and stands in row 5.
  EXPECT_EQ(RowOf(c.Closing(), "You are poor."), 7);
}

INSTANTIATE_TEST_SUITE_P(Gadgets, GadgetTest,
                         ::testing::Values(GadgetCase{1, 650.0f, 17, flag::sr520Owned},
                                           GadgetCase{2, 300.0f, 18, flag::zx9000Owned},
                                           GadgetCase{3, 200.0f, 19, flag::gyroidOwned},
                                           GadgetCase{4, 400.0f, 20, flag::ryvModel65Owned},
                                           GadgetCase{5, 75.0f, 21, flag::electriphoneOwned}));

TEST(GadgetElsewhereTest, AGadgetNodeAtAnotherAnswerSellsNothing) {
  // Starts at 2 because answer 1 is where <db1> does sell. The 1000 dollars would cover the price,
  // so it is the position alone that prevents the sale; the gadget's node is still shown.
  for (int position = 2; position <= 5; ++position) {
    Conversation c(GadgetFile({"<db1>", "<db1>", "<db1>", "<db1>", "<db1>", "<none>"}), 1000.0f);
    std::string digit = std::to_string(position);
    c.Talk("BlackMarket", {digit.c_str()});
    EXPECT_TRUE(c.Items().empty()) << position;
    EXPECT_EQ(c.money, 1000.0f) << position;
    EXPECT_EQ(RowOf(c.Closing(), "Gadget 1 is yours."), 5) << position;
  }
}

// --- The drunk -------------------------------------------------------------

std::string DrunkFile() {
  // Answers 1 to 4 all lead to the same node, so any difference in money between them comes from
  // the position. The fourth is the one that thanks him without paying.
  return NpcBlock("<drunk>", "Spare five bucks?",
                  {"<drunk6>", "<drunk6>", "<drunk6>", "<drunk6>", "<none>", "<none>"}) +
         NpcBlockAll("<drunk6>", "Thanks, pal.", "<quit>") +
         NpcBlockAll("<poor>", "You are poor.", "<quit>") + QuitBlock();
}

struct DrunkCase {
  const char* answer;
  float money;
  float after;
  bool tooPoor;
};

void PrintTo(const DrunkCase& c, std::ostream* os) {
  *os << c.answer << " with $" << c.money << " -> $" << c.after << (c.tooPoor ? " (too poor)" : "");
}

class DrunkTest : public ::testing::TestWithParam<DrunkCase> {};

TEST_P(DrunkTest, FiveDollarsThroughTheFirstThreeAnswersOnly) {
  const DrunkCase& d = GetParam();
  Conversation c(DrunkFile(), d.money);
  // The room alone does not bring the drunk: his flag has to be set before the talk, as the
  // scalper's and the restaurant friend's are in their tests.
  c.flags[flag::drunkInDowntownWest] = 1;
  EXPECT_TRUE(c.Talk("DowntownWest", {d.answer}));
  EXPECT_EQ(c.money, d.after);
  EXPECT_TRUE(c.Items().empty());
  std::string response = std::string("Response: ") + d.answer;
  if (d.tooPoor) {
    ExpectSaidAfter(c.Closing(), response, "You seem to be just as poor as the bum");
    EXPECT_EQ(RowOf(c.Closing(), "You are poor."), 7);
  } else {
    // The single word covers both signs of a refusal, the message about the bum and the text of
    // the <poor> node.
    EXPECT_FALSE(ScreenHas(c.Closing(), "poor"));
    EXPECT_EQ(RowOf(c.Closing(), "Thanks, pal."), 5);
  }
}

// 5.00 at answer 3 is just enough and leaves 0, while 4.99 at answers 1 and 3 is refused and stays
// untouched. Answer 4 with 4.99 shows that no fee is tested there at all: the thanks come without
// any complaint.
INSTANTIATE_TEST_SUITE_P(
    Answers, DrunkTest,
    ::testing::Values(DrunkCase{"1", 10.0f, 5.0f, false}, DrunkCase{"2", 10.0f, 5.0f, false},
                      DrunkCase{"3", 5.0f, 0.0f, false}, DrunkCase{"4", 10.0f, 10.0f, false},
                      DrunkCase{"1", 4.99f, 4.99f, true}, DrunkCase{"3", 4.99f, 4.99f, true},
                      DrunkCase{"4", 4.99f, 4.99f, false}));

// --- The phone friend -----------------------------------------------------

TEST(PhoneFriendTest, OnlyAnswerOneToTheRestaurantMakesItKnown) {
  std::string file =
      NpcBlock("<phonefriend>", "Jake! Brunch?",
               {"<phonefriend5>", "<phonefriend5>", "<none>", "<none>", "<none>", "<none>"}) +
      NpcBlockAll("<phonefriend5>", "The diner on Route 9.", "<quit>");
  // Both answers lead to the same node, and only the first may set the flag. Each talk gets a
  // fresh Conversation, since a flag left from one would hide the result of the other.
  Conversation second(file);
  second.flags[flag::phoneRinging] = 1;
  second.Talk("LivingRoom", {"2"});
  EXPECT_EQ(second.flags[flag::restaurantKnown], 0);

  Conversation first(file);
  first.flags[flag::phoneRinging] = 1;
  first.Talk("LivingRoom", {"1"});
  EXPECT_EQ(first.flags[flag::restaurantKnown], 1);
  EXPECT_EQ(first.money, 500.0f);
}

// --- The scalper -----------------------------------------------------------

std::string ScalperFile(const Answers& start) {
  // <again> exists to bring a player who has just bought the pass to <scalper2> through any of
  // three answers. From the start node that would not be possible, because a talk ends once
  // <scalper2> is reached.
  return NpcBlock("<Scalper>", "Tickets, tickets.", start) +
         NpcBlockAll("<scalper5>", "Here's your pass.", "<again>") +
         NpcBlock("<again>", "Anything else?",
                  {"<scalper2>", "<scalper2>", "<scalper2>", "<none>", "<none>", "<none>"}) +
         NpcBlockAll("<scalper2>", "He pockets a tenth of your money and leaves.", "<quit>") +
         NpcBlockAll("<scalper3>", "He shrugs and leaves.", "<quit>") +
         NpcBlockAll("<poor>", "You are poor.", "<quit>") + QuitBlock();
}

constexpr Answers kScalperStart = {"<scalper2>", "<scalper5>", "<scalper3>",
                                   "<none>",     "<none>",     "<none>"};

struct ScalperCase {
  const char* answer;
  float after;
};

void PrintTo(const ScalperCase& c, std::ostream* os) { *os << c.answer << " -> $" << c.after; }

class ScalperAfterPurchaseTest : public ::testing::TestWithParam<ScalperCase> {};

TEST_P(ScalperAfterPurchaseTest, HisTenthReplacesThePurchaseOrAddsToIt) {
  Conversation c(ScalperFile(kScalperStart), 200.0f);
  c.flags[flag::scalperAtBusstop] = 1;
  // Buy the pass, go on, then give him his tenth through the answer given.
  EXPECT_TRUE(c.Talk("Busstop", {"2", "1", GetParam().answer}));
  // The pass stays with the player even where its 25 dollars are dropped from the charge. The
  // tenth is taken from the 200 of the start, not from the 175 left after the purchase: 200 - 20 =
  // 180, or 200 - 25 - 20 = 155.
  EXPECT_EQ(c.Items(), std::vector<ItemId>{6});
  EXPECT_EQ(c.flags[flag::busTourPassOwned], 1);
  EXPECT_EQ(c.flags[flag::scalperGone], 1);
  EXPECT_EQ(c.money, GetParam().after);
}

// At answers 1 and 2 the tenth (20) wipes out the 25 of the pass; at 3 it
// comes on top of it.
INSTANTIATE_TEST_SUITE_P(Answers, ScalperAfterPurchaseTest,
                         ::testing::Values(ScalperCase{"1", 180.0f}, ScalperCase{"2", 180.0f},
                                           ScalperCase{"3", 155.0f}));

TEST(ScalperTest, HisTenthIsWorkedOutInSinglePrecision) {
  Conversation c(ScalperFile(kScalperStart), 0.1f);
  c.flags[flag::scalperAtBusstop] = 1;
  c.Talk("Busstop", {"1"});
  // 0.1f times 0.1f is 0.0100000007 in single precision; in double
  // precision it would round to 0.00999999978.
  EXPECT_EQ(c.money, 0.1f - 0.0100000007f);
  EXPECT_EQ(c.flags[flag::scalperGone], 1);
}

// A player in debt has no tenth to give: the scalper takes nothing, and
// never pays.
TEST(ScalperTest, NoTenthOfADebt) {
  Conversation c(ScalperFile(kScalperStart), -100.0f);
  c.flags[flag::scalperAtBusstop] = 1;
  // A tenth of -100 would be -10, and taking that off would raise the money to -90. The flag is
  // set as usual, so he still leaves.
  c.Talk("Busstop", {"1"});
  EXPECT_EQ(c.flags[flag::scalperGone], 1);
  EXPECT_EQ(c.money, -100.0f);
}

TEST(ScalperTest, SentAwayForNothing) {
  Conversation c(ScalperFile(kScalperStart), 200.0f);
  c.flags[flag::scalperAtBusstop] = 1;
  c.Talk("Busstop", {"3"});
  EXPECT_EQ(c.flags[flag::scalperGone], 1);
  EXPECT_EQ(c.money, 200.0f);
  EXPECT_EQ(RowOf(c.Closing(), "He shrugs and leaves."), 5);
}

TEST(ScalperTest, TheSendOffCountsOnlyAtAnswerThree) {
  // <scalper3> at answer 1 shows the node but does not set the flag, so it is the position
  // together with the tag that sends him away.
  Conversation c(ScalperFile({"<scalper3>", "<scalper3>", "<quit>", "<none>", "<none>", "<none>"}),
                 200.0f);
  c.flags[flag::scalperAtBusstop] = 1;
  c.Talk("Busstop", {"1"});
  EXPECT_EQ(c.flags[flag::scalperGone], 0);
}

struct PassFailure {
  const char* answer;
  const char* message;
};

void PrintTo(const PassFailure& c, std::ostream* os) {
  *os << c.answer << " -> '" << c.message << "'";
}

class ScalperPassFailureTest : public ::testing::TestWithParam<PassFailure> {};

TEST_P(ScalperPassFailureTest, NoMoneyNoPass) {
  // <scalper5> stands at answers 2 and 3, both asking 25 dollars, and 24.99 falls a cent short.
  // The result is the same at both; only the message depends on the answer.
  Conversation c(ScalperFile({"<quit>", "<scalper5>", "<scalper5>", "<none>", "<none>", "<none>"}),
                 24.99f);
  c.flags[flag::scalperAtBusstop] = 1;
  c.Talk("Busstop", {GetParam().answer});
  EXPECT_TRUE(c.Items().empty());
  EXPECT_EQ(c.flags[flag::busTourPassOwned], 0);
  EXPECT_EQ(c.money, 24.99f);
  ExpectSaidAfter(c.Closing(), std::string("Response: ") + GetParam().answer, GetParam().message);
  EXPECT_EQ(RowOf(c.Closing(), "You are poor."), 7);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ScalperPassFailureTest,
    ::testing::Values(PassFailure{"2", "You don't have the money,so the scalper leaves"},
                      PassFailure{"3", "The scalper walks away because you have no money!!!!!"}));

// --- The restaurant friend ------------------------------------------------

std::string RestaurantFile() {
  // <Rfriend6> stands at three answers that treat the bill differently: 1 must pay or is thrown
  // out, 2 pays nothing, and 3 pays or loses what is there.
  return NpcBlock("<RestaurantFriend>", "Jake! Sit down.",
                  {"<Rfriend6>", "<Rfriend6>", "<Rfriend6>", "<Rfriend4>", "<none>", "<none>"}) +
         NpcBlockAll("<Rfriend6>", "The bill comes.", "<quit>") +
         NpcBlockAll("<Rfriend4>", "Here is the pass.", "<quit>") +
         NpcBlockAll("<poor>", "You are poor.", "<quit>") + QuitBlock();
}

struct BillCase {
  const char* answer;
  float money;
  float after;
  const char* message;    // said when the bill cannot be paid, or nullptr
  const char* shownLast;  // the node shown at the closing
};

void PrintTo(const BillCase& c, std::ostream* os) {
  *os << c.answer << " with $" << c.money << " -> $" << c.after << ", shown last " << c.shownLast;
}

class RestaurantBillTest : public ::testing::TestWithParam<BillCase> {};

TEST_P(RestaurantBillTest, TheBillOfTwelve) {
  const BillCase& b = GetParam();
  Conversation c(RestaurantFile(), b.money);
  c.flags[flag::friendAtRestaurant] = 1;
  EXPECT_TRUE(c.Talk("Restaurant", {b.answer}));
  EXPECT_EQ(c.money, b.after);
  std::string response = std::string("Response: ") + b.answer;
  // A message takes two rows with its blank row, so the node shown last moves from row 5 to row 7.
  if (b.message != nullptr) {
    ExpectSaidAfter(c.Closing(), response, b.message);
    EXPECT_EQ(RowOf(c.Closing(), b.shownLast), 7);
  } else {
    EXPECT_EQ(RowOf(c.Closing(), b.shownLast), 5);
  }
  EXPECT_TRUE(c.Items().empty());
}

// With 11.99 the two failures part: answer 1 keeps the money and ends on the goodbye, answer 3
// loses all of it and ends on <poor>. Answer 2 keeps its 50 dollars under the same node, which
// shows that the bill belongs to the position.
INSTANTIATE_TEST_SUITE_P(
    Answers, RestaurantBillTest,
    ::testing::Values(
        BillCase{"1", 12.0f, 0.0f, nullptr, "The bill comes."},
        BillCase{"1", 11.99f, 11.99f, "You get thrown outside of the restaurant", "Goodbye."},
        BillCase{"2", 50.0f, 50.0f, nullptr, "The bill comes."},
        BillCase{"3", 12.0f, 0.0f, nullptr, "The bill comes."},
        BillCase{"3", 11.99f, 0.0f, "You get yelled at and they take whatever money you have ",
                 "You are poor."},
        // In debt or penniless: there is nothing to take, and the
        // debt stays.
        BillCase{"3", 0.0f, 0.0f, "You get yelled at and they take whatever money you have ",
                 "You are poor."},
        BillCase{"3", -255.0f, -255.0f, "You get yelled at and they take whatever money you have ",
                 "You are poor."}));

TEST(RestaurantTest, TheYellingEndsWithABlank) {
  Conversation c(RestaurantFile(), 3.0f);
  c.flags[flag::friendAtRestaurant] = 1;
  c.Talk("Restaurant", {"3"});
  std::string_view message = "You get yelled at and they take whatever money you have ";
  int row = RowOf(c.Closing(), "Response: 3") + 2;
  // The closing blank cannot be seen in the text of the row, so its colour is checked: the
  // message's last cell is yellow and the one after it still has the light grey of an untouched
  // cell.
  EXPECT_EQ(c.Closing().At(static_cast<int>(message.size()) - 1, row).attr, kYellow);
  EXPECT_EQ(c.Closing().At(static_cast<int>(message.size()), row).attr, kLightGrey);
  EXPECT_EQ(c.money, 0.0f);
}

TEST(RestaurantTest, TheFairPassIsAGift) {
  std::string file =
      NpcBlock("<RestaurantFriend>", "Jake! Sit down.",
               {"<Rfriend4>", "<Rfriend4>", "<none>", "<none>", "<none>", "<none>"}) +
      NpcBlockAll("<Rfriend4>", "Here is the pass.", "<quit>");
  // No money at all, so a pass that had a price would be refused. The same node at answer 2 gives
  // nothing.
  Conversation atOne(file, 0.0f);
  atOne.flags[flag::friendAtRestaurant] = 1;
  atOne.Talk("Restaurant", {"1"});
  EXPECT_EQ(atOne.Items(), std::vector<ItemId>{7});
  EXPECT_EQ(atOne.flags[flag::fairPassOwned], 1);
  EXPECT_EQ(atOne.money, 0.0f);

  Conversation atTwo(file, 0.0f);
  atTwo.flags[flag::friendAtRestaurant] = 1;
  atTwo.Talk("Restaurant", {"2"});
  EXPECT_TRUE(atTwo.Items().empty());
}

// --- The auction -----------------------------------------------------------

std::string AuctionFile() {
  // The nodes of the rug and the vase lead to <nowhere>, which has no block. The next lot can
  // therefore only come from the auction's own rules, whether a lot is won, lost or passed. The
  // showerhead is the last lot, and its nodes do lead to <quit>.
  return NpcBlockAll("<Tour>", "The tour.", "<quit>") +
         NpcBlock("<AuctionAntique1>", "Lot one: a mink rug.",
                  {"<AAShowRug1>", "<AAShowRug5>", "<AAShowRug3>", "<none>", "<none>", "<none>"}) +
         NpcBlockAll("<AAShowRug1>", "The rug goes to you for 100.", "<nowhere>") +
         NpcBlockAll("<AAShowRug5>", "The rug goes to you for 50.", "<nowhere>") +
         NpcBlockAll("<AAShowRug3>", "You let the rug go.", "<nowhere>") +
         NpcBlock(
             "<AuctionAntique2>", "Lot two: a Tibetan vase.",
             {"<AAShowVase1>", "<AAShowVase5>", "<AAShowVase3>", "<none>", "<none>", "<none>"}) +
         NpcBlockAll("<AAShowVase1>", "The vase goes to you for 50.", "<nowhere>") +
         NpcBlockAll("<AAShowVase5>", "The vase goes to you for 25.", "<nowhere>") +
         NpcBlockAll("<AAShowVase3>", "You let the vase go.", "<nowhere>") +
         NpcBlock("<AuctionAntique3>", "Lot three: a vintage showerhead.",
                  {"<AAShower1>", "<AAShower5>", "<quit>", "<none>", "<none>", "<none>"}) +
         NpcBlockAll("<AAShower1>", "The showerhead goes to you for 150.", "<quit>") +
         NpcBlockAll("<AAShower5>", "The showerhead goes to you for 110.", "<quit>") +
         NpcBlockAll("<poor>", "You are poor.", "<quit>") + QuitBlock();
}

struct AuctionCase {
  const char* name;
  const char* rug;
  const char* vase;
  const char* showerhead;
  float money;
  float after;
  // In the order they are won, which is the order of the lots: the rug 9, the vase 5, the
  // showerhead 10.
  std::vector<ItemId> items;
  std::vector<const char*> messages;
};

void PrintTo(const AuctionCase& a, std::ostream* os) { *os << a.name; }

class AuctionTest : public ::testing::TestWithParam<AuctionCase> {};

TEST_P(AuctionTest, ThreeLots) {
  const AuctionCase& a = GetParam();
  Conversation c(AuctionFile(), a.money);
  c.flags[flag::auctionOn] = 1;
  EXPECT_TRUE(c.Talk("FairgroundsFront", {a.rug, a.vase, a.showerhead}));
  EXPECT_EQ(c.money, a.after);
  EXPECT_EQ(c.Items(), a.items);
  // The owned flag must agree with the inventory in both directions, so a lost lot that sets its
  // flag fails here as well as a won one that does not.
  EXPECT_EQ(c.flags[flag::minkRugOwned], c.inventory.HasItem(9) ? 1 : 0);
  EXPECT_EQ(c.flags[flag::vaseOwned], c.inventory.HasItem(5) ? 1 : 0);
  EXPECT_EQ(c.flags[flag::showerheadOwned], c.inventory.HasItem(10) ? 1 : 0);
  EXPECT_EQ(c.flags[flag::auctionAttended], 1);
  for (const char* message : a.messages) EXPECT_TRUE(ScreenHas(c.Closing(), message)) << message;
  // All three answers and the closing Enter were read: a lost or passed lot did not cut the
  // auction short.
  EXPECT_EQ(c.mc.io().UnreadBursts(), 0);
}

// High bids cost 100, 50 and 150, so 500 ends at 200; low bids cost 50, 25 and 110, which leaves
// 315. With 99 the rug is out of reach, the vase is won for 50, and the showerhead fails, leaving
// 49. With 40 the low bids go the same way and leave 15. A lost lot costs nothing and the auction
// goes on to the next.
INSTANTIATE_TEST_SUITE_P(
    Bids, AuctionTest,
    ::testing::Values(
        AuctionCase{"HighBids", "1", "1", "1", 500.0f, 200.0f, {9, 5, 10}, {}},
        AuctionCase{"LowBids", "2", "2", "2", 500.0f, 315.0f, {9, 5, 10}, {}},
        AuctionCase{"PassAll", "3", "3", "3", 500.0f, 500.0f, {}, {}},
        AuctionCase{
            "HighBidsOn99",
            "1",
            "1",
            "1",
            99.0f,
            49.0f,
            {5},
            {"You can't afford the rug", "You can't afford the showerhead", "You are poor."}},
        AuctionCase{
            "LowBidsOn40",
            "2",
            "2",
            "2",
            40.0f,
            15.0f,
            {5},
            {"You can't afford the rug", "You can't afford the showerhead", "You are poor."}},
        AuctionCase{
            "VaseFailsOn49", "3", "1", "3", 49.99f, 49.99f, {}, {"You can't afford the vase"}},
        AuctionCase{
            "LowVaseFailsOn24", "3", "2", "3", 24.0f, 24.0f, {}, {"You can't afford the vase"}}),
    [](const ::testing::TestParamInfo<AuctionCase>& info) { return std::string(info.param.name); });

// An earlier conversation left answer 2 as the last choice.
void LeaveLastChoiceAtTwo(Conversation& c) {
  // One answer and the Enter of the closing, enough to end that talk with "2" recorded. The tests
  // can then tell a choice that was left alone from one that was overwritten. The screen is
  // cleared afterwards so that their rows count from the top again.
  c.mc.io().Type("2\n");
  c.mc.io().Type("\n");
  c.dialog.Talk(c.presenter, "Policestation", c.flags, c.money, c.flags[flag::restaurantKnown],
                c.inventory);
  ASSERT_EQ(c.dialog.LastChoice(), "2");
  c.mc.console.ClearScreen();
}

TEST(AuctionLotTest, AWonRugShowsItsNodeThenTheNextLot) {
  Conversation c(AuctionFile(), 100.0f);
  LeaveLastChoiceAtTwo(c);
  // Prompts of the earlier talk are still in the list, so the count is taken first: index `before`
  // is the prompt of lot one and `before + 1` that of lot two.
  std::size_t before = c.mc.io().Prompts().size();
  c.flags[flag::auctionOn] = 1;
  c.mc.io().Type("1\n");  // and then the input ends
  EXPECT_TRUE(c.dialog.Talk(c.presenter, "FairgroundsFront", c.flags, c.money,
                            c.flags[flag::restaurantKnown], c.inventory));
  const Screen& lotTwo = c.mc.io().Prompts().at(before + 1);
  EXPECT_EQ(lotTwo.RowText(1), "Lot one: a mink rug.");
  EXPECT_EQ(lotTwo.RowText(3), "Response: 1");
  EXPECT_EQ(lotTwo.RowText(5), "The rug goes to you for 100.");
  // The rug's page ends with a blank row and the next page begins with one, so two blank rows part
  // them: row 5, then row 8. After a lost bid there is only the blank row of the new page, and lot
  // two stands in row 7.
  EXPECT_EQ(lotTwo.RowText(8), "Lot two: a Tibetan vase.");
  EXPECT_EQ(lotTwo.RowText(10), "Response:");
  // A lot that is shown at once does not record the answer, so the "2" of the earlier talk
  // remains. A lost bid goes straight to the next lot and does record its "1".
  EXPECT_EQ(c.dialog.LastChoice(), "2");
  // The input ended at lot two, yet the rug is handed over and paid for: what was settled before
  // the end still counts.
  EXPECT_EQ(c.Items(), std::vector<ItemId>{9});
  EXPECT_EQ(c.money, 0.0f);
}

TEST(AuctionLotTest, ALostRugSaysSoAndShowsTheNextLot) {
  Conversation c(AuctionFile(), 99.99f);
  LeaveLastChoiceAtTwo(c);
  std::size_t before = c.mc.io().Prompts().size();
  c.flags[flag::auctionOn] = 1;
  c.mc.io().Type("1\n");
  EXPECT_TRUE(c.dialog.Talk(c.presenter, "FairgroundsFront", c.flags, c.money,
                            c.flags[flag::restaurantKnown], c.inventory));
  const Screen& lotTwo = c.mc.io().Prompts().at(before + 1);
  EXPECT_EQ(lotTwo.RowText(3), "Response: 1");
  EXPECT_EQ(lotTwo.RowText(5), "You can't afford the rug");
  EXPECT_EQ(lotTwo.RowText(7), "Lot two: a Tibetan vase.");
  EXPECT_EQ(lotTwo.RowText(9), "Response:");
  EXPECT_EQ(RowOf(lotTwo, "The rug goes to you for 100."), -1);
  EXPECT_EQ(c.dialog.LastChoice(), "1");
  EXPECT_TRUE(c.Items().empty());
  EXPECT_EQ(c.money, 99.99f);
}

TEST(AuctionLotTest, APassedRugShowsItsNodeAndCostsNothing) {
  Conversation c(AuctionFile(), 500.0f);
  c.flags[flag::auctionOn] = 1;
  c.mc.io().Type("3\n");
  EXPECT_TRUE(c.dialog.Talk(c.presenter, "FairgroundsFront", c.flags, c.money,
                            c.flags[flag::restaurantKnown], c.inventory));
  // No earlier talk was held, so index 0 is the prompt of lot one and index 1 that of lot two.
  const Screen& lotTwo = c.mc.io().Prompts().at(1);
  EXPECT_EQ(lotTwo.RowText(5), "You let the rug go.");
  EXPECT_EQ(lotTwo.RowText(8), "Lot two: a Tibetan vase.");
  EXPECT_EQ(c.dialog.LastChoice(), "");
  EXPECT_EQ(c.money, 500.0f);
}

TEST(AuctionLotTest, TheShowerheadAtAnswerTwoWithoutTheMoneyLeadsToPoor) {
  Conversation c(AuctionFile(), 109.99f);
  c.flags[flag::auctionOn] = 1;
  // Pass the rug and the vase, then bid 110.
  c.Talk("FairgroundsFront", {"3", "3", "2"});
  const Screen& closing = c.Closing();
  ExpectSaidAfter(closing, "Response: 2", "You can't afford the showerhead");
  int said = RowOf(closing, "You can't afford the showerhead");
  // The refusal is followed by a blank row and the <poor> node, and the closing prompt comes three
  // rows below that. The talk ends there without another answer, because <poor> leads to <quit>.
  EXPECT_EQ(closing.RowText(said + 2), "You are poor.");
  EXPECT_EQ(closing.RowText(said + 5), "Press <ENTER>...");
  EXPECT_FALSE(c.inventory.HasItem(10));
  EXPECT_EQ(c.flags[flag::showerheadOwned], 0);
  EXPECT_EQ(c.money, 109.99f);
}

// --- The jugglers ----------------------------------------------------------

TEST(JuggleShowTest, TheBowlingPinAtAnswerTwo) {
  // The same node stands at all three answers, so the pin can only depend on the position. The 500
  // dollars stay whole in each case, as it is a gift.
  std::string file = NpcBlock("<JuggleShow>", "Catch!",
                              {"<JShow2>", "<JShow2>", "<JShow2>", "<none>", "<none>", "<none>"}) +
                     NpcBlockAll("<JShow2>", "A pin lands in your hands.", "<quit>");
  for (const char* answer : {"1", "2", "3"}) {
    Conversation c(file);
    c.flags[flag::juggleShowOn] = 1;
    c.Talk("FairgroundsFront", {answer});
    bool atTwo = std::string(answer) == "2";
    EXPECT_EQ(c.Items(), atTwo ? std::vector<ItemId>{11} : std::vector<ItemId>{}) << answer;
    EXPECT_EQ(c.flags[flag::bowlingPinOwned], atTwo ? 1 : 0) << answer;
    EXPECT_EQ(c.money, 500.0f);
  }
}

// The steps the talk loop takes and the checker walks, paid for or not.
TEST(StepOfAnswerTest, WhereEachKindOfAnswerLeads) {
  struct Case {
    int position;
    std::string_view chosen;
    // Given directly instead of worked out from money and earlier answers. `offerMatched` matters
    // for the pawn sale: with it false the sale node is reached even when `paid` is false, since
    // there is nothing to pay for.
    bool offerMatched, paid;
    std::string_view next;
    bool shownAtOnce;
    std::string_view reply;
  };
  const Case cases[] = {
      {1, "<pbfirst22>", true, true, "<pbfirst22>", false, ""},    // the sale, paid
      {1, "<pbfirst22>", true, false, "<poor>", false, ""},        // the sale, not paid
      {1, "<pbfirst22>", false, false, "<pbfirst22>", false, ""},  // not an offer: no sale
      {1, "<db1>", false, true, "<db1>", false, ""},               // a purchase, paid
      {1, "<db1>", false, false, "<poor>", false, ""},
      {2, "<db1>", false, false, "<db1>", false, ""},        // another answer: no rule
      {3, "<Rfriend6>", false, false, "<poor>", false, ""},  // the bill, all money taken
      {1, "<Rfriend6>", false, false, "<quit>", false, ""},  // thrown out
      {1, "<AAShowRug1>", false, true, "<AAShowRug1>", true, "<AuctionAntique2>"},  // won
      {1, "<AAShowRug1>", false, false, "<AuctionAntique2>", false, ""},            // lost
      {3, "<AAShowVase3>", false, false, "<AAShowVase3>", true, "<AuctionAntique3>"},
      {1, "<pbfirst24>", false, true, "<pbfirst24>", false, "<quit>"},   // shown, then the end
      {1, "<phonefriend5>", false, false, "<phonefriend5>", false, ""},  // an effect costs nothing
  };
  for (const Case& c : cases) {
    // The texts compared below are the tags alone; charges, items and messages are no part of a
    // step.
    AnswerStep step = StepOfAnswer(c.position, c.chosen, c.offerMatched, c.paid);
    EXPECT_EQ(step.next, c.next) << c.position << " " << c.chosen << " paid " << c.paid;
    EXPECT_EQ(step.shownAtOnce, c.shownAtOnce) << c.position << " " << c.chosen;
    EXPECT_EQ(step.reply, c.reply) << c.position << " " << c.chosen;
  }
}

}  // namespace
}  // namespace tarrow
