/*
 * Runs a program in a pseudo-terminal and feeds what it writes through libvterm, so that tests can
 * ask what a player would see. Start forks the program and sets up the emulator. Nothing reads in
 * the background: the program's output reaches the screen only when a call gets to Pump, which
 * keeps the raw bytes and updates the emulator. The waiting methods alternate Pump with a
 * condition, usually one that looks at Row, Cell or ScreenText. Type and WaitUntilReading share a
 * count of typed keys, which is compared with the kernel's /proc figures for the process.
 */
#include "e2e/pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vterm.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "support/paths.h"

namespace tarrow::e2e {

namespace {

// The default is tested first because libvterm flags it separately from the colour's type, so a
// default colour can also pass as indexed. A direct RGB colour gives -2, which no palette index
// can equal.
int ColourIndex(const VTermColor& colour, bool background) {
  if (background ? VTERM_COLOR_IS_DEFAULT_BG(&colour) : VTERM_COLOR_IS_DEFAULT_FG(&colour)) {
    return -1;
  }
  if (VTERM_COLOR_IS_INDEXED(&colour)) return colour.indexed.idx;
  return -2;
}

// Returning 1 accepts the property; on 0 libvterm would not carry the change through. Properties
// that are not booleans arrive here too, and SetTerminalProperty ignores them.
int OnTermProp(VTermProp prop, VTermValue* value, void* user) {
  static_cast<PtySession*>(user)->SetTerminalProperty(prop, value->boolean != 0);
  return 1;
}

// libvterm keeps a pointer to this table rather than a copy, so it must outlive every session.
const VTermScreenCallbacks kCallbacks = [] {
  VTermScreenCallbacks callbacks{};
  callbacks.settermprop = OnTermProp;
  return callbacks;
}();

PtySession* Session(void* user) { return static_cast<PtySession*>(user); }

int OnUnrecognisedControl(unsigned char control, void* user) {
  Session(user)->NoteUnrecognised("C0 " + std::to_string(control));
  return 1;
}

int OnUnrecognisedEscape(const char* bytes, size_t len, void* user) {
  Session(user)->NoteUnrecognised("ESC " + std::string(bytes, len));
  return 1;
}

// The leader and intermediate bytes may be null. The numeric arguments are left out, so ESC
// [8;50;100t is noted as "CSI t", the same as any other request ending in t.
int OnUnrecognisedCsi(const char* leader, const long[], int, const char* intermed, char command,
                      void* user) {
  Session(user)->NoteUnrecognised(std::string("CSI ") + (leader ? leader : "") +
                                  (intermed ? intermed : "") + command);
  return 1;
}

// Keeps only what stands before the first semicolon: "52;c;abc" is noted as "OSC 52". Without a
// semicolon the whole text is kept.
int OnUnrecognisedOsc(const char* command, size_t len, void* user) {
  std::string text(command, len);
  Session(user)->NoteUnrecognised("OSC " + text.substr(0, text.find(';')));
  return 1;
}

// At most four bytes are kept, so that a long payload does not end up in the note.
int OnUnrecognisedDcs(const char* command, size_t len, void* user) {
  Session(user)->NoteUnrecognised("DCS " + std::string(command, std::min<size_t>(len, 4)));
  return 1;
}

const VTermParserCallbacks kFallbacks = [] {
  VTermParserCallbacks callbacks{};
  callbacks.control = OnUnrecognisedControl;
  callbacks.escape = OnUnrecognisedEscape;
  callbacks.csi = OnUnrecognisedCsi;
  callbacks.osc = OnUnrecognisedOsc;
  callbacks.dcs = OnUnrecognisedDcs;
  return callbacks;
}();

// Output that follows closer than this belongs to the same frame.
constexpr int kFrameGapMs = 15;

}  // namespace

// A filled argv makes Start skip its own defaults, so the binary and --no-animation have to be put
// in here, ahead of the caller's arguments.
PtySession::PtySession(std::vector<std::string> args, int cols, int rows)
    : rows_(rows), cols_(cols) {
  Launch launch;
  launch.argv.push_back(test_paths::GameBinary());
  launch.argv.push_back("--no-animation");
  for (std::string& arg : args) launch.argv.push_back(arg);
  launch.cols = cols;
  launch.rows = rows;
  Start(launch);
}

PtySession::PtySession(const Launch& launch) : rows_(launch.rows), cols_(launch.cols) {
  Start(launch);
}

void PtySession::Start(const Launch& launch) {
  // The game keeps days in a folder of this session's own, never in the
  // home folder of whoever runs the tests.
  char folder[] = "/tmp/tarrow-state-XXXXXX";
  // mkdtemp writes the final name over the X's, which is why the folder is a writable array.
  if (mkdtemp(folder) != nullptr) stateHome_ = folder;
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows_);
  size.ws_col = static_cast<unsigned short>(cols_);
  // The child gets the slave side as its standard input, output and error and as its controlling
  // terminal. Passing the size here means its first size query already gets the right answer.
  pid_ = forkpty(&master_, nullptr, nullptr, &size);
  if (pid_ < 0) throw std::runtime_error("forkpty failed");
  if (pid_ == 0) {
    setenv("TERM", "xterm-256color", 1);
    if (!stateHome_.empty()) setenv("XDG_STATE_HOME", stateHome_.c_str(), 1);
    // Applied after the two defaults above, so a test can replace or unset those as well.
    for (const auto& [name, value] : launch.env) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
    if (!launch.stdinFile.empty()) {
      int in = open(launch.stdinFile.c_str(), O_RDONLY);
      // _exit rather than exit: the child is a copy of the test process and must not run its exit
      // handlers or flush its buffers a second time.
      if (in < 0) _exit(126);
      dup2(in, 0);
      close(in);
    }
    // Closing comes after the redirection, so a listed 0 closes standard input even when stdinFile
    // was given.
    for (int fd : launch.closed) close(fd);
    std::vector<std::string> args = launch.argv;
    if (args.empty()) {
      args.push_back(test_paths::GameBinary());
      if (!launch.titleAnimation) args.push_back("--no-animation");
    }
    std::vector<char*> argv;
    // These pointers lead into the strings of args, which must not change or go away before execv.
    // The list has to end with a null pointer.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only when execv fails; 127 tells this from the 126 of an input file that would not
    // open.
    _exit(127);
  }
  // With a non-blocking master, a write to a full input queue fails with EAGAIN instead of
  // hanging, and WriteKeys can drain output and try again.
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
  vt_ = vterm_new(rows_, cols_);
  vterm_set_utf8(vt_, 1);
  screen_ = vterm_obtain_screen(vt_);
  vterm_screen_set_callbacks(screen_, &kCallbacks, this);
  vterm_screen_set_unrecognised_fallbacks(screen_, &kFallbacks, this);
  // Without this libvterm has no second buffer, and the program's switch to the alternate screen
  // would not take effect.
  vterm_screen_enable_altscreen(screen_, 1);
  vterm_screen_reset(screen_, 1);
}

