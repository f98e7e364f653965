#include "data/data_folder.h"

#include <system_error>

namespace tarrow::data_folder {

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
