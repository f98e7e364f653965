#pragma once

// How the day ends. Where the player stands at 5:00 pm (the bank or
// anywhere else) and whether he took the gun and the pills pick one of eight
// endings. The losing ones start the same day again; the winning ones end
// the game, most of them with the credits.

#include <optional>
#include <string_view>

#include "story/story_flags.h"

namespace tarrow {

// What follows an ending's passage.
enum class Aftermath { kRestart, kCredits, kNoCredits, kEpilogue };

struct Ending {
  std::string_view passage;
  Aftermath then;
};

// The ending that the player's place and deeds have earned; none while the
// player is dying (the death scene takes him back to the morning).
std::optional<Ending> EndingFor(std::string_view room, const StoryFlags& flags);

}  // namespace tarrow
