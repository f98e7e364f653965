// Keys at terminals of other kinds (the keypad under tmux and screen), the
// window title there, the keys that end or redraw a line, the length of a
// typed command, and lines read from a file rather than typed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "e2e/play_file.h"
#include "e2e/pty_session.h"
#include "e2e/restored.h"
#include "e2e/seen.h"
#include "support/paths.h"

namespace tarrow::e2e {
namespace keys_and_lines {

const std::string kInvalid = "That is not a valid command!";
const std::string kExitPrompt = "Press <ENTER> to exit the program...";

void StartTheDay(PtySession& game) {
  ASSERT_TRUE(game.WaitUntil([&] { return MenuShown(game); })) << game.ScreenText();
  game.Type("1\r");
  ASSERT_TRUE(game.WaitUntil([&] { return PromptShown(game, Watch(9 * 60)); }))
      << game.ScreenText();
  EXPECT_EQ(game.Row(0).substr(0, 9), "[ Porch ]");
}

// A file of moves, removed when the test ends.
class Moves {
 public:
  explicit Moves(const std::string& moves) {
    int fd = mkstemp(name_);
    if (fd >= 0) {
      ssize_t n = write(fd, moves.data(), moves.size());
      (void)n;
      close(fd);
    }
  }
  ~Moves() { unlink(name_); }
  Moves(const Moves&) = delete;
  Moves& operator=(const Moves&) = delete;
  std::string Name() const { return name_; }

