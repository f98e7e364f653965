// The screens at the end of a day, at a terminal, from days kept at the
// right moments (played there from a file of moves): five o'clock after a
// move, the bus schedule under a status line, and the credits. (Five
// o'clock after a wait: day_test.cpp.)
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "e2e/day_files.h"
#include "e2e/play_file.h"
#include "e2e/pty_session.h"
#include "e2e/seen.h"
#include "support/paths.h"

namespace tarrow::e2e::day_end {

// A state folder holding the day kept after `moves` (from the title menu
// on, "quit" and the goodbye's Enter added), for a game at a terminal to
// continue.
class KeptDay : public Scratch {
 public:
  explicit KeptDay(const std::vector<std::string>& moves) {
    std::string text;
    for (const std::string& line : moves) text += line + "\n";
    WriteFile(Path() / "moves.txt", text + "quit\n\n");
    played_ =
        PlayFile((Path() / "moves.txt").string(), {"--save-dir", (Path() / "tarrow").string()});
  }
  bool Kept() const { return fs::exists(Path() / "tarrow" / "autosave"); }

  // Starts the game with the day kept and continues it: its prompt shows
  // `watch`.
  bool Continue(PtySession& game, const std::string& watch) const {
    if (!game.WaitUntil([&] {
          return MenuShown(game) && game.Row(26).find("5 Continue") != std::string::npos;
        })) {
      return false;
    }
    game.Type("5\r");
    return game.WaitUntil([&] { return PromptShown(game, watch); });
  }
  Launch Game() const {
    Launch launch;
    launch.env.emplace_back("XDG_STATE_HOME", Path().string());
    return launch;
  }

