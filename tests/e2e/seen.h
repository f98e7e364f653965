#pragma once

#include <string>

// What the end-to-end tests look for on the terminal: the title menu's line
// and the colours as the emulator reports them (indices of the 16 ANSI
// colours).
namespace tarrow::e2e {

inline const std::string kMenu =
    "1 New Game       2 Help Screen       3 Credits       4 Quit";

inline constexpr int kBlack = 0;
inline constexpr int kBrightRedIndex = 9;
inline constexpr int kBrightGreenIndex = 10;
inline constexpr int kYellowIndex = 11;
inline constexpr int kBrightCyanIndex = 14;
inline constexpr int kWhiteIndex = 15;

}  // namespace tarrow::e2e
