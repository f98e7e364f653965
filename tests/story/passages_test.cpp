/*
 * Checks the story's fixed texts, the two banners and the credit names for layout and for telltale
 * wording. Long passages go through one table of rules, and each rule is run by every PassageTest:
 * opening line, final line feed, line count, width and character set. Small helpers split a text
 * into lines, measure indents and search across line wraps. The remaining tests look at what the
 * table can't express, such as the epilogue's close, phrases that tell endings apart, and banner
 * shapes.
 */
#include "story/passages.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "present/artwork.h"
#include "story/credits.h"

namespace tarrow {
namespace {

// Counted without the line feed, because SplitLines drops it before widths are measured.
constexpr std::size_t kMaxPassageWidth = 79;

// Tabs, carriage returns and line feeds lie below 0x20 and fail. A byte of 0x80 or more fails
// whether char is signed (negative, so below 0x20) or unsigned (above 0x7e).
bool IsPrintableAscii(char c) { return c >= 0x20 && c <= 0x7e; }

// Splits a text into its lines, each without its "\n". A text that does not
// end with "\n" yields its unterminated tail as the last line.
std::vector<std::string_view> SplitLines(std::string_view text) {
  // The views point into the caller's characters, which must outlive the result. An empty text
  // yields no lines.
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) {
      lines.push_back(text);
      break;
    }
    lines.push_back(text.substr(0, end));
    // Skipping the line feed as well means a final "\n" empties the text and ends the loop, so
    // "a\n" gives one line and "a\n\n" gives "a" and an empty line.
    text.remove_prefix(end + 1);
  }
  return lines;
}

// A line of blanks alone counts as all indent and returns its full length, so callers that expect
// a small indent must skip such lines or will reject them.
std::size_t LeadingBlanks(std::string_view line) {
  const std::size_t first = line.find_first_not_of(' ');
  return first == std::string_view::npos ? line.size() : first;
}

