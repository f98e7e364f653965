/*
 * Checks that SameLetters treats A to Z and a to z as equal, compares other bytes exactly, and
 * gives the same answer with its arguments swapped.
 */
#include "data/letters.h"

#include <gtest/gtest.h>

#include <string_view>

namespace tarrow {
namespace {

struct LettersCase {
  std::string_view a;
  std::string_view b;
  bool same;
};

class Letters : public ::testing::TestWithParam<LettersCase> {};

TEST_P(Letters, CompareWithoutCaseOnlyAToZ) {
  const LettersCase& c = GetParam();
  EXPECT_EQ(SameLetters(c.a, c.b), c.same) << c.a << " / " << c.b;
  EXPECT_EQ(SameLetters(c.b, c.a), c.same) << "both ways";
}

// The bytes @ and [ are each 0x20 below their partners, as A is below a and 0x89 below 0xa9, so a
// compare that merely ignored that bit would fail.
INSTANTIATE_TEST_SUITE_P(
    Words, Letters,
    ::testing::Values(LettersCase{"Frogger", "frogger", true}, LettersCase{"CON", "con", true},
                      LettersCase{"", "", true}, LettersCase{"idol", "idols", false},
                      LettersCase{"look", "book", false},
                      // The bytes around the letters have no other case.
                      LettersCase{"@[", "`{", false}, LettersCase{"a1-_", "A1-_", true},
                      // UTF-8 bytes are left as they are.
                      LettersCase{"\xc3\x89", "\xc3\xa9", false}));

}  // namespace
}  // namespace tarrow
