/*
 * Checks the byte strings that turn a Screen into terminal output, and the plain text taken from
 * one for a transcript. The EncodeFrame tests build a before and an after screen and compare the
 * exact bytes sent between them, so a change in sequence order or cursor placement fails here even
 * if the picture looks the same. A null previous screen stands for the first frame.
 */
#include "console/ansi.h"

#include <gtest/gtest.h>

#include "console/transcript_io.h"

namespace tarrow {
namespace {

struct AttributeCase {
  Attribute attr;
  const char* sgr;
};

class SelectAttribute : public ::testing::TestWithParam<AttributeCase> {};

TEST_P(SelectAttribute, MapsConsoleColoursToAnsi) {
  EXPECT_EQ(ansi::SelectAttribute(GetParam().attr), GetParam().sgr);
}

// Each expected sequence starts with 0, which resets the terminal's attributes, so no colour
// carries over from the one before.
INSTANTIATE_TEST_SUITE_P(
    GameAttributes, SelectAttribute,
    ::testing::Values(AttributeCase{kBlackOnBlack, "\x1b[0;30;40m"},
                      AttributeCase{kLightGrey, "\x1b[0;37;40m"},
                      AttributeCase{kBrightBlue, "\x1b[0;94;40m"},
                      AttributeCase{kBrightGreen, "\x1b[0;92;40m"},
                      AttributeCase{kBrightCyan, "\x1b[0;96;40m"},
                      AttributeCase{kBrightRed, "\x1b[0;91;40m"},
                      AttributeCase{kYellow, "\x1b[0;93;40m"},
                      AttributeCase{kBrightWhite, "\x1b[0;97;40m"},
                      AttributeCase{kBlackOnLightGrey, "\x1b[0;30;47m"},
                      AttributeCase{kBlackOnRed, "\x1b[0;30;101m"}));

TEST(EncodeFrame, FirstFramePaintsEveryCell) {
  Screen screen;
  screen.Write("hello");
  std::string bytes = ansi::EncodeFrame(nullptr, screen);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test:
  // reset and clear must come first.
  EXPECT_EQ(bytes.rfind("\x1b[0m\x1b[2J", 0), 0u);
  EXPECT_NE(bytes.find("hello"), std::string::npos);
  EXPECT_GE(bytes.size(), static_cast<std::size_t>(kScreenWidth * kScreenHeight));
}

TEST(EncodeFrame, UnchangedScreenSendsNothing) {
  Screen screen;
  screen.Write("same");
  EXPECT_EQ(ansi::EncodeFrame(&screen, screen), "");
}

TEST(EncodeFrame, OnlyChangedCellsAreSent) {
  Screen before;
  before.Write("The clock reads 9:00 am");
  Screen after = before;
  after.SetCursor(Coord{16, 0});
  after.Write("9:05");
  after.SetCursor(Coord{3, 22});
  std::string bytes = ansi::EncodeFrame(&before, after);
  // Move to row 1, column 20 (1-based), colour, the one changed digit; then
  // the cursor is put back where the game left it.
  EXPECT_EQ(bytes, "\x1b[1;20H\x1b[0;37;40m5\x1b[23;4H");
}

TEST(EncodeFrame, ShortGapsAreResentRatherThanJumped) {
  Screen before;
  before.Write("abcdef");
  Screen after = before;
  after.SetCursor(Coord{0, 0});
  after.Write("Xbcdef");
  after.SetCursor(Coord{4, 0});
  after.Write("Y");
  after.SetCursor(Coord{0, 1});
  // Columns 1 to 3 are unchanged, yet "bcd" is sent again: three bytes, where the jump "\x1b[1;5H"
  // would take six.
  EXPECT_EQ(ansi::EncodeFrame(&before, after), "\x1b[1;1H\x1b[0;37;40mXbcdY\x1b[2;1H");
}

TEST(EncodeFrame, ColourChangesAreSentOnlyWhenTheAttributeChanges) {
  Screen before;
  Screen after;
  after.SetAttribute(kYellow);
  after.Write("ab");
  after.SetAttribute(kBrightGreen);
  after.Write("c");
  std::string bytes = ansi::EncodeFrame(&before, after);
  EXPECT_EQ(bytes, "\x1b[1;1H\x1b[0;93;40mab\x1b[0;92;40mc\x1b[1;4H");
}

TEST(EncodeFrame, TitleIsSentWhenItChanges) {
  Screen before;
  Screen after;
  after.SetTitle("Tarrow");
  // No cell differs, but the cursor position still follows the title.
  EXPECT_EQ(ansi::EncodeFrame(&before, after), "\x1b]0;Tarrow\x07\x1b[1;1H");
  EXPECT_EQ(ansi::EncodeFrame(&after, after), "");
}

TEST(EncodeFrame, BytesOutsidePrintableAsciiAreShownAsQuestionMarks) {
  Screen before;
  Screen after;
  after.Put('\x7f');
  // The cast keeps the byte 0xe9, which is negative where char is signed.
  after.Put(static_cast<char>(0xe9));
  EXPECT_NE(ansi::EncodeFrame(&before, after).find("??"), std::string::npos);
}

TEST(Transcript, ScreenTextDropsTrailingBlanksAndEmptyBottomRows) {
  Screen screen;
  // The blank middle row stays because text follows it.
  screen.Write("first   \n\nthird");
  EXPECT_EQ(TranscriptIo::ScreenText(screen), "first\n\nthird\n");
}

}  // namespace
}  // namespace tarrow
