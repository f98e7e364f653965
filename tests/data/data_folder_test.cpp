/*
 * Checks the order in which the game's data folder is looked for, using a small tree made under
 * the temporary directory. A folder given by the caller wins, then gamefiles beside the
 * executable, then share/tarrow/gamefiles next to bin. If none exists, the path beside the
 * executable is returned anyway. SetUp makes a fresh tree for each test and TearDown removes it.
 */
#include "data/data_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace tarrow {
namespace {

namespace fs = std::filesystem;

// A fake installation: prefix/bin, with the data where an install puts it
// and, when asked, a build-style gamefiles folder beside the executable.
class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ =
        fs::temp_directory_path() /
        ("tarrow-data-folder-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The seed can repeat between runs, so remains of a run cut short are removed first.
    fs::remove_all(root_);
    fs::create_directories(root_ / "bin");
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path root_;
};

TEST_F(DataFolderTest, AGivenFolderIsTakenAsItIs) {
  fs::create_directories(root_ / "bin" / "gamefiles");
  // The given path comes back unchanged, although a real gamefiles folder lies in bin.
  EXPECT_EQ(data_folder::Find(fs::path("/somewhere/else"), root_ / "bin"), "/somewhere/else");
}

TEST_F(DataFolderTest, TheFolderBesideTheExecutableComesFirst) {
  fs::create_directories(root_ / "bin" / "gamefiles");
  fs::create_directories(root_ / "share" / "tarrow" / "gamefiles");
  EXPECT_EQ(data_folder::Find(std::nullopt, root_ / "bin"), root_ / "bin" / "gamefiles");
}

TEST_F(DataFolderTest, TheInstalledDataIsFoundFromTheExecutablesFolder) {
  fs::create_directories(root_ / "share" / "tarrow" / "gamefiles");
  EXPECT_EQ(data_folder::Find(std::nullopt, root_ / "bin"),
            root_ / "share" / "tarrow" / "gamefiles");
}

TEST_F(DataFolderTest, AFileIsNotAFolder) {
  fs::create_directories(root_ / "share" / "tarrow" / "gamefiles");
  std::ofstream(root_ / "bin" / "gamefiles") << "not a folder";
  EXPECT_EQ(data_folder::Find(std::nullopt, root_ / "bin"),
            root_ / "share" / "tarrow" / "gamefiles");
}

TEST_F(DataFolderTest, WithNoDataAnywhereTheFolderBesideTheExecutableIsTried) {
  EXPECT_EQ(data_folder::Find(std::nullopt, root_ / "bin"), root_ / "bin" / "gamefiles");
}

}  // namespace
}  // namespace tarrow
