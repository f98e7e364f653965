// The web page's frames, fed to a terminal emulator (libvterm) as the
// page's terminal gets them: whatever the screens before, the terminal ends
// up showing the console's screen, cell for cell, with few bytes for a
// small change.
#include "console/frame_encoder.h"

#include <gtest/gtest.h>
#include <vterm.h>

#include <random>
#include <string>

#include "console/colour_map.h"

namespace tarrow {
namespace {

// A 100 x 50 terminal emulator.
class Emulator {
 public:
  Emulator() : vt_(vterm_new(kScreenHeight, kScreenWidth)) {
    vterm_set_utf8(vt_, 1);
    screen_ = vterm_obtain_screen(vt_);
    vterm_screen_reset(screen_, 1);
  }
  ~Emulator() { vterm_free(vt_); }
  Emulator(const Emulator&) = delete;
  Emulator& operator=(const Emulator&) = delete;

  void Feed(const std::string& bytes) { vterm_input_write(vt_, bytes.data(), bytes.size()); }

  // How many cells look different from `screen` (a blank's colour is its
  // background; the emulator's default background is black), plus one for
  // a cursor elsewhere; the first difference is described in `first`.
  int Differences(const Screen& screen, std::string& first) const {
    int count = 0;
    for (int row = 0; row < kScreenHeight; ++row) {
      for (int col = 0; col < kScreenWidth; ++col) {
        VTermScreenCell cell{};
        vterm_screen_get_cell(screen_, VTermPos{row, col}, &cell);
        const Cell& want = screen.At(col, row);
        const char ch = want.ch >= ' ' && want.ch <= '~' ? want.ch : '?';
        const char seen = cell.chars[0] == 0 ? ' ' : static_cast<char>(cell.chars[0]);
        bool same =
            seen == ch && Colour(cell.bg, true) == colour_map::TerminalColour(want.attr >> 4);
        if (ch != ' ')
          same = same && Colour(cell.fg, false) == colour_map::TerminalColour(want.attr & 15);
        if (!same && count++ == 0) {
          first = "cell " + std::to_string(col) + "," + std::to_string(row) + " shows '" + seen +
                  "' instead of '" + ch + "'";
        }
      }
    }
    VTermPos cursor{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &cursor);
    if (cursor.col != screen.Cursor().col || cursor.row != screen.Cursor().row) {
      if (count++ == 0) first = "the cursor";
    }
    return count;
  }

 private:
  static int Colour(const VTermColor& colour, bool background) {
    if (background && VTERM_COLOR_IS_DEFAULT_BG(&colour)) return 0;
    if (!background && VTERM_COLOR_IS_DEFAULT_FG(&colour)) return 7;
    return VTERM_COLOR_IS_INDEXED(&colour) ? colour.indexed.idx : -1;
  }

  VTerm* vt_;
  VTermScreen* screen_;
};

// A screen changed at random, as the game changes its own: text in any
// attribute anywhere (the last cell too, and bytes beyond ASCII), rows
// blanked from a column on, the whole screen cleared now and then.
void Scribble(Screen& screen, std::mt19937& random) {
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const int changes = 1 + pick(12);
  for (int i = 0; i < changes; ++i) {
    const int what = pick(20);
    screen.SetAttribute(static_cast<Attribute>(pick(256)));
    screen.SetCursor(
        Coord{static_cast<short>(pick(kScreenWidth)), static_cast<short>(pick(kScreenHeight))});
    if (what == 0) {
      screen.Clear();
    } else if (what < 4) {
      screen.ClearToEndOfRow();
    } else {
      std::string text;
      const int length = 1 + pick(what < 6 ? 150 : 12);
      for (int c = 0; c < length; ++c)
        text += static_cast<char>(pick(6) == 0 ? ' ' : 33 + pick(200));
      screen.Write(text);
    }
  }
  screen.SetCursor(
      Coord{static_cast<short>(pick(kScreenWidth)), static_cast<short>(pick(kScreenHeight))});
}

TEST(FrameEncoder, TheTerminalShowsEachScreenWhateverCameBefore) {
  std::mt19937 random(2024);
  Emulator terminal;
  FrameEncoder encoder;
  Screen screen;
  int wrong = 0;
  for (int frame = 0; frame < 400; ++frame) {
    Scribble(screen, random);
    if (frame % 97 == 50) {
      // Another program wrote over the terminal (Ctrl-L draws it again).
      terminal.Feed("\x1b[41mjunk\x1b[10;10Hmore junk\x1b[0m");
      encoder.Forget();
    }
    terminal.Feed(encoder.Next(screen));
    std::string first;
    const int differences = terminal.Differences(screen, first);
    if (differences != 0 && wrong++ < 3) {
      ADD_FAILURE() << "frame " << frame << ": " << differences << " differences, first " << first;
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST(FrameEncoder, TheLastColumnsAndCellWriteNoScroll) {
  Emulator terminal;
  FrameEncoder encoder;
  Screen screen;
  for (int row : {kScreenHeight - 1, 0, kScreenHeight - 2}) {
    screen.SetCell(kScreenWidth - 1, row, Cell{'#', kYellow});
    screen.SetCell(kScreenWidth - 2, row, Cell{'#', kBrightRed});
    terminal.Feed(encoder.Next(screen));
  }
  screen.SetCell(0, 0, Cell{'x', kBrightWhite});
  terminal.Feed(encoder.Next(screen));
  std::string first;
  EXPECT_EQ(terminal.Differences(screen, first), 0) << first;
}

TEST(FrameEncoder, SendsOnlyWhatChangedAndTheTitleOnce) {
  FrameEncoder encoder;
  Screen screen;
  screen.SetTitle("Tarrow");
  screen.SetAttribute(kBrightWhite);
  screen.Write("Your watch says: 9:05 am");
  const std::string first = encoder.Next(screen);
  EXPECT_NE(first.find("\x1b]2;Tarrow\a"), std::string::npos);
  EXPECT_EQ(encoder.Next(screen), "") << "nothing changed";

  // One digit: a move, the digit, the cursor back.
  screen.SetCell(21, 0, Cell{'1', kBrightWhite});
  const std::string digit = encoder.Next(screen);
  EXPECT_EQ(digit.find("\x1b]2;"), std::string::npos);
  EXPECT_LE(digit.size(), 12u) << digit;

  // A long row blanked: erased in one go.
  screen.SetCursor(Coord{0, 0});
  screen.ClearToEndOfRow();
  const std::string blanked = encoder.Next(screen);
  EXPECT_NE(blanked.find("\x1b[K"), std::string::npos);
  EXPECT_LE(blanked.size(), 12u) << blanked;
}

}  // namespace
}  // namespace tarrow
