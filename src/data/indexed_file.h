#pragma once

// A data file that finds its tag lines by an index.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

// A data file opened for reading that knows where its tag lines are, so
// that finding a record costs the same in a file of any size.
namespace tarrow::data_file {

// The index holds every line that starts with "<" (a tag, as the game's
// records are headed) and where the line after it starts; a line that is
// there twice is found at its first place, as a search from the top finds
// it. The index is built when the file is opened, and built again (with
// the file opened again) whenever the file's size or modification time has
// changed since; the records themselves are read from the file at every
// lookup, so an edited file is always seen.
class IndexedFile : public std::ifstream {
 public:
  // Opens the file as data_file::Open does and builds its index.
  bool OpenIndexed(const std::filesystem::path& path);
  // Stands the stream just after the line equal to `tag`, as FindTagLine
  // does; false (with the stream failed) when there is no such line. None
  // when the index cannot tell: a tag that does not start with "<".
  std::optional<bool> SeekTag(std::string_view tag);

 private:
  struct Stamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type modified{};
    bool operator==(const Stamp&) const = default;
  };
  static std::optional<Stamp> StampOf(const std::filesystem::path& path);
  void BuildIndex();

  std::filesystem::path path_;
  std::optional<Stamp> stamp_;
  std::unordered_map<std::string, std::streamoff> tags_;
};

// Opens a data file with its index (see IndexedFile).
bool Open(IndexedFile& file, const std::filesystem::path& path);

}  // namespace tarrow::data_file
