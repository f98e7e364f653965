#pragma once

// The program from the title menu to the end of the game.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "story/credits.h"

namespace tarrow {

// How the title page comes on screen: sliding down from the top, or at once
// (for players who prefer no motion).
enum class TitleMotion { kSlideIn, kStill };

// Where saved days are kept. Without a folder nothing is ever read or
// written; with one, a day left in the middle (by quit, the end of the
// input or a signal) is kept there.
struct SaveSettings {
  std::optional<std::filesystem::path> folder;
  // The day is kept after every turn that changed it (where the program
  // can be stopped without warning).
  bool keepEveryTurn = false;
};

// The whole program on a console: the title menu, its help and credits
// pages, a game, the goodbye. Returns the exit status. What the player must
// still read once the console is given back (a day that could not be
// kept) goes to `toldAtEnd`, when given.
int RunProgram(Console& console, const std::filesystem::path& gameFiles,
               TitleMotion motion = TitleMotion::kSlideIn, const SaveSettings& saves = {},
               std::vector<std::string>* toldAtEnd = nullptr);

// The title menu; returns the choice 1 to 4 (4 when the input has ended),
// or 5 when `continueWith` names a kept day to continue. The lines of
// `notice` (why a kept day could not be continued) stand below the choices.
int TitleMenu(Console& console, TitleMotion motion = TitleMotion::kSlideIn,
              std::string_view continueWith = {}, const std::vector<std::string>& notice = {});
void HelpScreen(Console& console);
void CreditsScreen(Console& console);
void ExitPrompt(Console& console);
// Gives the game the whole window.
void FullScreenSwitch(Console& console);

// The lines of the title page, top to bottom.
const std::array<std::string, 29>& TitlePage();
// The title page's line for continuing a kept day ("2:35 pm, Bank").
std::string ContinueLine(std::string_view day);

}  // namespace tarrow
