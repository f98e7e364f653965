// The built game in a real (pseudo) terminal, seen through a terminal
// emulator the way a player sees it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "e2e/game_process.h"
#include "e2e/pty_session.h"
#include "e2e/restored.h"
#include "e2e/seen.h"
#include "support/paths.h"

namespace tarrow::e2e {
namespace {

TEST(PlayInATerminal, TitleHelpNewGameWaitBackpackHelpQuit) {
  PtySession game;
  ASSERT_TRUE(game.WaitUntil([&] { return MenuShown(game); }));
  EXPECT_EQ(game.Cell(10, 24).fg, kBrightGreenIndex);

  game.Type("2\r");
  ASSERT_TRUE(game.WaitFor("Help Screen", 0));
  ASSERT_TRUE(game.WaitFor(std::string(79, '*'), 25));  // the whole box
  EXPECT_EQ(game.Row(4),
            "*                        north or N or n                                      *");
  EXPECT_EQ(game.Cell(0, 0).fg, kBrightRedIndex);
  game.Type("\r");
  ASSERT_TRUE(game.WaitUntil([&] { return MenuShown(game); }));

  game.Type("1\r");
  ASSERT_TRUE(game.WaitUntil([&] { return PromptShown(game, " Your watch says: 9:00 am"); }));
  EXPECT_EQ(game.Row(0), "[ Porch ]");
  EXPECT_EQ(game.Cell(0, 0).fg, kYellowIndex);
  EXPECT_EQ(game.Row(1), std::string(80, '*'));
  EXPECT_EQ(game.Cell(0, 3).fg, kBrightCyanIndex);
  EXPECT_EQ(game.Cell(0, 21).fg, kBlack);
  EXPECT_EQ(game.Cell(0, 21).bg, kBrightRedIndex);
  EXPECT_EQ(game.Row(21).substr(63), " Wallet: $500.00");
  EXPECT_EQ(game.Cell(64, 21).bg, kBrightRedIndex);
  EXPECT_EQ(game.Row(22), ">>");
  EXPECT_EQ(game.Row(49), std::string(80, '*'));

  game.Type("wait\r");
  ASSERT_TRUE(game.WaitUntil([&] { return PromptShown(game, " Your watch says: 9:05 am"); }));
  EXPECT_EQ(game.Row(25), "5 minutes have passed.");

  game.Type("inv\r");
  ASSERT_TRUE(game.WaitUntil([&] {
    return game.Row(0) == "You set you backpack down, and open it up." &&
           game.Row(41) == "Press <ENTER>..." && game.CursorRow() == 41;
  })) << game.ScreenText();
  EXPECT_EQ(game.Row(2), "nothing.");
  game.Type("\r");
  ASSERT_TRUE(game.WaitUntil([&] { return PromptShown(game, " Your watch says: 9:05 am"); }));
  EXPECT_EQ(game.Row(0), "[ Porch ]");

  game.Type("help\r");
  ASSERT_TRUE(game.WaitFor("Help Screen", 0));
  ASSERT_TRUE(game.WaitFor(std::string(79, '*'), 25));
  EXPECT_EQ(game.Row(15),
            "*                        quit Q                                               *");
  game.Type("\r");
  ASSERT_TRUE(game.WaitUntil([&] { return PromptShown(game, " Your watch says: 9:05 am"); }));
  EXPECT_EQ(game.Row(0), "[ Porch ]");

  game.Type("quit\r");
  ASSERT_TRUE(game.WaitFor("Press <ENTER> to exit the program...", 1));
  game.Type("\r");
  ASSERT_NO_FATAL_FAILURE(ExpectCleanExit(game));
  // The emulator understood every sequence that draws (REP among them);
  // only the requests about the window itself (CSI t: its size, saving
  // and restoring its title) are beyond it.
  for (const std::string& what : game.Unrecognised()) EXPECT_EQ(what, "CSI t");
}

TEST(PlayInATerminal, TypedKeysEchoInWhiteAndHideOnTheHelpPage) {
  PtySession game;
  ASSERT_TRUE(game.WaitUntil([&] { return MenuShown(game); }));
  game.Type("1\r");
  ASSERT_TRUE(game.WaitUntil([&] { return PromptShown(game, " Your watch says: 9:00 am"); }));
  game.Type("waix\x7f");
  ASSERT_TRUE(game.WaitUntil([&] { return TypedShown(game, "wai", 6); })) << game.ScreenText();
  EXPECT_EQ(game.Cell(3, 22).fg, kWhiteIndex);
  game.Type("t\r");
  // The next screen is shown only once the game waits for the next line.
  ASSERT_TRUE(game.WaitUntil([&] { return PromptShown(game, " Your watch says: 9:05 am"); }));
  game.Type("?\r");
  ASSERT_TRUE(game.WaitFor(std::string(79, '*'), 25));  // the help box, whole
  EXPECT_EQ(game.Row(0).find("Help Screen"), 34u);
  game.Type("secret");
  ASSERT_TRUE(game.WaitUntil([&] { return game.Row(26) == "secret" && game.CursorColumn() == 6; }));
  EXPECT_EQ(game.Cell(0, 26).fg, kBlack);  // black on black: invisible
  EXPECT_EQ(game.Cell(0, 26).bg, kBlack);
}

// End of input (Ctrl-D at the keyboard) at a prompt ends the game cleanly.
struct EndOfInputCase {
  const char* name;
  bool inGame;  // at the command prompt rather than the title menu
};

class EndOfInput : public ::testing::TestWithParam<EndOfInputCase> {};

TEST_P(EndOfInput, EndsCleanly) {
  PtySession game;
  ASSERT_TRUE(game.WaitUntil([&] { return MenuShown(game); }));
  if (GetParam().inGame) {
    game.Type("1\r");
    ASSERT_TRUE(game.WaitUntil([&] { return PromptShown(game, " Your watch says: 9:00 am"); }));
  }
  game.Type("\x04");  // Ctrl-D
  ExpectCleanExit(game);
}

INSTANTIATE_TEST_SUITE_P(Prompts, EndOfInput,
                         ::testing::Values(EndOfInputCase{"TitleMenu", false},
                                           EndOfInputCase{"CommandPrompt", true}),
                         [](const auto& info) { return std::string(info.param.name); });

class EndedBySignal : public ::testing::TestWithParam<int> {};

TEST_P(EndedBySignal, TerminalIsGivenBack) {
  PtySession game;
  ASSERT_TRUE(game.WaitUntil([&] { return MenuShown(game); }));
  game.Type("1\r");
  ASSERT_TRUE(game.WaitUntil([&] { return PromptShown(game, " Your watch says: 9:00 am"); }));
  if (GetParam() == SIGINT) {
    game.Type("\x03");  // Ctrl-C at the keyboard
  } else if (GetParam() == SIGQUIT) {
    game.Type("\x1c");  // Ctrl-\ at the keyboard
  } else {
    game.Signal(GetParam());
  }
  int status = game.WaitForExit();
  ASSERT_NE(status, -1) << "the game did not end";
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), GetParam());
  ExpectRestored(game);
}

