#pragma once

// The plain stream's lines on the program's standard input and output.

#include <cstddef>
#include <string>
#include <string_view>

#include "console/fd_channel.h"
#include "console/line_stream.h"

namespace tarrow {

// Lines of text to the standard output and lines read from the standard
// input, at a terminal (in its own line mode: the terminal echoes and
// edits what is typed, and a screen reader or rlwrap reads and writes
// whole lines) or from files and pipes. What is written is sent before
// every read and at Finish. A request to end the program (Ctrl-C, a
// hang-up, SIGTERM) ends the input, as at the full screen.
class PlainIo final : public LineStream {
 public:
  // `typingShows`: the input is a keyboard whose typing the terminal
  // shows (see LineStream::TypingShows).
  PlainIo(int inFd, int outFd, bool typingShows)
      : channel_(inFd, outFd), typingShows_(typingShows) {}
  ~PlainIo() override { Finish(); }
  // The most of one line that is kept (see ReadLine).
  static constexpr std::size_t kLongestKept = 1024;
  PlainIo(const PlainIo&) = delete;
  PlainIo& operator=(const PlainIo&) = delete;

  void Write(std::string_view text) override { unsent_ += text; }
  std::string ReadLine() override;
  bool InputEnded() const override { return channel_.Ended(); }
  void DiscardTypeAhead() override { channel_.DiscardTyped(); }
  bool TypingShows() const override { return typingShows_; }

  // Sends what was written and not sent yet.
  void Finish();
  // Why the output could not be written (an errno value), or 0.
  int WriteError() const { return channel_.WriteError(); }
  // The signal that ended the input, or 0.
  int TerminatingSignal() const { return channel_.Signal(); }

 private:
  FdChannel channel_;
  bool typingShows_;
  std::string unsent_;
};

}  // namespace tarrow
