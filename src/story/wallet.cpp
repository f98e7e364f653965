#include "story/wallet.h"

#include <cstdio>

namespace tarrow {

std::string FormatMoney(float money) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(money));
  return buffer;
}

void ShowWallet(ConsoleTrio& trio, float money) {
  trio.cursor = Coord{63, 21};
  if (!trio.TryPlaceAt(63, 21)) return;
  Console& console = *trio.console;
  console.SetAttribute(kBlackOnRed);
  console.Write(" Wallet: $" + FormatMoney(money) + " ");
}

}  // namespace tarrow
