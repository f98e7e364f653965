/*
 * Exercises the backpack alone, without rooms, flags or money. googletest builds a new fixture for
 * each test, so each starts with an empty inventory and no test depends on another. Most results
 * are compared as lists of display names, which makes a wrong order fail just like a wrong item.
 */
#include "items/inventory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarrow {
namespace {

class InventoryTest : public ::testing::Test {
 protected:
  // What is carried, by name, in the backpack's order.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (ItemId item : inventory.Items()) names.emplace_back(ItemName(item));
    return names;
  }

  Inventory inventory;
};

TEST_F(InventoryTest, EmptyAtFirst) {
  EXPECT_TRUE(inventory.Items().empty());
  EXPECT_FALSE(inventory.HasItem(0));
}

TEST_F(InventoryTest, ItemsAreKeptInTheOrderTheyArrived) {
  inventory.AddItem(0);
  inventory.AddItem(1);
  inventory.AddItem(4);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Atari", "Frogger", "Idol"}));
}

TEST_F(InventoryTest, RemovingTheMiddleItemKeepsTheOrder) {
  inventory.AddItem(0);
  inventory.AddItem(1);
  inventory.AddItem(4);
  inventory.RemoveItem(1);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Atari", "Idol"}));
  EXPECT_FALSE(inventory.HasItem(1));
  EXPECT_TRUE(inventory.HasItem(4));
}

TEST_F(InventoryTest, RemovingAnItemNotCarriedChangesNothing) {
  inventory.AddItem(3);
  inventory.RemoveItem(5);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Pong"}));
  inventory.RemoveItem(3);
  // The second removal meets an empty backpack and must pass quietly.
  inventory.RemoveItem(3);
  EXPECT_TRUE(inventory.Items().empty());
}

TEST_F(InventoryTest, CopiesAreEachKeptAndTheEarlierIsRemovedFirst) {
  inventory.AddItem(9);
  inventory.AddItem(5);
  inventory.AddItem(9);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Mink Rug", "Tibetan Vase", "Mink Rug"}));
  inventory.RemoveItem(9);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Tibetan Vase", "Mink Rug"}));
  // One rug has gone and one is left, so HasItem has to look at what is still carried and not at
  // whether a copy was ever removed.
  EXPECT_TRUE(inventory.HasItem(9));
}

TEST_F(InventoryTest, ClearEmptiesEverything) {
  // One of every item goes in, so an item that Clear missed would be named by its number below.
  for (ItemId id = 0; id < kItemCount; ++id) inventory.AddItem(id);
  inventory.Clear();
  for (ItemId id = 0; id < kItemCount; ++id) EXPECT_FALSE(inventory.HasItem(id)) << id;
  EXPECT_TRUE(inventory.Items().empty());
}

}  // namespace
}  // namespace tarrow
