#pragma once

// The title page's lines.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarrow {

inline constexpr std::size_t kTitleLines = 29;

// The lines of the title page, top to bottom: the banner, the four choices
// and the prompt. With a kept day to continue (`continueWith`, "2:35 pm,
// Bank"), its line stands below the four choices, and the lines of a
// `notice` (why a kept day could not be continued, two at most) below that.
std::array<std::string, kTitleLines> TitlePage(std::string_view continueWith = {},
                                               const std::vector<std::string>& notice = {});

// The title page's line for continuing a kept day.
std::string ContinueLine(std::string_view day);

}  // namespace tarrow
