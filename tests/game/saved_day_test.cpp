// The saved-day file, the save, restore, undo and again commands, and the
// day kept when the game is left.
#include "game/saved_day.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/program.h"
#include "data/checksum.h"
#include "game/game.h"
#include "game/saved_days.h"
#include "present/screen_presenter.h"
#include "present/title_page.h"
#include "support/fixtures.h"
#include "support/game_day.h"
#include "support/paths.h"

namespace tarrow {
namespace saved_day_test {

namespace fs = std::filesystem;
using testing::MemoryConsole;

// A day in the middle of things: items (one twice), a debt, flags, a
// conversation left at a node, and the record of another room loaded.
DayState BusyDay() {
  DayState day;
  day.hour = 14;
  day.minute = 35;
  day.room = "Bank";
  day.recordRoom = "DowntownMain";
  day.flags[flag::gunTaken] = 1;
  day.flags[flag::restaurantKnown] = 1;
  day.flags[flag::drunkInDowntownMain] = 1;
  day.money = -12.3456f;
  day.backpack = {item::kFrogger, item::kGun, item::kFrogger, item::kTonyHawk4};
  day.talkNode = "<pawnbrokerfirst>";
  day.talkChoice = "2";
  return day;
}

TEST(SavedDayFile, ReadsBackExactlyTheDayAndTheDataChecksum) {
  DayState morning;
  morning.room = "StartofGame";
  morning.money = 500.0f;
  for (const DayState& day : {BusyDay(), morning}) {
    const std::string text = FormatDay(day, 0xdeadbeef, "1.2.3");
    DayState read;
    std::uint32_t data = 0;
    ASSERT_EQ(ParseDay(text, read, data), DayParse::kRead) << text;
    EXPECT_TRUE(read == day) << text;
    EXPECT_EQ(data, 0xdeadbeefu);
  }
}

TEST(SavedDayFile, IsOneKeyAndValuePerLineEndingWithItsChecksum) {
  const std::vector<std::string> lines = testing::Lines(FormatDay(BusyDay(), 0x1234abcd, "1.2.3"));
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[0], "tarrow saved day 1");
  EXPECT_EQ(lines[1], "game 1.2.3");
  EXPECT_EQ(lines[2], "data 1234abcd");
  EXPECT_EQ(lines[3], "clock 14:35");
  EXPECT_EQ(lines[4], "room Bank");
  EXPECT_EQ(lines[5], "record DowntownMain");
  EXPECT_EQ(lines[6], "money -12.3456");
  EXPECT_EQ(lines[7].substr(0, 6), "flags ");
  EXPECT_EQ(lines[8], "backpack 1 16 1 30");
  EXPECT_EQ(lines[9], "conversation <pawnbrokerfirst> 2");
  EXPECT_EQ(lines[10].substr(0, 9), "checksum ");
}

// Whatever was done to the file, it is refused or it is exactly the day.
void ExpectRefusedOrSame(const std::string& damaged, const DayState& day, const std::string& what) {
  DayState read = BusyDay();
  read.hour = 3;  // anything but the day
  std::uint32_t data = 7;
  DayParse result = ParseDay(damaged, read, data);
  if (result == DayParse::kRead) {
    EXPECT_TRUE(read == day && data == 0x5eed5eedu) << what;
  } else {
    EXPECT_EQ(read.hour, 3) << what << ": a refused file changed the day";
  }
}

TEST(SavedDayFile, DamagedFileIsNeverReadAsAnotherDay) {
  const DayState day = BusyDay();
  const std::string text = FormatDay(day, 0x5eed5eed, "1.0.0");
  std::vector<std::string> lines = testing::Lines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string without;
    for (std::size_t j = 0; j < lines.size(); ++j) {
      if (j != i) without += lines[j] + "\n";
    }
    ExpectRefusedOrSame(without, day, "line " + std::to_string(i + 1) + " removed");
  }
  for (std::size_t at = 0; at < text.size(); ++at) {
    for (int bit = 0; bit < 8; ++bit) {
      std::string flipped = text;
      flipped[at] = static_cast<char>(flipped[at] ^ (1 << bit));
      ExpectRefusedOrSame(flipped, day,
                          "bit " + std::to_string(bit) + " of byte " + std::to_string(at));
    }
    std::string inverted = text;
    inverted[at] = static_cast<char>(~inverted[at]);
    ExpectRefusedOrSame(inverted, day, "byte " + std::to_string(at) + " inverted");
    ExpectRefusedOrSame(text.substr(0, at), day, "cut at " + std::to_string(at));
  }
  ExpectRefusedOrSame(text + "x", day, "a byte more");
  ExpectRefusedOrSame(text + text, day, "twice");
}

