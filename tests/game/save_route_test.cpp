// Every day of the moves files, saved at every prompt and restored in a new
// game, plays on exactly as it did; every turn that changed something, taken
// back and played again, leaves the same screen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "game/game.h"
#include "present/screen_presenter.h"
#include "support/fixtures.h"
#include "support/forwarding_presenter.h"
#include "support/paths.h"

namespace tarrow {
namespace save_route_test {

namespace fs = std::filesystem;

std::vector<std::string> MovesFiles() {
  std::vector<std::string> names;
  for (const auto& entry :
       fs::directory_iterator(fs::path(test_paths::SourceDir()) / "tests/e2e")) {
    if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A folder for saved days, removed afterwards.
class SaveFolder {
 public:
  SaveFolder() {
    static std::atomic<int> count{0};
    // Memory-backed where there is such a folder: every save waits for
    // the disk, and the tests save hundreds of times.
    std::error_code error;
    fs::path base =
        fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
    path_ = base / ("tarrow-saves-" + std::to_string(getpid()) + "-" + std::to_string(count++));
  }
  ~SaveFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  SaveFolder(const SaveFolder&) = delete;
  SaveFolder& operator=(const SaveFolder&) = delete;
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// What undo works from, watched on the way to the screen: the day at each
// command prompt, and whether the day was started again (by an ending or a
// death) before it.
class UndoWatch : public testing::ForwardingPresenter {
 public:
  using ForwardingPresenter::ForwardingPresenter;

  void Watch(const Game& game) { game_ = &game; }
  // Forgets the turn before.
  void NewTurn() {
    atPrompt_.reset();
    startedAgain_ = false;
  }
  // The day at this turn's prompt; none when there was no prompt.
  const std::optional<DayState>& AtPrompt() const { return atPrompt_; }
  bool StartedAgain() const { return startedAgain_; }

  std::string AskCommand(const Completer& completer, std::size_t longest) override {
    atPrompt_ = game_->CaptureDay();
    return ForwardingPresenter::AskCommand(completer, longest);
  }
  void ShowDeath(std::string_view passage) override {
    startedAgain_ = true;
    ForwardingPresenter::ShowDeath(passage);
  }
  void TellEnding(const std::optional<Ending>& ending) override {
    if (ending && ending->then == Aftermath::kRestart) startedAgain_ = true;
    ForwardingPresenter::TellEnding(ending);
  }

 private:
  const Game* game_ = nullptr;
  std::optional<DayState> atPrompt_;
  bool startedAgain_ = false;
};

// The game as the transcript plays it, line by line from a script, with its
// screens at every wait for a line: the wait for line i is Prompts()[i].
class Session {
 public:
  Session(const std::vector<std::string>& lines, const fs::path& saves)
      : game_(watch_, fs::path(test_paths::SourceDir()) / "gamefiles", saves), saves_(saves) {
    watch_.Watch(game_);
    mc_.io().SetKeyboard(false);
    for (const std::string& line : lines) mc_.io().Type(line + "\n");
    total_ = mc_.io().UnreadBursts();
    game_.LoadFiles();
    presenter_.AskTitleChoice({});
  }
  // Lines read so far.
  int Consumed() const { return total_ - mc_.memory.UnreadBursts(); }
  Game& game() { return game_; }
  UndoWatch& watch() { return watch_; }
  const fs::path& Saves() const { return saves_; }
  const std::vector<Screen>& Prompts() const { return mc_.memory.Prompts(); }

 private:
  testing::MemoryConsole mc_;
  ScreenPresenter presenter_{mc_.console};
  UndoWatch watch_{presenter_};
  Game game_;
  fs::path saves_;
  int total_ = 0;
};

// The command prompt: the frame drawn, the cursor just after ">> ".
bool IsCommandPrompt(const Screen& screen) {
  return screen.Cursor() == Coord{3, 22} && testing::TrimRight(screen.RowText(22)) == ">>" &&
         screen.RowText(20).starts_with(std::string(80, '*'));
}

// One turn of the straight run: the lines it read, [first, end).
struct Turn {
  int first;
  int end;
};

// The moves played straight through, turn by turn, with which turns undo
// could take back.
struct StraightRun {
  std::vector<std::string> lines;
  std::vector<Screen> prompts;
  std::vector<Turn> turns;
  // For each turn: the turn that undo right after it would take back, or
  // -1 when there is none.
  std::vector<int> takenBack;
  Game::End end = Game::End::kNotYet;
  // The day kept when the game was left, empty when none.
  std::string kept;
};

// The day a game that has ended keeps for later (empty when it keeps none).
std::string KeptAtTheEnd(Session& session) {
  const fs::path file = session.Saves() / "autosave";
  std::error_code ignored;
  fs::remove(file, ignored);
  EXPECT_EQ(session.game().KeepDay(), std::vector<std::string>{});
  std::string text = testing::ReadFile(file);
  fs::remove(file, ignored);
  return text;
}

StraightRun PlayStraight(const std::vector<std::string>& lines, const fs::path& saves) {
  StraightRun run;
  run.lines = lines;
  Session session(lines, saves);
  // The turns undo can take back, as undo keeps them: each turn whose
  // command changed the day, until the day is started again.
  std::vector<int> changing;
  for (;;) {
    int first = session.Consumed();
    session.watch().NewTurn();
    int result = session.game().PlayTurn();
    int turn = static_cast<int>(run.turns.size());
    run.turns.push_back(Turn{first, session.Consumed()});
    if (session.watch().StartedAgain()) changing.clear();
    const std::optional<DayState>& atPrompt = session.watch().AtPrompt();
    if (result != 1 && atPrompt && session.game().CaptureDay() != *atPrompt) {
      changing.push_back(turn);
    }
    run.takenBack.push_back(changing.empty() ? -1 : changing.back());
    if (result == 1) break;
  }
  run.prompts = session.Prompts();
  run.end = session.game().HowItEnded();
  run.kept = KeptAtTheEnd(session);
  return run;
}

class SaveRoute : public ::testing::TestWithParam<std::string> {};

TEST_P(SaveRoute, RestoredInANewGameEveryPromptPlaysOnTheSame) {
  const std::vector<std::string> lines = testing::RouteLines(GetParam() + ".txt");
  SaveFolder saves;
  const StraightRun straight = PlayStraight(lines, saves.Path());
  // One wait per line (the last line, for the goodbye, is left unread).
  ASSERT_GE(straight.prompts.size(), lines.size() - 1);

  // One game saves at every command prompt, in a slot named by the line.
  std::vector<std::string> withSaves;
  std::vector<int> savedAt;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i < straight.prompts.size() && IsCommandPrompt(straight.prompts[i])) {
      withSaves.push_back("save at" + std::to_string(i));
      savedAt.push_back(static_cast<int>(i));
    }
    withSaves.push_back(lines[i]);
  }
  ASSERT_FALSE(savedAt.empty());
  {
    Session saving(withSaves, saves.Path());
    while (saving.game().PlayTurn() != 1) {
    }
    EXPECT_EQ(saving.game().HowItEnded(), straight.end);
  }

  for (int at : savedAt) {
    SCOPED_TRACE("restored at line " + std::to_string(at + 1) + ": " +
                 lines[static_cast<std::size_t>(at)]);
    std::vector<std::string> resumed = {"1", "restore at" + std::to_string(at)};
    resumed.insert(resumed.end(), lines.begin() + at, lines.end());
    Session session(resumed, saves.Path());
    while (session.game().PlayTurn() != 1) {
    }
    const std::vector<Screen>& prompts = session.Prompts();
    ASSERT_EQ(prompts.size() - 2, straight.prompts.size() - static_cast<std::size_t>(at));
    // The restored day's room, watch and wallet, as they were at the save.
    const Screen& restored = prompts[2];
    EXPECT_EQ(restored.RowText(23).substr(0, 9), "Restored ");
    for (int row = 0; row < 22; ++row) {
      ASSERT_EQ(restored.RowText(row), straight.prompts[static_cast<std::size_t>(at)].RowText(row))
          << "row " << row;
    }
    // From the next line on, the very same screens.
    for (std::size_t m = 1; 2 + m < prompts.size(); ++m) {
      ASSERT_TRUE(prompts[2 + m] == straight.prompts[static_cast<std::size_t>(at) + m])
          << "at line " << at + m + 1 << ":\n"
          << testing::TrimRight(prompts[2 + m].RowText(0)) << "\n"
          << testing::TrimRight(prompts[2 + m].RowText(21));
    }
    EXPECT_EQ(session.game().HowItEnded(), straight.end);
    // The same day is kept at the end; a game that only restored a day
    // just begun keeps that day, where the straight one had nothing to keep.
    const std::string kept = KeptAtTheEnd(session);
    if (straight.kept.empty() && !kept.empty()) {
      EXPECT_EQ(kept, testing::ReadFile(saves.Path() / ("at" + std::to_string(at) + ".save")));
    } else {
      EXPECT_EQ(kept, straight.kept);
    }
  }
}

TEST_P(SaveRoute, UndoneTurnPlayedAgainLeavesTheSameScreen) {
  const std::vector<std::string> lines = testing::RouteLines(GetParam() + ".txt");
  SaveFolder saves;
  const StraightRun straight = PlayStraight(lines, saves.Path());

  // One game plays the day with, after every turn followed by a command
  // prompt, an undo and the turns it took back played again.
  std::vector<std::string> played;
  struct Check {
    int promptAfterUndo;
    int promptAfterReplay;
    int straightPrompt;
    std::string takenBack;
  };
  std::vector<Check> checks;
  std::size_t next = 0;
  auto playUpTo = [&](int end) {
    for (; next < static_cast<std::size_t>(end); ++next) played.push_back(lines[next]);
  };
  for (std::size_t t = 0; t < straight.turns.size(); ++t) {
    const Turn& turn = straight.turns[t];
    playUpTo(turn.end);
    if (turn.end >= static_cast<int>(std::min(lines.size(), straight.prompts.size())) ||
        !IsCommandPrompt(straight.prompts[static_cast<std::size_t>(turn.end)])) {
      continue;
    }
    Check check;
    check.straightPrompt = turn.end;
    played.push_back("undo");
    check.promptAfterUndo = static_cast<int>(played.size());
    int from = straight.takenBack[t];
    if (from >= 0) {
      const Turn& undone = straight.turns[static_cast<std::size_t>(from)];
      int command = undone.first;
      while (!IsCommandPrompt(straight.prompts[static_cast<std::size_t>(command)])) ++command;
      check.takenBack = "Taken back: " + lines[static_cast<std::size_t>(command)];
      for (int line = undone.first; line < turn.end; ++line) {
        played.push_back(lines[static_cast<std::size_t>(line)]);
      }
    } else {
      check.takenBack = "Nothing to take back.";
    }
    check.promptAfterReplay = static_cast<int>(played.size());
    checks.push_back(check);
  }
  playUpTo(static_cast<int>(lines.size()));
  ASSERT_FALSE(checks.empty());

  Session session(played, saves.Path());
  while (session.game().PlayTurn() != 1) {
  }
  const std::vector<Screen>& prompts = session.Prompts();
  ASSERT_GE(prompts.size(), played.size() - 1);
  for (const Check& check : checks) {
    SCOPED_TRACE("undo after line " + std::to_string(check.straightPrompt));
    const Screen& afterUndo = prompts[static_cast<std::size_t>(check.promptAfterUndo)];
    EXPECT_EQ(testing::TrimRight(afterUndo.RowText(26)).substr(0, check.takenBack.size()),
              check.takenBack);
    if (check.takenBack == "Nothing to take back.") continue;
    ASSERT_TRUE(prompts[static_cast<std::size_t>(check.promptAfterReplay)] ==
                straight.prompts[static_cast<std::size_t>(check.straightPrompt)])
        << testing::TrimRight(prompts[static_cast<std::size_t>(check.promptAfterReplay)].RowText(0))
        << " / "
        << testing::TrimRight(
               straight.prompts[static_cast<std::size_t>(check.straightPrompt)].RowText(0));
  }
  EXPECT_EQ(session.game().HowItEnded(), straight.end);
  EXPECT_EQ(KeptAtTheEnd(session), straight.kept);
}

INSTANTIATE_TEST_SUITE_P(MovesFiles, SaveRoute, ::testing::ValuesIn(MovesFiles()),
                         [](const auto& info) { return info.param; });

}  // namespace save_route_test
}  // namespace tarrow
