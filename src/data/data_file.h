#pragma once

// The readers of the game's data files: lines, tag lines, texts, words.

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <istream>
#include <string>
#include <string_view>

// Reading the game's text files. A lookup starts again at the top of the
// file, unless the file was opened with its index (indexed_file.h). Files
// are read as text: a carriage return before a line feed is
// dropped, so files saved with Windows line ends read the same.
namespace tarrow::data_file {

// The white space that separates the words of a data file, as the streams
// see it in the classic locale: blank, tab, line feed, vertical tab, form
// feed and carriage return.
constexpr bool IsWhiteSpace(int ch) {
  return ch <= ' ' &&
         (ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r');
}

// Opens a data file for reading. Only a regular file that can be read is
// opened: a folder, a named pipe or a device (a link to /dev/zero, say) is
// left closed, with the stream failed, like a missing file.
bool Open(std::ifstream& file, const std::filesystem::path& path);

// The most that one read keeps, so that a broken file cannot fill the
// memory: the rest of a longer line, text or word is passed over.
inline constexpr std::size_t kLongestLine = 4096;
inline constexpr std::size_t kLongestText = 65536;
inline constexpr std::size_t kLongestWord = 1024;

// None of the reads below throws: a file that fails while it is read (an
// input error of the disk) ends the read, with the stream's bad state set.

// Clears the stream's error state and goes back to its first byte.
void Rewind(std::istream& file);

// Reads one line without its line end; false at the end of the file.
// Only the first kLongestLine characters of a longer line are kept.
bool ReadLine(std::istream& file, std::string& line);

// Rewinds and reads line by line until a line equals `tag` exactly; the
// stream then stands just after that line. False if the file ends first.
// A file opened with its index (IndexedFile) seeks to the line instead.
bool FindTagLine(std::istream& file, std::string_view tag);

// Reads every character up to the next "*", which is consumed but not
// kept. `closed` tells whether a "*" was found before the end of the file.
// Only the first kLongestText characters are kept.
std::string ReadUntilStar(std::istream& file, bool* closed = nullptr);

// Reads one word (after skipping white space); empty at the end of file.
// Only the first kLongestWord characters of a longer word are kept.
// The stream's state afterwards is that of `file >> word`.
std::string ReadWord(std::istream& file);

// Reads a whole number (after skipping white space) as `file >> number`
// does: an optional sign and decimal digits, stopping before the first
// other character. False, with the stream failed, when there is no number
// or it does not fit; `number` is then left alone.
bool ReadNumber(std::istream& file, int& number);

}  // namespace tarrow::data_file
