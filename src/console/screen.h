#pragma once

// The 100 x 50 model of the screen: cells, attributes, cursor and title.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarrow {

inline constexpr int kScreenWidth = 100;
inline constexpr int kScreenHeight = 50;

// A console text attribute: foreground colour in the low four bits,
// background in the high four bits (bit 0 blue, 1 green, 2 red, 3 bright).
using Attribute = std::uint8_t;

inline constexpr Attribute kBlackOnBlack = 0;
inline constexpr Attribute kLightGrey = 7;
inline constexpr Attribute kBrightBlue = 9;
inline constexpr Attribute kBrightGreen = 10;
inline constexpr Attribute kBrightCyan = 11;
inline constexpr Attribute kBrightRed = 12;
inline constexpr Attribute kYellow = 14;
inline constexpr Attribute kBrightWhite = 15;
inline constexpr Attribute kBlackOnLightGrey = 112;
inline constexpr Attribute kBlackOnRed = 192;

// The column that writing `ch` leaves the cursor at on its row, before any
// wrap: a tab goes on to the next multiple of eight, a carriage return back
// to column 0, a backspace one back (not before column 0), a bell nowhere;
// any other character but a line feed, one on.
constexpr int ColumnAfter(int column, char ch) {
  constexpr int kTabWidth = 8;
  switch (ch) {
    case '\t':
      return (column / kTabWidth + 1) * kTabWidth;
    case '\r':
      return 0;
    case '\b':
      return column > 0 ? column - 1 : 0;
    case '\a':
      return column;
    default:
      return column + 1;
  }
}

// Whether a character is printable ASCII, all that the screen shows.
constexpr bool IsPrintable(int ch) { return ch >= ' ' && ch <= '~'; }

// A character as the screen shows it: printable ASCII as it is, any other
// byte as a question mark.
constexpr char Shown(char ch) { return IsPrintable(static_cast<unsigned char>(ch)) ? ch : '?'; }

// A position on the screen, counted from 0.
struct Coord {
  short col = 0;
  short row = 0;
  friend bool operator==(const Coord&, const Coord&) = default;
};

struct Cell {
  char ch = ' ';
  Attribute attr = kLightGrey;
  // Part of the words set apart from the text around them (the words of a
  // room that answer to something): a terminal without colours underlines
  // them, since their colour alone cannot tell them apart there.
  bool marked = false;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// The console's screen: 100 x 50 cells, a cursor and the attribute that
// new text is written in. Writing behaves like a console in processed-output
// mode: a line feed goes to column 0 of the next row, text wraps after the
// last column, and the screen scrolls up at the bottom, the new row taking
// the current attribute.
class Screen {
 public:
  Screen();

  void Write(std::string_view text);
  void Put(char ch);

  // Moves the cursor; a position outside the screen is refused.
  bool SetCursor(Coord where);
  Coord Cursor() const { return cursor_; }

  void SetAttribute(Attribute attr) { attribute_ = attr; }
  // Whether the text written from now on is marked (see Cell); blanks made
  // by clearing never are.
  void SetMarked(bool marked) { marked_ = marked; }
  void SetTitle(std::string_view title) { title_ = title; }
  const std::string& Title() const { return title_; }
  Attribute CurrentAttribute() const { return attribute_; }

  // Blanks every cell in the current attribute and homes the cursor.
  void Clear();
  // Blanks the cells from the cursor to the end of its row, in the current
  // attribute; the cursor stays.
  void ClearToEndOfRow();

  const Cell& At(int col, int row) const { return cells_[Index(col, row)]; }
  // Stores one cell; the cursor stays.
  void SetCell(int col, int row, Cell cell);
  // Makes a row the same as that row of another screen.
  void CopyRow(const Screen& from, int row);

  // The length of the row's text, without its trailing blanks.
  int RowLength(int row) const;
  // Appends the row's text, without its trailing blanks, to `out`.
  void AppendRowText(int row, std::string& out) const;

  // What a reader of the screen (a test) asks for, built here where it is
  // used: the characters of one row, trailing blanks removed; those of a
  // row between two columns (end exclusive).
  std::string RowText(int row) const {
    std::string text;
    AppendRowText(row, text);
    return text;
  }
  std::string Text(int col, int row, int length) const {
    std::string text;
    for (int at = col; at < col + length && at < kScreenWidth; ++at) text += At(at, row).ch;
    return text;
  }

  // Two screens are the same when they show the same: cells, cursor,
  // attribute and title.
  friend bool operator==(const Screen& a, const Screen& b) {
    return a.cells_ == b.cells_ && a.cursor_ == b.cursor_ && a.attribute_ == b.attribute_ &&
           a.title_ == b.title_;
  }

 private:
  static int Index(int col, int row) { return row * kScreenWidth + col; }
  void NewLine();
  void ScrollUp();
  // Notes that a row may hold text up to (not including) column `end`.
  void Extend(int row, int end) {
    if (rowEnd_[row] < end) rowEnd_[row] = static_cast<std::uint8_t>(end);
  }

  std::array<Cell, kScreenWidth * kScreenHeight> cells_{};
  // For each row, a column from which on every cell holds a blank: the
  // rows' lengths are found without looking at the blank cells after them.
  std::array<std::uint8_t, kScreenHeight> rowEnd_{};
  Coord cursor_{};
  Attribute attribute_ = kLightGrey;
  bool marked_ = false;
  std::string title_;
};

}  // namespace tarrow
