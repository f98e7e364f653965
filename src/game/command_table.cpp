/*
 * Cuts a typed line into verb and object and finds the verb's number by reading the command file.
 * Read runs the steps in a fixed order: the single-letter rule must come before the lookup, which
 * tells upper from lower case. The searches share the caller's stream and rewind it first, since
 * each leaves it wherever it stopped.
 */
#include "game/command_table.h"

#include <string>

#include "data/data_file.h"

namespace tarrow {

TypedCommand CommandTable::Read(std::string_view typed, std::istream& commandFile) {
  TypedCommand command;
  // 19 characters are kept; 20 leave the line empty, and the number is then kInvalid.
  if (typed.size() <= static_cast<std::size_t>(kLongestCommandLine)) command.line = typed;
  Split(command.line, command.verb, command.object);
  ApplySingleLetterRule(command.verb);
  command.number = Lookup(commandFile, command.verb);
  return command;
}

void CommandTable::ApplySingleLetterRule(std::string& verb) {
  if (verb.size() == 1 && verb[0] >= 'a' && verb[0] <= 'z') {
    verb[0] = static_cast<char>(verb[0] - 'a' + 'A');
  }
}

std::vector<std::string> CommandTable::Words(std::istream& commandFile) {
  std::vector<std::string> words;
  data_file::Rewind(commandFile);
  for (;;) {
    std::string word = data_file::ReadWord(commandFile);
    int number = 0;
    if (word.empty() || !data_file::ReadNumber(commandFile, number)) return words;
    words.push_back(std::move(word));
  }
}

void CommandTable::Split(std::string_view line, std::string& verb, std::string& object) {
  std::size_t blank = line.find(' ');
  verb = std::string(line.substr(0, blank));
  // Only one blank is cut: "take  lamp" with two gives the object " lamp".
  object = blank == std::string_view::npos ? std::string() : std::string(line.substr(blank + 1));
}

int CommandTable::Lookup(std::istream& commandFile, std::string_view verb) {
  data_file::Rewind(commandFile);
  for (;;) {
    std::string word = data_file::ReadWord(commandFile);
    if (word.empty()) return command::kInvalid;
    int number = 0;
    if (!data_file::ReadNumber(commandFile, number))
      return command::kInvalid;  // a broken entry ends the search
    if (!verb.empty() && verb.substr(0, word.size()) == word) return number;
  }
}

}  // namespace tarrow
