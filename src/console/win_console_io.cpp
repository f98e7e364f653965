#include "console/win_console_io.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <io.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "console/keys.h"
#include "console/win_console_keys.h"
#include "console/window_notice.h"

namespace tarrow {

namespace {

// The control handler runs on a thread of its own; it can only set these
// and wake the game. They are the one piece of process-wide state the
// console needs.
HANDLE stopEvent = nullptr;       // set by Ctrl-C, Ctrl-Break and closing
HANDLE givenBackEvent = nullptr;  // set once the console is restored
std::atomic<int> stopSignal{0};

// How long a closing window waits for the game to wind down: Windows ends
// the process when the handler returns, and after some 5 s anyway.
constexpr DWORD kCloseGraceMs = 4500;

BOOL WINAPI OnControl(DWORD type) {
  const bool closing =
      type == CTRL_CLOSE_EVENT || type == CTRL_LOGOFF_EVENT || type == CTRL_SHUTDOWN_EVENT;
  int expected = 0;
  stopSignal.compare_exchange_strong(expected, closing ? SIGTERM : SIGINT);
  if (stopEvent != nullptr) SetEvent(stopEvent);
  if (closing && givenBackEvent != nullptr) WaitForSingleObject(givenBackEvent, kCloseGraceMs);
  return TRUE;
}

HANDLE HandleOf(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

bool IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && handle != nullptr && GetConsoleMode(handle, &mode) != 0;
}

}  // namespace

struct WinConsoleIo::State {
  State(int inFd, int outFd) : in(HandleOf(inFd)), out(HandleOf(outFd)) {}

  bool Start();
  void Stop();
  void Flush();
  bool WindowBigEnough();
  bool WaitUntilBigEnough();
  void WriteRun(int row, int from, int to);
  void CopyCells();
  void SendTitle(const std::string& title);
  void CountCells(long long cells);
  void TakeEvents();
  bool Stopped();
  // The next key, waiting for it up to `timeoutMs` (INFINITE: for ever):
  // key::kNone when none came in time.
  int NextKey(DWORD timeoutMs);

  HANDLE in;
  HANDLE out;
  HANDLE buffer = INVALID_HANDLE_VALUE;  // the game's own screen buffer
  bool started = false;
  bool ended = false;
  int signal = 0;
  DWORD savedInputMode = 0;
  std::wstring savedTitle;
  bool haveSavedTitle = false;
  WinConsoleKeys translator;
  std::deque<int> keys;
  const Screen* model = nullptr;
  bool dirty = false;
  Screen shown;
  bool haveShown = false;
  std::string titleShown;
  bool titleSent = false;
  std::vector<CHAR_INFO> run;
  const char* countFile = nullptr;
  long long cellsWritten = 0;
};

bool WinConsoleIo::State::Start() {
  if (started) return true;
  if (ended) return false;
  if (!IsConsole(in) || !IsConsole(out)) {
    ended = true;
    return false;
  }
  buffer =
      CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, CONSOLE_TEXTMODE_BUFFER, nullptr);
  if (buffer == INVALID_HANDLE_VALUE) {
    ended = true;
    return false;
  }
  GetConsoleMode(in, &savedInputMode);
  // Keys one by one, no echo; Ctrl-C still reaches the control handler,
  // and a change of the window's size comes as an event.
  SetConsoleMode(in, ENABLE_PROCESSED_INPUT | ENABLE_WINDOW_INPUT | ENABLE_EXTENDED_FLAGS);
  std::vector<wchar_t> title(1024, L'\0');
  DWORD length = GetConsoleTitleW(title.data(), static_cast<DWORD>(title.size()));
  savedTitle.assign(title.data(), length);
  haveSavedTitle = true;
  CONSOLE_CURSOR_INFO cursor{25, TRUE};
  SetConsoleCursorInfo(buffer, &cursor);
  started = true;
  haveShown = false;
  titleSent = false;
  countFile = std::getenv("TARROW_COUNT_CELLS");
  return true;
}

void WinConsoleIo::State::Stop() {
  if (!started) return;
  SetConsoleActiveScreenBuffer(out);
  CloseHandle(buffer);
  buffer = INVALID_HANDLE_VALUE;
  SetConsoleMode(in, savedInputMode);
  if (haveSavedTitle) SetConsoleTitleW(savedTitle.c_str());
  started = false;
}

bool WinConsoleIo::State::Stopped() {
  if (ended) return true;
  if (stopEvent != nullptr && WaitForSingleObject(stopEvent, 0) == WAIT_OBJECT_0) {
    signal = stopSignal.load();
    ended = true;
  }
  return ended;
}

bool WinConsoleIo::State::WindowBigEnough() {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(buffer, &info)) return true;
  return info.srWindow.Right - info.srWindow.Left + 1 >= kScreenWidth &&
         info.srWindow.Bottom - info.srWindow.Top + 1 >= kScreenHeight;
}