TEST(SavedDayFile, AnotherFormatIsToldApart) {
  std::string text = FormatDay(BusyDay(), 1, "1.0.0");
  text.replace(0, std::string("tarrow saved day 1").size(), "tarrow saved day 2");
  DayState read;
  std::uint32_t data = 0;
  EXPECT_EQ(ParseDay(text, read, data), DayParse::kOtherFormat);
  EXPECT_EQ(ParseDay("not a saved day\n", read, data), DayParse::kDamaged);
  EXPECT_EQ(ParseDay("", read, data), DayParse::kDamaged);
}

// The day of `text` with its line `key` given `value` and the checksum
// made good again, as anyone can (the file is plain text).
std::string WithLine(const std::string& text, const std::string& key, const std::string& value) {
  std::string body = text.substr(0, text.rfind("checksum "));
  const std::size_t at = body.find("\n" + key + " ") + 1;
  body.replace(at, body.find('\n', at) - at, key + " " + value);
  char line[32];
  std::snprintf(line, sizeof line, "checksum %08x\n", static_cast<unsigned>(Crc32(body)));
  return body + line;
}

// Only what the game writes is read, checksum or not: a time within the
// working day, money a day can hold, names of a bounded length in
// printable ASCII.
TEST(SavedDayFile, ValuesNoDayReachesAreDamagedWhateverTheChecksum) {
  const std::string text = FormatDay(BusyDay(), 1, "1.0.0");
  const std::string most = std::to_string(static_cast<long long>(MostMoney()));
  const struct {
    const char* key;
    std::string value;
    bool read;
  } cases[] = {
      {"clock", "9:00", true},
      {"clock", "16:59", true},
      {"clock", "8:59", false},
      {"clock", "17:00", false},
      {"clock", "24:59", false},
      {"clock", "0:00", false},
      {"money", "-5", true},
      {"money", most, true},
      {"money", "-" + most, true},
      {"money", "3.4028235e+38", false},
      {"money", "-3.4028235e+38", false},
      {"money", "10000000", false},
      {"room", std::string(kLongestName, 'A'), true},
      {"room", std::string(kLongestName + 1, 'A'), false},
      {"room", std::string(60000, 'A'), false},
      {"room", "\xff\xfe\x80", false},
      {"room", "Bank\tBank", false},
      {"game", std::string(kLongestName + 1, '1'), false},
      {"conversation", "<" + std::string(kLongestName, 'n') + "> 1", false},
  };
  for (const auto& c : cases) {
    DayState read;
    std::uint32_t data = 0;
    EXPECT_EQ(ParseDay(WithLine(text, c.key, c.value), read, data),
              c.read ? DayParse::kRead : DayParse::kDamaged)
        << c.key << " " << c.value.substr(0, 80);
  }
  EXPECT_GT(MostMoney(), 500.0f);
  EXPECT_LT(MostMoney(), 1e7f);
}

TEST(SavedDayFile, WindowsLineEndsAreReadAsTheSameDay) {
  const std::string text = FormatDay(BusyDay(), 0x5eed5eed, "1.0.0");
  std::string crlf;
  for (char ch : text) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
  DayState read;
  std::uint32_t data = 0;
  ASSERT_EQ(ParseDay(crlf, read, data), DayParse::kRead);
  EXPECT_TRUE(read == BusyDay());
  // A carriage return anywhere else is not a line end.
  std::string stray = text;
  stray.insert(stray.find("\nroom"), "\r\r");
  EXPECT_EQ(ParseDay(stray, read, data), DayParse::kDamaged);
}

TEST(SlotName, LettersDigitsDashAndUnderscoreButNoDeviceOfWindows) {
  for (const char* name : {"default", "a", "Mid_day-2", "CONSOLE", "COM10", "LPT", "nul_",
                           "auxiliary", "other-1", "autosave"}) {
    EXPECT_TRUE(SavedDays::IsSlotName(name)) << name;
  }
  for (const char* name : {"", "../x", "a b", "a.b", "CON", "con", "Nul", "AUX", "prn", "COM1",
                           "com9", "COM0", "LPT1", "lpt9", "x/y", "\xc3\xa9t\xc3\xa9"}) {
    EXPECT_FALSE(SavedDays::IsSlotName(name)) << name;
  }
  EXPECT_TRUE(SavedDays::IsSlotName(std::string(32, 'x')));
  EXPECT_FALSE(SavedDays::IsSlotName(std::string(33, 'x')));
}

// A game on the shipped data files with a folder for saved days.
class SavedDaysTest : public ::testing::Test {
 protected:
  SavedDaysTest() { game.LoadFiles(); }

