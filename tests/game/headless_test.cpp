// The rules and the turn with nothing drawn: every route of tests/e2e
// played through a presenter that shows nothing and answers from the
// moves, to the ending or the death the route was written for.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "story/passages.h"
#include "support/fixtures.h"
#include "support/paths.h"
#include "support/scripted_presenter.h"

namespace tarrow {
namespace {

struct Route {
  const char* file;
  std::string_view told;  // the ending's or the death's passage
  Game::End end;
};

void PrintTo(const Route& r, std::ostream* os) { *os << r.file; }

// The lines of a moves file after the title menu's choice.
std::vector<std::string> MovesOf(const std::string& file) {
  std::vector<std::string> lines = testing::RouteLines(file);
  EXPECT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "1") << "a new game";
  lines.erase(lines.begin());
  return lines;
}

class HeadlessRoute : public ::testing::TestWithParam<Route> {};

TEST_P(HeadlessRoute, ReachesItsEndingWithNothingDrawn) {
  const Route& route = GetParam();
  testing::ScriptedPresenter presenter(MovesOf(route.file));
  Game game(presenter, std::filesystem::path(test_paths::SourceDir()) / "gamefiles");
  game.LoadFiles();
  int turns = 0;
  while (game.PlayTurn() != 1) ASSERT_LT(++turns, 1000) << "the route never ends";
  EXPECT_EQ(game.HowItEnded(), route.end);
  EXPECT_TRUE(presenter.Told(route.told));
  EXPECT_FALSE(presenter.Told("That is not a valid command!"));
  // Every line of the route was an answer to something asked; the last,
  // the program's goodbye, is the caller's.
  EXPECT_LE(presenter.LinesLeft(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Routes, HeadlessRoute,
    ::testing::Values(Route{"bank_empty_handed.txt", passages::kEndings[0], Game::End::kQuit},
                      Route{"bank_pills_only.txt", passages::kEndings[1], Game::End::kQuit},
                      Route{"bank_gun_only.txt", passages::kEndings[2], Game::End::kGameOver},
                      Route{"winning_route.txt", passages::kEndings[3], Game::End::kGameOver},
                      Route{"home_empty_handed.txt", passages::kEndings[4], Game::End::kQuit},
                      Route{"home_pills_only.txt", passages::kEndings[5], Game::End::kQuit},
                      Route{"home_gun_only.txt", passages::kEndings[6], Game::End::kGameOver},
                      Route{"home_gun_and_pills.txt", passages::kEndings[7], Game::End::kGameOver},
                      Route{"death_knife.txt", passages::kDeathKnife, Game::End::kQuit},
                      Route{"death_shotgun.txt", passages::kDeathShotgun, Game::End::kQuit},
                      Route{"death_alley_gunman.txt", passages::kDeathBackOfAlley,
                            Game::End::kQuit}),
    [](const auto& info) {
      // bank_empty_handed.txt: BankEmptyHanded
      std::string name;
      bool capital = true;
      for (const char* ch = info.param.file; *ch != '.'; ++ch) {
        if (*ch == '_') {
          capital = true;
          continue;
        }
        name += capital ? static_cast<char>(*ch - 'a' + 'A') : *ch;
        capital = false;
      }
      return name;
    });

}  // namespace
}  // namespace tarrow
