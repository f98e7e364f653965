// The game's command line: help, version, the data folder, the plain mode,
// and what a wrong flag gets.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "data/build_info.h"
#include "e2e/game_process.h"
#include "e2e/pty_session.h"
#include "support/paths.h"

namespace tarrow::e2e {
namespace {

struct GameRun {
  int status = -1;  // the exit status, or -1 when the program did not exit
  std::string out;
  std::string err;
};

// Runs the built game with `args`, `input` on its standard input, its
// output and errors captured (so not a terminal).
GameRun RunGame(const std::vector<std::string>& args, const std::string& input = "") {
  GameProcess game(args);
  game.Send(input);
  game.CloseInput();
  const int status = game.Wait();
  GameRun run;
  run.out = game.Transcript();
  run.err = game.Errors();
  if (status >= 0 && WIFEXITED(status)) run.status = WEXITSTATUS(status);
  return run;
}

TEST(CommandLine, HelpShowsUsageKeysAndDataPlacesAndExits) {
  GameRun run = RunGame({"--help"}, "1\nquit\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(
      run.out.rfind("Usage: tarrow [--plain] [--no-animation] [--data DIR] [--save-dir DIR]\n", 0),
      0u)
      << run.out;
  for (const char* part :
       {"--version", "Ctrl-D", "look THING", "/gamefiles\n", "/share/tarrow/gamefiles\n"}) {
    EXPECT_NE(run.out.find(part), std::string::npos) << part;
  }
  EXPECT_EQ(run.out.find("typed:"), std::string::npos) << "the game must not start";
  EXPECT_EQ(run.err, "");
}

TEST(CommandLine, VersionIsTheProjectVersion) {
  GameRun run = RunGame({"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "tarrow " + std::string(tarrow::build_info::kVersion) + "\n");
  EXPECT_EQ(run.err, "");
}

TEST(CommandLine, AnUnknownFlagGetsOneLineOnStderrAndStatusTwo) {
  GameRun run = RunGame({"--fast"}, "1\nquit\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "tarrow: unknown option '--fast' (try 'tarrow --help')\n");
}

TEST(CommandLine, AMissingDataFolderIsReportedBeforeTheGameStarts) {
  GameRun run = RunGame({"--data", "/nonexistent/tarrow-data"}, "1\nquit\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "tarrow: no data folder at '/nonexistent/tarrow-data'\n");
}

TEST(CommandLine, DataFolderGivenIsTheOneRead) {
  GameRun run = RunGame({"--data", test_paths::SourceDir() + "/gamefiles"}, "1\nwait\nquit\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("\n5 minutes have passed.\n"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("did not Open"), std::string::npos);
}

TEST(CommandLine, PlainAtATerminalWritesPlainLines) {
  PtySession game({"--plain"});
  ASSERT_TRUE(game.WaitFor("4 Quit"));
  game.Type("1\n");
  ASSERT_TRUE(game.WaitFor("Your watch says: 9:00 am"));
  game.Type("wait\n");
  ASSERT_TRUE(game.WaitFor("Your watch says: 9:05 am"));
  game.Type("quit\n\n");
  int status = game.WaitForExit();
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(game.Output().find('\x1b'), std::string::npos) << "no escape sequences";
  // The choices of the title menu a line each (the terminal ends its lines
  // with a carriage return and a line feed).
  EXPECT_NE(game.Output().find("\r\n1 New Game\r\n2 Help Screen\r\n3 Credits\r\n4 Quit\r\n"),
            std::string::npos)
      << game.Output();
  EXPECT_NE(game.Output().find("\n5 minutes have passed.\r\nYour watch says: 9:05 am\r\n>> "),
            std::string::npos)
      << game.Output();
}

}  // namespace
}  // namespace tarrow::e2e
