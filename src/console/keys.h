#pragma once

// What the keyboard hands the console, one key at a time: a character as its
// Unicode code point (control characters included: Enter is '\r' or '\n',
// Tab is 9, Backspace 8 or 127, Ctrl-A to Ctrl-Z are 1 to 26), one of the
// editing keys named below, whose codes lie beyond every code point, or the
// end of the input.
namespace tarrow::key {

constexpr int kEndOfInput = -1;
// No key came in the time given (BackEnd::ReadKeyWithin).
constexpr int kNone = -2;

// Ctrl-L, the key that draws the whole screen again in every curses
// program; the native back ends take it themselves.
constexpr int kRedraw = 12;

constexpr int kFirstNamed = 0x110000;
constexpr int kLeft = kFirstNamed;
constexpr int kRight = kFirstNamed + 1;
constexpr int kUp = kFirstNamed + 2;
constexpr int kDown = kFirstNamed + 3;
constexpr int kHome = kFirstNamed + 4;
constexpr int kEnd = kFirstNamed + 5;
constexpr int kDelete = kFirstNamed + 6;
constexpr int kPageUp = kFirstNamed + 7;
constexpr int kPageDown = kFirstNamed + 8;
constexpr int kInsert = kFirstNamed + 9;
// Function keys F1 to F12 are kF1 + 0 to kF1 + 11.
constexpr int kF1 = kFirstNamed + 16;

constexpr bool IsNamed(int k) { return k >= kFirstNamed; }

}  // namespace tarrow::key
