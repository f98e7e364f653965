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

// The watch line as the player reads it at `minutes` past midnight.
inline std::string Watch(int minutes) {
  int h = minutes / 60;
  int m = minutes % 60;
  std::string text = " Your watch says: " + std::to_string(h > 12 ? h - 12 : h) + ":";
  text += (m < 10 ? "0" : "") + std::to_string(m);
  return text + (h < 12 ? " am" : " pm");
}

}  // namespace tarrow::e2e
