/*
 * Plays whole turns of the game on an in-memory console to check the drive menu, its answers, the
 * room reached and the time spent. A test queues the answers first and then calls the fixture's
 * DriveFrom, which puts the command ahead of them and plays one turn; the screens recorded at the
 * waits and the captured day then show the outcome. The menu text and the trip rule are also
 * checked directly through World, with no console. The day starts at 9:00, so the clock expected
 * after a trip is 9:00 plus its cost.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/game.h"
#include "present/screen_presenter.h"
#include "story/story_flags.h"
#include "support/fixtures.h"
#include "support/game_day.h"
#include "support/world_files.h"
#include "world/world.h"

namespace tarrow {
namespace {

using testing::GameFilesDir;
using testing::MemoryConsole;

// The car as the use command drives it: a turn with "use car", its menu
// answered by what the test typed.
class DriveTest : public ::testing::Test {
 protected:
  DriveTest() { game.LoadFiles(); }

  // Queue the menu's answers and set restaurantKnown before calling: the whole turn runs in here,
  // and TypeFirst puts the command ahead of what is already typed.
  void DriveFrom(const std::string& start) {
    testing::StandIn(game, start);
    testing::SetFlags(game, {flag::restaurantKnown}, restaurantKnown);
    mc.io().TypeFirst("use car\n");
    game.PlayTurn();
    // Driving must leave the flag as it was, whatever the answer.
    EXPECT_EQ(game.CaptureDay().flags[flag::restaurantKnown], restaurantKnown);
  }
  // The screens at the waits for the menu's answers (the turn's prompt
  // comes first).
  int Prompts() { return static_cast<int>(mc.io().Prompts().size()) - 1; }
  const Screen& Shown(int answer) { return mc.io().Prompts().at(answer + 1); }
  std::string Room() const { return game.CaptureDay().room; }

  // Declaration order matters: presenter and game are built from the console and the files
  // declared above them, and are destroyed before them.
  MemoryConsole mc;
  // A room that a test starts in or drives to needs a record in this world, so a new destination
  // has to be added here too.
  GameFilesDir files{testing::SmallWorld() +
                         testing::PlainRooms({"Driveway", "DowntownMain", "Countryside", "MomHouse",
                                              "EvacuatedParkingLot", "FairgroundsParkingLot",
                                              "RestaurantParkingLot"}),
                     testing::ProjectFile("gamefiles/Cmds.txt")};
  ScreenPresenter presenter{mc.console};
  Game game{presenter, files.Path()};
  std::uint8_t restaurantKnown = 0;
};

// ------------------------------------------------------------- the menu

const std::vector<std::string> kMenu = {
    "You drive down the road a ways, stopping at the",
    "stop street with a few choices to make before proceeding.",
    "",
    "(a) Drive to the fair grounds.",
    "(b) Drive to your Mother's House",
    "(c) Drive to the country for a moment of clarity.",
    "(d) Drive into town.",
    "(e) Drive back Home.",
};

// Covers rows first to first + count - 1: Rows(shown, 2, 8) reads rows 2 to 9, where the eight
// lines of kMenu stand.
std::vector<std::string> Rows(const Screen& screen, int first, int count) {
  std::vector<std::string> rows;
  for (int row = first; row < first + count; ++row) rows.push_back(screen.RowText(row));
  return rows;
}

TEST_F(DriveTest, MenuInGreenUnderTheWatch) {
  // A colour other than the green checked below, so that green cannot come from the test's own
  // setup.
  mc.console.SetAttribute(kBlackOnRed);
  mc.io().Type("d\n");
  DriveFrom("Driveway");
  ASSERT_EQ(Prompts(), 1);
  const Screen& shown = Shown(0);
  EXPECT_EQ(shown.RowText(0), "");
  EXPECT_EQ(shown.RowText(1), "");
  EXPECT_EQ(Rows(shown, 2, 8), kMenu);
  EXPECT_EQ(shown.RowText(10), "");
  EXPECT_EQ(shown.RowText(11), ">>");
  // RowText gives the prompt without its trailing blank, so the blank is checked by the cursor in
  // column 3 and by the cell in column 2.
  EXPECT_EQ(shown.Cursor(), (Coord{3, 11}));
  EXPECT_EQ(shown.At(0, 2).attr, kBrightGreen);
  EXPECT_EQ(shown.At(4, 9).attr, kBrightGreen);
  EXPECT_EQ(shown.At(2, 11), (Cell{' ', kBrightGreen}));
  EXPECT_EQ(shown.CurrentAttribute(), kBrightGreen);
  // The screen was cleared in green on black, and the watch is green too.
  EXPECT_EQ(shown.At(99, 0).attr, kBrightGreen);
  EXPECT_EQ(shown.RowText(21), " Your watch says: 9:00 am");
  EXPECT_EQ(shown.At(1, 21).attr, kBrightGreen);
}

TEST(DriveMenu, RestaurantLineOnlyOnceKnown) {
  const std::string menu =
      "You drive down the road a ways, stopping at the\n"
      "stop street with a few choices to make before proceeding.\n\n"
      "(a) Drive to the fair grounds.\n"
      "(b) Drive to your Mother's House\n"
      "(c) Drive to the country for a moment of clarity.\n"
      "(d) Drive into town.\n"
      "(e) Drive back Home.\n";
  // The menu already ends in a line feed, so the one before the prompt makes the empty row between
  // them.
  EXPECT_EQ(World::DriveMenu(false), menu + "\n>> ");
  EXPECT_EQ(World::DriveMenu(true), menu + "(f) Drive to the restaurant.\n\n>> ");
}

TEST_F(DriveTest, RestaurantIsOfferedOnceKnown) {
  restaurantKnown = 1;
  mc.io().Type("f\n");
  DriveFrom("DowntownMain");
  ASSERT_EQ(Prompts(), 1);
  const Screen& shown = Shown(0);
  EXPECT_EQ(Rows(shown, 2, 8), kMenu);
  // The extra line takes the row that is otherwise empty, which moves the empty row to 11 and the
  // prompt to 12.
  EXPECT_EQ(shown.RowText(10), "(f) Drive to the restaurant.");
  EXPECT_EQ(shown.RowText(11), "");
  EXPECT_EQ(shown.RowText(12), ">>");
  EXPECT_EQ(Room(), "RestaurantParkingLot");
  EXPECT_EQ(restaurantKnown, 1);
}

TEST_F(DriveTest, ScreenIsClearedAfterTheDrive) {
  mc.io().Type("c\n");
  DriveFrom("Driveway");
  const Screen& s = mc.screen();
  for (int row = 0; row < kScreenHeight; ++row) EXPECT_EQ(s.RowText(row), "") << row;
  // The emptied cells are still green, while the attribute for what is written next is back to
  // bright white.
  EXPECT_EQ(s.At(0, 2).attr, kBrightGreen);
  EXPECT_EQ(s.Cursor(), (Coord{0, 16}));
  EXPECT_EQ(mc.console.CurrentAttribute(), kBrightWhite);
}

// ------------------------------------------------------------ the trips

struct TripCase {
  const char* label;
  const char* start;
  const char* answer;
  std::uint8_t known;
  const char* destination;
  // The clock on arrival, leaving at 9:00.
  int hour, minute;
};

// GoogleTest finds this by the type's namespace and prints the label in its messages instead of
// the raw bytes of the struct.
void PrintTo(const TripCase& c, std::ostream* os) { *os << c.label; }

class DriveTrip : public DriveTest, public ::testing::WithParamInterface<TripCase> {};

TEST_P(DriveTrip, ArrivesAndPaysBothLegs) {
  const TripCase& c = GetParam();
  restaurantKnown = c.known;
  mc.io().Type(std::string(c.answer) + "\n");
  DriveFrom(c.start);
  EXPECT_EQ(Room(), c.destination);
  EXPECT_EQ(game.CaptureDay().hour, c.hour);
  EXPECT_EQ(game.CaptureDay().minute, c.minute);
  // One wait means that the answer was taken the first time the menu was shown.
  EXPECT_EQ(Prompts(), 1);
}

// The same trips as the rule plans them, without a console.
TEST_P(DriveTrip, PlannedFromTheAnswer) {
  const TripCase& c = GetParam();
  const std::optional<Trip> trip = World::PlanTrip(c.start, c.answer, c.known == 1);
  // Stops the test here when there is no trip, before the optional is dereferenced.
  ASSERT_TRUE(trip.has_value());
  EXPECT_EQ(trip->destination, c.destination);
  // Compares minutes since midnight, so how the trip splits its cost between hours and minutes
  // does not matter: for DrivewayToMom both sides are 11 * 60 + 30 = 690.
  EXPECT_EQ(9 * 60 + trip->hours * 60 + trip->minutes, c.hour * 60 + c.minute);
}

// The times add a leg for leaving and a leg for arriving. Leaving the Driveway takes 5 minutes and
// reaching town 20, hence 9:25. The two legs of one place can differ: leaving MomHouse takes 25
// minutes and reaching it 2 hours 25, so MomToMom ends at 11:50. EvacuatedParkingLot adds nothing
// for leaving. Labels become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Legs, DriveTrip,
    ::testing::Values(
        TripCase{"DrivewayIntoTown", "Driveway", "d", 0, "DowntownMain", 9, 25},
        TripCase{"DrivewayToMom", "Driveway", "b", 0, "MomHouse", 11, 30},
        TripCase{"DrivewayBackHome", "Driveway", "e", 0, "Driveway", 9, 10},
        TripCase{"TownToTheFair", "DowntownMain", "a", 0, "FairgroundsParkingLot", 9, 30},
        TripCase{"FairToTheCountry", "FairgroundsParkingLot", "c", 0, "Countryside", 9, 35},
        TripCase{"CountryHome", "Countryside", "e", 0, "Driveway", 9, 30},
        TripCase{"MomToMom", "MomHouse", "b", 0, "MomHouse", 11, 50},
        TripCase{"MomIntoTown", "MomHouse", "d", 0, "DowntownMain", 9, 45},
        TripCase{"RestaurantIntoTown", "RestaurantParkingLot", "d", 0, "DowntownMain", 9, 30},
        TripCase{"DrivewayToTheRestaurant", "Driveway", "f", 1, "RestaurantParkingLot", 9, 15},
        TripCase{"EvacuatedLotToTheFair", "EvacuatedParkingLot", "a", 0, "FairgroundsParkingLot", 9,
                 10},
        TripCase{"EvacuatedLotToMom", "EvacuatedParkingLot", "b", 0, "MomHouse", 11, 25},
        TripCase{"OnlyTheFirstCharacterCounts", "Driveway", "bravo", 0, "MomHouse", 11, 30},
        TripCase{"RestOfTheLineIgnored", "DowntownMain", "e is for home", 0, "Driveway", 9, 25}),
    [](const ::testing::TestParamInfo<TripCase>& info) { return info.param.label; });

// A trip planned from a room where the car is not (which the use command
// never does) has no leg from there.
TEST(PlanTrip, FromAPlaceWithoutTheCarOnlyTheArrivingLeg) {
  const std::optional<Trip> trip = World::PlanTrip("Porch", "d", false);
  ASSERT_TRUE(trip.has_value());
  EXPECT_EQ(trip->destination, "DowntownMain");
  // The arriving leg alone; the same answer from the Driveway costs 25.
  EXPECT_EQ(trip->minutes, 20);
  EXPECT_EQ(trip->hours, 0);
}

// ----------------------------------------------------- refused answers

struct RefusedCase {
  const char* label;
  std::string answer;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.label; }

class DriveRefused : public DriveTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(DriveRefused, MenuIsShownAgainWithoutTheWatch) {
  mc.io().Type(GetParam().answer + "\n");
  // An accepted answer has to follow the refused one, or the menu would meet the end of input and
  // nobody would drive.
  mc.io().Type("c\n");
  DriveFrom("Driveway");
  ASSERT_EQ(Prompts(), 2);
  const Screen& again = Shown(1);
  EXPECT_EQ(Rows(again, 2, 8), kMenu);
  EXPECT_EQ(again.RowText(10), "");
  EXPECT_EQ(again.RowText(11), ">>");
  EXPECT_EQ(again.RowText(21), "");
  EXPECT_EQ(Room(), "Countryside");
  // The refused answer cost nothing.
  EXPECT_EQ(game.CaptureDay().hour, 9);
  // The accepted trip alone: 5 minutes to leave the Driveway and 25 to reach the country.
  EXPECT_EQ(game.CaptureDay().minute, 30);
  EXPECT_FALSE(World::PlanTrip("Driveway", GetParam().answer, false).has_value());
}

// The first character must match exactly, so a capital or a leading blank is refused even when a
// valid letter is there. "f" is refused only because restaurantKnown stays 0 in these tests.
INSTANTIATE_TEST_SUITE_P(
    Answers, DriveRefused,
    ::testing::Values(RefusedCase{"Capital", "D"}, RefusedCase{"CapitalB", "Bravo"},
                      RefusedCase{"EmptyLine", ""}, RefusedCase{"OtherLetter", "g"},
                      RefusedCase{"Digit", "1"}, RefusedCase{"LeadingBlank", " d"},
                      RefusedCase{"RestaurantNotYetKnown", "f"},
                      RefusedCase{"OverLongLine", std::string(150, 'z')}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return info.param.label; });

TEST_F(DriveTest, OverLongAnswerCountsAndLeavesTheInputUsable) {
  mc.io().Type("b" + std::string(300, 'x') + "\n");
  mc.io().Type("next\n");
  DriveFrom("Driveway");
  EXPECT_EQ(Room(), "MomHouse");
  EXPECT_EQ(Prompts(), 1);
  // The long line must be used up whole: any x left over would be read here instead of the next
  // line.
  EXPECT_EQ(mc.console.ReadLine(), "next");
}

TEST_F(DriveTest, SeveralWrongAnswersThenARightOne) {
  for (const char* answer : {"x\n", "A\n", "\n", "f\n", "a\n"}) mc.io().Type(answer);
  DriveFrom("Countryside");
  // Four refusals and the accepted "a" make five waits; "f" counts as wrong because the restaurant
  // is not known.
  EXPECT_EQ(Prompts(), 5);
  EXPECT_EQ(Room(), "FairgroundsParkingLot");
  EXPECT_EQ(game.CaptureDay().hour, 9);
  // 25 minutes to leave the country and 10 to reach the fair, with nothing added for the refusals.
  EXPECT_EQ(game.CaptureDay().minute, 35);
  EXPECT_EQ(mc.io().UnreadBursts(), 0);
}

TEST_F(DriveTest, AnswerGivenWhileTheMenuCouldNotBeShownIsNotTaken) {
  // Once the turn's screen is drawn (its watch, its wallet, and the
  // screen cleared after the command): clearing, the watch and the menu's
  // own screen query all fail.
  mc.io().FailQueries(3, 3);
  // A valid answer on purpose: if it were taken, the day would show DowntownMain at 9:25, not the
  // fairgrounds at 9:15.
  mc.io().Type("d\n");
  mc.io().Type("a\n");
  DriveFrom("Driveway");
  ASSERT_EQ(Prompts(), 2);
  // Neither the menu nor the watch reached the screen at the first wait.
  EXPECT_EQ(Shown(0).RowText(2), "");
  EXPECT_EQ(Shown(0).RowText(21), "");
  EXPECT_EQ(Rows(Shown(1), 2, 8), kMenu);
  EXPECT_EQ(Room(), "FairgroundsParkingLot");
  EXPECT_EQ(game.CaptureDay().minute, 15);
}

// ------------------------------------------------------- end of input

TEST_F(DriveTest, EndOfInputLeavesTheMenuWithoutDriving) {
  mc.console.SetAttribute(kYellow);
  // Nothing is queued behind the command, so the menu's first read meets the end of input.
  DriveFrom("Driveway");
  EXPECT_EQ(Prompts(), 1);
  EXPECT_EQ(Room(), "Driveway");
  EXPECT_EQ(game.CaptureDay().hour, 9);
  EXPECT_EQ(game.CaptureDay().minute, 0);
  EXPECT_EQ(mc.console.CurrentAttribute(), kBrightWhite);
}

TEST_F(DriveTest, EndOfInputAfterAWrongAnswerLeavesTheMenu) {
  mc.io().Type("z\n");
  DriveFrom("MomHouse");
  // The refused "z" brings the menu up a second time, and that wait finds the input ended.
  EXPECT_EQ(Prompts(), 2);
  EXPECT_EQ(Room(), "MomHouse");
  EXPECT_EQ(game.CaptureDay().hour, 9);
  EXPECT_EQ(game.CaptureDay().minute, 0);
}

TEST_F(DriveTest, EndedInputStaysEnded) {
  mc.io().Type("");  // the input ends here
  mc.io().Type("d\n");
  // The command still goes in ahead of the end, so the turn starts and the menu is what meets it;
  // the "d" typed after the end must not be read.
  DriveFrom("Driveway");
  EXPECT_EQ(Room(), "Driveway");
  EXPECT_EQ(game.CaptureDay().minute, 0);
}

TEST_F(DriveTest, LastAnswerWithoutLineFeedStillDrives) {
  mc.io().Type("d");
  DriveFrom("Driveway");
  // The end of input closes the unfinished line, which still counts as an answer.
  EXPECT_TRUE(mc.console.InputEnded());
  EXPECT_EQ(Room(), "DowntownMain");
  EXPECT_EQ(game.CaptureDay().minute, 25);
}

}  // namespace
}  // namespace tarrow
