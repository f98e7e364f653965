/*
 * Keeps the game's clock by carrying minutes into hours and hours past midnight, and spells a time
 * out in twelve-hour form.
 */
#include "story/clock.h"

#include <string>

namespace tarrow {

void Clock::AddHours(int hours) {
  hour_ += hours;
  if (hour_ > 24) hour_ -= 24;
}

// The whole hours are split off first, and what is left can carry once more: 125 minutes from 9:58
// leave 5, so 63 minutes become 3 and the clock goes on by 2 hours and then 1, to 12:03.
void Clock::AddMinutes(int minutes) {
  if (minutes >= 60) {
    int hours = minutes / 60;
    minute_ += minutes - 60 * hours;
    AddHours(hours);
    if (minute_ >= 60) {
      minute_ -= 60;
      AddHours(1);
    }
  } else {
    minute_ += minutes;
  }
  if (minute_ >= 60) {
    minute_ -= 60;
    AddHours(1);
  }
}

std::string Clock::Text(int hour, int minute) {
  // Noon stays 12 and 13 becomes 1; the choice of am or pm below uses the unchanged hour.
  int shown = hour > 12 ? hour - 12 : hour;
  std::string text = std::to_string(shown) + ":";
  if (minute < 10) text += "0";
  text += std::to_string(minute);
  text += hour < 12 ? " am" : " pm";
  return text;
}

}  // namespace tarrow
