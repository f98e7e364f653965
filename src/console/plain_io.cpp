#include "console/plain_io.h"

#include <utility>

#include "console/keys.h"

namespace tarrow {

void PlainIo::Finish() { channel_.Send(std::exchange(unsent_, {})); }

// Every byte up to the line feed belongs to the line; a carriage return
// right before it belongs to the line end. Of a line longer than
// kLongestKept only its start is kept (it is too long for any command or
// answer all the same), so that endless input without a line end never
// fills the memory.
std::string PlainIo::ReadLine() {
  Finish();
  std::string line;
  for (int ch = channel_.ReadByte(); ch != key::kEndOfInput; ch = channel_.ReadByte()) {
    if (ch == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return line;
    }
    if (line.size() < kLongestKept) line += static_cast<char>(ch);
  }
  return line;
}

}  // namespace tarrow
