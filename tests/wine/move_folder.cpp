// tarrow_move_folder FROM TO: renames a folder as another Windows program
// would (MoveFileExW). The saved-days test under Wine runs it on the save
// folder of a running game, which holds its folder so that it cannot be.
// Exit status 0 when moved, 2 when refused, 1 for a usage error.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>

int main(int argc, char** argv) {
  if (argc != 3) return 1;
  const std::string from = argv[1];
  const std::string to = argv[2];
  const std::wstring wideFrom(from.begin(), from.end());
  const std::wstring wideTo(to.begin(), to.end());
  return MoveFileExW(wideFrom.c_str(), wideTo.c_str(), 0) ? 0 : 2;
}
