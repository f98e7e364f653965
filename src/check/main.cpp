// tarrow-check [gamefiles-folder]: checks the game's data files and prints
// every fault as "file:line: message". Without an argument it checks the
// gamefiles folder beside the executable, the one the game reads.

#include <filesystem>
#include <iostream>
#include <string_view>
#include <system_error>

#include "check/checker.h"

namespace {

std::filesystem::path ExecutableFolder(const char* argv0) {
  std::error_code error;
  auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) return path.parent_path();
  auto fallback = std::filesystem::absolute(argv0 != nullptr ? argv0 : "", error);
  return error ? std::filesystem::path(".") : fallback.parent_path();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2 ||
      (argc == 2 && (std::string_view(argv[1]) == "-h" || std::string_view(argv[1]) == "--help"))) {
    std::cerr << "usage: tarrow-check [gamefiles-folder]\n";
    return argc > 2 ? 2 : 0;
  }
  std::filesystem::path folder =
      argc == 2 ? std::filesystem::path(argv[1]) : ExecutableFolder(argv[0]) / "gamefiles";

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
