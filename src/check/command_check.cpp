// The checks of the command file: every entry can be found, and every verb
// gives its command.

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "check/sections.h"
#include "data/data_file.h"
#include "game/command_table.h"

namespace tarrow::check {

namespace {

// The upper bound comes from the game's own command table header, so the range check in Run
// follows that table when it grows.
constexpr int kHighestCommand = command::kHighest;

class CommandCheck {
 public:
  // The text is held as a view, not a copy, so the caller's buffer must outlive this object.
  CommandCheck(std::string_view text, std::vector<Fault>& faults)
      : text_(text), lines_(text), faults_(faults, kCommandFileName) {}

  // Entries are read first, since both passes need them in file order. The first pass compares
  // entries with each other and checks their numbers; the second asks the game's own lookup about
  // every verb.
  void Run(CheckReport& report) {
    ReadEntries();
    for (std::size_t j = 0; j < entries_.size(); ++j) {
      const Entry& entry = entries_[j];
      for (std::size_t i = 0; i < j; ++i) {
        if (entry.word.starts_with(entries_[i].word)) {
          faults_.Add(entry.line, "the entry " + Quoted(entry.word) +
                                      " is never found: the earlier entry " +
                                      Quoted(entries_[i].word) + " on line " +
                                      std::to_string(entries_[i].line) + " begins it");
          break;
        }
      }
      if (entry.number < 0 || entry.number > kHighestCommand) {
        faults_.Add(entry.line, "the entry " + Quoted(entry.word) + " has command number " +
                                    std::to_string(entry.number) +
                                    "; command numbers run from 0 to " +
                                    std::to_string(kHighestCommand));
      }
    }
    // The verbs go through CommandTable::Lookup on the raw text rather than through entries_, so
    // the result is what the game itself would get.
    std::istringstream file{std::string(text_)};
    for (const command::Word& verb : command::kWords) {
      int number = CommandTable::Lookup(file, verb.word);
      if (number == verb.number) continue;
      auto found = std::find_if(entries_.begin(), entries_.end(),
                                [&](const Entry& e) { return verb.word.starts_with(e.word); });
      if (found == entries_.end()) {
        faults_.Add(0, "no entry gives the verb " + Quoted(verb.word) + " its command " +
                           std::to_string(verb.number));
      } else {
        faults_.Add(found->line, "the verb " + Quoted(verb.word) + " finds this entry " +
                                     Quoted(found->word) + ", command " + std::to_string(number) +
                                     ", but needs command " + std::to_string(verb.number));
      }
    }
    // When an entry lacks its number, reading stops there, so this counts only the entries before
    // it.
    report.commands = static_cast<int>(entries_.size());
  }

 private:
  struct Entry {
    std::string word;
    int number = 0;
    int line = 0;
  };

  // The entries as the lookup reads them: a word, then a whole number. An
  // entry without its number ends every search.
  void ReadEntries() {
    std::istringstream file{std::string(text_)};
    for (;;) {
      file >> std::ws;
      if (!file.good()) return;
      // The offset is taken after the blanks are skipped and before the word is read, so that it
      // points at the word's first character and gives the right line.
      std::streamoff at = file.tellg();
      std::string word = data_file::ReadWord(file);
      if (word.empty()) return;
      int line = lines_.LineAt(static_cast<std::size_t>(at));
      int number = 0;
      if (!data_file::ReadNumber(file, number)) {
        faults_.Add(line, "the entry " + Quoted(word) +
                              " has no whole command number, so every search ends here");
        return;
      }
      entries_.push_back(Entry{std::move(word), number, line});
    }
  }

  std::string_view text_;
  TextLines lines_;
  FaultList faults_;
  std::vector<Entry> entries_;
};

}  // namespace

void CheckCommandFile(std::string_view text, std::vector<Fault>& faults, CheckReport& report) {
  CommandCheck(text, faults).Run(report);
}

}  // namespace tarrow::check
