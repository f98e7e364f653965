#pragma once

// The game's time of day and how it moves.

#include <string>

namespace tarrow {

// The game's time of day, 9:00 am at the start. It moves only when the
// player's actions cost time.
class Clock {
 public:
  // The working day: from 9:00 am to 5:00 pm.
  static constexpr int kFirstHour = 9;
  static constexpr int kClosingHour = 17;
  // What a step of the day costs: a move to another room, taking an item,
  // waiting, answering the telephone.
  static constexpr int kStepMinutes = 5;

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
  // What the watch says: "Your watch says: 9:00 am".
  static std::string WatchText(int hour, int minute) {
    return "Your watch says: " + Text(hour, minute);
  }
  int Minute() const { return minute_; }
  // The working day is over: 5:00 pm or later, or past midnight.
  bool DayIsOver() const { return hour_ >= kClosingHour || hour_ < kFirstHour; }

 private:
  int hour_ = kFirstHour;
  int minute_ = 0;
};

}  // namespace tarrow
