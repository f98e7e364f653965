#pragma once

// The console back end that writes a plain-text transcript.

#include <string>

#include "console/back_end.h"
#include "console/fd_channel.h"
#include "console/keys.h"
#include "console/screen.h"

namespace tarrow {

// The console back end used when the output is not a terminal (a pipe or a
// file): a plain-text transcript with no escape sequences, holding all the
// player would have seen. Each time the game waits for a line, the screen's
// text is written out, followed by the line that was read; a screen that
// goes without a wait (text shown during pauses and then cleared, the last
// frame of an animation, the screen left when the input ends) is written
// out when the console hands it over to keep. The same screen twice in a
// row, with nothing typed between, is written once. Pauses are not slept;
// there is no animation to watch. A request to end the program (Ctrl-C, a
// hang-up, SIGTERM) ends the input, as at a terminal (see StopRequests).
class TranscriptIo final : public BackEnd {
 public:
  TranscriptIo(int inFd, int outFd);

  void RequestWindowSize(int, int) override {}
  void EnterFullScreen() override {}
  // A file or a pipe ends when it ends; a terminal in line mode turns Ctrl-D
  // into that end itself.
  bool ControlDEndsInput() const override { return false; }
  void Present(const Screen&) override {}
  void WaitingForLine(const Screen& screen) override;
  void LineRead(const std::string& line) override;
  void Keep(const Screen& screen) override;
  int ReadKey() override;
  void DiscardTypeAhead() override;
  // Lines are typed in the terminal's own line mode, or read from a file.
  void Bell() override {}
  void Pause(int, const Screen&) override {}
  int ReadKeyWithin(int, const Screen&) override { return key::kNone; }
  bool ScreenAnswers() override { return true; }

  // The text written for one screen.
  static std::string ScreenText(const Screen& screen);

  // Why the transcript could not be written (an errno value), or 0. The
  // first failed write ends the input, so the game winds down; a reader
  // that went away (a broken pipe) is a normal end, not a failure.
  int WriteError() const override { return channel_.WriteError(); }
  // The signal that ended the input, or 0.
  int TerminatingSignal() const override { return channel_.Signal(); }

 private:
  void SendScreen(const std::string& text);

  FdChannel channel_;
  // The text of the screen written last, and whether a line was read since.
  std::string lastScreen_;
  bool typedSinceScreen_ = true;
};

}  // namespace tarrow
