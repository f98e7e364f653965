#include "story/wallet.h"

#include <charconv>

#include "console/screen_layout.h"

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

void ShowWallet(ConsoleTrio& trio, float money) {
  // The cursor field takes the wallet's place even when the screen query
  // fails and nothing is shown.
  constexpr Coord kWallet{layout::kWalletColumn, layout::kWatchRow};
  trio.cursor = kWallet;
  if (!trio.TryPlaceAt(kWallet.col, kWallet.row)) return;
  Console& console = *trio.console;
  console.SetAttribute(kBlackOnRed);
  console.Write(" Wallet: $" + FormatMoney(money) + " ");
}

}  // namespace tarrow
