#pragma once

// The prompt's line editor: the keys of a shell prompt, history and Tab.

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarrow {

// What Tab may complete at the cursor: the word that begins at `wordStart`
// and runs up to the cursor may become one of `words` (in this order; the
// ones that begin with what is typed are offered). Words can be names of
// one thing: then the thing is offered once, by its shortest name that
// begins with what is typed, or else its shortest name. A name that would
// make the line too long is never offered.
struct Completion {
  std::size_t wordStart = 0;
  std::vector<std::string> words;
  // words[i] and words[j] name the same thing when things[i] == things[j];
  // when it is empty, every word is a thing of its own.
  std::vector<int> things;
  // A word completed on its own is followed by a blank, ready for the next.
  bool blankAfter = false;
};

// Given the line up to the cursor, what Tab may complete there.
using Completer = std::function<Completion(std::string_view beforeCursor)>;

// The lines entered at earlier prompts, newest last. Empty lines and a line
// equal to the newest are not kept; the oldest go beyond kLimit lines.
class LineHistory {
 public:
  static constexpr std::size_t kLimit = 200;

  void Add(std::string_view line);
  std::size_t Size() const { return lines_.size(); }
  // The line `back` entries before the newest (0: the newest).
  const std::string& Recent(std::size_t back) const { return lines_[lines_.size() - 1 - back]; }

 private:
  std::deque<std::string> lines_;
};

// The editing of one typed line, key by key (the keys of console/keys.h):
// printable characters are inserted at the cursor, and the usual keys of a
// shell prompt move the cursor, delete, walk the history and complete
// words. It knows nothing of the screen; the console shows Text() and
// Cursor() after every key.
class LineEditor {
 public:
  enum class Result { kEditing, kEntered, kEndOfInput };

  struct Options {
    // The longest line; further characters are refused.
    std::size_t capacity = 0;
    // Ctrl-D on an empty line ends the input (at a keyboard).
    bool controlDEnds = false;
    // Up and Down walk these lines; none when null.
    const LineHistory* history = nullptr;
    // Tab completes with this; when empty, a tab is an ordinary character.
    Completer completer;
  };

  explicit LineEditor(Options options) : options_(std::move(options)) {}

  Result Press(int key);

  enum class Edit;

  // The line; a tab in it is shown as a blank.
  const std::string& Text() const { return text_; }
  std::size_t Cursor() const { return cursor_; }
  // Whether the last key was refused because the line had no room for what
  // it would have added (the console rings the bell).
  bool Refused() const { return refused_; }
  // Whether the last key was a Tab that found several candidates, and
  // those candidates (to be listed, as a shell lists them).
  bool Listing() const { return listing_; }
  const std::vector<std::string>& Candidates() const { return candidates_; }

 private:
  void Apply(Edit edit);
  std::size_t WordStartBefore(std::size_t at) const;
  void Insert(char ch);
  void Erase(std::size_t from, std::size_t to);
  void Recall(std::size_t entry);
  void Complete();
  void Replace(std::size_t from, std::size_t to, const std::string& with);

  Options options_;
  bool refused_ = false;
  std::string text_;
  std::size_t cursor_ = 0;

  // History walking: 0 is the line being typed, n the n-th newest entry.
  std::size_t entry_ = 0;
  std::string typed_;

  // Tab cycling through several candidates; `cycle_` is the one shown
  // (candidates_.size(): the word as typed, before the first and after the
  // last).
  bool cycling_ = false;
  bool listing_ = false;
  std::vector<std::string> candidates_;
  std::size_t cycle_ = 0;
  std::size_t wordStart_ = 0;
  std::string typedWord_;
};

}  // namespace tarrow
