#pragma once

// The credits: the names, the pages that show them, and the slide-in that
// brings a page down from the top of the screen.

#include <array>
#include <string>
#include <string_view>

#include "console/console.h"

namespace tarrow {

struct CreditNames {
  std::string_view group;
  std::string_view producer;
  std::string_view technicalDirector;
  std::string_view designer;
  std::string_view creativeDirector;
  std::string_view marketingDirector;
  std::string_view leadTester;
};

extern const CreditNames kCreditNames;

using CreditsPageLines = std::array<std::string, 26>;

// The lines of the credits page of the title menu, top to bottom. The
// credits rolled at the end of a won game show the same names without the
// page's last lines (the prompt and the version).
const CreditsPageLines& CreditsPage();
const CreditsPageLines& EndCreditsPage();
// "The End" and the thanks.
const CreditsPageLines& TheEndPage();

// A page slides down from the top, its last line first, one line a frame;
// the last frame, the whole page, is drawn in bright cyan.
void SlideIn(Console& console, const CreditsPageLines& page);

// The end credits: the names, then "The End", each page sliding down from
// the top; waits for Enter with the typing hidden.
void RollCredits(Console& console);

}  // namespace tarrow
