// The cost of a turn with undo's history full: plays PAIRS turns of "wait"
// and "restart" (each changes the day, so each is kept for undo; restart
// keeps the day alive) on the shipped data files and ends. Counted with
// callgrind by tests/measure/undo_cost.sh, whose difference of two runs is
// the cost of the turns between them:
//   tarrow_undo_cost PAIRS
#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/game.h"
#include "support/paths.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const int pairs = argc > 1 ? std::max(0, std::atoi(argv[1])) : 1000;
  tarrow::MemoryIo memory;
  tarrow::Console console(std::in_place_type<tarrow::MemoryIoLink>, memory);
  tarrow::Game game(console, fs::path(tarrow::test_paths::SourceDir()) / "gamefiles");
  game.LoadFiles();
  for (int pair = 0; pair < pairs; ++pair) {
    for (const char* line : {"wait\n", "restart\n"}) {
      memory.Type(line);
      game.PlayTurn();
    }
  }
  return game.TurnsToTakeBack() > 0 || pairs == 0 ? 0 : 1;
}