  // Plays one turn with this line typed; the screen at the next prompt.
  Screen Play(const std::string& typed) {
    mc.io().Type(typed + "\n");
    game.PlayTurn();
    std::size_t before = mc.io().Prompts().size();
    mc.io().Type("look nothing\n");
    game.PlayTurn();
    return mc.io().Prompts().at(before);
  }

  testing::ScratchFolder folder;
  MemoryConsole mc;
  ScreenPresenter presenter{mc.console};
  Game game{presenter, fs::path(test_paths::SourceDir()) / "gamefiles", folder.Path()};
};

TEST_F(SavedDaysTest, SaveSaysWhereOnRow26AndCostsNoTime) {
  Play("wait");
  Screen shown = Play("save morning");
  const std::string where = (folder.Path() / "morning.save").string();
  EXPECT_EQ(testing::TrimRight(shown.RowText(26)), "Saved in " + where);
  EXPECT_EQ(shown.Text(0, 21, 26), " Your watch says: 9:05 am ");
  DayState day;
  std::uint32_t data = 0;
  ASSERT_EQ(ParseDay(testing::ReadFile(where), day, data), DayParse::kRead);
  EXPECT_EQ(day.hour, 9);
  EXPECT_EQ(day.minute, 5);
  Play("save");
  EXPECT_TRUE(fs::exists(folder.Path() / "default.save"));
}

TEST_F(SavedDaysTest, RestoreBringsBackTheDayAndTellsItWhereAMoveTellsTheRoom) {
  Play("north");
  Play("save");
  Play("south");
  Play("wait");
  Screen shown = Play("restore");
  EXPECT_EQ(testing::TrimRight(shown.RowText(23)), "Restored default: 9:05 am, Living Room.");
  EXPECT_EQ(shown.RowText(0), "[ Living Room ]");
  EXPECT_EQ(shown.Text(0, 21, 26), " Your watch says: 9:05 am ");
}

struct Refusal {
  const char* name;
  const char* line;
  // What is done to the saved file "kept" before the restore.
  std::function<void(const fs::path&)> damage;
  const char* message;
};

class RestoreRefused : public SavedDaysTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RestoreRefused, OneLineAndTheDayUntouched) {
  Play("north");
  Play("save kept");
  Play("take nothing");
  Play("south");
  if (GetParam().damage) GetParam().damage(folder.Path() / "kept.save");
  const DayState before = game.CaptureDay();
  Screen shown = Play(GetParam().line);
  EXPECT_EQ(testing::TrimRight(shown.RowText(26)), GetParam().message);
  EXPECT_EQ(testing::TrimRight(shown.RowText(27)), "");
  EXPECT_EQ(shown.RowText(0), "[ Porch ]");
  DayState after = game.CaptureDay();
  // Only the time windows are worked out again by the next turn.
  EXPECT_EQ(after.hour, before.hour);
  EXPECT_EQ(after.minute, before.minute);
  EXPECT_EQ(after.room, before.room);
  EXPECT_EQ(after.money, before.money);
  EXPECT_EQ(after.backpack, before.backpack);
}

