/*
 * Asks Windows for the running program's path with a growing buffer and returns its parent folder,
 * falling back to argv0 made absolute and then to ".".
 */
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>
#include <system_error>

#include "data/data_folder.h"

namespace tarrow::data_folder {

// The path comes as UTF-16, so folders with any name work.
std::filesystem::path ExecutableFolder(const char* argv0) {
  std::wstring buffer(MAX_PATH, L'\0');
  for (int tries = 0; tries < 6; ++tries) {
    DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) break;
    // A length equal to the buffer's size means the path was cut, so the buffer doubles: 260, 520
    // and so on, up to 8320 characters at the sixth try.
    if (length < buffer.size()) {
      buffer.resize(length);
      return std::filesystem::path(buffer).parent_path();
    }
    buffer.resize(buffer.size() * 2);
  }
  std::error_code error;
  auto fallback = std::filesystem::absolute(argv0 != nullptr ? argv0 : "", error);
  return error ? std::filesystem::path(".") : fallback.parent_path();
}

}  // namespace tarrow::data_folder
