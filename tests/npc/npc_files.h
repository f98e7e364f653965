#pragma once

#include <array>
#include <string>
#include <string_view>

#include "console/screen.h"

namespace tarrow::testing {

// One block of a conversation file: the tag line, the text (a line of its
// own), the "*" and the six answers, each labelled with its number.
inline std::string NpcBlock(std::string_view tag, std::string_view text,
                            const std::array<std::string_view, 6>& answers) {
  std::string block = std::string(tag) + "\n" + std::string(text) + "\n*\n";
  for (std::size_t i = 0; i < answers.size(); ++i) {
    block += std::to_string(i + 1) + " " + std::string(answers[i]) + "\n";
  }
  return block + "\n";
}

// A block whose every answer leads to the same tag.
inline std::string NpcBlockAll(std::string_view tag, std::string_view text,
                               std::string_view target) {
  return NpcBlock(tag, text, {target, target, target, target, target, target});
}

// The closing block that ends a conversation.
inline std::string QuitBlock() { return NpcBlockAll("<quit>", "Goodbye.", "<quit>"); }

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
