#include "story/wallet.h"

#include <charconv>

namespace tarrow {

std::string FormatMoney(float money) {
  // Two decimals, rounded as printf's "%.2f" rounds (exactly), at a
  // fraction of its cost: the wallet is drawn every turn.
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(money),
                                    std::chars_format::fixed, 2);
  if (error != std::errc()) return "?";
  return std::string(buffer, end);
}

}  // namespace tarrow
