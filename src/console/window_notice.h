#pragma once

// The notice a native back end shows while the window is too small.

namespace tarrow {

// What a native back end shows, from the top left corner, while the window
// is smaller than the game's screen; it waits until the window has grown.
inline constexpr char kWindowTooSmall1[] =
    "Tarrow needs a window of at least 100 columns by 50 rows.";
inline constexpr char kWindowTooSmall2[] =
    "Please make this window larger (or press Ctrl-C to leave).";

// How often the window's size is looked at while it is too small.
inline constexpr int kWindowSizePollMs = 250;

}  // namespace tarrow
