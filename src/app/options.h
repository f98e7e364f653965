#pragma once

// The program's command line: its options and --help.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tarrow {

// What the command line asks of the program.
struct Options {
  enum class Action { kPlay, kHelp, kVersion, kUsageError };
  Action action = Action::kPlay;
  // The data folder given with --data.
  std::optional<std::filesystem::path> data;
  // --plain: the transcript even at a terminal.
  bool plain = false;
  // --no-animation: the title page shown at once, without its slide-in.
  bool noAnimation = false;
  // The folder for saved days given with --save-dir.
  std::optional<std::filesystem::path> saveDir;
  // For a usage error: one line saying what is wrong.
  std::string error;
};

// Reads the arguments after the program name.
Options ParseOptions(const std::vector<std::string>& args);

// The text of --help; `places` are the data folders looked at, in order.
std::string HelpText(const std::vector<std::filesystem::path>& places);

}  // namespace tarrow
