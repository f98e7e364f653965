#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "console/screen.h"
#include "items/inventory.h"
#include "present/screen_presenter.h"
#include "story/story_flags.h"
#include "support/fixtures.h"

namespace tarrow::testing {

// Story flags with these numbers set, all others clear.
inline StoryFlags FlagsWith(const std::vector<int>& set) {
  StoryFlags flags;
  for (int f : set) flags[f] = 1;
  return flags;
}

// The backpack's items, first to last.
inline std::vector<ItemId> Backpack(const Inventory& inventory) { return inventory.Items(); }

// Clears the screen in black on black, so that every cell printed after it
// in `ink`, blanks included, stands out by its attribute; the cursor waits
// at the start of `row`.
inline void ClearForInk(Console& console, Attribute ink, short row) {
  console.SetAttribute(kBlackOnBlack);
  console.ClearScreen();
  console.SetAttribute(ink);
  console.SetCursor(Coord{0, row});
}

// Take and use answer in bright white from row 26.
inline constexpr Attribute kTakeInk = kBrightWhite;
inline constexpr short kTakeRow = 26;

// A screen cleared for the answer's ink (see ClearForInk), and the
// presenter that draws on it.
class ClearedForAnswer : public ::testing::Test {
 protected:
  void SetUp() override { ClearForInk(mc.console, kTakeInk, kTakeRow); }

  MemoryConsole mc;
  ScreenPresenter presenter{mc.console};
};

// The lines printed from `row` downwards in attribute `attr` on a screen that
// was cleared in another attribute: for each row, the run of cells in `attr`
// from column 0, trailing blanks included. Stops at the first row without
// such a cell.
inline std::vector<std::string> PrintedLines(const Screen& screen, int row, Attribute attr) {
  std::vector<std::string> lines;
  for (; row < kScreenHeight; ++row) {
    std::string line;
    for (int col = 0; col < kScreenWidth && screen.At(col, row).attr == attr; ++col) {
      line += screen.At(col, row).ch;
    }
    if (line.empty()) break;
    lines.push_back(line);
  }
  return lines;
}

// The printed lines joined again, as the message was before it was wrapped.
inline std::string PrintedText(const Screen& screen, int row, Attribute attr) {
  std::string text;
  for (const std::string& line : PrintedLines(screen, row, attr)) text += line;
  return text;
}

}  // namespace tarrow::testing
