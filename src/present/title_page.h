#pragma once

// The title page's lines.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tarrow {

inline constexpr std::size_t kTitleLines = 29;

// The lines of the title page, top to bottom: the banner, the four choices
// and the prompt. With a kept day to continue (`continueWith`, "2:35 pm,
// Bank"), its line stands below the four choices.
std::array<std::string, kTitleLines> TitlePage(std::string_view continueWith = {});

// The title page's line for continuing a kept day.
std::string ContinueLine(std::string_view day);

}  // namespace tarrow
