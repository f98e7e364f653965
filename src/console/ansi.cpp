#include "console/ansi.h"

namespace tarrow::ansi {

namespace {

int AnsiColour(int consoleColour) {
  return ((consoleColour & 1) << 2) | (consoleColour & 2) | ((consoleColour & 4) >> 2);
}

std::string MoveTo(int col, int row) {
  return "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(col + 1) + "H";
}

char Printable(char ch) { return (ch >= ' ' && ch <= '~') ? ch : '?'; }

// Unchanged cells shorter than this between two changed ones are sent again
// rather than jumped over: a cursor move costs about as much.
constexpr int kLongestResentGap = 5;

}  // namespace

std::string SelectAttribute(Attribute attr) {
  int fg = attr & 0x0F;
  int bg = (attr >> 4) & 0x0F;
  int fgCode = ((fg & 8) ? 90 : 30) + AnsiColour(fg & 7);
  int bgCode = ((bg & 8) ? 100 : 40) + AnsiColour(bg & 7);
  return "\x1b[0;" + std::to_string(fgCode) + ";" + std::to_string(bgCode) + "m";
}

std::string EncodeFrame(const Screen* before, const Screen& after) {
  std::string out;
  if (before == nullptr) out += "\x1b[0m\x1b[2J";
  int attr = -1;
  for (int row = 0; row < kScreenHeight; ++row) {
    int termCol = -1;  // where the terminal's cursor is on this row, if known
    for (int col = 0; col < kScreenWidth; ++col) {
      const Cell& cell = after.At(col, row);
      if (before != nullptr && before->At(col, row) == cell) continue;
      if (termCol != col) {
        bool resend = termCol >= 0 && col - termCol <= kLongestResentGap;
        for (int c = termCol; resend && c < col; ++c) {
          resend = after.At(c, row).attr == attr;
        }
        if (resend) {
          for (int c = termCol; c < col; ++c) out += Printable(after.At(c, row).ch);
        } else {
          out += MoveTo(col, row);
        }
      }
      if (cell.attr != attr) {
        out += SelectAttribute(cell.attr);
        attr = cell.attr;
      }
      out += Printable(cell.ch);
      // After the last column the terminal's cursor is not reliable.
      termCol = col + 1 < kScreenWidth ? col + 1 : -1;
    }
  }
  if (before == nullptr || before->Title() != after.Title()) {
    out += "\x1b]0;" + after.Title() + "\x07";
  }
  if (before == nullptr || !out.empty() || before->Cursor() != after.Cursor()) {
    out += MoveTo(after.Cursor().col, after.Cursor().row);
  }
  return out;
}

}  // namespace tarrow::ansi
