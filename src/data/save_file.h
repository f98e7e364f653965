#pragma once

// The folder of saved days and how its files are written and read.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

// The files of saved days: where they live, and how they are written so
// that a crash, a full disk or another game writing beside this one leaves
// the old file or a whole new one, never a torn one, and never writes
// through a link to a file elsewhere.
namespace tarrow::save_file {

// The folder for saved days on this system, or none when the environment
// names no place for it. The system's own file (save_file_posix.cpp,
// save_file_windows.cpp) knows where that is.
std::optional<std::filesystem::path> DefaultFolder();

// Which file a name held when it was looked at. Every write makes a new
// file, so a name that holds another identity was written since.
struct Identity {
  std::uint64_t volume = 0;
  std::uint64_t file = 0;
  std::int64_t modified = 0;  // in the system's own units
  std::uint64_t size = 0;
  bool operator==(const Identity&) const = default;
};

enum class ReadResult { kRead, kMissing, kUnreadable, kTooLarge };

// The longest saved day read; anything longer is not one of ours.
inline constexpr std::size_t kLargestFile = 64 * 1024;

// How a temporary file is named: "." + the file's name + "." +
// kRandomLetters random letters and digits + ".tmp" (earlier versions of
// the game wrote "." + the name + ".tmp"). Files of either shape, for a
// name the folder keeps, are the writes of a game that was killed
// half-way once they are older than kStaleMinutes, and are removed; a link
// of that shape is never ours and goes at once.
inline constexpr std::string_view kTemporaryEnd = ".tmp";
inline constexpr std::size_t kRandomLetters = 8;
inline constexpr int kStaleMinutes = 10;

// Whether a name is one of the files a folder keeps.
using Keeps = std::function<bool(std::string_view name)>;

// What a write that may replace another game's file did.
struct Replaced {
  Identity written;
  // The name the other game's file was moved to, or empty.
  std::string setAside;
};

// The folder of saved days, opened once, on the first read or write that
// finds it (a write makes it, for the player alone, with any missing
// parent), and from then on used through that open folder: a folder that
// is renamed, or replaced by a link, while the game runs does not redirect
// it. A folder that is itself a link is refused. Files are only ever
// created new, under a name nobody else uses, and then take their name at
// once; a file is read only when it is a plain file, not through a link.
class Folder {
 public:
  // `keeps` tells the names of the files kept there, whose temporary files
  // are cleaned up; none: nothing is cleaned up.
  explicit Folder(std::filesystem::path path, Keeps keeps = {});
  ~Folder();
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path FileOf(std::string_view name) const { return path_ / std::string(name); }

  // Writes `content` as the file `name`: the bytes go to a new temporary
  // file of the folder, reach the disk, and that file then takes the name
  // at once. False, with the system's reason in `error`, when anything
  // failed; the file of that name is then as it was.
  bool Write(std::string_view name, std::string_view content, std::string& error,
             Identity* written = nullptr);

  // Writes as Write does, for a file that other games may write too: when
  // the file that `name` holds now is not `expected` (none: no file), it
  // was written by another game since this one looked, and is first moved
  // to the first free name of `aside(1)`, `aside(2)`, ... The look and the
  // moves are made with the folder locked, so games sharing it take turns.
  bool WriteOver(std::string_view name, std::string_view content,
                 const std::optional<Identity>& expected,
                 const std::function<std::string(int)>& aside, Replaced& replaced,
                 std::string& error);

  // Reads the whole file `name`, of at most kLargestFile bytes; `reason`
  // says why it could not be read, `identity` which file was read (or,
  // when it was not, which one the name holds).
  ReadResult Read(std::string_view name, std::string& content, std::string& reason,
                  std::optional<Identity>* identity = nullptr);

  // Removes `name`, or renames it to `to` (replacing any file of that
  // name), when it still is `expected`: a file another game wrote there
  // since is left alone (false, with no error).
  bool RemoveIfSame(std::string_view name, const Identity& expected, std::string& error);
  bool MoveIfSame(std::string_view name, const Identity& expected, std::string_view to,
                  std::string& error);

 private:
  // The system's own part (save_file_posix.cpp, save_file_windows.cpp).
  struct Native;
  // Opens the folder when it is not open yet, making it first when `make`;
  // `missing` tells a folder that is not there from one that failed.
  bool Open(bool make, std::string& error, bool* missing = nullptr);
  // The temporary file's name for a write of `name`.
  std::string TemporaryName(std::string_view name);
  // Removes what killed games left behind (once, when the folder opens).
  void RemoveStaleTemporaries();
  // Creates the temporary file with `content` on disk; its name.
  bool WriteTemporary(std::string_view name, std::string_view content, std::string& temporary,
                      Identity& written, std::string& error);

  std::filesystem::path path_;
  Keeps keeps_;
  std::unique_ptr<Native> native_;
  std::mt19937_64 random_;
};

// Whether `name` is the temporary file of a name that `keeps` holds (see
// kTemporaryEnd).
bool IsTemporaryName(std::string_view name, const Keeps& keeps);

}  // namespace tarrow::save_file
