#pragma once

#include <string_view>

#include "world/rooms.h"

// The exits of a room record that name no room: a wall, and the gates that
// the story opens or keeps shut.
namespace tarrow {

namespace exit_word {
inline constexpr std::string_view kNoWay = "None";
inline constexpr std::string_view kPawnDoor = "pawn";
inline constexpr std::string_view kGuide = "guide";
inline constexpr std::string_view kGuard = "Guard";
inline constexpr std::string_view kTicketGate = "FairGround";
inline constexpr std::string_view kLockedDoor = "Locked";
}  // namespace exit_word

// Where a gate leads once it opens (the guarded door never does), and the
// one room whose exit it must be, if any.
struct Gate {
  std::string_view word;
  std::string_view leadsTo;
  std::string_view onlyIn = {};
};

inline constexpr Gate kGates[] = {
    {.word = exit_word::kPawnDoor, .leadsTo = room::kBlackMarket, .onlyIn = room::kPawnShop},
    {.word = exit_word::kGuide, .leadsTo = room::kIndianGravesite},
    {.word = exit_word::kGuard, .leadsTo = {}},
    {.word = exit_word::kTicketGate, .leadsTo = room::kFairgroundsFront},
    {.word = exit_word::kLockedDoor, .leadsTo = room::kHideout},
};

// The gate an exit word names; nullptr for a room (or the wall).
constexpr const Gate* FindGate(std::string_view word) {
  for (const Gate& gate : kGates) {
    if (gate.word == word) return &gate;
  }
  return nullptr;
}

}  // namespace tarrow
