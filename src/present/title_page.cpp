#include "present/title_page.h"

#include "present/artwork.h"

namespace tarrow {

namespace {

constexpr std::size_t kBannerLine = 6;
constexpr std::size_t kChoicesLine = 23;
constexpr std::size_t kContinueLine = 25;

}  // namespace

std::array<std::string, kTitleLines> TitlePage(std::string_view continueWith) {
  std::array<std::string, kTitleLines> lines;
  for (std::size_t i = 0; i < artwork::kTitleBanner.size(); ++i) {
    lines[kBannerLine + i] = std::string(artwork::kTitleBanner[i]);
  }
  lines[kChoicesLine] = "          1 New Game       2 Help Screen       3 Credits       4 Quit";
  if (!continueWith.empty()) lines[kContinueLine] = ContinueLine(continueWith);
  lines.back() = ">> ";
  return lines;
}

std::string ContinueLine(std::string_view day) {
  return "          5 Continue (" + std::string(day) + ")";
}

}  // namespace tarrow
