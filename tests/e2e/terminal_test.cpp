// The game at terminals of every kind and in every situation a shell puts
// it in: stopped and continued, without a usable TERM, with its standard
// streams redirected or closed, and with keys that are not characters.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "e2e/pty_session.h"
#include "e2e/restored.h"
#include "e2e/seen.h"
#include "support/paths.h"

namespace tarrow::e2e {
namespace {

const std::string kWatch900 = " Your watch says: 9:00 am";
const std::string kWatch905 = " Your watch says: 9:05 am";
const std::string kWatch910 = " Your watch says: 9:10 am";
// How many typed characters the command prompt holds: a command's 19.
constexpr std::size_t kPromptCapacity = 19;

bool InKeyMode(PtySession& game) {
  unsigned lflag = 0;
  return game.LocalModes(lflag) && (lflag & ICANON) == 0 && (lflag & ECHO) == 0;
}

// Types a wait key by key: the keys echo one by one (the game, not the
// terminal, is reading them) and the turn shows `watch` afterwards.
void WaitInKeyMode(PtySession& game, const std::string& watch) {
  game.Type("wai");
  ASSERT_TRUE(game.WaitUntil([&] { return TypedShown(game, "wai", 6); })) << game.ScreenText();
  EXPECT_TRUE(InKeyMode(game));
  game.Type("t\r");
  ASSERT_TRUE(game.WaitUntil([&] { return PromptShown(game, watch); })) << game.ScreenText();
}

// The game's process under a shell: the shell's one child.
pid_t ChildOf(pid_t parent) {
  std::ifstream children("/proc/" + std::to_string(parent) + "/task/" + std::to_string(parent) +
                         "/children");
  pid_t child = -1;
  children >> child;
  return child;
}

// Whether the process is stopped (by a signal of job control).
bool IsStopped(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  std::size_t after = line.rfind(')');
  return after != std::string::npos && line.compare(after, 3, ") T") == 0;
}

// The game back at the porch's prompt after taking the terminal again: the
// alternate screen (cleared as it is entered) drawn whole, in key mode.
bool BackAtThePorch(PtySession& game, const std::string& watch) {
  return game.OnAlternateScreen() && PromptShown(game, watch) &&
         game.Row(0).rfind("[ Porch ]", 0) == 0 && InKeyMode(game);
}

// A file of moves, removed when the test ends.
class MovesFile {
 public:
  explicit MovesFile(const std::string& moves) {
    int fd = mkstemp(name_);
    if (fd >= 0) {
      ssize_t n = write(fd, moves.data(), moves.size());
      (void)n;
      close(fd);
    }
  }
  ~MovesFile() { unlink(name_); }
  std::string Name() const { return name_; }

