#include "console/colour_map.h"

#include <gtest/gtest.h>

namespace tarrow {
namespace {

using colour_map::Look;
using colour_map::LookOf;

struct LookCase {
  Attribute attr;
  int colours;
  Look look;
  bool marked = false;
};

// Terminal colour numbers: 0 black, 1 red, 2 green, 3 yellow, 4 blue,
// 5 magenta, 6 cyan, 7 white; 8 and up the bright half.
TEST(ColourMap, EveryAttributeOfTheGameOnEveryKindOfTerminal) {
  const LookCase cases[] = {
      {kBlackOnBlack, 256, {0, 0, false, false, false}},
      {kLightGrey, 256, {7, 0, false, false, false}},
      {kBrightBlue, 256, {12, 0, false, false, false}},
      {kBrightGreen, 16, {10, 0, false, false, false}},
      {kBrightCyan, 16, {14, 0, false, false, false}},
      {kBrightRed, 16, {9, 0, false, false, false}},
      {kYellow, 16, {11, 0, false, false, false}},
      {kBrightWhite, 16, {15, 0, false, false, false}},
      {kBlackOnLightGrey, 16, {0, 7, false, false, false}},
      {kBlackOnRed, 16, {0, 9, false, false, false}},
      // Eight colours: bright foregrounds in bold, bright backgrounds plain.
      {kBlackOnBlack, 8, {0, 0, false, false, false}},
      {kLightGrey, 8, {7, 0, false, false, false}},
      {kBrightBlue, 8, {4, 0, true, false, false}},
      {kYellow, 8, {3, 0, true, false, false}},
      {kBrightWhite, 8, {7, 0, true, false, false}},
      {kBlackOnLightGrey, 8, {0, 7, false, false, false}},
      {kBlackOnRed, 8, {0, 1, false, false, false}},
      {0x5A, 8, {2, 5, true, false, false}},
      // Marked words keep their colours where there are colours.
      {kBrightGreen, 16, {10, 0, false, false, false}, true},
      {kBrightGreen, 8, {2, 0, true, false, false}, true},
      // No colours: hidden, reversed; marked words underlined, white ones in
      // bold, so that both stand out from the text around them; the rest of
      // the green text (the title, status lines, blanks cleared in green)
      // plain.
      {kBlackOnBlack, 0, {7, 0, false, false, true}},
      {kLightGrey, 0, {7, 0, false, false, false}},
      {kBrightGreen, 0, {7, 0, false, false, false, true}, true},
      {kBrightGreen, 0, {7, 0, false, false, false, false}},
      {kBlackOnBlack, 0, {7, 0, false, false, true, false}, true},
      {kBrightWhite, 0, {7, 0, true, false, false}},
      {kBrightCyan, 0, {7, 0, false, false, false}},
      {kBrightBlue, 0, {7, 0, false, false, false}},
      {kYellow, 0, {7, 0, false, false, false}},
      {kBlackOnLightGrey, 0, {7, 0, false, true, false}},
      {kBlackOnRed, 0, {7, 0, false, true, false}},
      {0x99, 0, {7, 0, false, false, true}},
  };
  for (const LookCase& c : cases) {
    EXPECT_EQ(LookOf(c.attr, c.colours, c.marked), c.look)
        << "attribute " << int(c.attr) << (c.marked ? " marked" : "") << " with " << c.colours
        << " colours";
  }
}

}  // namespace
}  // namespace tarrow
