/*
 * Implements the descriptor helpers with POSIX calls; the caller closes each descriptor handed
 * out.
 */
#include <fcntl.h>
#include <unistd.h>

#include "support/system.h"

namespace tarrow::testing::system {

int TemporaryFile(std::string_view content) {
  char name[] = "/tmp/tarrow-transcript-XXXXXX";
  int fd = mkstemp(name);
  if (fd < 0) return fd;
  // Only the descriptor keeps the file alive from here, so closing it, or a crash, frees it.
  unlink(name);
  if (!WriteAll(fd, content)) {
    close(fd);
    return -1;
  }
  lseek(fd, 0, SEEK_SET);
  return fd;
}

std::string WrittenTo(int fd) {
  std::string text;
  char buffer[4096];
  off_t at = 0;
  // pread takes its own offset, so the descriptor's position stays put.
  for (ssize_t n; (n = pread(fd, buffer, sizeof buffer, at)) > 0; at += n) {
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return text;
}

bool MakePipe(int fds[2]) { return pipe(fds) == 0; }

int OpenDiscard() { return open("/dev/null", O_WRONLY); }

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n <= 0) return false;
    // write may take fewer bytes than asked; the rest goes round again.
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

void Close(int fd) { close(fd); }

int ProcessId() { return static_cast<int>(getpid()); }

}  // namespace tarrow::testing::system
