/*
 * Renames within one open folder; renameat replaces an existing target in one step.
 */
#include <stdio.h>

#include "data/save_file_system.h"

namespace tarrow::save_file {

int RenameInFolder(int folder, const char* from, const char* to) {
  return renameat(folder, from, folder, to);
}

}  // namespace tarrow::save_file
