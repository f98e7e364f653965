#include "console/terminal_io.h"

#include <curses.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>

#include "console/colour_map.h"
#include "console/fd_io.h"
#include "console/key_decoder.h"
#include "console/keys.h"
#include "console/window_notice.h"

namespace tarrow {

namespace {

// Signal handlers can only write a byte into this pipe; the waits below
// read it. It is the one piece of process-wide state the terminal needs.
int signalPipe[2] = {-1, -1};

constexpr int kHandledSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGWINCH, SIGTSTP, SIGCONT};
struct sigaction savedSignalActions[std::size(kHandledSignals)];

void OnSignal(int sig) {
  int savedErrno = errno;
  unsigned char byte = static_cast<unsigned char>(sig);
  if (signalPipe[1] >= 0) {
    ssize_t ignored = write(signalPipe[1], &byte, 1);
    (void)ignored;
  }
  errno = savedErrno;
}

// Interrupted calls are restarted: a terminal mode set from the background
// stops the game, and when it continues the call must still be made.
void Catch(int sig, struct sigaction* old) {
  struct sigaction action {};
  action.sa_handler = OnSignal;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(sig, &action, old);
}

bool ValidString(const char* s) { return s != nullptr && s != reinterpret_cast<char*>(-1); }

// The terminal's keys that mean something to the game, by terminfo name.
struct NamedSequence {
  const char* capability;
  int key;
};
constexpr NamedSequence kKeyCapabilities[] = {
    {"kcuu1", key::kUp},     {"kcud1", key::kDown},   {"kcub1", key::kLeft},
    {"kcuf1", key::kRight},  {"khome", key::kHome},   {"kend", key::kEnd},
    {"kdch1", key::kDelete}, {"kich1", key::kInsert}, {"kpp", key::kPageUp},
    {"knp", key::kPageDown}, {"kent", '\r'},          {"kf1", key::kF1},
    {"kf2", key::kF1 + 1},   {"kf3", key::kF1 + 2},   {"kf4", key::kF1 + 3},
    {"kf5", key::kF1 + 4},   {"kf6", key::kF1 + 5},   {"kf7", key::kF1 + 6},
    {"kf8", key::kF1 + 7},   {"kf9", key::kF1 + 8},   {"kf10", key::kF1 + 9},
    {"kf11", key::kF1 + 10}, {"kf12", key::kF1 + 11},
};

}  // namespace

struct TerminalIo::State {
  State(int inFd, int outFd) : in(inFd), out(outFd), inIsTerminal(isatty(inFd) != 0) {}

  bool Start();
  void Stop();
  void Flush();
  bool WindowBigEnough() const;
  bool WaitUntilBigEnough();
  void CopyCells();
  attr_t AttributeOf(Attribute attr, bool marked);
  void SendTitle(const std::string& title);
  void HandleSignals();
  void Resize();
  void StopFlowControl();
  void Suspend();
  void Retake(bool afterStop);
  void EndBySignal(int sig);
  void WaitUntilForeground() const;
  // Reads what the input has now (waiting up to timeoutMs for it): false
  // when nothing came.
  bool ReadInput(int timeoutMs);
  // The next key, waiting for it up to `timeoutMs` (for ever when it is
  // negative): key::kNone when none came in time.
  int NextKey(int timeoutMs);
  void WriteDirect(const std::string& bytes) const { fd_io::WriteAll(out, bytes); }

