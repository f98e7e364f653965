#include "game/command_table.h"

#include <string>

#include "data/data_file.h"
#include "game/completion.h"
#include "game/game.h"
#include "game/presenter.h"
#include "world/world.h"

namespace tarrow {

int CommandTable::ReadCommand(Game& game) {
  Console& console = *game.trio.console;
  console.DiscardTypeAhead();
  ShowPromptFrame(game.trio);
  // At a keyboard the line cannot grow past 19 characters.
  console.ExpectCommandLine(
      [&game](std::string_view beforeCursor) { return CompleteCommandLine(game, beforeCursor); },
      kLongestCommandLine);

  // A longer line (from a file) is dropped whole; its rest is thrown away
  // with the type-ahead at the next prompt.
  game.line.clear();
  for (;;) {
    int ch = console.ReadChar();
    if (ch == Console::kEndOfInput || ch == '\n') break;
    if (static_cast<int>(game.line.size()) == kLongestCommandLine) {
      game.line.clear();
      break;
    }
    game.line += static_cast<char>(ch);
  }

  Split(game.line, game.verb, game.object);
  ApplySingleLetterRule(game.verb);
  return Lookup(game.commandFile, game.verb);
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
