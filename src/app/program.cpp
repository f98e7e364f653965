#include "app/program.h"

#include <string>

#include "game/game.h"
#include "present/screen_presenter.h"

namespace tarrow {

namespace {

// The title menu's choices.
constexpr int kNewGame = 1;
constexpr int kHelpScreen = 2;
constexpr int kCredits = 3;
constexpr int kQuit = 4;
constexpr int kContinue = 5;

}  // namespace

int RunProgram(Console& console, const std::filesystem::path& gameFiles, TitleMotion motion,
               const SaveSettings& saves) {
  ScreenPresenter presenter(console);
  Game game(presenter, gameFiles);
  game.saveFolder = saves.folder;
  game.keepEveryTurn = saves.keepEveryTurn;
  presenter.Open();
  game.LoadFiles();
  std::optional<DayState> kept = game.KeptDay();
  for (;;) {
    const int choice =
        presenter.AskTitleChoice({.motion = motion, .continueWith = kept ? DayLabel(*kept) : ""});
    if (choice == kContinue) {
      if (game.Resume(*kept)) break;
      kept.reset();
    }
    if (choice == kNewGame) break;
    if (choice == kHelpScreen) presenter.ShowHelp(HelpBoxKind::kTitleMenu);
    if (choice == kCredits) presenter.ShowCredits();
    if (choice == kQuit) {
      presenter.SayGoodbye({});
      return 0;
    }
  }
  while (game.PlayTurn() != 1) {
  }
  // The day is kept before anything else can end the program.
  const bool keep = game.HowItEnded() == Game::End::kQuit || saves.keepAtEndOfInput ||
                    console.TerminatingSignal() != 0;
  // What went wrong keeping it is the last thing said.
  std::string failure;
  if (keep) game.KeepDay(failure);
  presenter.SayGoodbye(failure);
  return 0;
}

}  // namespace tarrow
