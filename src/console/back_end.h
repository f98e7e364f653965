#pragma once

// The concept that every console back end meets.

#include <concepts>
#include <string>

#include "console/screen.h"

namespace tarrow {

// What the console asks of a back end, the thing that shows its screen and
// brings it keys (see keys.h for what ReadKey returns).
template <class Io>
concept ConsoleBackEnd = requires(Io& io, const Io& constIo, const Screen& screen,
                                  const std::string& line, int number) {
  // Start-up: a window of the console's size, then the whole window.
  io.RequestWindowSize(number, number);
  io.EnterFullScreen();
  // The screen is to be shown (before the next wait, at the latest).
  io.Present(screen);
  // The game waits for a line of input / got one.
  io.WaitingForLine(screen);
  io.LineRead(line);
  // A screen about to go that the player may not have seen.
  io.Keep(screen);
  { io.ReadKey() } -> std::same_as<int>;
  { constIo.ControlDEndsInput() } -> std::same_as<bool>;
  io.DiscardTypeAhead();
  // The keyboard's line is full: the player hears (or sees) it.
  io.Bell();
  // A pause of `number` milliseconds with the screen shown.
  io.Pause(number, screen);
  // Whether the next screen query fails.
  { io.QueryFails() } -> std::same_as<bool>;
};

}  // namespace tarrow
