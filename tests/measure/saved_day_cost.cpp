// CPU time of the save, restore and undo commands on the shipped data files,
// each as a whole turn (the room drawn, the line read, the command run),
// beside a turn that does nothing. Run on a release build:
//   tarrow_saved_day_cost [TURNS]
// or under callgrind (--toggle-collect is not needed: the phases are
// printed in CPU time).
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/game.h"
#include "present/screen_presenter.h"
#include "support/memory_io.h"
#include "support/paths.h"

namespace {

double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const int turns = argc > 1 ? std::max(1, std::atoi(argv[1])) : 500;
  const fs::path folder = fs::temp_directory_path() / ("tarrow-cost-" + std::to_string(getpid()));
  tarrow::testing::MemoryIo memory;
  tarrow::Console console(memory);
  tarrow::ScreenPresenter presenter(console);
  tarrow::Game game(presenter, fs::path(tarrow::test_paths::SourceDir()) / "gamefiles", folder);
  game.LoadFiles();
  // Into the house, something in the backpack, and a first save (the data
  // files are read for their checksum once a run).
  for (const char* line : {"north", "north", "take frogger", "save cost"}) {
    memory.Type(std::string(line) + "\n");
    game.PlayTurn();
  }
  auto phase = [&](const char* line, int count) {
    double start = CpuSeconds();
    for (int i = 0; i < count; ++i) {
      memory.Type(std::string(line) + "\n");
      game.PlayTurn();
    }
    return (CpuSeconds() - start) / count * 1e6;
  };
  double nothing = phase("look nothing", turns);
  double save = phase("save cost", turns);
  double restore = phase("restore cost", turns);
  // Turns for undo to take back, short of five o'clock.
  const int waits = std::min(turns, 80);
  phase("wait", waits);
  double undo = phase("undo", waits);
  std::printf("CPU per turn, in microseconds: nothing %.1f, save %.1f, restore %.1f, undo %.1f\n",
              nothing, save, restore, undo);
  std::printf("the commands alone: save %.1f, restore %.1f, undo %.1f\n", save - nothing,
              restore - nothing, undo - nothing);
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  return 0;
}
