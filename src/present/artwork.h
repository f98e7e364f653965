#pragma once

// The title banner's artwork.

#include <array>
#include <string_view>

// The title banner.
namespace tarrow::artwork {

// Fourteen lines of block letters reading TARROW (no line feeds). Each line
// is 72 to 78 characters long and starts with 2 to 4 blanks; lines 7 and 8
// (index 6 and 7) are the same, the middle row of the letters drawn twice.
extern const std::array<std::string_view, 14> kTitleBanner;

}  // namespace tarrow::artwork
