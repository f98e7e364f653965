#include "story/wallet.h"

#include "console/screen_layout.h"
#include "story/decimal.h"

namespace tarrow {

std::string FormatMoney(float money) { return decimal::TwoDecimals(money); }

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
