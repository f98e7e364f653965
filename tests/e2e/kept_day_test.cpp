// A day left in the middle by a hang-up (the window closed) is kept and,
// at the next start, continued from the title menu.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "e2e/day_files.h"
#include "e2e/pty_session.h"
#include "e2e/seen.h"

namespace tarrow::e2e::kept_day {

// A state folder shared by the two runs, removed afterwards.
class StateHome : public Scratch {
 public:
  Launch Game() const {
    Launch launch;
    launch.env.emplace_back("XDG_STATE_HOME", Path().string());
    return launch;
  }
};

TEST(KeptDay, HangUpKeepsTheDayAndTheNextStartContinuesIt) {
  StateHome home;
  ASSERT_FALSE(home.Path().empty());
  {
    PtySession game(home.Game());
    ASSERT_TRUE(game.WaitUntil([&] { return MenuShown(game); })) << game.ScreenText();
    EXPECT_EQ(game.Row(26), "");
    game.Type("1\r");
    ASSERT_TRUE(game.WaitUntil([&] { return PromptShown(game, Watch(9 * 60)); }));
    // Three turns: into the living room, and two waits.
    game.Type("north\r");
    ASSERT_TRUE(game.WaitUntil([&] {
      return game.Row(0) == "[ Living Room ]" && PromptShown(game, Watch(9 * 60 + 5));
    })) << game.ScreenText();
    game.Type("wait\r");
    ASSERT_TRUE(game.WaitUntil([&] { return PromptShown(game, Watch(9 * 60 + 10)); }));
    game.Type("wait\r");
    ASSERT_TRUE(game.WaitUntil([&] { return PromptShown(game, Watch(9 * 60 + 15)); }));
    game.HangUp();
    int status = game.WaitForExit();
    ASSERT_NE(status, -1) << "the game did not end";
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGHUP);
  }
  EXPECT_TRUE(std::filesystem::exists(home.Path() / "tarrow" / "autosave"));

  PtySession again(home.Game());
  ASSERT_TRUE(again.WaitUntil([&] {
    return again.Row(26).find("5 Continue (9:15 am, Living Room)") != std::string::npos &&
           MenuShown(again);
  })) << again.ScreenText();
  EXPECT_EQ(again.Row(24).find(kMenu), 10u);
  again.Type("5\r");
  ASSERT_TRUE(again.WaitUntil([&] { return PromptShown(again, Watch(9 * 60 + 15)); }));
  EXPECT_EQ(again.Row(0), "[ Living Room ]");
  again.Type("wait\r");
  ASSERT_TRUE(again.WaitUntil([&] { return PromptShown(again, Watch(9 * 60 + 20)); }));
}

}  // namespace tarrow::e2e::kept_day
