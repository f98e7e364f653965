// Output that cannot be written is not lost silently: the game says so in
// one line on its error output and fails; a reader that goes away early (a
// broken pipe) is a normal end.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "support/paths.h"

namespace tarrow::e2e::failed_writes {

struct GameRun {
  int status = -1;  // the wait status, or -1 when the program did not end
  std::string err;
};

enum class Output { kFullDisk, kClosedPipe };

// Runs the built game with `args` and `moves` on its input, its output
// going where `output` says, its error output captured.
GameRun RunGame(const std::vector<std::string>& args, const std::string& moves, Output output) {
  GameRun run;
  char name[] = "/tmp/tarrow-moves-XXXXXX";
  int in = mkstemp(name);
  if (in < 0) return run;
  unlink(name);
  if (write(in, moves.data(), moves.size()) != static_cast<ssize_t>(moves.size())) return run;
  lseek(in, 0, SEEK_SET);
  int err[2];
  int out[2];
  if (pipe(err) != 0 || pipe(out) != 0) return run;
  pid_t pid = fork();
  if (pid == 0) {
    dup2(in, 0);
    if (output == Output::kFullDisk) {
      int full = open("/dev/full", O_WRONLY);
      dup2(full, 1);
    } else {
      // Nobody reads: the reader went away. The game inherits SIGPIPE
      // ignored, as under some shells and supervisors, and sees EPIPE.
      dup2(out[1], 1);
      signal(SIGPIPE, SIG_IGN);
    }
    dup2(err[1], 2);
    for (int fd : {in, err[0], err[1], out[0], out[1]}) close(fd);
    std::vector<char*> argv{const_cast<char*>(test_paths::GameBinary().c_str())};
    for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(in);
  close(err[1]);
  close(out[0]);
  close(out[1]);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd fd{err[0], POLLIN, 0};
    if (poll(&fd, 1, 200) <= 0) continue;
    char buffer[4096];
    ssize_t n = read(err[0], buffer, sizeof buffer);
    if (n <= 0) break;
    run.err.append(buffer, static_cast<std::size_t>(n));
  }
  close(err[0]);
  int status = 0;
  for (int tries = 0; tries < 100; ++tries) {
    if (waitpid(pid, &status, WNOHANG) == pid) {
      run.status = status;
      return run;
    }
    usleep(50 * 1000);
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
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

TEST(FailedWrites, HelpAndVersionToAFullDiskFailWithAMessage) {
  ExpectOneLineFailure(RunGame({"--help"}, "", Output::kFullDisk), "help text");
  ExpectOneLineFailure(RunGame({"--version"}, "", Output::kFullDisk), "version");
}

TEST(FailedWrites, AReaderGoneAwayIsANormalEnd) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, std::vector<std::string>{"--help"}}) {
    GameRun run = RunGame(args, "1\nwait\nquit\n\n", Output::kClosedPipe);
    ASSERT_NE(run.status, -1) << "the game did not end";
    ASSERT_TRUE(WIFEXITED(run.status));
    EXPECT_EQ(WEXITSTATUS(run.status), 0);
    EXPECT_EQ(run.err, "");
  }
}

}  // namespace tarrow::e2e::failed_writes
