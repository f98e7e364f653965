// Saved days on Unix: $XDG_STATE_HOME/tarrow, by default
// ~/.local/state/tarrow; folders 0700, files 0600. The folder is held open
// as a descriptor and every name is reached through it (openat, renameat);
// new files are made with O_EXCL and O_NOFOLLOW, and the folder is locked
// with flock while games that share it look and replace.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "data/save_file.h"
#include "data/save_file_system.h"

namespace tarrow::save_file {

namespace {

// An environment variable that names an absolute path.
std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  // An empty or relative value counts as unset; a relative one would name another folder for each
  // working directory.
  if (value == nullptr || value[0] != '/') return std::nullopt;
  return std::filesystem::path(value);
}

// An error of 0 is told as EIO, so that a failure never carries the text for success.
std::string Reason(int error) { return std::strerror(error != 0 ? error : EIO); }

// Makes the folder and any missing parent, each for its owner alone.
bool MakeFolder(const std::filesystem::path& folder, std::string& error) {
  std::filesystem::path built;
  for (const auto& part : folder) {
    built /= part;
    // The root is always there (and some systems refuse to be asked).
    if (built == built.root_path()) continue;
    // Whatever already has the name passes here, with its mode left alone; Open's O_DIRECTORY then
    // refuses a last part that is not a folder.
    if (mkdir(built.c_str(), 0700) != 0 && errno != EEXIST) {
      error = Reason(errno);
      return false;
    }
  }
  return true;
}

bool WriteAll(int fd, std::string_view bytes) {
  // write may take only part of the bytes, so the rest is offered again; a write that takes
  // nothing counts as failure, or the loop could spin for ever.
  while (!bytes.empty()) {
    ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

Identity IdentityOf(const struct stat& info) {
  Identity identity;
  identity.volume = static_cast<std::uint64_t>(info.st_dev);
  identity.file = static_cast<std::uint64_t>(info.st_ino);
  // Seconds and nanoseconds in one number: 2 s and 5 ns give 2000000005. The cast comes before the
  // product to keep it in 64 bits.
  identity.modified = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 +
                      static_cast<std::int64_t>(info.st_mtim.tv_nsec);
  identity.size = static_cast<std::uint64_t>(info.st_size);
  return identity;
}

int Fd(std::intptr_t handle) { return static_cast<int>(handle); }

}  // namespace

std::optional<std::filesystem::path> DefaultFolder() {
  // A relative XDG_STATE_HOME falls through to HOME; without either there is no default folder.
  if (auto state = AbsoluteFromEnvironment("XDG_STATE_HOME")) return *state / "tarrow";
  if (auto home = AbsoluteFromEnvironment("HOME")) return *home / ".local" / "state" / "tarrow";
  return std::nullopt;
}

Folder::Native::~Native() {
  // Closing the descriptor also gives up a flock still held through it.
  if (IsOpen()) close(Fd(folder));
}

// Descriptor 0 is a valid one; only the negative start value means closed.
bool Folder::Native::IsOpen() const { return folder >= 0; }

bool Folder::Native::Open(const std::filesystem::path& where, bool make, std::string& error,
                          bool& missing) {
  if (make && !MakeFolder(where, error)) return false;
  int fd = open(where.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    // Kept at once, because lstat may overwrite errno. The lstat only chooses the wording: systems
    // differ in the error they give for a link here. `missing` is written on this path alone, so
    // the caller sets it beforehand.
    const int failure = errno;
    struct stat info {};
    const bool link = lstat(where.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
    missing = failure == ENOENT;
    error = link ? "the folder is a symbolic link" : Reason(failure);
    return false;
  }
  folder = fd;
  path = where;
  return true;
}

Folder::Native::Created Folder::Native::CreateNew(const std::string& name, std::string_view content,
                                                  Identity& written, std::string& error) {
  int fd =
      openat(Fd(folder), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    if (errno == EEXIST) return Created::kNameTaken;
    error = Reason(errno);
    return Created::kFailed;
  }
  struct stat info {};
  // The steps stop at the first failure, which leaves that step's errno. fstat comes last, so that
  // the identity has the size and time of the finished file.
  bool done = WriteAll(fd, content) && fsync(fd) == 0 && fstat(fd, &info) == 0;
  int failure = errno;
  // close can still report a write that failed late, which spoils a file that seemed done. After
  // an earlier failure its error is ignored, and the first reason stands.
  if (close(fd) != 0 && done) {
    done = false;
    failure = errno;
  }
  if (!done) {
    // The half-written file goes, so that its name is free for another try.
    unlinkat(Fd(folder), name.c_str(), 0);
    // A write that took nothing and said nothing: the disk is full.
    error = failure != 0 ? Reason(failure) : Reason(ENOSPC);
    return Created::kFailed;
  }
  written = IdentityOf(info);
  return Created::kDone;
}

std::optional<Identity> Folder::Native::Look(const std::string& name) const {
  struct stat info {};
  // For a link this gives the identity of the link itself, not of its target.
  if (fstatat(Fd(folder), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
  return IdentityOf(info);
}

bool Folder::Native::Rename(const std::string& from, const std::string& to, std::string& error) {
  if (RenameInFolder(Fd(folder), from.c_str(), to.c_str()) == 0) return true;
  error = Reason(errno);
  return false;
}

bool Folder::Native::Remove(const std::string& name, std::string& error) {
  // A name that is already gone counts as removed, so removing twice does no harm.
  if (unlinkat(Fd(folder), name.c_str(), 0) == 0 || errno == ENOENT) return true;
  error = Reason(errno);
  return false;
}

// The fsync in CreateNew covers a file's content, not its entry in the folder; a new or changed
// name is sure to outlast a crash only after this call.
void Folder::Native::Sync() { fsync(Fd(folder)); }

// A folder whose file system cannot lock is used unlocked.
void Folder::Native::Lock() {
  // A signal can break off the wait with EINTR, and it starts again. The lock belongs to the open
  // descriptor and does not nest: a second Lock returns at once, and one Unlock frees it.
  while (flock(Fd(folder), LOCK_EX) != 0 && errno == EINTR) {
  }
}

void Folder::Native::Unlock() { flock(Fd(folder), LOCK_UN); }

ReadResult Folder::Native::Read(const std::string& name, std::string& content, std::string& reason,
                                std::optional<Identity>* identity) const {
  // Not blocking: a pipe put in the file's place is refused, not waited on.
  int fd = openat(Fd(folder), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // Look makes a system call of its own, so errno is saved before it.
    const int failure = errno;
    if (identity != nullptr) *identity = Look(name);
    if (failure == ENOENT) return ReadResult::kMissing;
    const bool link = failure == ELOOP || (identity != nullptr && *identity && failure == EMLINK);
    reason = link ? "it is a symbolic link" : Reason(failure);
    return ReadResult::kUnreadable;
  }
  struct stat info {};
  // `result` also steers the loop below: anything but kRead means that no bytes are read.
  ReadResult result = ReadResult::kRead;
  if (fstat(fd, &info) != 0) {
    reason = Reason(errno);
    result = ReadResult::kUnreadable;
  } else if (!S_ISREG(info.st_mode)) {
    reason = S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a plain file";
    result = ReadResult::kUnreadable;
  } else if (static_cast<std::uint64_t>(info.st_size) > kLargestFile) {
    result = ReadResult::kTooLarge;
  }
  // Taken before the first read, so a write that lands during the reading can show as a difference
  // in a later Look.
  if (identity != nullptr) *identity = IdentityOf(info);
  content.clear();
  char buffer[4096];
  while (result == ReadResult::kRead) {
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      reason = Reason(errno);
      result = ReadResult::kUnreadable;
    }
    if (n <= 0) break;
    content.append(buffer, static_cast<std::size_t>(n));
    // Counted again because the file may grow after fstat. Exactly kLargestFile bytes still pass.
    // After any result but kRead, `content` may hold just a part.
    if (content.size() > kLargestFile) result = ReadResult::kTooLarge;
  }
  close(fd);
  return result;
}

std::vector<Folder::Native::Entry> Folder::Native::Entries() const {
  std::vector<Entry> entries;
  // A fresh descriptor, since fdopendir takes it over and closedir closes it; `folder` itself must
  // stay open.
  int fd = openat(Fd(folder), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* listing = fd >= 0 ? fdopendir(fd) : nullptr;
  if (listing == nullptr) {
    if (fd >= 0) close(fd);
    return entries;
  }
  const std::time_t now = std::time(nullptr);
  while (const dirent* found = readdir(listing)) {
    struct stat info {};
    // A file can vanish between readdir and this call; it is left out. "." and ".." do come
    // through, with `link` and `plainFile` both false.
    if (fstatat(Fd(folder), found->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    Entry entry;
    entry.name = found->d_name;
    entry.link = S_ISLNK(info.st_mode);
    entry.plainFile = S_ISREG(info.st_mode);
    // Whole minutes, cut toward zero: 179 seconds give 2. A time in the future, 90 seconds ahead,
    // gives -1.
    entry.minutes = (now - info.st_mtim.tv_sec) / 60;
    entries.push_back(std::move(entry));
  }
  closedir(listing);
  return entries;
}

}  // namespace tarrow::save_file
