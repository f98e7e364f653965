/*
 * Calls the drawing functions directly on a ConsoleTrio over an in-memory console, with no game
 * behind them, and checks rows, colours, cursor and pauses. Functions that wait for Enter need
 * their line typed before the call; what the player saw at the wait is then read from the recorded
 * prompts. Many tests first set a colour or a cursor position that differs from the expected
 * result, to show what a function takes over from its caller and what it sets itself.
 */
#include "game/presenter.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/fixtures.h"

namespace tarrow {
namespace {

using testing::MemoryConsole;

// The answers drawn at a fixed row, from column 0, in the attribute in force.
struct RowAnswerCase {
  // Printed by PrintTo to tell the cases apart when one fails.
  const char* name;
  // The four functions share this signature, so one test body can cover them all.
  void (*show)(ConsoleTrio&, std::string_view);
  int row;
};

void PrintTo(const RowAnswerCase& c, std::ostream* out) { *out << c.name; }

class RowAnswerTest : public ::testing::TestWithParam<RowAnswerCase> {
 protected:
  // Declared before the trio, which is built from its console.
  MemoryConsole mc;
  ConsoleTrio trio{mc.console};
};

TEST_P(RowAnswerTest, WritesAtItsRowInTheCurrentAttribute) {
  const RowAnswerCase& c = GetParam();
  // Starts away from the target, so text that merely followed the cursor would land on row 5 and
  // fail.
  trio.MoveTo(40, 5);
  mc.console.SetAttribute(kBrightGreen);
  c.show(trio, "An answer.");
  const Screen& screen = mc.screen();
  for (int row = 0; row < kScreenHeight; ++row) {
    EXPECT_EQ(screen.RowText(row), row == c.row ? "An answer." : "") << "row " << row;
  }
  EXPECT_EQ(screen.At(0, c.row).attr, kBrightGreen);
  // "An answer." has 10 characters, so column 9 is its last and the cursor comes to rest at column
  // 10.
  EXPECT_EQ(screen.At(9, c.row).attr, kBrightGreen);
  // The trio keeps the place the text started from, while the console's own cursor has moved to
  // its end.
  EXPECT_EQ(trio.cursor, (Coord{0, static_cast<short>(c.row)}));
  EXPECT_EQ(screen.Cursor(), (Coord{10, static_cast<short>(c.row)}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, RowAnswerTest,
                         ::testing::Values(RowAnswerCase{"short", &ShowShortAnswer, 25},
                                           RowAnswerCase{"answer", &ShowAnswer, 26},
                                           RowAnswerCase{"use", &ShowUseAnswer, 42},
                                           RowAnswerCase{"entry", &ShowEntryLine, 23}));

TEST(PresenterTest, UseAnswerIsNotShownWhenTheScreenQueryFails) {
  MemoryConsole mc;
  ConsoleTrio trio{mc.console};
  trio.MoveTo(7, 3);
  mc.io().FailQueries(1);
  ShowUseAnswer(trio, "You just restarted the game!!!");
  for (int row = 0; row < kScreenHeight; ++row) EXPECT_EQ(mc.screen().RowText(row), "");
  // The failed call must leave the trio's position alone as well as the screen.
  EXPECT_EQ(trio.cursor, (Coord{7, 3}));
}

TEST(PresenterTest, PromptFrameRulesAroundThePromptWithTheTitle) {
  MemoryConsole mc;
  ConsoleTrio trio{mc.console};
  ShowPromptFrame(trio);
  const Screen& screen = mc.screen();
  const std::string rule(80, '*');
  EXPECT_EQ(screen.RowText(20), rule);
  EXPECT_EQ(screen.RowText(21), "");
  EXPECT_EQ(screen.RowText(22), ">>");
  EXPECT_EQ(screen.RowText(23), "");
  EXPECT_EQ(screen.RowText(24), rule);
  EXPECT_EQ(screen.At(0, 20).attr, kYellow);
  EXPECT_EQ(screen.At(79, 24).attr, kYellow);
  EXPECT_EQ(screen.At(0, 22).attr, kBrightWhite);
  EXPECT_EQ(screen.At(1, 22).attr, kBrightWhite);
  EXPECT_EQ(screen.Title(), "Tarrow");
  // One blank after ">>", so typing starts at column 3; the trio and the console must agree on it.
  EXPECT_EQ(screen.Cursor(), (Coord{3, 22}));
  EXPECT_EQ(trio.cursor, (Coord{3, 22}));
  EXPECT_EQ(mc.console.CurrentAttribute(), kBrightWhite);
}

TEST(PresenterTest, LastAnswerHeldAtTheEndingsRowOrUnderTheAnswer) {
  struct Case {
    // Column first, then row. The cases fit one rule: take the answer's own row when the column is
    // 0, else the row below, then keep it between 45 and 49. {10, 26} gives 27 and so 45; {5, 49}
    // gives 50 and so 49.
    Coord answerEnd;
    int pressRow;
  };
  const Case cases[] = {
      {{10, 26}, 45},  // the ending's row is free
      {{10, 45}, 46},  // under an answer that ends on that row
      {{0, 47}, 47},   // an answer that ended with a line feed
      {{5, 49}, 49},   // never past the last row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("answer ending at row " + std::to_string(c.answerEnd.row));
    MemoryConsole mc;
    ConsoleTrio trio{mc.console};
    mc.console.SetCursor(c.answerEnd);
    // Green before the call, so the white found on the line shows that HoldLastAnswer sets its own
    // colour.
    mc.console.SetAttribute(kBrightGreen);
    mc.io().Type("\n");
    HoldLastAnswer(trio);
    ASSERT_EQ(mc.io().Prompts().size(), 1u);
    const Screen& shown = mc.io().Prompts()[0];
    EXPECT_EQ(shown.RowText(c.pressRow), "Press <ENTER>...");
    EXPECT_EQ(shown.At(0, c.pressRow).attr, kBrightWhite);
    EXPECT_EQ(mc.io().UnreadBursts(), 0);
  }
}

TEST(PresenterTest, StatusLinesGreenWithHighlightsBlankingTheirRows) {
  MemoryConsole mc;
  ConsoleTrio trio{mc.console};
  mc.console.SetCursor(Coord{0, 36});
  // Ninety characters are enough to fill the 80 columns of row 36, so an x left behind the shorter
  // new text would show.
  mc.console.Write(std::string(90, 'x'));  // left over from an earlier answer
  // Braces mark the highlighted part and are not printed: "A shady looking " takes columns 0 to
  // 15, "man" 16 to 18, and green returns at 19.
  const StatusRow seen{.text = "A shady looking {man} is here.\n"};
  // The blank inside the braces belongs to the highlight, which therefore runs from column 5 to
  // 10.
  const StatusRow open{.text = "Your {buddy }sits."};
  // The status holds pointers to the rows, so both have to outlive the call.
  ShowStatusLines(trio, RoomStatus{.rows = {&seen, &open}});
  const Screen& screen = mc.screen();
  EXPECT_EQ(screen.RowText(35), "A shady looking man is here.");
  EXPECT_EQ(screen.RowText(36), "Your buddy sits.");
  EXPECT_EQ(screen.At(0, 35).attr, kBrightGreen);
  EXPECT_EQ(screen.At(16, 35).attr, kBrightWhite);
  EXPECT_EQ(screen.At(19, 35).attr, kBrightGreen);
  EXPECT_EQ(screen.At(5, 36).attr, kBrightWhite);
  EXPECT_EQ(screen.At(11, 36).attr, kBrightGreen);
  EXPECT_EQ(screen.At(60, 36).attr, kBrightGreen);  // the rest of the row blanked
  EXPECT_TRUE(mc.io().Pauses().empty());
}

TEST(PresenterTest, KillerStrikesWithThreeBeatsAndALastPause) {
  MemoryConsole mc;
  ConsoleTrio trio{mc.console};
  // The two lines of text take rows 35 and 36, which puts the three sounds on rows 37 to 39.
  const StatusRow killer{.text = "A man.\nDIE!!\n", .deathSound = "BANG!\n"};
  // The killer is one of the rows shown and is named a second time by its address, which is what
  // brings on the sound and the pauses.
  ShowStatusLines(trio, RoomStatus{.rows = {&killer}, .killer = &killer});
  const Screen& screen = mc.screen();
  EXPECT_EQ(screen.RowText(35), "A man.");
  EXPECT_EQ(screen.RowText(36), "DIE!!");
  for (int row = 37; row < 40; ++row) EXPECT_EQ(screen.RowText(row), "BANG!") << row;
  EXPECT_EQ(screen.RowText(40), "");
  EXPECT_EQ(mc.io().Pauses(), (std::vector<int>{400, 400, 400, 2000}));
}

TEST(PresenterTest, DeathPassageThenYouDiedAndAFreshEnter) {
  MemoryConsole mc;
  ConsoleTrio trio{mc.console};
  mc.io().Type("\n");
  // The passage has no colour of its own here: it must appear in the one in force.
  mc.console.SetAttribute(kBrightGreen);
  ShowDeathPassage(trio, "Darkness.\n");
  ASSERT_EQ(mc.io().Prompts().size(), 1u);
  const Screen& shown = mc.io().Prompts()[0];
  EXPECT_EQ(shown.RowText(0), "Darkness.");
  EXPECT_EQ(shown.At(0, 0).attr, kBrightGreen);
  EXPECT_EQ(shown.RowText(42), "You DIED!!!!");
  EXPECT_EQ(shown.RowText(43), "Press <ENTER>...");
}

TEST(PresenterTest, EndingThatRestartsAsksAtItsRowUnderTheLastColumn) {
  MemoryConsole mc;
  ConsoleTrio trio{mc.console};
  // The column set here carries over to the line that asks for Enter, which gets four blanks in
  // front on row 45; the passage still starts at column 0.
  trio.MoveTo(4, 22);
  mc.console.ClearScreen();
  mc.io().Type("\n");
  TellEnding(trio, Ending{"The news.\n", Aftermath::kRestart});
  ASSERT_EQ(mc.io().Prompts().size(), 1u);
  const Screen& shown = mc.io().Prompts()[0];
  EXPECT_EQ(shown.RowText(0), "The news.");
  EXPECT_EQ(shown.At(0, 0).attr, kYellow);
  EXPECT_EQ(shown.RowText(45), "    Press <ENTER>...");
  EXPECT_TRUE(mc.io().Pauses().empty());
}

TEST(PresenterTest, EndingWithoutCreditsSaysTheGameIsOver) {
  MemoryConsole mc;
  ConsoleTrio trio{mc.console};
  mc.io().Type("\n");
  TellEnding(trio, Ending{"Rest now.\n", Aftermath::kNoCredits});
  ASSERT_EQ(mc.io().Prompts().size(), 1u);
  // The passage is one line long, so the message follows on row 1.
  EXPECT_EQ(mc.io().Prompts()[0].RowText(1), "Press <ENTER> Your Game is now over...");
  // The credits cannot roll without pauses, so an empty list shows that none were given.
  EXPECT_TRUE(mc.io().Pauses().empty());
}

}  // namespace
}  // namespace tarrow
