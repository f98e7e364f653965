#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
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

std::string RoomRecord(std::string_view id, std::string_view text, std::string_view north,
                       std::string_view south, std::string_view east, std::string_view west) {
  return testing::RoomRecord(
      {.name = std::string(id),
       .exits = {std::string(north), std::string(south), std::string(east), std::string(west)},
       .description = std::string(text) + "\n"});
}

// A map with one gate of every kind.
std::string GateWorld() {
  return RoomRecord("StartofGame", "The first morning.", "Hall", "None", "None", "None") +
         RoomRecord("Hall", "A hall with four doors.", "Library", "Cellar", "Garden", "Study") +
         RoomRecord("Library", "Shelves of books.", "None", "Hall", "None", "None") +
         RoomRecord("Cellar", "A damp cellar.", "Hall", "None", "None", "None") +
         RoomRecord("Garden", "A garden; a gate leads east.", "None", "None", "Nowhere", "Hall") +
         RoomRecord("Study", "A quiet study.", "None", "None", "Hall", "None") +
         RoomRecord("PawnShop", "Guitars and watches.", "None", "pawn", "None", "None") +
         RoomRecord("BlackMarket", "Crates in the dark.", "PawnShop", "None", "None", "None") +
         RoomRecord("Junkyard", "Junk; a door marked pawn.", "None", "None", "pawn", "None") +
         RoomRecord("TourPath", "The tour stops here.", "None", "None", "None", "guide") +
         RoomRecord("IndianBurialGrounds", "Old mounds.", "None", "None", "None", "guide") +
         RoomRecord("IndianGravesite", "A lonely grave.", "None", "None", "TourPath", "None") +
         RoomRecord("Lobby", "A lobby and a door.", "Guard", "None", "None", "None") +
         RoomRecord("TicketBooth", "The ticket booth.", "FairGround", "None", "None", "None") +
         RoomRecord("FairgroundsParkingLot", "Cars in rows.", "FairGround", "None", "None",
                    "None") +
         RoomRecord("FairgroundsFront", "The fair's front.", "None", "FairgroundsParkingLot",
                    "None", "None") +
         RoomRecord("Alley", "An alley; a door to the north.", "Locked", "None", "None", "None") +
         RoomRecord("Hideout", "A dusty hideout.", "None", "Alley", "None", "None") +
         // A file cut short: the last record has only its first exit.
         "<CutShort>\nThe file ends here.\n*\nNorth Hall South";
}

constexpr std::string_view kMoveCommands = "north 1\nsouth 2\neast 3\nwest 4\nwait 9\nquit 10\n";

class MovementTest : public ::testing::Test {
 protected:
  void SetUp() override { game.LoadFiles(); }
  void StandIn(const std::string& room) {
    testing::AlterDay(game, [&](DayState& day) { day.room = day.recordRoom = room; });
    std::istringstream file(GateWorld());
    world.SetRoom(room);
    world.LoadRoom(file);
  }
  // A move of the world alone (standing where StandIn put it), drawn as the
  // turn draws it.
  MoveResult Move(int direction, int command) {
    const MoveResult move = world.Move(direction, flags);
    std::istringstream file(GateWorld());
    if (move.entered) world.LoadRoom(file);
    presenter.ShowMove(move, world.CurrentRecord(), EntryLine(move, command));
    return move;
  }
  void SetFlags(const std::vector<int>& numbers) {
    for (int number : numbers) {
      testing::SetFlags(game, {number}, 1);
      flags[number] = 1;
    }
  }
  testing::MemoryIo& io() { return mc.io(); }
  const Screen& screen() const { return mc.screen(); }

  MemoryConsole mc;
  GameFilesDir files{GateWorld(), kMoveCommands};
  ScreenPresenter presenter{mc.console};
  Game game{presenter, files.Path()};
  // The world and the flags alone, for the rules without a turn.
  World world;
  StoryFlags flags;
};

// ---------------------------------------------------------------------------
// A move as the turn plays it: Move, the entry message, the time.

