// The plain lines' stream on files: whole lines read, their ends left out,
// what is written sent before each read, endless lines cut short.
#include "console/plain_io.h"

#include <gtest/gtest.h>

#include <string>

#include "support/system.h"

namespace tarrow {
namespace {

class PlainIoOnFiles : public ::testing::Test {
 protected:
  void Open(const std::string& input) {
    in_ = testing::system::TemporaryFile(input);
    out_ = testing::system::TemporaryFile("");
    ASSERT_GE(in_, 0);
    ASSERT_GE(out_, 0);
  }
  ~PlainIoOnFiles() override {
    testing::system::Close(in_);
    testing::system::Close(out_);
  }
  std::string Written() const { return testing::system::WrittenTo(out_); }

  int in_ = -1;
  int out_ = -1;
};

TEST_F(PlainIoOnFiles, ReadsWholeLinesAndSendsWhatWasWrittenBeforeEachRead) {
  Open("north\r\n\nwait\nlast without an end");
  PlainIo io(in_, out_, false);
  EXPECT_FALSE(io.TypingShows());
  io.Write(">> ");
  EXPECT_EQ(io.ReadLine(), "north");
  EXPECT_EQ(Written(), ">> ");
  EXPECT_EQ(io.ReadLine(), "");
  EXPECT_EQ(io.ReadLine(), "wait");
  EXPECT_FALSE(io.InputEnded());
  EXPECT_EQ(io.ReadLine(), "last without an end");
  EXPECT_TRUE(io.InputEnded());
  // The end of the input stays.
  EXPECT_EQ(io.ReadLine(), "");
  EXPECT_TRUE(io.InputEnded());
  io.Write("bye\n");
  io.Finish();
  EXPECT_EQ(Written(), ">> bye\n");
}

TEST_F(PlainIoOnFiles, AnEndlessLineIsCutShortAndTheNextLineReadWhole) {
  Open(std::string(200'000, 'a') + "\nwait\n");
  PlainIo io(in_, out_, false);
  EXPECT_EQ(io.ReadLine(), std::string(PlainIo::kLongestKept, 'a'));
  EXPECT_EQ(io.ReadLine(), "wait");
}

}  // namespace
}  // namespace tarrow
