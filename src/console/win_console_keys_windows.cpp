#include <algorithm>

#include "console/keys.h"
#include "console/win_console_keys.h"

namespace tarrow {

namespace {

// Enough repeats of a held key for any editing; a flood is cut short.
constexpr int kMostRepeats = 64;

int NamedKey(WORD virtualKey) {
  switch (virtualKey) {
    case VK_LEFT:
      return key::kLeft;
    case VK_RIGHT:
      return key::kRight;
    case VK_UP:
      return key::kUp;
    case VK_DOWN:
      return key::kDown;
    case VK_HOME:
      return key::kHome;
    case VK_END:
      return key::kEnd;
    case VK_DELETE:
      return key::kDelete;
    case VK_INSERT:
      return key::kInsert;
    case VK_PRIOR:
      return key::kPageUp;
    case VK_NEXT:
      return key::kPageDown;
    default:
      break;
  }
  if (virtualKey >= VK_F1 && virtualKey <= VK_F12) return key::kF1 + (virtualKey - VK_F1);
  return 0;
}

}  // namespace

void WinConsoleKeys::Translate(const KEY_EVENT_RECORD& event, std::deque<int>& keys) {
  if (!event.bKeyDown) return;
  const DWORD state = event.dwControlKeyState;
  const bool ctrl = (state & (LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED)) != 0;
  const bool alt = (state & (LEFT_ALT_PRESSED | RIGHT_ALT_PRESSED)) != 0;
  int code = NamedKey(event.wVirtualKeyCode);
  if (code == 0) {
    wchar_t ch = event.uChar.UnicodeChar;
    if (ch >= 0xD800 && ch <= 0xDBFF) {
      highSurrogate_ = ch;
      return;
    }
    if (ch >= 0xDC00 && ch <= 0xDFFF) {
      // The second half of a character outside the basic plane.
      if (highSurrogate_ == 0) return;
      code = 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (ch - 0xDC00);
    } else if (ch != 0) {
      code = ch;
    } else if (ctrl && event.wVirtualKeyCode >= 'A' && event.wVirtualKeyCode <= 'Z') {
      code = event.wVirtualKeyCode - 'A' + 1;
    }
    highSurrogate_ = 0;
    // AltGr is Ctrl and Alt together and types characters; Alt alone with
    // a key is a shortcut of the window, not typing.
    if (alt && !ctrl) return;
  }
  if (code == 0) return;
  int repeats = std::clamp<int>(event.wRepeatCount, 1, kMostRepeats);
  for (int i = 0; i < repeats; ++i) keys.push_back(code);
}

}  // namespace tarrow
