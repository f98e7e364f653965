// The game's command line: help, version, the data folder, the plain mode,
// and what a wrong flag gets.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "data/build_info.h"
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
  GameRun run;
  int in[2], out[2], err[2];
  if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return run;
  pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
    std::vector<char*> argv{const_cast<char*>(test_paths::GameBinary().c_str())};
    for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  close(err[1]);
  signal(SIGPIPE, SIG_IGN);
  if (!input.empty() && write(in[1], input.data(), input.size()) < 0) {
    // The game may have exited without reading; that is for the checks below.
  }
  close(in[1]);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* into[2] = {&run.out, &run.err};
  int open = 2;
  while (open > 0 && std::chrono::steady_clock::now() < deadline) {
    if (poll(fds, 2, 200) <= 0) continue;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || (fds[i].revents & (POLLIN | POLLHUP)) == 0) continue;
      char buffer[4096];
      ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        into[i]->append(buffer, static_cast<std::size_t>(n));
      } else {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
  }
  if (open > 0) kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  for (auto& fd : fds) {
    if (fd.fd >= 0) close(fd.fd);
  }
  if (open == 0 && WIFEXITED(status)) run.status = WEXITSTATUS(status);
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

TEST(CommandLine, PlainAtATerminalWritesTheTranscript) {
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
  EXPECT_NE(game.Output().find("1 New Game       2 Help Screen       3 Credits       4 Quit"),
            std::string::npos)
      << "the title menu as text";
  EXPECT_NE(game.Output().find("\n5 minutes have passed."), std::string::npos);
}

}  // namespace
}  // namespace tarrow::e2e
