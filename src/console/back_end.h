#pragma once

// What every console back end does for the console.

#include <string>
#include <string_view>

#include "console/screen.h"

namespace tarrow {

// The thing that shows the console's screen and brings it keys: a real
// terminal, a Windows console, a plain transcript (and, for the tests, a
// console kept in memory). See keys.h for what ReadKey returns.
class BackEnd {
 public:
  virtual ~BackEnd() = default;

  // Start-up: a window of the console's size, then the whole window.
  virtual void RequestWindowSize(int cols, int rows) = 0;
  virtual void EnterFullScreen() = 0;
  // The screen is to be shown (before the next wait, at the latest).
  virtual void Present(const Screen& screen) = 0;
  // The game waits for a line of input / got one.
  virtual void WaitingForLine(const Screen& screen) = 0;
  virtual void LineRead(const std::string& line) = 0;
  // A screen about to go that the player may not have seen.
  virtual void Keep(const Screen& screen) = 0;
  virtual int ReadKey() = 0;
  // Whether Ctrl-D on an empty line ends the input (a keyboard's way).
  virtual bool ControlDEndsInput() const = 0;
  virtual void DiscardTypeAhead() = 0;
  // The keyboard's line is full: the player hears (or sees) it.
  virtual void Bell() = 0;
  // A pause of `ms` milliseconds with the screen shown.
  virtual void Pause(int ms, const Screen& screen) = 0;
  // A pause of at most `ms` milliseconds with the screen shown, which a
  // key typed at a keyboard ends: that key (key::kEndOfInput when the input
  // ends), or key::kNone when the time ran out. Input read from a file or a
  // pipe is left for the reads after it: the pause is then a plain one.
  virtual int ReadKeyWithin(int ms, const Screen& screen) = 0;
  // Whether the screen answers a query of its state now. A Windows
  // console's screen-buffer query can fail; a print placed by such a query
  // is then left out.
  virtual bool ScreenAnswers() = 0;
  // The signal that ended the input, or 0.
  virtual int TerminatingSignal() const = 0;
  // Why the output could not be written (an errno value), or 0.
  virtual int WriteError() const = 0;
  // Whether a reader beside the screen (a web page's region that screen
  // readers announce) is told the game's text as plain lines, and the
  // telling. Most back ends have no such reader.
  virtual bool Narrates() const { return false; }
  virtual void Narrate(std::string_view) {}
};

}  // namespace tarrow
