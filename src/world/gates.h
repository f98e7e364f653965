#pragma once

// The exits that name no room (a wall, the gates) and what each one does.

#include <array>
#include <string_view>

#include "story/flag_condition.h"
#include "story/rooms.h"
#include "story/story_flags.h"
#include "world/word_lists.h"

namespace tarrow {

// The words of the exits that are gates (word_list::kNone: no way at all).
namespace exit_word {
inline constexpr std::string_view kPawnDoor = "pawn";
inline constexpr std::string_view kGuide = "guide";
inline constexpr std::string_view kGuard = "Guard";
inline constexpr std::string_view kTicketGate = "FairGround";
inline constexpr std::string_view kLockedDoor = "Locked";
}  // namespace exit_word

// One way a gate can go. The rows of a gate are tried top to bottom; the
// first whose room and flags hold is what happens. A row with `leadsTo`
// lets the player through into that room; any other row refuses him with
// `refusal`, told below the room (drawn again first when `showsRoomAgain`),
// and sets him down in `setsDownIn` when it names a room.
struct Gate {
  std::string_view word;
  // The room the row holds in; any room when empty.
  std::string_view onlyIn = {};
  std::array<FlagIs, 3> when = {};
  std::string_view leadsTo = {};
  std::string_view refusal = {};
  bool showsRoomAgain = false;
  std::string_view setsDownIn = {};
};

namespace gate_text {
inline constexpr std::string_view kPawnDoorShut = "How do you expect to go that way?\n";
inline constexpr std::string_view kNoWay = "There is no valid way to go\n";
inline constexpr std::string_view kGuideWatching =
    "The guide is staring at you with a crook eye, and.\n"
    "you decide to stay with the group, and not get yelled at.";
inline constexpr std::string_view kGuard =
    "A big guard looms over you as you try to pass.\n"
    "He asks who you are, and before you can answer you back off,\n"
    "and turn around. The guard desists and continues to watch the door.\n";
inline constexpr std::string_view kNoTicket = "Sorry, you don't have a ticket to get in.\n";
inline constexpr std::string_view kLocked = "The Door is locked\n";
}  // namespace gate_text

inline constexpr Gate kGates[] = {
    // The pawn shop's back door opens once the broker has all three things.
    {.word = exit_word::kPawnDoor,
     .onlyIn = room::kPawnShop,
     .when = kPawnGateOpen,
     .leadsTo = room::kBlackMarket},
    // A pawn door found outside the pawn shop then leads to a room of that
    // name, like any exit word.
    {.word = exit_word::kPawnDoor, .when = kPawnGateOpen, .leadsTo = exit_word::kPawnDoor},
    {.word = exit_word::kPawnDoor, .refusal = gate_text::kPawnDoorShut, .showsRoomAgain = true},
    {.word = word_list::kNone, .refusal = gate_text::kNoWay, .showsRoomAgain = true},
    {.word = exit_word::kGuide,
     .when = {Off(flag::withTourGroup)},
     .leadsTo = room::kIndianGravesite},
    {.word = exit_word::kGuide,
     .refusal = gate_text::kGuideWatching,
     .setsDownIn = room::kIndianBurialGrounds},
    // The guard lets nobody through.
    {.word = exit_word::kGuard, .refusal = gate_text::kGuard},
    {.word = exit_word::kTicketGate,
     .when = {On(flag::fairPassOwned)},
     .leadsTo = room::kFairgroundsFront},
    {.word = exit_word::kTicketGate,
     .refusal = gate_text::kNoTicket,
     .setsDownIn = room::kFairgroundsParkingLot},
    // Unlocked by the player, or opened from inside by the gang when they
    // head out at a quarter to five.
    {.word = exit_word::kLockedDoor,
     .when = {On(flag::alleyDoorUnlocked)},
     .leadsTo = room::kHideout},
    {.word = exit_word::kLockedDoor, .when = {On(flag::quarterToFive)}, .leadsTo = room::kHideout},
    {.word = exit_word::kLockedDoor, .refusal = gate_text::kLocked, .showsRoomAgain = true},
};

// The first row of the gate an exit word names (the way it opens, if it
// ever does); nullptr for a room.
constexpr const Gate* FindGate(std::string_view word) {
  for (const Gate& gate : kGates) {
    if (gate.word == word) return &gate;
  }
  return nullptr;
}

// The row of the gate `word` that holds now for a player in `room`; nullptr
// when the word names a room.
inline const Gate* GateRowFor(std::string_view word, std::string_view room,
                              const StoryFlags& flags) {
  for (const Gate& gate : kGates) {
    if (gate.word != word) continue;
    if (!gate.onlyIn.empty() && gate.onlyIn != room) continue;
    if (AllHeldBy(gate.when, flags)) return &gate;
  }
  return nullptr;
}

}  // namespace tarrow
