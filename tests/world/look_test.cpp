/*
 * Checks the look command from the typed word to the cells on the screen. World::Look matches the
 * word against the current room's look words, then searches the world file for a section named
 * after it, and ScreenPresenter::ShowLook draws the answer. Enter has to run first in each test,
 * because it loads the room and sets the colour that later checks compare with. The tests share
 * one stream between loading and looking, so they also cover searches that follow one another on
 * the same file.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "present/screen_presenter.h"
#include "support/fixtures.h"
#include "support/world_files.h"
#include "world/world.h"

namespace tarrow {
namespace {

using testing::MemoryConsole;

constexpr short kLookRow = 26;

// Splits at white space, so the six look words can be written as one string in the case tables.
std::vector<std::string> WordsOf(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// A world file with one room whose look words are `lookWords` (six words),
// and the look sections of the game's tests.
std::string WorldWith(const std::string& lookWords) {
  // The order and line ends matter to the tests. The phone section stands before the room record,
  // so finding it after the room was loaded means going back in the stream. The tv section has
  // Windows line ends and its "*" on a line of its own, so its text ends with a line break. There
  // is no section for "painting".
  return std::string(
             "<lookphone>\n"
             "An old #rotary phone, #black.\n"
             "It rings at #half past nine.*\n") +
         testing::RoomRecord(
             {.name = "Den", .look = WordsOf(lookWords), .description = "A den.\n"}) +
         "<look>\n"
         "You look around the room.*\n"
         "<looktv>\r\n"
         "A dusty tv.\r\n"
         "*\r\n"
         "<lookshelf>\n"
         "Books.*\n";
}

class LookTest : public ::testing::Test {
 protected:
  // Loads the room, then leaves a cleared screen with yellow as the current colour. Yellow is used
  // by neither look colour, so a test can tell whether a look changed the colour or left it alone.
  void Enter(const std::string& lookWords) {
    file.str(WorldWith(lookWords));
    world.SetRoom("Den");
    world.LoadRoom(file);
    ASSERT_EQ(world.CurrentRecord().description, "A den.\n*");
    mc.console.SetAttribute(kBlackOnBlack);
    mc.console.ClearScreen();
    mc.console.SetAttribute(kYellow);
  }

  // The look command: the rule's answer, drawn.
  void Look(std::istream& in, const std::string& object) {
    presenter.ShowLook(world.Look(in, object));
  }

  // The presenter is built on mc.console, so `mc` has to stay declared before it: members are
  // constructed in order of declaration.
  MemoryConsole mc;
  ScreenPresenter presenter{mc.console};
  World world;
  std::istringstream file;
};

TEST_F(LookTest, SectionIsShownAtRow26WithHighlightedWords) {
  Enter("phone tv end end end end");
  Look(file, "phone");
  const Screen& s = mc.screen();
  EXPECT_EQ(s.RowText(kLookRow), "An old rotary phone, black.");
  EXPECT_EQ(s.RowText(kLookRow + 1), "It rings at half past nine.");
  // Blue text; a "#" word in white up to the next blank only.
  EXPECT_EQ(s.At(0, kLookRow), (Cell{'A', kBrightBlue}));
  // The "#" signs take up no column: the line starts with "An old ", seven characters, so the "r"
  // of "rotary" lands in column 7.
  EXPECT_EQ(s.At(6, kLookRow), (Cell{' ', kBrightBlue}));
  EXPECT_EQ(s.At(7, kLookRow), (Cell{'r', kBrightWhite}));
  EXPECT_EQ(s.At(12, kLookRow), (Cell{'y', kBrightWhite}));
  EXPECT_EQ(s.At(13, kLookRow), (Cell{' ', kBrightBlue}));
  // The comma follows a plain word and is blue, while the full stop in column 26 is white: in a
  // look text punctuation does not end a highlight.
  EXPECT_EQ(s.At(19, kLookRow), (Cell{',', kBrightBlue}));
  EXPECT_EQ(s.At(21, kLookRow), (Cell{'b', kBrightWhite}));
  EXPECT_EQ(s.At(26, kLookRow), (Cell{'.', kBrightWhite}));
  // A white word ending the line stays white past the line break.
  EXPECT_EQ(s.At(0, kLookRow + 1), (Cell{'I', kBrightWhite}));
  EXPECT_EQ(s.At(2, kLookRow + 1), (Cell{' ', kBrightBlue}));
  EXPECT_EQ(s.At(12, kLookRow + 1), (Cell{'h', kBrightWhite}));
  EXPECT_EQ(s.At(16, kLookRow + 1), (Cell{' ', kBrightBlue}));
  // Both lines are 27 characters long, and no line break is added after the text, so the cursor
  // stays right behind the last full stop.
  EXPECT_EQ(s.Cursor(), (Coord{27, kLookRow + 1}));
  // The colour is not set back.
  EXPECT_EQ(mc.console.CurrentAttribute(), kBrightBlue);
  EXPECT_EQ(s.RowText(kLookRow - 1), "");
}

TEST_F(LookTest, WindowsLineEndsInASectionReadLikePlainOnes) {
  Enter("phone tv end end end end");
  Look(file, "tv");
  EXPECT_EQ(mc.screen().RowText(kLookRow), "A dusty tv.");
  EXPECT_EQ(mc.screen().RowText(kLookRow + 1), "");
  // The line break before the section's "*" belongs to the text, which puts the cursor at the
  // start of the next row. The carriage returns leave no trace.
  EXPECT_EQ(mc.screen().Cursor(), (Coord{0, kLookRow + 1}));
}

TEST_F(LookTest, BareLookShowsTheLookSection) {
  Enter("phone tv end end end end");
  Look(file, "");
  EXPECT_EQ(mc.screen().RowText(kLookRow), "You look around the room.");
  EXPECT_EQ(mc.screen().At(0, kLookRow).attr, kBrightBlue);
}

struct MissCase {
  const char* label;
  const char* lookWords;
  const char* object;
  bool sectionSearched;  // "Is that even here", else "That isn't here"
};

void PrintTo(const MissCase& c, std::ostream* os) { *os << c.label; }

class LookMiss : public LookTest, public ::testing::WithParamInterface<MissCase> {};

// The two misses look different on the screen: a listed word without a section is answered in blue
// with the cursor left behind the text, an unlisted one in the current colour with a line break.
TEST_P(LookMiss, Answers) {
  const MissCase& c = GetParam();
  Enter(c.lookWords);
  Look(file, c.object);
  const Screen& s = mc.screen();
  if (c.sectionSearched) {
    EXPECT_EQ(s.RowText(kLookRow), "Is that even here to look at?");
    EXPECT_EQ(s.At(0, kLookRow).attr, kBrightBlue);
    EXPECT_EQ(s.Cursor(), (Coord{29, kLookRow}));
  } else {
    EXPECT_EQ(s.RowText(kLookRow), "That isn't here to look at!");
    // Printed in the colour already set, then a line break.
    EXPECT_EQ(s.At(0, kLookRow).attr, kYellow);
    EXPECT_EQ(mc.console.CurrentAttribute(), kYellow);
    EXPECT_EQ(s.Cursor(), (Coord{0, kLookRow + 1}));
  }
  EXPECT_EQ(s.RowText(kLookRow + 1), "");
}

// Runs the same cases on the world alone. The answer carries only the kind and no text, so the
// wording checked above comes from the presenter.
TEST_P(LookMiss, RuleSaysWhy) {
  const MissCase& c = GetParam();
  Enter(c.lookWords);
  const LookAnswer answer = world.Look(file, c.object);
  EXPECT_EQ(answer.kind,
            c.sectionSearched ? LookAnswer::Kind::kNoSection : LookAnswer::Kind::kNotListed);
  EXPECT_EQ(answer.text, "");
}

// A typed word matches when a listed word begins with it: "ph" fits "phone", but "phones" and
// "Phone" do not. The list stops at "end" or after six words. A bare look needs a list too, so
// with "end" in first place it is answered like an unlisted word.
INSTANTIATE_TEST_SUITE_P(
    Cases, LookMiss,
    ::testing::Values(
        // The first letters match the word, but the section is named after
        // what was typed.
        MissCase{"ShortenedWord", "phone tv end end end end", "ph", true},
        MissCase{"ListedWithoutSection", "painting phone end end end end", "painting", true},
        MissCase{"LongerThanTheWord", "phone tv end end end end", "phones", false},
        MissCase{"NotListed", "phone tv end end end end", "shelf", false},
        MissCase{"CaseMatters", "phone tv end end end end", "Phone", false},
        MissCase{"AfterTheEndMarker", "tv end phone end end end", "phone", false},
        MissCase{"SixWordsWithoutMarker", "a b c d e f", "phone", false},
        MissCase{"BareLookInAnEmptyList", "end end end end end end", "", false}),
    [](const ::testing::TestParamInfo<MissCase>& info) { return info.param.label; });

struct LookSilentCase {
  const char* label;
  const char* lookWords;
  const char* object;
};

void PrintTo(const LookSilentCase& c, std::ostream* os) { *os << c.label; }

class LookSilent : public LookTest, public ::testing::WithParamInterface<LookSilentCase> {};

TEST_P(LookSilent, PrintsNothing) {
  const LookSilentCase& c = GetParam();
  Enter(c.lookWords);
  // A copy, not a reference, since the look that follows works on the same screen.
  const Screen before = mc.screen();
  Look(file, c.object);
  EXPECT_EQ(mc.screen(), before);
  EXPECT_EQ(mc.console.CurrentAttribute(), kYellow);
  EXPECT_EQ(world.Look(file, c.object).kind, LookAnswer::Kind::kNothing);
}

// The rule leaves the "#" signs and line breaks in place for the presenter to interpret, and
// leaves off the closing "*".
TEST_F(LookTest, RuleGivesTheSectionTextAsWritten) {
  Enter("phone tv end end end end");
  const LookAnswer answer = world.Look(file, "phone");
  EXPECT_EQ(answer.kind, LookAnswer::Kind::kText);
  EXPECT_EQ(answer.text, "An old #rotary phone, #black.\nIt rings at #half past nine.");
}

// Reaching "None" before a match ends the look in silence, where "end" in the same place gives the
// "isn't here" answer.
INSTANTIATE_TEST_SUITE_P(
    Cases, LookSilent,
    ::testing::Values(LookSilentCase{"NoneFirst", "None end end end end end", "phone"},
                      LookSilentCase{"NoneFirstBareLook", "None end end end end end", ""},
                      LookSilentCase{"NoneBeforeTheMatch", "tv None phone end end end", "phone"}),
    [](const ::testing::TestParamInfo<LookSilentCase>& info) { return info.param.label; });

TEST_F(LookTest, WordBeforeNoneIsStillFound) {
  Enter("tv None phone end end end");
  Look(file, "tv");
  EXPECT_EQ(mc.screen().RowText(kLookRow), "A dusty tv.");
}

// A search that finds no section runs to the end of the stream, so the next one has to clear that
// state and start from the top again.
TEST_F(LookTest, AfterAMissingSectionTheNextSearchesStartAtTheTop) {
  Enter("painting phone end end end end");
  Look(file, "painting");
  ASSERT_EQ(mc.screen().RowText(kLookRow), "Is that even here to look at?");
  mc.console.ClearScreen();
  // The phone section stands first in the file, before the room.
  Look(file, "phone");
  EXPECT_EQ(mc.screen().RowText(kLookRow), "An old rotary phone, black.");
  world.LoadRoom(file);
  EXPECT_EQ(world.CurrentRecord().look[0], "painting");
}

TEST_F(LookTest, FailedScreenQueryPrintsNothing) {
  Enter("phone tv end end end end");
  Screen expected = mc.screen();
  // Makes just the next screen query fail. The colour is set before that query, so it changes
  // although no text appears.
  mc.io().FailQueries(1);
  Look(file, "phone");
  // Only the colour has changed, to the look texts' blue.
  expected.SetAttribute(kBrightBlue);
  EXPECT_EQ(mc.screen(), expected);
  // The next look is shown again.
  Look(file, "phone");
  EXPECT_EQ(mc.screen().RowText(kLookRow), "An old rotary phone, black.");
}

// The look words come from the room already loaded, so "phone" is still listed; only the section
// search meets the empty stream.
TEST_F(LookTest, MissingWorldFileMeansNoSection) {
  Enter("phone tv end end end end");
  std::istringstream empty;
  Look(empty, "phone");
  EXPECT_EQ(mc.screen().RowText(kLookRow), "Is that even here to look at?");
}

}  // namespace
}  // namespace tarrow
