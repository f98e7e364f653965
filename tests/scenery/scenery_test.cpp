/*
 * Checks what using a thing in a room prints, costs and changes, at two levels. The parameterized
 * rule tests call Scenery::Use on bare flags and read the returned SceneryUse, with no console
 * involved. The fixture tests go the whole way: the rule's answer is drawn by ScreenPresenter on
 * an in-memory console and then applied to the clock, flags, world and money, after which the
 * screen cells and the state are compared. Flags, clock and queued input have to be set up before
 * the use, since the rule reads the flags at once and the newspaper waits for input while it is
 * shown.
 */
#include "scenery/scenery.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "present/screen_presenter.h"
#include "story/clock.h"
#include "story/day.h"
#include "support/fixtures.h"

namespace tarrow {
namespace {

using testing::MemoryConsole;

using Words = SceneryWords;

// A room's list of usable things: the words given, then "end" to the last
// slot, as the world file writes it.
Words List(std::initializer_list<const char*> words) {
  Words list;
  // Filling first means each slot after the given words holds the marker, so List({"bed"}) has
  // "bed" in slot 0 and "end" in all the rest.
  list.fill("end");
  std::size_t i = 0;
  // The checked at() makes a list with more words than slots throw instead of writing past the
  // end.
  for (const char* word : words) list.at(i++) = word;
  return list;
}

// A part of a row printed in bright white.
struct Highlight {
  // Counted from the top of the screen, not from the first expected row: with text starting at row
  // 26, its second line is row 27.
  int row;
  int col;
  int length;
};

// The scenery with the day's clock, flags, room and money, so that the
// clock's time windows are worked out by the day's own schedule.
class SceneryTest : public ::testing::Test {
 protected:
  // Starts each test from a blank screen, because ExpectRows demands that rows outside the
  // expected text are empty.
  SceneryTest() { mc.console.ClearScreen(); }

  // Sets the clock and works out the time windows as a turn would.
  void At(int hour, int minute) {
    // Reset puts the clock at 9:00, hence the subtraction: At(12, 30) adds 3 hours and 30 minutes.
    // The calls here pass hours from 10 up, so the added hours stay positive.
    clock.Reset();
    clock.AddHours(hour - 9);
    clock.AddMinutes(minute);
    // Has to follow the clock changes, as the flags are worked out from the time passed in.
    // Nothing else in the fixture refreshes them, so a test that skips At keeps exactly the flags
    // it set by hand.
    UpdateTimeFlags(clock.Hour(), clock.Minute(), flags);
  }
  // Minutes since midnight, so 9:00 is 540 and a difference between two readings is the time a use
  // took.
  int Now() const { return clock.Hour() * 60 + clock.Minute(); }

  // As the use command does it: the rule, drawn by the presenter, and its
  // changes made once it was shown.
  void Use(const std::string& word, const Words& list, const std::string& room) {
    words = list;
    // The rule gets the room given by the caller, not the one in world. A test that looks at
    // movement must therefore call world.SetRoom itself first.
    const SceneryUse use = Scenery::Use(word, words, room, flags);
    // Showing comes first and can fail. When it returns false, Apply is skipped, so the player
    // never pays or loses time for an answer that was not shown.
    if (presenter.ShowSceneryUse(use) && use.Happens()) {
      Scenery::Apply(use, clock, flags, world, money);
    }
  }

  // The screen shows exactly `rows` from row `first` on, in `plain` (bright
  // green) but for the highlighted parts, and nothing anywhere else.
  void ExpectRows(const std::vector<std::string>& rows, int first = 26,
                  const std::vector<Highlight>& highlights = {}, Attribute plain = kBrightGreen) {
    // Walks the whole screen rather than just the expected rows, so stray output anywhere fails
    // the test. An empty list thus asserts that no text was printed at all. Mismatches are
    // reported with EXPECT, so one run shows every wrong row and cell.
    const Screen& screen = mc.screen();
    for (int row = 0; row < kScreenHeight; ++row) {
      // Turns a screen row into an index into rows; with first at 26, row 27 gives index 1, and
      // anything negative or past the end must be blank.
      int index = row - first;
      bool ours = index >= 0 && index < static_cast<int>(rows.size());
      EXPECT_EQ(screen.RowText(row), ours ? rows[static_cast<std::size_t>(index)] : "")
          << "row " << row;
      if (!ours) continue;
      // Colours are checked only as far as the expected text reaches. RowText drops trailing
      // blanks, so padding after a line goes unnoticed here and needs its own checks, as for the
      // bus schedule.
      for (int col = 0; col < static_cast<int>(rows[static_cast<std::size_t>(index)].size());
           ++col) {
        Attribute expected = plain;
        for (const Highlight& h : highlights) {
          if (h.row == row && col >= h.col && col < h.col + h.length) expected = kBrightWhite;
        }
        EXPECT_EQ(screen.At(col, row).attr, expected) << "column " << col << ", row " << row;
      }
    }
  }

