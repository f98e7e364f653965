// tarrow-check [gamefiles-folder]: checks the game's data files and prints
// every fault as "file:line: message". Without an argument it checks the
// folder the game would read.

#include <filesystem>
#include <iostream>
#include <optional>
#include <string_view>

#include "check/checker.h"
#include "data/data_folder.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: tarrow-check [FOLDER]\n"
    "Checks the game's data files (GameWorld.txt, Cmds.txt, npc.txt) in FOLDER and\n"
    "prints every fault as 'file:line: message'. Without FOLDER it checks the data\n"
    "the game would read: the gamefiles folder beside this program, else the\n"
    "installed data (../share/tarrow/gamefiles from this program's folder).\n"
    "Exit status: 0 when the files are sound, 1 when faults were found, 2 for a\n"
    "usage error.\n";

}  // namespace

int main(int argc, char** argv) {
  std::optional<std::filesystem::path> given;
  if (argc == 2) {
    std::string_view arg = argv[1];
    if (arg == "-h" || arg == "--help") {
      std::cout << kUsage;
      return 0;
    }
    if (arg.starts_with("-")) {
      std::cerr << "tarrow-check: unknown option '" << arg << "' (try 'tarrow-check --help')\n";
      return 2;
    }
    given = std::filesystem::path(arg);
  } else if (argc > 2) {
    std::cerr << "tarrow-check: too many arguments (try 'tarrow-check --help')\n";
    return 2;
  }
  const std::filesystem::path folder = tarrow::data_folder::Find(
      given, tarrow::data_folder::ExecutableFolder(argc > 0 ? argv[0] : ""));

  tarrow::check::CheckReport report = tarrow::check::CheckGameFolder(folder);
  for (tarrow::check::Fault fault : report.faults) {
    fault.file = (folder / fault.file).string();
    std::cout << tarrow::check::FormatFault(fault) << '\n';
  }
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
