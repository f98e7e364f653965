#pragma once

namespace tarrow {

class Game;

// The day's schedule. Who is where, and what happens, follows from the
// clock through the time-window flags, which are worked out afresh at the
// start of every turn; the handlers read only the flags.

// Recomputes every time-window flag from the clock. Three windows also look
// at remembered flags (the scalper leaves once his business is done or the
// bus tour pass is bought; the auction closes for a player who attended).
// No other flag is written.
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
