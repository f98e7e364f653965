#include "console/screen.h"

#include <gtest/gtest.h>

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
  screen.Write("bottom\nnext");
  EXPECT_EQ(screen.RowText(0), "");  // "top" scrolled away
  EXPECT_EQ(screen.RowText(48), "bottom");
  EXPECT_EQ(screen.RowText(49), "next");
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

TEST(Screen, CursorOutsideTheScreenIsRefused) {
  Screen screen;
  screen.SetCursor(Coord{5, 5});
  EXPECT_FALSE(screen.SetCursor(Coord{100, 0}));
  EXPECT_FALSE(screen.SetCursor(Coord{0, 50}));
  EXPECT_FALSE(screen.SetCursor(Coord{-1, 3}));
  EXPECT_EQ(screen.Cursor(), (Coord{5, 5}));
}

}  // namespace
}  // namespace tarrow