  // Declared before presenter, which is built on mc.console; members are constructed in
  // declaration order.
  MemoryConsole mc;
  ScreenPresenter presenter{mc.console};
  Clock clock;
  StoryFlags flags;
  World world;
  // The balance tests subtract from 500 written out again, so changing this start value means
  // changing those expectations too.
  float money = 500.0f;
  Words words;
};

// --- Finding the word in the room's list -----------------------------------

// The refusals come in whatever colour is in force: after a command line,
// the bright white of typed input.
TEST_F(SceneryTest, ARoomWithNothingUsableSaysSo) {
  mc.console.SetAttribute(kBrightWhite);
  Use("bed", List({"None"}), "Porch");
  ExpectRows({"Their isn't anything here to use."}, 25, {}, kBrightWhite);
  // The refusal has 33 characters and no line break after it, which leaves the cursor just behind
  // the full stop in column 33.
  EXPECT_EQ(mc.screen().Cursor(), (Coord{33, 25}));
}

TEST_F(SceneryTest, AWordNotInTheListCannotBeUsed) {
  mc.console.SetAttribute(kBrightWhite);
  Use("fridge", List({"bed", "tv"}), "Bedroom");
  ExpectRows({"You cannot use that!"}, 25, {}, kBrightWhite);
  // A refusal takes no time: the clock still stands at 9:00.
  EXPECT_EQ(Now(), 9 * 60);
}

// Since case matters, words accepted in several spellings, such as "Pipes" and "pipes" or "xbox",
// "XBox" and "Xbox", each have a case of their own further down.
TEST_F(SceneryTest, WordsAreComparedLetterForLetter) {
  mc.console.SetAttribute(kBrightWhite);
  Use("Bed", List({"bed"}), "Bedroom");
  ExpectRows({"You cannot use that!"}, 25, {}, kBrightWhite);
}

TEST_F(SceneryTest, WordsAfterTheEndMarkerAreNotInTheList) {
  Words list = List({"bed"});
  // List left "end" in slots 1 and up, so this word lies behind the first marker. The search has
  // to stop at slot 1 and never see slot 5.
  list[5] = "fridge";
  mc.console.SetAttribute(kBrightWhite);
  Use("fridge", list, "Bedroom");
  ExpectRows({"You cannot use that!"}, 25, {}, kBrightWhite);
  EXPECT_EQ(Now(), 9 * 60);
}

TEST_F(SceneryTest, AFullListIsSearchedToItsTenthWord) {
  // Ten words leave no room for a marker, so the search must be bounded by the size of the list as
  // well as by "end".
  Words list = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "fridge"};
  Use("fridge", list, "Kitchen");
  EXPECT_EQ(mc.screen().RowText(26), "You spend 10 minutes making and eating a sandwiche.");
  EXPECT_EQ(Now(), 9 * 60 + 10);

  mc.console.ClearScreen();
  // The counterpart: a word that is missing from a list without a marker must end in the refusal
  // after the tenth slot, not run on past it.
  Use("bed", list, "Kitchen");
  EXPECT_EQ(mc.screen().RowText(25), "You cannot use that!");
}

// The typed word matches the marker itself and so counts as listed. No refusal is printed, and no
// row belongs to it, so the only trace is the bright green that an answer to a listed word sets.
TEST_F(SceneryTest, TypingEndReachesTheMarkerAndDoesNothing) {
  Use("end", List({"bed", "fridge"}), "Kitchen");
  ExpectRows({});
  EXPECT_EQ(Now(), 9 * 60);
  EXPECT_EQ(mc.screen().CurrentAttribute(), kBrightGreen);
}

TEST_F(SceneryTest, AFailedScreenQueryDoesNothingAtAll) {
  // Makes sure the meal would otherwise be served. It would cost 15.75 and take 15 minutes, so the
  // unchanged money and clock show that the failed query kept the changes from being applied.
  flags[flag::friendAtRestaurant] = 0;
  mc.io().FailQueries(1);
  Use("booth", List({"booth"}), "Restaurant");
  ExpectRows({});
  EXPECT_EQ(Now(), 9 * 60);
  EXPECT_EQ(money, 500.0f);
}

TEST_F(SceneryTest, AnAnswerThatCannotBePlacedOnlySetsTheColour) {
  // Here the failure comes later than in the test above: the colour has already been switched to
  // bright green, but no text appears and the bed's 300 minutes are not added.
  mc.io().FailQueries(1, 1);
  Use("bed", List({"bed"}), "Bedroom");
  ExpectRows({});
  EXPECT_EQ(Now(), 9 * 60);
  EXPECT_EQ(mc.screen().CurrentAttribute(), kBrightGreen);
}

// --- The rule alone, without a console ----------------------------------------

struct RuleCase {
  // One expected answer of the rule. The defaulted fields describe a use that takes no time, leads
  // nowhere, sets no flag and lists no items, so a case spells out only what differs.
  const char* name;
  const char* word;
  Words list;
  const char* room;
  // Flags switched to 1 before the rule is asked; the others keep the value of a fresh StoryFlags.
  std::vector<int> on;
  // kListed says only that the word was found in the room's list; there may still be no row for
  // it.
  SceneryUse::Kind kind;
  // The start of the row's text; none when no row happens.
  const char* text = nullptr;
  int minutes = 0;
  const char* leadsTo = "";
  FlagIs sets = {};
  std::vector<ItemId> chest = {};
};

// GoogleTest finds this by argument lookup and prints the case's name in messages, where it would
// otherwise dump the raw bytes of the struct.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class SceneryRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(SceneryRuleTest, DecidesWhatTheUseComesTo) {
  const RuleCase& c = GetParam();
  StoryFlags flags;
  for (int number : c.on) flags[number] = 1;
  // Kept so that the comparison after the call can show that deciding changes no flag; changes
  // belong to Apply.
  const StoryFlags before = flags;

  const SceneryUse use = Scenery::Use(c.word, c.list, c.room, flags);

