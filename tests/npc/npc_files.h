#pragma once

// Conversation files built in a test.

#include <array>
#include <string>
#include <string_view>

#include "support/screen_text.h"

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

}  // namespace tarrow::testing
