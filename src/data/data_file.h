#pragma once

#include <istream>
#include <string>
#include <string_view>

// Reading the game's text files. Every lookup starts again at the top of the
// file. Files are read as text: a carriage return before a line feed is
// dropped, so files saved with Windows line ends read the same.
namespace tarrow::data_file {

// Clears the stream's error state and goes back to its first byte.
void Rewind(std::istream& file);

// Reads one line without its line end; false at the end of the file.
bool ReadLine(std::istream& file, std::string& line);

// Rewinds and reads line by line until a line equals `tag` exactly; the
// stream then stands just after that line. False if the file ends first.
bool FindTagLine(std::istream& file, std::string_view tag);

// Reads every character up to the next "*", which is consumed but not
// kept. `closed` tells whether a "*" was found before the end of the file.
std::string ReadUntilStar(std::istream& file, bool* closed = nullptr);

// Reads one word (after skipping white space); empty at the end of file.
// The stream's state afterwards is that of `file >> word`.
std::string ReadWord(std::istream& file);

// Reads a whole number (after skipping white space) as `file >> number`
// does: an optional sign and decimal digits, stopping before the first
// other character. False, with the stream failed, when there is no number
// or it does not fit; `number` is then left alone.
bool ReadNumber(std::istream& file, int& number);

}  // namespace tarrow::data_file
