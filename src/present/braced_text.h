#pragma once

// The highlighted parts of the game's own texts: status lines and the
// answers of the fixed things mark them with braces.

#include <cstddef>
#include <string_view>

namespace tarrow {

// Calls `run(part, highlighted)` for each part of `text` in turn: the
// plain part before each "{", then the part in braces, and the plain rest.
template <typename Run>
void ForEachBracedPart(std::string_view text, Run&& run) {
  while (!text.empty()) {
    std::size_t open = text.find('{');
    run(text.substr(0, open), false);
    if (open == std::string_view::npos) return;
    std::size_t close = text.find('}', open);
    run(text.substr(open + 1, close - open - 1), true);
    text = close == std::string_view::npos ? std::string_view{} : text.substr(close + 1);
  }
}

}  // namespace tarrow
