// The console's Ctrl-C, Ctrl-Break and close, heard by a control handler.
// The handler runs on a thread of its own while the game may be blocked
// reading: it cancels that read (CancelSynchronousIo), and on a close it
// waits for the game to wind down, as Windows ends the process when the
// handler returns (and after some five seconds anyway).
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <atomic>
#include <csignal>

#include "console/fd_io.h"
#include "console/stop_requests.h"

namespace tarrow {

namespace {

// Shared with the handler's thread: the one piece of process-wide state
// of the requests.
std::atomic<int> requested{0};
std::atomic<bool> reading{false};
HANDLE reader = nullptr;          // the thread that reads the input
HANDLE woundDownEvent = nullptr;  // set once the game has wound down

constexpr DWORD kWindDownGraceMs = 4500;
// How long the handler keeps cancelling a read that began just after it
// first looked.
constexpr int kCancelTries = 50;
constexpr DWORD kCancelWaitMs = 20;

BOOL WINAPI OnStopControl(DWORD type) {
  const bool closing =
      type == CTRL_CLOSE_EVENT || type == CTRL_LOGOFF_EVENT || type == CTRL_SHUTDOWN_EVENT;
  int expected = 0;
  if (!requested.compare_exchange_strong(expected, closing ? SIGTERM : SIGINT) && !closing) {
    return FALSE;  // a second Ctrl-C: Windows' own way, at once
  }
  for (int tries = 0; tries < kCancelTries && reader != nullptr; ++tries) {
    if (reading.load()) CancelSynchronousIo(reader);
    if (!reading.load() && tries > 0) break;
    Sleep(kCancelWaitMs);
  }
  if (closing && woundDownEvent != nullptr) WaitForSingleObject(woundDownEvent, kWindDownGraceMs);
  return TRUE;
}

}  // namespace

StopRequests::StopRequests() {
  if (reader != nullptr) return;
  owner_ = true;
  requested = 0;
  DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &reader, 0, FALSE,
                  DUPLICATE_SAME_ACCESS);
  woundDownEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  SetConsoleCtrlHandler(OnStopControl, TRUE);
}

StopRequests::~StopRequests() {
  if (!owner_) return;
  if (woundDownEvent != nullptr) SetEvent(woundDownEvent);
  SetConsoleCtrlHandler(OnStopControl, FALSE);
  // A closing console's handler may still wait on the event; the handles
  // are left to the end of the process then.
  if (requested.load() == 0) {
    if (woundDownEvent != nullptr) CloseHandle(woundDownEvent);
    if (reader != nullptr) CloseHandle(reader);
    woundDownEvent = reader = nullptr;
  }
}

int StopRequests::ReadSome(int fd, std::string& into) {
  if (requested.load() != 0) return 0;
  reading = true;
  const int got = requested.load() != 0 ? 0 : fd_io::ReadSome(fd, into);
  reading = false;
  return requested.load() != 0 ? 0 : got;
}

int StopRequests::Signal() const { return requested.load(); }

}  // namespace tarrow