struct MoveCase {
  const char* name;
  const char* start;
  std::vector<int> flags;
  const char* command;
  const char* end;  // the current room afterwards
  bool moved;
  std::vector<std::string> message;  // rows 25 on
  const char* header;                // row 0 afterwards; "" when nothing is drawn
  const char* description;           // row 3 afterwards
  const char* entry;                 // row 23 afterwards
  int h = 10;
  int m = 0;
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

const std::vector<std::string> kPawnRefusal = {"How do you expect to go that way?"};
const std::vector<std::string> kGuideRefusal = {
    "The guide is staring at you with a crook eye, and.",
    "you decide to stay with the group, and not get yelled at."};
const std::vector<std::string> kGuardRefusal = {
    "A big guard looms over you as you try to pass.",
    "He asks who you are, and before you can answer you back off,",
    "and turn around. The guard desists and continues to watch the door."};
const std::vector<std::string> kNoTicket = {"Sorry, you don't have a ticket to get in."};
const std::vector<std::string> kLocked = {"The Door is locked"};
const std::vector<int> kAllThreeSold = {flag::froggerGivenToBroker, flag::vaseGivenToBroker,
                                        flag::idolGivenToBroker};

// One case for each way a move is told at the turn (the gates' rules are
// tested case by case on DecideMove alone, in gates_test).
std::vector<MoveCase> MoveCases() {
  return {
      // Plain exits, and where the player says he came from.
      {"North",
       "Hall",
       {},
       "north",
       "Library",
       true,
       {},
       "[ Library ]",
       "Shelves of books.",
       "You just entered the Library from the south."},
      {"South",
       "Hall",
       {},
       "south",
       "Cellar",
       true,
       {},
       "[ Cellar ]",
       "A damp cellar.",
       "You just entered the Cellar from the north."},
      {"East",
       "Hall",
       {},
       "east",
       "Garden",
       true,
       {},
       "[ Garden ]",
       "A garden; a gate leads east.",
       "You just entered the Garden from the west."},
      {"West",
       "Hall",
       {},
       "west",
       "Study",
       true,
       {},
       "[ Study ]",
       "A quiet study.",
       "You just entered the Study from the east."},
      // An exit to a room the world file lacks: the name changes, the old
      // room's text stays.
      {"UnknownRoom",
       "Garden",
       {},
       "east",
       "Nowhere",
       true,
       {},
       "[ Nowhere ]",
       "A garden; a gate leads east.",
       "You just entered the Nowhere from the west."},
      // A refusal below the room drawn again.
      {"PawnDoorWithoutFrogger",
       "PawnShop",
       {flag::vaseGivenToBroker, flag::idolGivenToBroker},
       "south",
       "PawnShop",
       false,
       kPawnRefusal,
       "[ Pawn Shop ]",
       "Guitars and watches.",
       ""},
      // All three given but not in the pawn shop: "pawn" is taken as a room.
      {"PawnDoorElsewhereGoesToPawn",
       "Junkyard",
       kAllThreeSold,
       "east",
       "pawn",
       true,
       {},
       "[pawn ]",
       "Junk; a door marked pawn.",
       "You just entered the pawn from the west."},
      // An exit missing from a record cut short is no way either.
      {"EmptyExit",
       "CutShort",
       {},
       "south",
       "CutShort",
       false,
       {"There is no valid way to go"},
       "[ Cut Short ]",
       "The file ends here.",
       ""},
      {"ExitBeforeTheCut",
       "CutShort",
       {},
       "north",
       "Hall",
       true,
       {},
       "[ Hall ]",
       "A hall with four doors.",
       "You just entered the Hall from the south."},
      // The tour guide keeps his group together.
      {"GuideKeepsTheGroup",
       "TourPath",
       {flag::withTourGroup},
       "west",
       "IndianBurialGrounds",
       false,
       kGuideRefusal,
       "",
       "",
       ""},
      // The guard lets nobody through.
      {"Guard", "Lobby", {}, "north", "Lobby", false, kGuardRefusal, "", "", ""},
      // The fair's ticket gate.
      {"TicketGateWithoutPass",
       "TicketBooth",
       {},
       "north",
       "FairgroundsParkingLot",
       false,
       kNoTicket,
       "",
       "",
       ""},
      // The locked door opens at a quarter to five: the time windows of the
      // turn's clock.
      {"LockedDoorAt1644",
       "Alley",
       {},
       "north",
       "Alley",
       false,
       kLocked,
       "[ Alley ]",
       "An alley; a door to the north.",
       "",
       16,
       44},
      {"DoorOpenAtQuarterToFive",
       "Alley",
       {},
       "north",
       "Hideout",
       true,
       {},
       "[ Hideout ]",
       "A dusty hideout.",
       "You just entered the Hideout from the south.",
       16,
       45},
  };
}

class MoveTurnTest : public MovementTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveTurnTest, GateMessageTimeAndEntry) {
  const MoveCase& c = GetParam();
  StandIn(c.start);
  SetFlags(c.flags);
  testing::SetTime(game, c.h, c.m);
  io().Type(std::string(c.command) + "\n");

  EXPECT_EQ(game.PlayTurn(), 0);

  EXPECT_EQ(game.CaptureDay().room, c.end);
  // A move into a room costs five minutes; a refusal costs nothing.
  const int minutes = c.h * 60 + c.m + (c.moved ? 5 : 0);
  EXPECT_EQ(game.CaptureDay().hour, minutes / 60);
  EXPECT_EQ(game.CaptureDay().minute, minutes % 60);

  EXPECT_EQ(screen().RowText(0), c.header);
  EXPECT_EQ(screen().RowText(3), c.description);
  EXPECT_EQ(screen().RowText(23), c.entry);
  for (std::size_t i = 0; i < c.message.size() + 3; ++i) {
    const int row = 25 + static_cast<int>(i);
    EXPECT_EQ(screen().RowText(row), i < c.message.size() ? c.message[i] : "") << "row " << row;
  }
  // Nothing but the room, the entry and the message.
  for (int row = 4; row < 49; ++row) {
    if (row == 23 || (row >= 25 && row < 25 + static_cast<int>(c.message.size()))) continue;
    EXPECT_EQ(screen().RowText(row), "") << "row " << row;
  }
}

