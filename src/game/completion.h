#pragma once

// Tab completion of the command line: command words and what the room answers to.

#include <string_view>

#include "console/line_editor.h"

namespace tarrow {

class Game;

// What Tab completes on the command line, given the line up to the cursor:
// on the verb, the command words of the command file; on the object, the
// words the current room answers to for that verb (look: its look words;
// use: its usable things, the carried items and the car where it stands;
// take: the items that can be picked up here; talk: its character).
// Other verbs, and verbs the command file does not know, complete nothing.
// An item's several names are names of one thing, so that Tab offers the
// item by a name short enough for the command line.
Completion CompleteCommandLine(Game& game, std::string_view beforeCursor);

}  // namespace tarrow
