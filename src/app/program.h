#pragma once

// The program from the title menu to the end of the game.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "console/console.h"
#include "present/presenter.h"

namespace tarrow {

// Where saved days are kept. Without a folder nothing is ever read or
// written; with one, a day left in the middle (by quit, the end of the
// input or a signal) is kept there.
struct SaveSettings {
  std::optional<std::filesystem::path> folder;
  // The day is kept after every turn that changed it (where the program
  // can be stopped without warning).
  bool keepEveryTurn = false;
};

// The whole program told through `presenter`: the title menu, its help and
// credits pages, a game, the goodbye. Returns the exit status. What the
// player must still read once the console is given back (a day that could
// not be kept) goes to `toldAtEnd`, when given.
int RunProgram(Presenter& presenter, const std::filesystem::path& gameFiles,
               TitleMotion motion = TitleMotion::kSlideIn, const SaveSettings& saves = {},
               std::vector<std::string>* toldAtEnd = nullptr);

// The same on a console's screen (and told as plain lines beside it, where
// the console has a reader for them: see Console::Narrates).
int RunProgram(Console& console, const std::filesystem::path& gameFiles,
               TitleMotion motion = TitleMotion::kSlideIn, const SaveSettings& saves = {},
               std::vector<std::string>* toldAtEnd = nullptr);

}  // namespace tarrow
