#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <utility>
#include <vector>

#include "story/day.h"
#include "story/story_flags.h"

namespace tarrow {
namespace {

// The time windows from the time of day alone: no game, folder or console.
// One table of every window's edges, with the flags that keep a person away.

// The flags that UpdateTimeFlags owns.
const std::vector<int>& WindowFlags() {
  static const std::vector<int> flags = {
      flag::phoneRinging,        flag::knifeManWindow,      flag::alleyGunmanWindow,
      flag::shotgunManWindow,    flag::busBreakdownTime,    flag::onTheHour,
      flag::drunkInDowntownEast, flag::drunkInDowntownMain, flag::drunkInDowntownWest,
      flag::friendAtRestaurant,  flag::gameMakersAtFair,    flag::waxDemoAtFair,
      flag::speakerAtFair,       flag::juggleShowOn,        flag::auctionOn,
      flag::scalperAtBusstop,    flag::afterTwoPm,          flag::busFixed,
      flag::quarterToFive,       flag::keysOnTableWindow,   flag::pastQuarterToFive,
      flag::officerAtBusstop,
  };
  return flags;
}

bool IsWindowFlag(int number) {
  const auto& w = WindowFlags();
  return std::find(w.begin(), w.end(), number) != w.end();
}

struct WindowCase {
  int h;
  int m;
  int number;
  bool expected;
  std::vector<int> remembered = {};
};

void PrintTo(const WindowCase& c, std::ostream* os) {
  *os << "flag " << c.number << " at " << c.h << ":" << (c.m < 10 ? "0" : "") << c.m << " expected "
      << c.expected;
  for (int r : c.remembered) *os << " with flag " << r;
}

std::vector<WindowCase> WindowCases() {
  std::vector<WindowCase> cases = {
      // The phone rings from 9:30 to 9:40.
      {9, 25, flag::phoneRinging, false},
      {9, 30, flag::phoneRinging, true},
      {9, 40, flag::phoneRinging, true},
      {9, 29, flag::phoneRinging, false},
      {9, 41, flag::phoneRinging, false},
      {10, 35, flag::phoneRinging, false},
      // Killers: the knife 16:30-16:40, the shotgun 15:40-15:59, the alley
      // gunman from 16:45 to 17:00.
      {16, 25, flag::knifeManWindow, false},
      {16, 30, flag::knifeManWindow, true},
      {16, 40, flag::knifeManWindow, true},
      {16, 41, flag::knifeManWindow, false},
      {15, 35, flag::knifeManWindow, false},
      {15, 35, flag::shotgunManWindow, false},
      {15, 40, flag::shotgunManWindow, true},
      {15, 59, flag::shotgunManWindow, true},
      {16, 0, flag::shotgunManWindow, false},
      {14, 45, flag::shotgunManWindow, false},
      {16, 44, flag::alleyGunmanWindow, false},
      {16, 45, flag::alleyGunmanWindow, true},
      {16, 59, flag::alleyGunmanWindow, true},
      {17, 0, flag::alleyGunmanWindow, true},
      {17, 5, flag::alleyGunmanWindow, false},
      {15, 50, flag::alleyGunmanWindow, false},
      // The bus: breaks down at 14:00 sharp, is fixed from 14:30.
      {14, 0, flag::busBreakdownTime, true},
      {14, 5, flag::busBreakdownTime, false},
      {13, 0, flag::busBreakdownTime, false},
      {15, 0, flag::busBreakdownTime, false},
      {10, 0, flag::onTheHour, true},
      {14, 0, flag::onTheHour, true},
      {14, 5, flag::onTheHour, false},
      {13, 55, flag::afterTwoPm, false},
      {14, 0, flag::afterTwoPm, true},
      {16, 55, flag::afterTwoPm, true},
      {14, 0, flag::busFixed, false},
      {14, 25, flag::busFixed, false},
      {14, 29, flag::busFixed, false},
      {14, 30, flag::busFixed, true},
      {15, 0, flag::busFixed, true},
      {16, 5, flag::busFixed, true},
      // The buddy at the restaurant, 11:00 to 11:30.
      {10, 55, flag::friendAtRestaurant, false},
      {10, 59, flag::friendAtRestaurant, false},
      {11, 0, flag::friendAtRestaurant, true},
      {11, 30, flag::friendAtRestaurant, true},
      {11, 31, flag::friendAtRestaurant, false},
      {12, 0, flag::friendAtRestaurant, false},
      // The auction at noon, unless attended.
      {11, 55, flag::auctionOn, false},
      {12, 0, flag::auctionOn, true},
      {12, 55, flag::auctionOn, true},
      {13, 0, flag::auctionOn, false},
      {12, 30, flag::auctionOn, false, {flag::auctionAttended}},
      // The scalper at ten, unless his business is done or the pass bought.
      {9, 55, flag::scalperAtBusstop, false},
      {10, 0, flag::scalperAtBusstop, true},
      {10, 55, flag::scalperAtBusstop, true},
      {11, 0, flag::scalperAtBusstop, false},
      {10, 30, flag::scalperAtBusstop, false, {flag::scalperGone}},
      {10, 30, flag::scalperAtBusstop, false, {flag::busTourPassOwned}},
      {10, 30, flag::scalperAtBusstop, true, {flag::auctionAttended}},
      {12, 30, flag::auctionOn, true, {flag::scalperGone, flag::busTourPassOwned}},
      // Quarter to five, and the minute after it.
      {16, 44, flag::quarterToFive, false},
      {16, 45, flag::quarterToFive, true},
      {16, 46, flag::quarterToFive, true},
      {15, 50, flag::quarterToFive, false},
      {16, 45, flag::pastQuarterToFive, false},
      {16, 46, flag::pastQuarterToFive, true},
      {16, 59, flag::pastQuarterToFive, true},
      // The keys lie on the hideout's table from 16:00 to 16:30.
      {15, 30, flag::keysOnTableWindow, false},
      {16, 0, flag::keysOnTableWindow, true},
      {16, 30, flag::keysOnTableWindow, true},
      {16, 31, flag::keysOnTableWindow, false},
      // The officer patrols from eleven on.
      {10, 59, flag::officerAtBusstop, false},
      {11, 0, flag::officerAtBusstop, true},
      {16, 55, flag::officerAtBusstop, true},
  };
  // Hour by hour: the drunk's three streets and the fair's four shows.
  struct Hourly {
    int number;
    std::vector<int> hours;
  };
  const Hourly hourly[] = {
      {flag::drunkInDowntownWest, {9, 13}},  {flag::drunkInDowntownMain, {10, 12, 14, 16}},
      {flag::drunkInDowntownEast, {11, 15}}, {flag::juggleShowOn, {13}},
      {flag::speakerAtFair, {14}},           {flag::waxDemoAtFair, {15}},
      {flag::gameMakersAtFair, {16}},
  };
  for (const Hourly& entry : hourly) {
    for (int h = 9; h <= 16; ++h) {
      bool on = std::find(entry.hours.begin(), entry.hours.end(), h) != entry.hours.end();
      cases.push_back({h, 0, entry.number, on});
      cases.push_back({h, 59, entry.number, on});
    }
  }
  return cases;
}

class TimeOfDayWindowTest : public ::testing::TestWithParam<WindowCase> {};

// Each window is worked out afresh: the same answer whether every window
// was open or shut before.
TEST_P(TimeOfDayWindowTest, FlagFollowsTheClock) {
  const WindowCase& c = GetParam();
  for (std::uint8_t before : {0, 1}) {
    StoryFlags flags;
    for (int number : WindowFlags()) flags[number] = before;
    for (int number : c.remembered) flags[number] = 1;
    UpdateTimeFlags(c.h, c.m, flags);
    EXPECT_EQ(flags[c.number], c.expected ? 1 : 0) << "windows were " << int{before};
  }
}

INSTANTIATE_TEST_SUITE_P(Edges, TimeOfDayWindowTest, ::testing::ValuesIn(WindowCases()));

TEST(TimeOfDayWindowsTest, WriteNoOtherFlag) {
  for (std::uint8_t value : {0, 1}) {
    for (auto [h, m] : {std::pair{9, 0}, {10, 30}, {12, 0}, {16, 46}, {17, 0}}) {
      StoryFlags flags;
      for (int n = 0; n < StoryFlags::kCount; ++n) {
        if (!IsWindowFlag(n)) flags[n] = value;
      }
      UpdateTimeFlags(h, m, flags);
      for (int n = 0; n < StoryFlags::kCount; ++n) {
        if (!IsWindowFlag(n)) {
          EXPECT_EQ(flags[n], value) << "flag " << n << " at " << h << ":" << m;
        } else {
          EXPECT_LE(flags[n], 1) << "flag " << n << " at " << h << ":" << m;
        }
      }
    }
  }
}

// Once gone or paid, the scalper does not come back within his hour.
TEST(TimeOfDayWindowsTest, TheScalperStaysAwayOnceGoneOrPaid) {
  for (int remembered : {flag::scalperGone, flag::busTourPassOwned}) {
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
