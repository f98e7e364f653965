#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/transcript_io.h"
#include "story/clock.h"
#include "support/memory_io.h"

namespace tarrow::testing {

// A folder of data files written for one test, removed afterwards.
class GameFilesDir {
 public:
  GameFilesDir(std::string_view world, std::string_view commands, std::string_view npc = "");
  ~GameFilesDir();
  GameFilesDir(const GameFilesDir&) = delete;
  GameFilesDir& operator=(const GameFilesDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Writes (or rewrites) one file of the folder; empty content removes it.
  void Write(std::string_view name, std::string_view content) const;

 private:
  std::filesystem::path path_;
};

// A folder name of the test's own in the temporary folder (on Linux in
// memory, /dev/shm: some tests write hundreds of times, and the disk is slow
// to flush under load), not made yet; removed with all it holds afterwards.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The text of a file of the project, e.g. "gamefiles/Cmds.txt".
std::string ProjectFile(std::string_view relative);

// The whole of a file, empty when there is none.
std::string ReadFile(const std::filesystem::path& file);

// A small world for the tests: the first screen, the porch and a kitchen.
std::string SmallWorld();

// Sets the clock to h:m the way play does, through AddHours and AddMinutes;
// hours below 9 are reached by running past midnight. Fails when the clock
// does not read h:m afterwards: call it as ASSERT_TRUE(SetClock(...)).
::testing::AssertionResult SetClock(Clock& clock, int h, int m);

// Text without its trailing blanks.
std::string TrimRight(std::string_view text);

// The lines of a text, without their line feeds.
std::vector<std::string> Lines(std::string_view text);

// The lines of a moves file of tests/e2e ("winning_route.txt"), every one
// of them, the title menu's choice first.
std::vector<std::string> RouteLines(std::string_view file);

// A console with the in-memory back end.
struct MemoryConsole {
  MemoryIo memory;
  Console console{memory};
  MemoryIo& io() { return memory; }
  const Screen& screen() const { return console.GetScreen(); }
};

// A console with the transcript back end: the player's lines come from a
// file holding `input`, and the transcript goes to another file.
class TranscriptConsole {
 public:
  explicit TranscriptConsole(std::string_view input);
  ~TranscriptConsole();
  TranscriptConsole(const TranscriptConsole&) = delete;
  TranscriptConsole& operator=(const TranscriptConsole&) = delete;

  Console& console() { return *console_; }
  // Ends the console, as the end of the program does.
  void End() { console_.reset(); }
  // The transcript written so far.
  std::string Output() const;

 private:
  int in_ = -1;
  int out_ = -1;
  std::unique_ptr<TranscriptIo> io_;
  std::unique_ptr<Console> console_;
};

}  // namespace tarrow::testing
