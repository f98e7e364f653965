// What Tab completes at a real (pseudo) terminal: the save slots there
// are, and only the words the player has seen, with the candidates listed
// when several fit.
#include <gtest/gtest.h>

#include <string>

#include "e2e/pty_session.h"
#include "e2e/seen.h"

namespace tarrow::e2e {
namespace {

using Key = PtySession::Key;

// A game at its first prompt.
void StartAGame(PtySession& game) {
  ASSERT_TRUE(game.WaitUntil([&] { return MenuShown(game); })) << game.ScreenText();
  game.Type("1\r");
  ASSERT_TRUE(game.WaitUntil([&] { return PromptShown(game, Watch(9 * 60)); }))
      << game.ScreenText();
}

// Types `line` and Enter at the prompt, and waits for the next prompt with
// `answer` on `row` (a text that the screen before does not show).
void Enter(PtySession& game, const std::string& line, int row, const std::string& answer) {
  game.Type(line + "\r");
  ASSERT_TRUE(game.WaitUntil([&] {
    return game.Row(row).find(answer) != std::string::npos && PromptShown(game, Watch(9 * 60));
  })) << game.ScreenText();
}

TEST(TabAtATerminal, CompletesTheSaveSlotsThereAre) {
  PtySession game;
  StartAGame(game);
  Enter(game, "save before-bank", 26, "/before-bank.save");
  Enter(game, "save morning", 26, "/morning.save");

  game.Type("restore mo");
  game.Press(Key::kTab);
  ASSERT_TRUE(game.WaitUntil([&] { return TypedShown(game, "restore morning", 18); }))
      << game.ScreenText();
  game.Type("\x15save be");  // Ctrl-U, then the other slot
  game.Press(Key::kTab);
  ASSERT_TRUE(game.WaitUntil([&] { return TypedShown(game, "save before-bank", 19); }))
      << game.ScreenText();
  // A slot that is not there: the answer names those that are.
  Enter(game, "\x15restore evening", 26,
        "There is no saved day called evening. Saved days: before-bank, morning.");
}

// Several words fit: the first Tab lists them under the prompt, as a
// shell does, further Tabs go through them and back to what was typed.
TEST(TabAtATerminal, ListsSeveralCandidatesAndComesBackToWhatWasTyped) {
  PtySession game;
  StartAGame(game);
  game.Type("ta");
  game.Press(Key::kTab);
  ASSERT_TRUE(game.WaitUntil([&] {
    return game.Row(25) == "take  talk" && TypedShown(game, "ta", 5);
  })) << game.ScreenText();
  EXPECT_EQ(game.Cell(0, 25).fg, kWhiteIndex);
  game.Press(Key::kTab);
  ASSERT_TRUE(game.WaitUntil([&] { return TypedShown(game, "take", 7); })) << game.ScreenText();
  game.Press(Key::kTab);
  ASSERT_TRUE(game.WaitUntil([&] { return TypedShown(game, "talk", 7); })) << game.ScreenText();
  game.Press(Key::kTab);
  ASSERT_TRUE(game.WaitUntil([&] { return TypedShown(game, "ta", 5); })) << game.ScreenText();
  // The porch's things, as its screen shows them.
  game.Type("\x15look ");
  game.Press(Key::kTab);
  ASSERT_TRUE(game.WaitUntil([&] {
    return game.Row(25) == "newspaper  swing" && TypedShown(game, "look", 8);
  })) << game.ScreenText();
  // The list goes with the line.
  game.Type("\x15wait\r");
  ASSERT_TRUE(game.WaitUntil([&] {
    return game.Row(25) == "5 minutes have passed." && PromptShown(game, Watch(9 * 60 + 5));
  })) << game.ScreenText();
}

}  // namespace
}  // namespace tarrow::e2e
