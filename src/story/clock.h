#pragma once

// The game's time of day and the watch line that shows it.

#include <string>

#include "console/console_trio.h"

namespace tarrow {

// The game's time of day, 9:00 am at the start. It moves only when the
// player's actions cost time.
class Clock {
 public:
  // The working day: from 9:00 am to 5:00 pm.
  static constexpr int kFirstHour = 9;
  static constexpr int kClosingHour = 17;

  explicit Clock(Console& console) : trio_(console) {}

  void Reset() {
    hour_ = kFirstHour;
    minute_ = 0;
  }
  void AddMinutes(int minutes);
  void AddHours(int hours);
  // Sets the time as a saved day had it.
  void Set(int hour, int minute) {
    hour_ = hour;
    minute_ = minute;
  }
  int Hour() const { return hour_; }
  // The time as the watch tells it: "9:00 am", "2:35 pm".
  static std::string Text(int hour, int minute);
  int Minute() const { return minute_; }
  // The working day is over: 5:00 pm or later, or past midnight.
  bool DayIsOver() const { return hour_ >= kClosingHour || hour_ < kFirstHour; }

  // " Your watch says: 9:00 am " at the start of the watch's row, in the
  // colours the caller has set. Every watch line also sets the console
  // window's title, as the prompt does.
  void ShowWatch();

 private:
  ConsoleTrio trio_;
  int hour_ = kFirstHour;
  int minute_ = 0;
};

}  // namespace tarrow
