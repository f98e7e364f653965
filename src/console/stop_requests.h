#pragma once

// Requests to end the program, heeded by the plain transcript at its reads.

#include <string>

namespace tarrow {

// While a StopRequests lives, a request to end the program no longer ends
// it at once: SIGINT, SIGTERM, SIGHUP or SIGQUIT (Ctrl-C, a closed
// terminal, logging out), on Windows the console's Ctrl-C, Ctrl-Break and
// close, end the input instead, so that the game winds down (keeping the
// day in progress) before the program ends the way it was asked to (see
// Signal). A second request of the same kind ends the program at once,
// should the first go unheard. Each system has its own file for them
// (stop_requests_posix.cpp, stop_requests_windows.cpp). Requests are
// heard by the process as a whole: while one StopRequests lives, another
// made beside it shares what the first hears.
class StopRequests {
 public:
  StopRequests();
  ~StopRequests();
  StopRequests(const StopRequests&) = delete;
  StopRequests& operator=(const StopRequests&) = delete;

  // Waits for input on `fd` or a request, and appends what one read
  // brings to `into`: as fd_io::ReadSome, and 0 (the end) once a request
  // came.
  int ReadSome(int fd, std::string& into);
  // The signal a request came as (SIGINT for Ctrl-C and Ctrl-Break,
  // SIGTERM for a closing console), or 0.
  int Signal() const;

 private:
  // This one set the handling up, and takes it down.
  bool owner_ = false;
};

}  // namespace tarrow
