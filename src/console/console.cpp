#include "console/console.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace tarrow {

void Console::SetWindowSize() {
  OnIo([](auto& io) { io.RequestWindowSize(kScreenWidth, kScreenHeight); });
}

void Console::SwitchToFullScreen() {
  OnIo([](auto& io) { io.EnterFullScreen(); });
}

bool Console::QueryScreenInfo(ScreenInfo& info) {
  if (OnIo([](auto& io) { return io.QueryFails(); })) return false;
  info.size = Coord{kScreenWidth, kScreenHeight};
  info.cursor = screen_.Cursor();
  info.attribute = screen_.CurrentAttribute();
  return true;
}

void Console::ClearScreen() {
  ScreenInfo info;
  if (!QueryScreenInfo(info)) return;
  KeepScreen();
  screen_.Clear();
}

void Console::KeepScreen() {
  if (unkept_ && !passingFrame_) OnIo([&](auto& io) { io.Keep(screen_); });
  unkept_ = false;
  passingFrame_ = false;
}

bool Console::NextLine() {
  if (ended_) {
    KeepScreen();
    return false;
  }
  bool got = FillLine();
  // The screen went out with the wait for the line.
  unkept_ = false;
  passingFrame_ = false;
  return got;
}

int Console::ReadChar() {
  if (pendingAt_ >= pending_.size()) {
    pending_.clear();
    pendingAt_ = 0;
    if (!NextLine()) return kEndOfInput;
  }
  return static_cast<unsigned char>(pending_[pendingAt_++]);
}

int Console::ReadNonBlank() {
  for (;;) {
    int ch = ReadChar();
    if (ch == kEndOfInput || !std::isspace(ch)) return ch;
  }
}

void Console::SkipLine() {
  for (;;) {
    int ch = ReadChar();
    if (ch == kEndOfInput || ch == '\n') return;
  }
}

std::string Console::ReadLine() {
  std::string line;
  for (;;) {
    int ch = ReadChar();
    if (ch == kEndOfInput || ch == '\n') return line;
    line += static_cast<char>(ch);
  }
}

void Console::ExpectCommandLine(Completer completer) {
  commandLine_ = true;
  completer_ = std::move(completer);
}

void Console::DiscardTypeAhead() {
  pending_.clear();
  pendingAt_ = 0;
  OnIo([](auto& io) { io.DiscardTypeAhead(); });
}

void Console::Pause(int milliseconds) {
  OnIo([&](auto& io) { io.Pause(milliseconds, screen_); });
  passingFrame_ = false;
}

void Console::FramePause(int milliseconds) {
  OnIo([&](auto& io) { io.Pause(milliseconds, screen_); });
  passingFrame_ = true;
}

int Console::WriteError() const {
  if (const auto* transcript = std::get_if<TranscriptIo>(&io_)) return transcript->WriteError();
  return 0;
}

int Console::TerminatingSignal() const {
  if (const auto* native = std::get_if<NativeIo>(&io_)) {
    return native->TerminatingSignal();
  }
  return 0;
}

// Lets the player type one line, edited as LineEditor does; Enter (a line
// feed, a carriage return, or both together as a file may end its lines)
// finishes it.
bool Console::FillLine() {
  if (ended_) return false;
  bool command = std::exchange(commandLine_, false);
  Completer completer = std::exchange(completer_, Completer());
  OnIo([&](auto& io) { io.WaitingForLine(screen_); });

  // Only a keyboard completes and ends the input with Ctrl-D; typing read
  // from a file is taken as it is.
  bool keyboard = OnIo([](auto& io) { return io.ControlDEndsInput(); });
  Coord start = screen_.Cursor();
  LineEditor::Options options;
  options.capacity = static_cast<std::size_t>(std::max(0, kScreenWidth - 1 - start.col));
  options.controlDEnds = keyboard;
  if (command) {
    options.history = &history_;
    if (keyboard) options.completer = std::move(completer);
  }
  LineEditor editor(std::move(options));
  std::size_t shown = 0;

  for (;;) {
    OnIo([&](auto& io) { io.Present(screen_); });
    int key = OnIo([](auto& io) { return io.ReadKey(); });
    if (std::exchange(afterCarriageReturn_, false) && key == '\n') continue;
    LineEditor::Result result = editor.Press(key);
    Echo(start, editor, shown);
    if (result == LineEditor::Result::kEditing) continue;

    std::string line = editor.Text();
    if (result == LineEditor::Result::kEndOfInput) {
      ended_ = true;
      if (line.empty()) return false;
      OnIo([&](auto& io) { io.LineRead(line); });
      pending_ = line;
      return true;
    }
    afterCarriageReturn_ = key == '\r';
    screen_.SetCursor(Coord{static_cast<short>(start.col + line.size()), start.row});
    screen_.Put('\n');
    OnIo([&](auto& io) { io.LineRead(line); });
    if (command) history_.Add(line);
    pending_ = line + '\n';
    return true;
  }
}

void Console::Echo(Coord start, const LineEditor& editor, std::size_t& shown) {
  const std::string& text = editor.Text();
  Attribute attr = screen_.CurrentAttribute();
  for (std::size_t i = 0; i < std::max(text.size(), shown); ++i) {
    char ch = i < text.size() && text[i] != '\t' ? text[i] : ' ';
    screen_.At(start.col + static_cast<int>(i), start.row) = Cell{ch, attr};
  }
  shown = text.size();
  screen_.SetCursor(Coord{static_cast<short>(start.col + editor.Cursor()), start.row});
}

}  // namespace tarrow
