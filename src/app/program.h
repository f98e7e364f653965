#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "console/console.h"
#include "story/credits.h"

namespace tarrow {

// How the title page comes on screen: sliding down from the top, or at once
// (for players who prefer no motion).
enum class TitleMotion { kSlideIn, kStill };

// The whole program on a console: the title menu, its help and credits
// pages, a game, the goodbye. Returns the exit status.
int RunProgram(Console& console, const std::filesystem::path& gameFiles,
               TitleMotion motion = TitleMotion::kSlideIn);

// The title menu; returns the choice 1 to 4 (4 when the input has ended).
int TitleMenu(Console& console, TitleMotion motion = TitleMotion::kSlideIn);
void HelpScreen(Console& console);
void CreditsScreen(Console& console);
void ExitPrompt(Console& console);
// Gives the game the whole window.
void FullScreenSwitch(Console& console);

// The lines of the title page, top to bottom.
const std::array<std::string, 29>& TitlePage();

}  // namespace tarrow
