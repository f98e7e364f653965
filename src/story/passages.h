#pragma once

// The prose of the end of the day: what is told at 5:00 pm, the deaths and
// the last page of the credits. Every line ends with "\n" and fits the
// 100-column screen.

#include <array>
#include <string_view>

namespace tarrow::passages {

// The eight endings, in the order they are chosen (index 0 is the first
// ending: the bank, neither gun nor pills).
extern const std::array<std::string_view, 8> kEndings;

// Told after the two happiest endings; ends with "Isn't life grand...\n\n".
extern const std::string_view kEpilogue;

// The three deaths.
extern const std::string_view kDeathBackOfAlley;
extern const std::string_view kDeathKnife;
extern const std::string_view kDeathShotgun;

// Twelve lines of block letters reading "The End" (no line feeds).
extern const std::array<std::string_view, 12> kTheEndBanner;

}  // namespace tarrow::passages
