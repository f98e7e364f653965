#include "console/screen.h"

#include <algorithm>
#include <cstddef>

namespace tarrow {

Screen::Screen() { cells_.fill(Cell{' ', kLightGrey}); }

namespace {

// A character that Put stores in a cell, as opposed to a control it obeys
// (bell, backspace, tab, line feed, carriage return).
bool IsPlain(char ch) {
  return static_cast<unsigned char>(ch) > '\r' ||
         (ch != '\a' && ch != '\b' && ch != '\t' && ch != '\n' && ch != '\r');
}

}  // namespace

void Screen::Write(std::string_view text) {
  const char* next = text.data();
  const char* const end = next + text.size();
  while (next != end) {
    if (!IsPlain(*next)) {
      Put(*next++);
      continue;
    }
    // A run of plain characters goes into the cells a row at a time, as
    // Put would store them one by one.
    const char* runEnd = next;
    while (runEnd != end && IsPlain(*runEnd)) ++runEnd;
    const Attribute attr = attribute_;
    const bool marked = marked_;
    while (next != runEnd) {
      const int count =
          static_cast<int>(std::min<std::ptrdiff_t>(kScreenWidth - cursor_.col, runEnd - next));
      Cell* cell = &cells_[Index(cursor_.col, cursor_.row)];
      for (int i = 0; i < count; ++i) cell[i] = Cell{next[i], attr, marked};
      Extend(cursor_.row, cursor_.col + count);
      next += count;
      cursor_.col = static_cast<short>(cursor_.col + count);
      if (cursor_.col == kScreenWidth) NewLine();
    }
  }
}

void Screen::Put(char ch) {
  switch (ch) {
    case '\n':
      NewLine();
      return;
    case '\r':
    case '\b':
    case '\a':
      cursor_.col = static_cast<short>(ColumnAfter(cursor_.col, ch));
      return;
    case '\t': {
      int next = ColumnAfter(cursor_.col, ch);
      while (cursor_.col < next && cursor_.col < kScreenWidth) {
        Put(' ');
        if (cursor_.col == 0) return;  // wrapped
      }
      return;
    }
    default:
      break;
  }
  cells_[Index(cursor_.col, cursor_.row)] = Cell{ch, attribute_, marked_};
  Extend(cursor_.row, cursor_.col + 1);
  if (++cursor_.col == kScreenWidth) NewLine();
}

void Screen::NewLine() {
  cursor_.col = 0;
  if (cursor_.row + 1 < kScreenHeight) {
    ++cursor_.row;
  } else {
    ScrollUp();
  }
}

void Screen::ScrollUp() {
  std::copy(cells_.begin() + kScreenWidth, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kScreenWidth, cells_.end(), Cell{' ', attribute_});
  std::copy(rowEnd_.begin() + 1, rowEnd_.end(), rowEnd_.begin());
  rowEnd_.back() = 0;
}

bool Screen::SetCursor(Coord where) {
  if (where.col < 0 || where.col >= kScreenWidth || where.row < 0 || where.row >= kScreenHeight) {
    return false;
  }
  cursor_ = where;
  return true;
}

void Screen::Clear() {
  // One row blanked, then copied: block copies instead of a store per cell.
  std::fill(cells_.begin(), cells_.begin() + kScreenWidth, Cell{' ', attribute_});
  for (auto row = cells_.begin() + kScreenWidth; row != cells_.end(); row += kScreenWidth) {
    std::copy(cells_.begin(), cells_.begin() + kScreenWidth, row);
  }
  rowEnd_.fill(0);
  cursor_ = Coord{0, 0};
}

void Screen::ClearToEndOfRow() {
  std::fill_n(&cells_[Index(cursor_.col, cursor_.row)], kScreenWidth - cursor_.col,
              Cell{' ', attribute_});
  if (rowEnd_[cursor_.row] > cursor_.col)
    rowEnd_[cursor_.row] = static_cast<std::uint8_t>(cursor_.col);
}

void Screen::SetCell(int col, int row, Cell cell) {
  cells_[Index(col, row)] = cell;
  Extend(row, col + 1);
}

void Screen::CopyRow(const Screen& from, int row) {
  std::copy_n(&from.At(0, row), kScreenWidth, &cells_[Index(0, row)]);
  rowEnd_[row] = from.rowEnd_[row];
}

int Screen::RowLength(int row) const {
  const Cell* cells = &At(0, row);
  int end = rowEnd_[row];
  while (end > 0 && cells[end - 1].ch == ' ') --end;
  return end;
}

// A row is built in one step: its length known first, then its characters
// copied from the cells (a transcript builds fifty of them a turn).
void Screen::AppendRowText(int row, std::string& out) const {
  const Cell* cells = &At(0, row);
  std::size_t length = static_cast<std::size_t>(RowLength(row));
  std::size_t at = out.size();
  out.resize(at + length);
  for (std::size_t i = 0; i < length; ++i) out[at + i] = cells[i].ch;
}

}  // namespace tarrow
