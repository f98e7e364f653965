#include "game/completion.h"

#include <span>
#include <string>

#include "game/command_table.h"
#include "items/inventory.h"
#include "world/word_lists.h"

namespace tarrow {

namespace {

using word_list::IsMarker;

// The words of a room's list; a "None" among them is no word either.
void AddListed(std::span<const std::string> list, std::vector<std::string>& words) {
  for (const std::string& word : word_list::Words(list)) {
    if (!IsMarker(word) && !word.empty()) words.push_back(word);
  }
}

// An item's names are names of one thing (numbered past the words of the
// room, which are things of their own).
void AddItemWords(ItemId id, Completion& completion) {
  for (std::string_view word : ItemWords(id)) {
    completion.words.emplace_back(word);
    completion.things.push_back(-1 - id);
  }
}

void ObjectWords(const CompletionSources& from, int command, Completion& completion) {
  const Room& room = from.room;
  std::vector<std::string>& words = completion.words;
  std::vector<int>& things = completion.things;
  // Words of the room first, each a thing of its own.
  auto roomWordsAreThings = [&] {
    while (things.size() < words.size()) things.push_back(static_cast<int>(things.size()));
  };
  switch (command) {
    case command::kLook:
      AddListed(room.look, words);
      break;
    case command::kUse:
      AddListed(room.scenery, words);
      roomWordsAreThings();
      for (ItemId item : from.carried) AddItemWords(item, completion);
      if (World::CarIsHere(room.identifier)) words.emplace_back("car");
      break;
    case command::kTake:
      for (ItemId id = 0; id < kItemCount; ++id) {
        if (ItemIsHere(id, room.identifier, from.flags)) AddItemWords(id, completion);
      }
      break;
    case command::kTalk:
      if (!IsMarker(room.character) && !room.character.empty()) words.push_back(room.character);
      break;
    default:
      break;
  }
  roomWordsAreThings();
}

}  // namespace

Completion CompleteCommandLine(const CompletionSources& from, std::string_view beforeCursor) {
  Completion completion;
  std::size_t blank = beforeCursor.find(' ');
  if (blank == std::string_view::npos) {
    completion.wordStart = 0;
    completion.blankAfter = true;
    for (std::string& word : CommandTable::Words(from.commandFile)) {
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
  ObjectWords(from, CommandTable::Lookup(from.commandFile, verb), completion);
  return completion;
}

}  // namespace tarrow
