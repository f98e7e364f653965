/*
 * Lays out three fixed pages of text as arrays of 26 lines. Each page is built on the first call,
 * kept in a function-local static and handed out by reference, so callers share one copy that
 * lives as long as the program. The title menu's page starts as a copy of the end credits, so a
 * name or row changed there shows on both.
 */
#include "story/credits.h"

#include "story/passages.h"

namespace tarrow {

namespace {

// Puts the role at column 13 and the name at column 38, counted from 0. The resize pads a short
// role and would cut one longer than 25 characters: "Producer" fills columns 13 to 20 and gets 17
// spaces after it.
std::string RoleLine(std::string_view role, std::string_view name) {
  std::string line(13, ' ');
  line += role;
  line.resize(38, ' ');
  return line + std::string(name);
}

}  // namespace

// The header's extern declaration is what lets other files link to this constant, since a
// constexpr variable is otherwise private to its file. The designated initializers have to stay in
// the order of the struct's fields.
constexpr CreditNames kCreditNames = {
    .group = "Crooked Signpost Game Works",
    .producer = "Marlowe Pennick-Ash",
    .technicalDirector = "Ivo (Bitshift) Kestrane",
    .designer = "Noreen Valdecasa",
    .creativeDirector = "Theo Brannigan-Lusk",
    .marketingDirector = "Priya Holloway-Stroud",
    .leadTester = "Augustin Ferrandino",
};

const CreditsPageLines& EndCreditsPage() {
  static const CreditsPageLines page = [] {
    const CreditNames& c = kCreditNames;
    CreditsPageLines lines;
    // The group's 27 characters after 26 spaces stand about in the middle of an 80-column screen.
    // Lines that get no text stay empty and show as the gaps between the roles.
    lines[1] = std::string(26, ' ') + std::string(c.group);
    lines[3] = RoleLine("Producer", c.producer);
    lines[6] = RoleLine("Technical Director", c.technicalDirector);
    lines[9] = RoleLine("Designer", c.designer);
    lines[12] = RoleLine("Creative Director", c.creativeDirector);
    lines[15] = RoleLine("Marketing Director", c.marketingDirector);
    lines[18] = RoleLine("Lead Tester", c.leadTester);
    // Spaced by hand to RoleLine's columns (13 spaces, 11 letters, 14 spaces, which makes 38), so
    // it has to move whenever they do.
    lines[21] = "             Programming              All Of The Above";
    return lines;
  }();
  return page;
}

const CreditsPageLines& CreditsPage() {
  static const CreditsPageLines page = [] {
    // A copy, so the prompt and the version added below don't reach the shared page of the end
    // credits.
    CreditsPageLines lines = EndCreditsPage();
    lines[23] = "                       Press <Enter> To Contnue";
    lines[25] = "                                                                     ver 1.0.0.3";
    return lines;
  }();
  return page;
}

const CreditsPageLines& TheEndPage() {
  static const CreditsPageLines page = [] {
    CreditsPageLines lines;
    for (std::size_t i = 0; i < passages::kTheEndBanner.size(); ++i) {
      lines[4 + i] = std::string(passages::kTheEndBanner[i]);
    }
    lines[23] = "                      Thank You For Playing Press <Enter>";
    return lines;
  }();
  return page;
}

}  // namespace tarrow
