#include "console/transcript_io.h"

namespace tarrow {

TranscriptIo::TranscriptIo(int inFd, int outFd) : channel_(inFd, outFd) {}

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
  channel_.Send("------------------------------------------------------------ screen\n" + text);
  lastScreen_ = text;
  typedSinceScreen_ = false;
}

void TranscriptIo::LineRead(const std::string& line) {
  channel_.Send("------------------------------------------------------------ typed: " + line +
                "\n");
  typedSinceScreen_ = true;
}

int TranscriptIo::ReadKey() { return channel_.ReadByte(); }

// Lines waiting in a file or a pipe are the player's moves, not type-ahead;
// only keys typed early at a real keyboard are dropped.
void TranscriptIo::DiscardTypeAhead() { channel_.DiscardTyped(); }

}  // namespace tarrow
