#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include "app/platform.h"
#include "console/fd_io.h"

namespace tarrow::platform {

// NUL is opened in place of a missing standard stream; every stream is
// switched to binary mode, so that a transcript's line ends are "\n" as on
// any other system and a "\r\n" in a moves file reaches the game as it is.
void PrepareStandardStreams() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (_get_osfhandle(fd) == -1) {
      int opened = _open("NUL", fd == 0 ? _O_RDONLY : _O_WRONLY);
      if (opened >= 0 && opened != fd) {
        _dup2(opened, fd);
        _close(opened);
      }
    }
    _setmode(fd, _O_BINARY);
  }
}

namespace {

// NUL is a character device too; only a console answers for its mode.
bool IsConsole(int fd) {
  HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

}  // namespace

bool OutputIsScreen() { return IsConsole(1); }

bool InputIsKeyboard() { return IsConsole(0); }

void WriteNotice(const std::string& text) { fd_io::WriteAll(1, text); }

// Closing the console's window is a signal the game gets.
bool StopsWithoutWarning() { return false; }

// Ctrl-C, Ctrl-Break and closing the window end the process the way
// Windows ends a console program on Ctrl-C.
void EndBySignal(int) {
  constexpr UINT kControlCExit = 0xC000013AU;
  ExitProcess(kControlCExit);
}

}  // namespace tarrow::platform
