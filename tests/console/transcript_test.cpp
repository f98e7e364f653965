/*
 * Checks the plain text record a console keeps when its input is a script: each test feeds typed
 * lines to a TranscriptConsole, drives its console and compares the whole output. A screen is
 * written when the program waits for typing; one shown with an ordinary pause and not yet written
 * goes out at the next clear or at End. The pause itself writes nothing. Typed text follows its
 * screen on a line of its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/transcript_io.h"
#include "support/fixtures.h"

namespace tarrow {
namespace {

using testing::TranscriptConsole;

const std::string kScreen = "------------------------------------------------------------ screen\n";
// No line end here: the typed text follows on the same line.
const std::string kTyped = "------------------------------------------------------------ typed: ";

TEST(Transcript, TextShownDuringPausesThenClearedIsWrittenOnce) {
  TranscriptConsole tc("\n");
  Console& console = tc.console();
  console.Write("A man with a shotgun stands there.\n");
  console.Pause(400);
  console.Write("BOOM!\n");
  console.Pause(2000);
  console.ClearScreen();
  console.Write("You DIED!!!!");
  // The screen goes out here, so the clear and End after it add nothing.
  console.SkipLine();
  console.ClearScreen();
  tc.End();
  EXPECT_EQ(tc.Output(), kScreen + "A man with a shotgun stands there.\nBOOM!\n" +  //
                             kScreen + "You DIED!!!!\n" + kTyped + "\n");
}

TEST(Transcript, AnAnimationLeavesOnlyItsLastFrame) {
  TranscriptConsole tc("x\n");
  Console& console = tc.console();
  // The frames have three, two, one and no blank lines above page; the last ends in Pause instead
  // of FramePause, so it is the one kept.
  for (int frame = 3; frame >= 0; --frame) {
    console.ClearScreen();
    console.Write(std::string(static_cast<std::size_t>(frame), '\n') + "page");
    if (frame > 0) {
      console.FramePause(100);
    } else {
      console.Pause(100);
    }
  }
  // Cleared and drawn again the same for the wait: written once.
  console.ClearScreen();
  console.Write("page");
  EXPECT_EQ(console.ReadLine(), "x");
  EXPECT_EQ(tc.Output(), kScreen + "page\n" + kTyped + "x\n");
}

TEST(Transcript, TheSameScreenAfterTypingIsWrittenAgain) {
  TranscriptConsole tc("9\n1\n");
  Console& console = tc.console();
  for (int ask = 0; ask < 2; ++ask) {
    console.ClearScreen();
    console.Write("menu >> ");
    console.ReadLine();
  }
  EXPECT_EQ(tc.Output(), kScreen + "menu >>\n" + kTyped + "9\n" +  //
                             kScreen + "menu >>\n" + kTyped + "1\n");
}

TEST(Transcript, TheScreenAfterTheInputHasEndedIsWritten) {
  TranscriptConsole tc("quit");  // no line end after the last line
  Console& console = tc.console();
  console.Write(">> ");
  EXPECT_EQ(console.ReadLine(), "quit");
  EXPECT_TRUE(console.InputEnded());
  console.ClearScreen();
  console.Write("\nPress <ENTER> to exit the program...");
  // With the input used up, the screen is still written but no typed line follows.
  console.SkipLine();
  EXPECT_EQ(tc.Output(), kScreen + ">>\n" + kTyped + "quit\n" + kScreen +
                             "\nPress <ENTER> to exit the program...\n");
}

TEST(Transcript, WhatIsLeftOnScreenAtTheEndIsWritten) {
  TranscriptConsole tc("");
  Console& console = tc.console();
  console.Write("goodbye");
  console.Pause(100);
  // Still empty after the pause, as more text could join this screen.
  EXPECT_EQ(tc.Output(), "");
  tc.End();
  EXPECT_EQ(tc.Output(), kScreen + "goodbye\n");
}

TEST(Transcript, ABlankScreenIsNotWrittenWhenCleared) {
  TranscriptConsole tc("");
  Console& console = tc.console();
  console.Write("   \n\n");
  console.ClearScreen();
  tc.End();
  EXPECT_EQ(tc.Output(), "");
}

}  // namespace
}  // namespace tarrow
