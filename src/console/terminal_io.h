#pragma once

#include <termios.h>

#include <cstddef>
#include <string>

#include "console/screen.h"

namespace tarrow {

// The console back end of a real terminal. It takes the terminal over for
// the life of the object: alternate screen, keys read one by one without
// the terminal's own echo, a request for a 100 x 50 window. At every wait
// for input and every pause the terminal is brought to show the screen,
// sending only the cells that changed since the last frame. Everything is
// given back when the object is destroyed, also after Ctrl-C, SIGTERM or
// SIGHUP: those signals end the input, so the game winds down normally.
class TerminalIo {
 public:
  TerminalIo(int inFd, int outFd);
  ~TerminalIo();
  TerminalIo(const TerminalIo&) = delete;
  TerminalIo& operator=(const TerminalIo&) = delete;

  // Asks the terminal for a window of this size (it may refuse; the window
  // is checked before every frame).
  void RequestWindowSize(int cols, int rows);
  // Switches to the alternate screen, which takes the whole window.
  void EnterFullScreen();

  // Keys come one by one from a keyboard, so Ctrl-D on an empty line is the
  // player's way to end the input; from a pipe it is just a byte.
  bool ControlDEndsInput() const { return inIsTerminal_; }
  void Present(const Screen& screen);
  void WaitingForLine(const Screen&) {}
  void LineRead(const std::string&) {}
  int ReadKey();
  void DiscardTypeAhead();
  void Pause(int ms, const Screen& screen);
  bool QueryFails() const { return false; }

  int TerminatingSignal() const { return signal_; }
  std::size_t BytesWritten() const { return bytesWritten_; }

 private:
  enum class Wait { kInput, kSignal, kTimeout, kEnd };

  void TakeOver();
  void GiveBack();
  void Send(const std::string& bytes);
  // Waits for a key (when wantInput) or a signal, up to timeoutMs (-1: for
  // ever). Signals that only concern the screen are handled here.
  Wait WaitFor(bool wantInput, int timeoutMs);
  void HandleSignals();
  int NextRawByte(int timeoutMs);
  bool WindowBigEnough() const;
  bool WaitUntilBigEnough();
  void Repaint();

  int in_;
  int out_;
  bool inIsTerminal_ = false;
  bool active_ = false;
  bool fullScreen_ = false;
  termios saved_{};
  std::string input_;
  Screen shown_;
  bool haveShown_ = false;
  bool ended_ = false;
  int signal_ = 0;
  std::size_t bytesWritten_ = 0;
};

}  // namespace tarrow
