// In a web page (Emscripten 3.1.6), a rename over an existing file leaves
// the replaced file in the file system's table of names, where it comes
// back once the new file is removed: the file in the way is removed first.
// The page's files live in memory and reach the browser's storage whole,
// after the turn, so the two steps are one to the player.
#include <stdio.h>
#include <unistd.h>

#include <cerrno>

#include "data/save_file_system.h"

namespace tarrow::save_file {

int RenameInFolder(int folder, const char* from, const char* to) {
  if (unlinkat(folder, to, 0) != 0 && errno != ENOENT) return -1;
  return renameat(folder, from, folder, to);
}

}  // namespace tarrow::save_file
