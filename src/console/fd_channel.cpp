/*
 * Buffers input for single-byte reads; bytes already buffered are still delivered after the input
 * has ended.
 */
#include "console/fd_channel.h"

#include <cerrno>

#include "console/fd_io.h"
#include "console/keys.h"

namespace tarrow {

int FdChannel::ReadByte() {
  while (input_.empty()) {
    if (ended_) return key::kEndOfInput;
    if (stops_.ReadSome(in_, input_) == 0) ended_ = true;
  }
  return fd_io::TakeByte(input_);
}

void FdChannel::DiscardTyped() {
  if (fd_io::DiscardTypedInput(in_)) input_.clear();
}

void FdChannel::Send(std::string_view text) {
  if (outputGone_ || text.empty()) return;
  errno = 0;
  if (fd_io::WriteAll(out_, text)) return;
  outputGone_ = true;
  ended_ = true;
  // A write can fail with errno left at 0, so EIO stands in to keep the failure visible.
  if (errno != EPIPE) writeError_ = errno != 0 ? errno : EIO;
}

}  // namespace tarrow
