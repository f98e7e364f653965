/*
 * Does the descriptor input and output through the Windows C runtime, and reaches the console
 * handle beneath only to flush typed keys.
 */
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <io.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "console/fd_io.h"

namespace tarrow::fd_io {

bool WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // The count written comes back as an int, so each chunk is kept well within its range.
    std::size_t chunk = std::min<std::size_t>(bytes.size() - done, INT_MAX / 2);
    int n = _write(fd, bytes.data() + done, static_cast<unsigned>(chunk));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

int ReadSome(int fd, std::string& into) {
  char buffer[4096];
  int n = _read(fd, buffer, sizeof buffer);
  if (n < 0 && errno == EINTR) return -1;
  if (n <= 0) return 0;
  into.append(buffer, static_cast<std::size_t>(n));
  return 1;
}

bool DiscardTypedInput(int fd) {
  if (_isatty(fd) == 0) return false;
  HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  DWORD mode = 0;
  // _isatty also accepts other character devices, such as NUL; GetConsoleMode fails for those, so
  // nothing is flushed though true is returned.
  if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
    FlushConsoleInputBuffer(handle);
  }
  return true;
}

}  // namespace tarrow::fd_io
