#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "items/inventory.h"
#include "story/story_flags.h"
#include "support/fixtures.h"

namespace tarrow {
namespace {

using testing::MemoryConsole;

constexpr std::string_view kUnknownItem =
    "ERR: You sent NPCResult an item it doesn't know how to handle.  Get Nedd!";
constexpr std::string_view kBadAction = "ERR: You didn't send NPCResult a valid action.";

class NpcResultTest : public ::testing::Test {
 protected:
  NpcResultTest() { mc.console.ClearScreen(); }

  std::vector<ItemId> Items() const {
    std::vector<ItemId> items;
    for (const InventoryNode* node = inventory.First(); node; node = node->next.get()) {
      items.push_back(node->item);
    }
    return items;
  }

  // The one thing printed, on row 0 with the cursor right after it; or
  // nothing at all.
  void ExpectPrinted(std::string_view message) {
    EXPECT_EQ(mc.screen().RowText(0), message);
    EXPECT_EQ(mc.screen().Cursor(), (Coord{static_cast<short>(message.size()), 0}));
    EXPECT_EQ(mc.screen().RowText(1), "");
  }

  MemoryConsole mc;
  Inventory inventory{mc.console};
  StoryFlags flags;
};

struct GiveCase {
  ItemId item;
  int ownedFlag;
};

void PrintTo(const GiveCase& c, std::ostream* os) {
  *os << "item " << c.item << ", flag " << c.ownedFlag;
}

class GiveTest : public NpcResultTest, public ::testing::WithParamInterface<GiveCase> {};

TEST_P(GiveTest, TheItemIsPackedAndItsFlagSet) {
  inventory.AddItem(0);
  StoryFlags expected;
  expected[GetParam().ownedFlag] = 1;
  inventory.NPCResult(kNpcGive, GetParam().item, flags);
  EXPECT_EQ(Items(), (std::vector<ItemId>{0, GetParam().item}));
  EXPECT_EQ(flags.bytes, expected.bytes);
  ExpectPrinted("");
}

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

TEST_P(GiveWithoutFlagTest, TheItemIsPackedAndTheFaultReported) {
  inventory.NPCResult(kNpcGive, GetParam(), flags);
  EXPECT_EQ(Items(), std::vector<ItemId>{GetParam()});
  EXPECT_EQ(flags.bytes, StoryFlags{}.bytes);
  ExpectPrinted(kUnknownItem);
}

INSTANTIATE_TEST_SUITE_P(Items, GiveWithoutFlagTest, ::testing::Values(0, 1, 2, 3, 4, 8, 15, 16));

TEST_F(NpcResultTest, GivingTwiceGivesTwoCopies) {
  inventory.NPCResult(kNpcGive, 9, flags);
  inventory.NPCResult(kNpcGive, 9, flags);
  EXPECT_EQ(Items(), (std::vector<ItemId>{9, 9}));
  EXPECT_EQ(flags[flag::minkRugOwned], 1);
  ExpectPrinted("");
}

TEST_F(NpcResultTest, ANumberThatIsNoItemIsReportedAndNotPacked) {
  inventory.NPCResult(kNpcGive, 31, flags);
  inventory.NPCResult(kNpcGive, NoItem, flags);
  EXPECT_TRUE(Items().empty());
  EXPECT_EQ(flags.bytes, StoryFlags{}.bytes);
  // Two reports, one after the other, wrapping at the right edge.
  std::string twice = std::string(kUnknownItem) + std::string(kUnknownItem);
  EXPECT_EQ(mc.screen().Text(0, 0, kScreenWidth), twice.substr(0, kScreenWidth));
  EXPECT_EQ(mc.screen().RowText(1), twice.substr(kScreenWidth));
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
  inventory.NPCResult(kNpcTake, GetParam().item, flags);
  EXPECT_EQ(Items(), (std::vector<ItemId>{3, GetParam().item}));
  EXPECT_EQ(flags.bytes, expected.bytes);
  ExpectPrinted("");
}

TEST_P(TakeTest, TakingWhatIsNotCarriedStillSetsTheFlag) {
  inventory.AddItem(3);
  inventory.NPCResult(kNpcTake, GetParam().item, flags);
  EXPECT_EQ(Items(), std::vector<ItemId>{3});
  EXPECT_EQ(flags[GetParam().givenFlag], 1);
  ExpectPrinted("");
}

INSTANTIATE_TEST_SUITE_P(Items, TakeTest,
                         ::testing::Values(NpcTakeCase{1, flag::froggerGivenToBroker},
                                           NpcTakeCase{4, flag::idolGivenToBroker},
                                           NpcTakeCase{5, flag::vaseGivenToBroker}));

TEST_F(NpcResultTest, TakingAnItemWithoutAFlagRemovesItAndReportsTheFault) {
  inventory.AddItem(9);
  inventory.AddItem(0);
  inventory.NPCResult(kNpcTake, 9, flags);
  EXPECT_EQ(Items(), std::vector<ItemId>{0});
  EXPECT_EQ(flags.bytes, StoryFlags{}.bytes);
  ExpectPrinted(kUnknownItem);
}

class BadActionTest : public NpcResultTest, public ::testing::WithParamInterface<std::int32_t> {};

TEST_P(BadActionTest, ChangesNothing) {
  inventory.AddItem(5);
  inventory.NPCResult(static_cast<NpcAction>(GetParam()), 5, flags);
  inventory.NPCResult(static_cast<NpcAction>(GetParam()), 6, flags);
  EXPECT_EQ(Items(), std::vector<ItemId>{5});
  EXPECT_EQ(flags.bytes, StoryFlags{}.bytes);
  EXPECT_EQ(mc.screen().RowText(0), std::string(kBadAction) + std::string(kBadAction));
}

INSTANTIATE_TEST_SUITE_P(Actions, BadActionTest, ::testing::Values(2, -1, 100));

}  // namespace
}  // namespace tarrow
