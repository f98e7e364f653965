#include "console/console.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <utility>

namespace tarrow {

void Console::SetWindowSize() { io_.RequestWindowSize(kScreenWidth, kScreenHeight); }

void Console::SwitchToFullScreen() { io_.EnterFullScreen(); }

void Console::ClearScreen() {
  if (!QueryScreen()) return;
  KeepScreen();
  screen_.Clear();
}

void Console::KeepScreen() {
  if (unkept_ && !passingFrame_) io_.Keep(screen_);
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
    if (!NextLine()) return key::kEndOfInput;
  }
  return static_cast<unsigned char>(pending_[pendingAt_++]);
}

int Console::ReadNonBlank() {
  for (;;) {
    int ch = ReadChar();
    if (ch == key::kEndOfInput || !std::isspace(ch)) return ch;
  }
}

void Console::SkipLine() {
  for (;;) {
    int ch = ReadChar();
    if (ch == key::kEndOfInput || ch == '\n') return;
  }
}

std::string Console::ReadLine() {
  std::string line;
  for (;;) {
    int ch = ReadChar();
    if (ch == key::kEndOfInput || ch == '\n') return line;
    line += static_cast<char>(ch);
  }
}

void Console::ExpectCommandLine(Completer completer, std::size_t longest, short listRow) {
  commandLine_ = true;
  completer_ = std::move(completer);
  longestCommand_ = longest;
  listRow_ = listRow;
}

void Console::DiscardTypeAhead() {
  pending_.clear();
  pendingAt_ = 0;
  io_.DiscardTypeAhead();
}

void Console::Pause(int milliseconds) {
  io_.Pause(milliseconds, screen_);
  passingFrame_ = false;
}

bool Console::PauseUntilEnter(int milliseconds) {
  passingFrame_ = false;
  if (ended_) {
    io_.Pause(milliseconds, screen_);
    return false;
  }
  DiscardTypeAhead();
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(milliseconds);
  for (int left = milliseconds;;) {
    const int key = io_.ReadKeyWithin(left, screen_);
    if (key == key::kNone) return false;
    if (key == key::kEndOfInput) {
      ended_ = true;
      return false;
    }
    if (key == '\r' || key == '\n') return true;
    // Another key: the page stands for the rest of its time.
    left = static_cast<int>(std::max<long long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count(), 0));
  }
}

void Console::FramePause(int milliseconds) {
  io_.Pause(milliseconds, screen_);
  passingFrame_ = true;
}

// Lets the player type one line. At a keyboard it is edited as LineEditor
// does and Enter (a carriage return or a line feed; the two together are
// one Enter, which the back end sees to) finishes it. Typing read from a
// file or a pipe is taken as it is (see FillLineAsRead).
bool Console::FillLine() {
  if (ended_) return false;
  bool command = std::exchange(commandLine_, false);
  Completer completer = std::exchange(completer_, Completer());
  std::size_t longest = std::exchange(longestCommand_, kNoLimit);
  short listRow = std::exchange(listRow_, short{-1});
  io_.WaitingForLine(screen_);

  // Only a keyboard edits, completes and ends the input with Ctrl-D.
  bool keyboard = io_.ControlDEndsInput();
  Coord start = screen_.Cursor();
  std::size_t room = static_cast<std::size_t>(std::max(0, kScreenWidth - 1 - start.col));
  if (!keyboard) return FillLineAsRead(start, room);
  LineEditor::Options options;
  options.capacity = command ? std::min(room, longest) : room;
  options.controlDEnds = true;
  if (command) {
    options.history = &history_;
    options.completer = std::move(completer);
  }
  LineEditor editor(std::move(options));
  std::size_t shown = 0;
  // One bell for a run of refused keys: a long paste rings once.
  bool rang = false;
  // The line as last shown: a key that changes nothing (one of a long
  // paste at a full line) is not shown again.
  std::string echoed;
  std::size_t echoedCursor = 0;

  for (;;) {
    io_.Present(screen_);
    int key = io_.ReadKey();
    LineEditor::Result result = editor.Press(key);
    if (editor.Refused() && !rang) io_.Bell();
    rang = editor.Refused();
    const bool listed = editor.Listing() && listRow >= 0;
    if (listed) ListCandidates(listRow, editor.Candidates());
    if (listed || editor.Cursor() != echoedCursor || editor.Text() != echoed) {
      Echo(start, editor.Text(), editor.Cursor(), shown);
      echoed = editor.Text();
      echoedCursor = editor.Cursor();
    }
    if (result == LineEditor::Result::kEditing) continue;

    std::string line = editor.Text();
    if (result == LineEditor::Result::kEndOfInput) {
      ended_ = true;
      if (line.empty()) return false;
      io_.LineRead(line);
      pending_ = line;
      return true;
    }
    screen_.SetCursor(Coord{static_cast<short>(start.col + line.size()), start.row});
    screen_.Put('\n');
    io_.LineRead(line);
    if (command) history_.Add(line);
    pending_ = line + '\n';
    return true;
  }
}

// A line from a file or a pipe: every byte up to the line feed is a
// character of the line, control characters and bytes beyond ASCII
// included; a carriage return right before the line feed belongs to the
// line end. What fits of it is shown where it was typed.
bool Console::FillLineAsRead(Coord start, std::size_t room) {
  std::string line;
  int typed = key::kEndOfInput;
  for (;;) {
    io_.Present(screen_);
    typed = io_.ReadKey();
    if (typed == key::kEndOfInput || typed == '\n') break;
    line += static_cast<char>(typed);
  }
  if (typed == '\n' && !line.empty() && line.back() == '\r') line.pop_back();
  std::size_t shown = 0;
  std::string_view visible = std::string_view(line).substr(0, std::min(line.size(), room));
  Echo(start, visible, visible.size(), shown);
  if (typed == key::kEndOfInput) {
    ended_ = true;
    if (line.empty()) return false;
    io_.LineRead(line);
    pending_ = line;
    return true;
  }
  screen_.Put('\n');
  io_.LineRead(line);
  pending_ = line + '\n';
  return true;
}

void Console::ListCandidates(short row, const std::vector<std::string>& candidates) {
  constexpr std::string_view kBetween = "  ";
  std::string list;
  for (const std::string& candidate : candidates) {
    const std::string shown = list.empty() ? candidate : std::string(kBetween) + candidate;
    if (list.size() + shown.size() > static_cast<std::size_t>(kScreenWidth - 1)) break;
    list += shown;
  }
  const Attribute attr = screen_.CurrentAttribute();
  for (int col = 0; col < kScreenWidth; ++col) {
    const std::size_t at = static_cast<std::size_t>(col);
    screen_.SetCell(col, row, Cell{at < list.size() ? Shown(list[at]) : ' ', attr});
  }
}

void Console::Echo(Coord start, std::string_view text, std::size_t cursor, std::size_t& shown) {
  Attribute attr = screen_.CurrentAttribute();
  for (std::size_t i = 0; i < std::max(text.size(), shown); ++i) {
    char ch = ' ';
    // Control characters and bytes beyond ASCII read from a file show as a
    // question mark.
    if (i < text.size() && text[i] != '\t') ch = Shown(text[i]);
    screen_.SetCell(start.col + static_cast<int>(i), start.row, Cell{ch, attr});
  }
  shown = text.size();
  screen_.SetCursor(Coord{static_cast<short>(start.col + cursor), start.row});
}

}  // namespace tarrow
