#pragma once

// Lines, tag lines and words of a data file, for the checker.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Read-only helpers of the data file checker: where the lines, the tag lines
// and the words of a data file stand, so that a fault can name its line.
namespace tarrow::check {

// A text cut into lines, numbered from 1 like an editor does.
class TextLines {
 public:
  explicit TextLines(std::string_view text);

  int Count() const { return static_cast<int>(starts_.size()); }
  // The line without its line end (a carriage return before it is dropped).
  std::string_view Line(int number) const;
  // The offset of the line's first byte; the end of the text after the last.
  std::size_t Start(int number) const;
  // The number of the line that holds the byte at `offset`.
  int LineAt(std::size_t offset) const;

 private:
  std::string_view text_;
  std::vector<std::size_t> starts_;
};

// A line whose whole content is a tag such as <Kitchen>: the game's searches
// take such a line as the start of the section named by it, wherever it
// stands.
struct TagLine {
  std::string tag;        // with its angle brackets
  int line = 0;           // the tag line's number
  std::size_t begin = 0;  // offset of the tag line
  std::size_t body = 0;   // offset of the line after it
  std::size_t end = 0;    // offset of the next tag line, or the end of the text
};

// Every tag line of the text, in file order.
std::vector<TagLine> ListTagLines(std::string_view text, const TextLines& lines);

struct WordAt {
  std::string_view word;
  std::size_t offset = 0;  // in the text the words were taken from
};

// The first `most` words of `text` from `from` on.
std::vector<WordAt> WordsFrom(std::string_view text, std::size_t from, std::size_t most);

// How many columns the line covers on the screen, its characters moving the
// cursor as the screen's do (console/screen.h).
int ShownWidth(std::string_view line);

// The lines of a shown text; lines after the last one that shows anything
// but blanks are left out, since nothing of them appears on the screen.
std::vector<std::string_view> ShownLines(std::string_view shown);

}  // namespace tarrow::check
