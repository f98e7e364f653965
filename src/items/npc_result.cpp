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
    {5, flag::vaseOwned},          {6, flag::busTourPassOwned},  {7, flag::fairPassOwned},
    {9, flag::minkRugOwned},       {10, flag::showerheadOwned},  {11, flag::bowlingPinOwned},
    {12, flag::pamphletOwned},     {13, flag::waxSampleOwned},   {14, flag::videoGameOwned},
    {17, flag::sr520Owned},        {18, flag::zx9000Owned},      {19, flag::gyroidOwned},
    {20, flag::ryvModel65Owned},   {21, flag::electriphoneOwned}, {22, flag::snesOwned},
    {23, flag::goldWatchOwned},    {24, flag::diamondRingOwned}, {25, flag::braceletOwned},
    {26, flag::guitarOwned},       {27, flag::clarinetOwned},    {28, flag::tubaOwned},
    {29, flag::cuckooClockOwned},  {30, flag::tonyHawk4Owned},
};

// The flag that records an item handed over to the pawn broker.
constexpr ItemFlag kTakeFlags[] = {
    {1, flag::froggerGivenToBroker},
    {4, flag::idolGivenToBroker},
    {5, flag::vaseGivenToBroker},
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
