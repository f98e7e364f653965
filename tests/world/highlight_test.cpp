// Where a "#" highlight starts and ends, in a room description and in a look
// text: the runs that the room screen, the look command and the checker use.
#include "world/highlight.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tarrow::highlight {
namespace {

// The runs written as text, a highlighted one in brackets: "a [b] c". An
// empty run is left out unless it is the last (it sets the final colour).
template <class ForEach>
std::string Runs(std::string_view text, ForEach forEach) {
  std::vector<std::pair<std::string, bool>> runs;
  std::size_t expected = 0;
  forEach(text, [&](std::string_view run, bool highlighted, std::size_t offset) {
    EXPECT_GE(offset, expected) << "runs out of order";
    EXPECT_EQ(text.substr(offset, run.size()), run) << "offset of " << std::string(run);
    expected = offset + run.size();
    runs.emplace_back(std::string(run), highlighted);
  });
  std::string out;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    if (runs[i].first.empty() && i + 1 < runs.size()) continue;
    out += runs[i].second ? "[" + runs[i].first + "]" : runs[i].first;
  }
  return out;
}

struct RunCase {
  std::string text;
  std::string runs;
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class DescriptionRuns : public ::testing::TestWithParam<RunCase> {};

TEST_P(DescriptionRuns, HighlightEndsAtABlankCommaHyphenOrFullStop) {
  auto forEach = [](std::string_view text, auto each) { ForEachDescriptionRun(text, each); };
  EXPECT_EQ(Runs(GetParam().text, forEach), GetParam().runs);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DescriptionRuns,
    ::testing::Values(RunCase{"A #phone rings.", "A [phone] rings."},
                      RunCase{"A #phone, a #bed-side #lamp.", "A [phone], a [bed]-side [lamp]."},
                      // Other marks, and a line end, do not end it.
                      RunCase{"The #fridge's hum", "The [fridge's] hum"},
                      RunCase{"a #swing\nand more", "a [swing\nand] more"},
                      // The first character is shown as it is, a "#" too.
                      RunCase{"#Porch and #swing", "#Porch and [swing]"},
                      // The character after a "#" is shown whatever it is.
                      RunCase{"a ##b c", "a [#b] c"}, RunCase{"a #.b c", "a [.b] c"},
                      RunCase{"a #b#c d", "a [b][c] d"},
                      // Up to the first "*"; a "#" at the end highlights nothing.
                      RunCase{"a #b*c #d", "a [b]"}, RunCase{"ab #", "ab []"}, RunCase{"", ""}));

class LookTextRuns : public ::testing::TestWithParam<RunCase> {};

TEST_P(LookTextRuns, HighlightEndsAtABlank) {
  auto forEach = [](std::string_view text, auto each) { ForEachLookTextRun(text, each); };
  EXPECT_EQ(Runs(GetParam().text, forEach), GetParam().runs);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LookTextRuns,
    ::testing::Values(RunCase{"#Tarrow is in #town.", "[Tarrow] is in [town.]"},
                      RunCase{"a #b,c-d e", "a [b,c-d] e"}, RunCase{"a #b\nc d", "a [b\nc] d"},
                      // The character after a "#" is shown whatever it is.
                      RunCase{"a # b c", "a [ b] c"}, RunCase{"a ##b c", "a [#b] c"},
                      // A "#" at the end leaves the highlight on, showing nothing.
                      RunCase{"a b #", "a b []"}, RunCase{"plain", "plain"}));

}  // namespace
}  // namespace tarrow::highlight
