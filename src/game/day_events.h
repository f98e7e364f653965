#pragma once

// The day's events in a game: the turn's time windows, who is in the room
// (the killers among them), and the end of the day.

#include <array>
#include <string_view>
#include <vector>

#include "story/flag_condition.h"
#include "story/story_flags.h"

namespace tarrow {

class Clock;
class Game;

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

// The killer who struck the player in this room, once `playerDied` is set;
// none otherwise.
const StatusRow* KillerOf(std::string_view room, const StoryFlags& flags);

// The working day has ended: 5:00 pm or later, past midnight, or a death
// under way.
bool DayHasEnded(const Clock& clock, const StoryFlags& flags);

// The time-window flags of the game's clock (see story/day.h).
void UpdateTimeFlags(Game& game);

// Shows, from the status row in bright green, whoever and whatever is in
// the current room at this time. When that is a killer, it also plays the
// death: he strikes, the death scene is told, and the day starts again at
// 9:00, its first screen drawn with the watch.
void ShowRoomStatus(Game& game);

// The first step of a turn. When the day has ended the screen is cleared
// and the ending chosen is played (see ChooseEnding). True when the game is
// over; false when the day goes on (also when it has just been started
// again).
bool CheckEndOfDay(Game& game);

}  // namespace tarrow
