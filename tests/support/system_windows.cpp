/*
 * Implements the descriptor helpers with the C runtime's low-level calls, in binary mode, so bytes
 * pass without line-end translation.
 */
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>

#include <atomic>
#include <filesystem>

#include "support/system.h"

namespace tarrow::testing::system {

namespace {
// Numbers the files of one process; with the process number in the name, test processes running
// together do not collide.
std::atomic<int> fileCount{0};
}

int TemporaryFile(std::string_view content) {
  std::filesystem::path name =
      std::filesystem::temp_directory_path() /
      ("tarrow-transcript-" + std::to_string(ProcessId()) + "-" + std::to_string(fileCount++));
  // Removed by the system when closed.
  int fd = _wopen(name.c_str(), _O_CREAT | _O_EXCL | _O_RDWR | _O_BINARY | _O_TEMPORARY,
                  _S_IREAD | _S_IWRITE);
  if (fd < 0) return fd;
  if (!WriteAll(fd, content)) {
    _close(fd);
    return -1;
  }
  _lseeki64(fd, 0, SEEK_SET);
  return fd;
}

std::string WrittenTo(int fd) {
  // _read moves the position, so it is saved here and put back after reading from the start;
  // nothing else may use the descriptor meanwhile.
  long long position = _lseeki64(fd, 0, SEEK_CUR);
  _lseeki64(fd, 0, SEEK_SET);
  std::string text;
  char buffer[4096];
  for (int n; (n = _read(fd, buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<std::size_t>(n));
  }
  _lseeki64(fd, position, SEEK_SET);
  return text;
}

// Asks for a pipe buffer of 65536 bytes (1 << 16).
bool MakePipe(int fds[2]) { return _pipe(fds, 1 << 16, _O_BINARY) == 0; }

int OpenDiscard() { return _open("NUL", _O_WRONLY | _O_BINARY); }

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    int n = _write(fd, bytes.data(), static_cast<unsigned>(bytes.size()));
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

void Close(int fd) { _close(fd); }

int ProcessId() { return _getpid(); }

}  // namespace tarrow::testing::system
