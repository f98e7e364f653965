#pragma once

// The program from the title menu to the end of the game.

#include <filesystem>
#include <optional>

#include "console/console.h"
#include "present/presenter.h"

namespace tarrow {

// Where saved days are kept, and when the day in progress is kept at the
// end. Without a folder nothing is ever read or written.
struct SaveSettings {
  std::optional<std::filesystem::path> folder;
  // The input ending (the keyboard's Ctrl-D, a closed terminal, a signal)
  // keeps the day too, not only quitting.
  bool keepAtEndOfInput = false;
  // The day is kept after every turn that changed it (where the program
  // can be stopped without warning).
  bool keepEveryTurn = false;
};

// The whole program on a console: the title menu, its help and credits
// pages, a game, the goodbye. Returns the exit status.
int RunProgram(Console& console, const std::filesystem::path& gameFiles,
               TitleMotion motion = TitleMotion::kSlideIn, const SaveSettings& saves = {});

}  // namespace tarrow
