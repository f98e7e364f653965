// Kept apart from the back end: <term.h> defines a macro for every
// terminal capability name.
#include <curses.h>
#include <term.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "console/terminal_io.h"

namespace tarrow {

namespace {

// TERM as the notice names it: a long name is cut, so that the notice
// keeps to one row of the screen.
std::string NamedTerm(const std::string& term) {
  constexpr std::size_t kLongest = 28;
  constexpr std::string_view kCut = "...";
  if (term.size() <= kLongest) return "TERM=" + term;
  return "TERM=" + term.substr(0, kLongest - kCut.size()) + std::string(kCut);
}

}  // namespace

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
    why = NamedTerm(term) + " is unknown here";
    return false;
  }
  const char* moveCursor = tigetstr("cup");
  bool canPlace =
      moveCursor != nullptr && moveCursor != reinterpret_cast<char*>(-1) && tigetflag("hc") <= 0;
  del_curterm(cur_term);
  if (!canPlace) {
    why = NamedTerm(term) + " cannot place the cursor";
    return false;
  }
  return true;
}

}  // namespace tarrow
