/*
 * Lays out the title page as a fixed array of text lines, each part written at its own row index
 * and the rows between left empty. The continue line and the notice take up their rows only when
 * the caller passes them, and the prompt takes the last row.
 */
#include "present/title_page.h"

#include <iterator>

#include "console/screen.h"
#include "present/artwork.h"

namespace tarrow {

namespace {

constexpr std::size_t kBannerLine = 6;
constexpr std::size_t kChoicesLine = 23;
constexpr std::size_t kContinueLine = 25;
constexpr std::size_t kNoticeLines[] = {26, 27};

// A line of the title's notice, under the choices: what fits of the
// screen's width, its end kept (where a file's name stands).
std::string NoticeLine(std::string_view text) {
  constexpr std::string_view kIndent = "          ";
  constexpr std::string_view kCut = "...";
  constexpr std::size_t kRoom = static_cast<std::size_t>(kScreenWidth) - 1 - kIndent.size();
  if (text.size() > kRoom) {
    // On an 80-column screen kRoom is 69: a 100-character text becomes the dots and its last 66
    // characters, 79 columns with the indent.
    return std::string(kIndent) + std::string(kCut) +
           std::string(text.substr(text.size() - (kRoom - kCut.size())));
  }
  return std::string(kIndent) + std::string(text);
}

}  // namespace

std::array<std::string, kTitleLines> TitlePage(std::string_view continueWith,
                                               const std::vector<std::string>& notice) {
  std::array<std::string, kTitleLines> lines;
  for (std::size_t i = 0; i < artwork::kTitleBanner.size(); ++i) {
    // Seventeen banner rows fit before kChoicesLine; an eighteenth would be overwritten by the
    // choices.
    lines[kBannerLine + i] = std::string(artwork::kTitleBanner[i]);
  }
  lines[kChoicesLine] = "          1 New Game       2 Help Screen       3 Credits       4 Quit";
  if (!continueWith.empty()) lines[kContinueLine] = ContinueLine(continueWith);
  for (std::size_t i = 0; i < notice.size() && i < std::size(kNoticeLines); ++i) {
    lines[kNoticeLines[i]] = NoticeLine(notice[i]);
  }
  lines.back() = ">> ";
  return lines;
}

std::string ContinueLine(std::string_view day) {
  return "          5 Continue (" + std::string(day) + ")";
}

}  // namespace tarrow
