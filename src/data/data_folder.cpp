#include "data/data_folder.h"

#include <system_error>

#ifdef __APPLE__
#include <mach-o/dyld.h>

#include <cstdint>
#endif

namespace tarrow::data_folder {

std::filesystem::path ExecutableFolder(const char* argv0) {
  std::error_code error;
#ifdef __APPLE__
  char buffer[4096];
  std::uint32_t size = sizeof buffer;
  if (_NSGetExecutablePath(buffer, &size) == 0) {
    auto path = std::filesystem::canonical(buffer, error);
    if (!error) return path.parent_path();
  }
#else
  auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) return path.parent_path();
#endif
  auto fallback = std::filesystem::absolute(argv0 != nullptr ? argv0 : "", error);
  return error ? std::filesystem::path(".") : fallback.parent_path();
}

std::filesystem::path BesideExecutable(const std::filesystem::path& executableFolder) {
  return executableFolder / "gamefiles";
}

std::filesystem::path Installed(const std::filesystem::path& executableFolder) {
  return (executableFolder / ".." / "share" / "tarrow" / "gamefiles").lexically_normal();
}

std::filesystem::path Find(const std::optional<std::filesystem::path>& given,
                           const std::filesystem::path& executableFolder) {
  if (given) return *given;
  std::error_code error;
  for (const auto& place : {BesideExecutable(executableFolder), Installed(executableFolder)}) {
    if (std::filesystem::is_directory(place, error)) return place;
  }
  return BesideExecutable(executableFolder);
}

}  // namespace tarrow::data_folder