void PtySession::NoteUnrecognised(const std::string& what) {
  if (std::find(unrecognised_.begin(), unrecognised_.end(), what) == unrecognised_.end()) {
    unrecognised_.push_back(what);
  }
}

void PtySession::SetTerminalProperty(int prop, bool on) {
  if (prop == VTERM_PROP_ALTSCREEN) altScreen_ = on;
  if (prop == VTERM_PROP_CURSORVISIBLE) cursorVisible_ = on;
}

// Asks for the pen itself, not for a cell already drawn. The attributes in the loop are all
// integers in the value's union, so one test for non-zero covers flags and underline styles alike.
// A colour counts as plain only if it is the default, not a palette colour that looks the same.
bool PtySession::PenIsPlain() const {
  VTermState* state = vterm_obtain_state(vt_);
  VTermValue value{};
  for (VTermAttr attr : {VTERM_ATTR_BOLD, VTERM_ATTR_UNDERLINE, VTERM_ATTR_ITALIC, VTERM_ATTR_BLINK,
                         VTERM_ATTR_REVERSE}) {
    if (vterm_state_get_penattr(state, attr, &value) && value.number != 0) return false;
  }
  if (vterm_state_get_penattr(state, VTERM_ATTR_FOREGROUND, &value) &&
      !VTERM_COLOR_IS_DEFAULT_FG(&value.color)) {
    return false;
  }
  if (vterm_state_get_penattr(state, VTERM_ATTR_BACKGROUND, &value) &&
      !VTERM_COLOR_IS_DEFAULT_BG(&value.color)) {
    return false;
  }
  return true;
}

