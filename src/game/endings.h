#pragma once

#include "console/console.h"
#include "story/credits.h"

namespace tarrow {

class Game;

// How the day ends. Where the player stands at 5:00 pm (the bank or
// anywhere else) and whether he took the gun and the pills pick one of eight
// endings. The losing ones start the same day again; the winning ones end
// the game, most of them with the credits.

// Tells the ending that the player's place and deeds have earned. True when
// the game is over; false when the day was started again, or when nothing
// was told because the player is dying.
bool ChooseEnding(Game& game);

// After a death: the last moments in the room where it happened, "You
// DIED!!!!", a wait for Enter, and the morning again, drawn with the watch.
void ShowDeathScene(Game& game);

// Starts the day again: 9:00 on the porch with $500.00, an empty backpack
// and every story flag cleared except `restaurantKnown`.
void RestartDay(Game& game);

}  // namespace tarrow
