#include "data/indexed_file.h"

#include <cstring>
#include <system_error>
#include <vector>

#include "data/data_file.h"

namespace tarrow::data_file {

std::optional<IndexedFile::Stamp> IndexedFile::StampOf(const std::filesystem::path& path) {
  std::error_code error;
  Stamp stamp;
  stamp.size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  stamp.modified = std::filesystem::last_write_time(path, error);
  if (error) return std::nullopt;
  return stamp;
}

bool IndexedFile::OpenIndexed(const std::filesystem::path& path) {
  path_ = path;
  tags_.clear();
  stamp_.reset();
  if (is_open()) close();
  clear();
  if (!data_file::Open(static_cast<std::ifstream&>(*this), path)) return false;
  stamp_ = StampOf(path);
  BuildIndex();
  return true;
}

// One pass over the file in large blocks; only the lines that start with
// "<" are copied.
void IndexedFile::BuildIndex() {
  std::ifstream in;
  if (!data_file::Open(in, path_)) return;
  std::vector<char> block(1 << 16);
  std::string line;     // a tag line being gathered across blocks
  bool inTag = false;   // the current line starts with "<"
  bool atStart = true;  // the next character starts a line
  std::streamoff offset = 0;
  auto endLine = [&](std::streamoff next) {
    if (inTag) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      tags_.try_emplace(line, next);
      line.clear();
    }
    inTag = false;
    atStart = true;
  };
  while (in) {
    in.read(block.data(), static_cast<std::streamsize>(block.size()));
    std::size_t got = static_cast<std::size_t>(in.gcount());
    if (got == 0) break;
    const char* p = block.data();
    const char* end = p + got;
    while (p < end) {
      if (atStart) {
        atStart = false;
        inTag = *p == '<';
      }
      const char* newline = static_cast<const char*>(std::memchr(p, '\n', end - p));
      const char* stop = newline != nullptr ? newline : end;
      // Only the first kLongestLine characters of a line are compared.
      if (inTag && line.size() < kLongestLine) {
        line.append(p, std::min<std::size_t>(stop - p, kLongestLine - line.size()));
      }
      if (newline == nullptr) break;
      endLine(offset + (newline + 1 - block.data()));
      p = newline + 1;
    }
    offset += static_cast<std::streamoff>(got);
  }
  if (!atStart) endLine(offset);
}

std::optional<bool> IndexedFile::SeekTag(std::string_view tag) {
  if (tag.empty() || tag.front() != '<' || path_.empty()) return std::nullopt;
  // An edited file is opened again, and its index built again.
  std::optional<Stamp> now = StampOf(path_);
  if (!now || now != stamp_) {
    if (!now || !OpenIndexed(path_)) {
      setstate(std::ios::failbit);
      return false;
    }
  }
  clear();
  auto found = tags_.find(std::string(tag));
  if (found == tags_.end()) {
    setstate(std::ios::eofbit | std::ios::failbit);
    return false;
  }
  seekg(found->second, std::ios::beg);
  if (!*this) return false;
  return true;
}

bool Open(IndexedFile& file, const std::filesystem::path& path) { return file.OpenIndexed(path); }

}  // namespace tarrow::data_file