PtySession::~PtySession() {
  // A program already reaped by WaitUntil or WaitForExit is left alone, since its pid may belong
  // to another process by now. Otherwise it is ended before its state folder is removed.
  if (!exited_ && pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (master_ >= 0) close(master_);
  if (vt_ != nullptr) vterm_free(vt_);
  std::error_code ignored;
  if (!stateHome_.empty()) std::filesystem::remove_all(stateHome_, ignored);
}

void PtySession::Type(const std::string& keys) {
  // The mark is taken only when no keys are outstanding, so successive calls add up: typing 2 keys
  // and then 3 leaves a count of 5 measured from the first mark.
  if (typedUnread_ == 0) readMark_ = BytesRead();
  typedUnread_ += keys.size();
  // Keys written to the terminal reach the program a moment later (the
  // kernel hands them on in a worker). A program waiting at a read is seen
  // to get them before this returns, so that an idle program seen later has
  // read them, rather than not yet been given them.
  bool wasReading = !keys.empty() && BlockedReading();
  long long readBefore = wasReading ? BytesRead() : 0;
  WriteKeys(keys);
  if (wasReading) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Ends once the program leaves its read or its byte count moves, with five seconds as the
    // limit. Pump(1) takes in output meanwhile and paces the polling.
    while (BlockedReading() && BytesRead() == readBefore &&
           std::chrono::steady_clock::now() < deadline) {
      Pump(1);
    }
  }
}

// Sends the keys in pieces of at most 1024 bytes and drains the output after each: 2500 bytes go
// as 1024, 1024 and 452 if every write is taken whole. On a hang-up or a write error the rest is
// dropped.
void PtySession::WriteKeys(const std::string& keys) {
  std::size_t done = 0;
  while (done < keys.size() && master_ >= 0) {
    pollfd fd{master_, POLLOUT, 0};
    if (poll(&fd, 1, 100) <= 0 || (fd.revents & POLLOUT) == 0) {
      if (fd.revents & (POLLHUP | POLLERR)) return;
      Pump(0);
      continue;
    }
    std::size_t chunk = std::min<std::size_t>(keys.size() - done, 1024);
    ssize_t n = write(master_, keys.data() + done, chunk);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
      Pump(0);
      continue;
    }
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
    while (Pump(0)) {
    }
  }
}

void PtySession::Press(Key key) {
  // Answers the emulator may have for the program are not ours to send.
  char buffer[256];
  while (vterm_output_read(vt_, buffer, sizeof buffer) > 0) {
  }
  // In the order of Key.
  constexpr VTermKey kKeys[] = {VTERM_KEY_LEFT, VTERM_KEY_RIGHT, VTERM_KEY_UP,
                                VTERM_KEY_DOWN, VTERM_KEY_HOME,  VTERM_KEY_END,
                                VTERM_KEY_DEL,  VTERM_KEY_TAB,   VTERM_KEY_ENTER};
  // The emulator picks the bytes from the modes it has seen: kUp gives ESC [ A normally and ESC O
  // A in application mode. The output that sets the mode must therefore have been read before.
  vterm_keyboard_key(vt_, kKeys[static_cast<int>(key)], VTERM_MOD_NONE);
  std::string bytes;
  for (std::size_t n; (n = vterm_output_read(vt_, buffer, sizeof buffer)) > 0;) {
    bytes.append(buffer, n);
  }
  Type(bytes);
}

int PtySession::CursorColumn() const {
  VTermPos pos{};
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
  return pos.col;
}

int PtySession::CursorRow() const {
  VTermPos pos{};
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
  return pos.row;
}

