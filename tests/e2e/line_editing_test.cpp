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
  ASSERT_TRUE(game.WaitFor(kMenu, 24));
  game.Type("1\r");
  ASSERT_TRUE(game.WaitFor(" Your watch says: 9:00 am", 21));

  // A typo mended in the middle of the line.
  game.Type("wit");
  game.Press(Key::kLeft);
  game.Press(Key::kLeft);
  game.Type("a");
  ASSERT_TRUE(game.WaitFor(">> wait", 22));
  EXPECT_EQ(game.CursorColumn(), 5);
  EXPECT_EQ(game.CursorRow(), 22);
  EXPECT_EQ(game.Cell(4, 22).fg, kWhiteIndex);
  game.Press(Key::kEnter);
  ASSERT_TRUE(game.WaitFor(" Your watch says: 9:05 am", 21));

  // The last command again.
  game.Press(Key::kUp);
  ASSERT_TRUE(game.WaitFor(">> wait", 22));
  EXPECT_EQ(game.CursorColumn(), 7);
  game.Press(Key::kEnter);
  ASSERT_TRUE(game.WaitFor(" Your watch says: 9:10 am", 21));

  // The porch's one look word that begins "ne".
  game.Type("look ne");
  game.Press(Key::kTab);
  ASSERT_TRUE(game.WaitFor(">> look newspaper", 22));
  EXPECT_EQ(game.CursorColumn(), 17);
  game.Press(Key::kEnter);
  ASSERT_TRUE(game.WaitFor("The Daily Global, Monday, October 1st.", 26));

  // Control keys reach the prompt too: Ctrl-A, Ctrl-E, Ctrl-W, Ctrl-U, Ctrl-K.
  game.Type("xx inv\x01\x0b");            // Ctrl-A then Ctrl-K: nothing left
  game.Type("look zz\x17swing\x01\x05");  // Ctrl-W takes "zz"; Ctrl-A, Ctrl-E
  ASSERT_TRUE(game.WaitFor(">> look swing", 22));
  EXPECT_EQ(game.CursorColumn(), 13);
  game.Press(Key::kHome);
  game.Press(Key::kDelete);
  game.Type("L");
  ASSERT_TRUE(game.WaitFor(">> Look swing", 22));
  EXPECT_EQ(game.CursorColumn(), 4);
  game.Press(Key::kEnd);
  game.Type("\x15wait\r");  // Ctrl-U: only "wait" is sent
  ASSERT_TRUE(game.WaitFor(" Your watch says: 9:15 am", 21));

  game.Type("quit\r");
  ASSERT_TRUE(game.WaitFor("Press <ENTER> to exit the program...", -1));
  game.Type("\r");
  int status = game.WaitForExit();
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace tarrow::e2e
