#include "data/data_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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
      "  \t\r\nwait   9",               // no line end at the end
      "take 5\r\nuse 6\r\n",            // Windows line ends
      "look\v11\fhelp +15 quit -10",    // every white space, signs
      "go 12abc 7",                     // a number stops before a letter
      "go x",                           // no number at all
      "go -",                           // a sign alone
      "go 99999999999 3",               // too big for an int
      "go 2147483647 a -2147483648 b",  // the limits themselves
      "go 2147483648",                  // one past
      "",                               // nothing
      "   \n",                          // only white space
      "caf\xc3\xa9 1 \xa0x 2",          // bytes above 127 are not blanks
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

// Texts longer than the reader's own block, the "*" just before, on and
// after a block's end.
TEST(DataFileTest, ReadUntilStarReadsTextsOfEveryLengthWhole) {
  for (std::size_t length : {1u, 4094u, 4095u, 4096u, 4097u, 8190u, 8191u, 8192u, 20000u}) {
    std::string text(length, 'a');
    for (std::size_t i = 0; i < length; i += 7) text[i] = '\n';
    {
      std::istringstream in(text + "*rest");
      bool closed = false;
      EXPECT_EQ(data_file::ReadUntilStar(in, &closed), text) << length;
      EXPECT_TRUE(closed) << length;
      EXPECT_TRUE(in.good()) << length;
      EXPECT_EQ(data_file::ReadWord(in), "rest") << length;
    }
    {
      std::istringstream in(text);
      bool closed = true;
      EXPECT_EQ(data_file::ReadUntilStar(in, &closed), text) << length;
      EXPECT_FALSE(closed) << length;
      EXPECT_TRUE(in.eof()) << length;
      EXPECT_FALSE(in.fail()) << length;  // text came before the end
    }
  }
}

}  // namespace
}  // namespace tarrow

// What a broken or hostile file cannot do to the readers: fill the memory
// with one endless line, text or word, or throw out of a read.
namespace tarrow::data_file_limits {

TEST(DataFileLimits, LongLinesTextsAndWordsKeepTheirStartAndTheReadGoesOn) {
  const std::string huge(4 * 1024 * 1024, 'a');
  {
    std::istringstream in("<" + huge + "\n<B>\nafter\n");
    std::string line;
    ASSERT_TRUE(data_file::ReadLine(in, line));
    EXPECT_EQ(line.size(), data_file::kLongestLine);
    EXPECT_TRUE(data_file::FindTagLine(in, "<B>"));
    ASSERT_TRUE(data_file::ReadLine(in, line));
    EXPECT_EQ(line, "after");
  }
  {
    std::istringstream in(huge + "*north Kitchen");
    bool closed = false;
    EXPECT_EQ(data_file::ReadUntilStar(in, &closed).size(), data_file::kLongestText);
    EXPECT_TRUE(closed);
    EXPECT_EQ(data_file::ReadWord(in), "north");
  }
  {
    std::istringstream in(huge + " 5 next");
    EXPECT_EQ(data_file::ReadWord(in).size(), data_file::kLongestWord);
    int number = 0;
    EXPECT_TRUE(data_file::ReadNumber(in, number));
    EXPECT_EQ(number, 5);
    EXPECT_EQ(data_file::ReadWord(in), "next");
  }
}

// A buffer whose file fails after a few bytes, as a disk with a bad block
// does: the file stream's buffer throws from its read.
class FailingBuffer : public std::streambuf {
 public:
  explicit FailingBuffer(std::string start) : start_(std::move(start)) {
    setg(start_.data(), start_.data(), start_.data() + start_.size());
  }

 protected:
  int_type underflow() override { throw std::ios_base::failure("input error"); }
  pos_type seekoff(off_type, std::ios_base::seekdir, std::ios_base::openmode) override {
    setg(start_.data(), start_.data(), start_.data() + start_.size());
    return 0;
  }
  pos_type seekpos(pos_type, std::ios_base::openmode) override {
    setg(start_.data(), start_.data(), start_.data() + start_.size());
    return 0;
  }

 private:
  std::string start_;
};

TEST(DataFileLimits, AnInputErrorEndsTheReadWithoutThrowing) {
  auto expectBad = [](auto read) {
    FailingBuffer buffer("<A>\n12");
    std::istream in(&buffer);
    EXPECT_NO_THROW(read(in));
    EXPECT_TRUE(in.bad());
  };
  expectBad([](std::istream& in) { EXPECT_FALSE(data_file::FindTagLine(in, "<B>")); });
  expectBad([](std::istream& in) {
    data_file::FindTagLine(in, "<A>");
    EXPECT_EQ(data_file::ReadWord(in), "12");
  });
  expectBad([](std::istream& in) {
    data_file::FindTagLine(in, "<A>");
    bool closed = true;
    data_file::ReadUntilStar(in, &closed);
    EXPECT_FALSE(closed);
  });
  expectBad([](std::istream& in) {
    data_file::FindTagLine(in, "<A>");
    int number = 0;
    data_file::ReadNumber(in, number);
  });
  expectBad([](std::istream& in) {
    std::string line;
    data_file::ReadLine(in, line);
    data_file::ReadLine(in, line);
  });
}

}  // namespace tarrow::data_file_limits
