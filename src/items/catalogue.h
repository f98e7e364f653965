#pragma once

#include <cstdint>
#include <string_view>

namespace tarrow {

// An item's number: 0 to 30, or NoItem.
using ItemId = std::int32_t;
inline constexpr ItemId NoItem = -1;
inline constexpr int kItemCount = 31;

// The name shown in the backpack; defined for 0 to 30.
std::string_view ItemName(ItemId id);

// What the pawn broker pays, in dollars; defined for 0 to 30.
int SalePrice(ItemId id);

// The item a typed word names, whole word, any case; NoItem if none.
ItemId ItemIdFromWord(std::string_view word);

}  // namespace tarrow
