// Saved days on Windows: %LOCALAPPDATA%\Tarrow. The folder is held open
// without leave to delete it, so that neither it nor a folder above it can
// be renamed or replaced while the game runs; a folder that is a reparse
// point (a junction or a link) is refused. New files are made with
// CREATE_NEW, nothing is opened through a reparse point, and games that
// share the folder take turns through a mutex named after it.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdlib>
#include <string>

#include "data/save_file.h"
#include "data/save_file_system.h"
#include "data/system_message.h"

namespace tarrow::save_file {

namespace {

// Another program (an antivirus, another game reading the file) may hold
// a file open for a moment: a rename or a removal is tried again for
// about two seconds.
constexpr int kBusyTries = 200;
constexpr DWORD kBusyWaitMs = 10;
// How long a game waits for another to finish replacing a kept day.
constexpr DWORD kLockWaitMs = 10000;

std::string LastReason() { return system_message::Text(GetLastError()); }

bool Busy(DWORD error) {
  return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED ||
         error == ERROR_LOCK_VIOLATION;
}

// Runs `call` until it succeeds or fails for another reason than a busy
// file; whether it succeeded.
template <class F>
bool WhileBusy(F&& call) {
  for (int tries = 0;; ++tries) {
    if (call()) return true;
    if (tries + 1 >= kBusyTries || !Busy(GetLastError())) return false;
    Sleep(kBusyWaitMs);
  }
}

HANDLE Handle(std::intptr_t value) { return reinterpret_cast<HANDLE>(value); }

std::filesystem::path PathOf(const std::filesystem::path& folder, const std::string& name) {
  return folder / std::filesystem::path(name);
}

Identity IdentityOf(const BY_HANDLE_FILE_INFORMATION& info) {
  Identity identity;
  identity.volume = info.dwVolumeSerialNumber;
  identity.file = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
  identity.modified = static_cast<std::int64_t>(
      (static_cast<std::uint64_t>(info.ftLastWriteTime.dwHighDateTime) << 32) |
      info.ftLastWriteTime.dwLowDateTime);
  identity.size = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
  return identity;
}

// Opens a name itself, never what a reparse point would lead to.
HANDLE OpenName(const std::filesystem::path& file, DWORD access) {
  HANDLE handle = INVALID_HANDLE_VALUE;
  WhileBusy([&] {
    handle = CreateFileW(
        file.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    return handle != INVALID_HANDLE_VALUE;
  });
  return handle;
}

bool WriteAll(HANDLE file, std::string_view content) {
  while (!content.empty()) {
    DWORD done = 0;
    DWORD chunk = static_cast<DWORD>(content.size() > 65536 ? 65536 : content.size());
    if (WriteFile(file, content.data(), chunk, &done, nullptr) == 0 || done == 0) return false;
    content.remove_prefix(done);
  }
  return true;
}

// Makes the folder and any missing parent.
bool MakeFolder(const std::filesystem::path& folder, std::string& error) {
  std::filesystem::path built = folder.root_path();
  for (const auto& part : folder.relative_path()) {
    built /= part;
    if (CreateDirectoryW(built.c_str(), nullptr) == 0 && GetLastError() != ERROR_ALREADY_EXISTS) {
      error = LastReason();
      return false;
    }
  }
  return true;
}

bool IsMissing(DWORD error) {
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

std::int64_t MinutesSince(const FILETIME& then) {
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  auto ticks = [](const FILETIME& time) {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) |
                                     time.dwLowDateTime);
  };
  constexpr std::int64_t kTicksPerMinute = 60LL * 10000000LL;
  return (ticks(now) - ticks(then)) / kTicksPerMinute;
}

}  // namespace

std::optional<std::filesystem::path> DefaultFolder() {
  const wchar_t* local = _wgetenv(L"LOCALAPPDATA");
  if (local == nullptr || local[0] == L'\0') return std::nullopt;
  return std::filesystem::path(local) / L"Tarrow";
}

Folder::Native::~Native() {
  if (IsOpen()) CloseHandle(Handle(folder));
  if (lock != 0) CloseHandle(Handle(lock));
}

bool Folder::Native::IsOpen() const { return folder != -1; }

bool Folder::Native::Open(const std::filesystem::path& where, bool make, std::string& error,
                          bool& missing) {
  if (make && !MakeFolder(where, error)) return false;
  // Read and write, not delete: while the game holds the folder, nobody
  // can rename it or any folder above it.
  HANDLE handle = CreateFileW(where.c_str(), FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    missing = IsMissing(GetLastError());
    error = LastReason();
    return false;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileInformationByHandle(handle, &info) == 0 ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
    error = (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0
                ? "the folder is a symbolic link or a junction"
                : system_message::Text(ERROR_DIRECTORY);
    CloseHandle(handle);
    return false;
  }
  folder = reinterpret_cast<std::intptr_t>(handle);
  path = where;
  // One lock for every game that uses this folder, by its identity.
  const std::wstring name =
      L"Local\\tarrow-saved-days-" + std::to_wstring(info.dwVolumeSerialNumber) + L"-" +
      std::to_wstring(info.nFileIndexHigh) + L"-" + std::to_wstring(info.nFileIndexLow);
  lock = reinterpret_cast<std::intptr_t>(CreateMutexW(nullptr, FALSE, name.c_str()));
  return true;
}

Folder::Native::Created Folder::Native::CreateNew(const std::string& name, std::string_view content,
                                                  Identity& written, std::string& error) {
  const std::filesystem::path file = PathOf(path, name);
  HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD failure = GetLastError();
    if (failure == ERROR_FILE_EXISTS || failure == ERROR_ALREADY_EXISTS) {
      return Created::kNameTaken;
    }
    error = system_message::Text(failure);
    return Created::kFailed;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  const bool done = WriteAll(handle, content) && FlushFileBuffers(handle) != 0 &&
                    GetFileInformationByHandle(handle, &info) != 0;
  const DWORD failure = GetLastError();
  CloseHandle(handle);
  if (!done) {
    DeleteFileW(file.c_str());
    error = system_message::Text(failure);
    return Created::kFailed;
  }
  written = IdentityOf(info);
  return Created::kDone;
}

std::optional<Identity> Folder::Native::Look(const std::string& name) const {
  HANDLE handle = OpenName(PathOf(path, name), FILE_READ_ATTRIBUTES);
  if (handle == INVALID_HANDLE_VALUE) {
    // A name that is there but cannot be opened is there all the same.
    if (IsMissing(GetLastError())) return std::nullopt;
    return Identity{};
  }
  BY_HANDLE_FILE_INFORMATION info{};
  const bool known = GetFileInformationByHandle(handle, &info) != 0;
  CloseHandle(handle);
  return known ? IdentityOf(info) : Identity{};
}

bool Folder::Native::Rename(const std::string& from, const std::string& to, std::string& error) {
  const std::filesystem::path source = PathOf(path, from);
  const std::filesystem::path target = PathOf(path, to);
  if (WhileBusy([&] {
        return MoveFileExW(source.c_str(), target.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
      })) {
    return true;
  }
  error = LastReason();
  return false;
}

bool Folder::Native::Remove(const std::string& name, std::string& error) {
  const std::filesystem::path file = PathOf(path, name);
  if (WhileBusy([&] { return DeleteFileW(file.c_str()) != 0; }) || IsMissing(GetLastError())) {
    return true;
  }
  error = LastReason();
  return false;
}

// MOVEFILE_WRITE_THROUGH has the rename on the disk when it returns.
void Folder::Native::Sync() {}

void Folder::Native::Lock() {
  if (lock != 0) WaitForSingleObject(Handle(lock), kLockWaitMs);
}

void Folder::Native::Unlock() {
  if (lock != 0) ReleaseMutex(Handle(lock));
}

ReadResult Folder::Native::Read(const std::string& name, std::string& content, std::string& reason,
                                std::optional<Identity>* identity) const {
  HANDLE handle = OpenName(PathOf(path, name), GENERIC_READ);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD failure = GetLastError();
    if (IsMissing(failure)) return ReadResult::kMissing;
    if (identity != nullptr) *identity = Look(name);
    reason = system_message::Text(failure);
    return ReadResult::kUnreadable;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  ReadResult result = ReadResult::kRead;
  if (GetFileInformationByHandle(handle, &info) == 0) {
    reason = LastReason();
    result = ReadResult::kUnreadable;
  } else if ((info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
    reason = "it is a symbolic link";
    result = ReadResult::kUnreadable;
  } else if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    reason = "it is a folder";
    result = ReadResult::kUnreadable;
  } else if (info.nFileSizeHigh != 0 || info.nFileSizeLow > kLargestFile) {
    result = ReadResult::kTooLarge;
  }
  if (identity != nullptr) *identity = IdentityOf(info);
  content.clear();
  char buffer[4096];
  while (result == ReadResult::kRead) {
    DWORD got = 0;
    if (ReadFile(handle, buffer, sizeof buffer, &got, nullptr) == 0) {
      reason = LastReason();
      result = ReadResult::kUnreadable;
    }
    if (got == 0) break;
    content.append(buffer, got);
    if (content.size() > kLargestFile) result = ReadResult::kTooLarge;
  }
  CloseHandle(handle);
  return result;
}

std::vector<Folder::Native::Entry> Folder::Native::Entries() const {
  std::vector<Entry> entries;
  WIN32_FIND_DATAW found{};
  HANDLE search = FindFirstFileW((path / L"*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return entries;
  do {
    Entry entry;
    for (const wchar_t* ch = found.cFileName; *ch != L'\0'; ++ch) {
      // Only names of ASCII are ever the game's own.
      entry.name += *ch >= L' ' && *ch <= L'~' ? static_cast<char>(*ch) : '\x7f';
    }
    entry.link = (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    entry.plainFile = !entry.link && (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    entry.minutes = MinutesSince(found.ftLastWriteTime);
    entries.push_back(std::move(entry));
  } while (FindNextFileW(search, &found) != 0);
  FindClose(search);
  return entries;
}

}  // namespace tarrow::save_file
