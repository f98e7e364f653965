/*
 * Builds the pieces from which the file checks make their messages, and cuts a data file into
 * sections. Each section is bounded by its tag line and the next, and its words are sought only
 * after a closing "*" is found. Text and tags are referred to rather than copied, so both must
 * outlive the sections.
 */
#include "check/sections.h"

#include <utility>

namespace tarrow::check {

std::string Quoted(std::string_view word) {
  constexpr std::size_t kLongest = 40;
  // Built by appending: GCC 12 warns falsely (-Wrestrict) about a literal
  // prepended to a string at -O3.
  std::string quoted(1, '"');
  quoted += word.substr(0, kLongest);
  quoted += word.size() > kLongest ? "...\"" : "\"";
  return quoted;
}

std::string Tag(std::string_view name) {
  std::string tag(1, '<');
  tag += name;
  tag += '>';
  return tag;
}

// Needs a tag with both its brackets: "<quit>" has 6 characters, so 4 are taken from offset 1. An
// empty tag would make substr throw.
std::string NameOf(std::string_view tag) { return std::string(tag.substr(1, tag.size() - 2)); }

// "1", "1 or 3", "1, 2 or 3".
std::string PositionList(const std::vector<int>& positions) {
  std::string text;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    // With three positions, i = 1 adds a comma and i = 2, the last, adds " or ".
    if (i > 0) text += i + 1 == positions.size() ? " or " : ", ";
    text += std::to_string(positions[i]);
  }
  return text;
}

void FaultList::Add(int line, std::string message) {
  constexpr std::size_t kLongest = 240;
  if (message.size() > kLongest) message = message.substr(0, kLongest) + "...";
  faults_.push_back(Fault{file_, line, std::move(message)});
}

Section CutSection(std::string_view text, const TagLine& tag, std::size_t wordsWanted) {
  Section section;
  section.tag = &tag;
  section.part = text.substr(tag.begin, tag.end - tag.begin);
  // Cut only at the end, so offsets found in it are still offsets in the whole file.
  std::string_view upToNext = text.substr(0, tag.end);
  section.star = upToNext.find('*', tag.body);
  if (section.star != std::string_view::npos) {
    section.words = WordsFrom(upToNext, section.star + 1, wordsWanted);
  }
  return section;
}

std::string MissingStar(const TagLine& tag, const std::vector<TagLine>& tags) {
  // The index comes from pointer arithmetic, so the tag must be an element of this very vector,
  // not a copy.
  std::size_t index = static_cast<std::size_t>(&tag - tags.data());
  if (index + 1 >= tags.size()) return "has no closing \"*\" before the end of the file";
  const TagLine& next = tags[index + 1];
  return "has no closing \"*\" before the tag line " + next.tag + " on line " +
         std::to_string(next.line);
}

}  // namespace tarrow::check
