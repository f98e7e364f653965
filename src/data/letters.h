#pragma once

// Letters of the game's words without regard to case. The words of the
// data files, of the commands and of save names are ASCII: only A to Z
// have another case, whatever the system's locale says.

#include <cstddef>
#include <string_view>

namespace tarrow {

constexpr char LowerLetter(char ch) {
  return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

constexpr bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerLetter(a[i]) != LowerLetter(b[i])) return false;
  }
  return true;
}

}  // namespace tarrow
