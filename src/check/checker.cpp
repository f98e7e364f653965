/*
 * Reads the three data files, runs the byte and section checks on each and gathers the faults in
 * one report. CheckGameFolder does the reading and passes the texts to CheckGameTexts, which needs
 * no disk. A file that cannot be read becomes a fault and an absent text, so the other files are
 * still checked.
 */
#include "check/checker.h"

#include <algorithm>
#include <fstream>

#include "check/sections.h"

namespace tarrow::check {

namespace {

// The text of a file, or nothing with a fault when it cannot be read. No
// more than one byte over the largest game file is read.
std::optional<std::string> ReadGameFile(const std::filesystem::path& folder, std::string_view name,
                                        std::vector<Fault>& faults) {
  std::filesystem::path path = folder / std::string(name);
  std::error_code error;
  // The error_code overload reports failure by returning false instead of throwing. The second
  // query below tells a folder of that name from nothing at all.
  if (!std::filesystem::is_regular_file(path, error)) {
    faults.push_back(Fault{std::string(name), 0,
                           std::filesystem::exists(path, error) ? "is not a file" : "is missing"});
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    faults.push_back(Fault{std::string(name), 0, "cannot be opened"});
    return std::nullopt;
  }
  // The extra byte shows that a file is too large: 4194304 bytes pass, while anything longer fills
  // all 4194305 and is refused by Usable.
  std::string text(kLargestFile + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file shorter than the buffer sets eofbit and failbit, so only badbit counts as a read error.
  if (in.bad()) {
    faults.push_back(Fault{std::string(name), 0, "cannot be read"});
    return std::nullopt;
  }
  text.resize(static_cast<std::size_t>(in.gcount()));
  return text;
}

// A text too big to be a game file is not checked.
const std::string* Usable(const std::optional<std::string>& text, std::string_view name,
                          std::vector<Fault>& faults) {
  // No fault is added here, because ReadGameFile has already reported the file.
  if (!text) return nullptr;
  if (text->size() > kLargestFile) {
    faults.push_back(Fault{std::string(name), 0,
                           "is larger than 4 MiB, too large for a game file; it is not checked"});
    return nullptr;
  }
  // Points into the caller's optional, so it is valid only as long as that text lives.
  return &*text;
}

}  // namespace

std::string FormatFault(const Fault& fault) {
  return fault.file + ":" + std::to_string(fault.line) + ": " + fault.message;
}

CheckReport CheckGameTexts(const GameTexts& texts) {
  CheckReport report;
  // An alias of the report's own list: the section checks get the same vector through both
  // parameters.
  std::vector<Fault>& faults = report.faults;
  // Each file's faults in the order of its lines.
  auto inLineOrder = [&](std::size_t first) {
    // Sorts only from `first` on, leaving earlier files' faults in place. Being stable, it keeps
    // byte faults ahead of section faults on the same line.
    std::stable_sort(faults.begin() + static_cast<std::ptrdiff_t>(first), faults.end(),
                     [](const Fault& a, const Fault& b) { return a.line < b.line; });
  };
  std::size_t first = faults.size();
  if (const std::string* world = Usable(texts.world, kWorldFileName, faults)) {
    CheckBytes(*world, kWorldFileName, faults);
    CheckWorldFile(*world, faults, report);
  }
  inLineOrder(first);
  first = faults.size();
  if (const std::string* commands = Usable(texts.commands, kCommandFileName, faults)) {
    CheckBytes(*commands, kCommandFileName, faults);
    CheckCommandFile(*commands, faults, report);
  }
  inLineOrder(first);
  first = faults.size();
  if (const std::string* npc = Usable(texts.conversations, kConversationFileName, faults)) {
    CheckBytes(*npc, kConversationFileName, faults);
    CheckConversationFile(*npc, faults, report);
  }
  inLineOrder(first);
  return report;
}

CheckReport CheckGameFolder(const std::filesystem::path& folder) {
  std::vector<Fault> unreadable;
  GameTexts texts;
  texts.world = ReadGameFile(folder, kWorldFileName, unreadable);
  texts.commands = ReadGameFile(folder, kCommandFileName, unreadable);
  texts.conversations = ReadGameFile(folder, kConversationFileName, unreadable);
  CheckReport report = CheckGameTexts(texts);
  // Read faults go in front of the sorted ones.
  report.faults.insert(report.faults.begin(), unreadable.begin(), unreadable.end());
  return report;
}

}  // namespace tarrow::check
