#include "game/game.h"

#include "data/data_file.h"
#include "game/command_table.h"
#include "game/day_events.h"
#include "game/endings.h"
#include "story/help.h"
#include "story/wallet.h"
#include "world/rooms.h"

namespace tarrow {

Game::Game(Console& console, std::filesystem::path files)
    : gameFiles(std::move(files)),
      trio(console),
      clock(console),
      world(console),
      inventory(console),
      scenery(console),
      npcDialog(console, gameFiles / "npc.txt") {}

namespace {

constexpr short kDayOverPromptRow = 45;

}  // namespace

void Game::LoadFiles() {
  clock.Reset();
  data_file::Open(worldFile, gameFiles / "GameWorld.txt");
  data_file::Open(commandFile, gameFiles / "Cmds.txt");
  Console& console = *trio.console;
  if (!worldFile) console.Write("The Game File did not Open!!!!\n");
  if (!commandFile) console.Write("The CMDS File did not Open!!!!\n");
  // The title menu clears the screen: the player reads the news first.
  if (!worldFile || !commandFile) {
    console.Write("Press <ENTER>...");
    console.SkipLine();
  }
  world.LoadRoom(worldFile);
}

int Game::PlayTurn() {
  Console& console = *trio.console;
  if (CheckEndOfDay(*this)) return 1;
  world.LoadRoom(worldFile);
  world.ShowRoom();
  console.SetAttribute(kBlackOnRed);
  clock.ShowWatch();
  UpdateTimeFlags(*this);
  ShowRoomStatus(*this);
  ShowWallet(trio, money);

  lastCommand = CommandTable::ReadCommand(*this);
  // When the input has run out there is nobody left to play: the game ends
  // as quit ends it, the exit prompt on a clear screen.
  if (console.InputEnded() && line.empty()) {
    console.ClearScreen();
    return 1;
  }
  console.ClearScreen();

  switch (lastCommand) {
    case command::kInvalid:
      trio.MoveTo(0, 25);
      console.Write("That is not a valid command!\n");
      break;
    case command::kNorth:
    case command::kSouth:
    case command::kEast:
    case command::kWest:
      world.Move(worldFile, lastCommand, flags);
      world.ShowEntry(lastCommand);
      clock.AddMinutes(world.Moved() ? 5 : 0);
      break;
    case command::kTake:
      if (!trio.TryPlaceAt(0, 26)) break;
      if (inventory.TakeItem(object, world.CurrentRoom(), flags)) {
        clock.AddMinutes(5);
      } else {
        console.Write("What would that accomplish????\n");
      }
      break;
    case command::kUse:
      UseCommand();
      break;
    case command::kLook:
      world.Look(worldFile, object);
      break;
    case command::kTalk:
      TalkCommand();
      break;
    case command::kWait:
      trio.MoveTo(0, 25);
      console.Write("5 minutes have passed.");
      clock.AddMinutes(5);
      break;
    case command::kQuit:
      return 1;
    case command::kInventory:
      ShowBackpack();
      break;
    case command::kRestart:
      RestartDay(*this);
      if (trio.TryPlaceAt(0, 42)) console.Write("You just restarted the game!!!");
      break;
    case command::kHelp:
      ShowHelp(*trio.console);
      break;
    default:
      break;
  }
  // The next turn clears the screen for the ending; what this command
  // answered stays until the player has read it.
  if (clock.DayIsOver()) HoldLastAnswer();
  return 0;
}

void Game::HoldLastAnswer() {
  Console& console = *trio.console;
  short row = kDayOverPromptRow;
  Coord at = console.GetScreen().Cursor();
  if (at.row >= row) row = static_cast<short>(at.col > 0 ? at.row + 1 : at.row);
  if (row >= kScreenHeight) row = kScreenHeight - 1;
  trio.MoveTo(0, row);
  console.SetAttribute(kBrightWhite);
  console.Write("Press <ENTER>...");
  console.SkipLine();
}

// The telephone while it rings, the car where it stands, a carried item or
// one lying here, and last the fixed things of the room.
void Game::UseCommand() {
  const std::string room = world.CurrentRoom();
  trio.MoveTo(0, 42);
  std::uint8_t& restaurantKnown = flags[flag::restaurantKnown];
  if (flags.IsSet(flag::phoneRinging) && object.starts_with("phone") &&
      flags.IsClear(flag::phoneAnswered) && room == kPhoneRoom) {
    trio.MoveTo(0, 0);
    npcDialog.Talk(room, flags, money, restaurantKnown, inventory);
    clock.AddMinutes(5);
    flags[flag::phoneAnswered] = 1;
  } else if (object.starts_with("car") && World::CarIsHere(room)) {
    world.Drive(restaurantKnown, clock);
  } else {
    int minutes = 0;
    if (inventory.UseItem(object, room, flags, minutes, money)) {
      clock.AddMinutes(minutes);
    } else {
      scenery.Use(object, clock, flags, world.SceneryWords(), room, world, money);
    }
  }
  // A use may have taken the player somewhere else.
  world.LoadRoom(worldFile);
}

void Game::TalkCommand() {
  const std::string room = world.CurrentRoom();
  bool officer =
      flags.IsSet(flag::officerAtBusstop) && object.starts_with("officer") && room == room::kBusstop;
  if (officer || (world.HasCharacter() && object == world.CharacterName())) {
    npcDialog.Talk(room, flags, money, flags[flag::restaurantKnown], inventory);
  }
}

void Game::ShowBackpack() {
  Console& console = *trio.console;
  console.ClearScreen();
  inventory.Show();
  trio.MoveTo(trio.cursor.col, 40);
  console.Write("\nPress <ENTER>...");
  console.ReadChar();
  console.DiscardTypeAhead();
  console.ClearScreen();
}

}  // namespace tarrow
