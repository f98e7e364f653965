#include "game/completion.h"

#include <algorithm>
#include <span>
#include <string>

#include "data/letters.h"
#include "game/command_table.h"
#include "items/inventory.h"
#include "world/highlight.h"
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

// A highlighted run as a word: without the blanks and the marks around it.
void AddWord(std::string_view run, std::vector<std::string>& words) {
  auto isPart = [](char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
  };
  while (!run.empty() && !isPart(run.front())) run.remove_prefix(1);
  while (!run.empty() && !isPart(run.back())) run.remove_suffix(1);
  if (!run.empty()) words.emplace_back(run);
}

// Leaves out the things of `completion` that the player has not seen: a
// thing stays when one of its names is a seen word, or it is carried.
void KeepSeen(const CompletionSources& from, Completion& completion) {
  auto seen = [&](std::size_t i) {
    const int thing = completion.things[i];
    if (thing < 0) {
      const ItemId item = -1 - thing;
      if (std::find(from.carried.begin(), from.carried.end(), item) != from.carried.end()) {
        return true;
      }
    }
    for (std::size_t j = 0; j < completion.words.size(); ++j) {
      if (completion.things[j] != thing) continue;
      for (const std::string& word : from.seen) {
        if (SameLetters(word, completion.words[j])) return true;
      }
    }
    return false;
  };
  Completion kept;
  for (std::size_t i = 0; i < completion.words.size(); ++i) {
    if (!seen(i)) continue;
    kept.words.push_back(completion.words[i]);
    kept.things.push_back(completion.things[i]);
  }
  completion.words = std::move(kept.words);
  completion.things = std::move(kept.things);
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
    case command::kSave:
    case command::kRestore:
      // The slots are named by the player, not by the screen.
      words.insert(words.end(), from.slots.begin(), from.slots.end());
      roomWordsAreThings();
      return;
    case command::kTalk:
      if (!IsMarker(room.character) && !room.character.empty()) words.push_back(room.character);
      break;
    default:
      break;
  }
  roomWordsAreThings();
  KeepSeen(from, completion);
}

}  // namespace

std::vector<std::string> DescriptionWords(std::string_view description) {
  std::vector<std::string> words;
  highlight::ForEachDescriptionRun(description,
                                   [&](std::string_view run, bool marked, std::size_t) {
                                     if (marked) AddWord(run, words);
                                   });
  return words;
}

std::vector<std::string> LookTextWords(std::string_view text) {
  std::vector<std::string> words;
  highlight::ForEachLookTextRun(text, [&](std::string_view run, bool marked, std::size_t) {
    if (marked) AddWord(run, words);
  });
  return words;
}

std::vector<std::string> BracedWords(std::string_view text) {
  std::vector<std::string> words;
  for (std::size_t open = text.find('{'); open != std::string_view::npos;
       open = text.find('{', open + 1)) {
    const std::size_t close = text.find('}', open);
    if (close == std::string_view::npos) break;
    AddWord(text.substr(open + 1, close - open - 1), words);
  }
  return words;
}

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
