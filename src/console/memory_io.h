#pragma once

// The in-memory console back end of the tests.

#include <deque>
#include <string>
#include <vector>

#include "console/keys.h"
#include "console/screen.h"

namespace tarrow {

// The console back end of the tests: input comes from a script, pauses are
// recorded instead of slept, screen queries can be made to fail, and the
// screen can be captured at every wait.
class MemoryIo {
 public:
  // Queues what the player types at the next wait for input. Each call is
  // one burst of typing: text after its first line feed is type-ahead and
  // is lost when the game discards type-ahead. At a keyboard, "\r\n" in
  // one burst is one Enter, as a terminal's back end takes it.
  void Type(const std::string& keys);
  // The same with any keys, the named editing keys of key:: included.
  void TypeKeys(std::vector<int> keys) { script_.push_back(std::move(keys)); }

  // The next `count` screen queries fail (a negative count: all of them).
  void FailQueries(int count) { failingQueries_ = count; }

  // Keeps a copy of the screen at every pause and every wait for input.
  void RecordFrames(bool on) { recordFrames_ = on; }

  const std::vector<int>& Pauses() const { return pauses_; }
  int Bells() const { return bells_; }
  const std::vector<Screen>& Frames() const { return frames_; }
  // The screens captured at the waits for a line of input, in order.
  const std::vector<Screen>& Prompts() const { return prompts_; }
  // The screens the console handed over to keep, in order.
  const std::vector<Screen>& Kept() const { return kept_; }
  int UnreadBursts() const { return static_cast<int>(script_.size()); }

  bool FullScreen() const { return fullScreen_; }
  int WindowColumns() const { return windowCols_; }
  int WindowRows() const { return windowRows_; }

  // Back-end operations used by the console.
  void RequestWindowSize(int cols, int rows) {
    windowCols_ = cols;
    windowRows_ = rows;
  }
  void EnterFullScreen() { fullScreen_ = true; }
  // Keys come from a keyboard (the default) or, as from a file, are taken
  // as they are: Ctrl-D is then just a byte and Tab just a character.
  void SetKeyboard(bool on) { keyboard_ = on; }
  bool ControlDEndsInput() const { return keyboard_; }
  void Present(const Screen&) {}
  void WaitingForLine(const Screen& screen);
  void LineRead(const std::string&) {}
  void Keep(const Screen& screen) { kept_.push_back(screen); }
  int ReadKey();
  void DiscardTypeAhead() { current_.clear(); }
  void Bell() { ++bells_; }
  void Pause(int ms, const Screen& screen);
  bool QueryFails();

 private:
  std::deque<std::vector<int>> script_;
  std::deque<int> current_;
  std::vector<int> pauses_;
  std::vector<Screen> frames_;
  std::vector<Screen> prompts_;
  std::vector<Screen> kept_;
  int failingQueries_ = 0;
  int bells_ = 0;
  bool recordFrames_ = false;
  bool keyboard_ = true;
  bool fullScreen_ = false;
  int windowCols_ = 0;
  int windowRows_ = 0;
};

// The in-memory back end as a console holds it: a link to a MemoryIo that
// the test owns, scripts and inspects.
class MemoryIoLink {
 public:
  explicit MemoryIoLink(MemoryIo& io) : io_(&io) {}

  void RequestWindowSize(int cols, int rows) { io_->RequestWindowSize(cols, rows); }
  void EnterFullScreen() { io_->EnterFullScreen(); }
  bool ControlDEndsInput() const { return io_->ControlDEndsInput(); }
  void Present(const Screen& screen) { io_->Present(screen); }
  void WaitingForLine(const Screen& screen) { io_->WaitingForLine(screen); }
  void LineRead(const std::string& line) { io_->LineRead(line); }
  void Keep(const Screen& screen) { io_->Keep(screen); }
  int ReadKey() { return io_->ReadKey(); }
  void DiscardTypeAhead() { io_->DiscardTypeAhead(); }
  void Bell() { io_->Bell(); }
  void Pause(int ms, const Screen& screen) { io_->Pause(ms, screen); }
  bool QueryFails() { return io_->QueryFails(); }

 private:
  MemoryIo* io_;
};

}  // namespace tarrow
