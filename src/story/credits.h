#pragma once

// The credits: the names and the pages that show them.

#include <array>
#include <string>
#include <string_view>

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

}  // namespace tarrow
