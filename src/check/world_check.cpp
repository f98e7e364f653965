// The checks of the world file: the room records, their exits, scenery,
// characters and look words, the look sections, and that every room can
// be reached.

#include <algorithm>
#include <deque>
#include <span>
#include <sstream>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "check/sections.h"
#include "data/data_file.h"
#include "data/letters.h"
#include "game/command_table.h"
#include "items/catalogue.h"
#include "npc/conversation_rules.h"
#include "present/text_limits.h"
#include "scenery/scenery.h"
#include "scenery/scenery_table.h"
#include "story/rooms.h"
#include "world/gates.h"
#include "world/highlight.h"
#include "world/word_lists.h"
#include "world/world.h"

namespace tarrow::check {

namespace {

// A room description fills its rows above the prompt frame and stays
// within the width of the rules around it.
constexpr int kDescriptionWidth = text_limits::kWidth;
// A look text stands under the prompt frame, within its width.
constexpr int kLookWidth = text_limits::kWidth;
constexpr int kDescriptionRows = text_limits::kDescriptionLines;

// A room record: description, "*", then 32 words.
constexpr std::size_t kRoomWords = 32;

// Positions of the values among a room record's 32 words.
constexpr std::size_t kExitWord[4] = {1, 3, 5, 7};
constexpr const char* kExitName[4] = {"north", "south", "east", "west"};
constexpr std::size_t kFirstSceneryWord = 13;
constexpr std::size_t kCharacterWord = 24;
constexpr std::size_t kFirstLookWord = 26;

// Whether someone in the room holds a conversation, at some time of the day.
bool IsTalkRoom(std::string_view room) {
  return std::any_of(std::begin(kTalkTable), std::end(kTalkTable),
                     [&](const TalkRow& row) { return row.room == room && !row.node.empty(); });
}

struct RoomSection {
  Section section;
  Room room;
  bool complete = false;
};

class WorldCheck {
 public:
  WorldCheck(std::string_view text, std::vector<Fault>& faults)
      : text_(text), lines_(text), faults_(faults, kWorldFileName) {}

  void Run(CheckReport& report) {
    tags_ = ListTagLines(text_, lines_);
    ReadSections();
    for (const std::string& name : roomOrder_) CheckRoom(rooms_.at(name));
    for (const std::string& tag : lookOrder_) CheckLookSection(*lookSections_.at(tag));
    if (!lookSections_.contains(Tag(kLookSectionPrefix))) {
      faults_.Add(0, "the bare look command needs a section " + Tag(kLookSectionPrefix));
    }
    for (std::string_view name : room::kNamed) {
      if (!rooms_.contains(std::string(name))) {
        faults_.Add(0, "the game needs the room " + Tag(name) + ", and no record has its tag");
      }
    }
    CheckReachable();
    report.rooms = static_cast<int>(rooms_.size());
    report.lookSections = static_cast<int>(lookSections_.size());
  }

 private:
  int LineOf(const WordAt& word) const { return lines_.LineAt(word.offset); }

  // The line of a record's word, or its tag line when the word is missing.
  int WordLine(const RoomSection& room, std::size_t index) const {
    if (index < room.section.words.size()) return LineOf(room.section.words[index]);
    return room.section.tag->line;
  }

  void ReadSections() {
    std::unordered_map<std::string, int> firstLine;
    for (const TagLine& tag : tags_) {
      auto [seen, fresh] = firstLine.emplace(tag.tag, tag.line);
      if (!fresh) {
        faults_.Add(tag.line, "the tag " + tag.tag + " already stands on line " +
                                  std::to_string(seen->second) + ", so this section is never read");
        continue;
      }
      // Sections named look... hold look texts; every other one is a room.
      std::string name = NameOf(tag.tag);
      if (name.starts_with(kLookSectionPrefix)) {
        lookSections_.emplace(tag.tag, &tag);
        lookOrder_.push_back(tag.tag);
        continue;
      }
      RoomSection room;
      room.section = CutSection(text_, tag, kRoomWords + 1);
      std::istringstream part{std::string(room.section.part)};
      if (!ReadRoomRecord(part, name, room.room, &room.complete)) continue;
      roomOrder_.push_back(name);
      rooms_.emplace(name, std::move(room));
    }
  }

