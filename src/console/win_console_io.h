#pragma once

// The console back end of a Windows console.

#include <memory>
#include <string>

#include "console/back_end.h"
#include "console/screen.h"

namespace tarrow {

// The console back end of a Windows console, driven through the Win32
// console API. It takes the console over for the life of the object: a
// screen buffer of its own made active (the one in use before comes back
// at the end), keys read as input events one by one with no echo, the
// window title set. The screen is copied to the console only when the game
// waits for a key that has not been typed yet, or pauses, and then only
// the runs of cells that changed since the last time; Ctrl-L redraws it
// all, as at a terminal. Ctrl-C, Ctrl-Break
// and closing the window end the input, so the game winds down normally;
// they are then reported as SIGINT (Ctrl-C, Ctrl-Break) or SIGTERM (close).
// Everything is given back when the object is destroyed.
//
// With the environment variable TARROW_COUNT_CELLS naming a file, the
// number of cells written so far is kept in that file, updated before each
// batch of cells goes out (for the tests and measurements).
class WinConsoleIo final : public BackEnd {
 public:
  // Whether the standard input and output are a console that can be
  // driven this way; when not, `why` gets a short reason for the player.
  static bool Supported(int outFd, std::string& why);

  WinConsoleIo(int inFd, int outFd);
  ~WinConsoleIo();
  WinConsoleIo(const WinConsoleIo&) = delete;
  WinConsoleIo& operator=(const WinConsoleIo&) = delete;

  // Asks for a buffer and a window of this size (the console may refuse;
  // the window is checked before every frame).
  void RequestWindowSize(int cols, int rows) override;
  // Makes the game's own screen buffer the active one.
  void EnterFullScreen() override;

  bool ControlDEndsInput() const override { return true; }
  void Present(const Screen& screen) override;
  void WaitingForLine(const Screen&) override {}
  void Keep(const Screen&) override {}
  void LineRead(const std::string&) override {}
  int ReadKey() override;
  void DiscardTypeAhead() override;
  // The console's bell (a refused key).
  void Bell() override;
  void Pause(int ms, const Screen& screen) override;
  int ReadKeyWithin(int ms, const Screen& screen) override;
  // The console's screen-buffer query, which can fail.
  bool ScreenAnswers() override;
  // The signal the game ends by (SIGINT or SIGTERM), or 0.
  int TerminatingSignal() const override;
  // A failed write to the console is not reported.
  int WriteError() const override { return 0; }

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace tarrow
