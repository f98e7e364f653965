#pragma once

// The item catalogue: each item's number, name, words, price, sale text and record flags.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarrow {

// An item's number: 0 to 30, or NoItem.
using ItemId = std::int32_t;
inline constexpr ItemId NoItem = -1;
inline constexpr int kItemCount = 31;

// The items by number, in catalogue order.
namespace item {
inline constexpr ItemId kAtari = 0;
inline constexpr ItemId kFrogger = 1;
inline constexpr ItemId kPitfall = 2;
inline constexpr ItemId kPong = 3;
inline constexpr ItemId kIdol = 4;
inline constexpr ItemId kVase = 5;
inline constexpr ItemId kBusPass = 6;
inline constexpr ItemId kFairPass = 7;
inline constexpr ItemId kPills = 8;
inline constexpr ItemId kMinkRug = 9;
inline constexpr ItemId kShowerhead = 10;
inline constexpr ItemId kBowlingPin = 11;
inline constexpr ItemId kPamphlet = 12;
inline constexpr ItemId kWaxSample = 13;
inline constexpr ItemId kVideoGame = 14;
inline constexpr ItemId kKeys = 15;
inline constexpr ItemId kGun = 16;
inline constexpr ItemId kSr520 = 17;
inline constexpr ItemId kZx9000 = 18;
inline constexpr ItemId kGyroid = 19;
inline constexpr ItemId kRyvModel65 = 20;
inline constexpr ItemId kElectriphone = 21;
inline constexpr ItemId kSnes = 22;
inline constexpr ItemId kGoldWatch = 23;
inline constexpr ItemId kDiamondRing = 24;
inline constexpr ItemId kBracelet = 25;
inline constexpr ItemId kGuitar = 26;
inline constexpr ItemId kClarinet = 27;
inline constexpr ItemId kTuba = 28;
inline constexpr ItemId kCuckooClock = 29;
inline constexpr ItemId kTonyHawk4 = 30;
}  // namespace item

// The name shown in the backpack; defined for 0 to 30.
std::string_view ItemName(ItemId id);

// What the pawn broker pays, in dollars; defined for 0 to 30.
int SalePrice(ItemId id);

// What is said when the pawn broker buys the item, its price stated in it;
// defined for 0 to 30.
std::string SaleMessage(ItemId id);

// The story flag that records an item of this number reaching the player
// in a conversation, or kNoItemFlag; defined for 0 to 30.
inline constexpr int kNoItemFlag = -1;
int OwnedFlag(ItemId id);

// The story flag that records the item reaching the pawn broker, sold or
// handed over, or kNoItemFlag; defined for 0 to 30.
int BrokerFlag(ItemId id);

// The words that name an item, in lower case; defined for 0 to 30.
std::vector<std::string_view> ItemWords(ItemId id);

// The item a typed word names, whole word, any case; NoItem if none.
ItemId ItemIdFromWord(std::string_view word);

}  // namespace tarrow
