#pragma once

// What the checks of the three data files share.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "check/checker.h"
#include "check/text_scan.h"
#include "world/highlight.h"

// What the checks of the three files share: the words of their messages,
// the list their faults go to, and the sections of a file as the game's own
// readers see them.
namespace tarrow::check {

template <class List>
bool Contains(const List& list, std::string_view word) {
  return std::find(std::begin(list), std::end(list), word) != std::end(list);
}

// A word in quotes; a long one is cut short, since it stands in a one-line
// message.
std::string Quoted(std::string_view word);

// "<name>" for a name, and the name of a "<tag>".
std::string Tag(std::string_view name);
std::string NameOf(std::string_view tag);

// "1", "1 or 3", "1, 2 or 3".
std::string PositionList(const std::vector<int>& positions);

// The faults of one file.
class FaultList {
 public:
  FaultList(std::vector<Fault>& faults, std::string_view file) : faults_(faults), file_(file) {}
  // A message stays on one screen line or two, even when a broken file
  // hands it a tag of a million characters.
  void Add(int line, std::string message);

 private:
  std::vector<Fault>& faults_;
  std::string file_;
};

using highlight::ShownDescription;
using highlight::ShownLookText;

// One section of a data file, read by the game's own reader from the part
// of the file between its tag line and the next one. A section whose text
// or words would run past the next tag line is broken, so nothing beyond it
// is needed.
struct Section {
  const TagLine* tag = nullptr;
  std::string_view part;      // tag line up to the next tag line
  std::size_t star = 0;       // offset of the closing "*" in the file, or npos
  std::vector<WordAt> words;  // the words after the "*", offsets in the file
};

Section CutSection(std::string_view text, const TagLine& tag, std::size_t wordsWanted);

// Why a section did not read completely, for a message.
std::string MissingStar(const TagLine& tag, const std::vector<TagLine>& tags);

// Faults of the lines of a shown text that start on the line after the tag.
template <class Report>
void CheckWidths(const std::vector<std::string_view>& lines, int firstLine, int widest,
                 Report report) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    int width = ShownWidth(lines[i]);
    if (width > widest) report(firstLine + static_cast<int>(i), width);
  }
}

// Faults of the lines of a file that hold bytes the game cannot show as
// text: not plain ASCII, or control bytes (a tab and a Windows line end are
// fine).
void CheckBytes(std::string_view text, std::string_view file, std::vector<Fault>& faults);

// The checks of each file's text; each adds its faults and its counts.
void CheckWorldFile(std::string_view text, std::vector<Fault>& faults, CheckReport& report);
void CheckCommandFile(std::string_view text, std::vector<Fault>& faults, CheckReport& report);
void CheckConversationFile(std::string_view text, std::vector<Fault>& faults, CheckReport& report);

}  // namespace tarrow::check