 private:
  PlayedFile played_;
};

std::vector<std::string> Waits(int count) { return std::vector<std::string>(count, "wait"); }

// From the title: a new game, then `rest`.
std::vector<std::string> NewGame(std::vector<std::string> rest) {
  rest.insert(rest.begin(), "1");
  return rest;
}

// 4:55 pm on the porch, after a day of waiting.
std::vector<std::string> FiveToFive() { return NewGame(Waits(95)); }

// The move that brings five o'clock: the ending's "Press <ENTER>..." stands
// under the column where the typed line began, as after a wait.
TEST(DayEndScreens, AfterAMoveTheEndingAsksUnderTheTypedLine) {
  KeptDay day(FiveToFive());
  ASSERT_TRUE(day.Kept());
  PtySession game(day.Game());
  ASSERT_TRUE(day.Continue(game, Watch(16 * 60 + 55))) << game.ScreenText();
  game.Type("north\r");
  ASSERT_TRUE(game.WaitUntil([&] {
    return game.Row(45).find("Press <ENTER>...") != std::string::npos;
  })) << game.ScreenText();
  ASSERT_TRUE(game.WaitUntilReading());
  EXPECT_EQ(game.Row(0), "[ Living Room ]");
  game.Type("\r");
  ASSERT_TRUE(game.WaitUntil([&] {
    return game.Row(45).find("Press <ENTER>...") != std::string::npos &&
           game.Row(0) != "[ Living Room ]";
  })) << game.ScreenText();
  ASSERT_TRUE(game.WaitUntilReading());
  EXPECT_EQ(game.Row(45), "   Press <ENTER>...");
  game.Type("\x04");
  EXPECT_NE(game.WaitForExit(), -1);
}

// The police officer's status line begins with a line feed: the row it
// skips keeps the bus schedule's last line.
TEST(DayEndScreens, TheBusScheduleStaysWholeAboveAStatusLine) {
  // Into town, north to the bus stop, and waiting there until the officer
  // walks the beat (from 11 am).
  std::vector<std::string> moves = NewGame({"south", "use car", "d", "north"});
  for (const std::string& wait : Waits(20)) moves.push_back(wait);
  KeptDay day(moves);
  ASSERT_TRUE(day.Kept());
  PtySession game(day.Game());
  ASSERT_TRUE(day.Continue(game, Watch(11 * 60 + 15))) << game.ScreenText();
  // The booth's page takes no time; the next prompt stands over it.
  game.Type("use ticketbooth\r");
  ASSERT_TRUE(game.WaitUntil([&] {
    return PromptShown(game, Watch(11 * 60 + 15)) &&
           game.Row(26) == "Ticket Booth is Closed Today!" &&
           game.Row(36).starts_with("There is a police officer");
  })) << game.ScreenText();
  EXPECT_EQ(game.Row(35), "Thank You, and Have a Nice Day!") << game.ScreenText();
  EXPECT_EQ(game.Row(36), "There is a police officer patroling up and down the busstop.");
  game.Type("\x04");
  EXPECT_NE(game.WaitForExit(), -1);
}

// The credits' names page as it stands whole (not the title's credits).
bool NamesShown(const PtySession& game) {
  return game.Row(1).find("Crooked Signpost Game Works") != std::string::npos &&
         game.Row(21).find("All Of The Above") != std::string::npos && game.Row(23).empty();
}

bool TheEndShown(const PtySession& game) {
  return game.Row(23).find("Thank You For Playing Press <Enter>") != std::string::npos;
}

// The names, once read, are left with Enter: the game takes that key at
// once (it neither waits out their time nor throws the key away) and the
// end page waits for an Enter of its own.
TEST(DayEndScreens, EnterMovesPastTheNamesOnceRead) {
  std::vector<std::string> route;
  {
    std::ifstream in(test_paths::SourceDir() + "/tests/e2e/winning_route.txt");
    for (std::string line; std::getline(in, line);) route.push_back(line);
  }
  // The route up to its last three waits in the bank (4:45 pm), then the
  // Enters of the ending's pages.
  ASSERT_GE(route.size(), 8u);
  ASSERT_EQ(route[route.size() - 8], "wait");
  route.resize(route.size() - 8);
  KeptDay day(route);
  ASSERT_TRUE(day.Kept());
  PtySession game(day.Game());
  ASSERT_TRUE(day.Continue(game, Watch(16 * 60 + 45))) << game.ScreenText();
  for (int minutes : {16 * 60 + 50, 16 * 60 + 55}) {
    game.Type("wait\r");
    ASSERT_TRUE(game.WaitUntil([&] { return PromptShown(game, Watch(minutes)); }));
  }
  game.Type("wait\r");
  // The answer held at five o'clock, the ending, the epilogue: each read
  // with Enter.
  const std::vector<std::function<bool()>> pages = {
      [&] { return game.Row(45).find("Press <ENTER>...") != std::string::npos; },
      [&] { return game.Row(0).starts_with("You glance at your watch"); },
      [&] { return game.ScreenText().find("Your Game is now over...") != std::string::npos; },
  };
  for (const auto& page : pages) {
    ASSERT_TRUE(game.WaitUntil(page)) << game.ScreenText();
    ASSERT_TRUE(game.WaitUntilReading()) << game.ScreenText();
    game.Type("\r");
  }
  ASSERT_TRUE(game.WaitUntil([&] { return NamesShown(game); })) << game.ScreenText();
  game.Type("\r");
  ASSERT_TRUE(game.WaitUntil([&] { return TheEndShown(game); })) << game.ScreenText();
  // Every key typed was read: the Enter at the names was not thrown away.
  ASSERT_TRUE(game.WaitUntilReading()) << "the Enter typed at the names was never read";
  EXPECT_TRUE(TheEndShown(game));
  game.Type("\r");
  ASSERT_TRUE(game.WaitFor("Press <ENTER> to exit the program...")) << game.ScreenText();
  game.Type("\r");
  EXPECT_NE(game.WaitForExit(), -1);
}

// Without animation (the sessions' default) the credits of the title menu
// stand at once: no frame shows the page on its way down.
TEST(DayEndScreens, CreditsStandAtOnceWithoutAnimation) {
  PtySession game;
  ASSERT_TRUE(game.WaitUntil([&] { return MenuShown(game); })) << game.ScreenText();
  game.Type("3\r");
  bool partial = false;
  ASSERT_TRUE(game.WaitUntil([&] {
    for (int row = 0; row < 25; ++row) {
      if (game.Row(row).find("ver 1.0.0.3") != std::string::npos) partial = true;
    }
    return game.Row(25).find("ver 1.0.0.3") != std::string::npos &&
           game.Row(23).find("Press <Enter> To Contnue") != std::string::npos;
  })) << game.ScreenText();
  EXPECT_FALSE(partial) << "the credits slid in";
  game.Type("\r");
  ASSERT_TRUE(game.WaitUntil([&] { return MenuShown(game); })) << game.ScreenText();
  game.Type("\x04");
  EXPECT_NE(game.WaitForExit(), -1);
}

}  // namespace tarrow::e2e::day_end
