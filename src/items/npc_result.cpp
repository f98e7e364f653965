#include <string_view>

#include "items/inventory.h"
#include "story/story_flags.h"

namespace tarrow {

namespace {

constexpr std::string_view kUnknownItem =
    "ERR: You sent NPCResult an item it doesn't know how to handle.  Get Nedd!";
constexpr std::string_view kBadAction = "ERR: You didn't send NPCResult a valid action.";

}  // namespace

std::string_view Inventory::NPCResult(NpcAction action, ItemId item, StoryFlags& flags) {
  if (action != kNpcGive && action != kNpcTake) return kBadAction;
  // A number that is no item of the catalogue cannot be packed; it is
  // reported like any other item this operation has no flag for.
  const bool known = item >= 0 && item < kItemCount;
  if (action == kNpcGive && known) AddItem(item);
  if (action == kNpcTake) RemoveItem(item);
  int storyFlag = kNoItemFlag;
  if (known) storyFlag = action == kNpcGive ? OwnedFlag(item) : BrokerFlag(item);
  if (storyFlag == kNoItemFlag) return kUnknownItem;
  flags[storyFlag] = 1;
  return {};
}

}  // namespace tarrow