  int in;
  int out;
  bool inIsTerminal;
  FILE* outFile = nullptr;
  FILE* inFile = nullptr;
  SCREEN* screen = nullptr;
  bool xterm = false;  // understands xterm's title and window requests
  // The terminal's own way to set the window title (its status line), when
  // it is not xterm's: what goes before the title and after it.
  std::string titleStart;
  std::string titleEnd;
  KeyDecoder keys;
  // Bytes read from a file or a pipe, taken as they are.
  std::string bytes;
  std::size_t bytesAt = 0;
  int colours = 0;
  attr_t underline = A_UNDERLINE;
  std::array<short, 256> pairs{};
  int nextPair = 1;
  bool ended = false;       // by a signal, or the terminal is gone
  bool inputEnded = false;  // the input is at its end; the screen is still shown
  int signal = 0;
  const Screen* model = nullptr;  // the screen to show, owned by the console
  bool dirty = false;
  Screen shown;  // what the curses screen holds
  bool haveShown = false;
  bool repaintAll = false;
  std::string titleShown;
  bool titleSent = false;
};

bool TerminalIo::State::Start() {
  if (screen != nullptr) return true;
  if (ended) return false;
  WaitUntilForeground();
  int outCopy = dup(out);
  int inCopy = dup(in);
  outFile = outCopy >= 0 ? fdopen(outCopy, "w") : nullptr;
  inFile = inCopy >= 0 ? fdopen(inCopy, "r") : nullptr;
  if (outFile != nullptr && inFile != nullptr) screen = newterm(nullptr, outFile, inFile);
  if (screen == nullptr) {
    ended = true;
    return false;
  }
  set_term(screen);
  cbreak();
  noecho();
  nonl();
  StopFlowControl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);  // the keypad sends the sequences terminfo lists
  if (has_colors() && start_color() == OK) {
    colours = COLORS;
    // Every cell has colours of its own; the terminal's defaults are left
    // in place between frames, which saves resetting them after each.
    use_default_colors();
  }
  xterm = tigetflag(const_cast<char*>("XT")) > 0;
  // Words underlined where the terminal can, else in its standout mode.
  underline = ValidString(tigetstr(const_cast<char*>("smul"))) ? A_UNDERLINE : A_STANDOUT;
  const char* toStatus = tigetstr(const_cast<char*>("tsl"));
  const char* fromStatus = tigetstr(const_cast<char*>("fsl"));
  if (tigetflag(const_cast<char*>("hs")) > 0 && ValidString(toStatus) && ValidString(fromStatus)) {
    titleStart = toStatus;
    titleEnd = fromStatus;
  }
  for (const NamedSequence& named : kKeyCapabilities) {
    const char* bytes = tigetstr(const_cast<char*>(named.capability));
    if (ValidString(bytes)) keys.AddSequence(bytes, named.key);
  }
  haveShown = false;
  titleSent = false;
  return true;
}

// Ctrl-S and Ctrl-Q are keys like any other while the game has the
// terminal: with the terminal's flow control on, Ctrl-S would hold all
// output until Ctrl-Q, which looks like a hang. The shell's settings,
// given back at the end, keep theirs.
void TerminalIo::State::StopFlowControl() {
  termios modes{};
  if (tcgetattr(out, &modes) != 0) return;
  modes.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF);
  if (tcsetattr(out, TCSADRAIN, &modes) == 0) def_prog_mode();
}

void TerminalIo::State::Stop() {
  if (screen == nullptr) return;
  endwin();
  delscreen(screen);
  screen = nullptr;
  if (outFile != nullptr) fclose(outFile);
  if (inFile != nullptr) fclose(inFile);
  outFile = inFile = nullptr;
}

// A game started in the background waits to be brought to the foreground
// before it saves the terminal's settings (the shell's may be in force
// until then). A group that cannot be stopped plays on.
void TerminalIo::State::WaitUntilForeground() const {
  for (int tries = 0; tries < 3; ++tries) {
    pid_t foreground = tcgetpgrp(out);
    if (foreground < 0 || foreground == getpgrp()) return;
    kill(0, SIGTTOU);
  }
}

