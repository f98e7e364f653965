// Saved days on Unix: $XDG_STATE_HOME/tarrow, by default
// ~/.local/state/tarrow; folders 0700, files 0600.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "data/save_file.h"

namespace tarrow::save_file {

namespace {

// An environment variable that names an absolute path.
std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || value[0] != '/') return std::nullopt;
  return std::filesystem::path(value);
}

// Makes the folder and any missing parent, each for its owner alone.
bool MakeFolder(const std::filesystem::path& folder, std::string& error) {
  std::filesystem::path built;
  for (const auto& part : folder) {
    built /= part;
    // The root is always there (and some systems refuse to be asked).
    if (built == built.root_path()) continue;
    if (mkdir(built.c_str(), 0700) != 0 && errno != EEXIST) {
      error = std::strerror(errno);
      return false;
    }
  }
  struct stat info {};
  if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    error = "not a folder";
    return false;
  }
  return true;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

std::optional<std::filesystem::path> DefaultFolder() {
  if (auto state = AbsoluteFromEnvironment("XDG_STATE_HOME")) return *state / "tarrow";
  if (auto home = AbsoluteFromEnvironment("HOME")) return *home / ".local" / "state" / "tarrow";
  return std::nullopt;
}

bool WriteAtomically(const std::filesystem::path& folder, std::string_view name,
                     std::string_view content, std::string& error) {
  if (!MakeFolder(folder, error)) return false;
  const std::filesystem::path target = folder / std::string(name);
  const std::filesystem::path temporary = folder / ("." + std::string(name) + ".tmp");
  int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  bool written = fchmod(fd, 0600) == 0 && WriteAll(fd, content) && fsync(fd) == 0;
  int failure = errno;
  if (close(fd) != 0 && written) {
    written = false;
    failure = errno;
  }
  if (written && rename(temporary.c_str(), target.c_str()) != 0) {
    written = false;
    failure = errno;
  }
  if (!written) {
    unlink(temporary.c_str());
    error = failure != 0 ? std::strerror(failure) : "the disk took no more";
    return false;
  }
  // The new name itself reaches the disk with the folder.
  int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
  return true;
}

}  // namespace tarrow::save_file
