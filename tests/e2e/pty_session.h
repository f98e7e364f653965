#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct VTerm;
struct termios;
struct VTermScreen;

namespace tarrow::e2e {

// What a player sees in one cell of the terminal.
struct SeenCell {
  std::string ch;
  int fg = -1;  // index 0-15 of the 16 ANSI colours, -1 for the default
  int bg = -1;
  bool bold = false;
  bool underline = false;
  bool reverse = false;  // standout, on most terminals
};

// How the program in the pseudo-terminal is started.
struct Launch {
  // The program and its arguments; the game's binary when empty.
  std::vector<std::string> argv;
  // The game started with argv empty shows its title page at once
  // (--no-animation) unless a test watches the title slide in.
  bool titleAnimation = false;
  // Environment changes: a value to set, or none to unset. TERM is
  // xterm-256color and XDG_STATE_HOME a fresh folder of the session's own
  // (removed at its end) unless changed here.
  std::vector<std::pair<std::string, std::optional<std::string>>> env;
  // Standard input from this file instead of the terminal.
  std::string stdinFile;
  // Standard input, output or error closed at start (fd numbers).
  std::vector<int> closed;
  int cols = 100;
  int rows = 50;
};

// A program (the game's binary unless told otherwise) running in a
// pseudo-terminal of 100 x 50, its output fed through a real terminal
// emulator (libvterm). The program leads its own session, as under
// `tmux new-session` or `ssh -t`.
//
// A test waits for what it checks: a whole frame (its texts, colours and
// the cursor where the frame leaves it), or the program idle at a read,
// never for text that an earlier screen may also show, nor for a time.
class PtySession {
 public:
  // The game (with --no-animation) and `args`.
  explicit PtySession(std::vector<std::string> args = {}, int cols = 100, int rows = 50);
  explicit PtySession(const Launch& launch);
  ~PtySession();
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  // Types keys at the keyboard, reading the output meanwhile, so that even
  // a long paste cannot block on a full terminal.
  void Type(const std::string& keys);
  // Presses an editing key, sent as the terminal sends it in the mode the
  // program has set (cursor keys differ in application mode).
  enum class Key { kLeft, kRight, kUp, kDown, kHome, kEnd, kDelete, kTab, kEnter };
  void Press(Key key);
  // Where the terminal's cursor stands, counted from 0.
  int CursorColumn() const;
  int CursorRow() const;
  // Reads output until `done()` holds, checking after each burst of
  // output. False on timeout or when the program ends first.
  bool WaitUntil(const std::function<bool()>& done,
                 std::chrono::milliseconds timeout = std::chrono::seconds(15));
  // Reads output until `text` shows on `row` (any row when -1). Only for a
  // text that the screen before cannot show; otherwise WaitUntil the whole
  // frame.
  bool WaitFor(const std::string& text, int row = -1,
               std::chrono::milliseconds timeout = std::chrono::seconds(15));
  // Reads output until the program has read every key typed so far and
  // waits for more with no time limit (blocked reading the terminal, with
  // nothing left in its input queue). False on timeout or when it ends.
  bool WaitUntilReading(std::chrono::milliseconds timeout = std::chrono::seconds(15));
  // Forgets what the emulator shows (the program is not told), so that a
  // repaint of the same screen can be waited for as a new frame.
  void Blank();
  // Reads output until the program has not written for `quiet`. For the
  // measurements by hand, not for the tests: a test waits for what it checks.
  void Settle(std::chrono::milliseconds quiet = std::chrono::milliseconds(500));
  // Waits for the program to end; its wait status, or -1 on timeout.
  int WaitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(15));
  void Signal(int sig);
  pid_t Pid() const { return pid_; }
  // Changes the window size, as a player dragging the window would.
  void Resize(int cols, int rows);
  void HangUp();
  // Writes to the terminal as another program sharing it would (a
  // background job, `write` from another user): the bytes go to the screen,
  // not to the game.
  bool WriteFromAnotherProgram(const std::string& bytes);

  std::string Row(int row) const;
  SeenCell Cell(int col, int row) const;
  std::string ScreenText() const;
  // The text of the alternate screen just before the program last left it.
  const std::string& LastAlternateScreen() const { return lastAltScreen_; }
  // Every byte the program has written.
  const std::string& Output() const { return output_; }
  // The slave side's terminal modes as the program left them.
  bool LocalModes(unsigned& lflag) const;
  // All of the slave side's settings (input, output, local), as `stty -a`
  // would show them.
  bool Modes(termios& modes) const;
  // The emulator's state: the alternate screen shown, the cursor visible,
  // and the pen (what new text would be written in) free of colours and
  // video attributes.
  bool OnAlternateScreen() const { return altScreen_; }
  bool CursorVisible() const { return cursorVisible_; }
  bool PenIsPlain() const;

  // The sequences the emulator did not understand, as text (e.g. "CSI t",
  // "ESC #", "OSC 52"), each once.
  const std::vector<std::string>& Unrecognised() const { return unrecognised_; }

  // Called by the emulator.
  void SetTerminalProperty(int prop, bool on);
  void NoteUnrecognised(const std::string& what);

 private:
  bool Pump(int timeoutMs);

  void Start(const Launch& launch);
  void WriteKeys(const std::string& keys);
  // Whether the program is blocked reading its input with no time limit and
  // its input queue is empty.
  bool BlockedReading() const;
  // The bytes the program has read so far (from any file).
  long long BytesRead() const;

  pid_t pid_ = -1;
  int master_ = -1;
  std::string stateHome_;
  VTerm* vt_ = nullptr;
  VTermScreen* screen_ = nullptr;
  std::string output_;
  std::string lastAltScreen_;
  std::vector<std::string> unrecognised_;
  int rows_;
  int cols_;
  bool exited_ = false;
  bool altScreen_ = false;
  bool cursorVisible_ = true;
  int status_ = 0;
  // Keys typed since the program was last seen idle at a read, and how much
  // it had read then.
  std::size_t typedUnread_ = 0;
  long long readMark_ = 0;
};

}  // namespace tarrow::e2e
