#include "console/line_editor.h"

#include <algorithm>

#include "console/keys.h"
#include "console/screen.h"

namespace tarrow {

namespace {

constexpr int Ctrl(char letter) { return letter - 'A' + 1; }

constexpr int kTab = '\t';
constexpr int kBackspace = 8;
constexpr int kRubout = 127;

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }

char Lower(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

bool BeginsWith(std::string_view word, std::string_view start, bool anyCase) {
  if (word.size() < start.size()) return false;
  for (std::size_t i = 0; i < start.size(); ++i) {
    if (anyCase ? Lower(word[i]) != Lower(start[i]) : word[i] != start[i]) return false;
  }
  return true;
}

// What to offer for `typed`: for each thing with a name that begins with
// it, in their order, the name to complete to (see Completion), each once;
// names longer than `room` are left out. Case counts, unless no name
// matches with it. `tooLong` tells whether a thing matched but none of its
// names fit.
std::vector<std::string> Matches(const Completion& completion, std::string_view typed,
                                 std::size_t room, bool& tooLong) {
  const std::vector<std::string>& words = completion.words;
  auto thingOf = [&](std::size_t i) {
    return completion.things.size() == words.size() ? completion.things[i] : static_cast<int>(i);
  };
  std::vector<std::string> found;
  tooLong = false;
  for (bool anyCase : {false, true}) {
    std::vector<int> things;
    for (std::size_t i = 0; i < words.size(); ++i) {
      if (words[i].empty() || !BeginsWith(words[i], typed, anyCase)) continue;
      if (std::find(things.begin(), things.end(), thingOf(i)) == things.end()) {
        things.push_back(thingOf(i));
      }
    }
    for (int thing : things) {
      const std::string* best = nullptr;
      bool bestBegins = false;
      for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (thingOf(i) != thing || word.empty() || word.size() > room) continue;
        bool begins = BeginsWith(word, typed, anyCase);
        if (best == nullptr || (begins && !bestBegins) ||
            (begins == bestBegins && word.size() < best->size())) {
          best = &word;
          bestBegins = begins;
        }
      }
      if (best == nullptr) {
        tooLong = true;
      } else if (std::find(found.begin(), found.end(), *best) == found.end()) {
        found.push_back(*best);
      }
    }
    if (!things.empty()) break;
  }
  return found;
}

std::string CommonBeginning(const std::vector<std::string>& words) {
  std::string common = words.front();
  for (const std::string& word : words) {
    std::size_t n = 0;
    while (n < common.size() && n < word.size() && common[n] == word[n]) ++n;
    common.resize(n);
  }
  return common;
}

}  // namespace

void LineHistory::Add(std::string_view line) {
  if (line.empty() || (!lines_.empty() && lines_.back() == line)) return;
  lines_.emplace_back(line);
  if (lines_.size() > kLimit) lines_.pop_front();
}

// What the editing keys do.
enum class LineEditor::Edit {
  kLeft,
  kRight,
  kHome,
  kEnd,
  kEraseBefore,
  kEraseAt,
  kEraseToStart,
  kEraseToEnd,
  kEraseWord,
  kOlder,
  kNewer,
  kTab,
};

namespace {

struct Binding {
  int key;
  LineEditor::Edit edit;
};

// Each edit has its named key and its control key, as at a shell prompt.
constexpr Binding kBindings[] = {
    {key::kLeft, LineEditor::Edit::kLeft},        {Ctrl('B'), LineEditor::Edit::kLeft},
    {key::kRight, LineEditor::Edit::kRight},      {Ctrl('F'), LineEditor::Edit::kRight},
    {key::kHome, LineEditor::Edit::kHome},        {Ctrl('A'), LineEditor::Edit::kHome},
    {key::kEnd, LineEditor::Edit::kEnd},          {Ctrl('E'), LineEditor::Edit::kEnd},
    {kBackspace, LineEditor::Edit::kEraseBefore}, {kRubout, LineEditor::Edit::kEraseBefore},
    {key::kDelete, LineEditor::Edit::kEraseAt},   {Ctrl('D'), LineEditor::Edit::kEraseAt},
    {Ctrl('U'), LineEditor::Edit::kEraseToStart}, {Ctrl('K'), LineEditor::Edit::kEraseToEnd},
    {Ctrl('W'), LineEditor::Edit::kEraseWord},    {key::kUp, LineEditor::Edit::kOlder},
    {Ctrl('P'), LineEditor::Edit::kOlder},        {key::kDown, LineEditor::Edit::kNewer},
    {Ctrl('N'), LineEditor::Edit::kNewer},        {kTab, LineEditor::Edit::kTab},
};

}  // namespace

