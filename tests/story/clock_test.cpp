#include "story/clock.h"

#include <gtest/gtest.h>

#include <ostream>

#include "support/fixtures.h"

namespace tarrow {
namespace {

using testing::MemoryConsole;

struct AddCase {
  int hour, minute;
  int addMinutes, addHours;
  int wantHour, wantMinute;
};

void PrintTo(const AddCase& c, std::ostream* os) {
  *os << c.hour << ":" << c.minute << " + " << c.addMinutes << " min + " << c.addHours
      << " h -> " << c.wantHour << ":" << c.wantMinute;
}

class ClockArithmetic : public ::testing::TestWithParam<AddCase> {};

TEST_P(ClockArithmetic, CarriesMinutesIntoHours) {
  MemoryConsole mc;
  Clock clock(mc.console);
  const AddCase& c = GetParam();
  clock.AddHours(c.hour - 9);
  clock.AddMinutes(c.minute);
  clock.AddMinutes(c.addMinutes);
  clock.AddHours(c.addHours);
  EXPECT_EQ(clock.Hour(), c.wantHour);
  EXPECT_EQ(clock.Minute(), c.wantMinute);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClockArithmetic,
    ::testing::Values(AddCase{9, 10, 55, 0, 10, 5}, AddCase{9, 30, 60, 0, 10, 30},
                      AddCase{9, 50, 125, 0, 11, 55}, AddCase{9, 50, 130, 0, 12, 0},
                      AddCase{9, 0, 0, 0, 9, 0}, AddCase{16, 40, 0, 2, 18, 40},
                      AddCase{22, 0, 0, 2, 24, 0}, AddCase{22, 30, 0, 3, 1, 30},
                      AddCase{16, 55, 5, 0, 17, 0}, AddCase{9, 59, 61, 0, 11, 0},
                      AddCase{12, 30, 300, 0, 17, 30}));

TEST(Clock, ResetGoesBackToNine) {
  MemoryConsole mc;
  Clock clock(mc.console);
  clock.AddMinutes(200);
  clock.Reset();
  EXPECT_EQ(clock.Hour(), 9);
  EXPECT_EQ(clock.Minute(), 0);
}

struct WatchCase {
  int hour, minute;
  const char* text;
};

void PrintTo(const WatchCase& c, std::ostream* os) {
  *os << c.hour << ":" << c.minute << " '" << c.text << "'";
}

class Watch : public ::testing::TestWithParam<WatchCase> {};

TEST_P(Watch, ReadsInTwelveHourTime) {
  MemoryConsole mc;
  Clock clock(mc.console);
  clock.AddHours(GetParam().hour - 9);
  clock.AddMinutes(GetParam().minute);
  mc.console.SetAttribute(kBlackOnRed);
  clock.ShowWatch();
  std::string text = GetParam().text;
  EXPECT_EQ(mc.screen().RowText(21), text.substr(0, text.size() - 1));
  EXPECT_EQ(mc.screen().At(static_cast<int>(text.size()) - 1, 21).attr, kBlackOnRed);
  EXPECT_EQ(mc.screen().Cursor(), (Coord{static_cast<short>(text.size()), 21}));
  EXPECT_EQ(mc.screen().Title(), "Tarrow");
}

INSTANTIATE_TEST_SUITE_P(
    Times, Watch,
    ::testing::Values(WatchCase{9, 0, " Your watch says: 9:00 am "},
                      WatchCase{13, 5, " Your watch says: 1:05 pm "},
                      WatchCase{12, 30, " Your watch says: 12:30 pm "},
                      WatchCase{16, 7, " Your watch says: 4:07 pm "},
                      WatchCase{10, 59, " Your watch says: 10:59 am "},
                      WatchCase{11, 10, " Your watch says: 11:10 am "},
                      WatchCase{24, 0, " Your watch says: 12:00 pm "}));

TEST(Watch, FailedQueryPrintsNothing) {
  MemoryConsole mc;
  Clock clock(mc.console);
  mc.io().FailQueries(1);
  clock.ShowWatch();
  EXPECT_EQ(mc.screen().RowText(21), "");
  EXPECT_EQ(mc.screen().Title(), "");
}

}  // namespace
}  // namespace tarrow
