// A terminal without colours (a vt100, xterm-mono) still sets the words of
// a room that answer to something apart from the text around them.
#include <gtest/gtest.h>

#include <optional>
#include <string>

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

}  // namespace tarrow::e2e::monochrome
