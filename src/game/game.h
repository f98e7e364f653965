#pragma once

// The state of one run and the turn that plays it.

#include <filesystem>
#include <fstream>
#include <string>

#include "console/console_trio.h"
#include "items/inventory.h"
#include "npc/npc_dialog.h"
#include "scenery/scenery.h"
#include "story/clock.h"
#include "story/story_flags.h"
#include "world/world.h"

namespace tarrow {

// All the state of one run: the data files searched during play, the clock,
// the world, the backpack, the story flags and the money. Built once, before
// the title menu; a restart of the day resets parts of it in place.
class Game {
 public:
  static constexpr float kStartingMoney = 500.0f;

  // `gameFiles` is the folder that holds the three data files.
  Game(Console& console, std::filesystem::path gameFiles);

  // Opens the world and command files and loads the first room.
  void LoadFiles();

  // Plays one turn; 1 when the program is to end, 0 otherwise.
  int PlayTurn();

  std::filesystem::path gameFiles;
  std::ifstream worldFile;
  std::ifstream commandFile;
  ConsoleTrio trio;
  Clock clock;
  World world;
  Inventory inventory;
  Scenery scenery;
  NpcDialog npcDialog;
  int lastCommand = 0;
  std::string line;
  std::string verb;
  std::string object;
  StoryFlags flags;
  float money = kStartingMoney;

 private:
  void UseCommand();
  void TalkCommand();
  void ShowBackpack();
  // Keeps the screen, with "Press <ENTER>...", until the player has read it.
  void HoldLastAnswer();
};

}  // namespace tarrow
