#include "data/data_file.h"

#include <limits>

namespace tarrow::data_file {

void Rewind(std::istream& file) {
  file.clear();
  file.seekg(0, std::ios::beg);
}

bool ReadLine(std::istream& file, std::string& line) {
  if (!std::getline(file, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

bool FindTagLine(std::istream& file, std::string_view tag) {
  Rewind(file);
  std::string line;
  for (;;) {
    // A line that does not start like the tag is skipped without being
    // copied: most lines of a file are text, not tags.
    int first = file.rdbuf()->sgetc();
    if (first == std::char_traits<char>::eof()) {
      file.setstate(std::ios::eofbit | std::ios::failbit);
      return false;
    }
    if (!tag.empty() && first != static_cast<unsigned char>(tag.front())) {
      file.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
      if (!file) return false;
      continue;
    }
    if (!ReadLine(file, line)) return false;
    if (line == tag) return true;
  }
}

std::string ReadUntilStar(std::istream& file, bool* closed) {
  std::string text;
  std::getline(file, text, '*');
  if (closed != nullptr) *closed = !file.eof() && !file.fail();
  // A carriage return before a line feed is a Windows line end.
  std::size_t kept = text.find('\r');
  if (kept == std::string::npos) return text;
  for (std::size_t i = kept; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    text[kept++] = text[i];
  }
  text.resize(kept);
  return text;
}

namespace {

// White space as the streams see it in the classic locale.
bool IsSpace(int ch) {
  return ch <= ' ' &&
         (ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r');
}

// Skips white space as a formatted read does; false (with the stream's
// end and failure set) when the file ends first or the stream has failed.
bool SkipSpace(std::istream& file) {
  if (!file.good()) {
    file.setstate(std::ios::failbit);
    return false;
  }
  std::streambuf& in = *file.rdbuf();
  int ch = in.sgetc();
  while (ch != std::char_traits<char>::eof() && IsSpace(ch)) ch = in.snextc();
  if (ch == std::char_traits<char>::eof()) {
    file.setstate(std::ios::eofbit | std::ios::failbit);
    return false;
  }
  return true;
}

}  // namespace

// Straight from the stream's buffer: a formatted read (">>") would build a
// sentry and consult the locale for every word.
std::string ReadWord(std::istream& file) {
  std::string word;
  if (!SkipSpace(file)) return word;
  std::streambuf& in = *file.rdbuf();
  int ch = in.sgetc();
  while (ch != std::char_traits<char>::eof() && !IsSpace(ch)) {
    word.push_back(static_cast<char>(ch));
    ch = in.snextc();
  }
  if (ch == std::char_traits<char>::eof()) file.setstate(std::ios::eofbit);
  return word;
}

bool ReadNumber(std::istream& file, int& number) {
  if (!SkipSpace(file)) return false;
  std::streambuf& in = *file.rdbuf();
  int ch = in.sgetc();
  bool negative = ch == '-';
  if (ch == '-' || ch == '+') ch = in.snextc();
  long long value = 0;
  bool digits = false;
  bool overflow = false;
  while (ch >= '0' && ch <= '9') {
    digits = true;
    value = value * 10 + (ch - '0');
    if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1) {
      overflow = true;
      value = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
    }
    ch = in.snextc();
  }
  if (ch == std::char_traits<char>::eof()) file.setstate(std::ios::eofbit);
  if (negative) value = -value;
  if (!digits || overflow || value > std::numeric_limits<int>::max() ||
      value < std::numeric_limits<int>::min()) {
    file.setstate(std::ios::failbit);
    return false;
  }
  number = static_cast<int>(value);
  return true;
}

}  // namespace tarrow::data_file