// Does a single read of up to 8192 bytes. False means that nothing was taken in, whether from a
// timeout, an error or a hang-up. After HangUp the descriptor is -1, which poll ignores, so the
// call just waits out its time.
bool PtySession::Pump(int timeoutMs) {
  pollfd fd{master_, POLLIN, 0};
  int n = poll(&fd, 1, timeoutMs);
  if (n <= 0) return false;
  char buffer[8192];
  ssize_t got = read(master_, buffer, sizeof buffer);
  if (got <= 0) return false;
  std::string_view chunk(buffer, static_cast<std::size_t>(got));
  output_ += chunk;
  constexpr std::string_view kLeaveAltScreen = "\x1b[?1049l";
  // The chunk is cut before each leave sequence so that the last frame can be copied while it
  // still shows. With "abc", the sequence and "xy", at is 3: "abc" is drawn, the screen is saved,
  // the 8 bytes of the sequence are fed, and "xy" is left for the write after the loop.
  for (std::size_t at; (at = chunk.find(kLeaveAltScreen)) != std::string_view::npos;) {
    vterm_input_write(vt_, chunk.data(), at);
    if (altScreen_) lastAltScreen_ = ScreenText();
    chunk.remove_prefix(at);
    vterm_input_write(vt_, chunk.data(), kLeaveAltScreen.size());
    chunk.remove_prefix(kLeaveAltScreen.size());
  }
  vterm_input_write(vt_, chunk.data(), chunk.size());
  return true;
}

bool PtySession::WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (done()) return true;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    // The program writes a frame in a quick burst, which may reach us in
    // pieces: what follows closely is taken in before the next check. The
    // check itself says whether the frame it waits for is whole.
    bool got = Pump(static_cast<int>(std::min<long>(left.count(), 100)));
    while (got && Pump(kFrameGapMs)) {
    }
    // The program's end is looked for only when a wait of up to 100 ms brought nothing. Once
    // reaped, exited_ prevents a second waitpid and status_ keeps the result for WaitForExit.
    if (!got) {
      if (!exited_ && waitpid(pid_, &status_, WNOHANG) == pid_) exited_ = true;
      if (exited_) {
        // Output may still be queued after the end, so it is read before a last check; a condition
        // met by the final bytes still gives true.
        while (Pump(50)) {
        }
        return done();
      }
    }
  }
}

bool PtySession::WaitFor(const std::string& text, int row, std::chrono::milliseconds timeout) {
  return WaitUntil(
      [&] {
        return row >= 0 ? Row(row).find(text) != std::string::npos
                        : ScreenText().find(text) != std::string::npos;
      },
      timeout);
}

// rchar grows with every read the process makes, from files as well as the terminal, so only
// differences between two calls mean anything. Gives -1 when the figure cannot be had.
long long PtySession::BytesRead() const {
  std::ifstream io("/proc/" + std::to_string(pid_) + "/io");
  std::string name;
  long long value = 0;
  while (io >> name >> value) {
    if (name == "rchar:") return value;
  }
  return -1;
}

// The file holds "running", or the number of the system call in decimal followed by its arguments
// in hexadecimal. On x86-64 a line starting "0 0x0" is read on descriptor 0.
bool PtySession::BlockedReading() const {
  std::ifstream file("/proc/" + std::to_string(pid_) + "/syscall");
  std::string first;
  if (!(file >> first) || first == "running") return false;
  long number = std::strtol(first.c_str(), nullptr, 10);
  unsigned long long args[3] = {};
  for (auto& arg : args) {
    std::string text;
    if (!(file >> text)) return false;
    arg = std::strtoull(text.c_str(), nullptr, 16);
  }
  // The first argument of read is the descriptor; the third of ppoll is a pointer to the time
  // limit, null for none.
  bool waiting = (number == SYS_read && args[0] == 0) || (number == SYS_ppoll && args[2] == 0);
#ifdef SYS_poll
  // poll(fds, n, -1): the time limit is an int.
  waiting = waiting || (number == SYS_poll && (args[2] & 0xffffffffu) == 0xffffffffu);
#endif
  if (!waiting) return false;
  char name[128];
  if (ptsname_r(master_, name, sizeof name) != 0) return false;
  // Being blocked is not enough, as keys may be queued before the program wakes, so the slave is
  // opened to ask for its queue. O_NOCTTY keeps it from becoming the test's own controlling
  // terminal.
  int slave = open(name, O_RDONLY | O_NOCTTY | O_NONBLOCK);
  if (slave < 0) return false;
  // Stays -1 if the ioctl fails, which then counts as not idle.
  int queued = -1;
  ioctl(slave, TIOCINQ, &queued);
  close(slave);
  return queued == 0;
}

