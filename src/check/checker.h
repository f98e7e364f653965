#pragma once

// The data file checker's entry: the faults of the three data files.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/build_info.h"

// The data file checker: reads the world, command and conversation files
// with the game's own readers and reports, by file and line, whatever would
// make the game misbehave or the day impossible to play through.
namespace tarrow::check {

inline constexpr std::string_view kWorldFileName = build_info::kWorldFile;
inline constexpr std::string_view kCommandFileName = build_info::kCommandFile;
inline constexpr std::string_view kConversationFileName = build_info::kConversationFile;

// A file bigger than this is no game file; it is not read.
inline constexpr std::size_t kLargestFile = 4 * 1024 * 1024;

struct Fault {
  std::string file;  // the file's name, e.g. kWorldFileName
  int line = 0;      // 1 for the first line; 0 for the file as a whole
  std::string message;

  bool operator==(const Fault&) const = default;
};

// "file:line: message".
std::string FormatFault(const Fault& fault);

// The contents of the three files. A file that could not be read is absent;
// its checks are left out.
struct GameTexts {
  std::optional<std::string> world;
  std::optional<std::string> commands;
  std::optional<std::string> conversations;
};

struct CheckReport {
  std::vector<Fault> faults;
  // What was read, for the summary.
  int rooms = 0;
  int lookSections = 0;
  int nodes = 0;
  int commands = 0;
};

// Checks the three files' contents.
CheckReport CheckGameTexts(const GameTexts& texts);

// Reads the three files from `folder` and checks them;
// a file that cannot be read is a fault of its own.
CheckReport CheckGameFolder(const std::filesystem::path& folder);

}  // namespace tarrow::check
