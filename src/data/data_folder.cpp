/*
 * Builds the candidate places of the data folder from the executable's folder and picks one, with
 * the file names and relative paths taken from build_info.
 */
#include "data/data_folder.h"

#include <system_error>

#include "data/build_info.h"

namespace tarrow::data_folder {

std::string FileNames() {
  return std::string(build_info::kWorldFile) + ", " + std::string(build_info::kCommandFile) + ", " +
         std::string(build_info::kConversationFile);
}

std::filesystem::path BesideExecutable(const std::filesystem::path& executableFolder) {
  return executableFolder / build_info::kDataFolder;
}

std::filesystem::path Installed(const std::filesystem::path& executableFolder) {
  // Folds the ".." steps in the text alone, without looking at the disk.
  return (executableFolder / build_info::kInstalledDataFolder).lexically_normal();
}

std::filesystem::path Find(const std::optional<std::filesystem::path>& given,
                           const std::filesystem::path& executableFolder) {
  if (given) return *given;
  std::error_code error;
  for (const auto& place : {BesideExecutable(executableFolder), Installed(executableFolder)}) {
    // With an error code passed, a place that cannot be looked at counts as absent instead of
    // throwing.
    if (std::filesystem::is_directory(place, error)) return place;
  }
  return BesideExecutable(executableFolder);
}

}  // namespace tarrow::data_folder
