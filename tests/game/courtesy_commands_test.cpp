// The shortcuts of other text games (l, z, wait N) and undo after a death
// or a losing ending, played on the shipped data with nothing drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "game/game.h"
#include "support/fixtures.h"
#include "support/game_day.h"
#include "support/paths.h"
#include "support/scripted_presenter.h"

namespace tarrow {
namespace {

std::filesystem::path ShippedFiles() {
  return std::filesystem::path(test_paths::SourceDir()) / "gamefiles";
}

// The lines of a moves file after the title menu's choice.
std::vector<std::string> MovesAfterTitle(const std::string& file) {
  std::vector<std::string> lines = testing::RouteLines(file);
  EXPECT_FALSE(lines.empty());
  if (!lines.empty()) lines.erase(lines.begin());
  return lines;
}

// Plays turns until only `left` lines of the script are left (or the game
// ends); false when the game ended first.
bool PlayUntilLeft(Game& game, const testing::ScriptedPresenter& presenter, std::size_t left) {
  for (int turns = 0; presenter.LinesLeft() > left; ++turns) {
    if (turns > 1000 || game.PlayTurn() == 1) return false;
  }
  return true;
}

// ---- Undo at the first prompt after a death or a losing ending

struct EndedDay {
  const char* file;
  // The lines of the moves file that follow the command that ended the
  // day: the Enters of its pages, then the quit and the goodbye.
  std::size_t linesAfterFatal;
  const char* told;
};

void PrintTo(const EndedDay& d, std::ostream* os) { *os << d.file; }

class UndoAfterTheEnd : public ::testing::TestWithParam<EndedDay> {
 protected:
  // The route up to (not including) the command that ended the day.
  std::vector<std::string> BeforeFatal() const {
    std::vector<std::string> lines = MovesAfterTitle(GetParam().file);
    lines.resize(lines.size() - GetParam().linesAfterFatal - 1);
    return lines;
  }
  // The route up to the first prompt of the day started again.
  std::vector<std::string> ToTheNewDay() const {
    std::vector<std::string> lines = MovesAfterTitle(GetParam().file);
    lines.resize(lines.size() - 2);  // quit and the goodbye
    return lines;
  }
};

TEST_P(UndoAfterTheEnd, FirstPromptTakesBackTheFatalCommand) {
  // The day as it was at the prompt of the fatal command.
  std::vector<std::string> before = BeforeFatal();
  before.push_back("quit");
  testing::ScriptedPresenter beforePresenter(before);
  Game beforeGame(beforePresenter, ShippedFiles());
  beforeGame.LoadFiles();
  ASSERT_TRUE(PlayUntilLeft(beforeGame, beforePresenter, 1));
  const std::string fatal = MovesAfterTitle(GetParam().file)[before.size() - 1];

  std::vector<std::string> lines = ToTheNewDay();
  lines.insert(lines.end(), {"undo", "undo", "quit"});
  testing::ScriptedPresenter presenter(lines);
  Game game(presenter, ShippedFiles());
  game.LoadFiles();
  // The turn that tells the end starts the day again and reads the undo.
  ASSERT_TRUE(PlayUntilLeft(game, presenter, 2));
  const std::vector<std::string>& said = presenter.Said();
  const std::string told = GetParam().told;
  auto end = std::find_if(said.begin(), said.end(),
                          [&](const std::string& s) { return s.starts_with(told); });
  ASSERT_NE(end, said.end());
  // The day started again at 9:00 as it does, and showed its first prompt.
  EXPECT_NE(std::find(end, said.end(), "watch: 9:00 am"), said.end());
  EXPECT_EQ(said.back(), "answer: Taken back: " + fatal);
  EXPECT_TRUE(game.CaptureDay() == beforeGame.CaptureDay());
  // Further back, the turns of the day before.
  ASSERT_TRUE(PlayUntilLeft(game, presenter, 1));
  EXPECT_TRUE(presenter.Said().back().starts_with("answer: Taken back: "))
      << presenter.Said().back();
}

TEST_P(UndoAfterTheEnd, OnlyAtTheFirstPrompt) {
  std::vector<std::string> lines = ToTheNewDay();
  lines.insert(lines.end(), {"look", "undo", "quit"});
  testing::ScriptedPresenter presenter(lines);
  Game game(presenter, ShippedFiles());
  game.LoadFiles();
  ASSERT_TRUE(PlayUntilLeft(game, presenter, 1));
  EXPECT_EQ(presenter.Said().back(), "answer: Nothing to take back.");
  EXPECT_EQ(testing::Minutes(game), 9 * 60);
}

INSTANTIATE_TEST_SUITE_P(Routes, UndoAfterTheEnd,
                         ::testing::Values(EndedDay{"death_shotgun.txt", 3, "death: "},
                                           EndedDay{"death_knife.txt", 3, "death: "},
                                           EndedDay{"bank_empty_handed.txt", 4, "ending: "}),
                         [](const auto& info) {
                           std::string name;
                           for (const char* ch = info.param.file; *ch != '.'; ++ch) {
                             if (*ch != '_') name += *ch;
                           }
                           return name;
                         });

// ---- wait N, l and z

struct WaitCase {
  const char* room;
  int hour;
  int minute;
  const char* typed;
  const char* answer;
  int minutesAfter;  // the time after the wait, in minutes since midnight
};

void PrintTo(const WaitCase& c, std::ostream* os) {
  *os << c.typed << " in " << c.room << " at " << c.hour << ":" << c.minute;
}

class Waiting : public ::testing::TestWithParam<WaitCase> {};

TEST_P(Waiting, PassesTheTurnsAskedForUntilSomethingHappens) {
  const WaitCase& c = GetParam();
  // The answer of the wait, then the next turn's screen; a wait that
  // reaches five o'clock holds its answer until Enter.
  testing::ScriptedPresenter presenter({c.typed, "", "quit"});
  Game game(presenter, ShippedFiles());
  game.LoadFiles();
  testing::StandIn(game, c.room);
  testing::SetTime(game, c.hour, c.minute);
  ASSERT_EQ(game.PlayTurn(), 0);
  EXPECT_EQ(presenter.Said().back(), std::string("answer: ") + c.answer);
  EXPECT_EQ(testing::Minutes(game), c.minutesAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Turns, Waiting,
    ::testing::Values(
        // One wait, by its word, its letter, or with an object that is no number.
        WaitCase{"Porch", 10, 0, "wait", "5 minutes have passed.", 10 * 60 + 5},
        WaitCase{"Porch", 10, 0, "z", "5 minutes have passed.", 10 * 60 + 5},
        WaitCase{"Porch", 10, 0, "wait a bit", "5 minutes have passed.", 10 * 60 + 5},
        WaitCase{"Porch", 10, 0, "wait 0", "5 minutes have passed.", 10 * 60 + 5},
        // Several, when nothing happens.
        WaitCase{"Porch", 10, 0, "wait 3", "15 minutes have passed.", 10 * 60 + 15},
        WaitCase{"Porch", 10, 0, "z 12", "60 minutes have passed.", 11 * 60},
        // A drunk leaving is nothing that stops a wait.
        WaitCase{"DowntownMain", 10, 50, "wait 5", "25 minutes have passed.", 11 * 60 + 15},
        // The phone rings; a drunk comes by.
        WaitCase{"LivingRoom", 9, 15, "wait 6", "15 minutes have passed; you stop waiting.",
                 9 * 60 + 30},
        WaitCase{"Kitchen", 9, 0, "wait 10", "30 minutes have passed; you stop waiting.",
                 9 * 60 + 30},
        WaitCase{"DowntownMain", 11, 45, "wait 6", "15 minutes have passed; you stop waiting.",
                 12 * 60},
        // Five o'clock comes, however many were asked for.
        WaitCase{"Porch", 16, 30, "wait 12", "30 minutes have passed; you stop waiting.", 17 * 60},
        WaitCase{"Porch", 16, 30, "wait 99999999999", "30 minutes have passed; you stop waiting.",
                 17 * 60}));

TEST(Shortcuts, LLooksAndIdolOrGoAreNoCommands) {
  testing::ScriptedPresenter presenter({"l", "Idol", "Go", "quit"});
  Game game(presenter, ShippedFiles());
  game.LoadFiles();
  ASSERT_EQ(game.PlayTurn(), 0);
  const std::size_t afterLook = presenter.Said().size();
  EXPECT_TRUE(presenter.Said().back().starts_with("look: ")) << presenter.Said().back();
  ASSERT_EQ(game.PlayTurn(), 0);
  EXPECT_EQ(presenter.Said().back(), "answer: That is not a valid command!\n");
  ASSERT_EQ(game.PlayTurn(), 0);
  EXPECT_EQ(presenter.Said().back(), "answer: That is not a valid command!\n");
  EXPECT_GT(presenter.Said().size(), afterLook);
  EXPECT_EQ(testing::Minutes(game), 9 * 60);
}

}  // namespace
}  // namespace tarrow
