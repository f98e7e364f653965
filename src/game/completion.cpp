#include "game/completion.h"

#include <string>

#include "game/command_table.h"
#include "game/game.h"
#include "items/catalogue.h"

namespace tarrow {

namespace {

// The markers of a room's word lists: "None" for an empty list, "end"
// after the last word. Neither is a word anybody means to type.
constexpr std::string_view kNothing = "None";
constexpr std::string_view kEndOfList = "end";

bool IsMarker(std::string_view word) { return word == kNothing || word == kEndOfList; }

template <class Words>
void AddListed(const Words& list, std::vector<std::string>& words) {
  for (const std::string& word : list) {
    if (word == kEndOfList) break;
    if (!IsMarker(word) && !word.empty()) words.push_back(word);
  }
}

void AddItemWords(ItemId id, std::vector<std::string>& words) {
  for (std::string_view word : ItemWords(id)) words.emplace_back(word);
}

std::vector<std::string> ObjectWords(Game& game, int command) {
  const Room& room = game.world.CurrentRecord();
  std::vector<std::string> words;
  switch (command) {
    case command::kLook:
      AddListed(room.look, words);
      break;
    case command::kUse:
      AddListed(room.scenery, words);
      for (const InventoryNode* node = game.inventory.First(); node != nullptr;
           node = node->next.get()) {
        AddItemWords(node->item, words);
      }
      if (World::CarIsHere(game.world.CurrentRoom())) words.emplace_back("car");
      break;
    case command::kTake:
      for (ItemId id = 0; id < kItemCount; ++id) {
        if (ItemIsHere(id, game.world.CurrentRoom(), game.flags)) AddItemWords(id, words);
      }
      break;
    case command::kTalk:
      if (!IsMarker(room.character) && !room.character.empty()) words.push_back(room.character);
      break;
    default:
      break;
  }
  return words;
}

}  // namespace

Completion CompleteCommandLine(Game& game, std::string_view beforeCursor) {
  Completion completion;
  std::size_t blank = beforeCursor.find(' ');
  if (blank == std::string_view::npos) {
    completion.wordStart = 0;
    completion.blankAfter = true;
    for (std::string& word : CommandTable::Words(game.commandFile)) {
      if (!IsMarker(word)) completion.words.push_back(std::move(word));
    }
    return completion;
  }
  // The verb as the turn reads it, single-letter rule included.
  std::string verb;
  std::string object;
  CommandTable::Split(beforeCursor, verb, object);
  CommandTable::ApplySingleLetterRule(verb);
  completion.wordStart = blank + 1;
  completion.words = ObjectWords(game, CommandTable::Lookup(game.commandFile, verb));
  return completion;
}

}  // namespace tarrow