  EXPECT_EQ(use.kind, c.kind);
  EXPECT_EQ(flags.bytes, before.bytes);
  // Compares presence only: either both are there or neither is. It is an ASSERT because the lines
  // below read through use.row.
  ASSERT_EQ(use.row != nullptr, c.text != nullptr);
  // Checked before the early return, so a use without a row must have an empty item list too.
  EXPECT_EQ(use.chest, c.chest);
  // Past the ASSERT, a null row means the case expected none, so nothing is left to compare.
  if (use.row == nullptr) return;
  // Only the start is matched, enough to tell which row was picked. The complete wording is
  // checked on the screen in the tests below.
  EXPECT_TRUE(use.row->text.starts_with(c.text)) << use.row->text;
  EXPECT_EQ(use.row->minutes, c.minutes);
  EXPECT_EQ(use.row->leadsTo, c.leadsTo);
  EXPECT_EQ(use.row->sets.flag, c.sets.flag);
  EXPECT_EQ(use.row->sets.value, c.sets.value);
}

using Kind = SceneryUse::Kind;

// EndMarker and NoRowHolds are the two cases found in the list but without a row: the first
// matches the marker, the second has its row ruled out by pillsTaken. In ChestHalfEmpty two of the
// four items are flagged as taken, so Frogger and Pitfall remain, in the same order as in the full
// chest.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneryRuleTest,
    ::testing::Values(
        RuleCase{"NothingUsable", "bed", List({"None"}), "Porch", {}, Kind::kNothingUsable},
        RuleCase{"NotListed", "fridge", List({"bed", "tv"}), "Bedroom", {}, Kind::kNotListed},
        RuleCase{"EndMarker", "end", List({"bed"}), "Bedroom", {}, Kind::kListed},
        RuleCase{"NoRowHolds",
                 "mirror",
                 List({"mirror"}),
                 "FairgroundsHideout",
                 {flag::pillsTaken},
                 Kind::kListed},
        RuleCase{"Mirror",
                 "mirror",
                 List({"mirror"}),
                 "FairgroundsHideout",
                 {},
                 Kind::kListed,
                 "The mirror opens",
                 0,
                 "",
                 On(flag::pillsRevealed)},
        RuleCase{"BusOnTheHour",
                 "bus",
                 List({"bus"}),
                 "Busstop",
                 {flag::busTourPassOwned, flag::onTheHour},
                 Kind::kListed,
                 "You and the group arrive",
                 5,
                 "IndianBurialGrounds",
                 On(flag::withTourGroup)},
        RuleCase{"BusBackFixed",
                 "bus",
                 List({"bus"}),
                 "IndianBurialGrounds",
                 {flag::busFixed, flag::afterTwoPm},
                 Kind::kListed,
                 "The bus is fixed",
                 15,
                 "Busstop"},
        RuleCase{"Bed",
                 "bed",
                 List({"toilet", "bed"}),
                 "Bedroom",
                 {},
                 Kind::kListed,
                 "You lay down",
                 300},
        RuleCase{"ChestHalfEmpty",
                 "chest",
                 List({"chest"}),
                 "TheAttic",
                 {flag::atariTakenFromBox, flag::pongTakenFromBox},
                 Kind::kListed,
                 "In the chest:",
                 0,
                 "",
                 {},
                 {item::kFrogger, item::kPitfall}},
        RuleCase{"ChestFull",
                 "chest",
                 List({"chest"}),
                 "TheAttic",
                 {},
                 Kind::kListed,
                 "In the chest:",
                 0,
                 "",
                 {},
                 {item::kAtari, item::kFrogger, item::kPong, item::kPitfall}}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

TEST(SceneryRule, ABoothMealCostsItsPrice) {
  StoryFlags flags;
  const SceneryUse use = Scenery::Use("booth", List({"booth"}), "Restaurant", flags);
  // Stops the test here if no row was picked, since the next lines read through the pointer.
  ASSERT_NE(use.row, nullptr);
  // 15.75 has an exact binary form, so comparing floats for equality holds here, and so does 500 -
  // 15.75 = 484.25 in the screen tests.
  EXPECT_EQ(use.row->cost, 15.75f);
  EXPECT_EQ(use.row->minutes, 15);
  // With the friend sitting there the same call must give no row at all, and so no cost or time
  // either.
  flags[flag::friendAtRestaurant] = 1;
  EXPECT_EQ(Scenery::Use("booth", List({"booth"}), "Restaurant", flags).row, nullptr);
}

// --- What each thing does -----------------------------------------------------

struct SceneryCase {
  // One use followed from the word to the screen and the state. The defaults stand for a use that
  // is free, takes no time, stays in the room and changes no flag; empty rows mean that nothing
  // may be printed.
  const char* name;
  const char* word;
  const char* room;
  std::vector<int> on;
  std::vector<std::string> rows;
  int minutes = 0;
  float spent = 0.0f;
  // Null means the player stays in the case's room.
  const char* movesTo = nullptr;
  std::vector<int> setsFlags = {};
  // Positions on the screen, with the text starting at row 26. {27, 14, 5} covers "pills" in the
  // second line of the mirror's text, since "The epileptic " takes up columns 0 to 13.
  std::vector<Highlight> highlights = {};
};

void PrintTo(const SceneryCase& c, std::ostream* os) { *os << c.name; }

// Takes WithParamInterface rather than TestWithParam, because SceneryTest already brings in the
// ::testing::Test base and a second one would be ambiguous.
class SceneryRowTest : public SceneryTest, public ::testing::WithParamInterface<SceneryCase> {};

TEST_P(SceneryRowTest, PrintsItsTextAndTakesItsTime) {
  const SceneryCase& c = GetParam();
  for (int number : c.on) flags[number] = 1;
  // Copied after the case's own flags are set, then extended by setsFlags. The final comparison
  // covers all flag bytes, so a use that touches any other flag fails as well.
  StoryFlags expected = flags;
  for (int number : c.setsFlags) expected[number] = 1;
  // Gives the check of CurrentRoom a known starting point, since Use does not set the room.
  world.SetRoom(c.room);

  // The word sits in the second slot, so the search has to get past another one first. For the
  // toilet case both slots hold the same word, which must still give a single answer.
  Use(c.word, List({"toilet", c.word}), c.room);

  ExpectRows(c.rows, 26, c.highlights);
  // The flags are set directly and At is not called, so the clock starts at 9:00 even in cases
  // that switch on afterTwoPm or pastQuarterToFive.
  EXPECT_EQ(Now(), 9 * 60 + c.minutes);
  EXPECT_EQ(money, 500.0f - c.spent);
  EXPECT_EQ(world.CurrentRoom(), c.movesTo != nullptr ? c.movesTo : c.room);
  EXPECT_EQ(flags.bytes, expected.bytes);
}

// The end shared by both phone answers, which differ only in their first line.
const std::vector<std::string> kDialToneLines = {
    "And you think to yourself, that dull monotonus tone",
    "is a metaphor for your empty soulless life."};

// Appends a shared ending to lines of its own: the notice after two o'clock has 4 lines, followed
// by the 10 of the schedule, and so fills rows 26 to 39.
std::vector<std::string> Lines(std::initializer_list<std::string> first,
                               const std::vector<std::string>& rest = {}) {
  std::vector<std::string> lines(first);
  lines.insert(lines.end(), rest.begin(), rest.end());
  return lines;
}

// Printed alone before two and below the breakdown notice afterwards. The blank entries count as
// rows, so leaving one out would shift all the lines below it.
const std::vector<std::string> kSchedule = {"Ticket Booth is Closed Today!",
                                            "",
                                            "BUS SCHEDULE",
                                            "",
                                            "Monday thru Friday",
                                            "------------------",
                                            "Every Hour on the Hour...",
                                            "Begining at 12pm.",
                                            "",
                                            "Thank You, and Have a Nice Day!"};

using namespace flag;

// Several words choose their text by flags. For the dumpster the lock decides first: without
// dumpsterUnlocked it is locked even if gunTaken is on. Once unlocked, either gunTaken or
// pastQuarterToFive is enough to leave nothing of interest. Cases with empty rows, such as the
// phone that rings unanswered, are words the room lists but that give no answer; they must not
// fall back to the refusal either.
INSTANTIATE_TEST_SUITE_P(
    Things, SceneryRowTest,
    ::testing::Values(
        SceneryCase{"Pipes",
                    "Pipes",
                    "FairgroundsHideout",
                    {},
                    {"Using these pipes... You only draw attention to yourself by",
                     "pounding and kicking the pipes. Maybe you are an IDIOT!"}},
        SceneryCase{"pipes",
                    "pipes",
                    "FairgroundsHideout",
                    {},
                    {"Using these pipes... You only draw attention to yourself by",
                     "pounding and kicking the pipes. Maybe you are an IDIOT!"}},
        SceneryCase{"Booth",
                    "booth",
                    "Restaurant",
                    {},
                    {"You sit down and order a sandwiche and a cola. It takes you about 15",
                     "minutes from begining to end. The check comes you pay the tab and begin",
                     "to head to the exit."},
                    15,
                    15.75f},
        SceneryCase{"BoothWhileTheBuddySitsThere", "booth", "Restaurant", {friendAtRestaurant}, {}},
        SceneryCase{"Toilet",
                    "toilet",
                    "FairgroundsHideout",
                    {},
                    {"You would, but you went already this morning. And,",
                     "going again might only lead to a medical problem",
                     "that would make it uncomfortable to go later on."}},
        SceneryCase{"Valve",
                    "valve",
                    "FairgroundsFront",
                    {},
                    {"You turn the valve of the pipe.  A strange gas suddenly begins",
                     "to hiss out of it. You whistle, stuff your hands in your pockets and",
                     "stroll away, hoping nobody noticed. The loudspeaker crackles: \"THE AIR",
                     "IS NOW A HEALTH HAZARD. EVERYBODY MUST EVACUATE THE FAIR AT ONCE!\"",
                     "Panic! A stampede of strollers and corn dogs nearly tramples you flat."},
                    0,
                    0.0f,
                    "EvacuatedFairGroundsFront"},
        SceneryCase{"Magazine",
                    "magazine",
                    "FairgroundsHideout",
                    {},
                    {"You start to flip through \"Big Uns\", and you",
                     "come across the center fold. 15 minutes later, and",
                     "a ziiipppp of the pants, you go about your day."},
                    15},
        SceneryCase{"Mirror",
                    "mirror",
                    "FairgroundsHideout",
                    {},
                    {"The mirror opens, a bunch of various items are on the shelves.",
                     "The epileptic pills rest on the top shelf next to the medical", "bracelet."},
                    0,
                    0.0f,
                    nullptr,
                    {pillsRevealed},
                    {{27, 14, 5}}},
        SceneryCase{"MirrorAfterThePills", "mirror", "FairgroundsHideout", {pillsTaken}, {}},
        SceneryCase{"MirrorElsewhere", "mirror", "Bedroom", {}, {}},
        SceneryCase{"That", "that", "Porch", {}, {"\"That\" is not an object you can use..."}},
        SceneryCase{"PhoneAnswered",
                    "phone",
                    "LivingRoom",
                    {phoneAnswered, phoneRinging},
                    Lines({"All you hear on the other end is the dial tone."}, kDialToneLines)},
        SceneryCase{"PhoneSilent",
                    "phone",
                    "LivingRoom",
                    {},
                    Lines({"All you here on the other end is the dial tone."}, kDialToneLines)},
        SceneryCase{"PhoneRingingUnanswered", "phone", "Kitchen", {phoneRinging}, {}},
        SceneryCase{"DumpsterWithTheGun",
                    "dumpster",
                    "BackOfAlley",
                    {dumpsterUnlocked},
                    {"You root through the dumpster and come across a", "sawed off shotgun."},
                    0,
                    0.0f,
                    nullptr,
                    {},
                    {{27, 14, 3}}},
        SceneryCase{"DumpsterGunTaken",
                    "dumpster",
                    "BackOfAlley",
                    {dumpsterUnlocked, gunTaken},
                    {"There is nothing of interest inside the dumpster."}},
        SceneryCase{"DumpsterTooLate",
                    "dumpster",
                    "BackOfAlley",
                    {dumpsterUnlocked, pastQuarterToFive},
                    {"There is nothing of interest inside the dumpster."}},
        SceneryCase{"DumpsterLocked",
                    "dumpster",
                    "BackOfAlley",
                    {gunTaken},
                    {"The dumpster won't open. It is locked."}},
        SceneryCase{
            "BankAccount",
            "money",
            "Bank",
            {},
            {"If you wanted to start an account, you shouldn't",
             "have brought pocket change. The teller slides you a",
             "brochure: the minimum opening deposit is more than",
             "your whole monthly budget, rent and noodles included.",
             "You nod wisely, trip over the velvet rope, and leave", "the bank in disgrace."}},
        SceneryCase{"xbox",
                    "xbox",
                    "LivingRoom",
                    {},
                    {"You have wasted 3 hrs of your life playing",
                     "Halo, and NFL Fever 2003. Maybe you will", "get some work done tommorrow."},
                    180},
        SceneryCase{"XBox",
                    "XBox",
                    "LivingRoom",
                    {},
                    {"You have wasted 3 hrs of your life playing",
                     "Halo, and NFL Fever 2003. Maybe you will", "get some work done tommorrow."},
                    180},
        SceneryCase{"Xbox",
                    "Xbox",
                    "LivingRoom",
                    {},
                    {"You have wasted 3 hrs of your life playing",
                     "Halo, and NFL Fever 2003. Maybe you will", "get some work done tommorrow."},
                    180},
        SceneryCase{"tv",
                    "tv",
                    "LivingRoom",
                    {},
                    {"You enjoy a couple of hours of TV, as you relax", "on your La-Z-Boy."},
                    120},
        SceneryCase{"TV",
                    "TV",
                    "LivingRoom",
                    {},
                    {"You enjoy a couple of hours of TV, as you relax", "on your La-Z-Boy."},
                    120},
        SceneryCase{"Sign",
                    "sign",
                    "Busstop",
                    {},
                    {"You step closer to get a clear picture of the sign.", "",
                     "ATTENTION CIVILIANS", "", "Police tours are available. Come one come all!",
                     "Just talk to the tour guide to be a part of the tour."},
                    0,
                    0.0f,
                    nullptr,
                    {},
                    {{31, 22, 6}}},
        SceneryCase{"Bed",
                    "bed",
                    "Bedroom",
                    {},
                    {"You lay down and shut your eyes. When you awaken you realize",
                     "it is 5 hours later, and you just wasted the whole day."},
                    300},
        SceneryCase{"Fridge",
                    "fridge",
                    "Kitchen",
                    {},
                    {"You spend 10 minutes making and eating a sandwiche.",
                     "You realized that the mayonaise was past date, and mold",
                     "was growing on the bread. You shrug it off, and think",
                     "whats the worst that will happen?"},
                    10},
        SceneryCase{"TicketBoothMorning", "ticketbooth", "Busstop", {}, kSchedule},
        SceneryCase{
            "TicketBoothAfterTwo",
            "ticketbooth",
            "Busstop",
            {afterTwoPm},
            Lines({"At 2pm today one of our buses broke down!!!",
                   "Everything is fixed and all the tours are", "running smoothly now.", ""},
                  kSchedule)},
        SceneryCase{"ALampIsNothing", "lamp", "Porch", {}, {}}),
    [](const ::testing::TestParamInfo<SceneryCase>& info) { return std::string(info.param.name); });

TEST_F(SceneryTest, TheBusScheduleIsPaddedToItsWidth) {
  Use("ticketbooth", List({"ticketbooth"}), "Busstop");
  // The ten schedule lines fill rows 26 to 35.
  for (int row = 26; row < 36; ++row) {
    // Blank padding can be told from untouched screen only by its colour: the last padded column
    // is bright green and the next one still has the light grey of the cleared screen. The empty
    // lines of the schedule are padded too.
    EXPECT_EQ(mc.screen().At(Scenery::kScheduleWidth - 1, row).attr, kBrightGreen) << row;
    EXPECT_EQ(mc.screen().At(Scenery::kScheduleWidth, row).attr, kLightGrey) << row;
  }
  // The last line ends with a line break, so the cursor waits at the start of row 36.
  EXPECT_EQ(mc.screen().Cursor(), (Coord{0, 36}));
}

TEST_F(SceneryTest, TheBreakdownNoticeKeepsItsTrailingBlanks) {
  flags[flag::afterTwoPm] = 1;
  Use("ticketbooth", List({"ticketbooth"}), "Busstop");
  // The first line has 43 visible characters, in columns 0 to 42, and three blanks after them.
  EXPECT_EQ(mc.screen().At(45, 26).attr, kBrightGreen);  // "!!!   " runs to column 45
  EXPECT_EQ(mc.screen().At(46, 26).attr, kLightGrey);
  // The second line is 41 characters long and so carries five blanks to reach the same column 45.
  EXPECT_EQ(mc.screen().At(45, 27).attr, kBrightGreen);
  EXPECT_EQ(mc.screen().At(46, 27).attr, kLightGrey);
}

// --- The chest in the attic --------------------------------------------------

struct ChestCase {
  // The flags of the items already taken out; the rows and the cursor depend on what remains.
  std::vector<int> taken;
  std::vector<std::string> rows;
  Coord cursor;
};

class ChestTest : public SceneryTest, public ::testing::WithParamInterface<ChestCase> {};

TEST_P(ChestTest, ListsWhatIsStillInside) {
  for (int number : GetParam().taken) flags[number] = 1;
  Use("chest", List({"chest"}), "TheAttic");
  ExpectRows(GetParam().rows);
  EXPECT_EQ(mc.screen().Cursor(), GetParam().cursor);
}

// The cursor shows how the list ends. Pitfall is printed without a line break, so with it the
// cursor stays behind its 7 letters: row 31 for the full chest, row 29 with two items gone.
// Without Pitfall, the last line printed ends in a break and the cursor is in column 0 of the next
// row, down to row 28 when only the heading is left.
INSTANTIATE_TEST_SUITE_P(
    Contents, ChestTest,
    ::testing::Values(
        ChestCase{{},
                  {"In the chest:", "------------", "Atari", "Frogger", "Pong", "Pitfall"},
                  Coord{7, 31}},
        ChestCase{{atariTakenFromBox, pongTakenFromBox},
                  {"In the chest:", "------------", "Frogger", "Pitfall"},
                  Coord{7, 29}},
        ChestCase{{pitfallTakenFromBox},
                  {"In the chest:", "------------", "Atari", "Frogger", "Pong"},
                  Coord{0, 31}},
        ChestCase{{atariTakenFromBox, froggerTakenFromBox, pongTakenFromBox, pitfallTakenFromBox},
                  {"In the chest:", "------------"},
                  Coord{0, 28}}));

// --- Things that go by the clock ------------------------------------------------

struct BoothTime {
  int hour;
  int minute;
  bool served;
};

class BoothTest : public SceneryTest, public ::testing::WithParamInterface<BoothTime> {};

TEST_P(BoothTest, TheBoothIsFreeOnlyWhenTheBuddyIsGone) {
  // Unlike the cases above, friendAtRestaurant is not set by hand here: it comes from the time,
  // through UpdateTimeFlags.
  At(GetParam().hour, GetParam().minute);
  int before = Now();
  Use("booth", List({"booth"}), "Restaurant");
  if (GetParam().served) {
    EXPECT_EQ(Now(), before + 15);
    EXPECT_EQ(money, 500.0f - 15.75f);
    // The third and last line of the meal's text is enough to show it was printed; its full
    // wording is covered by the Booth case.
    EXPECT_EQ(mc.screen().RowText(28), "to head to the exit.");
  } else {
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(money, 500.0f);
    // The booth is in the list, so an occupied one gives silence and not the "You cannot use
    // that!" refusal.
    ExpectRows({});
  }
}

// The minutes on both sides of each edge: the booth is taken from 11:00 to 11:30, both included,
// and free at 10:59 and 11:31.
INSTANTIATE_TEST_SUITE_P(Times, BoothTest,
                         ::testing::Values(BoothTime{10, 59, true}, BoothTime{11, 0, false},
                                           BoothTime{11, 30, false}, BoothTime{11, 31, true}));

// One attempt to take the bus, given by room, time and pass. The minutes are those the ride adds,
// 0 when there is none, and a null movesTo means the player stays put.
struct BusTime {
  const char* name;
  const char* room;
  int hour;
  int minute;
  bool pass;
  std::vector<std::string> rows;
  int minutes;
  const char* movesTo;
  int withGroup;  // withTourGroup afterwards
};

void PrintTo(const BusTime& b, std::ostream* os) { *os << b.name; }

class BusTest : public SceneryTest, public ::testing::WithParamInterface<BusTime> {};

TEST_P(BusTest, TheBusGoesByTheClock) {
  const BusTime& b = GetParam();
  flags[flag::busTourPassOwned] = b.pass ? 1 : 0;
  // Starting from 1 makes a 0 afterwards proof that the ride cleared it, as at the breakdown. A 1
  // afterwards cannot tell setting from leaving alone; that the ride on the hour sets it is
  // checked in the BusOnTheHour rule case.
  flags[flag::withTourGroup] = 1;  // left over from an earlier ride
  At(b.hour, b.minute);
  world.SetRoom(b.room);
  int before = Now();

  Use("bus", List({"bus", "sign", "ticketbooth"}), b.room);

  ExpectRows(b.rows);
  EXPECT_EQ(Now(), before + b.minutes);
  EXPECT_EQ(world.CurrentRoom(), b.movesTo != nullptr ? b.movesTo : b.room);
  EXPECT_EQ(flags[flag::withTourGroup], b.withGroup);
}

// At the bus stop the hour is tested before the pass: at 13:05 there is no bus with or without
// one, and only at 13:00 or 14:00 does a missing pass matter. At 14:00 the ride takes 15 minutes
// instead of 5 and ends the group. The way back needs no pass: 5 minutes before two, no bus from
// 14:00 to 14:29, and 15 minutes from 14:30 on.
INSTANTIATE_TEST_SUITE_P(
    Times, BusTest,
    ::testing::Values(
        BusTime{"OnTheHourWithThePass",
                "Busstop",
                13,
                0,
                true,
                {"You and the group arrive at the Indian Burial Grounds."},
                5,
                "IndianBurialGrounds",
                1},
        BusTime{"AtTheBreakdown",
                "Busstop",
                14,
                0,
                true,
                {"After the bus broke down, you wander to the Burial Grounds on your own."},
                15,
                "IndianBurialGrounds",
                0},
        BusTime{"OffTheHourWithThePass",
                "Busstop",
                13,
                5,
                true,
                {"There is no bus here!!!"},
                0,
                nullptr,
                1},
        BusTime{"OffTheHourWithoutThePass",
                "Busstop",
                13,
                5,
                false,
                {"There is no bus here!!!"},
                0,
                nullptr,
                1},
        BusTime{"OnTheHourWithoutThePass",
                "Busstop",
                13,
                0,
                false,
                {"Sorry, no ticket... Get a ticket to ride with us"},
                0,
                nullptr,
                1},
        BusTime{"AtTheBreakdownWithoutThePass",
                "Busstop",
                14,
                0,
                false,
                {"Sorry, no ticket... Get a ticket to ride with us"},
                0,
                nullptr,
                1},
        BusTime{"BackBeforeTwo",
                "IndianBurialGrounds",
                13,
                40,
                true,
                {"You and your group arrive back at the station.",
                 "You think to yourself there has to be away past that guard."},
                5,
                "Busstop",
                1},
        BusTime{"BackBeforeTwoWithoutThePass",
                "IndianBurialGrounds",
                13,
                55,
                false,
                {"You and your group arrive back at the station.",
                 "You think to yourself there has to be away past that guard."},
                5,
                "Busstop",
                1},
        BusTime{"BrokenAtTwo",
                "IndianBurialGrounds",
                14,
                0,
                true,
                {"The bus isn't fixed yet!!!"},
                0,
                nullptr,
                1},
        BusTime{"StillBrokenAt229",
                "IndianBurialGrounds",
                14,
                29,
                true,
                {"The bus isn't fixed yet!!!"},
                0,
                nullptr,
                1},
        BusTime{"FixedAt230",
                "IndianBurialGrounds",
                14,
                30,
                true,
                {"The bus is fixed and you're finally back."},
                15,
                "Busstop",
                1},
        BusTime{"FixedLater",
                "IndianBurialGrounds",
                16,
                0,
                false,
                {"The bus is fixed and you're finally back."},
                15,
                "Busstop",
                1}),
    [](const ::testing::TestParamInfo<BusTime>& info) { return std::string(info.param.name); });

struct DumpsterTime {
  int hour;
  int minute;
  bool gunShown;
};

class DumpsterTest : public SceneryTest, public ::testing::WithParamInterface<DumpsterTime> {};

TEST_P(DumpsterTest, TheGunIsThereUntilAQuarterToFive) {
  // Without this the answer would be the locked one at any hour, and the time would make no
  // difference.
  flags[flag::dumpsterUnlocked] = 1;
  At(GetParam().hour, GetParam().minute);
  Use("dumpster", List({"dumpster"}), "BackOfAlley");
  if (GetParam().gunShown) {
    ExpectRows({"You root through the dumpster and come across a", "sawed off shotgun."}, 26,
               {{27, 14, 3}});
  } else {
    ExpectRows({"There is nothing of interest inside the dumpster."});
  }
  // Coming across the gun does not take it; the flag stays 0 at every one of these times.
  EXPECT_EQ(flags[flag::gunTaken], 0);
}

// 16:45 itself still counts as in time; the gun is gone from 16:46.
INSTANTIATE_TEST_SUITE_P(Times, DumpsterTest,
                         ::testing::Values(DumpsterTime{12, 0, true}, DumpsterTime{16, 45, true},
                                           DumpsterTime{16, 46, false},
                                           DumpsterTime{16, 59, false}));

// The bed's 300 minutes are exactly 5 hours, so the half hour must survive: 12:30 becomes 17:30.
TEST_F(SceneryTest, SleepingAtHalfPastTwelveWakesAtHalfPastFive) {
  At(12, 30);
  Use("bed", List({"bed"}), "Bedroom");
  EXPECT_EQ(clock.Hour(), 17);
  EXPECT_EQ(clock.Minute(), 30);
}

// Starts close to the full hour, where a wrong carry would show: 180 minutes from 15:50 must give
// 18:50.
TEST_F(SceneryTest, HoursNeverCarryIntoMinutes) {
  At(15, 50);
  Use("XBox", List({"XBox"}), "LivingRoom");
  EXPECT_EQ(clock.Hour(), 18);
  EXPECT_EQ(clock.Minute(), 50);
}

// --- The newspaper ------------------------------------------------------------

TEST_F(SceneryTest, TheNewspaperIsAFullPageUntilEnter) {
  // Queued beforehand because Use does not return until the paper has been put down.
  mc.io().Type("\n");
  Use("newspaper", List({"newspaper"}), "StartofGame");
  // Prompts holds the screen as it stood when input was awaited. That is the only place to see the
  // page, since the live screen is already cleared once Use returns. The size is asserted because
  // the next line takes the first entry.
  ASSERT_EQ(mc.io().Prompts().size(), 1u);
  const Screen& page = mc.io().Prompts()[0];

  EXPECT_EQ(page.RowText(0), " Monday, Oct. 1st");
  for (int row = 0; row < Scenery::kNewspaperLines; ++row) {
    for (int col = 0; col < Scenery::kNewspaperWidth; ++col) {
      // An ASSERT, so a wrongly coloured page stops at its first bad cell instead of reporting
      // each one.
      ASSERT_EQ(page.At(col, row).attr, kBlackOnLightGrey) << "column " << col << ", row " << row;
    }
    // The first column beyond the page holds a bright green blank, so the grey block ends exactly
    // at kNewspaperWidth.
    EXPECT_EQ(page.At(Scenery::kNewspaperWidth, row).attr, kBrightGreen) << row;
    EXPECT_EQ(page.At(Scenery::kNewspaperWidth, row).ch, ' ') << row;
  }
  EXPECT_EQ(page.RowText(Scenery::kNewspaperLines), "");
  EXPECT_EQ(page.At(0, Scenery::kNewspaperLines).attr, kBrightGreen);
  EXPECT_EQ(page.RowText(29), "Press <Enter> to put the paper down!");
  for (int col = 0; col < 36; ++col) EXPECT_EQ(page.At(col, 29).attr, kLightGrey) << col;
  // The prompt is 36 characters long and the cursor stays right behind it, where the player's
  // typing appears.
  EXPECT_EQ(page.Cursor(), (Coord{36, 29}));
  for (int row = 30; row < kScreenHeight; ++row) EXPECT_EQ(page.RowText(row), "") << row;

  // Looks through the page's rows one at a time, so a text is found only if it stands within a
  // single row.
  auto pageHas = [&](std::string_view text) {
    for (int row = 0; row < Scenery::kNewspaperLines; ++row) {
      if (page.RowText(row).find(text) != std::string::npos) return true;
    }
    return false;
  };
  // Samples from different parts of the page, not its complete wording.
  for (std::string_view text :
       {"DAILY GLOBAL NEWSPAPER", "14th National Bank", "Broadway", "Mayor Watkins",
        "ITALY AND FRANCE AT WAR", "4  15  7  30  19", "EBF MudHoles"}) {
    EXPECT_TRUE(pageHas(text)) << text;
  }

  // Enter puts it down: the screen is cleared and no time has passed.
  for (int row = 0; row < kScreenHeight; ++row) EXPECT_EQ(mc.screen().RowText(row), "") << row;
  EXPECT_EQ(mc.screen().Cursor(), (Coord{0, 0}));
  EXPECT_EQ(Now(), 9 * 60);
  // The single Enter was used up, so none is left over to be read as the next command.
  EXPECT_EQ(mc.io().UnreadBursts(), 0);
}

// Two lines are queued and one must remain: the paper takes everything up to the first Enter,
// whatever was typed before it, and leaves the next line alone.
TEST_F(SceneryTest, TheNewspaperWaitsForAWholeLine) {
  mc.io().Type("what a rag\n");
  mc.io().Type("wait\n");
  Use("newspaper", List({"newspaper"}), "Porch");
  EXPECT_EQ(mc.io().UnreadBursts(), 1);
  EXPECT_EQ(mc.screen().RowText(0), "");
}

// --- The words the handler knows -------------------------------------------------

class KnownWordTest : public SceneryTest, public ::testing::WithParamInterface<std::string_view> {};

// Guards against a word that is in kKnownWords but has no text behind it.
TEST_P(KnownWordTest, EveryKnownWordAnswersSomewhere) {
  // A string_view does not promise a terminating zero, while List takes C strings, so the word is
  // copied into a std::string first.
  std::string word(GetParam());
  // The mirror stays silent in other rooms, as the MirrorElsewhere case shows, so it is tried
  // where it does answer.
  std::string room = word == "mirror" ? "FairgroundsHideout" : "Busstop";
  flags[flag::dumpsterUnlocked] = 0;  // the locked dumpster still answers
  mc.io().Type("\n");                 // for the newspaper
  Use(word, List({word.c_str()}), room);
  // The newspaper clears the screen when put down, so it can be recognised only by the prompt it
  // left.
  bool answered = !mc.io().Prompts().empty();
  // Starts at row 26 on purpose: a refusal appears in row 25 and must not count as an answer.
  for (int row = 26; row < kScreenHeight && !answered; ++row) {
    answered = !mc.screen().RowText(row).empty();
  }
  EXPECT_TRUE(answered) << word;
}

// Takes the words from the handler's own table, so a newly added one is tested without a change
// here. It then has to answer at the bus stop with the flags of a fresh fixture, or get a room of
// its own as the mirror does.
INSTANTIATE_TEST_SUITE_P(Words, KnownWordTest, ::testing::ValuesIn(Scenery::kKnownWords));

}  // namespace
}  // namespace tarrow