  void CheckRoom(const RoomSection& room) {
    const TagLine& tag = *room.section.tag;
    const std::string& name = room.room.identifier;
    std::string what = "room " + tag.tag;
    if (!room.complete) {
      if (room.section.star == std::string_view::npos) {
        faults_.Add(tag.line, what + " " + MissingStar(tag, tags_));
      } else {
        faults_.Add(tag.line, what + " has only " + std::to_string(room.section.words.size()) +
                                  " of the 32 words after its description");
      }
      return;
    }
    if (room.section.words.size() > kRoomWords) {
      faults_.Add(LineOf(room.section.words[kRoomWords]),
                  what + ": words after the 32nd of the record are never read");
    }
    CheckDescription(room);
    CheckExits(room);
    CheckScenery(room);
    CheckCharacter(room, name);
    CheckLookWords(room);
    CheckHighlightedWords(room);
    CheckCharacterHighlighted(room);
  }

  void CheckDescription(const RoomSection& room) {
    const TagLine& tag = *room.section.tag;
    std::string shown = ShownDescription(room.room.description);
    std::vector<std::string_view> lines = ShownLines(shown);
    int first = tag.line + 1;
    if (static_cast<int>(lines.size()) > kDescriptionRows) {
      faults_.Add(first + kDescriptionRows,
                  "room " + tag.tag + ": the description runs to " + std::to_string(lines.size()) +
                      " lines, and " + text_limits::DescriptionRows() +
                      " of the room screen hold " + std::to_string(kDescriptionRows));
    }
    CheckWidths(lines, first, kDescriptionWidth, [&](int line, int width) {
      faults_.Add(line, "room " + tag.tag + ": a description line " + std::to_string(width) +
                            " columns wide; the room screen holds " +
                            std::to_string(kDescriptionWidth));
    });
  }

  void CheckExits(const RoomSection& room) {
    const Room& r = room.room;
    const std::string* exits[4] = {&r.north, &r.south, &r.east, &r.west};
    for (int d = 0; d < 4; ++d) {
      const std::string& value = *exits[d];
      int line = WordLine(room, kExitWord[d]);
      std::string what =
          "room <" + r.identifier + ">: the " + kExitName[d] + " exit " + Quoted(value);
      if (value == word_list::kNone) continue;
      if (const Gate* gate = FindGate(value)) {
        if (!gate->onlyIn.empty() && r.identifier != gate->onlyIn) {
          faults_.Add(line, what + " opens only in " + std::string(gate->onlyIn));
          continue;
        }
        if (!gate->leadsTo.empty()) AddWay(r.identifier, gate->leadsTo);
        continue;
      }
      if (!rooms_.contains(value)) {
        faults_.Add(line, what + " names no room");
        continue;
      }
      AddWay(r.identifier, value);
    }
  }

  void CheckScenery(const RoomSection& room) {
    const Room& r = room.room;
    bool carRoom = World::CarIsHere(r.identifier);
    std::span<const std::string> words = word_list::Words(r.scenery);
    for (std::size_t i = 0; i < words.size(); ++i) {
      const std::string& word = words[i];
      int line = WordLine(room, kFirstSceneryWord + i);
      bool known = Contains(Scenery::kKnownWords, word) || ItemIdFromWord(word) != NoItem ||
                   (carRoom && word.starts_with("car"));
      if (!known) {
        faults_.Add(line,
                    "room <" + r.identifier + ">: nothing answers the use of " + Quoted(word));
      } else {
        CheckTypable(line, r.identifier, "use", word);
      }
      // Where using it can take the player, at some time of the day.
      for (const SceneryRow& row : kSceneryRows) {
        if (row.AnswersTo(word) && !row.leadsTo.empty() &&
            (row.room.empty() || row.room == r.identifier)) {
          AddWay(r.identifier, row.leadsTo);
        }
      }
    }
  }

