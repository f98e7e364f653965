#pragma once

// The money as the player sees it: the wallet line and the two-decimal amount.

#include <string>

namespace tarrow {

// Dollars with two decimals, as every amount is shown.
std::string FormatMoney(float money);

}  // namespace tarrow
