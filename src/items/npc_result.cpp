#include <string_view>

#include "items/inventory.h"
#include "story/story_flags.h"

namespace tarrow {

namespace {

struct ItemFlag {
  ItemId item;
  int storyFlag;
};

// The flag that records an item received in a conversation.
constexpr ItemFlag kGiveFlags[] = {
    {item::kVase, flag::vaseOwned},
    {item::kBusPass, flag::busTourPassOwned},
    {item::kFairPass, flag::fairPassOwned},
    {item::kMinkRug, flag::minkRugOwned},
    {item::kShowerhead, flag::showerheadOwned},
    {item::kBowlingPin, flag::bowlingPinOwned},
    {item::kPamphlet, flag::pamphletOwned},
    {item::kWaxSample, flag::waxSampleOwned},
    {item::kVideoGame, flag::videoGameOwned},
    {item::kSr520, flag::sr520Owned},
    {item::kZx9000, flag::zx9000Owned},
    {item::kGyroid, flag::gyroidOwned},
    {item::kRyvModel65, flag::ryvModel65Owned},
    {item::kElectriphone, flag::electriphoneOwned},
    {item::kSnes, flag::snesOwned},
    {item::kGoldWatch, flag::goldWatchOwned},
    {item::kDiamondRing, flag::diamondRingOwned},
    {item::kBracelet, flag::braceletOwned},
    {item::kGuitar, flag::guitarOwned},
    {item::kClarinet, flag::clarinetOwned},
    {item::kTuba, flag::tubaOwned},
    {item::kCuckooClock, flag::cuckooClockOwned},
    {item::kTonyHawk4, flag::tonyHawk4Owned},
};

// The flag that records an item handed over to the pawn broker.
constexpr ItemFlag kTakeFlags[] = {
    {item::kFrogger, flag::froggerGivenToBroker},
    {item::kIdol, flag::idolGivenToBroker},
    {item::kVase, flag::vaseGivenToBroker},
};

template <std::size_t N>
int FlagOf(const ItemFlag (&table)[N], ItemId item) {
  for (const ItemFlag& entry : table) {
    if (entry.item == item) return entry.storyFlag;
  }
  return -1;
}

constexpr std::string_view kUnknownItem =
    "ERR: You sent NPCResult an item it doesn't know how to handle.  Get Nedd!";
constexpr std::string_view kBadAction = "ERR: You didn't send NPCResult a valid action.";

}  // namespace

void Inventory::NPCResult(std::int32_t action, ItemId item, StoryFlags& flags) {
  Console& console = *trio_.console;
  int storyFlag = -1;
  if (action == kNpcGive) {
    // A number that is no item of the catalogue cannot be packed; it is
    // reported like any other item this operation has no flag for.
    if (item >= 0 && item < kItemCount) AddItem(item);
    storyFlag = FlagOf(kGiveFlags, item);
  } else if (action == kNpcTake) {
    RemoveItem(item);
    storyFlag = FlagOf(kTakeFlags, item);
  } else {
    console.Write(kBadAction);
    return;
  }
  if (storyFlag >= 0) {
    flags[storyFlag] = 1;
  } else {
    console.Write(kUnknownItem);
  }
}

}  // namespace tarrow