bool PtySession::WaitUntilReading(std::chrono::milliseconds timeout) {
  // Both tests are needed: the count alone can be reached while the program still works on the
  // keys, and a blocked read alone may be seen before they arrive. After "wait\r" at a mark of
  // 5000, the count must reach 5005.
  bool idle = WaitUntil(
      [&] {
        long long read = BytesRead();
        return read >= 0 && read - readMark_ >= static_cast<long long>(typedUnread_) &&
               BlockedReading();
      },
      timeout);
  // Cleared only on success; after a timeout the keys still count in the next call.
  if (idle) typedUnread_ = 0;
  return idle && !exited_;
}

// Seven bytes: three move the cursor home and four clear the screen. They go to the emulator alone
// and do not appear in Output.
void PtySession::Blank() { vterm_input_write(vt_, "\x1b[H\x1b[2J", 7); }

// Each read starts the quiet time afresh.
void PtySession::Settle(std::chrono::milliseconds quiet) {
  while (Pump(static_cast<int>(quiet.count()))) {
  }
}

int PtySession::WaitForExit(std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!exited_) {
    // Output is read while waiting, because a program blocked on a full terminal could not get to
    // its end.
    Pump(20);
    if (waitpid(pid_, &status_, WNOHANG) == pid_) {
      exited_ = true;
      break;
    }
    if (std::chrono::steady_clock::now() > deadline) return -1;
  }
  while (Pump(50)) {
  }
  return status_;
}

// Reaches this one process, whereas Ctrl-C typed at the terminal goes to the whole foreground
// process group.
void PtySession::Signal(int sig) { kill(pid_, sig); }

void PtySession::Resize(int cols, int rows) {
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(cols);
  ioctl(master_, TIOCSWINSZ, &size);  // the kernel tells the program with SIGWINCH
  // The emulator must change along with the kernel's size, and rows_ and cols_ with both, since
  // Row and ScreenText walk the grid by them.
  vterm_set_size(vt_, rows, cols);
  rows_ = rows;
  cols_ = cols;
}

// Bytes written to the slave come out at the master like the game's own, so they show after the
// next Pump and are part of Output.
bool PtySession::WriteFromAnotherProgram(const std::string& bytes) {
  if (master_ < 0) return false;
  const char* name = ptsname(master_);
  int fd = name != nullptr ? open(name, O_WRONLY | O_NOCTTY) : -1;
  if (fd < 0) return false;
  bool done = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  close(fd);
  return done;
}

void PtySession::HangUp() {
  close(master_);
  // The -1 makes later writes and mode queries give up, and keeps the destructor from closing the
  // descriptor twice.
  master_ = -1;
}

bool PtySession::Modes(termios& modes) const {
  return master_ >= 0 && tcgetattr(master_, &modes) == 0;
}

bool PtySession::LocalModes(unsigned& lflag) const {
  termios modes{};
  if (master_ < 0 || tcgetattr(master_, &modes) != 0) return false;
  lflag = modes.c_lflag;
  return true;
}

SeenCell PtySession::Cell(int col, int row) const {
  VTermScreenCell cell{};
  vterm_screen_get_cell(screen_, VTermPos{row, col}, &cell);
  SeenCell seen;
  // A cell holds a base character and any combining marks, ended by a zero. Each one outside ASCII
  // becomes a '?', and an empty cell becomes a space.
  for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) {
    uint32_t c = cell.chars[i];
    seen.ch.push_back(c < 128 ? static_cast<char>(c) : '?');
  }
  if (seen.ch.empty()) seen.ch.push_back(' ');
  seen.fg = ColourIndex(cell.fg, false);
  seen.bg = ColourIndex(cell.bg, true);
  seen.bold = cell.attrs.bold != 0;
  seen.underline = cell.attrs.underline != 0;
  seen.reverse = cell.attrs.reverse != 0;
  return seen;
}

std::string PtySession::Row(int row) const {
  std::string text;
  for (int col = 0; col < cols_; ++col) text += Cell(col, row).ch;
  // On a blank row the search gives npos, and npos + 1 wraps to 0, so the whole text is erased. A
  // prompt row of ">>" and 98 spaces comes back as ">>".
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string PtySession::ScreenText() const {
  std::string text;
  for (int row = 0; row < rows_; ++row) text += Row(row) + "\n";
  return text;
}

}  // namespace tarrow::e2e
