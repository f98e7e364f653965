#pragma once

// The backpack: what is carried, and taking, using and handing over items.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "items/catalogue.h"

namespace tarrow {

struct StoryFlags;

// What a conversation does to the backpack. Stored as the numbers 0 and 1;
// any other number is no action.
enum NpcAction : std::int32_t { kNpcTake = 0, kNpcGive = 1 };

// Whether an item lies in the room (not carried) where it can be taken or
// used in place.
bool ItemIsHere(ItemId id, std::string_view roomId, const StoryFlags& flags);
// Whether the item lies in the room at some moment of some day (whatever
// the story flags say now).
bool ItemCanLieIn(ItemId id, std::string_view roomId);

// What a take or a use of an item came to: whether the word was handled
// here, the message that tells what happened and the minutes it took. The
// backpack, the story flags and the money are changed by the rule itself.
struct ItemOutcome {
  bool handled = false;
  std::string message = {};
  int minutes = 0;
};

// The backpack: the carried items in the order they arrived, copies
// allowed.
class Inventory {
 public:
  // Packs an item of the catalogue (0 to 30).
  void AddItem(ItemId id);
  // Takes out the earliest copy of the item, if any.
  void RemoveItem(ItemId id);
  bool HasItem(ItemId id) const;
  void Clear() { items_.clear(); }
  // What is carried, in the order it arrived.
  const std::vector<ItemId>& Items() const { return items_; }

  // The take command: handled when something was taken (or searched).
  ItemOutcome TakeItem(std::string_view word, std::string_view roomId, StoryFlags& flags);
  // The use command for items: handled when the word names an item carried
  // or lying here; a sale puts its price into `money`.
  ItemOutcome UseItem(std::string_view word, std::string_view roomId, StoryFlags& flags,
                      float& money);
  // A conversation hands an item over (kNpcGive) or takes it (kNpcTake).
  // A fault of the caller (an action or an item this cannot handle) is
  // returned, worded for the player; nothing when there is none.
  std::string_view NPCResult(NpcAction action, ItemId item, StoryFlags& flags);

 private:
  // The carried item sold to the pawn broker: the item out of the backpack
  // and its price into `money`; the outcome tells the sale.
  ItemOutcome SellItem(ItemId id, StoryFlags& flags, float& money);

  std::vector<ItemId> items_;
};

}  // namespace tarrow
