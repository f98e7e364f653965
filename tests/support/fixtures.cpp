/*
 * Builds the surroundings a test needs: folders on disk, texts read back from files, a clock at a
 * chosen time, a small world and a console working on temporary files. The folder classes and
 * TranscriptConsole tie clean-up to their lifetime, so a test only has to keep the object in
 * scope. The text helpers build on one another, RouteLines passing a project file through Lines.
 */
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>

#include "support/paths.h"
#include "support/system.h"
#include "support/world_files.h"

namespace tarrow::testing {

namespace {
// Shared by both folder classes. The process id keeps test processes running at once apart, and
// this count keeps folders within one process apart; being atomic, it gives each a different
// number even across threads.
std::atomic<int> folderCount{0};
}

GameFilesDir::GameFilesDir(std::string_view world, std::string_view commands,
                           std::string_view npc) {
  path_ =
      std::filesystem::temp_directory_path() /
      ("tarrow-test-" + std::to_string(system::ProcessId()) + "-" + std::to_string(folderCount++));
  std::filesystem::create_directories(path_);
  // Each text goes through Write, so an empty one leaves its file out; npc.txt is absent by
  // default.
  Write("GameWorld.txt", world);
  Write("Cmds.txt", commands);
  Write("npc.txt", npc);
}

GameFilesDir::~GameFilesDir() {
  std::error_code ignored;
  // The error_code form reports a failed removal without throwing, since an exception leaving a
  // destructor would end the whole test run.
  std::filesystem::remove_all(path_, ignored);
}

void GameFilesDir::Write(std::string_view name, std::string_view content) const {
  std::filesystem::path file = path_ / std::string(name);
  if (content.empty()) {
    // Removing a file that is not there is no error, so empty content also works for a name never
    // written.
    std::filesystem::remove(file);
    return;
  }
  // Binary mode keeps line feeds as given. The unnamed stream closes at the end of this statement,
  // so the content is in the file before Write returns.
  std::ofstream(file, std::ios::binary) << content;
}

ScratchFolder::ScratchFolder() {
  std::error_code error;
  const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
  path_ = base / ("tarrow-scratch-" + std::to_string(system::ProcessId()) + "-" +
                  std::to_string(folderCount++));
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  return text.str();
}

std::string ProjectFile(std::string_view relative) {
  std::ifstream in(std::filesystem::path(test_paths::SourceDir()) / std::string(relative),
                   std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

::testing::AssertionResult SetClock(Clock& clock, int h, int m) {
  clock.Reset();
  // Hours are counted forward from 9, the hour expected after Reset: 10 adds 1, while 2 adds 2 +
  // 24 - 9 = 17 and passes midnight. The check below catches a clock that lands elsewhere.
  clock.AddHours(h >= 9 ? h - 9 : h + 24 - 9);
  clock.AddMinutes(m);
  if (clock.Hour() == h && clock.Minute() == m) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the clock reads " << clock.Hour() << ":"
                                       << clock.Minute() << " instead of " << h << ":" << m;
}

std::string TrimRight(std::string_view text) {
  std::size_t end = text.find_last_not_of(' ');
  // With nothing but blanks, or no text, the search gives npos and the result is empty. Tabs and
  // line feeds are kept.
  return std::string(end == std::string_view::npos ? "" : text.substr(0, end + 1));
}

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t nl = text.find('\n'); nl != std::string_view::npos;
       nl = text.find('\n', start)) {
    lines.push_back(std::string(text.substr(start, nl - start)));
    start = nl + 1;
  }
  // Only a last line without a line feed is added here: "a\n\nb" gives "a", "" and "b", while
  // "a\n" gives just "a".
  if (start < text.size()) lines.push_back(std::string(text.substr(start)));
  return lines;
}

std::vector<std::string> RouteLines(std::string_view file) {
  return Lines(ProjectFile("tests/e2e/" + std::string(file)));
}

std::string SmallWorld() {
  return RoomRecord({.name = "StartofGame",
                     .exits = {"LivingRoom", "Driveway", "None", "None"},
                     .scenery = {"newspaper"},
                     .look = {"newspaper"},
                     .description = "Good morning. Your #newspaper lies on the porch, and the "
                                    "#phone-line hums.\n"}) +
         RoomRecord({.name = "Porch",
                     .exits = {"Kitchen", "None", "None", "None"},
                     .look = {"swing"},
                     .description = "The porch again. A #swing creaks.\n"}) +
         RoomRecord({.name = "Kitchen",
                     .exits = {"None", "Porch", "None", "None"},
                     .scenery = {"fridge"},
                     .description = "A kitchen.\n"});
}

TranscriptConsole::TranscriptConsole(std::string_view input)
    : in_(system::TemporaryFile(input)), out_(system::TemporaryFile("")) {
  EXPECT_GE(in_, 0);
  EXPECT_GE(out_, 0);
  io_ = std::make_unique<TranscriptIo>(in_, out_);
  console_ = std::make_unique<Console>(*io_);
}

TranscriptConsole::~TranscriptConsole() {
  // The console goes first, while both files are still open. After End() this reset does nothing.
  console_.reset();
  system::Close(in_);
  system::Close(out_);
}

std::string TranscriptConsole::Output() const { return system::WrittenTo(out_); }

}  // namespace tarrow::testing
