#pragma once

#include <string>

#include "e2e/pty_session.h"

// What the end-to-end tests look for on the terminal: the title menu's line
// and the colours as the emulator reports them (indices of the 16 ANSI
// colours).
namespace tarrow::e2e {

inline const std::string kMenu = "1 New Game       2 Help Screen       3 Credits       4 Quit";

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

// Whole frames, as a test waits for them: the cursor is placed last, after
// every cell of the frame.

// The title menu in its place (the last frame of the slide-in, where the
// menu line reaches row 24), the cursor after the prompt.
inline bool MenuShown(const PtySession& game) {
  return game.Row(24).find(kMenu) != std::string::npos && game.Row(29) == ">>" &&
         game.CursorRow() == 29 && game.CursorColumn() == 3;
}

// The command prompt, empty, under the status line with `watch`.
inline bool PromptShown(const PtySession& game, const std::string& watch) {
  return game.Row(21).rfind(watch, 0) == 0 && game.Row(22) == ">>" && game.CursorRow() == 22 &&
         game.CursorColumn() == 3;
}

// The command prompt showing `typed`, the cursor at column `col`.
inline bool TypedShown(const PtySession& game, const std::string& typed, int col) {
  return game.Row(22) == ">> " + typed && game.CursorRow() == 22 && game.CursorColumn() == col;
}

}  // namespace tarrow::e2e
