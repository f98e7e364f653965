#include "console/console.h"

#include <cctype>

#include "console/keys.h"

namespace tarrow {

namespace {
constexpr int kCtrlD = 4;
constexpr int kBackspace = 8;
constexpr int kDelete = 127;
}  // namespace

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

int Console::TerminatingSignal() const {
  if (const auto* terminal = std::get_if<TerminalIo>(&io_)) {
    return terminal->TerminatingSignal();
  }
  return 0;
}

// Lets the player type one line: printable keys are echoed at the cursor in
// the current attribute, Backspace takes back the last one, Enter finishes
// the line. Other keys (the named editing keys among them) are ignored.
bool Console::FillLine() {
  if (ended_) return false;
  OnIo([&](auto& io) { io.WaitingForLine(screen_); });
  std::string line;
  for (;;) {
    OnIo([&](auto& io) { io.Present(screen_); });
    int byte = OnIo([](auto& io) { return io.ReadKey(); });
    bool controlD = byte == kCtrlD && line.empty() &&
                    OnIo([](auto& io) { return io.ControlDEndsInput(); });
    if (byte < 0 || controlD) {
      ended_ = true;
      if (line.empty()) return false;
      OnIo([&](auto& io) { io.LineRead(line); });
      pending_ = line;
      return true;
    }
    if (byte == '\r' || byte == '\n') {
      screen_.Put('\n');
      OnIo([&](auto& io) { io.LineRead(line); });
      pending_ = line + '\n';
      return true;
    }
    if (byte == kBackspace || byte == kDelete) {
      if (!line.empty()) {
        line.pop_back();
        EraseLastEcho();
      }
      continue;
    }
    if (byte < ' ' || byte > '~') continue;
    line += static_cast<char>(byte);
    screen_.Put(static_cast<char>(byte));
  }
}

void Console::EraseLastEcho() {
  Coord at = screen_.Cursor();
  if (at.col > 0) {
    --at.col;
  } else if (at.row > 0) {
    --at.row;
    at.col = kScreenWidth - 1;
  }
  screen_.At(at.col, at.row) = Cell{' ', screen_.CurrentAttribute()};
  screen_.SetCursor(at);
}

}  // namespace tarrow
