/*
 * Runs a program as a child process over three pipes and gathers its two output streams into
 * strings while the test feeds its input. The constructor forks and wires the pipes.
 * WaitForOutput, WaitForPrompt and Wait all read through Pump, which sets a descriptor to -1 once
 * its stream has ended, so that -1 means "closed" throughout. Wait caches its result in status_,
 * which also tells the destructor whether there is still a child to kill and reap.
 */
#include "e2e/game_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "support/paths.h"

namespace tarrow::e2e {

namespace {

using Clock = std::chrono::steady_clock;

// Clamped at 0 because poll takes a negative timeout as "wait forever". Fractions are cut off, so
// 0.9 ms left already counts as expired.
int MillisecondsLeft(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

}  // namespace

GameProcess::GameProcess(const std::vector<std::string>& args,
                         const std::vector<std::pair<std::string, std::string>>& env,
                         const std::string& program, const std::string& inputFile, Output output) {
  int in[2];
  int out[2];
  int err[2];
  if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return;
  std::vector<std::string> all = {program.empty() ? test_paths::GameBinary() : program};
  all.insert(all.end(), args.begin(), args.end());
  pid_ = fork();
  if (pid_ == 0) {
    const int input = inputFile.empty() ? in[0] : open(inputFile.c_str(), O_RDONLY);
    if (input < 0) _exit(126);
    dup2(input, 0);
    dup2(output == Output::kFullDisk ? open("/dev/full", O_WRONLY) : out[1], 1);
    // An ignored signal stays ignored across execv, so the new program gets EPIPE from its write
    // instead of being killed.
    if (output == Output::kReaderGone) signal(SIGPIPE, SIG_IGN);
    dup2(err[1], 2);
    // A copy of in[1] left open here would keep the child's own input from ever reaching its end.
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
    for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> argv;
    for (std::string& arg : all) argv.push_back(arg.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  // The parent drops the child's ends; while it held out[1] or err[1], its reads would never see
  // the end of the stream.
  close(in[0]);
  close(out[1]);
  close(err[1]);
  in_ = in[1];
  if (!inputFile.empty()) CloseInput();
  outFd_ = out[0];
  if (output != Output::kRead) {
    close(outFd_);
    outFd_ = -1;
  }
  errFd_ = err[0];
  // A game that ended early must not end the test with SIGPIPE.
  signal(SIGPIPE, SIG_IGN);
}

GameProcess::~GameProcess() {
  if (status_ == -1 && pid_ > 0) {  // not reaped yet
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  for (int fd : {in_, outFd_, errFd_}) {
    if (fd >= 0) close(fd);
  }
}

void GameProcess::Send(const std::string& moves) {
  std::size_t done = 0;
  while (in_ >= 0 && done < moves.size()) {
    ssize_t n = write(in_, moves.data() + done, moves.size() - done);
    // With SIGPIPE ignored, a child that has gone shows up here as a failed write, and the
    // remaining moves are dropped.
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

void GameProcess::CloseInput() {
  if (in_ >= 0) close(in_);
  in_ = -1;
}

bool GameProcess::Pump(int ms) {
  pollfd fds[2] = {{outFd_, POLLIN, 0}, {errFd_, POLLIN, 0}};
  if (outFd_ < 0 && errFd_ < 0) return false;
  // A timeout also returns true: it means "not ended yet", and the callers check their own
  // deadline. poll skips a descriptor of -1 and leaves its revents at 0.
  if (poll(fds, 2, ms) <= 0) return true;
  int* fdsOf[2] = {&outFd_, &errFd_};
  std::string* into[2] = {&out_, &err_};
  for (int i = 0; i < 2; ++i) {
    if (fds[i].revents == 0) continue;
    char buffer[65536];
    ssize_t n = read(*fdsOf[i], buffer, sizeof buffer);
    if (n > 0) {
      into[i]->append(buffer, static_cast<std::size_t>(n));
    } else {
      close(*fdsOf[i]);
      *fdsOf[i] = -1;
    }
  }
  return true;
}

bool GameProcess::WaitForOutput(const std::function<bool(const std::string&)>& done,
                                std::chrono::milliseconds limit) {
  const Clock::time_point deadline = Clock::now() + limit;
  while (!done(out_)) {
    if (MillisecondsLeft(deadline) == 0 || !Pump(MillisecondsLeft(deadline))) return done(out_);
  }
  return true;
}

bool GameProcess::WaitForPrompt(const std::string& typed, std::chrono::milliseconds limit) {
  // The transcript writes the screen of a wait for a line as the game
  // starts to wait; a prompt (">>", of the title or of a turn) on a screen
  // after the line typed is the game waiting for the next.
  const std::string line = " typed: " + typed + "\n";
  return WaitForOutput(
      [&](const std::string& out) {
        const std::size_t at = out.rfind(line);
        const std::size_t screen = at == std::string::npos ? at : out.find(" screen\n", at);
        return screen != std::string::npos && out.find("\n>>", screen) != std::string::npos;
      },
      limit);
}

void GameProcess::Signal(int sig) { kill(pid_, sig); }

int GameProcess::Wait(std::chrono::milliseconds limit) {
  if (status_ >= 0) return status_;
  if (status_ == -2) return -1;
  const Clock::time_point deadline = Clock::now() + limit;
  // Draining both pipes lets a child blocked on a full one go on and finish.
  while (MillisecondsLeft(deadline) > 0 && Pump(MillisecondsLeft(deadline))) {
  }
  int status = 0;
  if (outFd_ < 0 && errFd_ < 0 && waitpid(pid_, &status, 0) == pid_) {
    status_ = status;
    return status_;
  }
  kill(pid_, SIGKILL);
  waitpid(pid_, &status, 0);
  status_ = -2;  // reaped, not ended by itself
  return -1;
}

}  // namespace tarrow::e2e