  void CheckCharacter(const RoomSection& room, const std::string& name) {
    const std::string& character = room.room.character;
    int line = WordLine(room, kCharacterWord);
    bool talkRoom = IsTalkRoom(name);
    if (character == word_list::kNone) {
      if (talkRoom && name != kPhoneRoom) {
        faults_.Add(line, "room <" + name + "> holds a conversation, but its character word is " +
                              std::string(word_list::kNone));
      }
      return;
    }
    if (!talkRoom) {
      faults_.Add(line, "room <" + name + ">: nobody holds a conversation here, so " +
                            Quoted("talk " + character) + " does nothing");
    } else {
      CheckTypable(line, name, "talk", character);
    }
  }

  void CheckLookWords(const RoomSection& room) {
    const Room& r = room.room;
    std::span<const std::string> words = word_list::Words(r.look);
    for (std::size_t i = 0; i < words.size(); ++i) {
      const std::string& word = words[i];
      if (word == word_list::kNone) break;  // the look command stops there
      int line = WordLine(room, kFirstLookWord + i);
      std::string section = Tag(std::string(kLookSectionPrefix) + word);
      if (!lookSections_.contains(section)) {
        faults_.Add(line, "room <" + r.identifier + ">: the look word " + Quoted(word) +
                              " has no section " + section);
      } else {
        CheckTypable(line, r.identifier, "look", word);
      }
    }
  }

  // Calls `each(word, offset of its "#")` for the green words of a room's
  // description, as the room screen shows them (world/highlight.h). The
  // word is the letters and digits at the start of the green: a mark after
  // it ("fridge's", "fridge!") is no part of it.
  template <class Each>
  void ForEachHighlightedWord(const RoomSection& room, Each each) const {
    std::size_t body = room.section.tag->body;
    std::string_view description = text_.substr(body, room.section.star - body);
    highlight::ForEachDescriptionRun(
        description, [&](std::string_view run, bool green, std::size_t offset) {
          if (!green) return;
          std::size_t letters = 0;
          while (letters < run.size() && std::isalnum(static_cast<unsigned char>(run[letters]))) {
            ++letters;
          }
          if (letters > 0) each(run.substr(0, letters), body + offset - 1);
        });
  }

  // The bare look tells the player that the green words of a room can be
  // looked at, so each must be a look word of the room, in the same case.
  void CheckHighlightedWords(const RoomSection& room) {
    const Room& r = room.room;
    ForEachHighlightedWord(room, [&](std::string_view word, std::size_t marker) {
      const std::string* inOtherCase = nullptr;
      bool found = false;
      for (const std::string& look : word_list::Words(r.look)) {
        if (look == word_list::kNone) break;
        if (look == word) found = true;
        if (SameLetters(look, word)) inOtherCase = &look;
      }
      if (found) return;
      std::string message = "room <" + r.identifier + ">: the highlighted word " + Quoted(word) +
                            " is not one of the room's look words";
      if (inOtherCase != nullptr) {
        message +=
            "; " + Quoted(*inOtherCase) + " is, and a look word answers only in its own case";
      }
      faults_.Add(lines_.LineAt(marker), std::move(message));
    });
  }

  // The green words show the player what a room answers to. Where they are
  // used and the room has someone to talk to, the character word is one of
  // them, letter for letter: "talk" answers to that word alone.
  void CheckCharacterHighlighted(const RoomSection& room) {
    const std::string& character = room.room.character;
    if (character == word_list::kNone) return;
    bool highlighted = false;
    std::string_view nearest;
    std::size_t nearestDistance = 3;  // further than this is another word
    ForEachHighlightedWord(room, [&](std::string_view word, std::size_t) {
      if (word == character) highlighted = true;
      std::size_t distance = EditDistance(word, character);
      if (distance < nearestDistance) {
        nearestDistance = distance;
        nearest = word;
      }
    });
    if (highlighted || nearest.empty()) return;
    faults_.Add(WordLine(room, kCharacterWord),
                "room <" + room.room.identifier + ">: the character word " + Quoted(character) +
                    " differs from the highlighted word " + Quoted(nearest) + ", so " +
                    Quoted("talk " + std::string(nearest)) + " does nothing");
  }

