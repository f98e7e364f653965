#pragma once

// The money as the player sees it: the wallet line and the two-decimal amount.

#include <string>

#include "console/console_trio.h"

namespace tarrow {

// The money in the wallet at the start of every day.
inline constexpr float kStartingMoney = 500.0f;

// The wallet beside the watch: " Wallet: $500.00 ", on the watch's row.
void ShowWallet(ConsoleTrio& trio, float money);

// Dollars with two decimals, as every amount is shown.
std::string FormatMoney(float money);

}  // namespace tarrow
