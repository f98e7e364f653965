#pragma once

// The bytes that bring an ANSI terminal from the screen it shows to the next.

#include <string>

#include "console/screen.h"

namespace tarrow {

// Turns the console's screens, one after another, into what an ANSI
// terminal of 100 x 50 with 16 colours (xterm.js in the browser) needs to
// show them: only the cells that look different from what it shows already
// (a blank is as good as another blank of the same background), as cursor
// moves, colours (SGR) and text, a row's blank end erased in one go, the
// cursor left where the screen has it and the title set (OSC 2) when it
// changed. Characters other than printable ASCII are shown as '?'.
class FrameEncoder {
 public:
  // The bytes that bring the terminal to `screen`; none when it shows it
  // already.
  std::string Next(const Screen& screen);
  // The terminal's contents are no longer known (a new terminal, or one
  // another program wrote to): the next frame clears it and draws it whole.
  void Forget() { known_ = false; }

 private:
  void Row(const Screen& screen, int row, std::string& out);
  void MoveTo(int col, int row, std::string& out);
  void Pen(Attribute attr, bool backgroundOnly, std::string& out);
  void Put(int col, int row, const Cell& cell, std::string& out);

  Screen shown_;
  bool known_ = false;
  // The terminal's colours now (fg, bg as terminal colour numbers), and
  // where its cursor is; once a character lands in the last column the
  // cursor waits to wrap and its place is taken as unknown.
  int fg_ = -1;
  int bg_ = -1;
  int col_ = 0;
  int row_ = 0;
  bool cursorKnown_ = false;
  std::string title_;
  bool titleSent_ = false;
};

}  // namespace tarrow
