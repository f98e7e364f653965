// Saved days of the Windows build under Wine, as far as Wine lets them be
// tried: links planted in the save folder by another program (Linux's
// links, which Wine shows as plain names), the folder renamed by another
// Windows program while the game holds it, games quitting together, and
// the day kept when the console's Ctrl-C ends the game, at the full screen
// and in plain text. The folder of the Windows build and the Wine prefix
// come from the environment, as for the console session test.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/day_files.h"
#include "e2e/game_process.h"
#include "e2e/pty_session.h"
#include "e2e/seen.h"

namespace tarrow::e2e::wine_saved_days {

namespace {

constexpr auto kWineWait = std::chrono::milliseconds(60000);

fs::path WindowsBuild() {
  const char* folder = std::getenv("TARROW_WINDOWS_BUILD");
  return folder != nullptr ? fs::path(folder) : fs::path();
}

// A folder of Linux as the Windows game names it (Wine's drive Z: is /).
std::string WindowsPath(const fs::path& path) {
  std::string text = "Z:" + path.string();
  for (char& ch : text) {
    if (ch == '/') ch = '\\';
  }
  return text;
}

// The Windows game under Wine with `args`, its streams pipes.
std::unique_ptr<GameProcess> WineGame(const std::vector<std::string>& args) {
  std::vector<std::string> all = {"wine", (WindowsBuild() / "tarrow.exe").string()};
  all.insert(all.end(), args.begin(), args.end());
  return std::make_unique<GameProcess>(
      all, std::vector<std::pair<std::string, std::string>>{{"WINEDEBUG", "-all"}}, "/usr/bin/env");
}

bool EndedNormally(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

class WineSavedDays : public ::testing::Test {
 protected:
  void SetUp() override {
    if (WindowsBuild().empty()) GTEST_FAIL() << "TARROW_WINDOWS_BUILD names no Windows build";
  }
};

}  // namespace

TEST_F(WineSavedDays, LinksWhereTheGameWritesAreNotFollowed) {
  Scratch scratch;
  const fs::path saves = scratch.Path() / "sv";
  const fs::path victim = scratch.Path() / "victim.txt";
  const fs::path linked = scratch.Path() / "linked.txt";
  fs::create_directories(saves);
  WriteFile(victim, "precious\n");
  WriteFile(linked, "precious\n");
  for (const char* name : {".x.save.tmp", ".autosave.tmp", "x.save"}) {
    fs::create_symlink("../victim.txt", saves / name);
  }
  fs::create_hard_link(linked, saves / ".y.save.tmp");
  // A folder where an earlier version made its temporary file.
  fs::create_directory(saves / ".z.save.tmp");
  auto game = WineGame({"--save-dir", WindowsPath(saves)});
  game->Send("1\nn\nsave x\nsave y\nsave z\nquit\n\n");
  game->CloseInput();
  EXPECT_TRUE(EndedNormally(game->Wait(kWineWait)));
  EXPECT_TRUE(game->Shows("Saved in " + WindowsPath(saves / "x.save"))) << game->Transcript();
  EXPECT_EQ(ReadFile(victim), "precious\n");
  EXPECT_EQ(ReadFile(linked), "precious\n");
  for (const char* name : {"x.save", "y.save", "z.save", "autosave"}) {
    EXPECT_TRUE(WholeDay(saves / name));
  }
  EXPECT_FALSE(game->Shows("Could not")) << game->Transcript();
}

// A save that fails says why in the system's own words, not by a number.
TEST_F(WineSavedDays, AFailureIsToldInTheSystemsWords) {
  Scratch scratch;
  WriteFile(scratch.Path() / "sv", "a file where the folder should be\n");
  const std::string saves = WindowsPath(scratch.Path() / "sv");
  auto game = WineGame({"--save-dir", saves});
  game->Send("1\nn\nsave x\nquit\n\n");
  game->CloseInput();
  EXPECT_TRUE(EndedNormally(game->Wait(kWineWait)));
  const std::string failed = "Could not save in " + saves + "\\x.save: ";
  const std::size_t at = game->Transcript().find(failed);
  ASSERT_NE(at, std::string::npos) << game->Transcript();
  const std::string why = game->Transcript().substr(at + failed.size(), 12);
  EXPECT_NE(why.substr(0, 6), "system") << why;
  EXPECT_NE(game->Errors().find("tarrow: Could not keep the day in " + saves + "\\autosave: "),
            std::string::npos)
      << game->Errors();
}

// The game holds its folder open without leave to delete it: another
// Windows program cannot rename it meanwhile. (Wine lets a folder above it
// be renamed; that is not tried here.)
TEST_F(WineSavedDays, TheFolderCannotBeRenamedWhileTheGameHoldsIt) {
  Scratch scratch;
  const fs::path saves = scratch.Path() / "sv";
  auto game = WineGame({"--save-dir", WindowsPath(saves)});
  game->Send("1\nn\nsave x\n");
  ASSERT_TRUE(game->WaitForOutput(
      [&](const std::string& out) {
        return out.find("Saved in " + WindowsPath(saves / "x.save")) != std::string::npos;
      },
      kWineWait))
      << game->Transcript();
  const std::string mover = (WindowsBuild() / "tests" / "tarrow_move_folder.exe").string();
  const std::string command = "WINEDEBUG=-all wine '" + mover + "' '" + WindowsPath(saves) + "' '" +
                              WindowsPath(scratch.Path() / "moved") + "'";
  const int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status;
  game->Send("save y\nquit\n\n");
  game->CloseInput();
  EXPECT_TRUE(EndedNormally(game->Wait(kWineWait)));
  for (const char* name : {"x.save", "y.save", "autosave"}) EXPECT_TRUE(WholeDay(saves / name));
}

// Windows games at their prompts with one save folder get "quit" at the
// same moment: both days kept, whole, nobody told of a failure.
TEST_F(WineSavedDays, GamesQuittingTogetherKeepBothDays) {
  Tally tally;
  for (int pair = 0, pairs = Pairs(3); pair < pairs; ++pair) {
    Scratch scratch;
    const std::string saves = WindowsPath(scratch.Path() / "sv");
    auto first = WineGame({"--save-dir", saves});
    auto second = WineGame({"--save-dir", saves});
    first->Send("1\nnorth\n");
    second->Send("1\nwait\n");
    ASSERT_TRUE(first->WaitForPrompt("north", kWineWait)) << first->Transcript();
    ASSERT_TRUE(second->WaitForPrompt("wait", kWineWait)) << second->Transcript();
    first->Send("quit\n\n");
    second->Send("quit\n\n");
    first->CloseInput();
    second->CloseInput();
    EXPECT_TRUE(EndedNormally(first->Wait(kWineWait)));
    EXPECT_TRUE(EndedNormally(second->Wait(kWineWait)));
    for (const auto* game : {first.get(), second.get()}) {
      if (game->Shows("Could not")) ++tally.toldFailure;
    }
    tally.Count(scratch.Path() / "sv");
  }
  tally.Print("Windows games quitting together under Wine");
  EXPECT_EQ(tally.torn, 0);
  EXPECT_EQ(tally.noDay, 0);
  EXPECT_EQ(tally.toldFailure, 0);
  EXPECT_EQ(tally.bothKept, tally.pairs);
}

// Ctrl-C at Wine's console ends the game the Windows way, after the day
// is kept: at the full screen and in plain text (where a player types too).
class WineConsoleControlC : public ::testing::TestWithParam<bool> {};

TEST_P(WineConsoleControlC, KeepsTheDay) {
  if (WindowsBuild().empty()) GTEST_FAIL() << "TARROW_WINDOWS_BUILD names no Windows build";
  const bool plain = GetParam();
  Scratch scratch;
  const fs::path saves = scratch.Path() / "sv";
  Launch launch;
  launch.argv = {"/usr/bin/env", "wine", (WindowsBuild() / "tarrow.exe").string(), "--save-dir",
                 WindowsPath(saves)};
  if (plain) launch.argv.push_back("--plain");
  launch.env.push_back({"WINEDEBUG", std::string("-all")});
  PtySession game(launch);
  // Plain lines say the title's choices a line each, and the watch without
  // the screen's margin.
  ASSERT_TRUE(game.WaitFor(plain ? "4 Quit" : kMenu, -1, kWineWait)) << game.ScreenText();
  auto watch = [plain](int minutes) { return plain ? Watch(minutes).substr(1) : Watch(minutes); };
  // Wine's console takes the keys once it has the terminal in raw mode
  // (before that, the terminal would turn Enter into a line feed).
  ASSERT_TRUE(game.WaitUntil(
      [&] {
        unsigned modes = 0;
        return game.LocalModes(modes) && (modes & ICANON) == 0;
      },
      kWineWait));
  game.Type("1\r");
  ASSERT_TRUE(game.WaitFor(watch(9 * 60), -1, kWineWait)) << game.ScreenText();
  game.Type("save\r");
  ASSERT_TRUE(game.WaitFor("Saved in " + WindowsPath(saves / "default.save"), -1, kWineWait))
      << game.ScreenText();
  game.Type("north\r");
  // The next prompt is up: the turn is over, the game waits for keys.
  ASSERT_TRUE(game.WaitFor(watch(9 * 60 + 5), -1, kWineWait)) << game.ScreenText();
  game.Type("\x03");
  const int status = game.WaitForExit(kWineWait);
  ASSERT_NE(status, -1) << "the game did not end";
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0xC000013A & 0xFF);
  ASSERT_TRUE(WholeDay(saves / "autosave"));
  DayState day;
  std::uint32_t data = 0;
  ParseDay(ReadFile(saves / "autosave"), day, data);
  EXPECT_EQ(DayLabel(day), "9:05 am, Living Room");
}

INSTANTIATE_TEST_SUITE_P(Screens, WineConsoleControlC, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Plain" : "FullScreen"; });

}  // namespace tarrow::e2e::wine_saved_days
