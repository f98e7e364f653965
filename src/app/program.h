#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "console/console.h"
#include "story/credits.h"

namespace tarrow {

// The whole program on a console: the title menu, its help and credits
// pages, a game, the goodbye. Returns the exit status.
int RunProgram(Console& console, const std::filesystem::path& gameFiles);

// The title menu; returns the choice 1 to 4 (4 when the input has ended).
int TitleMenu(Console& console);
void HelpScreen(Console& console);
void CreditsScreen(Console& console);
void ExitPrompt(Console& console);
// Gives the game the whole window.
void FullScreenSwitch(Console& console);

// The lines of the title page, top to bottom.
const std::array<std::string, 29>& TitlePage();

}  // namespace tarrow
