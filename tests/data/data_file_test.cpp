#include "data/data_file.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace tarrow {
namespace {

// The readers take words and numbers from the stream's buffer themselves;
// they must leave the stream exactly as the formatted reads would.
struct Read {
  std::vector<std::string> values;
  bool eof, fail;
  friend bool operator==(const Read&, const Read&) = default;
};

std::ostream& operator<<(std::ostream& out, const Read& read) {
  for (const std::string& v : read.values) out << '[' << v << ']';
  return out << " eof=" << read.eof << " fail=" << read.fail;
}

// Reads word, number, word, number... until a read fails.
template <class ReadWordF, class ReadNumberF>
Read Alternate(const std::string& text, ReadWordF readWord, ReadNumberF readNumber) {
  std::istringstream in(text);
  Read read;
  for (int i = 0; i < 8; ++i) {
    std::string value;
    if (i % 2 == 0) {
      if (!readWord(in, value)) break;
    } else {
      int number = 0;
      if (!readNumber(in, number)) break;
      value = std::to_string(number);
    }
    read.values.push_back(value);
  }
  read.eof = in.eof();
  read.fail = in.fail();
  return read;
}

TEST(DataFileTest, WordsAndNumbersReadAsTheFormattedReadsDo) {
  const std::string cases[] = {
      "north 1\nsouth 2\n",
      "  \t\r\nwait   9",                 // no line end at the end
      "take 5\r\nuse 6\r\n",             // Windows line ends
      "look\v11\fhelp +15 quit -10",     // every white space, signs
      "go 12abc 7",                      // a number stops before a letter
      "go x",                            // no number at all
      "go -",                            // a sign alone
      "go 99999999999 3",                // too big for an int
      "go 2147483647 a -2147483648 b",   // the limits themselves
      "go 2147483648",                   // one past
      "",                                // nothing
      "   \n",                           // only white space
      "caf\xc3\xa9 1 \xa0x 2",           // bytes above 127 are not blanks
  };
  auto ourWord = [](std::istream& in, std::string& w) {
    w = data_file::ReadWord(in);
    return !w.empty();
  };
  auto ourNumber = [](std::istream& in, int& n) { return data_file::ReadNumber(in, n); };
  auto theirWord = [](std::istream& in, std::string& w) { return static_cast<bool>(in >> w); };
  auto theirNumber = [](std::istream& in, int& n) { return static_cast<bool>(in >> n); };
  for (const std::string& text : cases) {
    EXPECT_EQ(Alternate(text, ourWord, ourNumber), Alternate(text, theirWord, theirNumber))
        << "input: " << text;
  }
}

TEST(DataFileTest, ReadWordOnAFailedStreamReadsNothing) {
  std::istringstream in("word");
  in.setstate(std::ios::failbit);
  EXPECT_EQ(data_file::ReadWord(in), "");
  in.clear();
  EXPECT_EQ(data_file::ReadWord(in), "word");
  EXPECT_TRUE(in.eof());
  EXPECT_FALSE(in.fail());
}

TEST(DataFileTest, FindTagLineMatchesWholeLinesOnly) {
  struct Case {
    std::string file, tag;
    bool found;
    std::string after;  // the next line once found
  };
  const Case cases[] = {
      {"<A>\ntext\n<B>\nb text\n", "<B>", true, "b text"},
      {"<A>\r\nx\r\n<B>\r\nb\r\n", "<B>", true, "b"},  // Windows line ends
      {"text <B>\n<B> more\n<B>\nyes\n", "<B>", true, "yes"},
      {"<BB>\n<B\n<B>\nyes", "<B>", true, "yes"},
      {"x\n<B>", "<B>", true, ""},  // the last line, with no line end
      {"<A>\nx\n", "<B>", false, ""},
      {"", "<B>", false, ""},
      {"x\n\ny\n", "", true, "y"},  // an empty tag is an empty line
  };
  for (const Case& c : cases) {
    std::istringstream in(c.file);
    in.setstate(std::ios::eofbit);  // a search before this one ran off the end
    EXPECT_EQ(data_file::FindTagLine(in, c.tag), c.found) << c.file;
    if (!c.found) continue;
    std::string next;
    data_file::ReadLine(in, next);
    EXPECT_EQ(next, c.after) << c.file;
  }
}

TEST(DataFileTest, ReadUntilStarKeepsTheTextAndDropsWindowsLineEnds) {
  struct Case {
    std::string file, text;
    bool closed;
    std::string rest;
  };
  const Case cases[] = {
      {"One\ntwo.\n* north", "One\ntwo.\n", true, " north"},
      {"One\r\ntwo.\r\n*\r\n", "One\ntwo.\n", true, "\r\n"},
      {"*x", "", true, "x"},
      {"a\rb\r*", "a\rb\r", true, ""},  // a lone carriage return stays
      {"no star\r\n", "no star\n", false, ""},
      {"", "", false, ""},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.file);
    bool closed = !c.closed;
    EXPECT_EQ(data_file::ReadUntilStar(in, &closed), c.text) << c.file;
    EXPECT_EQ(closed, c.closed) << c.file;
    in.clear();
    std::string rest(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(rest, c.rest) << c.file;
  }
}

}  // namespace
}  // namespace tarrow
