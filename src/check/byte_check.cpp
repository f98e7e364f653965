// Bytes that the game cannot show as text: anything beyond plain ASCII (an
// editor's curly quotes and dashes, UTF-8 letters), which the screen shows
// as "?", and control bytes, which move or garble the text around them.
#include <cstdio>

#include "check/sections.h"

namespace tarrow::check {

namespace {

// Lines with such bytes reported one by one before the rest are summed up.
constexpr int kMostLinesReported = 20;

std::string Hex(unsigned char byte) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", byte);
  return text;
}

// The first byte of the line that cannot be shown, or npos. A tab is shown
// as blanks; a carriage return before the line feed is a Windows line end.
std::size_t FirstUnshowable(std::string_view line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    unsigned char byte = static_cast<unsigned char>(line[i]);
    if (byte == '\t') continue;
    if (byte == '\r' && i + 1 == line.size()) continue;
    if (byte < ' ' || byte > '~') return i;
  }
  return std::string_view::npos;
}

}  // namespace

void CheckBytes(std::string_view text, std::string_view file, std::vector<Fault>& faults) {
  FaultList list(faults, file);
  int reported = 0;
  int more = 0;
  int firstMore = 0;
  std::size_t start = 0;
  for (int line = 1; start < text.size(); ++line) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view content = text.substr(start, end - start);
    start = end + 1;
    std::size_t at = FirstUnshowable(content);
    if (at == std::string_view::npos) continue;
    if (reported == kMostLinesReported) {
      if (more++ == 0) firstMore = line;
      continue;
    }
    ++reported;
    unsigned char byte = static_cast<unsigned char>(content[at]);
    std::string where = " (" + Hex(byte) + ") in column " + std::to_string(at + 1);
    if (byte > '~' && byte != 0x7F) {
      list.Add(line, "a byte that is not plain ASCII" + where +
                         ": the game shows \"?\" in its place; write ' \" and - instead of "
                         "typographic quotes and dashes");
    } else {
      list.Add(line, "a control byte" + where +
                         ": the game does not show it as text, and it garbles the screen");
    }
  }
  if (more > 0) {
    list.Add(firstMore, "and " + std::to_string(more) +
                            " more lines with bytes that the game "
                            "cannot show");
  }
}

}  // namespace tarrow::check
