// The look command: a short text about something the room lists among its
// look words, read from the look sections of the world file.

#include <string>
#include <string_view>

#include "console/screen_layout.h"
#include "data/data_file.h"
#include "world/highlight.h"
#include "world/word_lists.h"
#include "world/world.h"

namespace tarrow {

namespace {

constexpr short kAnswerRow = layout::kAnswerRow;

}  // namespace

void World::Look(std::istream& worldFile, const std::string& object) {
  Console& console = *trio_.console;

  // The object names a look word when it is the start of it (the whole
  // word or its first letters); with no object the first word answers. A
  // "None" among the words, first or later, refuses the look silently.
  if (word_list::HoldsNothing(room_.look)) return;
  bool listed = false;
  for (const std::string& word : word_list::Words(room_.look)) {
    if (word == word_list::kNothing) return;
    if (word.compare(0, object.size(), object) == 0 && word.size() >= object.size()) {
      listed = true;
      break;
    }
  }
  if (!listed) {
    trio_.MoveTo(0, kAnswerRow);
    console.Write("That isn't here to look at!\n");
    return;
  }

  // The section is named after what was typed, not after the word it
  // matched: a shortened word finds no section.
  const std::string tag = "<look" + object + ">";
  console.SetAttribute(kBrightBlue);
  if (!data_file::FindTagLine(worldFile, tag)) {
    trio_.MoveTo(0, kAnswerRow);
    console.Write("Is that even here to look at?");
    return;
  }
  const std::string text = data_file::ReadUntilStar(worldFile);
  if (!trio_.TryPlaceAt(0, kAnswerRow)) return;

  // The highlighted words in bright white. The colour is left as it is at
  // the end: the next room screen sets its own.
  highlight::ForEachLookTextRun(text, [&](std::string_view run, bool white, std::size_t) {
    console.SetAttribute(white ? kBrightWhite : kBrightBlue);
    if (!run.empty()) console.Write(run);
  });
}

}  // namespace tarrow
