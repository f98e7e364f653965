#include "console/transcript_io.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>

namespace tarrow {

TranscriptIo::TranscriptIo(int inFd, int outFd) : in_(inFd), out_(outFd) {}

std::string TranscriptIo::ScreenText(const Screen& screen) {
  int last = kScreenHeight - 1;
  while (last >= 0 && screen.RowText(last).empty()) --last;
  std::string text;
  for (int row = 0; row <= last; ++row) text += screen.RowText(row) + "\n";
  return text;
}

void TranscriptIo::WaitingForLine(const Screen& screen) {
  Send("------------------------------------------------------------ screen\n" +
       ScreenText(screen));
}

void TranscriptIo::LineRead(const std::string& line) {
  Send("------------------------------------------------------------ typed: " + line + "\n");
}

int TranscriptIo::ReadByte() {
  while (input_.empty()) {
    if (ended_) return -1;
    char buffer[4096];
    ssize_t n = read(in_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ended_ = true;
      return -1;
    }
    input_.append(buffer, static_cast<std::size_t>(n));
  }
  unsigned char byte = static_cast<unsigned char>(input_.front());
  input_.erase(0, 1);
  return byte;
}

// Lines waiting in a file or a pipe are the player's moves, not type-ahead;
// only keys typed early at a real keyboard are dropped.
void TranscriptIo::DiscardTypeAhead() {
  if (isatty(in_)) {
    input_.clear();
    tcflush(in_, TCIFLUSH);
  }
}

void TranscriptIo::Send(const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t n = write(out_, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace tarrow
