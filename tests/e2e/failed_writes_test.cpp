// Output that cannot be written is not lost silently: the game says so in
// one line on its error output and fails; a reader that goes away early (a
// broken pipe) is a normal end.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "e2e/game_process.h"

namespace tarrow::e2e::failed_writes {

struct GameRun {
  int status = -1;  // the wait status, or -1 when the program did not end
  std::string err;
};

using Output = GameProcess::Output;

// Runs the built game with `args` and `moves` on its input, its output
// going where `output` says, its error output captured.
GameRun RunGame(const std::vector<std::string>& args, const std::string& moves, Output output) {
  GameProcess game(args, {}, {}, {}, output);
  game.Send(moves);
  game.CloseInput();
  GameRun run;
  run.status = game.Wait();
  run.err = game.Errors();
  return run;
}

void ExpectOneLineFailure(const GameRun& run, const std::string& what) {
  ASSERT_NE(run.status, -1) << "the game did not end";
  ASSERT_TRUE(WIFEXITED(run.status));
  EXPECT_EQ(WEXITSTATUS(run.status), 1);
  EXPECT_EQ(run.err, "tarrow: cannot write the " + what + ": No space left on device\n");
}

TEST(FailedWrites, TranscriptToAFullDiskFailsWithAMessage) {
  ExpectOneLineFailure(RunGame({}, "1\nwait\nwait\nquit\n\n", Output::kFullDisk), "transcript");
}

TEST(FailedWrites, PlainTextToAFullDiskFailsWithAMessage) {
  ExpectOneLineFailure(RunGame({"--plain"}, "1\nwait\nwait\nquit\n\n", Output::kFullDisk),
                       "plain text");
}

TEST(FailedWrites, HelpAndVersionToAFullDiskFailWithAMessage) {
  ExpectOneLineFailure(RunGame({"--help"}, "", Output::kFullDisk), "help text");
  ExpectOneLineFailure(RunGame({"--version"}, "", Output::kFullDisk), "version");
}

TEST(FailedWrites, AReaderGoneAwayIsANormalEnd) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, std::vector<std::string>{"--help"},
        std::vector<std::string>{"--plain"}}) {
    GameRun run = RunGame(args, "1\nwait\nquit\n\n", Output::kReaderGone);
    ASSERT_NE(run.status, -1) << "the game did not end";
    ASSERT_TRUE(WIFEXITED(run.status));
    EXPECT_EQ(WEXITSTATUS(run.status), 0);
    EXPECT_EQ(run.err, "");
  }
}

}  // namespace tarrow::e2e::failed_writes