LineEditor::Result LineEditor::Press(int key) {
  refused_ = false;
  if (key != kTab || !options_.completer) cycling_ = false;
  if (key == key::kEndOfInput) return Result::kEndOfInput;
  if (key == '\r' || key == '\n') return Result::kEntered;
  // Ctrl-D on an empty line ends the input where it is asked to; else it
  // deletes, as Delete does.
  if (key == Ctrl('D') && text_.empty() && options_.controlDEnds) return Result::kEndOfInput;
  for (const Binding& binding : kBindings) {
    if (binding.key == key) {
      Apply(binding.edit);
      return Result::kEditing;
    }
  }
  // Other control characters and keys mean nothing here; so do characters
  // beyond plain ASCII, which the screen cannot show.
  if (IsPrintable(key)) Insert(static_cast<char>(key));
  return Result::kEditing;
}

void LineEditor::Apply(Edit edit) {
  switch (edit) {
    case Edit::kLeft:
      if (cursor_ > 0) --cursor_;
      break;
    case Edit::kRight:
      if (cursor_ < text_.size()) ++cursor_;
      break;
    case Edit::kHome:
      cursor_ = 0;
      break;
    case Edit::kEnd:
      cursor_ = text_.size();
      break;
    case Edit::kEraseBefore:
      if (cursor_ > 0) Erase(cursor_ - 1, cursor_);
      break;
    case Edit::kEraseAt:
      if (cursor_ < text_.size()) Erase(cursor_, cursor_ + 1);
      break;
    case Edit::kEraseToStart:
      Erase(0, cursor_);
      break;
    case Edit::kEraseToEnd:
      Erase(cursor_, text_.size());
      break;
    case Edit::kEraseWord:
      Erase(WordStartBefore(cursor_), cursor_);
      break;
    case Edit::kOlder:
      if (options_.history != nullptr && entry_ < options_.history->Size()) Recall(entry_ + 1);
      break;
    case Edit::kNewer:
      if (options_.history != nullptr && entry_ > 0) Recall(entry_ - 1);
      break;
    case Edit::kTab:
      if (options_.completer) {
        Complete();
      } else {
        Insert('\t');
      }
      break;
  }
}

// The start of the word before `at`, and of the blanks after it.
std::size_t LineEditor::WordStartBefore(std::size_t at) const {
  while (at > 0 && IsBlank(text_[at - 1])) --at;
  while (at > 0 && !IsBlank(text_[at - 1])) --at;
  return at;
}

void LineEditor::Insert(char ch) {
  if (text_.size() >= options_.capacity) {
    refused_ = true;
    return;
  }
  text_.insert(cursor_, 1, ch);
  ++cursor_;
}

void LineEditor::Erase(std::size_t from, std::size_t to) {
  text_.erase(from, to - from);
  cursor_ = from;
}

// Leaving the line being typed for an older one keeps it, to come back to;
// a recalled line is a copy, so editing it changes nothing in the history.
void LineEditor::Recall(std::size_t entry) {
  if (entry_ == 0) typed_ = text_;
  entry_ = entry;
  text_ = entry == 0 ? typed_ : options_.history->Recent(entry - 1);
  if (text_.size() > options_.capacity) text_.resize(options_.capacity);
  cursor_ = text_.size();
}

// One candidate is completed (with a blank after it where the completion
// asks for one). Several: the first Tab completes their common beginning,
// each further Tab in a row shows the next candidate, round and round.
void LineEditor::Complete() {
  if (cycling_) {
    cycle_ = cycle_ + 1 < candidates_.size() ? cycle_ + 1 : 0;
    Replace(wordStart_, cursor_, candidates_[cycle_]);
    return;
  }
  Completion completion = options_.completer(std::string_view(text_).substr(0, cursor_));
  if (completion.wordStart > cursor_) return;
  std::string_view typed =
      std::string_view(text_).substr(completion.wordStart, cursor_ - completion.wordStart);
  std::size_t rest = text_.size() - typed.size();
  std::size_t room = options_.capacity > rest ? options_.capacity - rest : 0;
  bool tooLong = false;
  std::vector<std::string> found = Matches(completion, typed, room, tooLong);
  if (found.empty()) {
    refused_ = tooLong;
    return;
  }

  if (found.size() == 1) {
    Replace(completion.wordStart, cursor_, found.front());
    if (!completion.blankAfter || cursor_ != completion.wordStart + found.front().size()) return;
    if (cursor_ < text_.size() && text_[cursor_] == ' ') {
      ++cursor_;
    } else if (text_.size() < options_.capacity) {
      Insert(' ');
    }
    return;
  }

  std::string common = CommonBeginning(found);
  if (BeginsWith(common, typed, true)) Replace(completion.wordStart, cursor_, common);
  cycling_ = true;
  candidates_ = std::move(found);
  cycle_ = candidates_.size() - 1;  // the next Tab shows the first
  wordStart_ = completion.wordStart;
}

// Puts `with` in place of the text from `from` to `to` (the cursor), when
// the line has room for it; the cursor ends after it.
void LineEditor::Replace(std::size_t from, std::size_t to, const std::string& with) {
  if (text_.size() - (to - from) + with.size() > options_.capacity) return;
  text_.replace(from, to - from, with);
  cursor_ = from + with.size();
}

}  // namespace tarrow
