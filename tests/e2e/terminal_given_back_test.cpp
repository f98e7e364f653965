// The terminal is the player's again after the game, however the game was
// stopped, continued or cut off on the way, and the terminal's own control
// keys cannot freeze the game while it plays.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>

#include <optional>
#include <string>

#include "e2e/pty_session.h"
#include "e2e/restored.h"
#include "e2e/seen.h"
#include "support/paths.h"

namespace tarrow::e2e::terminal_given_back {

void StartOnThePorch(PtySession& game) {
  ASSERT_TRUE(game.WaitUntil([&] { return MenuShown(game); })) << game.ScreenText();
  game.Type("1\r");
  ASSERT_TRUE(game.WaitUntil([&] { return PromptShown(game, Watch(9 * 60)); }))
      << game.ScreenText();
  EXPECT_EQ(game.Row(0).substr(0, 9), "[ Porch ]");
}

// A turn is played: the watch moves on five minutes.
void PlayAWait(PtySession& game, int minutes) {
  game.Type("wait\r");
  ASSERT_TRUE(game.WaitUntil([&] { return PromptShown(game, Watch(minutes)); }))
      << game.ScreenText();
}

void QuitAtThePrompt(PtySession& game) {
  game.Type("quit\r");
  ASSERT_TRUE(game.WaitFor("Press <ENTER> to exit the program...", 1));
  game.Type("\r");
}

// What `stty sane` would give: lines edited by the terminal and echoed,
// carriage returns read as line ends, line feeds written as CR LF, and the
// signal keys working.
void ExpectSane(const PtySession& terminal) {
  termios modes{};
  ASSERT_TRUE(terminal.Modes(modes));
  EXPECT_TRUE(modes.c_lflag & ICANON) << "-icanon";
  EXPECT_TRUE(modes.c_lflag & ECHO) << "-echo";
  EXPECT_TRUE(modes.c_lflag & ISIG) << "-isig";
  EXPECT_TRUE(modes.c_iflag & ICRNL) << "-icrnl";
  EXPECT_TRUE(modes.c_oflag & ONLCR) << "-onlcr";
  EXPECT_TRUE(modes.c_oflag & OPOST) << "-opost";
}

// A continue with no stop before it (`kill -CONT` from another window)
// leaves the game playing, and the terminal sane after it.
TEST(GivenBack, AfterAContinueWithNoStop) {
  PtySession game;
  ASSERT_NO_FATAL_FAILURE(StartOnThePorch(game));
  game.Signal(SIGCONT);
  ASSERT_NO_FATAL_FAILURE(PlayAWait(game, 9 * 60 + 5));
  game.Signal(SIGCONT);
  ASSERT_NO_FATAL_FAILURE(PlayAWait(game, 9 * 60 + 10));
  ASSERT_NO_FATAL_FAILURE(QuitAtThePrompt(game));
  ASSERT_NO_FATAL_FAILURE(ExpectCleanExit(game));
  ExpectSane(game);
}

// Under dash, which gives a continued job the terminal as it is: Ctrl-Z,
// fg, a turn, Ctrl-Z, fg again, quit; then the shell's terminal is sane.
TEST(GivenBack, AfterControlZAndFgUnderDash) {
  Launch launch;
  launch.argv = {"/bin/dash", "-i"};
  launch.env = {{"PS1", std::string("$ ")}, {"ENV", std::nullopt}};
  PtySession shell(launch);
  ASSERT_TRUE(shell.WaitFor("$"));
  shell.Type(test_paths::GameBinary() + " --no-animation\r");
  ASSERT_NO_FATAL_FAILURE(StartOnThePorch(shell));
  for (int round = 1; round <= 2; ++round) {
    // The shell's screen, given back, shows the last round's "Stopped": a
    // new one is waited for in what the shell writes.
    std::size_t before = shell.Output().size();
    shell.Type("\x1a");
    ASSERT_TRUE(shell.WaitUntil([&] {
      return shell.Output().find("Stopped", before) != std::string::npos;
    })) << shell.ScreenText();
    EXPECT_FALSE(shell.OnAlternateScreen());
    shell.Type("fg\r");
    // The alternate screen is cleared as it is entered: the porch on it is
    // the game's repaint.
    ASSERT_TRUE(shell.WaitUntil([&] {
      return shell.OnAlternateScreen() && PromptShown(shell, Watch(9 * 60 + 5 * (round - 1)));
    })) << shell.ScreenText();
    ASSERT_NO_FATAL_FAILURE(PlayAWait(shell, 9 * 60 + 5 * round));
  }
  std::size_t beforeEnd = shell.Output().size();
  ASSERT_NO_FATAL_FAILURE(QuitAtThePrompt(shell));
  ASSERT_TRUE(shell.WaitUntil([&] {
    std::size_t left = shell.Output().find("\x1b[?1049l", beforeEnd);
    return left != std::string::npos && shell.Output().find("$ ", left) != std::string::npos;
  })) << shell.ScreenText();
  EXPECT_FALSE(shell.OnAlternateScreen());
  ExpectSane(shell);
  shell.Type("exit\r");
  EXPECT_NE(shell.WaitForExit(), -1);
}

// Ctrl-S is a key like any other: output goes on, the turn is played.
TEST(GivenBack, ControlSDoesNotStopTheOutputAndFlowControlComesBack) {
  PtySession game;
  ASSERT_NO_FATAL_FAILURE(StartOnThePorch(game));
  termios modes{};
  ASSERT_TRUE(game.Modes(modes));
  EXPECT_FALSE(modes.c_iflag & IXON) << "flow control on while playing";
  game.Type("\x13");
  ASSERT_NO_FATAL_FAILURE(PlayAWait(game, 9 * 60 + 5));
  ASSERT_NO_FATAL_FAILURE(QuitAtThePrompt(game));
  ASSERT_NO_FATAL_FAILURE(ExpectCleanExit(game));
  ASSERT_TRUE(game.Modes(modes));
  EXPECT_TRUE(modes.c_iflag & IXON) << "the terminal's flow control not given back";
}

// The terminal hangs up (the window is closed) at the prompt: the game
// ends by SIGHUP, as a program killed by the hang-up would.
TEST(GivenBack, HangUpEndsTheGameBySighup) {
  PtySession game;
  ASSERT_NO_FATAL_FAILURE(StartOnThePorch(game));
  game.HangUp();
  int status = game.WaitForExit();
  ASSERT_NE(status, -1) << "the game did not end";
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), SIGHUP);
}

}  // namespace tarrow::e2e::terminal_given_back
