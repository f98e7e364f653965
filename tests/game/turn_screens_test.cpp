// What the player reads between two turns, on the shipped data files: an
// answer stays on screen under the next turn's status lines, and the answer
// of the turn that brings five o'clock stays with the room and the watch
// until he has read it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/game.h"
#include "present/screen_presenter.h"
#include "support/fixtures.h"
#include "support/game_day.h"
#include "support/paths.h"

namespace tarrow::turn_screens_test {

class TurnScreens : public ::testing::Test {
 protected:
  TurnScreens() { game.LoadFiles(); }

  // Plays turns with these lines typed, one burst each; the screens at the
  // waits for them, in order.
  std::vector<Screen> Play(std::initializer_list<const char*> typed, int turns = 1) {
    const std::size_t before = mc.io().Prompts().size();
    for (const char* line : typed) mc.io().Type(std::string(line) + "\n");
    for (int turn = 0; turn < turns; ++turn) game.PlayTurn();
    return {mc.io().Prompts().begin() + static_cast<std::ptrdiff_t>(before),
            mc.io().Prompts().end()};
  }

  testing::MemoryConsole mc;
  ScreenPresenter presenter{mc.console};
  Game game{presenter, std::filesystem::path(test_paths::SourceDir()) / "gamefiles"};
};

// The police officer's line begins with a line feed: the row it skips keeps
// the last line of the bus schedule (the ticket booth's page) read at the
// turn before.
TEST_F(TurnScreens, TheBusScheduleStaysWholeAboveThePoliceOfficersLine) {
  testing::SetTime(game, 12, 10);
  testing::StandIn(game, "Busstop");
  const std::vector<Screen> shown = Play({"use ticketbooth", "look nothing"}, 2);
  ASSERT_EQ(shown.size(), 2u);
  const Screen& next = shown[1];
  EXPECT_EQ(testing::TrimRight(next.RowText(35)), "Thank You, and Have a Nice Day!");
  EXPECT_TRUE(next.RowText(36).starts_with("There is a police officer")) << next.RowText(36);
}

// At 4:55 pm a wait brings five o'clock: its answer stays with the room,
// the frame, the watch at 5:00 pm and the wallet, and the wait says why.
TEST_F(TurnScreens, FiveOClockShowsTheRoomTheWatchAndTheAnswer) {
  testing::SetTime(game, 16, 55);
  testing::StandIn(game, "Bank");
  const std::vector<Screen> shown = Play({"wait", "", "", "quit"}, 2);
  ASSERT_GE(shown.size(), 2u);
  const Screen& held = shown[1];
  EXPECT_EQ(held.RowText(0), "[ Bank ]");
  EXPECT_NE(held.RowText(3), "");
  EXPECT_EQ(held.RowText(20), std::string(80, '*'));
  EXPECT_EQ(held.Text(0, 21, 26), " Your watch says: 5:00 pm ");
  EXPECT_EQ(held.Text(63, 21, 17), " Wallet: $500.00 ");
  EXPECT_EQ(held.RowText(24), std::string(80, '*'));
  EXPECT_EQ(held.RowText(25), "5 minutes have passed.");
  EXPECT_EQ(held.RowText(45), "Five o'clock has come. Press <ENTER>...");
  EXPECT_EQ(held.RowText(49), std::string(80, '*'));
}

// A move brings five o'clock: the ending that starts the day again asks
// for Enter at its row, under the column where the typed line began (the
// room entered is no print of the turn's own).
TEST_F(TurnScreens, AnEndingAfterAMoveAsksForEnterUnderTheTypedLine) {
  testing::SetTime(game, 16, 55);
  testing::StandIn(game, "Porch");
  const std::vector<Screen> shown = Play({"north", "", "", "quit"}, 2);
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown[1].RowText(0), "[ Living Room ]");
  EXPECT_EQ(shown[2].RowText(45), "   Press <ENTER>...");
}

}  // namespace tarrow::turn_screens_test
