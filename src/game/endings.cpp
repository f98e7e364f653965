#include "game/endings.h"

#include <array>
#include <string>
#include <string_view>

#include "console/screen_layout.h"
#include "game/game.h"
#include "story/credits.h"
#include "story/passages.h"
#include "world/rooms.h"

namespace tarrow {

namespace {

constexpr std::string_view kGameOver = "Press <ENTER> Your Game is now over...";

// What follows each ending, in the order of passages::kEndings: the bank
// first (neither, pills, gun, both), then home (the same order).
enum class Aftermath { kRestart, kCredits, kNoCredits, kEpilogue };
constexpr std::array<Aftermath, 8> kAftermaths = {
    Aftermath::kRestart, Aftermath::kRestart, Aftermath::kCredits,   Aftermath::kEpilogue,
    Aftermath::kRestart, Aftermath::kRestart, Aftermath::kNoCredits, Aftermath::kEpilogue,
};

// Waiting for Enter takes one typed line, whatever it holds; once the input
// has ended it returns at once.
void WaitForEnter(Console& console) { console.SkipLine(); }

}  // namespace

bool ChooseEnding(Game& game) {
  Console& console = *game.trio.console;
  const std::string room = game.world.CurrentRoom();
  console.SetAttribute(kYellow);

  const StoryFlags& f = game.flags;
  // A dying player has no ending to see: the death scene takes him back to
  // the morning.
  if (!f.IsClear(flag::playerDied)) return false;
  const bool inBank = room == room::kBank;
  const std::size_t ending =
      (inBank ? 0 : 4) + (f.IsSet(flag::gunTaken) ? 2 : 0) + (f.IsSet(flag::pillsTaken) ? 1 : 0);
  console.Write(passages::kEndings[ending]);

  switch (kAftermaths[ending]) {
    case Aftermath::kRestart:
      game.trio.MoveTo(game.trio.cursor.col, layout::kEndingEnterRow);
      console.Write(layout::kPressEnter);
      WaitForEnter(console);
      RestartDay(game);
      return false;
    case Aftermath::kCredits:
      console.Write(kGameOver);
      WaitForEnter(console);
      RollCredits(console);
      return true;
    case Aftermath::kNoCredits:
      console.Write(kGameOver);
      WaitForEnter(console);
      return true;
    case Aftermath::kEpilogue:
      console.Write(layout::kPressEnter);
      WaitForEnter(console);
      console.ClearScreen();
      console.Write(passages::kEpilogue);
      console.Write(kGameOver);
      WaitForEnter(console);
      RollCredits(console);
      return true;
  }
  return false;
}

void ShowDeathScene(Game& game) {
  Console& console = *game.trio.console;
  console.ClearScreen();
  const std::string room = game.world.CurrentRoom();
  const StoryFlags& f = game.flags;
  const bool died = f.IsSet(flag::playerDied);

  std::string_view passage;
  if (room == room::kBackOfAlley && died) {
    passage = passages::kDeathBackOfAlley;
  } else if (room == room::kHideout && died && f.IsSet(flag::knifeManWindow)) {
    passage = passages::kDeathKnife;
  } else if (room == room::kHideout && died && f.IsSet(flag::shotgunManWindow)) {
    passage = passages::kDeathShotgun;
  } else {
    return;
  }
  // Told in the colours of the status lines that led here.
  console.Write(passage);
  game.trio.MoveTo(0, layout::kUseAnswerRow);
  console.Write("You DIED!!!!\n");
  console.Write(layout::kPressEnter);
  // Keys pressed while the killer struck are not an answer to this page.
  console.DiscardTypeAhead();
  WaitForEnter(console);

  RestartDay(game);
  game.world.LoadRoom(game.worldFile);
  game.world.ShowRoom();
  console.SetAttribute(kBlackOnRed);
  game.clock.ShowWatch();
}

void RestartDay(Game& game) {
  game.trio.console->ClearScreen();
  // Only the restaurant tip, the last flag, is carried into the new day.
  static_assert(flag::restaurantKnown == StoryFlags::kCount - 1);
  for (int number = 0; number < flag::restaurantKnown; ++number) game.flags[number] = 0;
  game.inventory.Clear();
  game.money = Game::kStartingMoney;
  game.world.SetRoom(room::kStartofGame);
  game.clock.Reset();
  game.NoteDayStart();
}

}  // namespace tarrow