// Lower-cases a text and turns every run of blanks and line feeds into one
// blank, so that a phrase is found even where the text wraps it.
std::string NormalizedForSearch(std::string_view text) {
  std::string normalized;
  for (char c : text) {
    if (c == ' ' || c == '\n') {
      // A run at the very start or end shrinks to one blank but is not trimmed away, so a phrase
      // with an outer blank needs a blank or line feed there in the text too.
      if (!normalized.empty() && normalized.back() == ' ') {
        continue;
      }
      normalized.push_back(' ');
    } else {
      // tolower is undefined for negative values other than EOF, hence the cast to unsigned char
      // first.
      normalized.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
  }
  return normalized;
}

// Both sides are normalized alike, so "your ex-wife" is found in "Your\nex-wife". An empty phrase
// would match every text.
bool ContainsIgnoringCase(std::string_view text, std::string_view phrase) {
  return NormalizedForSearch(text).find(NormalizedForSearch(phrase)) != std::string::npos;
}

// The epilogue closes with one extra empty line that is not part of its
// text; everything before it must obey the same rules as the other passages.
std::string_view WithoutClosingEmptyLine(std::string_view text) {
  // The size test comes first because size() - 2 would wrap around on a shorter text and make
  // substr throw.
  if (text.size() >= 2 && text.substr(text.size() - 2) == "\n\n") {
    text.remove_suffix(1);
  }
  return text;
}

// The name also becomes the test's name suffix, so it must be unique and hold only letters, digits
// and underscores. firstLine includes its "\n", so a passage whose first line runs on longer does
// not match. Both line limits are inclusive.
struct PassageRule {
  const char* name;
  std::string_view text;
  std::string_view firstLine;
  std::size_t minLines;
  std::size_t maxLines;
};

void PrintTo(const PassageRule& rule, std::ostream* os) { *os << rule.name; }

const std::vector<PassageRule>& PassageRules() {
  // First lines are matched character for character: the blank before "\n" in two of them counts,
  // and so do the one or two blanks after "day." that differ between endings. Equal limits, as for
  // the epilogue and the deaths, demand an exact line count.
  static const std::vector<PassageRule> rules = {
      {"ending1_bank_nothing", passages::kEndings[0],
       "As you decide to head for home, you notice your ex-wife, Jackie and "
       "your\n",
       16, 26},
      {"ending2_bank_pills", passages::kEndings[1],
       "You glance nervously at your watch as you watch your ex-wife, Jackie "
       "and your\n",
       16, 26},
      {"ending3_bank_gun", passages::kEndings[2],
       "You glance nervously at your watch as you keep an eye on your ex-wife, "
       "Jackie,\n",
       16, 26},
      {"ending4_bank_gun_and_pills", passages::kEndings[3],
       "You glance at your watch and smile, striding over towards your "
       "ex-wife, \n",
       16, 26},
      {"ending5_home_nothing", passages::kEndings[4],
       "You decide to call it a day.  You head back home to catch the local "
       "evening\n",
       16, 26},
      {"ending6_home_pills", passages::kEndings[5],
       "You decide to call it a day.  You head back home to catch the local "
       "evening\n",
       16, 26},
      {"ending7_home_gun", passages::kEndings[6],
       "You decide to call it a day. You head back home to catch the local "
       "evening\n",
       16, 26},
      {"ending8_home_gun_and_pills", passages::kEndings[7],
       "Deciding you've done all you can do, you rush home with a sense of "
       "cautious\n",
       16, 26},
      {"epilogue", WithoutClosingEmptyLine(passages::kEpilogue),
       "You wake up with a start, shaking your head slightly. You glance "
       "around and \n",
       16, 16},
      {"death_back_of_alley", passages::kDeathBackOfAlley,
       "Your last memory is of a man pulling a sawed off\n", 6, 6},
      {"death_knife", passages::kDeathKnife,
       "As the the images in your brain fade to black, you can't help\n", 5, 5},
      {"death_shotgun", passages::kDeathShotgun,
       "The pain you just felt as you lay there in a puddle of your own\n", 5, 5},
  };
  return rules;
}

class PassageTest : public ::testing::TestWithParam<PassageRule> {};

TEST_P(PassageTest, StartsWithItsFirstLine) {
  const PassageRule& rule = GetParam();
  ASSERT_GE(rule.text.size(), rule.firstLine.size());
  EXPECT_EQ(rule.text.substr(0, rule.firstLine.size()), rule.firstLine);
}

TEST_P(PassageTest, EveryLineEndsWithLineFeed) {
  const PassageRule& rule = GetParam();
  // Must stop the test here, since back() on an empty view is undefined.
  ASSERT_FALSE(rule.text.empty());
  EXPECT_EQ(rule.text.back(), '\n');
}

TEST_P(PassageTest, HasTheRightNumberOfLines) {
  const PassageRule& rule = GetParam();
  const std::size_t lines = SplitLines(rule.text).size();
  EXPECT_GE(lines, rule.minLines);
  EXPECT_LE(lines, rule.maxLines);
}

TEST_P(PassageTest, LinesFitTheScreenAndArePrintable) {
  const PassageRule& rule = GetParam();
  const std::vector<std::string_view> lines = SplitLines(rule.text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_LE(lines[i].size(), kMaxPassageWidth) << "line " << i << ": " << lines[i];
    for (char c : lines[i]) {
      EXPECT_TRUE(IsPrintableAscii(c))
          << "line " << i << " holds character code " << static_cast<int>(c);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllPassages, PassageTest, ::testing::ValuesIn(PassageRules()),
                         [](const ::testing::TestParamInfo<PassageRule>& info) {
                           return std::string(info.param.name);
                         });

// The leading "\n" makes the closing words start a line of their own, and the last two line feeds
// are the end of that line and the empty line after it.
TEST(EpilogueTest, EndsWithLifeIsGrandAndAnEmptyLine) {
  constexpr std::string_view kClosing = "\nIsn't life grand...\n\n";
  const std::string_view text = passages::kEpilogue;
  ASSERT_GE(text.size(), kClosing.size());
  EXPECT_EQ(text.substr(text.size() - kClosing.size()), kClosing);
}

TEST(EpilogueTest, HasSixteenLinesBeforeTheClosingEmptyLine) {
  const std::vector<std::string_view> lines = SplitLines(passages::kEpilogue);
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(lines[15], "Isn't life grand...");
  EXPECT_TRUE(lines[16].empty());
}

TEST(EndingsTest, AllEightAreDifferent) {
  for (std::size_t i = 0; i < passages::kEndings.size(); ++i) {
    // Starting at i + 1 compares each pair once and never an ending with itself.
    for (std::size_t j = i + 1; j < passages::kEndings.size(); ++j) {
      EXPECT_NE(passages::kEndings[i], passages::kEndings[j])
          << "endings " << i + 1 << " and " << j + 1;
    }
  }
}

// The two news endings that share their first line must still tell their own
// stories, and each ending must carry the detail that makes it that ending.
TEST(EndingsTest, EachTellsItsOwnStory) {
  // The index counts from 0, while the failure message and the rule names count endings from 1.
  struct Detail {
    std::size_t index;
    std::string_view phrase;
  };
  const Detail details[] = {
      {0, "two men"},
      {1, "undercover"},
      {2, "pill bottle"},
      {4, "young girl and her mother"},
      {5, "7-year-old Katherine McCarthy"},
      {6, "Miss Jaqueline McCarthy"},
      {7, "Vicky Tellall"},
  };
  for (const Detail& detail : details) {
    EXPECT_TRUE(ContainsIgnoringCase(passages::kEndings[detail.index], detail.phrase))
        << "ending " << detail.index + 1 << " lacks \"" << detail.phrase << "\"";
  }
  // These two endings open with the same line, so each is also checked for the absence of wording
  // that belongs to the other. The dots are part of the second phrase: "her mother" without them
  // would be allowed.
  EXPECT_FALSE(ContainsIgnoringCase(passages::kEndings[4], "Katherine McCarthy"));
  EXPECT_FALSE(ContainsIgnoringCase(passages::kEndings[5], "her mother..."));
}

TEST(EndingsTest, NewsOfJackieSaysNothingOfTheDaughter) {
  const std::string_view ending = passages::kEndings[6];
  EXPECT_FALSE(ContainsIgnoringCase(ending, "Katherine"));
  EXPECT_FALSE(ContainsIgnoringCase(ending, "daughter"));
}

TEST(EpilogueTest, FindsTheNewGame) {
  EXPECT_TRUE(ContainsIgnoringCase(passages::kEpilogue, "Toe Jam and Earl"));
}

TEST(TheEndBannerTest, LinesArePrintableWithoutLineFeeds) {
  for (std::size_t i = 0; i < passages::kTheEndBanner.size(); ++i) {
    for (char c : passages::kTheEndBanner[i]) {
      // A line feed is 0x0a, below the printable range, so this one check covers both halves of
      // the test's name.
      EXPECT_TRUE(IsPrintableAscii(c))
          << "line " << i << " holds character code " << static_cast<int>(c);
    }
  }
}

TEST(TheEndBannerTest, FitsTheScreenAndIsIndented) {
  std::size_t drawnLines = 0;
  for (std::size_t i = 0; i < passages::kTheEndBanner.size(); ++i) {
    const std::string_view line = passages::kTheEndBanner[i];
    EXPECT_LE(line.size(), 90u) << "line " << i;
    // An empty or all-blank line has no meaningful indent and would fail the limits below, so it
    // is passed over after its width is checked.
    if (line.find_first_not_of(' ') == std::string_view::npos) {
      continue;
    }
    ++drawnLines;
    EXPECT_GE(LeadingBlanks(line), 15u) << "line " << i << ": " << line;
    EXPECT_LE(LeadingBlanks(line), 25u) << "line " << i << ": " << line;
  }
  // Keeps the skipping above from letting a blank banner pass.
  EXPECT_GE(drawnLines, 10u);
}

TEST(TitleBannerTest, LinesHaveTheBannerWidthAndIndent) {
  for (std::size_t i = 0; i < artwork::kTitleBanner.size(); ++i) {
    const std::string_view line = artwork::kTitleBanner[i];
    EXPECT_GE(line.size(), 72u) << "line " << i;
    EXPECT_LE(line.size(), 78u) << "line " << i;
    // These limits also rule out blank rows: a row of 72 blanks would report an indent of 72.
    EXPECT_GE(LeadingBlanks(line), 2u) << "line " << i;
    EXPECT_LE(LeadingBlanks(line), 4u) << "line " << i;
    for (char c : line) {
      EXPECT_TRUE(IsPrintableAscii(c))
          << "line " << i << " holds character code " << static_cast<int>(c);
    }
  }
}

TEST(TitleBannerTest, MiddleRowIsDrawnTwice) {
  EXPECT_EQ(artwork::kTitleBanner[6], artwork::kTitleBanner[7]);
}

void ExpectPrintableName(std::string_view name, std::size_t maxLength) {
  EXPECT_FALSE(name.empty());
  EXPECT_LE(name.size(), maxLength) << name;
  EXPECT_EQ(LeadingBlanks(name), 0u) << name;
  EXPECT_NE(name.back(), ' ') << name;
  for (char c : name) {
    EXPECT_TRUE(IsPrintableAscii(c)) << name;
  }
  // A name may go without parentheses, but an opening one needs a closing one after it, and a
  // closing one may not stand alone: "A (B)" passes, "A (B" and "A)" fail.
  const std::size_t open = name.find('(');
  if (open != std::string_view::npos) {
    EXPECT_NE(name.find(')', open), std::string_view::npos) << name;
  } else {
    EXPECT_EQ(name.find(')'), std::string_view::npos) << name;
  }
}

TEST(CreditsTest, GroupAndPersonsAreNamed) {
  const CreditNames& credits = kCreditNames;
  ExpectPrintableName(credits.group, 60);
  const std::string_view persons[] = {
      credits.producer,         credits.technicalDirector, credits.designer,
      credits.creativeDirector, credits.marketingDirector, credits.leadTester,
  };
  for (std::string_view person : persons) {
    ExpectPrintableName(person, 40);
  }
  // Six names make 15 pairs, so one name entered under two roles is caught. The group's name is
  // not part of this comparison.
  for (std::size_t i = 0; i < std::size(persons); ++i) {
    for (std::size_t j = i + 1; j < std::size(persons); ++j) {
      EXPECT_NE(persons[i], persons[j]);
    }
  }
}

}  // namespace
}  // namespace tarrow
