/*
 * Cuts a text into numbered lines, tag sections and words, with byte offsets that LineAt turns
 * back into line numbers, and measures text as the screen shows it. ListTagLines relies on
 * TextLines built from the same text. Lines and words are views into the caller's text, which must
 * outlive them; tag names are copied.
 */
#include "check/text_scan.h"

#include <algorithm>

#include "console/screen.h"
#include "data/data_file.h"

namespace tarrow::check {

TextLines::TextLines(std::string_view text) : text_(text) {
  starts_.push_back(0);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A line feed at the very end opens no further line: "a\nb\n" gives starts 0 and 2. Empty text
    // still counts as one line.
    if (text[i] == '\n' && i + 1 < text.size()) starts_.push_back(i + 1);
  }
}

std::string_view TextLines::Line(int number) const {
  if (number < 1 || number > Count()) return {};
  std::size_t begin = Start(number);
  std::size_t end = Start(number + 1);
  std::string_view line = text_.substr(begin, end - begin);
  if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

std::size_t TextLines::Start(int number) const {
  if (number < 1) return 0;
  if (number > Count()) return text_.size();
  return starts_[static_cast<std::size_t>(number - 1)];
}

int TextLines::LineAt(std::size_t offset) const {
  auto after = std::upper_bound(starts_.begin(), starts_.end(), offset);
  return static_cast<int>(after - starts_.begin());
}

std::vector<TagLine> ListTagLines(std::string_view text, const TextLines& lines) {
  std::vector<TagLine> tags;
  for (int number = 1; number <= lines.Count(); ++number) {
    std::string_view line = lines.Line(number);
    if (line.size() < 3 || line.front() != '<' || line.back() != '>') continue;
    if (std::any_of(line.begin(), line.end(), data_file::IsWhiteSpace)) continue;
    TagLine tag;
    tag.tag = std::string(line);
    tag.line = number;
    tag.begin = lines.Start(number);
    tag.body = lines.Start(number + 1);
    // A section's end is known only once the next tag line turns up; the last one runs to the end
    // of the text.
    if (!tags.empty()) tags.back().end = tag.begin;
    tags.push_back(std::move(tag));
  }
  if (!tags.empty()) tags.back().end = text.size();
  return tags;
}

std::vector<WordAt> WordsFrom(std::string_view text, std::size_t from, std::size_t most) {
  std::vector<WordAt> words;
  // Without this clamp, a start past the end would slip by the equality test below and make substr
  // throw.
  std::size_t i = std::min(from, text.size());
  while (words.size() < most) {
    while (i < text.size() && data_file::IsWhiteSpace(text[i])) ++i;
    if (i == text.size()) break;
    std::size_t begin = i;
    while (i < text.size() && !data_file::IsWhiteSpace(text[i])) ++i;
    words.push_back(WordAt{text.substr(begin, i - begin), begin});
  }
  return words;
}

int ShownWidth(std::string_view line) {
  int column = 0;
  int widest = 0;
  for (char ch : line) {
    column = ColumnAfter(column, ch);
    widest = std::max(widest, column);
  }
  return widest;
}

std::vector<std::string_view> ShownLines(std::string_view shown) {
  std::vector<std::string_view> lines;
  std::size_t begin = 0;
  for (;;) {
    std::size_t end = shown.find('\n', begin);
    lines.push_back(shown.substr(begin, end == std::string_view::npos ? end : end - begin));
    if (end == std::string_view::npos) break;
    begin = end + 1;
  }
  // Only trailing blank lines go; inner ones stay, so an index still counts lines from the top.
  auto showsSomething = [](std::string_view line) {
    return line.find_first_not_of(" \t") != std::string_view::npos;
  };
  while (!lines.empty() && !showsSomething(lines.back())) lines.pop_back();
  return lines;
}

}  // namespace tarrow::check
