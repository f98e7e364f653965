#pragma once

// The console back end of a real terminal, through curses.

#include <memory>
#include <string>

#include "console/back_end.h"
#include "console/screen.h"

namespace tarrow {

// The console back end of a real terminal, driven through curses. It takes
// the terminal over for the life of the object: the alternate screen, keys
// read one by one without the terminal's own echo, the keypad's keys
// decoded. The window title goes out as xterm sets it, or through the
// terminal's status line where terminfo has one (tmux). The screen is copied to the terminal only
// when the game waits for a key that has not been typed yet, or pauses, and then only the cells
// that changed since the last time; curses sends the least it can for that.
// Everything is given back when the object is destroyed, also after Ctrl-C,
// Ctrl-\, SIGTERM or SIGHUP: those signals end the input, so the game winds
// down normally. Ctrl-Z gives the terminal back until the game continues.
class TerminalIo final : public BackEnd {
 public:
  // Whether the terminal on `outFd` can be driven this way: TERM names a
  // terminal the terminfo database knows, one that can place the cursor.
  // When it cannot, `why` gets a short reason for the player.
  static bool Supported(int outFd, std::string& why);

  TerminalIo(int inFd, int outFd);
  ~TerminalIo();
  TerminalIo(const TerminalIo&) = delete;
  TerminalIo& operator=(const TerminalIo&) = delete;

  // Asks the window for this size, where the terminal understands such a
  // request (it may refuse; the window is checked before every frame).
  void RequestWindowSize(int cols, int rows) override;
  // Switches to the alternate screen, which takes the whole window.
  void EnterFullScreen() override;

  // Keys come one by one from a keyboard, so Ctrl-D on an empty line is the
  // player's way to end the input; from a file it is just a character.
  bool ControlDEndsInput() const override;
  // Marks `screen` as the one to show; it is shown before the next wait.
  void Present(const Screen& screen) override;
  void WaitingForLine(const Screen&) override {}
  // The terminal shows the screen as it goes; nothing is kept.
  void Keep(const Screen&) override {}
  void LineRead(const std::string&) override {}
  // Keys typed at the terminal, decoded (Ctrl-L redraws the whole screen
  // and is not passed on); from a file or a pipe, its bytes as they are.
  int ReadKey() override;
  void DiscardTypeAhead() override;
  void Bell() override;
  void Pause(int ms, const Screen& screen) override;
  int ReadKeyWithin(int ms, const Screen& screen) override;
  bool ScreenAnswers() override { return true; }
  int TerminatingSignal() const override;
  // Nothing is written but through curses, which reports no failure.
  int WriteError() const override { return 0; }

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace tarrow
