#pragma once

// What room the screen leaves the data files' texts.

#include <string>

#include "present/screen_layout.h"

// How much of a data file's text the screen has room for: the data checker
// holds the texts to it.
namespace tarrow::text_limits {

// Every text of the data files keeps to the width of the screen's rules.
inline constexpr int kWidth = layout::kRuleWidth;

// A room's description fills the rows between its first and the prompt
// frame: this many lines.
inline constexpr int kDescriptionLines = layout::kDescriptionRows;

// Where those rows stand, as the checker names them: "rows 3 to 19".
inline std::string DescriptionRows() {
  return "rows " + std::to_string(layout::kDescriptionRow) + " to " +
         std::to_string(layout::kPromptTopRow - 1);
}

}  // namespace tarrow::text_limits
