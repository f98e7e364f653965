#include "console/plain_io.h"

#include <utility>

#include "console/keys.h"

namespace tarrow {

void PlainIo::Finish() { channel_.Send(std::exchange(unsent_, {})); }

// Every byte up to the line feed belongs to the line; a carriage return
// right before it belongs to the line end.
std::string PlainIo::ReadLine() {
  Finish();
  std::string line;
  for (int ch = channel_.ReadByte(); ch != key::kEndOfInput; ch = channel_.ReadByte()) {
    if (ch == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return line;
    }
    line += static_cast<char>(ch);
  }
  return line;
}

}  // namespace tarrow
