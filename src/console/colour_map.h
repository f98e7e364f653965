#pragma once

#include "console/screen.h"

namespace tarrow::colour_map {

// How a terminal shows one console attribute: a foreground and background
// among the terminal's colours (numbered the curses way: 0 black, 1 red,
// 2 green, 4 blue, plus 8 for the bright half), and the video attributes
// that stand in for what the terminal lacks.
struct Look {
  short fg = 7;
  short bg = 0;
  bool bold = false;     // bright foreground on an 8-colour terminal
  bool reverse = false;  // a coloured background on a terminal without colours
  bool hidden = false;   // foreground and background alike, without colours
  friend bool operator==(const Look&, const Look&) = default;
};

// A console colour (bit 0 blue, bit 1 green, bit 2 red, bit 3 bright) as a
// terminal colour number.
constexpr short TerminalColour(int consoleColour) {
  return static_cast<short>(((consoleColour & 1) << 2) | (consoleColour & 2) |
                            ((consoleColour & 4) >> 2) | (consoleColour & 8));
}

// The look of `attr` on a terminal with `colours` colours (0 when it has
// none): 16 colours show it as it is; 8 colours show bright foregrounds in
// bold and bright backgrounds in their plain colour; without colours, text
// whose colours are alike is hidden, a background other than black is shown
// reversed and a bright foreground in bold.
constexpr Look LookOf(Attribute attr, int colours) {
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
    look.bold = !look.hidden && (fg & 8) != 0;
  }
  return look;
}

}  // namespace tarrow::colour_map
