#pragma once

// The day's schedule: the time-window flags worked out from the time of day.

#include "story/story_flags.h"

namespace tarrow {

// The day's schedule. Who is where, and what happens, follows from the
// clock through the time-window flags, which are worked out afresh at the
// start of every turn; the handlers read only the flags.

// Recomputes every time-window flag from the time of day. Three windows
// also look at remembered flags (the scalper leaves once his business is
// done or the bus tour pass is bought; the auction closes for a player who
// attended). No other flag is written.
void UpdateTimeFlags(int hour, int minute, StoryFlags& flags);

}  // namespace tarrow
