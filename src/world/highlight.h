#pragma once

// Where the "#" marks of the world file's texts start and end a highlighted
// word: the room screen and the look command draw by these runs, and the
// checker reads the highlighted words and the shown text from them.

#include <cstddef>
#include <string>
#include <string_view>

namespace tarrow::highlight {

// True for the characters that end a highlighted word of a room
// description: a blank, comma, hyphen or full stop.
constexpr bool EndsDescriptionWord(char ch) {
  return ch == ' ' || ch == ',' || ch == '-' || ch == '.';
}

// Cuts `text` into runs of one colour from `from` on and calls
// `each(run, highlighted, offset)` for each in order (`offset`: where the
// run starts in `text`; a run may be empty). A "#" is not shown; the
// character after it is shown whatever it is, and it and what follows are
// highlighted up to a character that `ends`.
template <class Ends, class Each>
void ForEachRun(std::string_view text, std::size_t from, Ends ends, Each each) {
  std::size_t runStart = 0;
  bool highlighted = false;
  auto run = [&](std::size_t end, std::size_t next) {
    each(text.substr(runStart, end - runStart), highlighted, runStart);
    runStart = next;
  };
  for (std::size_t at = from; at < text.size();) {  // `at`: the character to look at
    if (!highlighted) {
      at = text.find('#', at);
      if (at == std::string_view::npos) break;
    }
    if (text[at] == '#') {
      run(at, at + 1);
      at += 2;
      highlighted = true;
    } else if (ends(text[at])) {
      run(at, at);
      ++at;
      highlighted = false;
    } else {
      ++at;
    }
  }
  run(text.size(), text.size());
}

// A room description, up to its first "*": a "#" after a shown character
// starts a highlighted word, which a blank, comma, hyphen or full stop
// ends. The first character is shown as it is, a "#" too.
template <class Each>
void ForEachDescriptionRun(std::string_view description, Each each) {
  ForEachRun(description.substr(0, description.find('*')), 1, EndsDescriptionWord, each);
}

// A look text: any "#" starts a highlighted word, which a blank ends. A "#"
// at the very end leaves an empty highlighted run.
template <class Each>
void ForEachLookTextRun(std::string_view text, Each each) {
  ForEachRun(
      text, 0, [](char ch) { return ch == ' '; }, each);
}

// The text a room description shows, and a look text: without the "#"
// marks that the screen does not show.
inline std::string ShownDescription(std::string_view description) {
  std::string shown;
  ForEachDescriptionRun(description,
                        [&](std::string_view run, bool, std::size_t) { shown += run; });
  return shown;
}

inline std::string ShownLookText(std::string_view text) {
  std::string shown;
  ForEachLookTextRun(text, [&](std::string_view run, bool, std::size_t) { shown += run; });
  return shown;
}

}  // namespace tarrow::highlight
