#include "data/save_file.h"

#include <fstream>
#include <system_error>

namespace tarrow::save_file {

ReadResult Read(const std::filesystem::path& file, std::string& content) {
  std::error_code error;
  if (!std::filesystem::exists(file, error))
    return error ? ReadResult::kUnreadable : ReadResult::kMissing;
  if (!std::filesystem::is_regular_file(file, error)) return ReadResult::kUnreadable;
  std::ifstream in(file, std::ios::binary);
  if (!in) return ReadResult::kUnreadable;
  content.clear();
  char buffer[4096];
  while (in) {
    in.read(buffer, sizeof buffer);
    content.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (content.size() > kLargestFile) return ReadResult::kTooLarge;
  }
  if (in.bad()) return ReadResult::kUnreadable;
  return ReadResult::kRead;
}

bool Remove(const std::filesystem::path& file) {
  std::error_code error;
  std::filesystem::remove(file, error);
  return !error;
}

}  // namespace tarrow::save_file
