// The Windows build, run under Wine in a 100 x 50 pseudo-terminal and read
// through libvterm: Wine's console shows the Win32 console's cells and
// title as a terminal's, and turns the terminal's keys into the console's
// key events, so the Windows back end is tested end to end like the
// terminal's. The folder of the Windows build comes from the environment
// (TARROW_WINDOWS_BUILD); scripts/test_windows.sh sets it, and the Wine
// prefix (WINEPREFIX) made for the run.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/pty_session.h"
#include "e2e/seen.h"

namespace tarrow::e2e {
namespace {

using Key = PtySession::Key;

// Wine is slow to start on a loaded machine; the waits are for frames that
// surely come, so a long limit costs nothing when all is well.
constexpr auto kWineWait = std::chrono::milliseconds(60000);

std::filesystem::path WindowsBuild() {
  const char* folder = std::getenv("TARROW_WINDOWS_BUILD");
  return folder != nullptr ? std::filesystem::path(folder) : std::filesystem::path();
}

class WineConsole : public ::testing::Test {
 protected:
  void SetUp() override {
    if (WindowsBuild().empty()) GTEST_FAIL() << "TARROW_WINDOWS_BUILD names no Windows build";
    cellCount_ =
        std::filesystem::temp_directory_path() / ("tarrow-wine-cells-" + std::to_string(getpid()));
    // A save folder of each test's own: a day kept by one test is not
    // offered to the next.
    saves_ = std::filesystem::temp_directory_path() /
             ("tarrow-wine-saves-" + std::to_string(getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(saves_);
    std::filesystem::create_directories(saves_);
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove(cellCount_, ignored);
    std::filesystem::remove_all(saves_, ignored);
  }

  Launch WineLaunch(int cols = 100, int rows = 50) const {
    Launch launch;
    // The folder as the Windows game names it (Wine's drive Z: is /).
    std::string saves = "Z:" + saves_.string();
    std::replace(saves.begin(), saves.end(), '/', '\\');
    launch.argv = {"/usr/bin/env", "wine", (WindowsBuild() / "tarrow.exe").string(), "--save-dir",
                   saves};
    launch.env.push_back({"WINEDEBUG", std::string("-all")});
    launch.env.push_back({"TARROW_COUNT_CELLS", cellCount_.string()});
    launch.cols = cols;
    launch.rows = rows;
    return launch;
  }

  // Resizes the game's console as a player dragging its window would, with
  // the console API (Wine's console does not follow the terminal's size);
  // the helper's exit status, 0 when done.
  static int ResizeConsole(int cols, int rows) {
    std::string helper = (WindowsBuild() / "tests" / "tarrow_console_resize.exe").string();
    std::string c = std::to_string(cols);
    std::string r = std::to_string(rows);
    pid_t pid = fork();
    if (pid == 0) {
      int null = open("/dev/null", O_RDWR);
      dup2(null, 0);
      dup2(null, 1);
      dup2(null, 2);
      execlp("wine", "wine", helper.c_str(), "tarrow.exe", c.c_str(), r.c_str(),
             static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
  }

  // The cells the game has written to its console so far.
  long long CellsWritten() const {
    std::ifstream in(cellCount_);
    long long cells = -1;
    in >> cells;
    return cells;
  }

  std::filesystem::path cellCount_;
  std::filesystem::path saves_;
};

// Every cell of the screen, its character and colours.
std::vector<SeenCell> Cells(const PtySession& session) {
  std::vector<SeenCell> cells;
  for (int row = 0; row < 50; ++row) {
    for (int col = 0; col < 100; ++col) cells.push_back(session.Cell(col, row));
  }
  return cells;
}

TEST_F(WineConsole, TitleMenuAsOnLinux) {
  PtySession linux_;
  ASSERT_TRUE(linux_.WaitFor(kMenu, 24));
  ASSERT_EQ(linux_.Cell(10, 24).fg, kBrightGreenIndex);

  PtySession wine(WineLaunch());
  // The menu line is drawn in the last frame's colour (the frames before
  // are blue): the title menu stands as on Linux, the cursor at its prompt.
  ASSERT_TRUE(wine.WaitUntil(
      [&] {
        return wine.Cell(10, 24).fg == kBrightGreenIndex &&
               wine.ScreenText() == linux_.ScreenText() && wine.CursorRow() == linux_.CursorRow() &&
               wine.CursorColumn() == linux_.CursorColumn();
      },
      kWineWait))
      << wine.ScreenText();
  std::vector<SeenCell> seenLinux = Cells(linux_);
  std::vector<SeenCell> seenWine = Cells(wine);
  for (std::size_t i = 0; i < seenLinux.size(); ++i) {
    if (seenLinux[i].ch == " " || seenLinux[i].ch.empty()) continue;
    EXPECT_EQ(seenWine[i].fg, seenLinux[i].fg) << "column " << i % 100 << ", row " << i / 100;
  }
  EXPECT_EQ(wine.CursorRow(), linux_.CursorRow());
  EXPECT_EQ(wine.CursorColumn(), linux_.CursorColumn());
  wine.Type("4\r");
  ASSERT_TRUE(wine.WaitFor("Press <ENTER> to exit the program...", -1, kWineWait));
  wine.Type("\r");
  int status = wine.WaitForExit(kWineWait);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// The window title last set through the terminal, as Wine's console sets
// it (OSC 0).
std::string LastTitle(const std::string& output) {
  std::size_t at = output.rfind("\x1b]0;");
  if (at == std::string::npos) return "(none)";
  at += 4;
  std::size_t end = output.find_first_of("\x07\x1b", at);
  return output.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// The game named the window, and at the end gave the console back: the
// title it had before, the cursor shown.
void ExpectConsoleGivenBack(const PtySession& game) {
  EXPECT_NE(game.Output().find("\x1b]0;Tarrow"), std::string::npos) << "the title was never set";
  EXPECT_NE(LastTitle(game.Output()), "Tarrow") << "the title was not given back";
  EXPECT_TRUE(game.CursorVisible());
}

// Starts a new game and waits for the porch at 9:00.
void StartOnThePorch(PtySession& game) {
  ASSERT_TRUE(game.WaitFor(kMenu, 24, kWineWait)) << game.ScreenText();
  game.Type("1\r");
  ASSERT_TRUE(game.WaitFor("[ Porch ]", 0, kWineWait)) << game.ScreenText();
  ASSERT_TRUE(game.WaitFor(Watch(9 * 60), 21, kWineWait));
}

TEST_F(WineConsole, PlayEditCompleteResizeAndQuit) {
  PtySession game(WineLaunch());
  ASSERT_NO_FATAL_FAILURE(StartOnThePorch(game));
  EXPECT_EQ(game.Cell(1, 21).bg, kBrightRedIndex);
  EXPECT_EQ(game.Cell(0, 0).fg, kYellowIndex);

  // A quiet turn writes little more than the cells that change: the
  // watch's minutes, the typed word and its erasure.
  game.Type("wait\r");
  ASSERT_TRUE(game.WaitFor(Watch(9 * 60 + 5), 21, kWineWait));
  long long before = CellsWritten();
  ASSERT_GT(before, 0);
  game.Type("wait\r");
  ASSERT_TRUE(game.WaitFor(Watch(9 * 60 + 10), 21, kWineWait));
  long long quietTurn = CellsWritten() - before;
  std::printf("quiet turn: %lld cells written (the whole screen is 5000)\n", quietTurn);
  EXPECT_GT(quietTurn, 0);
  EXPECT_LE(quietTurn, 20);

  // A typo mended with Left and Backspace.
  game.Type("wiit");
  game.Press(Key::kLeft);
  game.Press(Key::kLeft);
  game.Type("\b");
  game.Type("a");
  ASSERT_TRUE(game.WaitFor(">> wait", 22, kWineWait)) << game.ScreenText();
  EXPECT_EQ(game.CursorColumn(), 5);
  EXPECT_EQ(game.Cell(3, 22).fg, kWhiteIndex);
  game.Press(Key::kEnter);
  ASSERT_TRUE(game.WaitFor(Watch(9 * 60 + 15), 21, kWineWait));

  // Up brings the last command back.
  game.Press(Key::kUp);
  ASSERT_TRUE(game.WaitFor(">> wait", 22, kWineWait));
  EXPECT_EQ(game.CursorColumn(), 7);
  game.Press(Key::kEnter);
  ASSERT_TRUE(game.WaitFor(Watch(9 * 60 + 20), 21, kWineWait));

  // Tab completes the porch's one look word that begins "ne".
  game.Type("look ne");
  game.Press(Key::kTab);
  ASSERT_TRUE(game.WaitFor(">> look newspaper", 22, kWineWait));
  EXPECT_EQ(game.CursorColumn(), 17);
  game.Press(Key::kEnter);
  // The answer under the next turn's prompt, the cursor waiting there.
  ASSERT_TRUE(game.WaitUntil(
      [&] {
        return game.Row(26).find("The Daily Global, Monday, October 1st.") != std::string::npos &&
               PromptShown(game, Watch(9 * 60 + 20));
      },
      kWineWait))
      << game.ScreenText();
  const std::string lookedAt = game.ScreenText();

  // Too small a window gets the notice; back at full size, all is redrawn.
  ASSERT_EQ(ResizeConsole(80, 24), 0);
  ASSERT_TRUE(
      game.WaitFor("Tarrow needs a window of at least 100 columns by 50 rows.", 0, kWineWait))
      << game.ScreenText();
  EXPECT_EQ(game.Row(1), "Please make this window larger (or press Ctrl-C to leave).");
  ASSERT_EQ(ResizeConsole(100, 50), 0);
  // All of it drawn again.
  EXPECT_TRUE(game.WaitUntil([&] { return game.ScreenText() == lookedAt; }, kWineWait))
      << game.ScreenText();

  game.Type("quit\r");
  ASSERT_TRUE(game.WaitFor("Press <ENTER> to exit the program...", -1, kWineWait));
  game.Type("\r");
  int status = game.WaitForExit(kWineWait);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  ASSERT_NO_FATAL_FAILURE(ExpectConsoleGivenBack(game));
  // The console's own screen buffer is shown again, not the game's.
  EXPECT_EQ(game.ScreenText().find("The Daily Global"), std::string::npos) << game.ScreenText();
}

TEST_F(WineConsole, ControlCEndsTheGameAndGivesTheConsoleBack) {
  PtySession game(WineLaunch());
  ASSERT_NO_FATAL_FAILURE(StartOnThePorch(game));
  game.Type("wa\x03");
  int status = game.WaitForExit(kWineWait);
  ASSERT_NE(status, -1) << "the game did not end";
  // Ended as Windows ends a program on Ctrl-C (STATUS_CONTROL_C_EXIT, of
  // which Wine passes on the low byte), after giving the console back.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0xC000013A & 0xFF);
  ASSERT_NO_FATAL_FAILURE(ExpectConsoleGivenBack(game));
}

}  // namespace
}  // namespace tarrow::e2e
