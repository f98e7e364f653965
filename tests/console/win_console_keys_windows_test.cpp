// The Windows console's key events become the same keys as a terminal's.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "console/keys.h"
#include "console/win_console_keys.h"

namespace tarrow {
namespace {

// Builds one key press; fields not set stay zero, and a ch of 0 means the key gives no character.
KEY_EVENT_RECORD Down(WORD virtualKey, wchar_t ch, DWORD modifiers = 0, WORD repeats = 1) {
  KEY_EVENT_RECORD event{};
  event.bKeyDown = TRUE;
  event.wRepeatCount = repeats;
  event.wVirtualKeyCode = virtualKey;
  event.uChar.UnicodeChar = ch;
  event.dwControlKeyState = modifiers;
  return event;
}

std::vector<int> KeysOf(const std::vector<KEY_EVENT_RECORD>& events) {
  // One translator reads all events of a case, since the first half of a character must be
  // remembered until the second comes; a new one per case keeps a leftover half out of the next.
  WinConsoleKeys translator;
  std::deque<int> keys;
  for (const KEY_EVENT_RECORD& event : events) translator.Translate(event, keys);
  return {keys.begin(), keys.end()};
}

struct Case {
  std::string what;
  std::vector<KEY_EVENT_RECORD> events;
  std::vector<int> keys;
};

TEST(WinConsoleKeys, EventsBecomeTheTerminalsKeys) {
  KEY_EVENT_RECORD released = Down('A', L'a');
  released.bKeyDown = FALSE;
  // Ctrl-W without a character must come from the key itself: W is 87, and 87 - 64 is 23. The
  // halves 0xD83D and 0xDE00 join as 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600, while a second half
  // alone gives nothing. AltGr arrives as right Alt with left Ctrl, so it must not be dropped as
  // Alt with a letter is. F12 is expected 11 above F1.
  const Case cases[] = {
      {"a letter", {Down('A', L'a')}, {'a'}},
      {"a release", {released}, {}},
      {"Enter", {Down(VK_RETURN, L'\r')}, {'\r'}},
      {"Backspace", {Down(VK_BACK, L'\b')}, {8}},
      {"Tab", {Down(VK_TAB, L'\t')}, {'\t'}},
      {"Esc", {Down(VK_ESCAPE, 27)}, {27}},
      {"arrows",
       {Down(VK_LEFT, 0), Down(VK_RIGHT, 0), Down(VK_UP, 0), Down(VK_DOWN, 0)},
       {key::kLeft, key::kRight, key::kUp, key::kDown}},
      {"Home, End, Delete, Insert",
       {Down(VK_HOME, 0), Down(VK_END, 0), Down(VK_DELETE, 0), Down(VK_INSERT, 0)},
       {key::kHome, key::kEnd, key::kDelete, key::kInsert}},
      {"Page Up, Page Down", {Down(VK_PRIOR, 0), Down(VK_NEXT, 0)}, {key::kPageUp, key::kPageDown}},
      {"F1 and F12", {Down(VK_F1, 0), Down(VK_F12, 0)}, {key::kF1, key::kF1 + 11}},
      {"Ctrl-A as the console gives it", {Down('A', 1, LEFT_CTRL_PRESSED)}, {1}},
      {"Ctrl-W with no character", {Down('W', 0, RIGHT_CTRL_PRESSED)}, {23}},
      {"a lone Shift", {Down(VK_SHIFT, 0, SHIFT_PRESSED)}, {}},
      {"Alt with a letter", {Down('X', L'x', LEFT_ALT_PRESSED)}, {}},
      {"AltGr types", {Down('Q', L'@', RIGHT_ALT_PRESSED | LEFT_CTRL_PRESSED)}, {'@'}},
      {"a held key", {Down('B', L'b', 0, 3)}, {'b', 'b', 'b'}},
      {"a Latin-1 letter", {Down(0, 0xE9)}, {0xE9}},
      {"a character beyond the basic plane", {Down(0, 0xD83D), Down(0, 0xDE00)}, {0x1F600}},
      {"half a character", {Down(0, 0xDE00), Down('A', L'a')}, {'a'}},
  };
  for (const Case& c : cases) EXPECT_EQ(KeysOf(c.events), c.keys) << c.what;
}

}  // namespace
}  // namespace tarrow
