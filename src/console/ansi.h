#pragma once

#include <string>

#include "console/screen.h"

namespace tarrow::ansi {

// The SGR sequence that selects a console attribute: its foreground and
// background among the 16 ANSI colours (console bit 0 is blue, bit 2 red;
// ANSI numbers them the other way round; bit 3 is the bright half).
std::string SelectAttribute(Attribute attr);

// The bytes that bring a terminal that shows `before` to show `after`:
// only the cells that differ are sent, then the cursor is placed and the
// window title set when it changed. With no `before` the whole screen is
// painted.
std::string EncodeFrame(const Screen* before, const Screen& after);

}  // namespace tarrow::ansi
