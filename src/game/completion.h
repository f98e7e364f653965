#pragma once

// Tab completion of the command line: command words and what the room answers to.

#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "console/line_editor.h"
#include "items/catalogue.h"
#include "story/story_flags.h"
#include "world/world.h"

namespace tarrow {

// What the words of a command line are completed from: the command file,
// the current room's record (its identifier the room the player stands
// in), the story flags, what is carried and the names of the save slots.
struct CompletionSources {
  std::istream& commandFile;
  const Room& room;
  const StoryFlags& flags;
  const std::vector<ItemId>& carried;
  const std::vector<std::string>& slots;
  // The words highlighted on the screen the player types under.
  const std::vector<std::string>& seen;
};

// The highlighted words of a text as the screen shows it: a room's
// description and a look text mark them with "#", a status line and the
// answer of a fixed thing put them in {braces}.
std::vector<std::string> DescriptionWords(std::string_view description);
std::vector<std::string> LookTextWords(std::string_view text);
std::vector<std::string> BracedWords(std::string_view text);

// What Tab completes on the command line, given the line up to the cursor:
// on the verb, the command words of the command file; on the object, the
// words the current room answers to for that verb (look: its look words;
// use: its usable things, the carried items and the car where it stands;
// take: the items that can be picked up here; talk: its character; save
// and restore: the save slots there are). Only what the player has seen is
// offered: a thing of the room by a word highlighted on the screen (one of
// its names, for an item), and the carried items.
// Other verbs, and verbs the command file does not know, complete nothing.
// An item's several names are names of one thing, so that Tab offers the
// item by a name short enough for the command line.
Completion CompleteCommandLine(const CompletionSources& from, std::string_view beforeCursor);

}  // namespace tarrow
