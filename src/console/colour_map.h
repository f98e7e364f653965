#pragma once

// How a console attribute is shown in a terminal's colours.

#include "console/screen.h"

namespace tarrow::colour_map {

// How a terminal shows one console attribute: a foreground and background
// among the terminal's colours (numbered the curses way: 0 black, 1 red,
// 2 green, 4 blue, plus 8 for the bright half), and the video attributes
// that stand in for what the terminal lacks.
struct Look {
  short fg = 7;
  short bg = 0;
  bool bold = false;       // bright foreground on an 8-colour terminal; white without colours
  bool reverse = false;    // a coloured background on a terminal without colours
  bool hidden = false;     // foreground and background alike, without colours
  bool underline = false;  // marked words without colours (underline, or standout)
  friend bool operator==(const Look&, const Look&) = default;
};

// A console colour (bit 0 blue, bit 1 green, bit 2 red, bit 3 bright) as a
// terminal colour number.
constexpr short TerminalColour(int consoleColour) {
  return static_cast<short>(((consoleColour & 1) << 2) | (consoleColour & 2) |
                            ((consoleColour & 4) >> 2) | (consoleColour & 8));
}

// The look of `attr` (in a cell `marked` or not, see Cell) on a terminal
// with `colours` colours (0 when it has none): 16 colours show it as it is;
// 8 colours show bright foregrounds in bold and bright backgrounds in their
// plain colour; without colours, text whose colours are alike is hidden, a
// background other than black is shown reversed, and the words set apart
// from the text around them stay apart: the marked ones (the words of a
// room that answer to something) underlined, bright white (the same in look
// texts, status lines and answers, and typed input) in bold; other text,
// blanks and the rest of the bright green text among them, is plain.
constexpr Look LookOf(Attribute attr, int colours, bool marked = false) {
  int fg = attr & 0x0F;
  int bg = (attr >> 4) & 0x0F;
  Look look;
  if (colours >= 16) {
    look.fg = TerminalColour(fg);
    look.bg = TerminalColour(bg);
  } else if (colours >= 8) {
    look.fg = TerminalColour(fg & 7);
    look.bg = TerminalColour(bg & 7);
    look.bold = (fg & 8) != 0;
  } else {
    look.hidden = fg == bg;
    look.reverse = !look.hidden && bg != 0;
    look.bold = !look.hidden && fg == kBrightWhite;
    look.underline = !look.hidden && marked;
  }
  return look;
}

}  // namespace tarrow::colour_map