  // Letters to change, add or remove (any case differing) to turn a into b.
  static std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
      std::size_t diagonal = row[0];
      row[0] = i;
      for (std::size_t j = 1; j <= b.size(); ++j) {
        std::size_t above = row[j];
        row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
        diagonal = above;
      }
    }
    return row[b.size()];
  }

  void CheckLookSection(const TagLine& tag) {
    Section section = CutSection(text_, tag, 1);
    std::string what = "look section " + tag.tag;
    std::istringstream part{std::string(section.part)};
    bool closed = false;
    std::string text;
    if (data_file::FindTagLine(part, tag.tag)) text = data_file::ReadUntilStar(part, &closed);
    if (!closed) {
      faults_.Add(tag.line, what + " " + MissingStar(tag, tags_));
      return;
    }
    if (!section.words.empty()) {
      faults_.Add(LineOf(section.words[0]), what + ": text after its closing \"*\" is never shown");
    }
    CheckWidths(
        ShownLines(ShownLookText(text)), tag.line + 1, kLookWidth, [&](int line, int width) {
          faults_.Add(line, what + ": a line " + std::to_string(width) +
                                " columns wide; the frame holds " + std::to_string(kLookWidth));
        });
  }

  // A fault when the command naming `word` would not fit a command line.
  void CheckTypable(int line, const std::string& room, std::string_view verb,
                    std::string_view word) {
    std::string command = std::string(verb) + " " + std::string(word);
    if (command.size() <= static_cast<std::size_t>(kLongestCommandLine)) return;
    faults_.Add(line, "room <" + room + ">: " + Quoted(command) +
                          " is longer than a command line of " +
                          std::to_string(kLongestCommandLine) + " characters");
  }

  void AddWay(const std::string& from, std::string_view to) {
    ways_[from].push_back(std::string(to));
  }

  // Walking (gates open), driving and the scenery that moves the player.
  void CheckReachable() {
    for (std::string_view car : World::CarRooms()) {
      for (std::string_view destination : World::DriveDestinations()) {
        AddWay(std::string(car), destination);
      }
    }
    AddWay(std::string(room::kStartofGame), room::kPorch);
    std::unordered_set<std::string> reached{std::string(room::kStartofGame)};
    std::deque<std::string> next{std::string(room::kStartofGame)};
    while (!next.empty()) {
      std::string room = std::move(next.front());
      next.pop_front();
      auto ways = ways_.find(room);
      if (ways == ways_.end()) continue;
      for (const std::string& to : ways->second) {
        if (reached.insert(to).second) next.push_back(to);
      }
    }
    for (const std::string& name : roomOrder_) {
      if (!reached.contains(name)) {
        faults_.Add(rooms_.at(name).section.tag->line,
                    "room <" + name + "> cannot be reached from " +
                        std::string(room::kStartofGame) + " by walking, driving or using things");
      }
    }
  }

  std::string_view text_;
  TextLines lines_;
  FaultList faults_;
  std::vector<TagLine> tags_;
  std::unordered_map<std::string, RoomSection> rooms_;
  std::vector<std::string> roomOrder_;
  std::unordered_map<std::string, const TagLine*> lookSections_;
  std::vector<std::string> lookOrder_;
  std::unordered_map<std::string, std::vector<std::string>> ways_;
};

}  // namespace

void CheckWorldFile(std::string_view text, std::vector<Fault>& faults, CheckReport& report) {
  WorldCheck(text, faults).Run(report);
}

}  // namespace tarrow::check
