#pragma once

// The money as the player sees it: the wallet line and the two-decimal amount.

#include <string>

namespace tarrow {

// The money in the wallet at the start of every day.
inline constexpr float kStartingMoney = 500.0f;

// Dollars with two decimals, as every amount is shown.
std::string FormatMoney(float money);

// What the wallet shows: "Wallet: $500.00".
inline std::string WalletText(float money) { return "Wallet: $" + FormatMoney(money); }

}  // namespace tarrow
