#pragma once

// The day's schedule: the time-window flags worked out from the time of day.

#include <string_view>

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

class Clock;

// The waits of 5 minutes that pass in `room` when the player asks for
// `waits` of them from the time of `clock` (the flags as this turn shows
// them): fewer when something happens first, a status line that was not
// there appears (someone arrives, the phone rings, a killer) or the
// working day ends. The wait in which it happens is the last to pass.
int WaitsBeforeSomethingHappens(const Clock& clock, std::string_view room, const StoryFlags& flags,
                                int waits);

}  // namespace tarrow
