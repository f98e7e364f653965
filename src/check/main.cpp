// tarrow-check [gamefiles-folder]: checks the game's data files and prints
// every fault as "file:line: message". Without an argument it checks the
// folder the game would read.

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "check/checker.h"
#include "data/build_info.h"
#include "data/data_folder.h"

namespace {

// The file names and folder names are taken from the data and build headers, so the help text
// follows them without an edit here. The exit statuses are written out by hand and must match the
// returns in main.
std::string Usage() {
  namespace build_info = tarrow::build_info;
  return "Usage: tarrow-check [FOLDER]\n"
         "Checks the game's data files (" +
         tarrow::data_folder::FileNames() +
         ") in FOLDER and\n"
         "prints every fault as 'file:line: message'. Without FOLDER it checks the data\n"
         "the game would read: the " +
         std::string(build_info::kDataFolder) +
         " folder beside this program, else the\n"
         "installed data (" +
         std::string(build_info::kInstalledDataFolder) +
         " from this program's folder).\n"
         "Exit status: 0 when the files are sound, 1 when faults were found, 2 for a\n"
         "usage error.\n";
}

}  // namespace

int main(int argc, char** argv) {
  // Stays empty when no argument is given, which leaves the choice of folder to data_folder::Find.
  std::optional<std::filesystem::path> given;
  if (argc == 2) {
    std::string_view arg = argv[1];
    if (arg == "-h" || arg == "--help") {
      std::cout << Usage();
      return 0;
    }
    // Any argument that begins with a dash is refused here, so a folder with such a name has to be
    // passed as "./-name".
    if (arg.starts_with("-")) {
      std::cerr << "tarrow-check: unknown option '" << arg << "' (try 'tarrow-check --help')\n";
      return 2;
    }
    given = std::filesystem::path(arg);
  } else if (argc > 2) {
    std::cerr << "tarrow-check: too many arguments (try 'tarrow-check --help')\n";
    return 2;
  }
  // argc may be 0, in which case argv[0] is null; an empty string is passed instead.
  const std::filesystem::path folder = tarrow::data_folder::Find(
      given, tarrow::data_folder::ExecutableFolder(argc > 0 ? argv[0] : ""));

  tarrow::check::CheckReport report = tarrow::check::CheckGameFolder(folder);
  // Each fault is copied, so putting the folder before its file name changes only the printed line
  // and not the report.
  for (tarrow::check::Fault fault : report.faults) {
    fault.file = (folder / fault.file).string();
    std::cout << tarrow::check::FormatFault(fault) << '\n';
  }
  // The total goes to the error stream, which keeps standard output to one line per fault for
  // scripts that read it.
  if (!report.faults.empty()) {
    std::cerr << report.faults.size() << (report.faults.size() == 1 ? " fault" : " faults")
              << " in " << folder.string() << '\n';
    return 1;
  }
  std::cout << "tarrow-check: " << folder.string() << " is sound: " << report.rooms << " rooms, "
            << report.lookSections << " look sections, " << report.nodes << " conversation nodes, "
            << report.commands << " command words\n";
  return 0;
}
