/*
 * Removes the first byte of a non-empty buffer, as 0 to 255.
 */
#include "console/fd_io.h"

namespace tarrow::fd_io {

int TakeByte(std::string& buffer) {
  unsigned char byte = static_cast<unsigned char>(buffer.front());
  buffer.erase(0, 1);
  return byte;
}

}  // namespace tarrow::fd_io
