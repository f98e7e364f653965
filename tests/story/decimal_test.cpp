/*
 * Tests the two text forms of a float, one with two decimals and one the shortest that reads back,
 * and the reader that turns text into a float. One table fixes exact strings and another fixes
 * which texts are accepted. Where the standard library offers floating-point to_chars, generated
 * values are also compared with its results. Round trips are judged on bit patterns, not on float
 * equality.
 */
#include "story/decimal.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace tarrow {
namespace {

float FromBits(std::uint32_t bits) {
  float value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

std::uint32_t BitsOf(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

struct TextCase {
  float value;
  const char* twoDecimals;
  const char* shortest;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.shortest; }

class DecimalText : public ::testing::TestWithParam<TextCase> {};

TEST_P(DecimalText, WritesBothFormsAndReadsTheShortestBack) {
  const TextCase& c = GetParam();
  EXPECT_EQ(decimal::TwoDecimals(c.value), c.twoDecimals);
  EXPECT_EQ(decimal::Shortest(c.value), c.shortest);
  float read = 0;
  // Infinity has text forms but no way back: Read must refuse "inf" and "-inf".
  if (std::isinf(c.value)) {
    EXPECT_FALSE(decimal::Read(c.shortest, read));
  } else {
    ASSERT_TRUE(decimal::Read(c.shortest, read));
    // 0.0f == -0.0f holds, yet their bits are 0 and 0x80000000, so comparing bits is what shows
    // that "-0" keeps its sign.
    EXPECT_EQ(BitsOf(read), BitsOf(c.value));
  }
}

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The shortest form takes the notation with fewer characters: 1e6f gives "1e+06" rather than
// "1000000", while 16777216.0f stays plain because "1.6777216e+07" is longer.
INSTANTIATE_TEST_SUITE_P(
    Amounts, DecimalText,
    ::testing::Values(TextCase{500.0f, "500.00", "500"}, TextCase{437.5f, "437.50", "437.5"},
                      TextCase{-12.3456f, "-12.35", "-12.3456"}, TextCase{0.0f, "0.00", "0"},
                      TextCase{-0.0f, "-0.00", "-0"}, TextCase{0.1f, "0.10", "0.1"},
                      // Exact halves of a cent go to the even cent, as printf does.
                      TextCase{0.125f, "0.12", "0.125"}, TextCase{0.375f, "0.38", "0.375"},
                      TextCase{-0.001f, "-0.00", "-0.001"}, TextCase{1e6f, "1000000.00", "1e+06"},
                      TextCase{123456.0f, "123456.00", "123456"},
                      TextCase{1.5e-7f, "0.00", "1.5e-07"},
                      TextCase{16777216.0f, "16777216.00", "16777216"},
                      TextCase{3.4028235e38f, "340282346638528859811704183484516925440.00",
                               "3.4028235e+38"},
                      TextCase{1e-45f, "0.00", "1e-45"}, TextCase{kInfinity, "inf", "inf"},
                      TextCase{-kInfinity, "-inf", "-inf"}));

// The standard library's own conversions where it has them (they give the
// same bytes as printf and read any decimal exactly): the forms above must
// agree with them over every kind of float.
#if defined(__cpp_lib_to_chars)
std::vector<std::uint32_t> SampleBits() {
  std::vector<std::uint32_t> bits;
  // Every exponent, with mantissas at both ends and spread between.
  for (std::uint32_t biased = 0; biased < 255; ++biased) {
    // With biased 0 these fractions give zero and subnormals; stopping before 255 leaves out
    // infinities and NaNs.
    for (std::uint32_t fraction : {0u, 1u, 2u, 0x3fffffu, 0x400000u, 0x7ffffeu, 0x7fffffu}) {
      bits.push_back((biased << 23) | fraction);
    }
  }
  // The fixed seed repeats the same patterns on every run. The sign bit is kept, so negative
  // values come in too.
  std::uint32_t state = 12345;
  for (int i = 0; i < 8000; ++i) {
    state = state * 1664525u + 1013904223u;
    if ((state & 0x7f800000u) != 0x7f800000u) bits.push_back(state);
  }
  // The amounts a day handles: whole cents up to a million dollars.
  for (int cents = -100000; cents <= 100000000; cents += 9973) {
    bits.push_back(BitsOf(static_cast<float>(cents) / 100.0f));
  }
  return bits;
}

TEST(DecimalText, AgreesWithTheStandardLibraryOverManyFloats) {
  int differences = 0;
  for (std::uint32_t bits : SampleBits()) {
    const float value = FromBits(bits);
    char buffer[128];
    auto shortest = std::to_chars(buffer, buffer + sizeof buffer, value);
    // Copied out before the next to_chars call overwrites the buffer. The longest fixed form is a
    // sign, 39 digits and ".00", 43 characters in all.
    const std::string wantShortest(buffer, shortest.ptr);
    auto fixed = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                               std::chars_format::fixed, 2);
    const std::string wantFixed(buffer, fixed.ptr);
    float read = 0;
    const bool readBack = decimal::Read(wantShortest, read) && BitsOf(read) == bits;
    if (decimal::Shortest(value) != wantShortest || decimal::TwoDecimals(value) != wantFixed ||
        !readBack) {
      if (++differences <= 5) ADD_FAILURE() << wantShortest << " / " << wantFixed;
    }
  }
  EXPECT_EQ(differences, 0);
}

TEST(DecimalText, ReadsLikeTheStandardLibraryAtHalfwayPoints) {
  // Numbers just at, above and below the midpoint between two floats,
  // written with many digits.
  int differences = 0;
  std::uint32_t state = 777;
  for (int i = 0; i < 1000; ++i) {
    state = state * 1664525u + 1013904223u;
    // Clearing bit 31 keeps the value positive, and clearing bit 24 caps the biased exponent at
    // 253, so bits + 1 is the next float up and still finite: 0x7effffff is followed by
    // 0x7f000000.
    const std::uint32_t bits = state & 0x7effffffu;
    const double middle =
        (static_cast<double>(FromBits(bits)) + static_cast<double>(FromBits(bits + 1))) / 2;
    for (double value : {middle, std::nextafter(middle, 0.0), std::nextafter(middle, 1e300)}) {
      char buffer[128];
      auto end = std::to_chars(buffer, buffer + sizeof buffer, value);
      const std::string text(buffer, end.ptr);
      float want = 0;
      // The text need not spell the double exactly, so the expected float comes from reading the
      // same text, not from rounding value.
      std::from_chars(text.data(), text.data() + text.size(), want);
      float got = 0;
      if (!decimal::Read(text, got) || BitsOf(got) != BitsOf(want)) {
        if (++differences <= 5) ADD_FAILURE() << text;
      }
    }
  }
  EXPECT_EQ(differences, 0);
}
#endif

struct ReadCase {
  const char* text;
  bool read;
  float value;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class DecimalRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(DecimalRead, TakesNumbersAndRefusesTheRest) {
  const ReadCase& c = GetParam();
  // A refused text must leave the output as it was; no row expects -7, so a stray write shows.
  float value = -7.0f;
  EXPECT_EQ(decimal::Read(c.text, value), c.read);
  EXPECT_EQ(value, c.read ? c.value : -7.0f);
}

// Too small and too large differ: "1e-50" is accepted as 0, but "4e38", above the largest float of
// about 3.4e38, is refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, DecimalRead,
    ::testing::Values(ReadCase{"500", true, 500.0f}, ReadCase{"-12.3456", true, -12.3456f},
                      ReadCase{"0.000", true, 0.0f}, ReadCase{".5", true, 0.5f},
                      ReadCase{"5.", true, 5.0f}, ReadCase{"1E3", true, 1000.0f},
                      ReadCase{"1e-50", true, 0.0f}, ReadCase{"1e+38", true, 1e38f},
                      ReadCase{"", false, 0}, ReadCase{"-", false, 0}, ReadCase{".", false, 0},
                      ReadCase{"1.2.3", false, 0}, ReadCase{"12a", false, 0},
                      ReadCase{" 12", false, 0}, ReadCase{"+12", false, 0},
                      ReadCase{"1e", false, 0}, ReadCase{"1e99999", false, 0},
                      ReadCase{"4e38", false, 0}, ReadCase{"inf", false, 0},
                      ReadCase{"nan", false, 0}));

}  // namespace
}  // namespace tarrow
