#include "data/data_file.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <system_error>

#include "data/indexed_file.h"

namespace tarrow::data_file {

namespace {

constexpr int kEnd = std::char_traits<char>::eof();

// A read from the stream's buffer: on a stream that has already failed it
// fails at once, as a formatted read would; an input error from the buffer
// throws, and ends the read like any failed read of a stream.
template <class Result, class Read>
Result Guarded(std::istream& file, Result failed, Read read) {
  if (!file.good()) {
    file.setstate(std::ios::failbit);
    return failed;
  }
  try {
    return read();
  } catch (const std::ios_base::failure&) {
    file.setstate(std::ios::badbit);
    return failed;
  }
}

}  // namespace

bool Open(std::ifstream& file, const std::filesystem::path& path) {
  std::error_code error;
  // Opening a named pipe would wait for a writer; a device may never end.
  if (!std::filesystem::is_regular_file(path, error)) {
    file.setstate(std::ios::failbit);
    return false;
  }
  // Bytes as they are on every system: the readers take "\r\n" line ends
  // themselves, and the offsets of an index are the file's own.
  file.open(path, std::ios::in | std::ios::binary);
  if (!file) return false;
  file.peek();
  if (file.bad()) {
    file.close();
    file.setstate(std::ios::failbit);
    return false;
  }
  file.clear();
  return true;
}

void Rewind(std::istream& file) {
  file.clear();
  file.seekg(0, std::ios::beg);
}

bool ReadLine(std::istream& file, std::string& line) {
  line.clear();
  return Guarded(file, false, [&] {
    std::streambuf& in = *file.rdbuf();
    int ch = in.sgetc();
    if (ch == kEnd) {
      file.setstate(std::ios::eofbit | std::ios::failbit);
      return false;
    }
    while (ch != kEnd && ch != '\n') {
      if (line.size() < kLongestLine) line.push_back(static_cast<char>(ch));
      ch = in.snextc();
    }
    if (ch == kEnd) {
      file.setstate(std::ios::eofbit);
    } else {
      in.sbumpc();
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
  });
}

bool FindTagLine(std::istream& file, std::string_view tag) {
  // A file with an index seeks straight to the tag.
  if (auto* indexed = dynamic_cast<IndexedFile*>(&file)) {
    if (std::optional<bool> found = indexed->SeekTag(tag)) return *found;
  }
  Rewind(file);
  return Guarded(file, false, [&] {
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
  });
}

std::string ReadUntilStar(std::istream& file, bool* closed) {
  std::string text;
  bool found = false;
  if (!file.good()) {
    file.setstate(std::ios::failbit);
  } else {
    // A block at a time: the stream's getline copies straight from its
    // buffer up to the "*". A block that fills without one is kept (up to
    // the longest text) and the read goes on.
    char block[4096];
    for (;;) {
      file.getline(block, sizeof block, '*');
      const auto got = static_cast<std::size_t>(file.gcount());
      const bool full = file.fail() && !file.eof() && !file.bad() && got == sizeof block - 1;
      const bool star = !file.fail() && !file.eof();
      const std::size_t stored = star ? got - 1 : got;
      text.append(block, std::min(stored, kLongestText - std::min(kLongestText, text.size())));
      if (!full) {
        found = star;
        break;
      }
      file.clear();
    }
    // As getline: the end of the file fails the read only when nothing
    // came before it.
    if (!found && !file.bad()) {
      file.clear();
      file.setstate(text.empty() ? std::ios::eofbit | std::ios::failbit : std::ios::eofbit);
    }
  }
  if (closed != nullptr) *closed = found;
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

// Skips white space as a formatted read does; false (with the stream's
// end and failure set) when the file ends first or the stream has failed.
bool SkipSpace(std::istream& file) {
  return Guarded(file, false, [&] {
    std::streambuf& in = *file.rdbuf();
    int ch = in.sgetc();
    while (ch != kEnd && IsWhiteSpace(ch)) ch = in.snextc();
    if (ch == kEnd) {
      file.setstate(std::ios::eofbit | std::ios::failbit);
      return false;
    }
    return true;
  });
}

// The digits of a number, after its white space (see ReadNumber).
bool ReadDigits(std::istream& file, int& number) {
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

}  // namespace

// Straight from the stream's buffer: a formatted read (">>") would build a
// sentry and consult the locale for every word.
std::string ReadWord(std::istream& file) {
  std::string word;
  if (!SkipSpace(file)) return word;
  Guarded(file, 0, [&] {
    std::streambuf& in = *file.rdbuf();
    int ch = in.sgetc();
    while (ch != kEnd && !IsWhiteSpace(ch)) {
      if (word.size() < kLongestWord) word.push_back(static_cast<char>(ch));
      ch = in.snextc();
    }
    if (ch == kEnd) file.setstate(std::ios::eofbit);
    return 0;
  });
  return word;
}

bool ReadNumber(std::istream& file, int& number) {
  if (!SkipSpace(file)) return false;
  return Guarded(file, false, [&] { return ReadDigits(file, number); });
}

}  // namespace tarrow::data_file
