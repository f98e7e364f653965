#include "console/terminal_io.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <string>

#include "console/ansi.h"
#include "console/fd_io.h"

namespace tarrow {

namespace {

// Signal handlers can only write a byte into this pipe; the waits below
// read it. It is the one piece of process-wide state the terminal needs.
int signalPipe[2] = {-1, -1};

constexpr int kHandledSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGWINCH, SIGTSTP, SIGCONT};
struct sigaction savedActions[sizeof kHandledSignals / sizeof kHandledSignals[0]];

void OnSignal(int sig) {
  int savedErrno = errno;
  unsigned char byte = static_cast<unsigned char>(sig);
  if (signalPipe[1] >= 0) {
    ssize_t ignored = write(signalPipe[1], &byte, 1);
    (void)ignored;
  }
  errno = savedErrno;
}

constexpr char kEnterFullScreen[] =
    "\x1b[22;0t"   // keep the window title to give it back later
    "\x1b[?1049h"  // alternate screen
    "\x1b[0m\x1b[2J";
constexpr char kLeaveFullScreen[] = "\x1b[0m\x1b[?25h\x1b[2J\x1b[?1049l\x1b[23;0t";

constexpr char kTooSmall[] =
    "Tarrow needs a window of at least 100 columns by 50 rows.\r\n"
    "Please make this window larger (or press Ctrl-C to leave).";

}  // namespace

TerminalIo::TerminalIo(int inFd, int outFd) : in_(inFd), out_(outFd) {
  inIsTerminal_ = isatty(in_) != 0;
  if (pipe(signalPipe) == 0) {
    for (int fd : signalPipe) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    for (int fd : signalPipe) fcntl(fd, F_SETFD, FD_CLOEXEC);
  }
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < std::size(kHandledSignals); ++i) {
    sigaction(kHandledSignals[i], &action, &savedActions[i]);
  }
  signal(SIGPIPE, SIG_IGN);
  TakeOver();
}

TerminalIo::~TerminalIo() {
  GiveBack();
  for (std::size_t i = 0; i < std::size(kHandledSignals); ++i) {
    sigaction(kHandledSignals[i], &savedActions[i], nullptr);
  }
  for (int& fd : signalPipe) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
}

void TerminalIo::TakeOver() {
  if (inIsTerminal_ && tcgetattr(in_, &saved_) == 0) {
    termios raw = saved_;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
    raw.c_iflag &= ~static_cast<tcflag_t>(IXON);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(in_, TCSAFLUSH, &raw);
  }
  active_ = true;
  haveShown_ = false;
  if (fullScreen_) Send(kEnterFullScreen);
}

void TerminalIo::RequestWindowSize(int cols, int rows) {
  Send("\x1b[8;" + std::to_string(rows) + ";" + std::to_string(cols) + "t");
}

void TerminalIo::EnterFullScreen() {
  if (fullScreen_) return;
  fullScreen_ = true;
  haveShown_ = false;
  Send(kEnterFullScreen);
}

void TerminalIo::GiveBack() {
  if (!active_) return;
  active_ = false;
  if (fullScreen_) Send(kLeaveFullScreen);
  if (inIsTerminal_) tcsetattr(in_, TCSAFLUSH, &saved_);
}

void TerminalIo::Send(const std::string& bytes) {
  if (!fd_io::WriteAll(out_, bytes)) {
    ended_ = true;  // the terminal is gone
    return;
  }
  bytesWritten_ += bytes.size();
}

