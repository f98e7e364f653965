/*
 * Turns the player's room and the gun and pills flags into one of eight endings, tells it, and
 * puts the day back to its start after a losing one. Deaths go another way: the scene is told
 * first and the restart is a separate call, which must come second because it clears the flags and
 * changes the room that the killer is looked up by.
 */
#include "game/endings.h"

#include <array>
#include <string>

#include "game/day_events.h"
#include "game/game.h"
#include "game/presenter.h"
#include "story/passages.h"
#include "world/rooms.h"

namespace tarrow {

namespace {

// What follows each ending, in the order of passages::kEndings: the bank
// first (neither, pills, gun, both), then home (the same order).
constexpr std::array<Aftermath, 8> kAftermaths = {
    Aftermath::kRestart, Aftermath::kRestart, Aftermath::kCredits,   Aftermath::kEpilogue,
    Aftermath::kRestart, Aftermath::kRestart, Aftermath::kNoCredits, Aftermath::kEpilogue,
};

}  // namespace

std::optional<Ending> EndingFor(std::string_view room, const StoryFlags& flags) {
  if (!flags.IsClear(flag::playerDied)) return std::nullopt;
  const bool inBank = room == room::kBank;
  // Bank or not picks the half, gun adds 2, pills add 1: the gun alone in the bank gives 2
  // (credits), both elsewhere 4 + 2 + 1 = 7 (epilogue).
  const std::size_t ending = (inBank ? 0 : 4) + (flags.IsSet(flag::gunTaken) ? 2 : 0) +
                             (flags.IsSet(flag::pillsTaken) ? 1 : 0);
  return Ending{passages::kEndings[ending], kAftermaths[ending]};
}

bool ChooseEnding(Game& game) {
  const std::optional<Ending> ending = EndingFor(game.world.CurrentRoom(), game.flags);
  if (!ending) return false;
  TellEnding(game.trio, *ending);
  if (ending->then != Aftermath::kRestart) return true;
  RestartDay(game);
  return false;
}

bool ShowDeathScene(Game& game) {
  game.trio.console->ClearScreen();
  const StatusRow* killer = KillerOf(game.world.CurrentRoom(), game.flags);
  if (!killer) return false;
  ShowDeathPassage(game.trio, killer->deathPassage);
  return true;
}

void RestartDayAfterDeath(Game& game) {
  RestartDay(game);
  game.world.LoadRoom(game.worldFile);
  game.world.ShowRoom();
  game.trio.console->SetAttribute(kBlackOnRed);
  ShowWatch(game.trio, game.clock);
}

void RestartDay(Game& game) {
  game.trio.console->ClearScreen();
  // Only the restaurant tip, the last flag, is carried into the new day.
  static_assert(flag::restaurantKnown == StoryFlags::kCount - 1);
  // This also clears playerDied, without which EndingFor would keep returning nothing.
  for (int number = 0; number < flag::restaurantKnown; ++number) game.flags[number] = 0;
  game.inventory.Clear();
  game.money = Game::kStartingMoney;
  game.world.SetRoom(room::kStartofGame);
  game.clock.Reset();
  // Comes last, so that the day start it records is the reset state.
  game.NoteDayStart();
}

}  // namespace tarrow