// The same notice and wait as at a terminal: the window's size is looked
// at a few times a second; keys typed meanwhile wait their turn.
bool WinConsoleIo::State::WaitUntilBigEnough() {
  if (WindowBigEnough()) return true;
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (GetConsoleScreenBufferInfo(buffer, &info)) {
    DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
    DWORD done = 0;
    FillConsoleOutputCharacterW(buffer, L' ', cells, COORD{0, 0}, &done);
    FillConsoleOutputAttribute(buffer, kLightGrey, cells, COORD{0, 0}, &done);
  }
  for (const char* line : {kWindowTooSmall1, kWindowTooSmall2}) {
    std::string text = line;
    std::wstring wide(text.begin(), text.end());
    DWORD done = 0;
    COORD at{0, static_cast<SHORT>(line == kWindowTooSmall1 ? 0 : 1)};
    WriteConsoleOutputCharacterW(buffer, wide.data(), static_cast<DWORD>(wide.size()), at, &done);
  }
  SetConsoleCursorPosition(buffer, COORD{0, 2});
  haveShown = false;
  while (!Stopped() && !WindowBigEnough()) {
    WaitForSingleObject(stopEvent, kWindowSizePollMs);
  }
  return !ended;
}

void WinConsoleIo::State::CountCells(long long cells) {
  cellsWritten += cells;
  if (countFile == nullptr || cells == 0) return;
  // Written before the cells go out: whoever sees them sees the count.
  std::string temporary = std::string(countFile) + ".new";
  if (FILE* f = std::fopen(temporary.c_str(), "wb")) {
    std::fprintf(f, "%lld\n", cellsWritten);
    std::fclose(f);
    MoveFileExA(temporary.c_str(), countFile, MOVEFILE_REPLACE_EXISTING);
  }
}

void WinConsoleIo::State::WriteRun(int row, int from, int to) {
  run.resize(static_cast<std::size_t>(to - from));
  for (int col = from; col < to; ++col) {
    const Cell& cell = model->At(col, row);
    CHAR_INFO& out = run[static_cast<std::size_t>(col - from)];
    out.Char.UnicodeChar = static_cast<WCHAR>(Shown(cell.ch));
    // The game's attributes are the console's own.
    out.Attributes = cell.attr;
  }
  SMALL_RECT area{static_cast<SHORT>(from), static_cast<SHORT>(row), static_cast<SHORT>(to - 1),
                  static_cast<SHORT>(row)};
  WriteConsoleOutputW(buffer, run.data(), COORD{static_cast<SHORT>(to - from), 1}, COORD{0, 0},
                      &area);
}

// Writes the runs of cells that changed since the last copy, one call per
// run; runs a few cells apart go as one.
void WinConsoleIo::State::CopyCells() {
  constexpr int kJoinGap = 4;
  const Screen& now = *model;
  struct Run {
    int row, from, to;
  };
  std::vector<Run> runs;
  long long cells = 0;
  for (int row = 0; row < kScreenHeight; ++row) {
    if (haveShown &&
        std::memcmp(&now.At(0, row), &shown.At(0, row), sizeof(Cell) * kScreenWidth) == 0) {
      continue;
    }
    int col = 0;
    while (col < kScreenWidth) {
      if (haveShown && now.At(col, row) == shown.At(col, row)) {
        ++col;
        continue;
      }
      int end = col + 1;
      int lastChanged = col;
      while (end < kScreenWidth && end - lastChanged <= kJoinGap) {
        if (!haveShown || !(now.At(end, row) == shown.At(end, row))) lastChanged = end;
        ++end;
      }
      runs.push_back(Run{row, col, lastChanged + 1});
      cells += lastChanged + 1 - col;
      col = lastChanged + 1;
    }
    shown.CopyRow(now, row);
  }
  CountCells(cells);
  for (const Run& r : runs) WriteRun(r.row, r.from, r.to);
  haveShown = true;
  Coord cursor = now.Cursor();
  SetConsoleCursorPosition(buffer, COORD{cursor.col, cursor.row});
}

void WinConsoleIo::State::SendTitle(const std::string& title) {
  if (titleSent && title == titleShown) return;
  titleShown = title;
  titleSent = true;
  std::wstring wide;
  for (char c : title) wide += static_cast<wchar_t>(Shown(c));
  SetConsoleTitleW(wide.c_str());
}

void WinConsoleIo::State::Flush() {
  if (!started || model == nullptr || Stopped()) return;
  if (!dirty && haveShown) return;
  if (!WaitUntilBigEnough()) return;
  CopyCells();
  SendTitle(model->Title());
  dirty = false;
}

// Takes the events waiting in the console's input: keys join the queue, a
// change of the buffer's size repaints everything; mouse, focus and menu
// events are let go.
void WinConsoleIo::State::TakeEvents() {
  INPUT_RECORD events[128];
  DWORD count = 0;
  if (!ReadConsoleInputW(in, events, static_cast<DWORD>(std::size(events)), &count)) {
    ended = true;
    return;
  }
  for (DWORD i = 0; i < count; ++i) {
    if (events[i].EventType == KEY_EVENT) {
      translator.Translate(events[i].Event.KeyEvent, keys);
    } else if (events[i].EventType == WINDOW_BUFFER_SIZE_EVENT) {
      haveShown = false;
      dirty = true;
    }
  }
}