 private:
  char name_[32] = "/tmp/tarrow-moves-XXXXXX";
};

// The game played from `moves` with its output in a pipe: the transcript.
std::string Transcript(const Moves& moves, int& status) {
  PlayedFile played = PlayFile(moves.Name());
  status = played.status;
  return played.transcript;
}

// The last screen of a transcript.
std::string LastScreen(const std::string& transcript) {
  const std::string marker = " screen\n";
  std::size_t at = transcript.rfind(marker);
  return at == std::string::npos ? "" : transcript.substr(at + marker.size());
}

// tmux and screen list no keypad Enter in terminfo, yet their keypad in
// application mode sends SS3 sequences: keypad 2 and Enter open the help,
// Enter ends the help page, keypad 1 starts the day and Enter enters a
// command. Under tmux the window title goes out through its status line.
TEST(KeypadAndTitle, WorkUnderTmuxAndScreen) {
  for (const char* term : {"tmux-256color", "screen"}) {
    SCOPED_TRACE(term);
    Launch launch;
    launch.env = {{"TERM", std::string(term)}};
    PtySession game(launch);
    ASSERT_TRUE(game.WaitUntil([&] { return MenuShown(game); })) << game.ScreenText();
    game.Type("\x1bOr\x1bOM");
    ASSERT_TRUE(game.WaitFor(std::string(79, '*'), 25));  // the help box, whole
    EXPECT_NE(game.Row(0).find("Help Screen"), std::string::npos);
    game.Type("\x1bOM");
    ASSERT_TRUE(game.WaitUntil([&] { return MenuShown(game); })) << game.ScreenText();
    game.Type("\x1bOq\x1bOM");
    ASSERT_TRUE(game.WaitUntil([&] { return PromptShown(game, Watch(9 * 60)); }));
    game.Type("wait\x1bOM");
    ASSERT_TRUE(game.WaitUntil([&] { return PromptShown(game, Watch(9 * 60 + 5)); }));
    if (std::string(term) == "tmux-256color") {
      EXPECT_NE(game.Output().find("\x1b]0;Tarrow\x07"), std::string::npos);
    }
    game.Type("quit\x1bOM\x1bOM");
    ASSERT_NO_FATAL_FAILURE(ExpectCleanExit(game));
  }
}

// Enter, then Ctrl-J pressed later: the second is an Enter of its own (an
// empty command), not the rest of the first one's line end.
TEST(LineEnds, ControlJAfterEnterIsAnotherEnter) {
  PtySession game;
  ASSERT_NO_FATAL_FAILURE(StartTheDay(game));
  game.Type("wait\r");
  ASSERT_TRUE(game.WaitUntil([&] { return PromptShown(game, Watch(9 * 60 + 5)); }));
  game.Type("\n");
  ASSERT_TRUE(game.WaitUntil([&] {
    return game.Row(25).find(kInvalid) != std::string::npos && PromptShown(game, Watch(9 * 60 + 5));
  })) << game.ScreenText();
}

// Another program writes over the game's screen; Ctrl-L brings the whole
// screen back, and what is typed next shows on the prompt row.
TEST(Redraw, ControlLRepaintsTheWholeScreen) {
  PtySession game;
  ASSERT_NO_FATAL_FAILURE(StartTheDay(game));
  ASSERT_TRUE(game.WriteFromAnotherProgram("\x1b[H\x1b[2JA message from elsewhere\r\n"));
  ASSERT_TRUE(game.WaitFor("A message from elsewhere", 0));
  game.Type("\x0c");
  ASSERT_TRUE(game.WaitUntil([&] {
    return game.Row(0).rfind("[ Porch ]", 0) == 0 && game.Row(1) == std::string(80, '*') &&
           PromptShown(game, Watch(9 * 60));
  })) << game.ScreenText();
  EXPECT_EQ(game.Row(1), std::string(80, '*'));
  EXPECT_EQ(game.Row(21).substr(0, 25), Watch(9 * 60));
  EXPECT_EQ(game.Row(22), ">>");
  EXPECT_EQ(game.CursorRow(), 22);
  EXPECT_EQ(game.CursorColumn(), 3);
  game.Type("wa");
  ASSERT_TRUE(game.WaitUntil([&] { return TypedShown(game, "wa", 5); })) << game.ScreenText();
}

// At a keyboard the command line stops at 19 characters: the 20th rings the
// bell and is not taken, and the line as shown is the line played.
TEST(LongestCommand, TheTwentiethCharacterIsRefusedWithTheBell) {
  PtySession game;
  ASSERT_NO_FATAL_FAILURE(StartTheDay(game));
  const std::string nineteen = "wait" + std::string(15, 'x');
  game.Type(nineteen);
  ASSERT_TRUE(game.WaitUntil([&] { return TypedShown(game, nineteen, 22); })) << game.ScreenText();
  std::size_t before = game.Output().size();
  game.Type("y\r");
  ASSERT_TRUE(game.WaitUntil([&] { return PromptShown(game, Watch(9 * 60 + 5)); }));
  EXPECT_NE(game.Output().find('\x07', before), std::string::npos) << "no bell";
}

// Tab completes an item to a name that fits the 19 characters of a command:
// with Gus's fair pass in the backpack, "use al" becomes "use fair pass",
// not the 21 characters of "use all-day fair pass", and the game takes it.
TEST(TabCompletion, CompletesAnItemToALineTheGameAccepts) {
  PtySession game({"--no-animation"});
  ASSERT_TRUE(game.WaitFor(kMenu, 24));
  // The winning route as far as Gus's pass at the Rusty Spoon, 11:00.
  const char* route[] = {"1",          "north",    "west",      "north",   "take frogger",
                         "south",      "east",     "use phone", "1",       "1",
                         "",           "south",    "south",     "use car", "d",
                         "north",      "talk man", "2",         "2",       "",
                         "south",      "use car",  "f",         "north",   "wait",
                         "talk buddy", "1",        "2",         ""};
  for (const char* move : route) {
    game.Type(std::string(move) + "\r");
    ASSERT_TRUE(game.WaitUntilReading()) << move;
  }
  ASSERT_TRUE(game.WaitUntil([&] { return PromptShown(game, Watch(11 * 60)); }))
      << game.ScreenText();
  game.Type("use al");
  game.Press(PtySession::Key::kTab);
  ASSERT_TRUE(game.WaitUntil([&] { return TypedShown(game, "use fair pass", 16); }))
      << game.Row(22);
  game.Press(PtySession::Key::kEnter);
  ASSERT_TRUE(game.WaitUntilReading());
  EXPECT_EQ(game.ScreenText().find(kInvalid), std::string::npos) << game.ScreenText();
}

// Moves from a file: a control character or a byte beyond ASCII is a
// character of the line, so neither "it^Awa" nor "\xe9wait" is a wait; only
// the last line is. The same at a terminal and in a transcript.
TEST(LinesFromAFile, ControlAndNonAsciiBytesAreCharactersOfTheLine) {
  Moves moves("1\n\xe9wait\nit\x01wa\nwait\n");
  {
    SCOPED_TRACE("at a terminal");
    Launch launch;
    launch.stdinFile = moves.Name();
    PtySession game(launch);
    ASSERT_NO_FATAL_FAILURE(ExpectCleanExit(game));
    const std::string& last = game.LastAlternateScreen();
    EXPECT_NE(last.find(Watch(9 * 60 + 5)), std::string::npos) << last;
  }
  {
    SCOPED_TRACE("in a transcript");
    int status = -1;
    std::string out = Transcript(moves, status);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(out.find("typed: it\x01wa\n"), std::string::npos);
    EXPECT_NE(out.find(Watch(9 * 60 + 5)), std::string::npos);
    EXPECT_EQ(out.find(Watch(9 * 60 + 10)), std::string::npos);
  }
}

// The moves run out at the command prompt: the game ends as quit ends it,
// with the exit prompt alone on a clear screen.
TEST(EndOfInput, AtThePromptClearsTheScreenBeforeTheExitPrompt) {
  Moves moves("1\nwait\n");
  int status = -1;
  std::string out = Transcript(moves, status);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(LastScreen(out), "\n" + kExitPrompt + "\n");
}

}  // namespace keys_and_lines
}  // namespace tarrow::e2e
