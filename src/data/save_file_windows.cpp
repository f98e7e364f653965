// Saved days on Windows: %LOCALAPPDATA%\Tarrow.
#include <windows.h>

#include <cstdlib>
#include <string>

#include "data/save_file.h"

namespace tarrow::save_file {

namespace {

std::string LastError() {
  return "system error " + std::to_string(static_cast<unsigned long>(GetLastError()));
}

}  // namespace

std::optional<std::filesystem::path> DefaultFolder() {
  const wchar_t* local = _wgetenv(L"LOCALAPPDATA");
  if (local == nullptr || local[0] == L'\0') return std::nullopt;
  return std::filesystem::path(local) / L"Tarrow";
}

bool WriteAtomically(const std::filesystem::path& folder, std::string_view name,
                     std::string_view content, std::string& error) {
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  if (made) {
    error = made.message();
    return false;
  }
  const std::filesystem::path target = folder / std::string(name);
  const std::filesystem::path temporary = folder / ("." + std::string(name) + ".tmp");
  HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    error = LastError();
    return false;
  }
  bool written = true;
  while (written && !content.empty()) {
    DWORD done = 0;
    DWORD chunk = static_cast<DWORD>(content.size() > 65536 ? 65536 : content.size());
    written = WriteFile(file, content.data(), chunk, &done, nullptr) != 0 && done > 0;
    content.remove_prefix(done);
  }
  written = written && FlushFileBuffers(file) != 0;
  if (!written) error = LastError();
  CloseHandle(file);
  if (written && MoveFileExW(temporary.c_str(), target.c_str(),
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == 0) {
    written = false;
    error = LastError();
  }
  if (!written) DeleteFileW(temporary.c_str());
  return written;
}

}  // namespace tarrow::save_file
