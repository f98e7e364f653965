#pragma once

// The in-memory console back end of the tests.

#include <deque>
#include <string>
#include <vector>

#include "console/back_end.h"
#include "console/keys.h"
#include "console/screen.h"

namespace tarrow::testing {

// The console back end of the tests: input comes from a script, pauses are
// recorded instead of slept, screen queries can be made to fail, and the
// screen can be captured at every wait.
class MemoryIo final : public BackEnd {
 public:
  // Queues what the player types at the next wait for input. Each call is
  // one burst of typing: text after its first line feed is type-ahead and
  // is lost when the game discards type-ahead. At a keyboard, "\r\n" in
  // one burst is one Enter, as a terminal's back end takes it.
  void Type(const std::string& keys);
  // The same with any keys, the named editing keys of key:: included.
  void TypeKeys(std::vector<int> keys) { script_.push_back(std::move(keys)); }
  // A burst typed before those queued already.
  void TypeFirst(const std::string& keys);
  // A burst typed during the next pause that a key can end
  // (ReadKeyWithin), not at a wait for input; without one, such a pause
  // runs out.
  void TypeDuringPause(const std::string& keys) {
    pauseScript_.emplace_back(keys.begin(), keys.end());
  }

  // The next `count` screen queries fail (a negative count: all of them),
  // after `after` more that answer.
  void FailQueries(int count, int after = 0) {
    failingQueries_ = count;
    answeringQueries_ = after;
  }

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
  // The bursts typed during pauses not yet read.
  int UnreadPauseBursts() const { return static_cast<int>(pauseScript_.size()); }

  bool FullScreen() const { return fullScreen_; }
  int WindowColumns() const { return windowCols_; }
  int WindowRows() const { return windowRows_; }

  // Keys come from a keyboard (the default) or, as from a file, are taken
  // as they are: Ctrl-D is then just a byte and Tab just a character.
  void SetKeyboard(bool on) { keyboard_ = on; }

  // Back-end operations used by the console.
  void RequestWindowSize(int cols, int rows) override {
    windowCols_ = cols;
    windowRows_ = rows;
  }
  void EnterFullScreen() override { fullScreen_ = true; }
  bool ControlDEndsInput() const override { return keyboard_; }
  void Present(const Screen&) override {}
  void WaitingForLine(const Screen& screen) override;
  void LineRead(const std::string&) override {}
  void Keep(const Screen& screen) override { kept_.push_back(screen); }
  int ReadKey() override;
  void DiscardTypeAhead() override { current_.clear(); }
  void Bell() override { ++bells_; }
  void Pause(int ms, const Screen& screen) override;
  int ReadKeyWithin(int ms, const Screen& screen) override;
  bool ScreenAnswers() override;
  int TerminatingSignal() const override { return 0; }
  int WriteError() const override { return 0; }

 private:
  std::deque<std::vector<int>> script_;
  std::deque<std::vector<int>> pauseScript_;
  std::deque<int> current_;
  std::vector<int> pauses_;
  std::vector<Screen> frames_;
  std::vector<Screen> prompts_;
  std::vector<Screen> kept_;
  int failingQueries_ = 0;
  int answeringQueries_ = 0;
  int bells_ = 0;
  bool recordFrames_ = false;
  bool keyboard_ = true;
  bool fullScreen_ = false;
  int windowCols_ = 0;
  int windowRows_ = 0;
};

}  // namespace tarrow::testing
