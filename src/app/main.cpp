#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <system_error>

#include "app/program.h"
#include "console/console.h"

#ifdef __APPLE__
#include <mach-o/dyld.h>
#endif

namespace {

// The data files travel with the program: they sit in a gamefiles folder
// beside the executable, wherever it is started from.
std::filesystem::path ExecutableFolder(const char* argv0) {
  std::error_code error;
#ifdef __APPLE__
  char buffer[4096];
  uint32_t size = sizeof buffer;
  if (_NSGetExecutablePath(buffer, &size) == 0) {
    auto path = std::filesystem::canonical(buffer, error);
    if (!error) return path.parent_path();
  }
#else
  auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) return path.parent_path();
#endif
  auto fallback = std::filesystem::absolute(argv0, error);
  return error ? std::filesystem::path(".") : fallback.parent_path();
}

}  // namespace

int main(int, char** argv) {
  std::filesystem::path gameFiles = ExecutableFolder(argv[0]) / "gamefiles";
  int status = 0;
  int endedBySignal = 0;
  {
    if (isatty(STDOUT_FILENO)) {
      tarrow::Console console(std::in_place_type<tarrow::TerminalIo>, STDIN_FILENO,
                              STDOUT_FILENO);
      status = tarrow::RunProgram(console, gameFiles);
      endedBySignal = console.TerminatingSignal();
    } else {
      tarrow::Console console(std::in_place_type<tarrow::TranscriptIo>, STDIN_FILENO,
                              STDOUT_FILENO);
      status = tarrow::RunProgram(console, gameFiles);
    }
  }
  // The terminal is ours again; now end the way the signal asked.
  if (endedBySignal != 0) {
    std::signal(endedBySignal, SIG_DFL);
    std::raise(endedBySignal);
  }
  return status;
}
