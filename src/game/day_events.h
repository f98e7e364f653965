#pragma once

namespace tarrow {

class Game;

// The day's events in a game: the turn's time windows, who is in the room,
// and the end of the day.

// The time-window flags of the game's clock (see story/day.h).
void UpdateTimeFlags(Game& game);

// Prints, from column 0 of row 35 in bright green, the lines of whoever and
// whatever is in the current room at this time. Three of them kill the
// player: the death plays out, and the day starts again at 9:00.
void ShowRoomStatus(Game& game);

// The first step of a turn. At 5:00 pm or later, after midnight, or while a
// death is under way, the screen is cleared and the ending is chosen.
// True when the game is over; false when the day goes on (also when it has
// just been started again).
bool CheckEndOfDay(Game& game);

}  // namespace tarrow
