#pragma once

// Setting up a game's day for a test, through the day it holds as a value.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>

#include "game/game.h"

namespace tarrow::testing {

// Changes the game's day as `change` says, and makes it the game's. The
// room record stays the one loaded, as when the player is put somewhere
// whose record has not been read yet.
template <class Change>
void AlterDay(Game& game, Change change) {
  DayState day = game.CaptureDay();
  change(day);
  ASSERT_TRUE(game.ApplyDay(day));
}

// Puts the player in `room` (its record is read at the next turn).
inline void StandIn(Game& game, std::string_view room) {
  AlterDay(game, [&](DayState& day) { day.room = room; });
}

// Sets the clock to h:m.
inline void SetTime(Game& game, int hour, int minute) {
  AlterDay(game, [&](DayState& day) {
    day.hour = hour;
    day.minute = minute;
  });
}

// Sets these story flags to `value`.
inline void SetFlags(Game& game, std::initializer_list<int> numbers, std::uint8_t value = 1) {
  AlterDay(game, [&](DayState& day) {
    for (int number : numbers) day.flags[number] = value;
  });
}

inline void SetMoney(Game& game, float money) {
  AlterDay(game, [&](DayState& day) { day.money = money; });
}

// Puts these items in the backpack, after what is there.
inline void Carry(Game& game, std::initializer_list<ItemId> items) {
  AlterDay(game, [&](DayState& day) { day.backpack.insert(day.backpack.end(), items); });
}

// The time of day in minutes since midnight.
inline int Minutes(const Game& game) {
  const DayState day = game.CaptureDay();
  return day.hour * 60 + day.minute;
}

}  // namespace tarrow::testing
