#include <fcntl.h>
#include <langinfo.h>
#include <sys/resource.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <cerrno>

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

// A standard stream that is closed at start is taken as an empty input or
// a discarded output: /dev/null is opened in its place, before any file the
// game opens could take its number.
void ReopenClosedStandardStreams() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    int opened = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (opened >= 0 && opened != fd) {
      dup2(opened, fd);
      close(opened);
    }
  }
}

// Keys typed at the terminal arrive in UTF-8 when the locale says nothing
// else; a character is then taken whole, never byte by byte.
void ChooseCharacterSet() {
  std::setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "ANSI_X3.4-1968") == 0) {
    std::setlocale(LC_CTYPE, "C.UTF-8");
  }
}

}  // namespace

int main(int, char** argv) {
  ReopenClosedStandardStreams();
  ChooseCharacterSet();
  std::filesystem::path gameFiles = ExecutableFolder(argv[0]) / "gamefiles";
  int status = 0;
  int endedBySignal = 0;
  std::string unsupported;
  bool terminal = isatty(STDOUT_FILENO) != 0;
  if (terminal && !tarrow::TerminalIo::Supported(STDOUT_FILENO, unsupported)) {
    terminal = false;
    std::string notice = "Tarrow: " + unsupported + "; playing as plain text, screen by screen.\n";
    ssize_t ignored = write(STDOUT_FILENO, notice.data(), notice.size());
    (void)ignored;
  }
  {
    if (terminal) {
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
    // Ctrl-\ ends the game like SIGTERM: no core is left behind.
    rlimit noCore{0, 0};
    if (endedBySignal == SIGQUIT) setrlimit(RLIMIT_CORE, &noCore);
    std::signal(endedBySignal, SIG_DFL);
    std::raise(endedBySignal);
  }
  return status;
}
