/*
 * Checks UpdateTimeFlags through hour, minute and a StoryFlags value, with no game around it. The
 * table-driven test runs once for each row of Edges and looks at a single flag on one side of a
 * window's edge. The separate test keeps one set of flags across two calls, because there the
 * result depends on what an earlier moment left behind.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "story/day.h"
#include "story/story_flags.h"

namespace tarrow {
namespace {

// The time windows from the time of day alone: no game, folder or console.
struct TimeWindowCase {
  int hour;
  int minute;
  int flag;
  bool on;
};

// GoogleTest prints a failing parameter with this operator, as in "9:41 flag N off". It is found
// through the namespace of TimeWindowCase, so the two must stay together.
std::ostream& operator<<(std::ostream& out, const TimeWindowCase& c) {
  return out << c.hour << ":" << c.minute << " flag " << c.flag << (c.on ? " on" : " off");
}

class TimeOfDayWindowTest : public ::testing::TestWithParam<TimeWindowCase> {};

TEST_P(TimeOfDayWindowTest, OpensAndClosesAtItsEdges) {
  const TimeWindowCase& c = GetParam();
  StoryFlags flags;
  // Start from the opposite value, so that the window is seen to write it.
  flags[c.flag] = c.on ? 0 : 1;
  UpdateTimeFlags(c.hour, c.minute, flags);
  EXPECT_EQ(flags[c.flag], c.on ? 1 : 0);
}

// Rows come in pairs a minute apart where an edge is tested: the phone is off at 9:29, on from
// 9:30 through 9:40, and off at 9:41, so both ends count as inside.
INSTANTIATE_TEST_SUITE_P(Edges, TimeOfDayWindowTest,
                         ::testing::Values(TimeWindowCase{9, 29, flag::phoneRinging, false},
                                           TimeWindowCase{9, 30, flag::phoneRinging, true},
                                           TimeWindowCase{9, 40, flag::phoneRinging, true},
                                           TimeWindowCase{9, 41, flag::phoneRinging, false},
                                           TimeWindowCase{16, 44, flag::alleyGunmanWindow, false},
                                           TimeWindowCase{16, 45, flag::alleyGunmanWindow, true},
                                           TimeWindowCase{17, 0, flag::alleyGunmanWindow, true},
                                           TimeWindowCase{14, 29, flag::busFixed, false},
                                           TimeWindowCase{14, 30, flag::busFixed, true},
                                           TimeWindowCase{11, 30, flag::friendAtRestaurant, true},
                                           TimeWindowCase{11, 31, flag::friendAtRestaurant, false},
                                           TimeWindowCase{10, 59, flag::officerAtBusstop, false},
                                           TimeWindowCase{11, 0, flag::officerAtBusstop, true}));

TEST(TimeOfDayMemoryTest, TheScalperStaysAwayOnceGoneOrPaid) {
  for (int remembered : {flag::scalperGone, flag::busTourPassOwned}) {
    // Fresh flags for each pass, so that scalperGone from the first cannot account for the result
    // of the second.
    StoryFlags flags;
    UpdateTimeFlags(10, 15, flags);
    EXPECT_EQ(flags[flag::scalperAtBusstop], 1);
    flags[remembered] = 1;
    UpdateTimeFlags(10, 20, flags);
    EXPECT_EQ(flags[flag::scalperAtBusstop], 0) << "flag " << remembered;
  }
}

}  // namespace
}  // namespace tarrow
