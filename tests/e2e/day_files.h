#pragma once

// The files of saved days as the end-to-end tests look at them: folders of
// a test's own, whole days, and the tally of games that ended together.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/saved_day.h"

namespace tarrow::e2e {

namespace fs = std::filesystem;

// A folder of the test's own, removed afterwards.
class Scratch {
 public:
  Scratch() {
    char folder[] = "/tmp/tarrow-days-XXXXXX";
    if (mkdtemp(folder) != nullptr) path_ = folder;
  }
  ~Scratch() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

inline std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  return text.str();
}

inline void WriteFile(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// Whether `file` is a plain file holding a whole day.
inline ::testing::AssertionResult WholeDay(const fs::path& file) {
  if (fs::is_symlink(file) || !fs::is_regular_file(file)) {
    return ::testing::AssertionFailure() << file << " is not a plain file";
  }
  DayState day;
  std::uint32_t data = 0;
  if (ParseDay(ReadFile(file), day, data) != DayParse::kRead) {
    return ::testing::AssertionFailure() << file << " is torn:\n" << ReadFile(file);
  }
  return ::testing::AssertionSuccess();
}

// What the days of games that ended together came to, over many pairs.
struct Tally {
  int pairs = 0;
  int torn = 0;         // files of days that do not read as a whole day
  int noDay = 0;        // pairs that left no whole day
  int bothKept = 0;     // pairs whose two days were both kept
  int toldFailure = 0;  // games that said they could not keep their day

  // Counts the days in `folder`: the kept day and those set aside.
  void Count(const fs::path& folder) {
    ++pairs;
    int whole = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
      const std::string name = entry.path().filename().string();
      if (name != "autosave" && !name.starts_with("other-")) continue;
      if (WholeDay(entry.path())) {
        ++whole;
      } else {
        ++torn;
      }
    }
    if (whole == 0) ++noDay;
    if (whole == 2) ++bothKept;
  }
  void Print(const char* what) const {
    std::printf(
        "%s: %d pairs, %d torn files, %d pairs with no day kept, %d with both days kept, "
        "%d games told they could not keep theirs\n",
        what, pairs, torn, noDay, bothKept, toldFailure);
  }
};

// How many pairs a run of the race tests plays: TARROW_RACE_PAIRS, or
// `usual` (the measurement runs 200).
inline int Pairs(int usual) {
  const char* asked = std::getenv("TARROW_RACE_PAIRS");
  return asked != nullptr && std::atoi(asked) > 0 ? std::atoi(asked) : usual;
}

}  // namespace tarrow::e2e
