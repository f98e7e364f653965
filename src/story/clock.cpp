#include "story/clock.h"

#include <string>

#include "console/screen_layout.h"

namespace tarrow {

void Clock::AddHours(int hours) {
  hour_ += hours;
  if (hour_ > 24) hour_ -= 24;
}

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

void Clock::ShowWatch() {
  Console& console = *trio_.console;
  ScreenInfo screenInfo;
  if (!console.QueryScreenInfo(screenInfo)) return;
  console.SetTitle(layout::kWindowTitle);
  trio_.MoveTo(0, layout::kWatchRow);
  console.Write(" Your watch says: " + Text(hour_, minute_) + " ");
}

std::string Clock::Text(int hour, int minute) {
  int shown = hour > 12 ? hour - 12 : hour;
  std::string text = std::to_string(shown) + ":";
  if (minute < 10) text += "0";
  text += std::to_string(minute);
  text += hour < 12 ? " am" : " pm";
  return text;
}

}  // namespace tarrow
