#include "data/data_file.h"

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
  while (ReadLine(file, line)) {
    if (line == tag) return true;
  }
  return false;
}

std::string ReadUntilStar(std::istream& file, bool* closed) {
  std::string text;
  if (closed != nullptr) *closed = false;
  for (int ch = file.get(); ch != std::char_traits<char>::eof(); ch = file.get()) {
    if (ch == '*') {
      if (closed != nullptr) *closed = true;
      break;
    }
    if (ch == '\r' && file.peek() == '\n') continue;
    text += static_cast<char>(ch);
  }
  return text;
}

std::string ReadWord(std::istream& file) {
  std::string word;
  if (!(file >> word)) word.clear();
  return word;
}

}  // namespace tarrow::data_file
