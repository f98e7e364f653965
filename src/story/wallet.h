#pragma once

#include <string>

namespace tarrow {

class Game;

// The wallet beside the watch: " Wallet: $500.00 " at column 63, row 21.
void ShowWallet(Game& game);

// The in-game help box; waits for Enter, then clears the screen.
void ShowHelp(Game& game);

// The 26 framed rows of a help box, each 79 characters and a line feed. The
// title menu's page and the in-game one differ in two rows.
enum class HelpBoxKind { kTitleMenu, kInGame };
std::string HelpBox(HelpBoxKind kind);

// Dollars with two decimals, as every amount is shown.
std::string FormatMoney(float money);

}  // namespace tarrow
