// A data file that is not a file (a folder, a named pipe, a link to a
// device that never ends) is a missing file to the game: it says so the way
// it says it for a missing file and plays on, neither crashing nor hanging
// nor filling the memory, and gives the terminal back at the end.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "e2e/pty_session.h"
#include "e2e/restored.h"
#include "e2e/seen.h"
#include "support/paths.h"

namespace tarrow::e2e::odd_data_files {

namespace fs = std::filesystem;

enum class Kind { kFolder, kNamedPipe, kEndlessDevice };

struct OddFile {
  const char* name;
  Kind kind;
};

// A copy of the shipped data files with one of them replaced by something
// that is not a file; removed when the test ends.
class DataFolder {
 public:
  explicit DataFolder(const OddFile& odd) {
    char name[] = "/tmp/tarrow-odd-data-XXXXXX";
    if (mkdtemp(name) == nullptr) return;
    folder_ = name;
    for (const char* file : {"GameWorld.txt", "Cmds.txt", "npc.txt"}) {
      if (std::string(file) == odd.name) continue;
      fs::copy_file(fs::path(test_paths::SourceDir()) / "gamefiles" / file, folder_ / file);
    }
    fs::path path = folder_ / odd.name;
    switch (odd.kind) {
      case Kind::kFolder:
        fs::create_directory(path);
        break;
      case Kind::kNamedPipe:
        mkfifo(path.c_str(), 0600);
        break;
      case Kind::kEndlessDevice:
        fs::create_symlink("/dev/zero", path);
        break;
    }
  }
  ~DataFolder() {
    std::error_code ignored;
    if (!folder_.empty()) fs::remove_all(folder_, ignored);
  }
  const fs::path& Path() const { return folder_; }

 private:
  fs::path folder_;
};

std::string CaseName(const OddFile& odd) {
  std::string name = odd.name;
  name = name.substr(0, name.find('.'));
  switch (odd.kind) {
    case Kind::kFolder:
      return name + "AsFolder";
    case Kind::kNamedPipe:
      return name + "AsNamedPipe";
    case Kind::kEndlessDevice:
      break;
  }
  return name + "AsLinkToDevZero";
}

void PrintTo(const OddFile& odd, std::ostream* out) { *out << CaseName(odd); }

class NotAFile : public ::testing::TestWithParam<OddFile> {};

// The world and command files are opened before the title menu, which
// waits for Enter after the message; the conversation file is met at the
// first conversation, the telephone's at 9:30.
TEST_P(NotAFile, IsReportedAsMissingAndTheGamePlaysOn) {
  const OddFile& odd = GetParam();
  DataFolder data(odd);
  ASSERT_FALSE(data.Path().empty());
  Launch launch;
  launch.argv = {test_paths::GameBinary(), "--no-animation", "--data", data.Path().string()};
  PtySession game(launch);
  const std::string name = odd.name;
  if (name != "npc.txt") {
    ASSERT_TRUE(game.WaitFor(name == "Cmds.txt" ? "The CMDS File did not Open!!!!"
                                                : "The Game File did not Open!!!!"))
        << game.ScreenText();
    game.Type("\r");
  }
  ASSERT_TRUE(game.WaitUntil([&] { return MenuShown(game); })) << game.ScreenText();
  game.Type("1\r");
  ASSERT_TRUE(game.WaitUntil([&] { return PromptShown(game, Watch(9 * 60)); }))
      << game.ScreenText();
  if (name == "npc.txt") {
    game.Type("north\r");
    ASSERT_TRUE(game.WaitUntil([&] {
      return game.Row(0).rfind("[ Living Room ]", 0) == 0 && PromptShown(game, Watch(9 * 60 + 5));
    })) << game.ScreenText();
    for (int minutes = 9 * 60 + 10; minutes <= 9 * 60 + 30; minutes += 5) {
      game.Type("wait\r");
      ASSERT_TRUE(game.WaitUntil([&] { return PromptShown(game, Watch(minutes)); }))
          << game.ScreenText();
    }
    game.Type("use phone\r");
    ASSERT_TRUE(game.WaitFor("Failed to open npc file!", 0)) << game.ScreenText();
    game.Type("\r");
    ASSERT_TRUE(game.WaitUntil([&] { return PromptShown(game, Watch(9 * 60 + 35)); }))
        << game.ScreenText();
  }
  game.Type("\x04");  // Ctrl-D on the empty prompt ends the game
  ExpectCleanExit(game);
}

INSTANTIATE_TEST_SUITE_P(EachDataFile, NotAFile,
                         ::testing::Values(OddFile{"GameWorld.txt", Kind::kFolder},
                                           OddFile{"GameWorld.txt", Kind::kNamedPipe},
                                           OddFile{"GameWorld.txt", Kind::kEndlessDevice},
                                           OddFile{"Cmds.txt", Kind::kFolder},
                                           OddFile{"Cmds.txt", Kind::kNamedPipe},
                                           OddFile{"Cmds.txt", Kind::kEndlessDevice},
                                           OddFile{"npc.txt", Kind::kFolder},
                                           OddFile{"npc.txt", Kind::kNamedPipe},
                                           OddFile{"npc.txt", Kind::kEndlessDevice}),
                         [](const auto& info) { return CaseName(info.param); });

}  // namespace tarrow::e2e::odd_data_files
