#pragma once

// Conditions on story flags, as the program's tables state them.

#include <array>
#include <cstdint>

#include "story/story_flags.h"

namespace tarrow {

// A story flag that must hold the given value; no flag when `flag` is -1.
// The rows of the program's tables name the flags they wait for with it.
struct FlagIs {
  int flag = -1;
  std::uint8_t value = 1;

  bool HeldBy(const StoryFlags& flags) const { return flag < 0 || flags[flag] == value; }
};

constexpr FlagIs On(int flag) { return {flag, 1}; }
constexpr FlagIs Off(int flag) { return {flag, 0}; }

// Every condition of a row holds.
template <typename Conditions>
bool AllHeldBy(const Conditions& conditions, const StoryFlags& flags) {
  for (const FlagIs& condition : conditions) {
    if (!condition.HeldBy(flags)) return false;
  }
  return true;
}

// The telephone rings and nobody has answered it yet: it is heard, and
// using it answers it.
inline constexpr std::array<FlagIs, 3> kPhoneUnanswered = {On(flag::phoneRinging),
                                                           Off(flag::phoneAnswered)};

// The pawn broker opens the gate to the back of his shop once Frogger, the
// vase and the idol have all reached him: the way south and the line that
// tells of it.
inline constexpr std::array<FlagIs, 3> kPawnGateOpen = {
    On(flag::froggerGivenToBroker), On(flag::vaseGivenToBroker), On(flag::idolGivenToBroker)};

}  // namespace tarrow
