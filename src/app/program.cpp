#include "app/program.h"

#include <optional>
#include <string>
#include <vector>

#include "game/game.h"
#include "present/narrated_screen_presenter.h"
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
               const SaveSettings& saves, std::vector<std::string>* toldAtEnd) {
  if (console.Narrates()) {
    NarratedScreenPresenter presenter(console, motion);
    return RunProgram(presenter, gameFiles, motion, saves, toldAtEnd);
  }
  ScreenPresenter presenter(console, motion);
  return RunProgram(presenter, gameFiles, motion, saves, toldAtEnd);
}

int RunProgram(Presenter& presenter, const std::filesystem::path& gameFiles, TitleMotion motion,
               const SaveSettings& saves, std::vector<std::string>* toldAtEnd) {
  Game game(presenter, gameFiles, saves.folder);
  if (saves.keepEveryTurn) game.KeepDayAtEveryPrompt();
  presenter.Open();
  game.LoadFiles();
  std::vector<std::string> notice;
  std::optional<DayState> kept = game.DayToContinue(notice);
  // A new game would take the kept day's place: the title asks first, and
  // New Game chosen again is the answer.
  bool askedToReplace = false;
  for (;;) {
    const int choice =
        presenter.AskTitleChoice({.motion = askedToReplace ? TitleMotion::kStill : motion,
                                  .continueWith = kept ? DayLabel(*kept) : "",
                                  .notice = notice});
    if (choice == kContinue) {
      if (game.Resume(*kept)) break;
      kept.reset();
    }
    if (choice == kNewGame && kept && !askedToReplace) {
      notice = SavedDays::ReplaceQuestion(*kept);
      askedToReplace = true;
      continue;
    }
    if (askedToReplace) {
      notice.clear();
      askedToReplace = false;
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
  // The day is kept before anything else can end the program: the player
  // reads what came of it here, and once more after the console is given
  // back (a closing window or a signal leaves no time to read it here).
  const std::vector<std::string> told = game.KeepDay();
  if (toldAtEnd != nullptr) *toldAtEnd = told;
  presenter.SayGoodbye(told);
  return 0;
}

}  // namespace tarrow
