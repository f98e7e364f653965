#include "console/transcript_io.h"

#include <cerrno>

#include "console/fd_io.h"
#include "console/keys.h"

namespace tarrow {

TranscriptIo::TranscriptIo(int inFd, int outFd) : in_(inFd), out_(outFd) {}

std::string TranscriptIo::ScreenText(const Screen& screen) {
  int last = kScreenHeight - 1;
  while (last >= 0 && screen.RowLength(last) == 0) --last;
  std::string text;
  text.reserve(static_cast<std::size_t>(last + 1) * (kScreenWidth + 1));
  for (int row = 0; row <= last; ++row) {
    screen.AppendRowText(row, text);
    text += '\n';
  }
  return text;
}

void TranscriptIo::WaitingForLine(const Screen& screen) { SendScreen(ScreenText(screen)); }

void TranscriptIo::Keep(const Screen& screen) {
  std::string text = ScreenText(screen);
  if (!text.empty()) SendScreen(text);
}

void TranscriptIo::SendScreen(const std::string& text) {
  if (!typedSinceScreen_ && text == lastScreen_) return;
  Send("------------------------------------------------------------ screen\n" + text);
  lastScreen_ = text;
  typedSinceScreen_ = false;
}

void TranscriptIo::LineRead(const std::string& line) {
  Send("------------------------------------------------------------ typed: " + line + "\n");
  typedSinceScreen_ = true;
}

int TranscriptIo::ReadKey() {
  while (input_.empty()) {
    if (ended_) return key::kEndOfInput;
    int got = stops_.ReadSome(in_, input_);
    if (got == 0) ended_ = true;
  }
  return fd_io::TakeByte(input_);
}

// Lines waiting in a file or a pipe are the player's moves, not type-ahead;
// only keys typed early at a real keyboard are dropped.
void TranscriptIo::DiscardTypeAhead() {
  if (fd_io::DiscardTypedInput(in_)) input_.clear();
}

void TranscriptIo::Send(const std::string& text) {
  if (outputGone_) return;
  errno = 0;
  if (fd_io::WriteAll(out_, text)) return;
  outputGone_ = true;
  ended_ = true;
  if (errno != EPIPE) writeError_ = errno != 0 ? errno : EIO;
}

}  // namespace tarrow
