#pragma once

// The program from the title menu to the end of the game.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "story/credits.h"

namespace tarrow {

// How the title page comes on screen: sliding down from the top, or at once
// (for players who prefer no motion).
enum class TitleMotion { kSlideIn, kStill };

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

// The title menu; returns the choice 1 to 4 (4 when the input has ended),
// or 5 when `continueWith` names a kept day to continue.
int TitleMenu(Console& console, TitleMotion motion = TitleMotion::kSlideIn,
              std::string_view continueWith = {});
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
