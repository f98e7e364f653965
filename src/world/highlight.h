#pragma once

// Where the "#" marks of the world file's texts start and end a highlighted
// word: the room screen and the look command draw by these runs, and the
// checker reads the highlighted words and the shown text from them.

#include <cstddef>
#include <string_view>

namespace tarrow::highlight {

// True for the characters that end a highlighted word of a room
// description: a blank, comma, hyphen or full stop.
constexpr bool EndsDescriptionWord(char ch) {
  return ch == ' ' || ch == ',' || ch == '-' || ch == '.';
}

// Cuts a room description, up to its first "*", into runs of one colour and
// calls `each(run, highlighted, offset)` for each in order (`offset`: where
// the run starts in `description`; a run may be empty). A "#" after a
// shown character is not shown: the character after it is shown whatever
// it is, and it and what follows are highlighted up to a character that
// EndsDescriptionWord. The first character is shown as it is, a "#" too.
template <class Each>
void ForEachDescriptionRun(std::string_view description, Each each) {
  std::string_view text = description.substr(0, description.find('*'));
  std::size_t runStart = 0;
  bool highlighted = false;
  auto run = [&](std::size_t end, std::size_t next) {
    each(text.substr(runStart, end - runStart), highlighted, runStart);
    runStart = next;
  };
  for (std::size_t at = 1; at < text.size();) {  // `at`: the character to look at
    if (!highlighted) {
      at = text.find('#', at);
      if (at == std::string_view::npos) break;
    }
    if (text[at] == '#') {
      run(at, at + 1);
      at += 2;
      highlighted = true;
    } else if (EndsDescriptionWord(text[at])) {
      run(at, at);
      ++at;
      highlighted = false;
    } else {
      ++at;
    }
  }
  run(text.size(), text.size());
}

// The same for a look text, whose rule differs: a "#" is never shown; the
// character after it is shown whatever it is, and it and what follows are
// highlighted up to the next blank. A "#" at the very end leaves an empty
// highlighted run.
template <class Each>
void ForEachLookTextRun(std::string_view text, Each each) {
  std::size_t runStart = 0;
  bool highlighted = false;
  auto run = [&](std::size_t end, std::size_t next) {
    each(text.substr(runStart, end - runStart), highlighted, runStart);
    runStart = next;
  };
  for (std::size_t at = 0; at < text.size();) {
    if (text[at] == '#') {
      run(at, at + 1);
      at += 2;
      highlighted = true;
    } else if (text[at] == ' ' && highlighted) {
      run(at, at);
      ++at;
      highlighted = false;
    } else {
      ++at;
    }
  }
  run(text.size(), text.size());
}

}  // namespace tarrow::highlight
