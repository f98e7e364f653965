#pragma once

#include <array>
#include <memory>

#include "console/console_trio.h"
#include "items/catalogue.h"

namespace tarrow {

// One carried item; the name is copied in when the item is packed.
struct InventoryNode {
  ItemId item = NoItem;
  std::array<char, 32> name{};
  std::unique_ptr<InventoryNode> next;
};

// The backpack: the carried items in the order they arrived, copies
// allowed.
class Inventory {
 public:
  explicit Inventory(Console& console) : trio_(console) {}
  ~Inventory() { Clear(); }
  Inventory(const Inventory&) = delete;
  Inventory& operator=(const Inventory&) = delete;

  void AddItem(ItemId id);
  // Takes out the earliest copy of the item, if any.
  void RemoveItem(ItemId id);
  bool HasItem(ItemId id) const;
  void Clear();
  // Lists the backpack from the top of a cleared screen.
  void Show();

  const InventoryNode* First() const { return first_.get(); }

 private:
  ConsoleTrio trio_;
  std::unique_ptr<InventoryNode> first_;
};

}  // namespace tarrow
