/*
 * Checks what happens when a character hands over an item or takes one away. NPCResult changes the
 * backpack and the story flags together and returns a fault text, which is empty when the
 * hand-over was in order. The fixture collects these texts, and the tests compare the backpack,
 * the flags and the collected faults after the calls. The tables pair items with the flag that
 * belongs to them, and separate tests cover items without a flag, numbers that are no item and
 * actions that do not exist.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "items/inventory.h"
#include "story/story_flags.h"

namespace tarrow {
namespace {

constexpr std::string_view kUnknownItem =
    "ERR: You sent NPCResult an item it doesn't know how to handle.  Get Nedd!";
constexpr std::string_view kBadAction = "ERR: You didn't send NPCResult a valid action.";

class NpcResultTest : public ::testing::Test {
 protected:
  std::vector<ItemId> Items() const { return inventory.Items(); }

  // The hand-over; the faults it reports are kept, one after the other.
  void Hand(NpcAction action, ItemId item) { faults_ += inventory.NPCResult(action, item, flags); }

  // The faults reported so far: the one given, or none at all.
  void ExpectReported(std::string_view faults) { EXPECT_EQ(faults_, faults); }

  Inventory inventory;
  StoryFlags flags;

 private:
  // Texts are appended without a separator, so two faults in a row must equal the two messages
  // joined directly.
  std::string faults_;
};

struct GiveCase {
  ItemId item;
  int ownedFlag;
};

void PrintTo(const GiveCase& c, std::ostream* os) {
  *os << "item " << c.item << ", flag " << c.ownedFlag;
}

// Uses WithParamInterface because NpcResultTest already derives from ::testing::Test;
// TestWithParam would bring in a second Test base.
class GiveTest : public NpcResultTest, public ::testing::WithParamInterface<GiveCase> {};

TEST_P(GiveTest, TheItemIsPackedAndItsFlagSet) {
  // An item already carried shows that the gift is appended behind it.
  inventory.AddItem(0);
  StoryFlags expected;
  expected[GetParam().ownedFlag] = 1;
  Hand(kNpcGive, GetParam().item);
  EXPECT_EQ(Items(), (std::vector<ItemId>{0, GetParam().item}));
  // Comparing the whole array also catches a flag that was set by mistake beside the right one.
  EXPECT_EQ(flags.bytes, expected.bytes);
  ExpectReported("");
}

// The flags are written as plain numbers, which pins the numbering as well. They are no fixed
// distance from the item: 5 goes to 11 but 6 to 13, and 21 to 57 but 22 to 59. The items from 0 to
// 30 that are absent here are in GiveWithoutFlagTest.
INSTANTIATE_TEST_SUITE_P(Items, GiveTest,
                         ::testing::Values(GiveCase{5, 11}, GiveCase{6, 13}, GiveCase{7, 14},
                                           GiveCase{9, 43}, GiveCase{10, 44}, GiveCase{11, 45},
                                           GiveCase{12, 47}, GiveCase{13, 48}, GiveCase{14, 49},
                                           GiveCase{17, 53}, GiveCase{18, 54}, GiveCase{19, 55},
                                           GiveCase{20, 56}, GiveCase{21, 57}, GiveCase{22, 59},
                                           GiveCase{23, 60}, GiveCase{24, 61}, GiveCase{25, 62},
                                           GiveCase{26, 63}, GiveCase{27, 64}, GiveCase{28, 65},
                                           GiveCase{29, 66}, GiveCase{30, 67}));

class GiveWithoutFlagTest : public NpcResultTest, public ::testing::WithParamInterface<ItemId> {};

// The fault concerns only the missing flag: the item is handed over all the same.
TEST_P(GiveWithoutFlagTest, TheItemIsPackedAndTheFaultReported) {
  Hand(kNpcGive, GetParam());
  EXPECT_EQ(Items(), std::vector<ItemId>{GetParam()});
  EXPECT_EQ(flags.bytes, StoryFlags{}.bytes);
  ExpectReported(kUnknownItem);
}

INSTANTIATE_TEST_SUITE_P(Items, GiveWithoutFlagTest, ::testing::Values(0, 1, 2, 3, 4, 8, 15, 16));

TEST_F(NpcResultTest, GivingTwiceGivesTwoCopies) {
  Hand(kNpcGive, 9);
  Hand(kNpcGive, 9);
  EXPECT_EQ(Items(), (std::vector<ItemId>{9, 9}));
  // The flag records that a rug was owned and does not count, so it stays at 1 after the second
  // one.
  EXPECT_EQ(flags[flag::minkRugOwned], 1);
  ExpectReported("");
}

TEST_F(NpcResultTest, ANumberThatIsNoItemIsReportedAndNotPacked) {
  // One past 30, the highest item number in the tables above.
  Hand(kNpcGive, 31);
  Hand(kNpcGive, NoItem);
  EXPECT_TRUE(Items().empty());
  EXPECT_EQ(flags.bytes, StoryFlags{}.bytes);
  // Two reports, one for each.
  ExpectReported(std::string(kUnknownItem) + std::string(kUnknownItem));
}

struct NpcTakeCase {
  ItemId item;
  int givenFlag;
};

void PrintTo(const NpcTakeCase& c, std::ostream* os) {
  *os << "item " << c.item << ", flag " << c.givenFlag;
}

class TakeTest : public NpcResultTest, public ::testing::WithParamInterface<NpcTakeCase> {};

TEST_P(TakeTest, TheFirstCopyLeavesAndTheFlagIsSet) {
  inventory.AddItem(GetParam().item);
  inventory.AddItem(3);
  inventory.AddItem(GetParam().item);
  StoryFlags expected;
  expected[GetParam().givenFlag] = 1;
  Hand(kNpcTake, GetParam().item);
  // With Pong in the middle the two copies can be told apart: removing the later one would leave
  // the item first and Pong second.
  EXPECT_EQ(Items(), (std::vector<ItemId>{3, GetParam().item}));
  EXPECT_EQ(flags.bytes, expected.bytes);
  ExpectReported("");
}

// NPCResult does not make the flag depend on the removal, so a caller that needs the item to be
// there has to ask first.
TEST_P(TakeTest, TakingWhatIsNotCarriedStillSetsTheFlag) {
  inventory.AddItem(3);
  Hand(kNpcTake, GetParam().item);
  EXPECT_EQ(Items(), std::vector<ItemId>{3});
  EXPECT_EQ(flags[GetParam().givenFlag], 1);
  ExpectReported("");
}

INSTANTIATE_TEST_SUITE_P(Items, TakeTest,
                         ::testing::Values(NpcTakeCase{1, flag::froggerGivenToBroker},
                                           NpcTakeCase{4, flag::idolGivenToBroker},
                                           NpcTakeCase{5, flag::vaseGivenToBroker}));

TEST_F(NpcResultTest, TakingAnItemWithoutAFlagRemovesItAndReportsTheFault) {
  inventory.AddItem(9);
  inventory.AddItem(0);
  Hand(kNpcTake, 9);
  EXPECT_EQ(Items(), std::vector<ItemId>{0});
  EXPECT_EQ(flags.bytes, StoryFlags{}.bytes);
  ExpectReported(kUnknownItem);
}

class BadActionTest : public NpcResultTest, public ::testing::WithParamInterface<std::int32_t> {};

TEST_P(BadActionTest, ChangesNothing) {
  inventory.AddItem(5);
  // One item is carried and the other is not, so the call would show up whether it wrongly took or
  // wrongly gave.
  Hand(static_cast<NpcAction>(GetParam()), 5);
  Hand(static_cast<NpcAction>(GetParam()), 6);
  EXPECT_EQ(Items(), std::vector<ItemId>{5});
  EXPECT_EQ(flags.bytes, StoryFlags{}.bytes);
  ExpectReported(std::string(kBadAction) + std::string(kBadAction));
}

INSTANTIATE_TEST_SUITE_P(Actions, BadActionTest, ::testing::Values(2, -1, 100));

}  // namespace
}  // namespace tarrow