bool TerminalIo::WindowBigEnough() const {
  winsize size{};
  if (ioctl(out_, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return true;
  return size.ws_col >= kScreenWidth && size.ws_row >= kScreenHeight;
}

bool TerminalIo::WaitUntilBigEnough() {
  if (WindowBigEnough()) return true;
  Send(std::string("\x1b[0m\x1b[2J\x1b[H") + kTooSmall);
  haveShown_ = false;
  while (!ended_ && !WindowBigEnough()) WaitFor(false, 250);
  return !ended_;
}

void TerminalIo::Present(const Screen& screen) {
  if (ended_ || !active_) return;
  if (!WaitUntilBigEnough()) return;
  Send(ansi::EncodeFrame(haveShown_ ? &shown_ : nullptr, screen));
  shown_ = screen;
  haveShown_ = true;
}

void TerminalIo::Repaint() {
  if (!haveShown_ || ended_ || !active_) return;
  Screen screen = shown_;
  haveShown_ = false;
  Present(screen);
}

void TerminalIo::HandleSignals() {
  unsigned char sig = 0;
  while (read(signalPipe[0], &sig, 1) == 1) {
    switch (sig) {
      case SIGWINCH:
        Repaint();
        break;
      case SIGTSTP: {
        // Give the terminal back while stopped, take it again on return.
        GiveBack();
        signal(SIGTSTP, SIG_DFL);
        raise(SIGTSTP);
        struct sigaction action {};
        action.sa_handler = OnSignal;
        sigemptyset(&action.sa_mask);
        sigaction(SIGTSTP, &action, nullptr);
        break;
      }
      case SIGCONT:
        if (!active_) {
          Screen screen = shown_;
          bool had = haveShown_;
          TakeOver();
          if (had) Present(screen);
        }
        break;
      default:
        signal_ = sig;
        ended_ = true;
        break;
    }
  }
}

TerminalIo::Wait TerminalIo::WaitFor(bool wantInput, int timeoutMs) {
  pollfd fds[2] = {{signalPipe[0], POLLIN, 0}, {in_, POLLIN, 0}};
  int count = wantInput ? 2 : 1;
  int n = poll(fds, static_cast<nfds_t>(count), timeoutMs);
  if (n < 0) return errno == EINTR ? Wait::kSignal : Wait::kEnd;
  if (n == 0) return Wait::kTimeout;
  if (fds[0].revents & POLLIN) {
    HandleSignals();
    return ended_ ? Wait::kEnd : Wait::kSignal;
  }
  if (wantInput && fds[1].revents != 0) return Wait::kInput;
  return Wait::kSignal;
}

int TerminalIo::NextRawByte(int timeoutMs) {
  while (input_.empty()) {
    if (ended_) return -1;
    Wait wait = WaitFor(true, timeoutMs);
    if (wait == Wait::kEnd) {
      ended_ = true;
      return -1;
    }
    if (wait == Wait::kTimeout) return -2;
    if (wait == Wait::kSignal) continue;
    int got = fd_io::ReadSome(in_, input_);
    if (got < 0) continue;
    if (got == 0) {
      ended_ = true;
      return -1;
    }
  }
  return fd_io::TakeByte(input_);
}

// Keys that send escape sequences (arrows, function keys) mean nothing to
// the game and are dropped whole.
int TerminalIo::ReadKey() {
  for (;;) {
    int byte = NextRawByte(-1);
    if (byte != 0x1b) return byte;
    int next = NextRawByte(50);
    if (next == -1) return -1;
    if (next == '[') {
      int ch;
      do {
        ch = NextRawByte(50);
      } while (ch >= 0 && !(ch >= 0x40 && ch <= 0x7e));
      if (ch == -1) return -1;
    } else if (next == 'O') {
      if (NextRawByte(50) == -1) return -1;
    }
  }
}

void TerminalIo::DiscardTypeAhead() {
  input_.clear();
  if (inIsTerminal_) tcflush(in_, TCIFLUSH);
}

void TerminalIo::Pause(int ms, const Screen& screen) {
  Present(screen);
  // Sleep, but wake for signals: a resize repaints, Ctrl-C ends at once.
  int left = ms;
  while (left > 0 && !ended_) {
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    WaitFor(false, left);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    left -= static_cast<int>((now.tv_sec - start.tv_sec) * 1000 +
                             (now.tv_nsec - start.tv_nsec) / 1000000);
  }
}

}  // namespace tarrow
