#include "console/frame_encoder.h"

#include <cstring>

#include "console/colour_map.h"

namespace tarrow {

namespace {

int Foreground(Attribute attr) { return colour_map::TerminalColour(attr & 0x0F); }
int Background(Attribute attr) { return colour_map::TerminalColour((attr >> 4) & 0x0F); }

// Whether two cells look the same: the same character in the same colours,
// or blanks on the same background.
bool LookAlike(const Cell& a, const Cell& b) {
  const char shown = Shown(a.ch);
  if (shown != Shown(b.ch)) return false;
  if (shown == ' ') return Background(a.attr) == Background(b.attr);
  return a.attr == b.attr;
}

// Unchanged cells between two changes are written again rather than
// stepped over when there are at most this many (a move costs more).
constexpr int kLongestBridge = 3;
// A blank end of a row is erased in one go when it is longer than this.
constexpr int kShortestErase = 4;

}  // namespace

std::string FrameEncoder::Next(const Screen& screen) {
  std::string out;
  if (!known_) {
    // Default colours, the cursor home, every cell blank on the default
    // background (which the page's colours make black).
    out += "\x1b[0m\x1b[H\x1b[2J";
    shown_ = Screen();
    fg_ = -1;
    bg_ = colour_map::TerminalColour(0);
    col_ = row_ = 0;
    cursorKnown_ = true;
    titleSent_ = false;
    known_ = true;
  }
  for (int row = 0; row < kScreenHeight; ++row) {
    if (std::memcmp(&screen.At(0, row), &shown_.At(0, row), sizeof(Cell) * kScreenWidth) != 0) {
      Row(screen, row, out);
    }
  }
  if (!titleSent_ || screen.Title() != title_) {
    title_ = screen.Title();
    titleSent_ = true;
    out += "\x1b]2;";
    for (char ch : title_) out += Shown(ch);
    out += '\a';
  }
  const Coord cursor = screen.Cursor();
  const int col = cursor.col < 0 ? 0 : (cursor.col >= kScreenWidth ? kScreenWidth - 1 : cursor.col);
  const int row =
      cursor.row < 0 ? 0 : (cursor.row >= kScreenHeight ? kScreenHeight - 1 : cursor.row);
  MoveTo(col, row, out);
  return out;
}

void FrameEncoder::Row(const Screen& screen, int row, std::string& out) {
  auto changed = [&](int col) { return !LookAlike(screen.At(col, row), shown_.At(col, row)); };
  // From `tail` on the row is blank on one background.
  int tail = kScreenWidth;
  const Cell last = screen.At(kScreenWidth - 1, row);
  if (Shown(last.ch) == ' ') {
    while (tail > 0 && Shown(screen.At(tail - 1, row).ch) == ' ' &&
           Background(screen.At(tail - 1, row).attr) == Background(last.attr)) {
      --tail;
    }
  }
  bool tailChanged = false;
  for (int col = tail; col < kScreenWidth && !tailChanged; ++col) tailChanged = changed(col);
  const bool erase = tailChanged && kScreenWidth - tail > kShortestErase;
  const int end = erase ? tail : kScreenWidth;

  int col = 0;
  while (col < end) {
    if (!changed(col)) {
      ++col;
      continue;
    }
    MoveTo(col, row, out);
    while (col < end) {
      if (changed(col)) {
        Put(col, row, screen.At(col, row), out);
        ++col;
        continue;
      }
      // A short stretch of unchanged cells in the colours in use is
      // written over on the way to the next change.
      int next = col;
      while (next < end && !changed(next)) ++next;
      if (next >= end || next - col > kLongestBridge) break;
      bool samePen = true;
      for (int c = col; c < next; ++c) {
        const Cell& cell = screen.At(c, row);
        samePen = samePen && Background(cell.attr) == bg_ &&
                  (Shown(cell.ch) == ' ' || Foreground(cell.attr) == fg_);
      }
      if (!samePen) break;
      for (; col < next; ++col) Put(col, row, screen.At(col, row), out);
    }
  }
  if (erase) {
    MoveTo(end, row, out);
    Pen(last.attr, true, out);
    out += "\x1b[K";
    for (int c = end; c < kScreenWidth; ++c) shown_.SetCell(c, row, screen.At(c, row));
  }
}

void FrameEncoder::Put(int col, int row, const Cell& cell, std::string& out) {
  const char ch = Shown(cell.ch);
  Pen(cell.attr, ch == ' ', out);
  out += ch;
  shown_.SetCell(col, row, cell);
  ++col_;
  // In the last column the cursor stays, waiting to wrap.
  if (col_ >= kScreenWidth) cursorKnown_ = false;
}

void FrameEncoder::Pen(Attribute attr, bool backgroundOnly, std::string& out) {
  const int fg = Foreground(attr);
  const int bg = Background(attr);
  std::string codes;
  if (!backgroundOnly && fg != fg_) {
    codes += std::to_string(fg < 8 ? 30 + fg : 90 + fg - 8);
    fg_ = fg;
  }
  if (bg != bg_) {
    if (!codes.empty()) codes += ';';
    codes += std::to_string(bg < 8 ? 40 + bg : 100 + bg - 8);
    bg_ = bg;
  }
  if (!codes.empty()) out += "\x1b[" + codes + "m";
}

void FrameEncoder::MoveTo(int col, int row, std::string& out) {
  if (cursorKnown_ && col == col_ && row == row_) return;
  std::string best = "\x1b[";
  if (row > 0 || col > 0) best += std::to_string(row + 1);
  if (col > 0) best += ";" + std::to_string(col + 1);
  best += 'H';
  auto consider = [&](std::string move) {
    if (move.size() < best.size()) best = std::move(move);
  };
  auto numbered = [](int n, char final) {
    return "\x1b[" + (n > 1 ? std::to_string(n) : std::string()) + final;
  };
  if (cursorKnown_) {
    if (row == row_ && col > col_) consider(numbered(col - col_, 'C'));
    if (row == row_ && col < col_) {
      consider(col == 0 ? std::string("\r") : numbered(col_ - col, 'D'));
      if (col_ - col <= kLongestBridge)
        consider(std::string(static_cast<std::size_t>(col_ - col), '\b'));
    }
    if (row == row_ + 1 && col == 0) consider("\r\n");
    if (col == col_ && row > row_) consider(numbered(row - row_, 'B'));
    if (col == col_ && row < row_) consider(numbered(row_ - row, 'A'));
  }
  out += best;
  col_ = col;
  row_ = row;
  cursorKnown_ = true;
}

}  // namespace tarrow
