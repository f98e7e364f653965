// Windows' own texts for its error codes, as the player reads them after
// "Could not save in ...: ".
#include <windows.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/save_file.h"
#include "data/system_message.h"
#include "support/fixtures.h"

namespace tarrow::system_message_test {

using ::testing::AnyOf;

// Windows' words, or Wine's where the tests run under Wine.
TEST(SystemMessage, IsTheSystemsOwnTextWithoutItsPeriodAndLineEnd) {
  EXPECT_THAT(system_message::Text(ERROR_ACCESS_DENIED),
              AnyOf("Access is denied", "Access denied"));
  EXPECT_THAT(system_message::Text(ERROR_DISK_FULL),
              AnyOf("There is not enough space on the disk", "Disk full"));
  EXPECT_THAT(system_message::Text(ERROR_SHARING_VIOLATION),
              AnyOf("The process cannot access the file because it is being used by another "
                    "process",
                    "Sharing violation"));
}

TEST(SystemMessage, ACodeWithoutATextIsNamedByItsNumber) {
  EXPECT_EQ(system_message::Text(0x2badc0deUL), "system error 732807390");
}

// The save folder says why in the system's words, never "system error N".
TEST(SystemMessage, AFailedSaveSaysWhyInWindowsWords) {
  testing::ScratchFolder scratch;
  std::filesystem::create_directories(scratch.Path());
  std::ofstream(scratch.Path() / "plain") << "x";
  save_file::Folder folder(scratch.Path() / "plain" / "tarrow");
  std::string error;
  EXPECT_FALSE(folder.Write("one.save", "day\n", error));
  EXPECT_EQ(error.find("system error"), std::string::npos) << error;
  EXPECT_FALSE(error.empty());
}

}  // namespace tarrow::system_message_test
