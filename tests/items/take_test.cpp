/*
 * Checks where items lie and what happens when the player takes them. ItemIsHere is tested first
 * as a pure question about item, room and flags. The TakeItem tests then start from given flags
 * and a given backpack, run one command, let the presenter draw the outcome, and compare the
 * screen, flags and backpack with a table row. TakeItem itself has no console: it changes the
 * flags and the backpack and returns an outcome with a message and minutes, which ShowTake turns
 * into text. Refused commands must leave all of that state as it was.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "items/inventory.h"
#include "items/printed_text.h"
#include "present/screen_presenter.h"
#include "story/story_flags.h"
#include "support/fixtures.h"

namespace tarrow {
namespace {

using testing::Backpack;
using testing::FlagsWith;
using testing::MemoryConsole;
using testing::PrintedLines;

using testing::kTakeInk;
using testing::kTakeRow;

// A local name for the shared fixture, so that its tests are listed under this suite and the
// parameterised classes below can build on it.
class PrintingTest : public testing::ClearedForAnswer {};

// ------------------------------------------------------------- ItemIsHere

struct SpotCase {
  ItemId item;
  const char* room;
  std::vector<int> set;        // flags that put the item there
  std::vector<int> condition;  // flags whose change takes it away
};

void PrintTo(const SpotCase& c, std::ostream* os) { *os << "item " << c.item << " in " << c.room; }

class ItemIsHereSpot : public ::testing::TestWithParam<SpotCase> {};

// Starts from flags under which the item is in the room, then disturbs one flag at a time. Each
// flag in the row's condition must be enough on its own to make the item disappear.
TEST_P(ItemIsHereSpot, LiesThereAndNowhereElse) {
  const SpotCase& c = GetParam();
  const StoryFlags flags = FlagsWith(c.set);
  EXPECT_TRUE(ItemIsHere(c.item, c.room, flags));
  for (int f : c.condition) {
    StoryFlags changed = flags;
    // Flips the flag either way, since some flags must be set and others clear. For the pills,
    // pillsRevealed goes from 1 to 0 and pillsTaken from 0 to 1, and both changes hide them.
    changed[f] = changed[f] == 1 ? 0 : 1;
    EXPECT_FALSE(ItemIsHere(c.item, c.room, changed)) << "flag " << f;
  }
  // Besides rooms that hold nothing in this table, the list has near misses: other capitals, a
  // trailing blank and an empty name. Room names have to match exactly.
  for (const char* other : {"Porch", "PawnShop", "theattic", "LivingRoom ", ""}) {
    EXPECT_FALSE(ItemIsHere(c.item, other, flags)) << other;
  }
}

// The Atari and the cartridges have two places, each ruled by its own flag: the attic by the box
// flag, the living room by a flag about the television. The pills and the gun need one flag set
// and another clear, so their rows name both in the condition.
INSTANTIATE_TEST_SUITE_P(
    Places, ItemIsHereSpot,
    ::testing::Values(SpotCase{0, "TheAttic", {}, {flag::atariTakenFromBox}},
                      SpotCase{0, "LivingRoom", {flag::atariHookedUp}, {flag::atariHookedUp}},
                      SpotCase{1, "TheAttic", {}, {flag::froggerTakenFromBox}},
                      SpotCase{1, "LivingRoom", {flag::froggerInAtari}, {flag::froggerInAtari}},
                      SpotCase{2, "TheAttic", {}, {flag::pitfallTakenFromBox}},
                      SpotCase{2, "LivingRoom", {flag::pitfallInAtari}, {flag::pitfallInAtari}},
                      SpotCase{3, "TheAttic", {}, {flag::pongTakenFromBox}},
                      SpotCase{3, "LivingRoom", {flag::pongInAtari}, {flag::pongInAtari}},
                      SpotCase{4, "IndianGravesite", {}, {flag::idolTaken}},
                      SpotCase{8,
                               "FairgroundsHideout",
                               {flag::pillsRevealed},
                               {flag::pillsRevealed, flag::pillsTaken}},
                      SpotCase{15, "Hideout", {}, {flag::keysTaken}},
                      SpotCase{16,
                               "BackOfAlley",
                               {flag::dumpsterUnlocked},
                               {flag::dumpsterUnlocked, flag::gunTaken}}));

TEST(ItemIsHere, OtherItemsNeverLieAnywhere) {
  StoryFlags none;
  StoryFlags all;
  // No flag set and every flag set are the two extremes tried for each item and room.
  all.bytes.fill(1);
  const char* rooms[] = {"TheAttic", "LivingRoom",  "IndianGravesite", "FairgroundsHideout",
                         "Hideout",  "BackOfAlley", "PawnShop",        "Alley"};
  for (ItemId id = 0; id < kItemCount; ++id) {
    // These are the items with a row in the table above. An item that is given a place there has
    // to be skipped here too, or this test fails.
    if (id <= 4 || id == 8 || id == 15 || id == 16) continue;
    for (const char* room : rooms) {
      EXPECT_FALSE(ItemIsHere(id, room, none)) << id << " " << room;
      EXPECT_FALSE(ItemIsHere(id, room, all)) << id << " " << room;
    }
  }
  // The value for an unknown word must be accepted as a question and answered with no, so a lookup
  // result can be passed on directly.
  EXPECT_FALSE(ItemIsHere(NoItem, "TheAttic", none));
}

TEST(ItemIsHere, AtariInTheAtticAndOnTheTvAreSeparatePlaces) {
  // Taken from the box and hooked up: it is on the TV, not in the attic.
  StoryFlags flags = FlagsWith({flag::atariTakenFromBox, flag::atariHookedUp});
  EXPECT_FALSE(ItemIsHere(0, "TheAttic", flags));
  EXPECT_TRUE(ItemIsHere(0, "LivingRoom", flags));
  // Still boxed and not hooked up: only the attic has it.
  flags = StoryFlags{};
  EXPECT_FALSE(ItemIsHere(0, "LivingRoom", flags));
}

// --------------------------------------------------------------- TakeItem

struct TakeCase {
  // Also becomes part of the test's name, so it may hold only letters, digits and underscores and
  // must be unique within its table.
  const char* label;
  const char* word;
  const char* room;
  std::vector<int> set;
  std::vector<ItemId> carried;
  // The message as wrapped on the screen, one string for each row. A blank at the break stays at
  // the end of the upper row, so it has to be written here.
  std::vector<std::string> lines;
  // Flag numbers with their new values, laid over the flags in `set`. A flag not listed must keep
  // its value.
  std::vector<std::pair<int, std::uint8_t>> changes;
  // The whole backpack afterwards, in order, and not just the item gained.
  std::vector<ItemId> backpack;
};

void PrintTo(const TakeCase& c, std::ostream* os) { *os << c.label; }

class TakeItemTaken : public PrintingTest, public ::testing::WithParamInterface<TakeCase> {};

// The expected flags are worked out before the command runs, because TakeItem changes `flags` in
// place and the starting values would be lost.
TEST_P(TakeItemTaken, PrintsChangesFlagsAndPacks) {
  const TakeCase& c = GetParam();
  Inventory inventory;
  for (ItemId id : c.carried) inventory.AddItem(id);
  StoryFlags flags = FlagsWith(c.set);
  StoryFlags expected = flags;
  for (auto [f, value] : c.changes) expected[f] = value;

  const ItemOutcome taken = inventory.TakeItem(c.word, c.room, flags);
  EXPECT_TRUE(taken.handled);
  // Every row costs the same five minutes, also the search of the dumpster that comes too late and
  // yields nothing.
  EXPECT_EQ(taken.minutes, 5);
  presenter.ShowTake(taken);
  EXPECT_EQ(PrintedLines(mc.screen(), kTakeRow, kTakeInk), c.lines);
  // The cursor must stay right behind the last character, with no line break after it. The Atari's
  // 37 characters leave it at column 37 of row 26; the pills' second line of 17 characters leaves
  // it at column 17 of row 27. Taking back() needs at least one line in every row of the table.
  EXPECT_EQ(mc.screen().Cursor(), (Coord{static_cast<short>(c.lines.back().size()),
                                         static_cast<short>(kTakeRow + c.lines.size() - 1)}));
  EXPECT_EQ(flags.bytes, expected.bytes);
  EXPECT_EQ(Backpack(inventory), c.backpack);
}

// The idol's line has exactly 75 characters and stays whole; its two literals are joined into one
// string. The pills' first line has 71 with its blank, and "actions" would bring it to 78, so it
// breaks there. Taking a hooked-up Atari packs the cartridge before the console: carrying 4 with
// Frogger inside gives 4, 1, 0. Box flags stay set then, so nothing returns to the attic. The late
// gun search is handled, yet changes neither flags nor backpack.
INSTANTIATE_TEST_SUITE_P(
    Takes, TakeItemTaken,
    ::testing::Values(
        TakeCase{"AtariFromTheBox",
                 "atari",
                 "TheAttic",
                 {},
                 {},
                 {"You wrestle the Atari out of the box."},
                 {{flag::atariTakenFromBox, 1}},
                 {0}},
        TakeCase{"FroggerFromTheBox",
                 "frogger",
                 "TheAttic",
                 {},
                 {4},
                 {"You dust off Frogger and take it out of the box."},
                 {{flag::froggerTakenFromBox, 1}},
                 {4, 1}},
        TakeCase{"PitfallFromTheBox",
                 "Pitfall",
                 "TheAttic",
                 {},
                 {},
                 {"Remembering ancient frustrations, you take Pitfall from the box."},
                 {{flag::pitfallTakenFromBox, 1}},
                 {2}},
        TakeCase{"PongFromTheBox",
                 "PONG",
                 "TheAttic",
                 {},
                 {},
                 {"You get Pong out of the box."},
                 {{flag::pongTakenFromBox, 1}},
                 {3}},
        TakeCase{"AtariWithFroggerInside",
                 "atari",
                 "LivingRoom",
                 {flag::atariTakenFromBox, flag::froggerTakenFromBox, flag::atariHookedUp,
                  flag::froggerInAtari},
                 {4},
                 {"You take out Frogger, then unhook the Atari."},
                 {{flag::atariHookedUp, 0}, {flag::froggerInAtari, 0}},
                 {4, 1, 0}},
        TakeCase{"AtariWithPitfallInside",
                 "atari",
                 "LivingRoom",
                 {flag::atariHookedUp, flag::pitfallInAtari},
                 {},
                 {"You take out Pitfall, then unhook the Atari."},
                 {{flag::atariHookedUp, 0}, {flag::pitfallInAtari, 0}},
                 {2, 0}},
        TakeCase{"AtariWithPongInside",
                 "atari",
                 "LivingRoom",
                 {flag::atariHookedUp, flag::pongInAtari},
                 {1},
                 {"You take out Pong, then unhook the Atari."},
                 {{flag::atariHookedUp, 0}, {flag::pongInAtari, 0}},
                 {1, 3, 0}},
        TakeCase{"EmptyAtari",
                 "atari",
                 "LivingRoom",
                 {flag::atariHookedUp},
                 {},
                 {"You unhook the Atari and pick it up."},
                 {{flag::atariHookedUp, 0}},
                 {0}},
        TakeCase{"FroggerOutOfTheAtari",
                 "frogger",
                 "LivingRoom",
                 {flag::atariHookedUp, flag::froggerInAtari},
                 {},
                 {"You take Frogger out of the Atari."},
                 {{flag::froggerInAtari, 0}},
                 {1}},
        TakeCase{"PitfallOutOfTheAtari",
                 "pitfall",
                 "LivingRoom",
                 {flag::atariHookedUp, flag::pitfallInAtari},
                 {},
                 {"You take Pitfall out of the Atari."},
                 {{flag::pitfallInAtari, 0}},
                 {2}},
        TakeCase{"PongOutOfTheAtari",
                 "pong",
                 "LivingRoom",
                 {flag::atariHookedUp, flag::pongInAtari},
                 {},
                 {"You take Pong out of the Atari."},
                 {{flag::pongInAtari, 0}},
                 {3}},
        TakeCase{"Idol",
                 "idol",
                 "IndianGravesite",
                 {},
                 {},
                 {"Disregarding the sacredness of the site, you take the idol from the "
                  "statue."},
                 {{flag::idolTaken, 1}},
                 {4}},
        TakeCase{"PillsFromTheOpenedMirror",
                 "pills",
                 "FairgroundsHideout",
                 {flag::pillsRevealed},
                 {},
                 {"You remove the pills from the mirror, wondering what consequences your ",
                  "actions may have."},
                 {{flag::pillsTaken, 1}},
                 {8}},
        TakeCase{"Keys",
                 "keys",
                 "Hideout",
                 {},
                 {},
                 {"You snatch up the keys, hoping to gain enterance to forbidden places."},
                 {{flag::keysTaken, 1}},
                 {15}},
        TakeCase{"GunAtHalfPastFour",
                 "gun",
                 "BackOfAlley",
                 {flag::keysTaken, flag::dumpsterUnlocked},
                 {15},
                 {"You remove the gun from the dumpster, wondering what consequences your ",
                  "actions may have."},
                 {{flag::gunTaken, 1}},
                 {15, 16}},
        TakeCase{"GunSearchedTooLate",
                 "gun",
                 "BackOfAlley",
                 {flag::dumpsterUnlocked, flag::pastQuarterToFive},
                 {15},
                 {"You search the dumpster, unfortunatly there is nothing of interest"},
                 {},
                 {15}}),
    [](const ::testing::TestParamInfo<TakeCase>& info) { return info.param.label; });

struct TakeRefusedCase {
  const char* label;
  const char* word;
  const char* room;
  std::vector<int> set;
};

void PrintTo(const TakeRefusedCase& c, std::ostream* os) { *os << c.label; }

class TakeItemRefused : public PrintingTest,
                        public ::testing::WithParamInterface<TakeRefusedCase> {};

// A refusal is an outcome with handled false, an empty message and no minutes, so a caller can add
// the minutes without looking at handled first.
TEST_P(TakeItemRefused, ReturnsFalseAndChangesNothing) {
  const TakeRefusedCase& c = GetParam();
  Inventory inventory;
  // Something is carried, so a refused take that dropped an item would show as well as one that
  // added an item. It also means that the row with the Atari not hooked up asks for an item
  // already in the backpack.
  inventory.AddItem(0);
  StoryFlags flags = FlagsWith(c.set);
  const StoryFlags before = flags;
  // A copy of the whole screen, taken after SetUp has cleared it, to show that the command draws
  // nothing.
  const Screen screenBefore = mc.screen();

  const ItemOutcome taken = inventory.TakeItem(c.word, c.room, flags);
  EXPECT_FALSE(taken.handled);
  EXPECT_EQ(taken.message, "");
  EXPECT_EQ(taken.minutes, 0);
  EXPECT_EQ(mc.screen(), screenBefore);
  EXPECT_EQ(flags.bytes, before.bytes);
  EXPECT_EQ(Backpack(inventory), std::vector<ItemId>{0});
}

// The rows fail for different reasons: the item was taken before, it is still hidden or locked
// away, the room is wrong, the item never lies anywhere, or the word names no item. Item words
// match in any case, as "PONG" does above, but room names do not, and a trailing blank spoils a
// word.
INSTANTIATE_TEST_SUITE_P(
    Refusals, TakeItemRefused,
    ::testing::Values(
        TakeRefusedCase{"FroggerAlreadyTaken", "frogger", "TheAttic", {flag::froggerTakenFromBox}},
        TakeRefusedCase{"KeysOutsideTheHideout", "keys", "Porch", {}},
        TakeRefusedCase{"KeysAlreadyTaken", "keys", "Hideout", {flag::keysTaken}},
        TakeRefusedCase{"PillsBeforeTheMirrorIsOpened", "pills", "FairgroundsHideout", {}},
        TakeRefusedCase{"PillsAlreadyTaken",
                        "pills",
                        "FairgroundsHideout",
                        {flag::pillsRevealed, flag::pillsTaken}},
        TakeRefusedCase{"GunInTheLockedDumpster", "gun", "BackOfAlley", {}},
        TakeRefusedCase{
            "GunAlreadyTaken", "gun", "BackOfAlley", {flag::dumpsterUnlocked, flag::gunTaken}},
        TakeRefusedCase{"IdolAlreadyTaken", "idol", "IndianGravesite", {flag::idolTaken}},
        TakeRefusedCase{"AtariNotHookedUp", "atari", "LivingRoom", {flag::atariTakenFromBox}},
        TakeRefusedCase{"CartridgeNotInTheAtari", "pong", "LivingRoom", {flag::atariHookedUp}},
        TakeRefusedCase{"RoomNamesAreCaseSensitive", "atari", "theattic", {}},
        TakeRefusedCase{"ItemThatIsNeverTaken", "vase", "PawnShop", {}},
        TakeRefusedCase{"NotAnItem", "newspaper", "TheAttic", {}},
        TakeRefusedCase{"TrailingBlank", "frogger ", "TheAttic", {}},
        TakeRefusedCase{"EmptyWord", "", "TheAttic", {}}),
    [](const ::testing::TestParamInfo<TakeRefusedCase>& info) { return info.param.label; });

TEST_F(PrintingTest, TakingFroggerTwiceInTheAtticFindsNothingTheSecondTime) {
  Inventory inventory;
  StoryFlags flags;
  const ItemOutcome first = inventory.TakeItem("frogger", "TheAttic", flags);
  // Without the first take the rest would prove nothing, so the test stops here.
  ASSERT_TRUE(first.handled);
  presenter.ShowTake(first);
  EXPECT_EQ(mc.screen().RowText(kTakeRow), "You dust off Frogger and take it out of the box.");
  // The answer is drawn from the cursor, so moving it two rows down keeps the second answer clear
  // of the first.
  mc.console.SetCursor(Coord{0, kTakeRow + 2});
  const ItemOutcome second = inventory.TakeItem("frogger", "TheAttic", flags);
  EXPECT_FALSE(second.handled);
  // The refused outcome carries no message; the reply expected below comes from the presenter.
  presenter.ShowTake(second);
  EXPECT_EQ(mc.screen().RowText(kTakeRow + 2), "What would that accomplish????");
  // One copy only: the second attempt must not pack Frogger again.
  EXPECT_EQ(Backpack(inventory), std::vector<ItemId>{1});
}

}  // namespace
}  // namespace tarrow
