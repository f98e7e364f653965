#pragma once

// The help boxes of the title menu and of the game.

#include <string>

namespace tarrow {

// The 26 framed rows of a help box, each 79 characters and a line feed. The
// title menu's page and the in-game one differ in two rows.
enum class HelpBoxKind { kTitleMenu, kInGame };
std::string HelpBox(HelpBoxKind kind);

}  // namespace tarrow
