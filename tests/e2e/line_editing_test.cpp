// The command prompt's editing keys, history and completion, typed at a
// real (pseudo) terminal and seen through a terminal emulator.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <string>

#include "e2e/pty_session.h"
#include "e2e/seen.h"

namespace tarrow::e2e {
namespace {

using Key = PtySession::Key;

TEST(LineEditingInATerminal, CursorKeysHistoryAndTab) {
  PtySession game;
  ASSERT_TRUE(game.WaitUntil([&] { return MenuShown(game); }));
  game.Type("1\r");
  ASSERT_TRUE(game.WaitUntil([&] { return PromptShown(game, Watch(9 * 60)); }));

  // A typo mended in the middle of the line.
  game.Type("wit");
  game.Press(Key::kLeft);
  game.Press(Key::kLeft);
  game.Type("a");
  ASSERT_TRUE(game.WaitUntil([&] { return TypedShown(game, "wait", 5); })) << game.ScreenText();
  EXPECT_EQ(game.Cell(4, 22).fg, kWhiteIndex);
  game.Press(Key::kEnter);
  ASSERT_TRUE(game.WaitUntil([&] { return PromptShown(game, Watch(9 * 60 + 5)); }));

  // The last command again.
  game.Press(Key::kUp);
  ASSERT_TRUE(game.WaitUntil([&] { return TypedShown(game, "wait", 7); })) << game.ScreenText();
  game.Press(Key::kEnter);
  ASSERT_TRUE(game.WaitUntil([&] { return PromptShown(game, Watch(9 * 60 + 10)); }));

  // The porch's one look word that begins "ne".
  game.Type("look ne");
  game.Press(Key::kTab);
  ASSERT_TRUE(game.WaitUntil([&] { return TypedShown(game, "look newspaper", 17); }))
      << game.ScreenText();
  game.Press(Key::kEnter);
  ASSERT_TRUE(game.WaitUntil([&] {
    return game.Row(26).find("The Daily Global, Monday, October 1st.") != std::string::npos &&
           PromptShown(game, Watch(9 * 60 + 10));
  })) << game.ScreenText();

  // Control keys reach the prompt too: Ctrl-A, Ctrl-E, Ctrl-W, Ctrl-U, Ctrl-K.
  game.Type("xx inv\x01\x0b");            // Ctrl-A then Ctrl-K: nothing left
  game.Type("look zz\x17swing\x01\x05");  // Ctrl-W takes "zz"; Ctrl-A, Ctrl-E
  ASSERT_TRUE(game.WaitUntilReading());
  ASSERT_TRUE(game.WaitUntil([&] { return TypedShown(game, "look swing", 13); }))
      << game.ScreenText();
  game.Press(Key::kHome);
  game.Press(Key::kDelete);
  game.Type("L");
  ASSERT_TRUE(game.WaitUntil([&] { return TypedShown(game, "Look swing", 4); }))
      << game.ScreenText();
  game.Press(Key::kEnd);
  game.Type("\x15wait\r");  // Ctrl-U: only "wait" is sent
  ASSERT_TRUE(game.WaitUntil([&] { return PromptShown(game, Watch(9 * 60 + 15)); }));

  game.Type("quit\r");
  ASSERT_TRUE(game.WaitFor("Press <ENTER> to exit the program...", -1));
  game.Type("\r");
  int status = game.WaitForExit();
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace tarrow::e2e
