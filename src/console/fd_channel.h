#pragma once

// The program's standard input and output as plain bytes, for the back ends
// that write text rather than draw.

#include <string>
#include <string_view>

#include "console/stop_requests.h"

namespace tarrow {

// Bytes read from one file descriptor and written to another. A read waits
// for input or for a request to end the program (see StopRequests), which
// ends the input as its end would. What is written goes out whole; the
// first write that fails ends the input as well, so that the game winds
// down, and a reader that went away (a broken pipe) is a normal end, not a
// failure.
class FdChannel {
 public:
  FdChannel(int inFd, int outFd) : in_(inFd), out_(outFd) {}

  // The next byte, or key::kEndOfInput once the input has ended.
  int ReadByte();
  // Whether the input has ended and every byte of it was read.
  bool Ended() const { return ended_ && input_.empty(); }
  // Throws away what was typed at a keyboard and not read yet; lines
  // waiting in a file or a pipe are moves, not type-ahead, and stay.
  void DiscardTyped();
  void Send(std::string_view text);

  // Why the output could not be written (an errno value), or 0.
  int WriteError() const { return writeError_; }
  // The signal that ended the input, or 0.
  int Signal() const { return stops_.Signal(); }

 private:
  int in_;
  int out_;
  StopRequests stops_;
  std::string input_;
  bool ended_ = false;
  bool outputGone_ = false;
  int writeError_ = 0;
};

}  // namespace tarrow
