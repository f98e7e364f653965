#pragma once

#include <string>

#include "console/screen.h"

namespace tarrow {

// The console back end used when the output is not a terminal (a pipe or a
// file): a plain-text transcript with no escape sequences. Each time the
// game waits for a line, the screen's text is written out, followed by the
// line that was read. Pauses are not slept; there is no animation to watch.
class TranscriptIo {
 public:
  TranscriptIo(int inFd, int outFd);

  void RequestWindowSize(int, int) {}
  void EnterFullScreen() {}
  // A file or a pipe ends when it ends; a terminal in line mode turns Ctrl-D
  // into that end itself.
  bool ControlDEndsInput() const { return false; }
  void Present(const Screen&) {}
  void WaitingForLine(const Screen& screen);
  void LineRead(const std::string& line);
  int ReadKey();
  void DiscardTypeAhead();
  void Pause(int, const Screen&) {}
  bool QueryFails() const { return false; }

  // The text written for one screen.
  static std::string ScreenText(const Screen& screen);

 private:
  void Send(const std::string& text);

  int in_;
  int out_;
  std::string input_;
  bool ended_ = false;
};

}  // namespace tarrow
