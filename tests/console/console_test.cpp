#include "console/console.h"

#include <gtest/gtest.h>

#include "console/keys.h"
#include "support/fixtures.h"

namespace tarrow {
namespace {

using testing::MemoryConsole;

TEST(ConsoleInput, TypedLineIsEchoedAtTheCursorInTheCurrentAttribute) {
  MemoryConsole mc;
  mc.console.SetCursor(Coord{3, 22});
  mc.console.SetAttribute(kBrightWhite);
  mc.io().Type("look\n");
  EXPECT_EQ(mc.console.ReadLine(), "look");
  EXPECT_EQ(mc.screen().Text(3, 22, 4), "look");
  EXPECT_EQ(mc.screen().At(3, 22).attr, kBrightWhite);
  EXPECT_EQ(mc.screen().Cursor(), (Coord{0, 23}));  // Enter moved the cursor down
}

TEST(ConsoleInput, EchoInAttributeZeroIsBlackOnBlack) {
  MemoryConsole mc;
  mc.console.SetAttribute(kBlackOnBlack);
  mc.io().Type("secret\n");
  mc.console.SkipLine();
  EXPECT_EQ(mc.screen().Text(0, 0, 6), "secret");
  for (int col = 0; col < 6; ++col) EXPECT_EQ(mc.screen().At(col, 0).attr, kBlackOnBlack);
}

TEST(ConsoleInput, BackspaceTakesBackTheLastCharacterAndItsEcho) {
  MemoryConsole mc;
  mc.io().Type(
      "wiat\b\b\x7f"
      "ait\n");
  EXPECT_EQ(mc.console.ReadLine(), "wait");
  EXPECT_EQ(mc.screen().RowText(0), "wait");
}

TEST(ConsoleInput, BackspaceOnAnEmptyLineDoesNothing) {
  MemoryConsole mc;
  mc.console.Write(">> ");
  mc.io().Type("\b\bn\n");
  EXPECT_EQ(mc.console.ReadLine(), "n");
  EXPECT_EQ(mc.screen().RowText(0), ">> n");
}

TEST(ConsoleInput, KeysWithoutAnEditingMeaningAreIgnored) {
  MemoryConsole mc;
  mc.io().TypeKeys({'a', '\a', 0x1b, 0x0c, key::kF1, key::kF1 + 11, key::kPageUp, key::kPageDown,
                    key::kInsert, 0xe9, 0x20ac, 'b', '\n'});
  EXPECT_EQ(mc.console.ReadLine(), "ab");
  EXPECT_EQ(mc.screen().RowText(0), "ab");
}

TEST(ConsoleInput, ReadCharHandsOutTheTypedLineOneCharacterAtATime) {
  MemoryConsole mc;
  mc.io().Type("ab\n");
  EXPECT_EQ(mc.console.ReadChar(), 'a');
  EXPECT_EQ(mc.console.ReadChar(), 'b');
  EXPECT_EQ(mc.console.ReadChar(), '\n');
  EXPECT_EQ(mc.io().UnreadBursts(), 0);
}

TEST(ConsoleInput, ReadNonBlankSkipsEmptyLinesAndBlanks) {
  MemoryConsole mc;
  mc.io().Type("\n");
  mc.io().Type("   2abc\n");
  EXPECT_EQ(mc.console.ReadNonBlank(), '2');
  EXPECT_EQ(mc.console.ReadLine(), "abc");
  EXPECT_EQ(mc.screen().RowText(1), "   2abc");  // the empty line moved the echo down
}

TEST(ConsoleInput, DiscardingTypeAheadDropsTheRestOfTheLineAndEarlyTyping) {
  MemoryConsole mc;
  mc.io().Type("inv\nwait\n");  // "wait" typed before the game asked for it
  mc.io().Type("look\n");
  EXPECT_EQ(mc.console.ReadChar(), 'i');
  mc.console.DiscardTypeAhead();
  EXPECT_EQ(mc.console.ReadLine(), "look");
}

TEST(ConsoleInput, EndOfInputIsStickyAndEndsEveryRead) {
  MemoryConsole mc;
  mc.io().Type("last");  // no line feed: the input ends inside the line
  EXPECT_EQ(mc.console.ReadLine(), "last");
  EXPECT_TRUE(mc.console.InputEnded());
  mc.io().Type("more\n");  // nothing is read after the end
  EXPECT_EQ(mc.console.ReadChar(), key::kEndOfInput);
  EXPECT_EQ(mc.console.ReadNonBlank(), key::kEndOfInput);
  EXPECT_EQ(mc.console.ReadLine(), "");
  mc.console.SkipLine();  // returns instead of waiting
}

TEST(ConsoleInput, ControlDOnAnEmptyLineEndsTheInput) {
  MemoryConsole mc;
  mc.io().Type("\x04");
  EXPECT_EQ(mc.console.ReadChar(), key::kEndOfInput);
  EXPECT_TRUE(mc.console.InputEnded());
}

TEST(ConsoleOutput, FailedQueryLeavesTheScreenUncleared) {
  MemoryConsole mc;
  mc.console.Write("keep");
  mc.io().FailQueries(1);
  mc.console.ClearScreen();
  EXPECT_EQ(mc.screen().RowText(0), "keep");
  mc.console.ClearScreen();
  EXPECT_EQ(mc.screen().RowText(0), "");
}

TEST(ConsoleOutput, ClearTakesTheBackgroundOfTheAttributeInForce) {
  MemoryConsole mc;
  mc.console.SetAttribute(kBlackOnRed);
  mc.console.ClearScreen();
  EXPECT_EQ(mc.screen().At(57, 33), (Cell{' ', kBlackOnRed}));
  EXPECT_EQ(mc.screen().Cursor(), (Coord{0, 0}));
}

TEST(ConsoleOutput, PausesAreRecordedNotSlept) {
  MemoryConsole mc;
  mc.console.Pause(2000);
  mc.console.Pause(400);
  EXPECT_EQ(mc.io().Pauses(), (std::vector<int>{2000, 400}));
}

// A page held for reading ends early with Enter typed while it stands;
// other keys typed meanwhile, and what was typed before it, are dropped.
TEST(ConsoleOutput, PageHeldUntilEnterOrItsTime) {
  struct Case {
    const char* name;
    const char* before;  // the rest of a line typed before the page
    const char* during;  // typed while it stands (nullptr: nothing)
    bool entered;
  };
  const Case cases[] = {
      {"Enter", "", "\r", true},
      {"a line feed", "", "\n", true},
      {"other keys, then Enter", "", "xy\r", true},
      {"other keys only", "", "xy", false},
      {"nothing", "", nullptr, false},
      {"Enter typed before the page", "\r\n", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryConsole mc;
    mc.io().Type(std::string("a\n") + c.before);
    EXPECT_EQ(mc.console.ReadChar(), 'a');
    EXPECT_EQ(mc.console.ReadChar(), '\n');
    if (c.during != nullptr) mc.io().TypeDuringPause(c.during);
    mc.io().Type("next\n");
    EXPECT_EQ(mc.console.PauseUntilEnter(4000), c.entered);
    EXPECT_EQ(mc.io().Pauses().front(), 4000);
    // The next read waits for the next line.
    EXPECT_EQ(mc.console.ReadLine(), "next");
  }
}

// Once the input has ended, the page stands its time.
TEST(ConsoleOutput, PageHeldItsTimeOnceTheInputHasEnded) {
  MemoryConsole mc;
  EXPECT_EQ(mc.console.ReadChar(), key::kEndOfInput);
  mc.io().TypeDuringPause("\r");
  EXPECT_FALSE(mc.console.PauseUntilEnter(4000));
  EXPECT_EQ(mc.io().Pauses(), (std::vector<int>{4000}));
}

}  // namespace
}  // namespace tarrow
