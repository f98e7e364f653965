/*
 * Formats a dollar amount by handing it to the decimal helper.
 */
#include "story/wallet.h"

#include "story/decimal.h"

namespace tarrow {

std::string FormatMoney(float money) { return decimal::TwoDecimals(money); }

}  // namespace tarrow
