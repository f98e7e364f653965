#pragma once

// The console and cursor that each object printing at fixed places carries.

#include "console/console.h"

namespace tarrow {

// The console handle and cursor that every object printing at fixed places
// carries for itself. What a screen query reports is never needed, only
// whether it succeeded, so no screen record is kept.
struct ConsoleTrio {
  explicit ConsoleTrio(Console& c) : console(&c) {}

  // The positioned print: query the screen; if that fails, nothing moves
  // (the cursor field keeps its value) and false is returned; otherwise the
  // position is stored and the console's cursor moved there.
  bool TryPlaceAt(short col, short row) {
    if (!console->QueryScreen()) return false;
    MoveTo(col, row);
    return true;
  }

  // Stores the position and moves the console's cursor there, unasked.
  void MoveTo(short col, short row) {
    cursor = Coord{col, row};
    console->SetCursor(cursor);
  }

  Console* console;
  Coord cursor{};
};

}  // namespace tarrow
