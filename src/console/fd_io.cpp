#include "console/fd_io.h"

#include <unistd.h>

#include <cerrno>

namespace tarrow::fd_io {

bool WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

int ReadSome(int fd, std::string& into) {
  char buffer[4096];
  ssize_t n = read(fd, buffer, sizeof buffer);
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return -1;
  if (n <= 0) return 0;
  into.append(buffer, static_cast<std::size_t>(n));
  return 1;
}

int TakeByte(std::string& buffer) {
  unsigned char byte = static_cast<unsigned char>(buffer.front());
  buffer.erase(0, 1);
  return byte;
}

}  // namespace tarrow::fd_io
