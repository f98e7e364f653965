/*
 * Turns the time of day into story flags, and looks ahead to see how many waits pass before
 * something changes in a room. The look-ahead plays the waits on copies of the clock and the
 * flags, using the same schedule as a real turn, so a window added to the schedule is taken into
 * account there too.
 */
#include "story/day.h"

#include <algorithm>

#include "story/clock.h"
#include "story/room_status.h"

namespace tarrow {

// Hours run on the 24-hour clock, so 16 is 4 pm. Only the given moment counts, not the time passed
// since the last call: a clock that goes from 1:55 straight to 2:10 never sets busBreakdownTime.
void UpdateTimeFlags(int hour, int minute, StoryFlags& f) {
  const int h = hour;
  const int m = minute;
  // Writes 0 as well as 1, so a window that has passed clears its own flag.
  auto assign = [&f](int number, bool on) { f[number] = on ? 1 : 0; };

  assign(flag::phoneRinging, h == 9 && m >= 30 && m <= 40);
  assign(flag::knifeManWindow, h == 16 && m >= 30 && m <= 40);
  // Runs from 4:45 through 5:00 itself, hence the second half of the test for the minute after the
  // hour changes.
  assign(flag::alleyGunmanWindow, (h == 16 && m >= 45) || (h == 17 && m == 0));
  assign(flag::shotgunManWindow, h == 15 && m >= 40);
  assign(flag::busBreakdownTime, h == 14 && m == 0);
  assign(flag::onTheHour, m == 0);
  // This flag and the next two share out the hours from 9 to 16 with no gap or overlap, so during
  // the working day exactly one of them is set.
  assign(flag::drunkInDowntownEast, h == 11 || h == 15);
  assign(flag::drunkInDowntownMain, h == 10 || h == 12 || h == 14 || h == 16);
  assign(flag::drunkInDowntownWest, h == 9 || h == 13);
  assign(flag::friendAtRestaurant, h == 11 && m <= 30);
  assign(flag::gameMakersAtFair, h == 16);
  assign(flag::waxDemoAtFair, h == 15);
  assign(flag::speakerAtFair, h == 14);
  assign(flag::juggleShowOn, h == 13);
  // The remembered flag closes the window early: once the auction has been attended, this goes to
  // 0 at the next call even though it is still before 1:00.
  assign(flag::auctionOn, h == 12 && f.IsClear(flag::auctionAttended));
  assign(flag::scalperAtBusstop,
         h == 10 && f.IsClear(flag::scalperGone) && f.IsClear(flag::busTourPassOwned));
  assign(flag::afterTwoPm, h >= 14);
  assign(flag::busFixed, (h == 14 && m >= 30) || h >= 15);
  assign(flag::quarterToFive, h >= 16 && m >= 45);
  assign(flag::keysOnTableWindow, h >= 16 && m <= 30);
  // Starts one minute after quarterToFive, so at 4:45 exactly only that flag is set, and at 4:50
  // both are.
  assign(flag::pastQuarterToFive, h >= 16 && m >= 46);
  assign(flag::officerAtBusstop, h >= 11);
}

// Returns the number of the wait that brings a change, counted from 1, or `waits` when none does.
// From 9:20 with three waits asked for, the second reaches 9:30 and sets phoneRinging; if that
// adds a row to the room's status, the answer is 2. With `waits` at 0 the loop doesn't run and 0
// comes back.
int WaitsBeforeSomethingHappens(const Clock& clock, std::string_view room, const StoryFlags& flags,
                                int waits) {
  // Each later step is compared with this starting status, not with the step before it, so a row
  // that goes away and comes back doesn't count as news.
  const RoomStatus before = RoomStatusAt(room, flags);
  Clock later = clock;
  // Copied whole because the schedule also reads remembered flags, such as auctionAttended.
  StoryFlags seen = flags;
  for (int waited = 1; waited <= waits; ++waited) {
    later.AddMinutes(Clock::kStepMinutes);
    // Tested before the rows, so a wait that ends the day is the last one whatever the room would
    // show.
    if (DayHasEnded(later, seen)) return waited;
    UpdateTimeFlags(later.Hour(), later.Minute(), seen);
    for (const StatusRow* row : RoomStatusAt(room, seen).rows) {
      // Rows are matched by address, which tells apart two rows with the same text. Only added
      // rows are looked for; one that disappears doesn't stop the waiting.
      if (std::find(before.rows.begin(), before.rows.end(), row) == before.rows.end()) {
        return waited;
      }
    }
  }
  return waits;
}

}  // namespace tarrow
