#pragma once

// Where saved days live and how their files are written.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The files of saved days: where they live, and how they are written so
// that a crash or a full disk at any moment leaves the old file or the new
// one, never a torn one.
namespace tarrow::save_file {

// The folder for saved days on this system, or none when the environment
// names no place for it. The system's own file (save_file_posix.cpp,
// save_file_windows.cpp) knows where that is.
std::optional<std::filesystem::path> DefaultFolder();

// Writes `content` as the file `name` of `folder`, creating the folder
// (for the player alone) when missing: the bytes go to a temporary file
// of the same folder, reach the disk, and the temporary file then takes
// the name at once. False, with a short reason in `error`, when anything
// failed; the file of that name is then as it was.
bool WriteAtomically(const std::filesystem::path& folder, std::string_view name,
                     std::string_view content, std::string& error);

enum class ReadResult { kRead, kMissing, kUnreadable, kTooLarge };

// The longest saved day read; anything longer is not one of ours.
inline constexpr std::size_t kLargestFile = 64 * 1024;

// Reads a whole file of at most kLargestFile bytes.
ReadResult Read(const std::filesystem::path& file, std::string& content);

// Removes a file if it is there; false when it is there and stays.
bool Remove(const std::filesystem::path& file);

}  // namespace tarrow::save_file
