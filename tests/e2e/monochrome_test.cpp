// A terminal without colours (a vt100, xterm-mono) still sets the words of
// a room that answer to something apart from the text around them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "e2e/pty_session.h"
#include "e2e/seen.h"

namespace tarrow::e2e::monochrome {

bool SetApart(const SeenCell& cell) { return cell.underline || cell.reverse; }

TEST(Monochrome, HighlightedWordsAreUnderlinedOrStandOutOnAVt100) {
  Launch launch;
  launch.env = {{"TERM", std::string("vt100")}};
  PtySession game(launch);
  ASSERT_TRUE(game.WaitUntil([&] { return MenuShown(game); })) << game.ScreenText();
  game.Type("1\r");
  ASSERT_TRUE(game.WaitUntil([&] { return PromptShown(game, Watch(9 * 60)); }))
      << game.ScreenText();
  // The first room's description: "Today's #newspaper lies on the #swing".
  const std::string line = "Today's newspaper lies on the swing";
  int row = -1;
  for (int r = 3; r < 20 && row < 0; ++r) {
    if (game.Row(r).starts_with(line)) row = r;
  }
  ASSERT_GE(row, 0) << game.ScreenText();
  for (int col = 0; col < static_cast<int>(line.size()); ++col) {
    bool highlighted = (col >= 8 && col < 17) || (col >= 30 && col < 35);
    if (line[static_cast<std::size_t>(col)] == ' ') continue;
    EXPECT_EQ(SetApart(game.Cell(col, row)), highlighted)
        << "column " << col << " ('" << line[static_cast<std::size_t>(col)] << "')";
  }
  game.Type("\x04");
  EXPECT_NE(game.WaitForExit(), -1);
}

// The cells underlined on the screen shown now, as "col,row" each.
std::vector<std::string> Underlined(const PtySession& game) {
  std::vector<std::string> cells;
  for (int row = 0; row < 50; ++row) {
    for (int col = 0; col < 100; ++col) {
      if (game.Cell(col, row).underline) {
        cells.push_back(std::to_string(col) + "," + std::to_string(row));
      }
    }
  }
  return cells;
}

// Only the words that answer are underlined: not the title page (drawn in
// the bright green of those words), not the blanks of a screen cleared in
// it, not the frames, the status lines or the empty rows.
TEST(Monochrome, OnlyTheLettersOfTheWordsThatAnswerAreUnderlined) {
  Launch launch;
  launch.env = {{"TERM", std::string("vt100")}};
  PtySession game(launch);
  ASSERT_TRUE(game.WaitUntil([&] { return MenuShown(game); })) << game.ScreenText();
  EXPECT_EQ(Underlined(game), std::vector<std::string>{}) << "the title page";
  game.Type("1\r");
  ASSERT_TRUE(game.WaitUntil([&] { return PromptShown(game, Watch(9 * 60)); }))
      << game.ScreenText();
  // "Today's #newspaper lies on the #swing", the first room's only
  // highlighted words.
  int row = -1;
  for (int r = 3; r < 20 && row < 0; ++r) {
    if (game.Row(r).starts_with("Today's newspaper lies on the swing")) row = r;
  }
  ASSERT_GE(row, 0) << game.ScreenText();
  std::vector<std::string> words;
  for (int col : {8, 9, 10, 11, 12, 13, 14, 15, 16, 30, 31, 32, 33, 34}) {
    words.push_back(std::to_string(col) + "," + std::to_string(row));
  }
  EXPECT_EQ(Underlined(game), words) << game.ScreenText();
  game.Type("\x04");
  EXPECT_NE(game.WaitForExit(), -1);
}

}  // namespace tarrow::e2e::monochrome
