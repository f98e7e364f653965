/*
 * Moves bytes through POSIX descriptors, looping over partial writes but reading once per call.
 */
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "console/fd_io.h"

namespace tarrow::fd_io {

bool WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    // A write may be partial: if 4 of 10 bytes go out, the next starts at offset 4.
    done += static_cast<std::size_t>(n);
  }
  return true;
}

int ReadSome(int fd, std::string& into) {
  char buffer[4096];
  ssize_t n = read(fd, buffer, sizeof buffer);
  // Returning 0 here would look like the end of the input.
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return -1;
  if (n <= 0) return 0;
  into.append(buffer, static_cast<std::size_t>(n));
  return 1;
}

bool DiscardTypedInput(int fd) {
  if (isatty(fd) == 0) return false;
  tcflush(fd, TCIFLUSH);
  return true;
}

}  // namespace tarrow::fd_io