bool TerminalIo::State::WindowBigEnough() const {
  winsize size{};
  if (ioctl(out, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return true;
  return size.ws_col >= kScreenWidth && size.ws_row >= kScreenHeight;
}

bool TerminalIo::State::WaitUntilBigEnough() {
  if (WindowBigEnough()) return true;
  wattrset(stdscr, A_NORMAL);
  werase(stdscr);
  mvwaddstr(stdscr, 0, 0, kWindowTooSmall1);
  mvwaddstr(stdscr, 1, 0, kWindowTooSmall2);
  wrefresh(stdscr);
  haveShown = false;
  while (!ended && !WindowBigEnough()) {
    pollfd fd{signalPipe[0], POLLIN, 0};
    if (poll(&fd, 1, kWindowSizePollMs) > 0) HandleSignals();
  }
  repaintAll = true;
  return !ended;
}

attr_t TerminalIo::State::AttributeOf(Attribute attr, bool marked) {
  colour_map::Look look = colour_map::LookOf(attr, colours, marked);
  attr_t result = A_NORMAL;
  if (look.bold) result |= A_BOLD;
  if (look.reverse) result |= A_REVERSE;
  if (look.hidden) result |= A_INVIS;
  if (look.underline) result |= underline;
  if (colours >= 8) {
    short& pair = pairs[attr];
    if (pair == 0 && nextPair < COLOR_PAIRS && nextPair < 256) {
      if (init_pair(static_cast<short>(nextPair), look.fg, look.bg) == OK) {
        pair = static_cast<short>(nextPair++);
      }
    }
    result |= COLOR_PAIR(pair);
  }
  return result;
}

// Copies the cells that changed since the last copy to the curses screen.
void TerminalIo::State::CopyCells() {
  const Screen& now = *model;
  int rows = std::min(kScreenHeight, LINES);
  int cols = std::min(kScreenWidth, COLS);
  for (int row = 0; row < rows; ++row) {
    if (haveShown &&
        std::memcmp(&now.At(0, row), &shown.At(0, row), sizeof(Cell) * kScreenWidth) == 0) {
      continue;
    }
    for (int col = 0; col < cols; ++col) {
      const Cell& cell = now.At(col, row);
      if (haveShown && cell == shown.At(col, row)) continue;
      const char ch = Shown(cell.ch);
      // The last cell of the screen takes its character even though the
      // cursor cannot move on from it.
      mvwaddch(stdscr, row, col,
               static_cast<chtype>(static_cast<unsigned char>(ch)) |
                   AttributeOf(cell.attr, cell.marked));
    }
    // Row by row: most rows are unchanged, and a copy of the whole screen
    // would cost more than the comparison saved.
    shown.CopyRow(now, row);
  }
  haveShown = true;
  Coord cursor = now.Cursor();
  wmove(stdscr, std::min<int>(cursor.row, rows - 1), std::min<int>(cursor.col, cols - 1));
}

void TerminalIo::State::SendTitle(const std::string& title) {
  if (titleSent && title == titleShown) return;
  titleShown = title;
  titleSent = true;
  std::string clean;
  for (char c : title) clean += Shown(c);
  if (xterm) {
    WriteDirect("\x1b]2;" + clean + "\x07");
  } else if (!titleStart.empty()) {
    // tsl may take the column to start at; the title starts at the first.
    const char* start = tiparm(titleStart.c_str(), 0);
    if (ValidString(start)) WriteDirect(start + clean + titleEnd);
  }
}

void TerminalIo::State::Flush() {
  if (screen == nullptr || ended || model == nullptr) return;
  if (!dirty && !repaintAll) return;
  if (!WaitUntilBigEnough()) return;
  CopyCells();
  if (repaintAll) clearok(curscr, TRUE);
  wnoutrefresh(stdscr);
  doupdate();  // sends everything curses holds
  SendTitle(model->Title());
  dirty = false;
  repaintAll = false;
}

void TerminalIo::State::Resize() {
  winsize size{};
  if (ioctl(out, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
    resizeterm(size.ws_row, size.ws_col);
  }
  haveShown = false;
  repaintAll = true;
}

// Ctrl-Z: the terminal is given back and the game stops. When the stop
// cannot happen (no shell waits to continue the game), it goes on at once.
void TerminalIo::State::Suspend() {
  if (screen != nullptr) endwin();
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  struct sigaction ours {};
  sigaction(SIGTSTP, &action, &ours);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  raise(SIGTSTP);
  sigaction(SIGTSTP, &ours, nullptr);
  Retake(true);
}

// Takes the terminal again after the game was stopped or continued. Only
// after the game's own stop, which gave the shell's settings back, and only
// in the foreground, are the terminal's settings those of the shell, to be
// kept and given back later. A continue on its own (from `kill -CONT`, or a
// second one queued behind a stop already handled) finds the game's own
// settings in force: taking those as the shell's would leave the terminal
// without echo after the game. From the background, setting the game's own
// stops the game again until it is brought to the foreground.
void TerminalIo::State::Retake(bool afterStop) {
  if (screen == nullptr) return;
  if (afterStop && tcgetpgrp(out) == getpgrp()) def_shell_mode();
  reset_prog_mode();
  titleSent = false;
  haveShown = false;
  repaintAll = true;
}

void TerminalIo::State::HandleSignals() {
  unsigned char sig = 0;
  while (read(signalPipe[0], &sig, 1) == 1) {
    switch (sig) {
      case SIGWINCH:
        Resize();
        break;
      case SIGTSTP:
        Suspend();
        break;
      case SIGCONT:
        // Continued, with or without a stop before (not one of Ctrl-Z).
        Retake(false);
        break;
      default:
        EndBySignal(sig);
        break;
    }
  }
}

// The one place where the game learns that it is ending by a signal (a
// hang-up included): the input ends, the game winds down, and the program
// ends by that signal once the terminal is given back.
void TerminalIo::State::EndBySignal(int sig) {
  if (signal == 0) signal = sig;
  ended = true;
}

// Input is read in large pieces and decoded here, so that a long paste
// costs a few reads rather than a few calls per byte.
bool TerminalIo::State::ReadInput(int timeoutMs) {
  pollfd fd{in, POLLIN, 0};
  if (poll(&fd, 1, timeoutMs) <= 0) return false;
  char buffer[65536];
  ssize_t n = read(in, buffer, sizeof buffer);
  if (n > 0) {
    std::string_view got(buffer, static_cast<std::size_t>(n));
    if (inIsTerminal) {
      keys.Feed(got);
    } else {
      if (bytesAt >= bytes.size()) {
        bytes.clear();
        bytesAt = 0;
      }
      bytes.append(got);
    }
    return true;
  }
  if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
    inputEnded = true;
    // A keyboard in key mode has no end of its own: nothing more from it
    // means the terminal hung up, and the game ends by SIGHUP, whether the
    // signal itself reaches it first, later or never.
    if (inIsTerminal) EndBySignal(SIGHUP);
  }
  return false;
}

TerminalIo::TerminalIo(int inFd, int outFd) : state_(std::make_unique<State>(inFd, outFd)) {
  if (pipe(signalPipe) == 0) {
    for (int fd : signalPipe) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    for (int fd : signalPipe) fcntl(fd, F_SETFD, FD_CLOEXEC);
  }
  for (std::size_t i = 0; i < std::size(kHandledSignals); ++i) {
    Catch(kHandledSignals[i], &savedSignalActions[i]);
  }
  signal(SIGPIPE, SIG_IGN);
}

TerminalIo::~TerminalIo() {
  state_->Stop();
  for (std::size_t i = 0; i < std::size(kHandledSignals); ++i) {
    sigaction(kHandledSignals[i], &savedSignalActions[i], nullptr);
  }
  for (int& fd : signalPipe) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
}

void TerminalIo::RequestWindowSize(int cols, int rows) {
  State& s = *state_;
  if (!s.Start() || !s.xterm) return;
  s.WriteDirect("\x1b[8;" + std::to_string(rows) + ";" + std::to_string(cols) + "t");
}

void TerminalIo::EnterFullScreen() { state_->Start(); }

bool TerminalIo::ControlDEndsInput() const { return state_->inIsTerminal; }

int TerminalIo::TerminatingSignal() const { return state_->signal; }

void TerminalIo::Present(const Screen& screen) {
  state_->model = &screen;
  state_->dirty = true;
}

int TerminalIo::ReadKey() { return state_->NextKey(-1); }

// Keys at a keyboard end the pause; bytes from a file or a pipe wait for
// the reads after it.
int TerminalIo::ReadKeyWithin(int ms, const Screen& screen) {
  Present(screen);
  if (!state_->inIsTerminal) {
    Pause(ms, screen);
    return key::kNone;
  }
  return state_->NextKey(std::max(ms, 0));
}

int TerminalIo::State::NextKey(int timeoutMs) {
  State& s = *this;
  if (!s.Start()) return key::kEndOfInput;
  timespec start{};
  clock_gettime(CLOCK_MONOTONIC, &start);
  for (;;) {
    if (s.ended) return key::kEndOfInput;
    int key = KeyDecoder::kNone;
    if (!s.inIsTerminal) {
      // A file or a pipe holds bytes, not keys.
      if (s.bytesAt < s.bytes.size()) return static_cast<unsigned char>(s.bytes[s.bytesAt++]);
    } else {
      key = s.keys.Next();
      if (key == KeyDecoder::kIncomplete) {
        // The rest of a sequence follows at once, or never.
        if (!s.ReadInput(KeyDecoder::kSequenceDelayMs)) key = s.keys.Next(true);
        if (key == KeyDecoder::kIncomplete) continue;
      }
    }
    if (key == key::kRedraw) {
      // Ctrl-L: whatever else was written to the terminal goes; the whole
      // screen is sent again.
      s.repaintAll = true;
      continue;
    }
    if (key >= 0) return key;
    // Nothing typed: show the screen, then wait for keys or signals (for
    // the time left, if there is a limit).
    s.Flush();
    if (s.inputEnded || s.ended) return key::kEndOfInput;
    int wait = -1;
    if (timeoutMs >= 0) {
      timespec now{};
      clock_gettime(CLOCK_MONOTONIC, &now);
      wait = timeoutMs - static_cast<int>((now.tv_sec - start.tv_sec) * 1000 +
                                          (now.tv_nsec - start.tv_nsec) / 1000000);
      if (wait <= 0) return key::kNone;
    }
    pollfd fds[2] = {{signalPipe[0], POLLIN, 0}, {s.in, POLLIN, 0}};
    if (poll(fds, 2, wait) < 0) {
      if (errno != EINTR && errno != EAGAIN) s.ended = true;
      continue;
    }
    if (fds[0].revents & POLLIN) s.HandleSignals();
    if (fds[1].revents != 0) s.ReadInput(0);
  }
}

void TerminalIo::Bell() {
  if (state_->Start()) beep();
}

void TerminalIo::DiscardTypeAhead() {
  State& s = *state_;
  if (!s.inIsTerminal) return;
  s.keys.Clear();
  tcflush(s.in, TCIFLUSH);
}

void TerminalIo::Pause(int ms, const Screen& screen) {
  Present(screen);
  State& s = *state_;
  if (!s.Start()) return;
  s.Flush();
  // Sleep, but wake for signals: a resize repaints, Ctrl-C ends at once.
  int left = ms;
  while (left > 0 && !s.ended) {
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    pollfd fd{signalPipe[0], POLLIN, 0};
    if (poll(&fd, 1, left) > 0) {
      s.HandleSignals();
      s.Flush();
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    left -= static_cast<int>((now.tv_sec - start.tv_sec) * 1000 +
                             (now.tv_nsec - start.tv_nsec) / 1000000);
  }
}

}  // namespace tarrow
