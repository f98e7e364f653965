// A whole day in a real (pseudo) terminal: waiting on the porch until five,
// the evening news, and the same morning again.
#include <gtest/gtest.h>

#include <string>

#include "e2e/pty_session.h"
#include "e2e/seen.h"

namespace tarrow::e2e {
namespace {

TEST(DayInATerminal, WaitingOnThePorchUntilFiveEndsTheDayAndItStartsAgain) {
  PtySession game;
  ASSERT_TRUE(game.WaitUntil([&] { return MenuShown(game); }));
  game.Type("1\r");
  ASSERT_TRUE(game.WaitUntil([&] { return PromptShown(game, Watch(9 * 60)); }));
  EXPECT_EQ(game.Row(0), "[ Porch ]");

  // Eight hours of waiting, five minutes a turn. Each wait is typed once the
  // last one's time shows, that is, at the next prompt.
  constexpr int kWaits = 8 * 60 / 5;
  for (int k = 1; k < kWaits; ++k) {
    game.Type("wait\r");
    ASSERT_TRUE(game.WaitUntil([&] { return PromptShown(game, Watch(9 * 60 + 5 * k)); }))
        << "after wait " << k;
  }
  EXPECT_EQ(game.Row(21).substr(0, 26), " Your watch says: 4:55 pm ");

  // The last wait brings five o'clock. Its answer stays on screen until
  // Enter, with the room, the frame, the watch at 5:00 pm and the wallet
  // around it, and the wait says why it waits.
  game.Type("wait\r");
  ASSERT_TRUE(game.WaitUntil([&] {
    return game.Row(45) == "Five o'clock has come. Press <ENTER>..." && game.CursorRow() == 45;
  })) << game.ScreenText();
  EXPECT_EQ(game.Row(25), "5 minutes have passed.");
  EXPECT_EQ(game.Row(0), "[ Porch ]");
  EXPECT_EQ(game.Row(20), std::string(80, '*'));
  EXPECT_EQ(game.Row(21).rfind(Watch(17 * 60), 0), 0u) << game.Row(21);
  EXPECT_NE(game.Row(21).find("Wallet: $500.00"), std::string::npos) << game.Row(21);
  EXPECT_EQ(game.Row(24), std::string(80, '*'));

  // Then the porch, nothing taken, is the evening news of two robbers. It
  // comes before any further prompt. The screen before had the same words on
  // row 45, in white: the news is waited for whole, in its yellow.
  game.Type("\r");
  ASSERT_TRUE(game.WaitUntil([&] {
    return game.Row(0).rfind("You decide to call it a day.", 0) == 0 &&
           game.Row(45) == "Press <ENTER>..." && game.Cell(0, 45).fg == kYellowIndex &&
           game.CursorRow() == 45;
  })) << game.ScreenText();
  EXPECT_EQ(game.Row(0),
            "You decide to call it a day.  You head back home to catch the local evening");
  EXPECT_EQ(game.Cell(0, 0).fg, kYellowIndex);
  EXPECT_EQ(game.Cell(0, 45).fg, kYellowIndex);
  EXPECT_EQ(game.Row(22).rfind(">>", 0), std::string::npos);

  // Enter: the same day again, from the first screen.
  game.Type("\r");
  ASSERT_TRUE(game.WaitUntil([&] { return PromptShown(game, Watch(9 * 60)); }));
  EXPECT_EQ(game.Row(0), "[ Porch ]");
  EXPECT_EQ(game.Row(21).substr(63), " Wallet: $500.00");
  EXPECT_EQ(game.Cell(0, 21).fg, kBlack);
  EXPECT_EQ(game.Cell(0, 21).bg, kBrightRedIndex);
  EXPECT_EQ(game.Row(22), ">>");

  // And it goes on as a new day: five minutes later at the next wait.
  game.Type("wait\r");
  ASSERT_TRUE(game.WaitUntil([&] { return PromptShown(game, Watch(9 * 60 + 5)); }));
  game.Type("quit\r");
  ASSERT_TRUE(game.WaitFor("Press <ENTER> to exit the program...", -1));
  game.Type("\r");
  EXPECT_EQ(game.WaitForExit(), 0);
}

}  // namespace
}  // namespace tarrow::e2e
