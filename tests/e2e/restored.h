#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <termios.h>

#include <string>

#include "e2e/pty_session.h"

namespace tarrow::e2e {

// The terminal is as the game found it: the alternate screen left, the
// cursor shown, no colours in force, line mode and echo back on.
inline void ExpectRestored(PtySession& game) {
  const std::string& out = game.Output();
  std::size_t left = out.rfind("\x1b[?1049l");
  ASSERT_NE(left, std::string::npos) << "the alternate screen was never left";
  EXPECT_GT(left, out.rfind("\x1b[?1049h"));
  EXPECT_FALSE(game.OnAlternateScreen());
  EXPECT_TRUE(game.CursorVisible());
  EXPECT_TRUE(game.PenIsPlain()) << "colours not reset";
  unsigned lflag = 0;
  if (game.LocalModes(lflag)) {
    EXPECT_TRUE(lflag & ICANON) << "line mode not given back";
    EXPECT_TRUE(lflag & ECHO) << "echo not given back";
  }
}

// The game ends by itself with status 0 and gives the terminal back as it
// found it. Call sites with more checks after it wrap it in
// ASSERT_NO_FATAL_FAILURE.
inline void ExpectCleanExit(PtySession& game) {
  int status = game.WaitForExit();
  ASSERT_NE(status, -1) << "the game did not end";
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  ExpectRestored(game);
}

}  // namespace tarrow::e2e
