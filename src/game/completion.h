#pragma once

// Tab completion of the command line: command words and what the room answers to.

#include <istream>
#include <string_view>
#include <vector>

#include "console/line_editor.h"
#include "items/catalogue.h"
#include "story/story_flags.h"
#include "world/world.h"

namespace tarrow {

// What the words of a command line are completed from: the command file,
// the current room's record (its identifier the room the player stands
// in), the story flags and what is carried.
struct CompletionSources {
  std::istream& commandFile;
  const Room& room;
  const StoryFlags& flags;
  const std::vector<ItemId>& carried;
};

// What Tab completes on the command line, given the line up to the cursor:
// on the verb, the command words of the command file; on the object, the
// words the current room answers to for that verb (look: its look words;
// use: its usable things, the carried items and the car where it stands;
// take: the items that can be picked up here; talk: its character).
// Other verbs, and verbs the command file does not know, complete nothing.
// An item's several names are names of one thing, so that Tab offers the
// item by a name short enough for the command line.
Completion CompleteCommandLine(const CompletionSources& from, std::string_view beforeCursor);

}  // namespace tarrow
