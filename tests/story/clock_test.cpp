/*
 * Checks with a table of start times and amounts how minutes carry into hours and where the hour
 * wraps, running each row on a fresh Clock.
 */
#include "story/clock.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tarrow {
namespace {

struct AddCase {
  int hour, minute;
  int addMinutes, addHours;
  int wantHour, wantMinute;
};

void PrintTo(const AddCase& c, std::ostream* os) {
  *os << c.hour << ":" << c.minute << " + " << c.addMinutes << " min + " << c.addHours << " h -> "
      << c.wantHour << ":" << c.wantMinute;
}

class ClockArithmetic : public ::testing::TestWithParam<AddCase> {};

TEST_P(ClockArithmetic, CarriesMinutesIntoHours) {
  Clock clock;
  const AddCase& c = GetParam();
  // A new Clock is expected to stand at 9:00, so a row starting at 16:40 first adds 7 hours.
  clock.AddHours(c.hour - 9);
  clock.AddMinutes(c.minute);
  clock.AddMinutes(c.addMinutes);
  clock.AddHours(c.addHours);
  EXPECT_EQ(clock.Hour(), c.wantHour);
  EXPECT_EQ(clock.Minute(), c.wantMinute);
}

// Hour 24 is kept and later hours wrap: 22:00 plus 2 hours gives 24:00, while 22:30 plus 3 gives
// 1:30.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClockArithmetic,
    ::testing::Values(AddCase{9, 10, 55, 0, 10, 5}, AddCase{9, 30, 60, 0, 10, 30},
                      AddCase{9, 50, 125, 0, 11, 55}, AddCase{9, 50, 130, 0, 12, 0},
                      AddCase{9, 0, 0, 0, 9, 0}, AddCase{16, 40, 0, 2, 18, 40},
                      AddCase{22, 0, 0, 2, 24, 0}, AddCase{22, 30, 0, 3, 1, 30},
                      AddCase{16, 55, 5, 0, 17, 0}, AddCase{9, 59, 61, 0, 11, 0},
                      AddCase{12, 30, 300, 0, 17, 30}));

TEST(Clock, ResetGoesBackToNine) {
  Clock clock;
  clock.AddMinutes(200);
  clock.Reset();
  EXPECT_EQ(clock.Hour(), 9);
  EXPECT_EQ(clock.Minute(), 0);
}

}  // namespace
}  // namespace tarrow
