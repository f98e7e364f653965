/*
 * Replays scripted typing one burst at a time and records prompts, pauses and, when asked, screens
 * for a test to inspect.
 */
#include "console/memory_io.h"

namespace tarrow {

void MemoryIo::WaitingForLine(const Screen& screen) {
  prompts_.push_back(screen);
  if (recordFrames_) frames_.push_back(screen);
}

int MemoryIo::ReadByte() {
  if (current_.empty()) {
    if (script_.empty()) return -1;
    current_ = std::move(script_.front());
    script_.pop_front();
    // The empty burst is already off the script, so a later call reads on with the next one.
    if (current_.empty()) return -1;  // an empty burst ends the input
  }
  unsigned char byte = static_cast<unsigned char>(current_.front());
  current_.erase(0, 1);
  return byte;
}

void MemoryIo::Pause(int ms, const Screen& screen) {
  pauses_.push_back(ms);
  if (recordFrames_) frames_.push_back(screen);
}

bool MemoryIo::QueryFails() {
  if (failingQueries_ == 0) return false;
  // A count of 2 fails two queries and then stops; a negative count is never lowered, so it keeps
  // failing them.
  if (failingQueries_ > 0) --failingQueries_;
  return true;
}

}  // namespace tarrow
