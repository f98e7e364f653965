#pragma once

// The backpack: what is carried, and taking, using and handing over items.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "console/console_trio.h"
#include "items/catalogue.h"

namespace tarrow {

struct StoryFlags;

// What a conversation does to the backpack. Stored as the numbers 0 and 1;
// any other number is no action.
enum NpcAction : std::int32_t { kNpcTake = 0, kNpcGive = 1 };

// Whether an item lies in the room (not carried) where it can be taken or
// used in place.
bool ItemIsHere(ItemId id, const std::string& roomId, const StoryFlags& flags);

// Prints a message broken into lines of at most 75 characters.
void PrintWrapped(Console& console, std::string_view message);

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

  // The take command: true when something was taken (or searched).
  bool TakeItem(std::string word, std::string roomId, StoryFlags& flags);
  // The use command for items: true when the word was handled here; the
  // time it took is added to `minutes`.
  bool UseItem(std::string word, std::string roomId, StoryFlags& flags, int& minutes,
               float& money);
  // A conversation hands an item over (kNpcGive) or takes it (kNpcTake).
  void NPCResult(NpcAction action, ItemId item, StoryFlags& flags);

  const InventoryNode* First() const { return first_.get(); }

 private:
  // The carried item sold to the pawn broker: the sale told, the item out
  // of the backpack and its price into `money`.
  void SellItem(ItemId id, StoryFlags& flags, float& money);

  ConsoleTrio trio_;
  std::unique_ptr<InventoryNode> first_;
};

}  // namespace tarrow