INSTANTIATE_TEST_SUITE_P(Gates, MoveTurnTest, ::testing::ValuesIn(MoveCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The entry message stays under the next turn's prompt.
TEST_F(MovementTest, EntryMessageStaysUnderTheNextPrompt) {
  StandIn("Hall");
  io().Type("north\n");
  io().Type("wait\n");
  EXPECT_EQ(game.PlayTurn(), 0);
  EXPECT_EQ(game.PlayTurn(), 0);
  ASSERT_EQ(io().Prompts().size(), 2u);
  const Screen& prompt = io().Prompts()[1];
  EXPECT_EQ(prompt.RowText(0), "[ Library ]");
  EXPECT_EQ(prompt.RowText(23), "You just entered the Library from the south.");
  EXPECT_EQ(prompt.Text(0, 21, 26), " Your watch says: 9:05 am ");
}

// The ticket gate without a pass sets the player down in the parking lot;
// the next turn shows it, and going on from there costs the usual time.
TEST_F(MovementTest, TurnedAwayAtTheGateTheNextTurnShowsTheParkingLot) {
  StandIn("TicketBooth");
  io().Type("north\n");
  io().Type("north\n");
  EXPECT_EQ(game.PlayTurn(), 0);
  EXPECT_EQ(game.PlayTurn(), 0);
  ASSERT_EQ(io().Prompts().size(), 2u);
  EXPECT_EQ(io().Prompts()[1].RowText(0), "[ Fairgrounds Parking Lot ]");
  EXPECT_EQ(io().Prompts()[1].RowText(3), "Cars in rows.");
  EXPECT_EQ(io().Prompts()[1].RowText(23), "");
  EXPECT_EQ(screen().RowText(25), "Sorry, you don't have a ticket to get in.");
  EXPECT_EQ(game.CaptureDay().hour, 9);
  EXPECT_EQ(game.CaptureDay().minute, 0);
}

// ---------------------------------------------------------------------------
// Refusals when the screen cannot be queried: no message, but the refusal's
// effect stands.

struct SilentCase {
  const char* name;
  const char* start;
  std::vector<int> flags;
  int direction;
  const char* end;
};

void PrintTo(const SilentCase& c, std::ostream* os) { *os << c.name; }

class SilentRefusalTest : public MovementTest, public ::testing::WithParamInterface<SilentCase> {};

TEST_P(SilentRefusalTest, NoMessageSameOutcome) {
  const SilentCase& c = GetParam();
  StandIn(c.start);
  SetFlags(c.flags);
  io().FailQueries(-1);
  const MoveResult move = Move(c.direction, c.direction);
  EXPECT_EQ(world.CurrentRoom(), c.end);
  EXPECT_FALSE(move.entered);
  for (int row = 23; row < 30; ++row) {
    EXPECT_EQ(screen().RowText(row), "") << "row " << row;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Gates, SilentRefusalTest,
    ::testing::Values(
        SilentCase{"Guide", "TourPath", {flag::withTourGroup}, 4, "IndianBurialGrounds"},
        SilentCase{"Guard", "Lobby", {}, 1, "Lobby"},
        SilentCase{"TicketGate", "TicketBooth", {}, 1, "FairgroundsParkingLot"},
        SilentCase{"PawnDoor", "PawnShop", {}, 2, "PawnShop"},
        SilentCase{"NoWay", "PawnShop", {}, 4, "PawnShop"},
        SilentCase{"LockedDoor", "Alley", {}, 1, "Alley"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MovementTest, EntryNeedsTheScreenQuery) {
  StandIn("Hall");
  // The room is drawn without a query; the entry line needs one.
  io().FailQueries(1);
  const MoveResult move = Move(1, 1);
  ASSERT_TRUE(move.entered);
  EXPECT_EQ(screen().RowText(0), "[ Library ]");
  EXPECT_EQ(screen().RowText(23), "");
  presenter.ShowMove(move, world.CurrentRecord(), EntryLine(move, 1));
  EXPECT_EQ(screen().RowText(23), "You just entered the Library from the south.");
}

TEST_F(MovementTest, EntryOnlyForTheFourDirections) {
  StandIn("Hall");
  const MoveResult move = world.Move(1, flags);
  ASSERT_TRUE(move.entered);
  for (int command : {0, 5, 9, 13}) {
    EXPECT_EQ(EntryLine(move, command), "") << "command " << command;
    presenter.ShowMove(move, world.CurrentRecord(), EntryLine(move, command));
    EXPECT_EQ(screen().RowText(23), "") << "command " << command;
  }
}

// A refusal after a move leaves the player where the move took him.
TEST_F(MovementTest, RefusalAfterAMoveStaysInTheRoomEntered) {
  StandIn("Hall");
  ASSERT_TRUE(Move(2, 2).entered);   // into the cellar
  EXPECT_FALSE(Move(2, 2).entered);  // the cellar has no way south
  EXPECT_EQ(world.CurrentRoom(), "Cellar");
}

}  // namespace
}  // namespace tarrow
