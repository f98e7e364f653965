// Opening data files that are not regular files: named pipes, devices and
// links exist as such only on POSIX systems.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "data/data_file.h"

namespace tarrow::data_file_limits {

// Only a regular file is opened: a folder, a named pipe (which would wait
// for a writer) and a device (which never ends) are refused like a missing
// file.
TEST(DataFileLimits, OnlyRegularFilesAreOpened) {
  namespace fs = std::filesystem;
  char name[] = "/tmp/tarrow-open-XXXXXX";
  ASSERT_NE(mkdtemp(name), nullptr);
  const fs::path folder = name;
  std::ofstream(folder / "file.txt") << "<A>\n";
  fs::create_directory(folder / "folder.txt");
  ASSERT_EQ(mkfifo((folder / "fifo.txt").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", folder / "zero.txt");
  fs::create_symlink(folder / "file.txt", folder / "link.txt");
  const struct {
    const char* name;
    bool opened;
  } cases[] = {{"file.txt", true},  {"link.txt", true},  {"folder.txt", false},
               {"fifo.txt", false}, {"zero.txt", false}, {"missing.txt", false}};
  for (const auto& c : cases) {
    std::ifstream file;
    EXPECT_EQ(data_file::Open(file, folder / c.name), c.opened) << c.name;
    EXPECT_EQ(file.is_open(), c.opened) << c.name;
    EXPECT_EQ(static_cast<bool>(file), c.opened) << c.name;
  }
  fs::remove_all(folder);
}

}  // namespace tarrow::data_file_limits
