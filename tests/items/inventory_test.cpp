#include "items/inventory.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/presenter.h"
#include "support/fixtures.h"

namespace tarrow {
namespace {

using testing::MemoryConsole;

class InventoryTest : public ::testing::Test {
 protected:
  std::vector<std::string> Listing() {
    mc.console.ClearScreen();
    ShowBackpackList(mc.console, inventory);
    std::vector<std::string> rows;
    for (int row = 2; !mc.screen().RowText(row).empty(); ++row)
      rows.push_back(mc.screen().RowText(row));
    return rows;
  }

  MemoryConsole mc;
  Inventory inventory{mc.console};
};

TEST_F(InventoryTest, EmptyBackpackSaysNothing) {
  EXPECT_EQ(Listing(), std::vector<std::string>{"nothing."});
  EXPECT_EQ(mc.screen().RowText(0), "You set you backpack down, and open it up.");
  EXPECT_EQ(mc.screen().RowText(1), "You see...");
  EXPECT_EQ(mc.screen().Cursor(), (Coord{8, 2}));
}

TEST_F(InventoryTest, ItemsAreListedInTheOrderTheyArrived) {
  inventory.AddItem(0);
  inventory.AddItem(1);
  inventory.AddItem(4);
  EXPECT_EQ(Listing(), (std::vector<std::string>{"1. Atari", "2. Frogger", "3. Idol"}));
  EXPECT_EQ(mc.screen().Cursor(), (Coord{0, 5}));
}

TEST_F(InventoryTest, RemovingTheMiddleItemKeepsTheOrder) {
  inventory.AddItem(0);
  inventory.AddItem(1);
  inventory.AddItem(4);
  inventory.RemoveItem(1);
  EXPECT_EQ(Listing(), (std::vector<std::string>{"1. Atari", "2. Idol"}));
  EXPECT_FALSE(inventory.HasItem(1));
  EXPECT_TRUE(inventory.HasItem(4));
}

TEST_F(InventoryTest, RemovingAnItemNotCarriedChangesNothing) {
  inventory.AddItem(3);
  inventory.RemoveItem(5);
  EXPECT_EQ(Listing(), (std::vector<std::string>{"1. Pong"}));
  inventory.RemoveItem(3);
  inventory.RemoveItem(3);
  EXPECT_EQ(Listing(), std::vector<std::string>{"nothing."});
}

TEST_F(InventoryTest, CopiesEachHaveALineAndTheEarlierIsRemovedFirst) {
  inventory.AddItem(9);
  inventory.AddItem(5);
  inventory.AddItem(9);
  EXPECT_EQ(Listing(), (std::vector<std::string>{"1. Mink Rug", "2. Tibetan Vase", "3. Mink Rug"}));
  inventory.RemoveItem(9);
  EXPECT_EQ(Listing(), (std::vector<std::string>{"1. Tibetan Vase", "2. Mink Rug"}));
  EXPECT_TRUE(inventory.HasItem(9));
}

TEST_F(InventoryTest, ClearEmptiesEverything) {
  for (ItemId id = 0; id < kItemCount; ++id) inventory.AddItem(id);
  inventory.Clear();
  for (ItemId id = 0; id < kItemCount; ++id) EXPECT_FALSE(inventory.HasItem(id)) << id;
  EXPECT_EQ(inventory.First(), nullptr);
}

}  // namespace
}  // namespace tarrow
