// The look command: a short text about something the room lists among its
// look words, read from the look sections of the world file.

#include <string>
#include <string_view>

#include "data/data_file.h"
#include "world/word_lists.h"
#include "world/world.h"

namespace tarrow {

LookAnswer World::Look(std::istream& worldFile, const std::string& object) const {
  // The object names a look word when it is the start of it (the whole
  // word or its first letters); with no object the first word answers. A
  // "None" among the words, first or later, refuses the look silently.
  if (word_list::HoldsNothing(room_.look)) return {.kind = LookAnswer::Kind::kNothing};
  bool listed = false;
  for (const std::string& word : word_list::Words(room_.look)) {
    if (word == word_list::kNone) return {.kind = LookAnswer::Kind::kNothing};
    if (word.compare(0, object.size(), object) == 0 && word.size() >= object.size()) {
      listed = true;
      break;
    }
  }
  if (!listed) return {.kind = LookAnswer::Kind::kNotListed};

  // The section is named after what was typed, not after the word it
  // matched: a shortened word finds no section.
  if (!data_file::FindTagLine(worldFile, "<" + std::string(kLookSectionPrefix) + object + ">")) {
    return {.kind = LookAnswer::Kind::kNoSection};
  }
  return {.kind = LookAnswer::Kind::kText, .text = data_file::ReadUntilStar(worldFile)};
}

}  // namespace tarrow
