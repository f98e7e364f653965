// Kept apart from the back end: <term.h> defines a macro for every
// terminal capability name.
#include <curses.h>
#include <term.h>

#include <cstdlib>
#include <string>

#include "console/terminal_io.h"

namespace tarrow {

bool TerminalIo::Supported(int outFd, std::string& why) {
  const char* name = std::getenv("TERM");
  if (name == nullptr || *name == '\0') {
    why = "TERM is not set";
    return false;
  }
  std::string term = name;
  if (term == "dumb") {
    why = "the terminal is dumb (TERM=dumb)";
    return false;
  }
  int error = 0;
  if (setupterm(name, outFd, &error) != OK) {
    why = "TERM=" + term + " is a terminal type this system does not know";
    return false;
  }
  const char* moveCursor = tigetstr("cup");
  bool canPlace =
      moveCursor != nullptr && moveCursor != reinterpret_cast<char*>(-1) && tigetflag("hc") <= 0;
  del_curterm(cur_term);
  if (!canPlace) {
    why = "TERM=" + term + " cannot place the cursor";
    return false;
  }
  return true;
}

}  // namespace tarrow