void Rewrite(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RestoreRefused,
    ::testing::Values(
        Refusal{"Missing", "restore other", nullptr, "There is no saved day called other."},
        Refusal{"NotAName", "restore ../kept", nullptr,
                "A save name is letters, digits, - and _ only."},
        Refusal{"Truncated", "restore kept",
                [](const fs::path& file) {
                  std::string text = testing::ReadFile(file);
                  Rewrite(file, text.substr(0, text.size() / 2));
                },
                "The saved day kept is damaged; it was not restored."},
        Refusal{"Empty", "restore kept", [](const fs::path& file) { Rewrite(file, ""); },
                "The saved day kept is damaged; it was not restored."},
        Refusal{"Folder", "restore kept",
                [](const fs::path& file) {
                  fs::remove(file);
                  fs::create_directory(file);
                },
                "The saved day kept could not be read: it is a folder."},
        Refusal{"APipe", "restore kept",
                [](const fs::path& file) {
                  fs::remove(file);
                  ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
                },
                "The saved day kept could not be read: it is not a plain file."},
        Refusal{"Huge", "restore kept",
                [](const fs::path& file) { Rewrite(file, std::string(100000, 'x')); },
                "The saved day kept is damaged; it was not restored."},
        Refusal{"OtherFormat", "restore kept",
                [](const fs::path& file) { Rewrite(file, "tarrow saved day 9\nwhatever\n"); },
                "The saved day kept is from another version of the game; it was not restored."},
        Refusal{"OtherDataFiles", "restore kept",
                [](const fs::path& file) {
                  DayState day;
                  std::uint32_t data = 0;
                  ASSERT_EQ(ParseDay(testing::ReadFile(file), day, data), DayParse::kRead);
                  Rewrite(file, FormatDay(day, data ^ 1, "1.0.0"));
                },
                "The saved day kept was played with other data files; it was not restored."},
        Refusal{"RoomNotInTheData", "restore kept",
                [](const fs::path& file) {
                  DayState day;
                  std::uint32_t data = 0;
                  ASSERT_EQ(ParseDay(testing::ReadFile(file), day, data), DayParse::kRead);
                  day.recordRoom = "Atlantis";
                  Rewrite(file, FormatDay(day, data, "1.0.0"));
                },
                "The saved day kept was played with other data files; it was not restored."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SavedDaysTest, SaveThatCannotBeWrittenSaysSoAndLosesNothing) {
  Play("north");
  // A folder in the way of the slot's file.
  fs::create_directories(folder.Path() / "stuck.save" / "inside");
  Screen shown = Play("save stuck");
  EXPECT_EQ(testing::TrimRight(shown.RowText(26)),
            "Could not save in " + (folder.Path() / "stuck.save").string() + ": Is a directory");
  EXPECT_EQ(shown.RowText(0), "[ Living Room ]");
  EXPECT_TRUE(fs::is_directory(folder.Path() / "stuck.save" / "inside"));
  Play("save");
  EXPECT_TRUE(fs::exists(folder.Path() / "default.save"));
  // Only the two slots' names are there: no temporary file was left.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 2);
}

TEST_F(SavedDaysTest, WithoutAFolderSavingIsOff) {
  ScreenPresenter offScreen(mc.console);
  Game off(offScreen, fs::path(test_paths::SourceDir()) / "gamefiles");
  off.LoadFiles();
  for (const char* line : {"save", "restore"}) {
    mc.io().Type(std::string(line) + "\n");
    off.PlayTurn();
    std::size_t before = mc.io().Prompts().size();
    mc.io().Type("look nothing\n");
    off.PlayTurn();
    EXPECT_EQ(testing::TrimRight(mc.io().Prompts().at(before).RowText(26)),
              "Saving is off: start the game with --save-dir DIR to keep days.")
        << line;
  }
  EXPECT_FALSE(fs::exists(folder.Path()));
}

TEST_F(SavedDaysTest, UndoTakesBackTurnsThatChangedSomethingToTheStartOfTheDay) {
  Screen shown = Play("undo");
  EXPECT_EQ(testing::TrimRight(shown.RowText(26)), "Nothing to take back.");
  Play("north");
  Play("look TV");  // changes nothing: not a turn to take back
  Play("wait");
  shown = Play("undo");
  EXPECT_EQ(testing::TrimRight(shown.RowText(26)), "Taken back: wait");
  EXPECT_EQ(shown.Text(0, 21, 26), " Your watch says: 9:05 am ");
  shown = Play("undo");
  EXPECT_EQ(testing::TrimRight(shown.RowText(26)), "Taken back: north");
  EXPECT_EQ(shown.Text(0, 21, 26), " Your watch says: 9:00 am ");
  shown = Play("undo");
  EXPECT_EQ(testing::TrimRight(shown.RowText(26)), "Nothing to take back.");
}

TEST_F(SavedDaysTest, RestartCanBeTakenBackButNotADayEndedByDeath) {
  Play("north");
  Play("restart");
  Screen shown = Play("undo");
  EXPECT_EQ(testing::TrimRight(shown.RowText(26)), "Taken back: restart");
  EXPECT_EQ(shown.RowText(0), "[ Living Room ]");
  // A death starts the day again: nothing before it comes back.
  testing::SetTime(game, 16, 35);
  testing::StandIn(game, "Hideout");
  mc.io().Type("\n");  // the death's Enter
  mc.io().Type("undo\n");
  game.PlayTurn();
  std::size_t before = mc.io().Prompts().size();
  mc.io().Type("look nothing\n");
  game.PlayTurn();
  shown = mc.io().Prompts().at(before);
  EXPECT_EQ(testing::TrimRight(shown.RowText(26)), "Nothing to take back.");
  EXPECT_EQ(shown.Text(0, 21, 26), " Your watch says: 9:00 am ");
}

TEST_F(SavedDaysTest, AgainRepeatsTheLastCommandLine) {
  // Each line's answer shows at the prompt of the next.
  for (const char* line : {"again", "wait", "again", "g", "undo", "look nothing"}) {
    mc.io().Type(std::string(line) + "\n");
  }
  for (int turn = 0; turn < 6; ++turn) game.PlayTurn();
  const auto& prompts = mc.io().Prompts();
  ASSERT_EQ(prompts.size(), 6u);
  EXPECT_EQ(testing::TrimRight(prompts[1].RowText(25)), "There is no command to do again.");
  EXPECT_EQ(prompts[2].Text(0, 21, 26), " Your watch says: 9:05 am ");
  EXPECT_EQ(prompts[3].Text(0, 21, 26), " Your watch says: 9:10 am ");
  EXPECT_EQ(prompts[4].Text(0, 21, 26), " Your watch says: 9:15 am ");
  EXPECT_EQ(testing::TrimRight(prompts[4].RowText(25)), "5 minutes have passed.");
  EXPECT_EQ(testing::TrimRight(prompts[5].RowText(26)), "Taken back: wait");
  EXPECT_EQ(prompts[5].Text(0, 21, 26), " Your watch says: 9:10 am ");
}

TEST_F(SavedDaysTest, ExamineXAndIAreLookAndInv) {
  Play("north");
  Screen looked = Play("look TV");
  for (const char* line : {"examine TV", "x TV", "X TV"}) {
    EXPECT_TRUE(Play(line) == looked) << line;
  }
}

// Undo keeps the last 2,000 turns that changed the day: a day kept alive
// by restarts takes back that many, the oldest forgotten first.
TEST_F(SavedDaysTest, UndoKeepsTheLastTwoThousandTurns) {
  constexpr std::size_t kMost = 2000;
  for (std::size_t pair = 0; pair < kMost / 2 + 10; ++pair) {
    for (const char* line : {"wait\n", "restart\n"}) {
      mc.io().Type(line);
      game.PlayTurn();
    }
  }
  for (std::size_t turn = 0; turn < kMost; ++turn) {
    mc.io().Type("undo\n");
    game.PlayTurn();
    ASSERT_EQ(testing::TrimRight(mc.screen().RowText(26)).substr(0, 12), "Taken back: ")
        << "undo " << turn + 1;
  }
  // Back at the oldest turn kept, which was a restart's morning.
  EXPECT_EQ(game.CaptureDay().hour, 9);
  EXPECT_EQ(game.CaptureDay().minute, 0);
  Screen shown = Play("undo");
  EXPECT_EQ(testing::TrimRight(shown.RowText(26)), "Nothing to take back.");
}

// The screen's rows one after another, as a line written across them
// wraps at the right edge.
std::string Wrapped(const Screen& screen) {
  std::string text;
  for (int row = 0; row < kScreenHeight; ++row) {
    std::string line = screen.RowText(row);
    text += line + std::string(static_cast<std::size_t>(kScreenWidth) - line.size(), ' ');
  }
  return text;
}

// The title menu and the day kept when the game is left.
class KeptDay : public ::testing::Test {
 protected:
  // Runs the program with these lines typed; what it tells at the end.
  std::vector<std::string> Run(std::vector<std::string> lines, MemoryConsole& console,
                               bool keepEveryTurn = false) {
    for (const std::string& line : lines) console.io().Type(line + "\n");
    SaveSettings saves;
    saves.folder = folder.Path();
    saves.keepEveryTurn = keepEveryTurn;
    std::vector<std::string> told;
    RunProgram(console.console, fs::path(test_paths::SourceDir()) / "gamefiles",
               TitleMotion::kSlideIn, saves, &told);
    return told;
  }
  fs::path Kept() const { return folder.Path() / "autosave"; }
  fs::path Damaged() const { return folder.Path() / "autosave.damaged"; }
  testing::ScratchFolder folder;
};

TEST_F(KeptDay, QuitKeepsTheDayAndTheTitleMenuOffersToContinueIt) {
  MemoryConsole first;
  EXPECT_TRUE(Run({"1", "north", "wait", "quit", ""}, first).empty());
  ASSERT_TRUE(fs::exists(Kept()));

  MemoryConsole second;
  Run({"5", "look nothing", "quit", ""}, second);
  const auto& prompts = second.io().Prompts();
  ASSERT_GE(prompts.size(), 2u);
  const Screen& menu = prompts[0];
  const auto& page = TitlePage();
  for (int row = 1; row <= 29; ++row) {
    const std::string expected = row == 26 ? "          5 Continue (9:10 am, Living Room)"
                                           : page[static_cast<std::size_t>(row - 1)];
    EXPECT_EQ(testing::TrimRight(menu.RowText(row)), testing::TrimRight(expected)) << row;
  }
  EXPECT_EQ(prompts[1].RowText(0), "[ Living Room ]");
  EXPECT_EQ(prompts[1].Text(0, 21, 26), " Your watch says: 9:10 am ");
}

TEST_F(KeptDay, WithoutAKeptDayTheMenuIsAsEverAndFiveIsNoChoice) {
  MemoryConsole console;
  Run({"5", "1", "quit", ""}, console);
  const auto& prompts = console.io().Prompts();
  ASSERT_GE(prompts.size(), 3u);
  EXPECT_EQ(testing::TrimRight(prompts[0].RowText(26)), "");
  EXPECT_EQ(prompts[1].RowText(29), ">>");  // 5 was not taken
  EXPECT_EQ(prompts[2].RowText(0), "[ Porch ]");
  EXPECT_FALSE(fs::exists(Kept())) << "nothing happened: nothing kept";
}

// Wherever there is a folder for saved days, the end of the input keeps
// the day as quit does: a transcript given a folder as at a terminal.
TEST_F(KeptDay, EndOfInputKeepsTheDay) {
  MemoryConsole transcript;
  transcript.io().SetKeyboard(false);
  Run({"1", "north"}, transcript);
  EXPECT_TRUE(fs::exists(Kept()));
  fs::remove(Kept());
  MemoryConsole terminal;
  Run({"1", "north"}, terminal);
  EXPECT_TRUE(fs::exists(Kept()));
}

// Where the program can be stopped without warning, the day is kept at
// every prompt: a game that simply stops (no quit, nothing kept at its end)
// is offered to continue from its last prompt.
TEST_F(KeptDay, EveryTurnKeepsTheDayAtEachPromptWhereAskedTo) {
  MemoryConsole untouched;
  Run({"1", "look nothing"}, untouched, true);
  EXPECT_FALSE(fs::exists(Kept())) << "nothing happened: nothing kept";

  // A game that simply stops (nothing kept at its end) left its day at its
  // last prompt.
  MemoryConsole stopped;
  ScreenPresenter gameScreen(stopped.console);
  Game game(gameScreen, fs::path(test_paths::SourceDir()) / "gamefiles", folder.Path());
  game.KeepDayAtEveryPrompt();
  game.LoadFiles();
  for (const char* line : {"north\n", "wait\n"}) {
    stopped.io().Type(line);
    game.PlayTurn();
  }
  // The next prompt: its turn keeps the day, then finds the input over.
  EXPECT_EQ(game.PlayTurn(), 1);
  MemoryConsole second;
  Run({"5", "quit", ""}, second);
  const auto& prompts = second.io().Prompts();
  ASSERT_GE(prompts.size(), 2u);
  EXPECT_EQ(testing::TrimRight(prompts[0].RowText(26)),
            "          5 Continue (9:10 am, Living Room)");
  EXPECT_EQ(prompts[1].Text(0, 21, 26), " Your watch says: 9:10 am ");
}

TEST_F(KeptDay, DeathForgetsTheKeptDay) {
  MemoryConsole first;
  Run({"1", "north", "quit", ""}, first);
  ASSERT_TRUE(fs::exists(Kept()));
  // Continued and walked into the alley's back at the wrong time.
  ScreenPresenter presenter(first.console);
  Game game(presenter, fs::path(test_paths::SourceDir()) / "gamefiles", folder.Path());
  game.LoadFiles();
  std::vector<std::string> notice;
  const std::optional<DayState> kept = game.DayToContinue(notice);
  ASSERT_TRUE(kept);
  EXPECT_TRUE(notice.empty());
  ASSERT_TRUE(game.Resume(*kept));
  testing::SetTime(game, 16, 35);
  testing::StandIn(game, "Hideout");
  first.io().Type("\n");
  first.io().Type("quit\n");
  game.PlayTurn();
  EXPECT_FALSE(fs::exists(Kept()));
}

// Two games on one folder: the one that ends last finds the day the other
// kept meanwhile and moves it to a slot of its own, saying so where the
// player reads it, rather than losing it.
TEST_F(KeptDay, AnotherGamesDayKeptMeanwhileIsSetAsideNotLost) {
  MemoryConsole yesterday;
  Run({"1", "wait", "quit", ""}, yesterday);
  // A game started on that day...
  MemoryConsole earlyGame;
  ScreenPresenter earlyScreen(earlyGame.console);
  Game early(earlyScreen, fs::path(test_paths::SourceDir()) / "gamefiles", folder.Path());
  early.LoadFiles();
  std::vector<std::string> notice;
  const std::optional<DayState> kept = early.DayToContinue(notice);
  ASSERT_TRUE(kept);
  ASSERT_TRUE(early.Resume(*kept));
  // ... while another continues it and keeps its own day first.
  MemoryConsole other;
  EXPECT_TRUE(Run({"5", "north", "quit", ""}, other).empty());
  earlyGame.io().Type("wait\nquit\n");
  while (early.PlayTurn() != 1) {
  }
  EXPECT_EQ(early.KeepDay(),
            std::vector<std::string>{"Another game kept its day in " + Kept().string() +
                                     " meanwhile; it is now the saved day other-1."});
  DayState day;
  std::uint32_t data = 0;
  ASSERT_EQ(ParseDay(testing::ReadFile(folder.Path() / "other-1.save"), day, data),
            DayParse::kRead);
  EXPECT_EQ(DayLabel(day), "9:10 am, Living Room");
  ASSERT_EQ(ParseDay(testing::ReadFile(Kept()), day, data), DayParse::kRead);
  EXPECT_EQ(DayLabel(day), "9:10 am, Porch");
}

// Another game's day is set aside under the first free name; with none
// left, the day is not kept rather than put over it, and the player is told.
TEST_F(KeptDay, WithNoFreeNameForAnotherGamesDayTheDayIsNotKeptOverIt) {
  MemoryConsole early;
  ScreenPresenter gameScreen(early.console);
  Game game(gameScreen, fs::path(test_paths::SourceDir()) / "gamefiles", folder.Path());
  game.LoadFiles();
  std::vector<std::string> notice;
  EXPECT_FALSE(game.DayToContinue(notice));
  fs::create_directories(folder.Path());
  std::ofstream(Kept()) << "another game's day\n";
  for (int n = 1; n <= 1000; ++n) {
    std::ofstream(folder.Path() / ("other-" + std::to_string(n) + ".save")) << n;
  }
  early.io().Type("north\nquit\n");
  while (game.PlayTurn() != 1) {
  }
  EXPECT_EQ(game.KeepDay(),
            std::vector<std::string>{"Could not keep the day in " + Kept().string() +
                                     ": no free name to keep the other game's day under"});
  EXPECT_EQ(testing::ReadFile(Kept()), "another game's day\n");
}

// Told on the screen before the goodbye, and given to the program to tell
// again once the console is given back.
TEST_F(KeptDay, ADayThatCannotBeKeptIsToldOnTheScreenAndAfterTheEnd) {
  fs::create_directories(folder.Path().parent_path());
  std::ofstream(folder.Path()) << "a file where the folder should be";
  MemoryConsole console;
  const std::vector<std::string> told = Run({"1", "north", "quit", ""}, console);
  const std::string message = "Could not keep the day in " + Kept().string() + ": Not a directory";
  EXPECT_EQ(told, std::vector<std::string>{message});
  EXPECT_NE(Wrapped(console.screen()).find(message), std::string::npos);
}

// A kept day that cannot be continued is named on the title page and moved
// aside, never offered and never overwritten by the next day kept.
struct Unusable {
  const char* name;
  std::function<void(const fs::path& kept)> spoil;
  const char* why;
};

// The kept file's day with `change` made, its checksum made good again (as
// anyone can: the file is plain text).
void Rewritten(const fs::path& file, const std::function<void(std::string&)>& change) {
  std::string text = testing::ReadFile(file);
  const std::size_t last = text.rfind("checksum ");
  text.erase(last);
  change(text);
  char line[32];
  std::snprintf(line, sizeof line, "checksum %08x\n", static_cast<unsigned>(Crc32(text)));
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text + line;
}

void ReplaceLine(std::string& text, const std::string& key, const std::string& value) {
  const std::size_t at = text.find("\n" + key + " ") + 1;
  text.replace(at, text.find('\n', at) - at, key + " " + value);
}

class UnusableKeptDay : public KeptDay, public ::testing::WithParamInterface<Unusable> {};

TEST_P(UnusableKeptDay, IsNamedOnTheTitleAndMovedAside) {
  MemoryConsole first;
  Run({"1", "north", "wait", "quit", ""}, first);
  ASSERT_TRUE(fs::exists(Kept()));
  GetParam().spoil(Kept());
  const std::string spoilt = testing::ReadFile(Kept());

  MemoryConsole second;
  Run({"5", "1", "wait", "quit", ""}, second);
  const auto& prompts = second.io().Prompts();
  ASSERT_GE(prompts.size(), 3u);
  const Screen& menu = prompts[0];
  EXPECT_EQ(testing::TrimRight(menu.RowText(26)), "") << "no Continue";
  EXPECT_EQ(testing::TrimRight(menu.RowText(27)),
            std::string("          The kept day could not be read: ") + GetParam().why + ".");
  const std::string moved = "It was moved aside to " + Damaged().string() + ".";
  EXPECT_TRUE(testing::TrimRight(menu.RowText(28)).ends_with(moved.substr(moved.size() - 60)))
      << menu.RowText(28);
  EXPECT_EQ(prompts[1].RowText(29), ">>");  // 5 was not taken
  EXPECT_EQ(prompts[2].RowText(0), "[ Porch ]");
  // The new game's day is kept; the one that could not be read is kept
  // aside as it was.
  EXPECT_EQ(testing::ReadFile(Damaged()), spoilt);
  DayState day;
  std::uint32_t data = 0;
  EXPECT_EQ(ParseDay(testing::ReadFile(Kept()), day, data), DayParse::kRead);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableKeptDay,
    ::testing::Values(
        Unusable{"OneBitFlipped",
                 [](const fs::path& file) {
                   std::string text = testing::ReadFile(file);
                   text[40] = static_cast<char>(text[40] ^ 4);
                   std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
                 },
                 "it is damaged"},
        Unusable{"OtherDataFiles",
                 [](const fs::path& file) {
                   Rewritten(file,
                             [](std::string& text) { ReplaceLine(text, "data", "0badda7a"); });
                 },
                 "it was played with other data files"},
        Unusable{"OtherVersion",
                 [](const fs::path& file) {
                   std::ofstream(file, std::ios::trunc) << "tarrow saved day 7\nmore\n";
                 },
                 "it is from another version of the game"},
        Unusable{"RecordRoomNotInTheWorld",
                 [](const fs::path& file) {
                   Rewritten(file,
                             [](std::string& text) { ReplaceLine(text, "record", "Nowhere"); });
                 },
                 "it was played with other data files"},
        Unusable{"ALookSectionAsTheRoom",
                 [](const fs::path& file) {
                   Rewritten(file,
                             [](std::string& text) { ReplaceLine(text, "room", "lookphone"); });
                 },
                 "it was played with other data files"},
        Unusable{"ClockPastTheDay",
                 [](const fs::path& file) {
                   Rewritten(file, [](std::string& text) { ReplaceLine(text, "clock", "24:59"); });
                 },
                 "it is damaged"},
        Unusable{"MoneyNoDayReaches",
                 [](const fs::path& file) {
                   Rewritten(file, [](std::string& text) {
                     ReplaceLine(text, "money", "3.4028235e+38");
                   });
                 },
                 "it is damaged"},
        Unusable{"ALongRoomName",
                 [](const fs::path& file) {
                   Rewritten(file, [](std::string& text) {
                     ReplaceLine(text, "room", std::string(60000, 'A'));
                   });
                 },
                 "it is damaged"},
        Unusable{"RawBytes",
                 [](const fs::path& file) {
                   Rewritten(file,
                             [](std::string& text) { ReplaceLine(text, "room", "\xff\xfe\x80"); });
                 },
                 "it is damaged"},
        Unusable{"AFolder",
                 [](const fs::path& file) {
                   fs::remove(file);
                   fs::create_directory(file);
                 },
                 "it is a folder"},
        Unusable{"ALink",
                 [](const fs::path& file) {
                   fs::rename(file, file.parent_path() / "elsewhere");
                   fs::create_symlink(file.parent_path() / "elsewhere", file);
                 },
                 "it is a symbolic link"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeptDay, AKeptDayThatCannotBeMovedAsideIsNotOverwritten) {
  MemoryConsole first;
  Run({"1", "north", "quit", ""}, first);
  std::ofstream(Kept(), std::ios::trunc) << "not a day\n";
  fs::create_directories(Damaged() / "in the way");
  MemoryConsole second;
  Run({"1", "wait", "quit", ""}, second);
  const Screen& menu = second.io().Prompts().at(0);
  EXPECT_EQ(testing::TrimRight(menu.RowText(27)),
            "          The kept day could not be read: it is damaged.");
  EXPECT_EQ(testing::TrimRight(menu.RowText(28)),
            "          It could not be moved aside: Is a directory.");
  EXPECT_EQ(testing::ReadFile(folder.Path() / "other-1.save"), "not a day\n");
}

TEST_F(KeptDay, AKeptDayWithWindowsLineEndsIsContinued) {
  MemoryConsole first;
  Run({"1", "north", "wait", "quit", ""}, first);
  std::string crlf;
  for (char ch : testing::ReadFile(Kept()))
    crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
  std::ofstream(Kept(), std::ios::binary | std::ios::trunc) << crlf;
  MemoryConsole second;
  Run({"5", "quit", ""}, second);
  const auto& prompts = second.io().Prompts();
  ASSERT_GE(prompts.size(), 2u);
  EXPECT_EQ(testing::TrimRight(prompts[0].RowText(26)),
            "          5 Continue (9:10 am, Living Room)");
  EXPECT_EQ(prompts[1].Text(0, 21, 26), " Your watch says: 9:10 am ");
}

}  // namespace saved_day_test
}  // namespace tarrow
