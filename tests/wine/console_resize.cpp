// tarrow_console_resize NAME COLUMNS ROWS: resizes the console of the
// running program NAME (e.g. tarrow.exe) as a player dragging its window
// would: its active screen buffer and window take the given size, and the
// program gets a window-size event. The console session test runs it under
// Wine, whose console does not follow a change of the terminal's size.
// Exit status 0 when done; 1 for a usage error, 2 when there is no such
// program, 3 when its console cannot be reached, 4 when the size is refused.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <tlhelp32.h>

#include <cstdlib>
#include <string>

namespace {

DWORD FindProcess(const std::wstring& name) {
  DWORD found = 0;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return 0;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot, &entry); more;
       more = Process32NextW(snapshot, &entry)) {
    if (_wcsicmp(entry.szExeFile, name.c_str()) == 0) found = entry.th32ProcessID;
  }
  CloseHandle(snapshot);
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return 1;
  std::string narrow = argv[1];
  const SHORT cols = static_cast<SHORT>(std::atoi(argv[2]));
  const SHORT rows = static_cast<SHORT>(std::atoi(argv[3]));
  if (cols <= 0 || rows <= 0) return 1;
  DWORD process = FindProcess(std::wstring(narrow.begin(), narrow.end()));
  if (process == 0) return 2;
  FreeConsole();
  if (!AttachConsole(process)) return 3;
  HANDLE screen =
      CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  if (screen == INVALID_HANDLE_VALUE) return 3;
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(screen, &info)) return 3;
  // The window always fits in the buffer: a smaller window first, a larger
  // buffer first.
  SMALL_RECT window{0, 0, static_cast<SHORT>(cols - 1), static_cast<SHORT>(rows - 1)};
  bool shrinking = cols < info.dwSize.X || rows < info.dwSize.Y;
  bool done = shrinking ? SetConsoleWindowInfo(screen, TRUE, &window) &&
                              SetConsoleScreenBufferSize(screen, COORD{cols, rows})
                        : SetConsoleScreenBufferSize(screen, COORD{cols, rows}) &&
                              SetConsoleWindowInfo(screen, TRUE, &window);
  return done ? 0 : 4;
}
