#pragma once

// How the day ends. Where the player stands at 5:00 pm (the bank or
// anywhere else) and whether he took the gun and the pills pick one of eight
// endings. The losing ones start the same day again; the winning ones end
// the game, most of them with the credits. Also the deaths' last scene and
// the restart of the day.

#include <optional>
#include <string_view>

#include "story/story_flags.h"

namespace tarrow {

class Game;

// What follows an ending's passage.
enum class Aftermath { kRestart, kCredits, kNoCredits, kEpilogue };

struct Ending {
  std::string_view passage;
  Aftermath then;
};

// The ending that the player's place and deeds have earned; none while the
// player is dying (the death scene takes him back to the morning).
std::optional<Ending> EndingFor(std::string_view room, const StoryFlags& flags);

// Tells the ending that the player's place and deeds have earned, and
// starts the day again after a losing one. True when the game is over;
// false when the day was started again, or when nothing was told because
// the player is dying.
bool ChooseEnding(Game& game);

// After a death: clears the screen and tells the last moments in the room
// where it happened, "You DIED!!!!" and a wait for Enter. False, with only
// the screen cleared, when no killer struck here.
bool ShowDeathScene(Game& game);

// Starts the day again after a death, and draws its first screen at once:
// the room and the watch, which reads 9:00 am.
void RestartDayAfterDeath(Game& game);

// Starts the day again: 9:00 on the porch with $500.00, an empty backpack
// and every story flag cleared except `restaurantKnown`.
void RestartDay(Game& game);

}  // namespace tarrow