 private:
  char name_[32] = "/tmp/tarrow-moves-XXXXXX";
};

void StartOnThePorch(PtySession& game) {
  ASSERT_TRUE(game.WaitUntil([&] { return MenuShown(game); })) << game.ScreenText();
  game.Type("1\r");
  ASSERT_TRUE(game.WaitUntil([&] { return PromptShown(game, kWatch900); })) << game.ScreenText();
  EXPECT_EQ(game.Row(0).substr(0, 9), "[ Porch ]");
}

// Started as the leader of its own session (tmux new-session, xterm -e,
// ssh -t), the game has no shell to stop it: Ctrl-Z gives the terminal back
// for a moment and the game takes it again at once and plays on.
TEST(JobControl, ControlZWithNoShellToStopTheGamePlaysOn) {
  PtySession game;
  StartOnThePorch(game);
  std::size_t before = game.Output().size();
  game.Type("\x1a");
  // The screen before showed the porch too: what is waited for is the
  // terminal given back, taken again, and the porch drawn on it whole.
  auto leftAndBack = [&] {
    std::size_t left = game.Output().find("\x1b[?1049l", before);
    return left != std::string::npos &&
           game.Output().find("\x1b[?1049h", left) != std::string::npos;
  };
  ASSERT_TRUE(game.WaitUntil([&] { return leftAndBack() && BackAtThePorch(game, kWatch900); }))
      << game.ScreenText();
  std::string since = game.Output().substr(before);
  EXPECT_NE(since.find("\x1b[?1049l"), std::string::npos) << "the terminal was not given back";
  EXPECT_GT(since.rfind("\x1b[?1049h"), since.find("\x1b[?1049l")) << "nor taken again";
  EXPECT_TRUE(game.OnAlternateScreen());
  EXPECT_TRUE(InKeyMode(game));
  EXPECT_EQ(game.Row(21).substr(0, kWatch900.size()), kWatch900);  // repainted whole
  game.Type("wait\r");
  ASSERT_TRUE(game.WaitUntil([&] { return PromptShown(game, kWatch905); })) << game.ScreenText();
  game.Type("wai");
  ASSERT_TRUE(game.WaitUntil([&] { return TypedShown(game, "wai", 6); })) << game.ScreenText();
}

// Under an interactive shell: Ctrl-Z stops the game with the terminal given
// back; fg brings it back in its own key mode, fully drawn; so do bg then
// fg (in the background it stops again as soon as it would take the
// terminal).
TEST(JobControl, ControlZThenFgAndBgThenFgUnderAShell) {
  Launch launch;
  launch.argv = {"/bin/bash", "--norc", "--noprofile", "-i"};
  launch.env = {{"PS1", std::string("$ ")}, {"HISTFILE", std::nullopt}};
  PtySession shell(launch);
  ASSERT_TRUE(shell.WaitFor("$"));
  shell.Type(test_paths::GameBinary() + " --no-animation\r");
  StartOnThePorch(shell);
  // The shell's "Stopped", each time a new one in what the shell writes.
  auto stoppedSince = [&](std::size_t from) {
    return [&shell, from] { return shell.Output().find("Stopped", from) != std::string::npos; };
  };

  std::size_t beforeStop = shell.Output().size();
  shell.Type("\x1a");
  ASSERT_TRUE(shell.WaitUntil(stoppedSince(beforeStop))) << shell.ScreenText();
  EXPECT_FALSE(shell.OnAlternateScreen());
  EXPECT_TRUE(shell.CursorVisible());
  EXPECT_TRUE(shell.PenIsPlain());

  shell.Type("fg\r");
  ASSERT_TRUE(shell.WaitUntil([&] { return BackAtThePorch(shell, kWatch900); }))
      << shell.ScreenText();
  ASSERT_NO_FATAL_FAILURE(WaitInKeyMode(shell, kWatch905));

  beforeStop = shell.Output().size();
  shell.Type("\x1a");
  ASSERT_TRUE(shell.WaitUntil(stoppedSince(beforeStop))) << shell.ScreenText();
  // bg: the game runs in the background until it would take the terminal,
  // and is stopped again. The shell has sent it on by the time it prompts.
  pid_t game = ChildOf(shell.Pid());
  ASSERT_GT(game, 0);
  std::size_t beforeBg = shell.Output().size();
  shell.Type("bg\r");
  ASSERT_TRUE(shell.WaitUntil([&] {
    std::size_t job = shell.Output().find("&", beforeBg);
    return job != std::string::npos && shell.Output().find("$ ", job) != std::string::npos;
  })) << shell.ScreenText();
  ASSERT_TRUE(shell.WaitUntil([&] { return IsStopped(game); }));
  shell.Type("fg\r");
  ASSERT_TRUE(shell.WaitUntil([&] { return BackAtThePorch(shell, kWatch905); }))
      << shell.ScreenText();
  ASSERT_NO_FATAL_FAILURE(WaitInKeyMode(shell, kWatch910));

  shell.Type("quit\r");
  ASSERT_TRUE(shell.WaitFor("Press <ENTER> to exit the program...", 1));
  std::size_t beforeEnd = shell.Output().size();
  shell.Type("\r");
  // The shell's screen, given back, showed a prompt before: what is waited
  // for is the game's leaving the alternate screen and the shell's next one.
  ASSERT_TRUE(shell.WaitUntil([&] {
    std::size_t left = shell.Output().find("\x1b[?1049l", beforeEnd);
    return left != std::string::npos && shell.Output().find("$ ", left) != std::string::npos;
  })) << shell.ScreenText();
  EXPECT_FALSE(shell.OnAlternateScreen());
  shell.Type("exit\r");
  EXPECT_NE(shell.WaitForExit(), -1);
}

// Without a terminal type that can place the cursor the game plays as
// plain lines at the terminal, saying so first, on one row of the screen
// (a long TERM is cut short).
TEST(TerminalType, UnsetDumbOrUnknownGivesPlainLines) {
  const std::vector<std::pair<std::optional<std::string>, std::string>> cases = {
      {std::nullopt, "TERM is not set"},
      {std::string("dumb"), "dumb"},
      {std::string("no-such-terminal-here"), "TERM=no-such-terminal-here is unknown here"},
      {std::string("a-terminal-type-with-a-name-of-sixty-characters-nobody-knows"),
       "TERM=a-terminal-type-with-a-na... is unknown here"},
  };
  for (const auto& [term, reason] : cases) {
    SCOPED_TRACE(term.value_or("(unset)"));
    Launch launch;
    launch.env = {{"TERM", term}};
    PtySession game(launch);
    ASSERT_TRUE(game.WaitFor("4 Quit"));
    game.Type("1\r");
    ASSERT_TRUE(game.WaitFor(kWatch900.substr(1)));
    game.Type("wait\r");
    ASSERT_TRUE(game.WaitFor(kWatch905.substr(1)));
    game.Type("quit\r");
    ASSERT_TRUE(game.WaitFor("(Enter to exit the program)"));
    game.Type("\r");
    int status = game.WaitForExit();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const std::string& out = game.Output();
    EXPECT_EQ(out.find('\x1b'), std::string::npos) << "an escape sequence was sent";
    std::size_t firstLineEnd = out.find('\n');
    ASSERT_NE(firstLineEnd, std::string::npos);
    std::string notice = out.substr(0, firstLineEnd);
    if (!notice.empty() && notice.back() == '\r') notice.pop_back();
    EXPECT_EQ(notice.rfind("Tarrow: ", 0), 0u) << notice;
    EXPECT_NE(notice.find(reason), std::string::npos) << notice;
    EXPECT_LT(notice.size(), 100u) << notice;
  }
}

// Moves in a file, the screen a terminal: every move is played, none is
// thrown away as type-ahead.
TEST(Redirected, MovesFromAFileArePlayedAtTheTerminal) {
  MovesFile moves("1\nwait\nwait\ninv\n");
  Launch launch;
  launch.stdinFile = moves.Name();
  PtySession game(launch);
  ASSERT_NO_FATAL_FAILURE(ExpectCleanExit(game));
  // The last screen before the end of the moves: the backpack, opened
  // after two waits.
  const std::string& last = game.LastAlternateScreen();
  EXPECT_NE(last.find("You set you backpack down, and open it up."), std::string::npos) << last;
  EXPECT_NE(game.Output().find("10"), std::string::npos);
}

// A standard stream closed at start: an input closed is an empty input, an
// output closed is thrown away; the game ends cleanly either way.
TEST(Redirected, ClosedStandardStreams) {
  {
    SCOPED_TRACE("stdin closed");
    Launch launch;
    launch.closed = {0};
    PtySession game(launch);
    int status = game.WaitForExit();
    ASSERT_NE(status, -1) << "the game waited for ever";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The title menu found no choice and the game ended.
    EXPECT_NE(game.LastAlternateScreen().find(kMenu), std::string::npos)
        << game.LastAlternateScreen();
    ExpectRestored(game);
  }
  for (int fd : {1, 2}) {
    SCOPED_TRACE("fd " + std::to_string(fd) + " closed");
    Launch launch;
    launch.closed = {fd};
    PtySession game(launch);
    // With the output thrown away nothing shows: each line is typed once
    // the game has read all before it and waits for more.
    if (fd == 2) {
      ASSERT_TRUE(game.WaitUntil([&] { return MenuShown(game); }));
    } else {
      ASSERT_TRUE(game.WaitUntilReading());
    }
    game.Type("1\r");
    if (fd == 2) {
      ASSERT_TRUE(game.WaitUntil([&] { return PromptShown(game, kWatch900); }));
    } else {
      ASSERT_TRUE(game.WaitUntilReading());
    }
    game.Type("quit\r");
    game.Type("\r");
    int status = game.WaitForExit();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    if (fd == 1) {
      EXPECT_EQ(game.Output().find("[ Porch ]"), std::string::npos);
    }
  }
}

// Keys that send sequences (arrows in either mode, Home, Delete, a function
// key), mouse reports of both kinds, a title report and a character beyond
// ASCII leave nothing in the typed command but its letters.
TEST(Keys, SequencesMouseReportsAndWideCharactersLeaveNoStrayBytes) {
  PtySession game;
  StartOnThePorch(game);
  game.Type("\x1b[A\x1bOB\x1b[D\x1bOC\x1b[H\x1b[3~\x1b[15~\x1bOP");
  game.Type("\x1b[<0;10;5M\x1b[<0;10;5m\x1b[M !!");
  game.Type("\x1b]0;title\x07\x1b[1;5C");
  game.Type("wa\xc3\xa4it");
  ASSERT_TRUE(game.WaitUntilReading());
  ASSERT_TRUE(game.WaitUntil([&] { return TypedShown(game, "wait", 7); })) << game.ScreenText();
  game.Type("\r");
  ASSERT_TRUE(game.WaitUntil([&] { return PromptShown(game, kWatch905); }));
  // Esc alone is a key like any other (once the game has stopped waiting
  // for the rest of a sequence), and what follows it is typed.
  game.Type("\x1b");
  ASSERT_TRUE(game.WaitUntilReading());
  game.Type("wait");
  ASSERT_TRUE(game.WaitUntilReading());
  ASSERT_TRUE(game.WaitUntil([&] { return TypedShown(game, "wait", 7); })) << game.ScreenText();
}

// A megabyte pasted at the prompt: the game takes it all at once and sends
// little; the room stays in view.
TEST(Keys, AMegabytePasteAtThePrompt) {
  PtySession game;
  StartOnThePorch(game);
  std::size_t before = game.Output().size();
  std::string paste;
  for (int i = 0; paste.size() < (1 << 20); ++i) paste += "look around " + std::to_string(i) + " ";
  game.Type(paste);
  // All of it read, and the prompt holding as much of it as fits.
  ASSERT_TRUE(game.WaitUntilReading(std::chrono::seconds(60)));
  const std::string held = paste.substr(0, kPromptCapacity);
  ASSERT_TRUE(game.WaitUntil([&] {
    return game.Row(22) == ">> " + held.substr(0, held.find_last_not_of(' ') + 1);
  })) << game.Row(22);
  std::size_t sent = game.Output().size() - before;
  std::printf("1 MB paste: %zu bytes sent\n", sent);
  EXPECT_LT(sent, 20u * 1024);
  EXPECT_EQ(game.Row(0).substr(0, 9), "[ Porch ]");
  EXPECT_EQ(game.Row(21).substr(0, kWatch900.size()), kWatch900);
  // The pasted line is taken as one command; the game plays on.
  game.Type("\r");
  ASSERT_TRUE(game.WaitUntilReading());
  game.Type("wait\r");
  ASSERT_TRUE(game.WaitUntil([&] { return PromptShown(game, kWatch905); })) << game.ScreenText();
}

}  // namespace
}  // namespace tarrow::e2e
