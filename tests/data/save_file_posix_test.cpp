// The folder of saved days on Unix, under attack: links and hard links
// planted where the game writes, the folder swapped for a link while the
// game holds it, a pipe where a day should be, games killed half-way and
// games writing at the same moment. Nothing is written outside the folder,
// and no day is torn or lost.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "data/save_file.h"
#include "support/fixtures.h"

namespace tarrow::save_file_posix_test {

namespace fs = std::filesystem;
using save_file::Folder;
using save_file::ReadResult;

constexpr std::string_view kPrecious = "precious\n";

// A folder of saved days beside a file of the player's that must stay as
// it is, and an outside folder that must stay empty.
class Attacked : public ::testing::Test {
 protected:
  Attacked() {
    fs::create_directories(saves);
    fs::create_directories(outside);
    std::ofstream(victim) << kPrecious;
    chmod(victim.c_str(), 0644);
  }
  void ExpectNothingOutside() {
    EXPECT_EQ(testing::ReadFile(victim), kPrecious);
    struct stat info {};
    ASSERT_EQ(stat(victim.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u) << "the victim's mode changed";
    EXPECT_TRUE(fs::is_empty(outside));
  }
  testing::ScratchFolder scratch;
  fs::path saves = scratch.Path() / "sv";
  fs::path outside = scratch.Path() / "outside";
  fs::path victim = scratch.Path() / "victim.txt";
};

TEST_F(Attacked, LinksWhereTheGameWritesAreReplacedNeverFollowed) {
  // At the names of the files and of the temporary files of earlier
  // versions, links to the victim and into the outside folder.
  for (const char* name : {"x.save", ".x.save.tmp", ".autosave.tmp"}) {
    fs::create_symlink(victim, saves / name);
  }
  fs::create_symlink(outside / "there", saves / "autosave");
  Folder folder(saves,
                [](std::string_view name) { return name == "autosave" || name == "x.save"; });
  std::string error;
  ASSERT_TRUE(folder.Write("x.save", "my day\n", error)) << error;
  ASSERT_TRUE(folder.Write("autosave", "kept day\n", error)) << error;
  EXPECT_FALSE(fs::is_symlink(saves / "x.save"));
  EXPECT_EQ(testing::ReadFile(saves / "x.save"), "my day\n");
  EXPECT_EQ(testing::ReadFile(saves / "autosave"), "kept day\n");
  ExpectNothingOutside();
  // The links of the temporary files' shape were never ours: gone.
  EXPECT_FALSE(fs::is_symlink(saves / ".x.save.tmp"));
}

TEST_F(Attacked, HardLinksWhereTheGameWritesAreReplacedNeverWrittenThrough) {
  for (const char* name : {"x.save", ".x.save.tmp"}) fs::create_hard_link(victim, saves / name);
  Folder folder(saves);
  std::string error;
  ASSERT_TRUE(folder.Write("x.save", "my day\n", error)) << error;
  EXPECT_EQ(testing::ReadFile(saves / "x.save"), "my day\n");
  ExpectNothingOutside();
}

TEST_F(Attacked, ADayIsNotReadThroughALinkNorFromAPipe) {
  std::ofstream(outside / "day") << "a day elsewhere\n";
  fs::create_symlink(outside / "day", saves / "autosave");
  ASSERT_EQ(mkfifo((saves / "fifo.save").c_str(), 0600), 0);
  Folder folder(saves);
  std::string text;
  std::string reason;
  std::optional<save_file::Identity> identity;
  EXPECT_EQ(folder.Read("autosave", text, reason, &identity), ReadResult::kUnreadable);
  EXPECT_EQ(reason, "it is a symbolic link");
  EXPECT_TRUE(identity.has_value()) << "the link can be moved aside";
  EXPECT_EQ(folder.Read("fifo.save", text, reason), ReadResult::kUnreadable);
  EXPECT_EQ(reason, "it is not a plain file");
  EXPECT_EQ(text, "");
}

TEST_F(Attacked, AFolderThatIsALinkIsRefused) {
  fs::create_directory_symlink(outside, scratch.Path() / "linked");
  for (const fs::path& path : {scratch.Path() / "linked", scratch.Path() / "linked/"}) {
    Folder folder(path);
    std::string error;
    EXPECT_FALSE(folder.Write("x.save", "my day\n", error)) << path;
    EXPECT_EQ(error, "the folder is a symbolic link");
  }
  ExpectNothingOutside();
}

// The folder is held open: renamed away and replaced by a link to another
// folder while the game runs, it still gets the game's files.
TEST_F(Attacked, AFolderSwappedForALinkWhileOpenIsNotFollowed) {
  Folder folder(saves);
  std::string error;
  ASSERT_TRUE(folder.Write("x.save", "first\n", error)) << error;
  fs::rename(saves, scratch.Path() / "moved");
  fs::create_directory_symlink(outside, saves);
  ASSERT_TRUE(folder.Write("x.save", "second\n", error)) << error;
  ASSERT_TRUE(folder.Write("autosave", "kept\n", error)) << error;
  EXPECT_EQ(testing::ReadFile(scratch.Path() / "moved" / "x.save"), "second\n");
  EXPECT_EQ(testing::ReadFile(scratch.Path() / "moved" / "autosave"), "kept\n");
  ExpectNothingOutside();
}

TEST(SaveFolderPosix, FolderAndFilesAreThePlayersAlone) {
  testing::ScratchFolder scratch;
  const fs::path inner = scratch.Path() / "state" / "tarrow";
  Folder folder(inner);
  std::string error;
  ASSERT_TRUE(folder.Write("one.save", "day\n", error)) << error;
  struct stat info {};
  for (const fs::path& made : {scratch.Path(), scratch.Path() / "state", inner}) {
    ASSERT_EQ(stat(made.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
  }
  ASSERT_EQ(stat((inner / "one.save").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(SaveFolderPosix, DefaultFolderFollowsTheStateHome) {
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

// A day of `lines` lines that tells itself: torn, it reads differently.
std::string WholeDay(const std::string& who, int lines) {
  std::string text;
  for (int i = 0; i < lines; ++i) text += who + " line " + std::to_string(i) + "\n";
  return text + "end of " + who + "\n";
}

// Killed at any moment while it writes, a file is the old one or the new
// one, never torn.
TEST(SaveFolderPosix, KilledWhileWritingLeavesTheOldFileOrTheNew) {
  testing::ScratchFolder scratch;
  const std::string textA = WholeDay("A", 10);
  const std::string textB = WholeDay("B", 400);
  {
    Folder folder(scratch.Path());
    std::string error;
    ASSERT_TRUE(folder.Write("slot.save", textA, error)) << error;
  }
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
      Folder folder(scratch.Path());
      std::string ignored;
      bool told = false;
      for (int n = 0;; ++n) {
        folder.Write("slot.save", n % 2 == 0 ? textB : textA, ignored);
        if (!told) told = write(ready[1], "x", 1) == 1;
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
    const std::string text = testing::ReadFile(scratch.Path() / "slot.save");
    ASSERT_TRUE(text == textA || text == textB) << "round " << round;
    (text == textA ? sawA : sawB)++;
  }
  // Both were seen: the kills did land at different points.
  EXPECT_GT(sawA, 0);
  EXPECT_GT(sawB, 0);
}

// Games that started on one folder, all of them on the day kept there
// (which the first to end replaces), keep their days at the same moment,
// as at a logout: every day is whole and none is lost, the last one kept
// as the kept day and the others set aside.
TEST(SaveFolderPosix, GamesKeepingTheirDaysTogetherLoseNone) {
  constexpr int kGames = 6;
  constexpr int kRounds = 25;
  for (int round = 0; round < kRounds; ++round) {
    testing::ScratchFolder scratch;
    fs::create_directories(scratch.Path());
    std::ofstream(scratch.Path() / "autosave") << WholeDay("yesterday", 3);
    int go[2];
    int ready[2];
    ASSERT_EQ(pipe(go), 0);
    ASSERT_EQ(pipe(ready), 0);
    std::vector<pid_t> games;
    for (int g = 0; g < kGames; ++g) {
      pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        close(go[1]);
        close(ready[0]);
        Folder folder(scratch.Path());
        std::string text;
        std::string reason;
        std::optional<save_file::Identity> seen;
        folder.Read("autosave", text, reason, &seen);
        if (write(ready[1], "r", 1) != 1) _exit(4);
        char byte = 0;
        if (read(go[0], &byte, 1) != 0) _exit(3);  // all start together
        save_file::Replaced replaced;
        std::string error;
        const bool kept = folder.WriteOver(
            "autosave", WholeDay("game" + std::to_string(g), 50 + g), seen,
            [](int n) { return "other-" + std::to_string(n) + ".save"; }, replaced, error);
        _exit(kept ? 0 : 1);
      }
      games.push_back(child);
    }
    // Every game has seen the day there; then all end at once.
    close(ready[1]);
    char byte = 0;
    for (int g = 0; g < kGames; ++g) ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    close(go[0]);
    close(go[1]);
    for (pid_t game : games) {
      int status = 0;
      ASSERT_EQ(waitpid(game, &status, 0), game);
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
    }
    std::set<std::string> days;
    for (const auto& entry : fs::directory_iterator(scratch.Path())) {
      const std::string text = testing::ReadFile(entry.path());
      const std::string who = text.substr(0, text.find(' '));
      ASSERT_EQ(text, WholeDay(who, who == "yesterday" ? 3 : 50 + (who.back() - '0')))
          << "round " << round << ": " << entry.path().filename() << " torn";
      days.insert(who);
    }
    EXPECT_EQ(days.size(), static_cast<std::size_t>(kGames)) << "round " << round;
    EXPECT_FALSE(days.contains("yesterday"));
  }
}

}  // namespace tarrow::save_file_posix_test
