#pragma once

// Finding texts on the in-memory screen.

#include <string>
#include <string_view>

#include "console/screen.h"

namespace tarrow::testing {

// The first row whose text (trailing blanks removed) is exactly `text`, or -1.
inline int RowOf(const Screen& screen, std::string_view text) {
  for (int row = 0; row < kScreenHeight; ++row) {
    if (screen.RowText(row) == text) return row;
  }
  return -1;
}

// How many rows read exactly `text`.
inline int CountRows(const Screen& screen, std::string_view text) {
  int count = 0;
  for (int row = 0; row < kScreenHeight; ++row) {
    if (screen.RowText(row) == text) ++count;
  }
  return count;
}

// Whether any row holds `text` somewhere.
inline bool ScreenHas(const Screen& screen, std::string_view text) {
  for (int row = 0; row < kScreenHeight; ++row) {
    if (screen.RowText(row).find(text) != std::string::npos) return true;
  }
  return false;
}

// Whether no cell holds anything but a blank.
inline bool ScreenBlank(const Screen& screen) {
  for (int row = 0; row < kScreenHeight; ++row) {
    if (!screen.RowText(row).empty()) return false;
  }
  return true;
}

}  // namespace tarrow::testing
