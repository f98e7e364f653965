#pragma once

// Who and what is in a room at a time of the day (the killers among them),
// and when the working day is over.

#include <array>
#include <string_view>
#include <vector>

#include "story/flag_condition.h"
#include "story/story_flags.h"

namespace tarrow {

class Clock;

// One status line (or block of lines) of a room: shown when the player is
// in one of its rooms and its flags hold. A part in {braces} is
// highlighted. A row with a weapon's sound is a killer: its text is his two
// lines, then the sound beats three times, and the passage is the player's
// last moments.
struct StatusRow {
  std::array<std::string_view, 3> rooms{};
  std::array<FlagIs, 3> when{};
  // A second way for the row to hold, instead of `when`.
  FlagIs orWhen{};
  std::string_view text;
  std::string_view deathSound{};
  std::string_view deathPassage{};

  bool Kills() const { return !deathSound.empty(); }
  bool Holds(std::string_view room, const StoryFlags& flags) const;
};

// What the room shows at this time: its rows that hold, in order. A
// killer ends the list: the day starts again before anything after him.
struct RoomStatus {
  std::vector<const StatusRow*> rows;
  const StatusRow* killer = nullptr;
};
RoomStatus RoomStatusAt(std::string_view room, const StoryFlags& flags);

// The working day has ended: 5:00 pm or later, past midnight, or a death
// under way.
bool DayHasEnded(const Clock& clock, const StoryFlags& flags);

}  // namespace tarrow
