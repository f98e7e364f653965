/*
 * Asks the system for the running executable's path and returns its parent folder, falling back to
 * argv0 made absolute and then to ".".
 */
#include <system_error>

#include "data/data_folder.h"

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
    // The path given may run through links or ".."; canonical resolves both before the parent is
    // taken.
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

}  // namespace tarrow::data_folder
