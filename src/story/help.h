#pragma once

// The help boxes of the title menu and of the game.

#include <string>

#include "console/console.h"

namespace tarrow {

// The 26 framed rows of a help box, each 79 characters and a line feed. The
// title menu's page and the in-game one differ in two rows.
enum class HelpBoxKind { kTitleMenu, kInGame };
std::string HelpBox(HelpBoxKind kind);

// A help box in bright red at the cursor, then a wait for Enter with the
// typing unseen (black on black); leaves the attribute bright white.
void ShowHelpBox(Console& console, HelpBoxKind kind);

// The in-game help box; waits for Enter, then clears the screen.
void ShowHelp(Console& console);

}  // namespace tarrow
