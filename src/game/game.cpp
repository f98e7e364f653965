#include "game/game.h"

#include "game/command_table.h"
#include "story/wallet.h"

namespace tarrow {

Game::Game(Console& console, std::filesystem::path files)
    : gameFiles(std::move(files)),
      trio(console),
      clock(console),
      world(console),
      inventory(console),
      scenery(console),
      npcDialog(console, gameFiles / "npc.txt") {}

void Game::LoadFiles() {
  clock.Reset();
  worldFile.open(gameFiles / "GameWorld.txt");
  commandFile.open(gameFiles / "Cmds.txt");
  Console& console = *trio.console;
  if (!worldFile) console.Write("The Game File did not Open!!!!\n");
  if (!commandFile) console.Write("The CMDS File did not Open!!!!\n");
  world.LoadRoom(worldFile);
}

int Game::PlayTurn() {
  Console& console = *trio.console;
  world.LoadRoom(worldFile);
  world.ShowRoom();
  console.SetAttribute(kBlackOnRed);
  clock.ShowWatch();
  ShowWallet(*this);

  lastCommand = CommandTable::ReadCommand(*this);
  // When the input has run out there is nobody left to play.
  if (console.InputEnded() && line.empty()) return 1;
  console.ClearScreen();

  switch (lastCommand) {
    case command::kInvalid:
      trio.MoveTo(0, 25);
      console.Write("That is not a valid command!\n");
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
    case command::kHelp:
      ShowHelp(*this);
      break;
    default:
      break;
  }
  return 0;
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