bool WinConsoleIo::Supported(int outFd, std::string& why) {
  if (!IsConsole(HandleOf(outFd))) {
    why = "the output is not a console";
    return false;
  }
  if (!IsConsole(HandleOf(0))) {
    why = "the input is not the console";
    return false;
  }
  return true;
}

WinConsoleIo::WinConsoleIo(int inFd, int outFd) : state_(std::make_unique<State>(inFd, outFd)) {
  stopSignal = 0;
  stopEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  givenBackEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  SetConsoleCtrlHandler(OnControl, TRUE);
}

WinConsoleIo::~WinConsoleIo() {
  state_->Stop();
  if (givenBackEvent != nullptr) SetEvent(givenBackEvent);
  SetConsoleCtrlHandler(OnControl, FALSE);
  // A closing window's handler may still be waiting on the events; they
  // are left to the end of the process.
  if (stopSignal.load() == 0) {
    CloseHandle(stopEvent);
    CloseHandle(givenBackEvent);
    stopEvent = givenBackEvent = nullptr;
  }
}

void WinConsoleIo::RequestWindowSize(int cols, int rows) {
  State& s = *state_;
  if (!s.Start()) return;
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(s.buffer, &info)) return;
  COORD size{static_cast<SHORT>(std::max<int>(cols, info.dwSize.X)),
             static_cast<SHORT>(std::max<int>(rows, info.dwSize.Y))};
  SetConsoleScreenBufferSize(s.buffer, size);
  SMALL_RECT window{0, 0, static_cast<SHORT>(cols - 1), static_cast<SHORT>(rows - 1)};
  SetConsoleWindowInfo(s.buffer, TRUE, &window);
}

void WinConsoleIo::EnterFullScreen() {
  State& s = *state_;
  if (!s.Start()) return;
  SetConsoleActiveScreenBuffer(s.buffer);
  s.haveShown = false;
}

int WinConsoleIo::TerminatingSignal() const { return state_->signal; }

void WinConsoleIo::Present(const Screen& screen) {
  state_->model = &screen;
  state_->dirty = true;
}

bool WinConsoleIo::ScreenAnswers() {
  CONSOLE_SCREEN_BUFFER_INFO info;
  HANDLE handle = state_->started ? state_->buffer : state_->out;
  return GetConsoleScreenBufferInfo(handle, &info) != 0;
}

int WinConsoleIo::ReadKey() { return state_->NextKey(INFINITE); }

int WinConsoleIo::ReadKeyWithin(int ms, const Screen& screen) {
  Present(screen);
  return state_->NextKey(static_cast<DWORD>(std::max(ms, 0)));
}

int WinConsoleIo::State::NextKey(DWORD timeoutMs) {
  State& s = *this;
  if (!s.Start()) return key::kEndOfInput;
  const ULONGLONG start = GetTickCount64();
  for (;;) {
    if (s.Stopped()) return key::kEndOfInput;
    if (!s.keys.empty()) {
      int key = s.keys.front();
      s.keys.pop_front();
      if (key != key::kRedraw) return key;
      s.haveShown = false;
      s.dirty = true;
      continue;
    }
    // Nothing typed: show the screen, unless more events are already in.
    DWORD waiting = 0;
    if (!GetNumberOfConsoleInputEvents(s.in, &waiting) || waiting == 0) s.Flush();
    if (s.Stopped()) return key::kEndOfInput;
    DWORD wait = INFINITE;
    if (timeoutMs != INFINITE) {
      const ULONGLONG spent = GetTickCount64() - start;
      if (spent >= timeoutMs) return key::kNone;
      wait = static_cast<DWORD>(timeoutMs - spent);
    }
    HANDLE handles[2] = {stopEvent, s.in};
    DWORD woke = WaitForMultipleObjects(2, handles, FALSE, wait);
    if (woke == WAIT_OBJECT_0 + 1) {
      s.TakeEvents();
    } else if (woke == WAIT_TIMEOUT) {
      return key::kNone;
    } else if (woke != WAIT_OBJECT_0) {
      s.ended = true;
    }
  }
}

void WinConsoleIo::DiscardTypeAhead() {
  State& s = *state_;
  if (!s.started) return;
  s.keys.clear();
  s.translator.Clear();
  FlushConsoleInputBuffer(s.in);
}

void WinConsoleIo::Bell() {
  State& s = *state_;
  if (!s.started) return;
  DWORD written = 0;
  WriteConsoleW(s.buffer, L"\a", 1, &written, nullptr);
}

void WinConsoleIo::Pause(int ms, const Screen& screen) {
  Present(screen);
  State& s = *state_;
  if (!s.Start()) return;
  s.Flush();
  // Sleep, but wake for Ctrl-C, which ends the game at once.
  if (!s.ended) WaitForSingleObject(stopEvent, static_cast<DWORD>(std::max(ms, 0)));
}

}  // namespace tarrow
