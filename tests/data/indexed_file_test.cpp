#include "data/indexed_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/data_file.h"

namespace tarrow {
namespace {

namespace fs = std::filesystem;

// A data file in the temporary folder, removed when the test ends.
class TempFile {
 public:
  explicit TempFile(const std::string& content) {
    static std::atomic<int> count{0};
    path_ = fs::temp_directory_path() /
            ("tarrow-indexed-" + std::to_string(getpid()) + "-" + std::to_string(count++));
    Write(content);
  }
  ~TempFile() {
    std::error_code ignored;
    fs::remove(path_, ignored);
  }
  void Write(const std::string& content) const {
    std::ofstream(path_, std::ios::binary | std::ios::trunc) << content;
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// What a lookup gives: whether the tag was found, and the text after it.
struct Found {
  bool found;
  std::string text;
  friend bool operator==(const Found&, const Found&) = default;
};

std::ostream& operator<<(std::ostream& out, const Found& f) {
  return out << (f.found ? "found: " : "not found: ") << f.text;
}

Found Lookup(std::istream& file, const std::string& tag) {
  Found f{data_file::FindTagLine(file, tag), ""};
  if (f.found) f.text = data_file::ReadUntilStar(file);
  return f;
}

// The index finds what a search from the top finds, on files with the edge
// cases of tag lines: first and last line, no line end at the end, a
// Windows line end, a tag twice, a tag-like line inside a text, a line
// longer than a read keeps.
TEST(IndexedFile, FindsWhatASearchFromTheTopFinds) {
  const std::string longTag = "<" + std::string(data_file::kLongestLine + 10, 'x') + ">";
  const std::vector<std::string> files = {
      "<First>\none*\n<Second>\ntwo*\n<Last>",
      "<A>\r\nwindows\r\nlines*\r\n<B>\r\nb*\r\n",
      "<Twice>\nfirst*\n<Twice>\nsecond*\n",
      "text before\n <Indented>\nnot a tag line*\n<Indented>\ntag*\n",
      "<Outer>\nsays\n<Inner>\nin the text*\n<Inner>\nlater*\n",
      longTag + "\ncut*\n<After>\nafter*",
      "",
      "\n\n<\n<>\nempty tag*\n",
  };
  const std::vector<std::string> tags = {"<First>",
                                         "<Second>",
                                         "<Last>",
                                         "<A>",
                                         "<B>",
                                         "<Twice>",
                                         "<Indented>",
                                         "<Inner>",
                                         "<Outer>",
                                         longTag,
                                         longTag.substr(0, data_file::kLongestLine),
                                         "<After>",
                                         "<>",
                                         "<",
                                         "<Missing>",
                                         "Indented>",
                                         "text before",
                                         "",
                                         "<first>"};
  for (const std::string& content : files) {
    TempFile file(content);
    data_file::IndexedFile indexed;
    ASSERT_TRUE(data_file::Open(indexed, file.Path()));
    std::ifstream plain(file.Path(), std::ios::binary);
    for (const std::string& tag : tags) {
      SCOPED_TRACE("file: " + content.substr(0, 40) + " tag: " + tag.substr(0, 20));
      EXPECT_EQ(Lookup(indexed, tag), Lookup(plain, tag));
    }
  }
}

// The record is read from the file at every lookup, and a file changed
// since it was opened is indexed again: edited in place with the same size
// (only its time tells), or written anew with the records moved.
TEST(IndexedFile, AnEditedFileIsSeen) {
  TempFile file("<Room>\nold text*\n<Other>\nother*\n");
  data_file::IndexedFile indexed;
  ASSERT_TRUE(data_file::Open(indexed, file.Path()));
  EXPECT_EQ(Lookup(indexed, "<Room>"), (Found{true, "old text"}));

  // The same size, the text changed: read again from the file.
  const auto opened = fs::last_write_time(file.Path());
  file.Write("<Room>\nnew text*\n<Other>\nother*\n");
  fs::last_write_time(file.Path(), opened);
  EXPECT_EQ(Lookup(indexed, "<Room>"), (Found{true, "new text"}));

  // The same size, the records swapped, and a new time: indexed again.
  file.Write("<Other>\nother*\n<Room>\nnew text*\n");
  fs::last_write_time(file.Path(), opened + std::chrono::seconds(5));
  EXPECT_EQ(Lookup(indexed, "<Room>"), (Found{true, "new text"}));
  EXPECT_EQ(Lookup(indexed, "<Other>"), (Found{true, "other"}));

  // Another size: a record added at the top, one taken away.
  file.Write("<New>\nnew room*\n<Room>\nlonger text than before*\n");
  EXPECT_EQ(Lookup(indexed, "<New>"), (Found{true, "new room"}));
  EXPECT_EQ(Lookup(indexed, "<Room>"), (Found{true, "longer text than before"}));
  EXPECT_FALSE(Lookup(indexed, "<Other>").found);
}

// A file that goes away is a failed lookup, not a crash; one that is not a
// file is not opened, as data_file::Open refuses it.
TEST(IndexedFile, AFileRemovedOrNotAFileFailsTheLookup) {
  data_file::IndexedFile indexed;
  {
    TempFile file("<Room>\ntext*\n");
    ASSERT_TRUE(data_file::Open(indexed, file.Path()));
  }
  EXPECT_FALSE(data_file::FindTagLine(indexed, "<Room>"));
  EXPECT_TRUE(indexed.fail());

  data_file::IndexedFile folder;
  EXPECT_FALSE(data_file::Open(folder, fs::temp_directory_path()));
  EXPECT_FALSE(data_file::FindTagLine(folder, "<Room>"));
}

}  // namespace
}  // namespace tarrow
