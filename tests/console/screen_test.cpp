/*
 * Checks a text screen of 100 columns by 50 rows held in memory: where written text lands, what
 * wraps, scrolls and clears leave in the cells, and when two screens are equal. Each test builds
 * its own Screen, changes it and reads cells, rows or cursor back. Coordinates are column first,
 * then row, both from 0. One long seeded run of mixed changes compares the stored row lengths with
 * lengths counted afresh.
 */
#include "console/screen.h"

#include <gtest/gtest.h>

#include <string>

namespace tarrow {
namespace {

TEST(Screen, LineFeedGoesToColumnZeroOfTheNextRow) {
  Screen screen;
  screen.SetCursor(Coord{10, 4});
  screen.Write("ab\ncd");
  EXPECT_EQ(screen.Text(10, 4, 2), "ab");
  EXPECT_EQ(screen.RowText(5), "cd");
  EXPECT_EQ(screen.Cursor(), (Coord{2, 5}));
}

TEST(Screen, TextWrapsAfterTheLastColumn) {
  Screen screen;
  // Columns 98 and 99 are the last two, so x and y fill them and z goes to column 0 of row 1.
  screen.SetCursor(Coord{98, 0});
  screen.Write("xyz");
  EXPECT_EQ(screen.Text(98, 0, 2), "xy");
  EXPECT_EQ(screen.RowText(1), "z");
  EXPECT_EQ(screen.Cursor(), (Coord{1, 1}));
}

TEST(Screen, WritingPastTheBottomScrollsAndTheNewRowTakesTheCurrentAttribute) {
  Screen screen;
  screen.SetCursor(Coord{0, 0});
  screen.Write("top");
  screen.SetCursor(Coord{0, 49});
  screen.SetAttribute(kBlackOnRed);
  // The line feed on row 49 moves the rows up by one: bottom ends on row 48 and a blank row 49
  // comes in for next.
  screen.Write("bottom\nnext");
  EXPECT_EQ(screen.RowText(0), "");  // "top" scrolled away
  EXPECT_EQ(screen.RowText(48), "bottom");
  EXPECT_EQ(screen.RowText(49), "next");
  // Column 49 is past the four letters of next, so its colour comes from the scroll, not from the
  // writing. Row 47 was row 48 before and keeps the default grey.
  EXPECT_EQ(screen.At(50 - 1, 49).attr, kBlackOnRed);
  EXPECT_EQ(screen.At(0, 47).attr, kLightGrey);
}

TEST(Screen, ClearPaintsEveryCellInTheCurrentAttribute) {
  Screen screen;
  screen.Write("something");
  screen.SetAttribute(kBlackOnRed);
  screen.Clear();
  for (int row = 0; row < kScreenHeight; ++row) {
    for (int col = 0; col < kScreenWidth; ++col) {
      ASSERT_EQ(screen.At(col, row), (Cell{' ', kBlackOnRed})) << col << "," << row;
    }
  }
  EXPECT_EQ(screen.Cursor(), (Coord{0, 0}));
}

// Marked text keeps its mark until it is written over; the blanks of a
// clear, of a row's end blanked or of a scroll are never marked.
TEST(Screen, MarksGoWithTheTextWrittenNotWithBlanks) {
  Screen screen;
  screen.SetMarked(true);
  screen.Write("ab");
  screen.Put('c');
  // Marking is still on here, yet the blanks from column 3 on come out unmarked; d then takes
  // column 3, and column 4 still shows such a blank.
  screen.ClearToEndOfRow();
  screen.SetMarked(false);
  screen.Write("d");
  EXPECT_EQ(screen.At(0, 0), (Cell{'a', kLightGrey, true}));
  EXPECT_EQ(screen.At(2, 0), (Cell{'c', kLightGrey, true}));
  EXPECT_EQ(screen.At(3, 0), (Cell{'d', kLightGrey, false}));
  EXPECT_EQ(screen.At(4, 0), (Cell{' ', kLightGrey, false}));
  screen.SetMarked(true);
  screen.SetCursor(Coord{0, kScreenHeight - 1});
  screen.Write("\n");
  EXPECT_EQ(screen.At(0, kScreenHeight - 1), (Cell{' ', kLightGrey, false}));
  screen.Clear();
  EXPECT_EQ(screen.At(0, 0), (Cell{' ', kLightGrey, false}));
}

TEST(Screen, CursorOutsideTheScreenIsRefused) {
  Screen screen;
  screen.SetCursor(Coord{5, 5});
  EXPECT_FALSE(screen.SetCursor(Coord{100, 0}));
  EXPECT_FALSE(screen.SetCursor(Coord{0, 50}));
  EXPECT_FALSE(screen.SetCursor(Coord{-1, 3}));
  EXPECT_EQ(screen.Cursor(), (Coord{5, 5}));
}

// The length of a row counted from its cells, to hold the screen's own
// bookkeeping of where each row's text ends against.
int CountedLength(const Screen& screen, int row) {
  // Blanks count by character alone, whatever their colour, so a row of yellow blanks has length
  // 0.
  int end = kScreenWidth;
  while (end > 0 && screen.At(end - 1, row).ch == ' ') --end;
  return end;
}

void ExpectLengthsAsCounted(const Screen& screen, const std::string& step) {
  for (int row = 0; row < kScreenHeight; ++row) {
    ASSERT_EQ(screen.RowLength(row), CountedLength(screen, row))
        << "row " << row << " after " << step;
  }
}

// Every way of changing cells keeps the rows' lengths true: writes that
// wrap and scroll, tabs, blanks written over text, clearing to the end of a
// row, single cells and rows copied from another screen.
TEST(Screen, RowLengthsFollowEveryChangeOfTheCells) {
  Screen screen;
  Screen other;
  other.SetCursor(Coord{0, 7});
  other.Write(std::string(kScreenWidth, 'o'));
  // A fixed seed makes a failing step come back on the next run. The high bits are used because
  // the low bits of such a generator repeat after few draws.
  unsigned seed = 12345;
  auto next = [&seed](unsigned range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % range);
  };
  for (int step = 0; step < 3000; ++step) {
    std::string what;
    switch (next(7)) {
      case 0: {
        screen.SetCursor(
            Coord{static_cast<short>(next(kScreenWidth)), static_cast<short>(next(kScreenHeight))});
        std::string text(static_cast<std::size_t>(next(250)), 'x');
        // Six characters, indexes 0 to 5, so the string's closing null is never drawn.
        for (char& ch : text) ch = "ab \n\t."[next(6)];
        screen.Write(text);
        what = "write";
        break;
      }
      case 1:
        screen.Write(std::string(static_cast<std::size_t>(next(120)), ' '));
        what = "blanks";
        break;
      case 2:
        screen.SetCursor(
            Coord{static_cast<short>(next(kScreenWidth)), static_cast<short>(next(kScreenHeight))});
        screen.ClearToEndOfRow();
        what = "clear to end of row";
        break;
      case 3:
        screen.SetCell(next(kScreenWidth), next(kScreenHeight), Cell{next(2) ? 'c' : ' ', kYellow});
        what = "set cell";
        break;
      case 4:
        screen.CopyRow(other, next(kScreenHeight));
        what = "copy row";
        break;
      case 5:
        screen.SetCursor(Coord{static_cast<short>(next(kScreenWidth)), kScreenHeight - 1});
        screen.Write("\n\nscrolled");
        what = "scroll";
        break;
      default:
        if (next(10) == 0) screen.Clear();
        what = "clear";
        break;
    }
    ExpectLengthsAsCounted(screen, what + " at step " + std::to_string(step));
    // The ASSERT in the helper leaves the helper alone; without this check the loop would run on
    // after a failure.
    if (HasFatalFailure()) return;
  }
}

TEST(Screen, ScreensAreEqualWhenTheyShowTheSame) {
  Screen written;
  written.Write("abc   ");
  Screen cleared;
  cleared.Write("abc");
  // The trailing blanks left one cursor at column 6 and the other at 3; with the cursors level,
  // the cells alone decide.
  cleared.SetCursor(written.Cursor());
  EXPECT_EQ(written, cleared);
  cleared.SetCell(5, 0, Cell{' ', kYellow});
  EXPECT_FALSE(written == cleared);
}

}  // namespace
}  // namespace tarrow
