/*
 * Checks the decision behind a single step: from a room record, a direction and the story flags,
 * where the player stands afterwards, whether he entered a room and what he is told. Each table
 * row fills only the north exit, sets its flags, calls DecideMove once and compares the four
 * fields of the result. No world file, screen or clock takes part, so a failing row points at the
 * rule itself. A last test fills all four exits to check how directions are numbered.
 */
#include "world/gates.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "story/story_flags.h"
#include "world/world.h"

namespace tarrow {
namespace {

// The walking rule alone: a room record, the flags, a direction; where the
// player ends up and what he is told.
struct StepCase {
  const char* name;
  const char* room;
  const char* exit;  // the exit walked through (north)
  std::vector<int> flags;
  // Can differ from `room` even when `entered` is false: the guide and the ticket gate refuse the
  // exit and still set the player down elsewhere.
  const char* end;
  bool entered;
  std::string_view refusal;
  // True for the wall, the pawn door and the locked door; false for the guide, the guard, the
  // ticket gate and wherever the step succeeds.
  bool showsRoomAgain;
};

// GoogleTest finds this overload by the argument's type and prints the row's name in a failure
// instead of the struct's bytes.
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class DecideMoveTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(DecideMoveTest, EndsWhereTheGateSays) {
  const StepCase& c = GetParam();
  Room room;
  room.identifier = c.room;
  room.north = c.exit;
  StoryFlags flags;
  for (int f : c.flags) flags[f] = 1;
  // Direction 1 reads the north exit, the only one filled in above.
  const MoveResult move = DecideMove(room, 1, flags);
  EXPECT_EQ(move.room, c.end);
  EXPECT_EQ(move.entered, c.entered);
  EXPECT_EQ(move.refusal, c.refusal);
  EXPECT_EQ(move.showsRoomAgain, c.showsRoomAgain);
}

const std::vector<int> kBrokerHasAll = {flag::froggerGivenToBroker, flag::vaseGivenToBroker,
                                        flag::idolGivenToBroker};

// The pawn door has a row for each missing item, so dropping one of the three checks fails a row.
// From PawnShop `pawn` leads to BlackMarket; in Junkyard, with the same three flags, it is taken
// as a plain room name. The locked door opens on either alleyDoorUnlocked or quarterToFive, and
// each has a row where it stands alone. Row names become part of the test names, so they must be
// unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Gates, DecideMoveTest,
    ::testing::Values(
        StepCase{"Room", "Hall", "Library", {}, "Library", true, "", false},
        StepCase{"RoomTheFileLacks", "Hall", "Nowhere", {}, "Nowhere", true, "", false},
        StepCase{"Wall", "Hall", "None", {}, "Hall", false, gate_text::kNoWay, true},
        StepCase{"ExitCutShort", "Hall", "", {}, "Hall", false, gate_text::kNoWay, true},
        StepCase{"PawnDoorOpen", "PawnShop", "pawn", kBrokerHasAll, "BlackMarket", true, "", false},
        StepCase{"PawnDoorWithoutFrogger",
                 "PawnShop",
                 "pawn",
                 {flag::vaseGivenToBroker, flag::idolGivenToBroker},
                 "PawnShop",
                 false,
                 gate_text::kPawnDoorShut,
                 true},
        StepCase{"PawnDoorWithoutVase",
                 "PawnShop",
                 "pawn",
                 {flag::froggerGivenToBroker, flag::idolGivenToBroker},
                 "PawnShop",
                 false,
                 gate_text::kPawnDoorShut,
                 true},
        StepCase{"PawnDoorWithoutIdol",
                 "PawnShop",
                 "pawn",
                 {flag::froggerGivenToBroker, flag::vaseGivenToBroker},
                 "PawnShop",
                 false,
                 gate_text::kPawnDoorShut,
                 true},
        StepCase{"PawnDoorNothingGiven",
                 "PawnShop",
                 "pawn",
                 {},
                 "PawnShop",
                 false,
                 gate_text::kPawnDoorShut,
                 true},
        StepCase{"PawnDoorElsewhereShut",
                 "Junkyard",
                 "pawn",
                 {},
                 "Junkyard",
                 false,
                 gate_text::kPawnDoorShut,
                 true},
        StepCase{"PawnDoorElsewhereIsARoomName", "Junkyard", "pawn", kBrokerHasAll, "pawn", true,
                 "", false},
        StepCase{"GuideWithTheGroup",
                 "TourPath",
                 "guide",
                 {flag::withTourGroup},
                 "IndianBurialGrounds",
                 false,
                 gate_text::kGuideWatching,
                 false},
        StepCase{"GuideLeftBehind", "TourPath", "guide", {}, "IndianGravesite", true, "", false},
        StepCase{"Guard", "Lobby", "Guard", {}, "Lobby", false, gate_text::kGuard, false},
        StepCase{"GuardWithEveryFlag",
                 "Lobby",
                 "Guard",
                 {flag::froggerGivenToBroker, flag::vaseGivenToBroker, flag::idolGivenToBroker,
                  flag::fairPassOwned, flag::withTourGroup, flag::alleyDoorUnlocked},
                 "Lobby",
                 false,
                 gate_text::kGuard,
                 false},
        StepCase{"TicketGateNoPass",
                 "Booth",
                 "FairGround",
                 {},
                 "FairgroundsParkingLot",
                 false,
                 gate_text::kNoTicket,
                 false},
        StepCase{"TicketGatePass",
                 "Booth",
                 "FairGround",
                 {flag::fairPassOwned},
                 "FairgroundsFront",
                 true,
                 "",
                 false},
        StepCase{"LockedDoor", "Alley", "Locked", {}, "Alley", false, gate_text::kLocked, true},
        StepCase{"UnlockedDoor",
                 "Alley",
                 "Locked",
                 {flag::alleyDoorUnlocked},
                 "Hideout",
                 true,
                 "",
                 false},
        StepCase{"DoorOpenedFromInside",
                 "Alley",
                 "Locked",
                 {flag::quarterToFive},
                 "Hideout",
                 true,
                 "",
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

// Four different exit names make a mixed-up direction show: 3 has to give E, not W.
TEST(DecideMove, DirectionsReadTheirOwnExit) {
  Room room;
  room.identifier = "Hall";
  room.north = "N";
  room.south = "S";
  room.east = "E";
  room.west = "W";
  const StoryFlags flags;
  EXPECT_EQ(DecideMove(room, 1, flags).room, "N");
  EXPECT_EQ(DecideMove(room, 2, flags).room, "S");
  EXPECT_EQ(DecideMove(room, 3, flags).room, "E");
  EXPECT_EQ(DecideMove(room, 4, flags).room, "W");
  // Numbers outside 1 to 4 leave the player where he is without a word, unlike a wall, which
  // answers with kNoWay.
  for (int direction : {0, 5, -1}) {
    const MoveResult move = DecideMove(room, direction, flags);
    EXPECT_EQ(move.room, "Hall");
    EXPECT_FALSE(move.entered);
    EXPECT_TRUE(move.refusal.empty());
  }
}

}  // namespace
}  // namespace tarrow
