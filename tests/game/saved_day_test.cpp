// The saved-day file, the save, restore, undo and again commands, and the
// day kept when the game is left.
#include "game/saved_day.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/program.h"
#include "data/save_file.h"
#include "game/game.h"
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

// A folder for saved days in the temporary folder, removed afterwards.
class Folder {
 public:
  Folder() {
    static std::atomic<int> count{0};
    // Memory-backed where there is such a folder: the disk is slow to
    // flush under load, and some tests write hundreds of times.
    std::error_code error;
    fs::path base =
        fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
    path_ = base / ("tarrow-days-" + std::to_string(getpid()) + "-" + std::to_string(count++));
  }
  ~Folder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

TEST(SaveFile, FolderAndFileAreThePlayersAlone) {
  Folder folder;
  const fs::path inner = folder.Path() / "state" / "tarrow";
  std::string error;
  ASSERT_TRUE(save_file::WriteAtomically(inner, "one.save", "day\n", error)) << error;
  struct stat info {};
  for (const fs::path& made : {folder.Path(), folder.Path() / "state", inner}) {
    ASSERT_EQ(stat(made.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
  }
  ASSERT_EQ(stat((inner / "one.save").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(testing::ReadFile(inner / "one.save"), "day\n");
  ASSERT_TRUE(save_file::WriteAtomically(inner, "one.save", "another day\n", error));
  EXPECT_EQ(testing::ReadFile(inner / "one.save"), "another day\n");
  // Nothing is left beside it.
  int files = 0;
  for (const auto& entry : fs::directory_iterator(inner)) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 1);
}

TEST(SaveFile, FailedWriteSaysWhyAndLeavesTheOldFile) {
  Folder folder;
  std::string error;
  ASSERT_TRUE(save_file::WriteAtomically(folder.Path(), "one.save", "old\n", error));
  // The temporary file cannot be made where a folder stands in its way.
  fs::create_directory(folder.Path() / ".one.save.tmp");
  EXPECT_FALSE(save_file::WriteAtomically(folder.Path(), "one.save", "new\n", error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(testing::ReadFile(folder.Path() / "one.save"), "old\n");
  // A file where the folder should be.
  std::ofstream(folder.Path() / "plain") << "x";
  EXPECT_FALSE(save_file::WriteAtomically(folder.Path() / "plain", "one.save", "new\n", error));
}

TEST(SaveFile, DefaultFolderFollowsTheStateHome) {
  const char* state = std::getenv("XDG_STATE_HOME");
  const char* home = std::getenv("HOME");
  const std::string savedState = state != nullptr ? state : "";
  const std::string savedHome = home != nullptr ? home : "";
  setenv("XDG_STATE_HOME", "/somewhere/state", 1);
  EXPECT_EQ(save_file::DefaultFolder(), fs::path("/somewhere/state/tarrow"));
  setenv("XDG_STATE_HOME", "relative/state", 1);  // not absolute: ignored
  setenv("HOME", "/home/jake", 1);
  EXPECT_EQ(save_file::DefaultFolder(), fs::path("/home/jake/.local/state/tarrow"));
  unsetenv("XDG_STATE_HOME");
  unsetenv("HOME");
  EXPECT_EQ(save_file::DefaultFolder(), std::nullopt);
  if (state != nullptr) setenv("XDG_STATE_HOME", savedState.c_str(), 1);
  if (home != nullptr) setenv("HOME", savedHome.c_str(), 1);
}

// Killed at any moment while it writes, a save is the old day, the new day,
// or refused: never a torn day read as another.
TEST(SaveFile, KilledWhileWritingLeavesTheOldDayOrTheNew) {
  Folder folder;
  const DayState dayA = BusyDay();
  DayState dayB = BusyDay();
  dayB.hour = 16;
  dayB.backpack.assign(40, item::kPills);
  const std::string textA = FormatDay(dayA, 1, "1.0.0");
  const std::string textB = FormatDay(dayB, 1, "1.0.0");
  std::string error;
  ASSERT_TRUE(save_file::WriteAtomically(folder.Path(), "slot.save", textA, error));

  std::mt19937 random(20261215);
  std::uniform_int_distribution<int> delay(0, 1500);
  int sawA = 0;
  int sawB = 0;
  for (int round = 0; round < 300; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      std::string ignored;
      bool told = false;
      for (int n = 0;; ++n) {
        save_file::WriteAtomically(folder.Path(), "slot.save", n % 2 == 0 ? textB : textA, ignored);
        if (!told) {
          told = write(ready[1], "x", 1) == 1;
        }
      }
    }
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);  // one whole write done: now anywhere
    close(ready[0]);
    usleep(static_cast<useconds_t>(delay(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);

    std::string text;
    ASSERT_EQ(save_file::Read(folder.Path() / "slot.save", text), save_file::ReadResult::kRead);
    DayState read;
    std::uint32_t data = 0;
    ASSERT_EQ(ParseDay(text, read, data), DayParse::kRead) << "round " << round;
    ASSERT_TRUE(read == dayA || read == dayB) << "round " << round;
    (read == dayA ? sawA : sawB)++;
  }
  // Both days were seen: the kills did land at different points.
  EXPECT_GT(sawA, 0);
  EXPECT_GT(sawB, 0);
}

// A game on the shipped data files with a folder for saved days.
class SavedDays : public ::testing::Test {
 protected:
  SavedDays() {
    game.saveFolder = folder.Path();
    game.LoadFiles();
  }

  // Plays one turn with this line typed; the screen at the next prompt.
  Screen Play(const std::string& typed) {
    mc.io().Type(typed + "\n");
    game.PlayTurn();
    std::size_t before = mc.io().Prompts().size();
    mc.io().Type("look nothing\n");
    game.PlayTurn();
    return mc.io().Prompts().at(before);
  }

  Folder folder;
  MemoryConsole mc;
  ScreenPresenter presenter{mc.console};
  Game game{presenter, fs::path(test_paths::SourceDir()) / "gamefiles"};
};

TEST_F(SavedDays, SaveSaysWhereOnRow26AndCostsNoTime) {
  Play("wait");
  Screen shown = Play("save morning");
  const std::string where = (folder.Path() / "morning.save").string();
  EXPECT_EQ(testing::TrimRight(shown.RowText(26)), "Saved in " + where);
  EXPECT_EQ(shown.Text(0, 21, 26), " Your watch says: 9:05 am ");
  DayState day;
  std::string message;
  ASSERT_TRUE(game.ReadSavedDay(where, "morning", day, message)) << message;
  EXPECT_EQ(day.hour, 9);
  EXPECT_EQ(day.minute, 5);
  Play("save");
  EXPECT_TRUE(fs::exists(folder.Path() / "default.save"));
}

TEST_F(SavedDays, RestoreBringsBackTheDayAndTellsItWhereAMoveTellsTheRoom) {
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

class RestoreRefused : public SavedDays, public ::testing::WithParamInterface<Refusal> {};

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
                "The saved day kept could not be read."},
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

TEST_F(SavedDays, SaveThatCannotBeWrittenSaysSoAndLosesNothing) {
  Play("north");
  fs::create_directories(folder.Path());
  fs::create_directory(folder.Path() / ".stuck.save.tmp");
  Screen shown = Play("save stuck");
  EXPECT_EQ(testing::TrimRight(shown.RowText(26)).substr(0, 14), "Could not save");
  EXPECT_EQ(shown.RowText(0), "[ Living Room ]");
  EXPECT_FALSE(fs::exists(folder.Path() / "stuck.save"));
  Play("save");
  EXPECT_TRUE(fs::exists(folder.Path() / "default.save"));
}

TEST_F(SavedDays, WithoutAFolderSavingIsOff) {
  game.saveFolder.reset();
  for (const char* line : {"save", "restore"}) {
    Screen shown = Play(line);
    EXPECT_EQ(testing::TrimRight(shown.RowText(26)),
              "Saving is off: start the game with --save-dir DIR to keep days.")
        << line;
  }
  EXPECT_FALSE(fs::exists(folder.Path()));
}

TEST_F(SavedDays, UndoTakesBackTurnsThatChangedSomethingToTheStartOfTheDay) {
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

TEST_F(SavedDays, RestartCanBeTakenBackButNotADayEndedByDeath) {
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

TEST_F(SavedDays, AgainRepeatsTheLastCommandLine) {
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

TEST_F(SavedDays, ExamineXAndIAreLookAndInv) {
  Play("north");
  Screen looked = Play("look TV");
  for (const char* line : {"examine TV", "x TV", "X TV"}) {
    EXPECT_TRUE(Play(line) == looked) << line;
  }
}

// The title menu and the day kept when the game is left.
class KeptDay : public ::testing::Test {
 protected:
  int Run(std::vector<std::string> lines, MemoryConsole& console, bool keepAtEnd = false,
          bool keepEveryTurn = false) {
    for (const std::string& line : lines) console.io().Type(line + "\n");
    SaveSettings saves;
    saves.folder = folder.Path();
    saves.keepAtEndOfInput = keepAtEnd;
    saves.keepEveryTurn = keepEveryTurn;
    return RunProgram(console.console, fs::path(test_paths::SourceDir()) / "gamefiles",
                      TitleMotion::kSlideIn, saves);
  }
  Folder folder;
};

TEST_F(KeptDay, QuitKeepsTheDayAndTheTitleMenuOffersToContinueIt) {
  MemoryConsole first;
  Run({"1", "north", "wait", "quit", ""}, first);
  ASSERT_TRUE(fs::exists(folder.Path() / "autosave"));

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
  EXPECT_FALSE(fs::exists(folder.Path() / "autosave")) << "nothing happened: nothing kept";
}

TEST_F(KeptDay, EndOfInputKeepsTheDayOnlyWhereAskedTo) {
  MemoryConsole transcript;
  Run({"1", "north"}, transcript, false);
  EXPECT_FALSE(fs::exists(folder.Path() / "autosave"));
  MemoryConsole terminal;
  Run({"1", "north"}, terminal, true);
  EXPECT_TRUE(fs::exists(folder.Path() / "autosave"));
}

// Where the program can be stopped without warning, the day is kept at
// every prompt: a game that simply stops (no quit, nothing kept at its end)
// is offered to continue from its last prompt.
TEST_F(KeptDay, EveryTurnKeepsTheDayAtEachPromptWhereAskedTo) {
  MemoryConsole untouched;
  Run({"1", "look nothing"}, untouched, false, true);
  EXPECT_FALSE(fs::exists(folder.Path() / "autosave")) << "nothing happened: nothing kept";

  MemoryConsole stopped;
  Run({"1", "north", "wait"}, stopped, false, true);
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
  ASSERT_TRUE(fs::exists(folder.Path() / "autosave"));
  // Continued and walked into the alley's back at the wrong time.
  ScreenPresenter presenter(first.console);
  Game game(presenter, fs::path(test_paths::SourceDir()) / "gamefiles");
  game.saveFolder = folder.Path();
  game.LoadFiles();
  ASSERT_TRUE(game.KeptDay());
  ASSERT_TRUE(game.Resume(*game.KeptDay()));
  testing::SetTime(game, 16, 35);
  testing::StandIn(game, "Hideout");
  first.io().Type("\n");
  first.io().Type("quit\n");
  game.PlayTurn();
  EXPECT_FALSE(fs::exists(folder.Path() / "autosave"));
}

}  // namespace saved_day_test
}  // namespace tarrow
