#include "support/memory_io.h"

namespace tarrow::testing {

void MemoryIo::WaitingForLine(const Screen& screen) {
  prompts_.push_back(screen);
  if (recordFrames_) frames_.push_back(screen);
}

void MemoryIo::Type(const std::string& keys) {
  std::vector<int> burst;
  burst.reserve(keys.size());
  for (char ch : keys) burst.push_back(static_cast<unsigned char>(ch));
  script_.push_back(std::move(burst));
}

void MemoryIo::TypeFirst(const std::string& keys) {
  Type(keys);
  script_.push_front(std::move(script_.back()));
  script_.pop_back();
}

int MemoryIo::ReadKey() {
  if (current_.empty()) {
    if (script_.empty()) return key::kEndOfInput;
    const std::vector<int>& burst = script_.front();
    current_.assign(burst.begin(), burst.end());
    script_.pop_front();
    if (current_.empty()) return key::kEndOfInput;  // an empty burst ends the input
  }
  int next = current_.front();
  current_.pop_front();
  if (keyboard_ && next == '\r' && !current_.empty() && current_.front() == '\n') {
    current_.pop_front();
  }
  return next;
}

void MemoryIo::Pause(int ms, const Screen& screen) {
  pauses_.push_back(ms);
  if (recordFrames_) frames_.push_back(screen);
}

// The pause is recorded as any other; a burst typed during it is read from
// its first key on, the keys after one all at once.
int MemoryIo::ReadKeyWithin(int ms, const Screen& screen) {
  if (!current_.empty()) return ReadKey();
  Pause(ms, screen);
  if (!pauseScript_.empty()) {
    current_.assign(pauseScript_.front().begin(), pauseScript_.front().end());
    pauseScript_.pop_front();
  }
  if (current_.empty()) return key::kNone;
  return ReadKey();
}

bool MemoryIo::ScreenAnswers() {
  if (answeringQueries_ > 0) {
    --answeringQueries_;
    return true;
  }
  if (failingQueries_ == 0) return true;
  if (failingQueries_ > 0) --failingQueries_;
  return false;
}

}  // namespace tarrow::testing
