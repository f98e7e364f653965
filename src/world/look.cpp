// The look command: a short text about something the room lists among its
// look words, read from the look sections of the world file.

#include <string>
#include <string_view>

#include "console/screen_layout.h"
#include "data/data_file.h"
#include "world/world.h"

namespace tarrow {

namespace {

constexpr short kAnswerRow = layout::kAnswerRow;

// Markers among a room's look words.
constexpr std::string_view kEndOfList = "end";
constexpr std::string_view kNothingToSee = "None";

}  // namespace

void World::Look(std::istream& worldFile, const std::string& object) {
  Console& console = *trio_.console;

  // The object names a look word when it is the start of it (the whole
  // word or its first letters); with no object the first word answers.
  bool listed = false;
  for (const std::string& word : room_.look) {
    if (word == kEndOfList) break;
    if (word == kNothingToSee) return;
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

  // "#" shows the word after it in bright white, up to the next blank.
  for (std::size_t i = 0; i < text.size(); ++i) {
    char ch = text[i];
    if (ch == '#') {
      console.SetAttribute(kBrightWhite);
      if (++i == text.size()) break;
      ch = text[i];
    } else if (ch == ' ') {
      console.SetAttribute(kBrightBlue);
    }
    console.Write(std::string_view(&ch, 1));
  }
  // The colour is left as it is: the next room screen sets its own.
}

}  // namespace tarrow