INSTANTIATE_TEST_SUITE_P(Signals, EndedBySignal,
                         ::testing::Values(SIGINT, SIGQUIT, SIGTERM, SIGHUP));

TEST(PlayInATerminal, SignalDuringTheTitleAnimationEndsAtOnce) {
  Launch launch;
  launch.titleAnimation = true;
  PtySession game(launch);
  // A frame of the slide-in: the prompt on its way down, not yet on row 29
  // (frames may come faster than they are read: any of them will do).
  ASSERT_TRUE(game.WaitUntil(
      [&] { return game.ScreenText().find(">>") != std::string::npos && game.Row(29) != ">>"; }));
  game.Signal(SIGTERM);
  int status = game.WaitForExit(std::chrono::seconds(3));
  ASSERT_NE(status, -1);
  ExpectRestored(game);
}

TEST(PlayInATerminal, QuietTurnSendsASmallFractionOfAFullRepaint) {
  PtySession game;
  ASSERT_TRUE(game.WaitUntil([&] { return MenuShown(game); }));
  game.Type("1\r");
  ASSERT_TRUE(game.WaitUntil([&] { return PromptShown(game, " Your watch says: 9:00 am"); }));
  // A change of window size repaints the whole screen: our view is blanked,
  // and the frame is waited for whole again.
  std::size_t start = game.Output().size();
  game.Resize(110, 50);
  game.Blank();
  ASSERT_TRUE(game.WaitUntil([&] {
    return PromptShown(game, " Your watch says: 9:00 am") && game.Row(0) == "[ Porch ]" &&
           game.Row(49) == std::string(80, '*');
  })) << game.ScreenText();
  std::size_t fullRepaint = game.Output().size() - start;
  game.Type("wait\r");
  ASSERT_TRUE(game.WaitUntil([&] { return PromptShown(game, " Your watch says: 9:05 am"); }));
  std::size_t before = game.Output().size();
  game.Type("wait\r");
  ASSERT_TRUE(game.WaitUntil([&] { return PromptShown(game, " Your watch says: 9:10 am"); }));
  std::size_t quietTurn = game.Output().size() - before;
  std::printf("quiet turn: %zu bytes, full repaint: %zu bytes\n", quietTurn, fullRepaint);
  EXPECT_GT(quietTurn, 0u);
  EXPECT_LT(quietTurn * 10, fullRepaint);
  // The watch's new minutes, the cursor back at the prompt, and little else.
  EXPECT_LE(quietTurn, 50u);
}

TEST(PlayInATerminal, TooSmallWindowAsksToBeEnlargedThenPlays) {
  PtySession game({}, 80, 24);
  ASSERT_TRUE(game.WaitFor("Tarrow needs a window of at least 100 columns by 50 rows."));
  EXPECT_NE(game.Output().find("\x1b[8;50;100t"), std::string::npos);
  // The player makes the window larger.
  game.Resize(100, 50);
  ASSERT_TRUE(game.WaitUntil([&] { return MenuShown(game); }));
  game.Type("4\r\r");
  int status = game.WaitForExit();
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(PlayFromAFile, TranscriptHasTheScreensAndNoEscapes) {
  GameProcess game({});
  game.Send("1\nwait\ninv\n\nquit\n\n");
  game.CloseInput();
  const int status = game.Wait();
  const std::string& out = game.Transcript();
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(out.find('\x1b'), std::string::npos);
  EXPECT_NE(out.find(kMenu), std::string::npos);
  EXPECT_NE(out.find("\n[ Porch ]\n"), std::string::npos);
  EXPECT_NE(out.find(" Your watch says: 9:05 am"), std::string::npos);
  EXPECT_NE(out.find("typed: wait\n"), std::string::npos);
  EXPECT_NE(out.find("\nnothing.\n"), std::string::npos);
  EXPECT_NE(out.find("Press <ENTER> to exit the program..."), std::string::npos);
}

}  // namespace
}  // namespace tarrow::e2e
