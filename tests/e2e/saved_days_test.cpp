// Saved days under attack, with the game run as a player runs it: links
// planted in a shared save folder, the folder swapped while the game runs,
// games quitting together, kept days spoilt or written by hand, slot names
// that are Windows' devices, and games where a player is asked though the
// screen is plain text. Nothing is written outside the folder, no day is
// torn or lost, and every failure is told where the player can read it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/checksum.h"
#include "e2e/day_files.h"
#include "e2e/game_process.h"
#include "e2e/pty_session.h"
#include "e2e/seen.h"
#include "game/saved_day.h"
#include "support/paths.h"

namespace tarrow::e2e::saved_days {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Plays `moves` from start to end of input with `args`; the process.
std::unique_ptr<GameProcess> Played(const std::vector<std::string>& args, const std::string& moves,
                                    const fs::path& stateHome) {
  auto game = std::make_unique<GameProcess>(
      args, std::vector<std::pair<std::string, std::string>>{{"XDG_STATE_HOME", stateHome}});
  game->Send(moves);
  game->CloseInput();
  game->Wait();
  return game;
}

bool EndedNormally(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

// The saved day's file with `key`'s line given `value` and its checksum
// made good again, as anyone can (the file is plain text).
void Rewrite(const fs::path& file, const std::string& key, const std::string& value) {
  std::string body = ReadFile(file);
  body.erase(body.rfind("checksum "));
  const std::size_t at = body.find("\n" + key + " ") + 1;
  body.replace(at, body.find('\n', at) - at, key + " " + value);
  char line[32];
  std::snprintf(line, sizeof line, "checksum %08x\n", static_cast<unsigned>(Crc32(body)));
  WriteFile(file, body + line);
}

// ---------------------------------------------------------------------------
// Links and a swapped folder: nothing written outside the save folder.

class ASharedFolder : public ::testing::Test {
 protected:
  ASharedFolder() {
    fs::create_directories(saves);
    fs::create_directories(outside);
    for (const fs::path& file : {victim, linkedVictim}) {
      WriteFile(file, "precious\n");
      chmod(file.c_str(), 0644);
    }
  }
  void ExpectNothingWrittenOutside() {
    for (const fs::path& file : {victim, linkedVictim}) {
      EXPECT_EQ(ReadFile(file), "precious\n") << file;
      struct stat info {};
      ASSERT_EQ(stat(file.c_str(), &info), 0);
      EXPECT_EQ(info.st_mode & 0777, 0644u) << file << "'s mode changed";
    }
    EXPECT_TRUE(fs::is_empty(outside));
  }
  Scratch scratch;
  fs::path saves = scratch.Path() / "sv";
  fs::path outside = scratch.Path() / "outside";
  fs::path victim = scratch.Path() / "victim.txt";
  fs::path linkedVictim = scratch.Path() / "linked-victim.txt";
};

// Another user of the folder plants links and hard links where the game
// makes its files: at the names of the temporary files and of the files.
TEST_F(ASharedFolder, LinksWhereTheGameWritesAreNotFollowed) {
  for (const char* name : {".x.save.tmp", ".autosave.tmp", "x.save"}) {
    fs::create_symlink("../victim.txt", saves / name);
  }
  fs::create_hard_link(linkedVictim, saves / ".y.save.tmp");
  auto game =
      Played({"--save-dir", saves.string()}, "1\nn\nsave x\nsave y\nquit\n\n", scratch.Path());
  EXPECT_TRUE(EndedNormally(game->Wait()));
  EXPECT_TRUE(game->Shows("Saved in " + (saves / "x.save").string()));
  EXPECT_TRUE(game->Shows("Saved in " + (saves / "y.save").string()));
  ExpectNothingWrittenOutside();
  for (const char* name : {"x.save", "y.save", "autosave"}) EXPECT_TRUE(WholeDay(saves / name));
}

// A save folder that is a link could lead anywhere: it is refused, and
// the player is told.
TEST_F(ASharedFolder, AFolderThatIsALinkIsRefused) {
  const fs::path linked = scratch.Path() / "linked";
  fs::create_directory_symlink(outside, linked);
  auto game = Played({"--save-dir", linked.string()}, "1\nn\nsave x\nquit\n\n", scratch.Path());
  EXPECT_TRUE(EndedNormally(game->Wait()));
  EXPECT_TRUE(game->Shows("Could not save in " + (linked / "x.save").string() +
                          ": the folder is a symbolic link"))
      << game->Transcript();
  EXPECT_EQ(game->Errors(), "tarrow: Could not keep the day in " + (linked / "autosave").string() +
                                ": the folder is a symbolic link\n");
  ExpectNothingWrittenOutside();
}

// While the game runs, the folder is renamed and a link to another folder
// put in its place: the game goes on writing into the folder it opened.
TEST_F(ASharedFolder, AFolderSwappedForALinkWhileTheGameRunsIsNotFollowed) {
  GameProcess game({"--save-dir", saves.string()}, {{"XDG_STATE_HOME", scratch.Path()}});
  game.Send("1\nn\nsave x\n");
  ASSERT_TRUE(game.WaitForOutput([&](const std::string& out) {
    return out.find("Saved in " + (saves / "x.save").string()) != std::string::npos;
  })) << game.Transcript();
  fs::rename(saves, scratch.Path() / "first");
  fs::create_directory_symlink(outside, saves);
  game.Send("save y\nquit\n\n");
  game.CloseInput();
  EXPECT_TRUE(EndedNormally(game.Wait()));
  ExpectNothingWrittenOutside();
  for (const char* name : {"x.save", "y.save", "autosave"}) {
    EXPECT_TRUE(WholeDay(scratch.Path() / "first" / name));
  }
}

// ---------------------------------------------------------------------------
// Games quitting together: every day whole, none lost.

// Whether a transcript shows `line` where a line longer than the screen is
// wide goes on on the next row (a row's closing blanks are not written).
bool ShowsWrapped(std::string transcript, std::string line) {
  for (std::string* text : {&transcript, &line}) {
    std::erase_if(*text, [](char ch) { return ch == '\n' || ch == ' '; });
  }
  return transcript.find(line) != std::string::npos;
}

// Two transcripts with one save folder, each at its prompt, get "quit" at
// the same moment: both days are kept, whole, and nobody is told of a
// failure.
TEST(GamesTogether, TranscriptsQuittingTogetherKeepBothDays) {
  Tally tally;
  for (int pair = 0, pairs = Pairs(20); pair < pairs; ++pair) {
    Scratch scratch;
    const std::string saves = (scratch.Path() / "sv").string();
    const std::vector<std::pair<std::string, std::string>> env = {
        {"XDG_STATE_HOME", scratch.Path()}};
    GameProcess first({"--save-dir", saves}, env);
    GameProcess second({"--save-dir", saves}, env);
    first.Send("1\nnorth\n");
    second.Send("1\nwait\n");
    ASSERT_TRUE(first.WaitForPrompt("north"));
    ASSERT_TRUE(second.WaitForPrompt("wait"));
    first.Send("quit\n\n");
    second.Send("quit\n\n");
    first.CloseInput();
    second.CloseInput();
    EXPECT_TRUE(EndedNormally(first.Wait()));
    EXPECT_TRUE(EndedNormally(second.Wait()));
    int toldSetAside = 0;
    const std::string setAside = "Another game kept its day in " + saves +
                                 "/autosave meanwhile; it is now the saved day other-1.";
    for (const GameProcess* game : {&first, &second}) {
      if (game->Shows("Could not")) ++tally.toldFailure;
      // The one that ended last says where the other's day went, on its
      // screen and once more on its error output.
      if (ShowsWrapped(game->Transcript(), setAside)) {
        ++toldSetAside;
        EXPECT_EQ(game->Errors(), "tarrow: " + setAside + "\n");
      }
    }
    EXPECT_EQ(toldSetAside, 1) << "pair " << pair;
    tally.Count(saves);
  }
  tally.Print("transcripts quitting together");
  EXPECT_EQ(tally.torn, 0);
  EXPECT_EQ(tally.noDay, 0);
  EXPECT_EQ(tally.toldFailure, 0);
  EXPECT_EQ(tally.bothKept, tally.pairs);
}

// Two games at terminals that close together, as at a logout: both days
// kept, whole.
TEST(GamesTogether, TerminalsClosedTogetherKeepBothDays) {
  Tally tally;
  for (int pair = 0, pairs = Pairs(8); pair < pairs; ++pair) {
    Scratch scratch;
    Launch launch;
    launch.env.emplace_back("XDG_STATE_HOME", scratch.Path().string());
    PtySession first(launch);
    PtySession second(launch);
    for (PtySession* game : {&first, &second}) {
      ASSERT_TRUE(game->WaitUntil([&] { return MenuShown(*game); })) << game->ScreenText();
      game->Type("1\r");
      ASSERT_TRUE(game->WaitUntil([&] { return PromptShown(*game, Watch(9 * 60)); }));
      game->Type(game == &first ? "north\r" : "wait\r");
      ASSERT_TRUE(game->WaitUntil([&] { return PromptShown(*game, Watch(9 * 60 + 5)); }));
    }
    first.HangUp();
    second.HangUp();
    EXPECT_NE(first.WaitForExit(), -1);
    EXPECT_NE(second.WaitForExit(), -1);
    tally.Count(scratch.Path() / "tarrow");
  }
  tally.Print("terminals closed together");
  EXPECT_EQ(tally.torn, 0);
  EXPECT_EQ(tally.noDay, 0);
  EXPECT_EQ(tally.bothKept, tally.pairs);
}

// ---------------------------------------------------------------------------
// Failures told where the player can read them.

// The state folder is a file: the day cannot be kept. However the game
// ends, the player reads why after the terminal is given back.
struct Ending {
  const char* name;
  const char* keys;  // typed at the prompt; none: the game gets `signal`
  int signal;
};

class AnEndingAtATerminal : public ::testing::TestWithParam<Ending> {};

TEST_P(AnEndingAtATerminal, TellsADayThatCouldNotBeKeptAfterTheTerminalIsGivenBack) {
  Scratch scratch;
  const fs::path stateHome = scratch.Path() / "state";
  WriteFile(stateHome, "a file where a folder should be\n");
  Launch launch;
  launch.env.emplace_back("XDG_STATE_HOME", stateHome.string());
  PtySession game(launch);
  ASSERT_TRUE(game.WaitUntil([&] { return MenuShown(game); })) << game.ScreenText();
  // Saved days cannot be read there either: the title says so.
  EXPECT_EQ(game.Row(27), "          The kept day could not be read: Not a directory.");
  game.Type("1\r");
  ASSERT_TRUE(game.WaitUntil([&] { return PromptShown(game, Watch(9 * 60)); }));
  game.Type("north\r");
  ASSERT_TRUE(game.WaitUntil([&] { return PromptShown(game, Watch(9 * 60 + 5)); }));
  if (GetParam().signal != 0) {
    game.Signal(GetParam().signal);
  } else {
    game.Type(GetParam().keys);
  }
  const std::string told = "tarrow: Could not keep the day in " +
                           (stateHome / "tarrow" / "autosave").string() + ": Not a directory";
  ASSERT_TRUE(game.WaitUntil([&] {
    return !game.OnAlternateScreen() && game.ScreenText().find(told) != std::string::npos;
  })) << game.ScreenText();
  EXPECT_NE(game.WaitForExit(), -1);
  EXPECT_EQ(ReadFile(stateHome), "a file where a folder should be\n");
}

INSTANTIATE_TEST_SUITE_P(Endings, AnEndingAtATerminal,
                         ::testing::Values(Ending{"ControlC", "\x03", 0},
                                           Ending{"ControlD", "\x04", 0},
                                           Ending{"Quit", "quit\r\r", 0},
                                           Ending{"Terminated", nullptr, SIGTERM},
                                           Ending{"HungUp", nullptr, SIGHUP}),
                         [](const auto& info) { return std::string(info.param.name); });

// A kept day spoilt: one bit flipped, or a room the world does not have
// behind a good checksum. The title names it, offers no Continue, and it
// is moved aside rather than overwritten.
struct Spoilt {
  const char* name;
  void (*spoil)(const fs::path& kept);
  const char* why;
};

class ASpoiltKeptDay : public ::testing::TestWithParam<Spoilt> {};

TEST_P(ASpoiltKeptDay, IsNamedOnTheTitleAndMovedAside) {
  Scratch scratch;
  Launch launch;
  launch.env.emplace_back("XDG_STATE_HOME", scratch.Path().string());
  const fs::path kept = scratch.Path() / "tarrow" / "autosave";
  {
    PtySession game(launch);
    ASSERT_TRUE(game.WaitUntil([&] { return MenuShown(game); })) << game.ScreenText();
    game.Type("1\r");
    ASSERT_TRUE(game.WaitUntil([&] { return PromptShown(game, Watch(9 * 60)); }));
    game.Type("north\r");
    ASSERT_TRUE(game.WaitUntil([&] { return PromptShown(game, Watch(9 * 60 + 5)); }));
    game.HangUp();
    ASSERT_NE(game.WaitForExit(), -1);
  }
  ASSERT_TRUE(WholeDay(kept));
  GetParam().spoil(kept);
  const std::string spoilt = ReadFile(kept);
  PtySession again(launch);
  ASSERT_TRUE(again.WaitUntil([&] { return MenuShown(again); })) << again.ScreenText();
  EXPECT_EQ(again.Row(26), "");
  EXPECT_EQ(again.Row(27),
            std::string("          The kept day could not be read: ") + GetParam().why + ".");
  EXPECT_NE(again.Row(28).find("autosave.damaged."), std::string::npos) << again.Row(28);
  EXPECT_EQ(ReadFile(kept.parent_path() / "autosave.damaged"), spoilt);
  again.Type("5\r");
  // 5 is no choice: the title waits again.
  ASSERT_TRUE(again.WaitUntilReading());
  EXPECT_TRUE(MenuShown(again)) << again.ScreenText();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ASpoiltKeptDay,
    ::testing::Values(Spoilt{"OneBitFlipped",
                             [](const fs::path& kept) {
                               std::string text = ReadFile(kept);
                               text[60] = static_cast<char>(text[60] ^ 1);
                               WriteFile(kept, text);
                             },
                             "it is damaged"},
                      Spoilt{"RoomNotInTheWorld",
                             [](const fs::path& kept) { Rewrite(kept, "record", "Nowhere"); },
                             "it was played with other data files"},
                      Spoilt{"OtherDataFiles",
                             [](const fs::path& kept) { Rewrite(kept, "data", "0badda7a"); },
                             "it was played with other data files"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The reader takes only what the game writes.

class AKeptDayByHand : public ::testing::Test {
 protected:
  // The kept day of a short game: 9:05 in the living room.
  AKeptDayByHand() {
    auto game = Played({"--save-dir", saves.string()}, "1\nnorth\nquit\n\n", scratch.Path());
    EXPECT_TRUE(WholeDay(saves / "autosave"));
  }
  // The title page of a new game on the folder.
  std::string Title() {
    auto game = Played({"--save-dir", saves.string()}, "4\n\n", scratch.Path());
    return game->Transcript();
  }
  Scratch scratch;
  fs::path saves = scratch.Path() / "sv";
};

// With a good checksum, values that no day reaches are damaged all the
// same: a clock past the day, money no day holds, a look section as the
// room, bytes that are not text.
TEST_F(AKeptDayByHand, ValuesNoDayReachesAreNotContinued) {
  const struct {
    const char* key;
    std::string value;
    const char* why;
  } cases[] = {
      {"clock", "24:59", "it is damaged"},
      {"clock", "8:59", "it is damaged"},
      {"money", "3.4028235e+38", "it is damaged"},
      {"money", "-3.4028235e+38", "it is damaged"},
      {"room", "lookphone", "it was played with other data files"},
      {"room", "Nowhere", "it was played with other data files"},
      {"room", std::string(60000, 'A'), "it is damaged"},
      {"room", "Bank\xff\xfe\x80", "it is damaged"},
  };
  const std::string good = ReadFile(saves / "autosave");
  for (const auto& c : cases) {
    WriteFile(saves / "autosave", good);
    Rewrite(saves / "autosave", c.key, c.value);
    const std::string title = Title();
    EXPECT_EQ(title.find("5 Continue"), std::string::npos) << c.key << " " << c.value.size();
    EXPECT_NE(title.find(std::string("The kept day could not be read: ") + c.why + "."),
              std::string::npos)
        << c.key << " " << c.value.size();
  }
}

TEST_F(AKeptDayByHand, WithWindowsLineEndsIsContinued) {
  std::string crlf;
  for (char ch : ReadFile(saves / "autosave")) {
    crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
  }
  WriteFile(saves / "autosave", crlf);
  EXPECT_NE(Title().find("          5 Continue (9:05 am, Living Room)"), std::string::npos);
}

// Windows keeps these names for its devices: a slot of that name could
// never be opened there, so it is no slot name anywhere.
TEST(SlotNames, NamesWindowsKeepsForDevicesAreRefused) {
  Scratch scratch;
  const fs::path saves = scratch.Path() / "sv";
  const std::vector<std::string> names = {"CON", "NUL", "aux", "Prn", "COM1", "lpt1", "com9"};
  std::string moves = "1\n";
  for (const std::string& name : names) moves += "save " + name + "\n";
  auto game = Played({"--save-dir", saves.string()}, moves + "quit\n\n", scratch.Path());
  EXPECT_TRUE(EndedNormally(game->Wait()));
  std::size_t refusals = 0;
  for (std::size_t at = game->Transcript().find("A save name is letters, digits, - and _ only.");
       at != std::string::npos;
       at = game->Transcript().find("A save name is letters, digits, - and _ only.", at + 1)) {
    ++refusals;
  }
  EXPECT_EQ(refusals, names.size());
  for (const std::string& name : names) EXPECT_FALSE(fs::exists(saves / (name + ".save")));
}

// ---------------------------------------------------------------------------
// Saving goes by whether a player is asked, not by how the screen is drawn.

// Plain text at a terminal (by --plain, or for a terminal terminfo does not
// know): a player types, so days are saved, restored, taken back, kept and
// continued as on the full screen.
class PlainTextAtATerminal
    : public ::testing::TestWithParam<std::pair<const char*, std::vector<std::string>>> {};

// Types `keys` and waits until the output after them holds `text` (the
// plain lines scroll: what came before must not answer the wait).
::testing::AssertionResult TypeAndWaitFor(PtySession& game, const std::string& keys,
                                          const std::string& text) {
  const std::size_t mark = game.Output().size();
  game.Type(keys);
  if (game.WaitUntil([&] { return game.Output().find(text, mark) != std::string::npos; })) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "never told after " << keys << ": " << text << "\n"
                                       << game.Output().substr(mark);
}

TEST_P(PlainTextAtATerminal, SavesRestoresTakesBackKeepsAndContinuesTheDay) {
  Scratch scratch;
  Launch launch;
  launch.argv = GetParam().second;
  launch.argv.insert(launch.argv.begin(), test_paths::GameBinary());
  launch.env.emplace_back("XDG_STATE_HOME", scratch.Path().string());
  if (std::string(GetParam().first) == "DumbTerminal") launch.env.emplace_back("TERM", "dumb");
  // The watch as plain lines say it, without the screen's margin; the
  // terminal ends each line with a carriage return and a line feed.
  auto watch = [](int minutes) { return "\n" + Watch(minutes).substr(1) + "\r\n"; };
  {
    PtySession game(launch);
    ASSERT_TRUE(game.WaitFor("4 Quit")) << game.ScreenText();
    ASSERT_TRUE(TypeAndWaitFor(game, "1\n", watch(9 * 60)));
    ASSERT_TRUE(TypeAndWaitFor(game, "north\n", "\nLiving Room\r\n"));
    ASSERT_TRUE(TypeAndWaitFor(
        game, "save\n", "Saved in " + (scratch.Path() / "tarrow" / "default.save").string()));
    ASSERT_TRUE(TypeAndWaitFor(game, "west\n", watch(9 * 60 + 10)));
    ASSERT_TRUE(TypeAndWaitFor(
        game, "undo\n", "Taken back: west\r\nLiving Room\r\n" + watch(9 * 60 + 5).substr(1)));
    ASSERT_TRUE(TypeAndWaitFor(game, "south\n", watch(9 * 60 + 10)));
    ASSERT_TRUE(TypeAndWaitFor(game, "restore\n",
                               "Restored default: 9:05 am, Living Room.\r\nLiving Room\r\n" +
                                   watch(9 * 60 + 5).substr(1)));
    ASSERT_TRUE(TypeAndWaitFor(game, "wait\n", watch(9 * 60 + 10)));
    ASSERT_TRUE(game.WaitUntilReading());
    game.Signal(SIGINT);
    const int status = game.WaitForExit();
    ASSERT_NE(status, -1);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
    EXPECT_TRUE(WholeDay(scratch.Path() / "tarrow" / "autosave"));
  }
  // The next start offers the kept day, and goes on with it.
  PtySession game(launch);
  ASSERT_TRUE(game.WaitFor("5 Continue (9:10 am, Living Room)")) << game.Output();
  ASSERT_TRUE(TypeAndWaitFor(game, "5\n", "\nLiving Room\r\n"));
  ASSERT_TRUE(game.WaitUntil([&] {
    return game.Output().find(watch(9 * 60 + 10)) != std::string::npos;
  })) << game.Output();
  ASSERT_TRUE(TypeAndWaitFor(game, "wait\n", watch(9 * 60 + 15)));
  ASSERT_TRUE(TypeAndWaitFor(game, "quit\n", "(Enter to exit the program)"));
  game.Type("\n");
  const int status = game.WaitForExit();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(game.Output().find('\x1b'), std::string::npos) << "no escape sequences";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, PlainTextAtATerminal,
    ::testing::Values(std::make_pair("Plain",
                                     std::vector<std::string>{"--no-animation", "--plain"}),
                      std::make_pair("DumbTerminal", std::vector<std::string>{"--no-animation"})),
    [](const auto& info) { return std::string(info.param.first); });

// A transcript given a folder keeps the day however it ends: at the end of
// its moves, as quit does, and when a signal ends it (then it ends by that
// signal, as at a terminal).
struct Stop {
  const char* name;
  int signal;  // 0: the moves run out
};

class ATranscriptWithAFolder : public ::testing::TestWithParam<Stop> {};

TEST_P(ATranscriptWithAFolder, KeepsTheDayWhenItEnds) {
  Scratch scratch;
  const fs::path saves = scratch.Path() / "sv";
  GameProcess game({"--save-dir", saves.string()}, {{"XDG_STATE_HOME", scratch.Path()}});
  game.Send("1\nnorth\n");
  ASSERT_TRUE(game.WaitForPrompt("north")) << game.Transcript();
  if (GetParam().signal != 0) {
    game.Signal(GetParam().signal);
  } else {
    game.CloseInput();
  }
  const int status = game.Wait();
  if (GetParam().signal != 0) {
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == GetParam().signal) << status;
  } else {
    EXPECT_TRUE(EndedNormally(status)) << status;
  }
  ASSERT_TRUE(WholeDay(saves / "autosave"));
  DayState day;
  std::uint32_t data = 0;
  ParseDay(ReadFile(saves / "autosave"), day, data);
  EXPECT_EQ(DayLabel(day), "9:05 am, Living Room");
  EXPECT_EQ(game.Errors(), "");
}

INSTANTIATE_TEST_SUITE_P(Endings, ATranscriptWithAFolder,
                         ::testing::Values(Stop{"EndOfInput", 0}, Stop{"Terminated", SIGTERM},
                                           Stop{"HungUp", SIGHUP}, Stop{"Interrupted", SIGINT}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace tarrow::e2e::saved_days
