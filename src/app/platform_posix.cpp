#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "app/platform.h"
#include "console/fd_io.h"

namespace tarrow::platform {

// /dev/null is opened in place of a closed standard stream, before any
// file the game opens could take its number.
void PrepareStandardStreams() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    int opened = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (opened >= 0 && opened != fd) {
      dup2(opened, fd);
      close(opened);
    }
  }
}

bool OutputIsScreen() { return isatty(STDOUT_FILENO) != 0; }

bool InputIsKeyboard() { return isatty(STDIN_FILENO) != 0; }

void WriteNotice(const std::string& text) { fd_io::WriteAll(STDOUT_FILENO, text); }

// A terminal's game learns of its end (a closed window is a hang-up).
bool StopsWithoutWarning() { return false; }

void EndBySignal(int signal) {
  // Ctrl-\ ends the game like SIGTERM: no core is left behind.
  rlimit noCore{0, 0};
  if (signal == SIGQUIT) setrlimit(RLIMIT_CORE, &noCore);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace tarrow::platform
