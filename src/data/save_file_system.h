#pragma once

// The calls on a folder of saved days that each system makes its own way.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/save_file.h"

namespace tarrow::save_file {

// An open folder and the calls on the names in it, each system's own
// (save_file_posix.cpp, save_file_windows.cpp); save_file.cpp makes the
// writes of saved days from them. No call follows a link: a name that
// holds a link is a name like any other, taken, removed or renamed itself.
struct Folder::Native {
  Native() = default;
  ~Native();
  Native(const Native&) = delete;
  Native& operator=(const Native&) = delete;

  // Opens the folder `path`, making it (and any missing parent) first
  // when `make`. `missing`: it is not there (and was not to be made).
  bool Open(const std::filesystem::path& path, bool make, std::string& error, bool& missing);
  bool IsOpen() const;

  enum class Created { kDone, kNameTaken, kFailed };
  // Creates the file `name`, which must not exist yet (not even as a
  // link), for the player alone, with `content`, flushed to the disk.
  Created CreateNew(const std::string& name, std::string_view content, Identity& written,
                    std::string& error);
  // Which file `name` holds now; none when nothing has that name.
  std::optional<Identity> Look(const std::string& name) const;
  // Gives `from` the name `to` at once, replacing what `to` held.
  bool Rename(const std::string& from, const std::string& to, std::string& error);
  bool Remove(const std::string& name, std::string& error);
  // The folder's own changes (new names) reach the disk.
  void Sync();
  // Other games that use the folder wait between Lock and Unlock.
  void Lock();
  void Unlock();
  ReadResult Read(const std::string& name, std::string& content, std::string& reason,
                  std::optional<Identity>* identity) const;

  struct Entry {
    std::string name;
    bool link = false;
    bool plainFile = false;
    // How long ago it was last written.
    std::int64_t minutes = 0;
  };
  std::vector<Entry> Entries() const;

  std::filesystem::path path;
  // The open folder (a descriptor or a handle), and on systems that lock
  // by a name of their own, the lock.
  std::intptr_t folder = -1;
  std::intptr_t lock = 0;
};

// Unix: gives the file `from` of the open folder `folder` the name `to` at
// once, replacing what `to` held (renameat); 0, or -1 with errno set. Its
// own file (rename_posix.cpp, and rename_web.cpp in a web page).
int RenameInFolder(int folder, const char* from, const char* to);

}  // namespace tarrow::save_file
