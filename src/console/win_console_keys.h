#pragma once

// Windows console key events turned into the console's keys.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <deque>

namespace tarrow {

// Turns the key events of a Windows console into the keys of keys.h, the
// same codes the terminal's keys become: characters as code points (a
// character outside the basic plane whole, from its two halves), the
// editing and function keys as named keys, Ctrl with a letter as 1 to 26.
// Key releases, lone modifier keys and Alt with a key are dropped.
class WinConsoleKeys {
 public:
  // Appends the keys of one key event to `keys`.
  void Translate(const KEY_EVENT_RECORD& event, std::deque<int>& keys);
  void Clear() { highSurrogate_ = 0; }

 private:
  wchar_t highSurrogate_ = 0;
};

}  // namespace tarrow
