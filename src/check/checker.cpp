#include "check/checker.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <set>
#include <sstream>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "check/text_scan.h"
#include "console/screen.h"
#include "data/data_file.h"
#include "game/command_table.h"
#include "items/catalogue.h"
#include "npc/npc_dialog.h"
#include "scenery/scenery.h"
#include "world/rooms.h"
#include "world/world.h"

namespace tarrow::check {

namespace {

// ---------------------------------------------------------------------------
// What the program itself relies on.

// A room description fills rows 3 to 19 of the screen and stays within 80
// columns, the width of the rules around it.
constexpr int kDescriptionWidth = 80;
constexpr int kDescriptionRows = 17;

// A room record: description, "*", then 32 words. A conversation node:
// text, "*", then 12 words.
constexpr std::size_t kRoomWords = 32;
constexpr std::size_t kNodeWords = 12;

// Positions of the values among a room record's 32 words.
constexpr std::size_t kExitWord[4] = {1, 3, 5, 7};
constexpr const char* kExitName[4] = {"north", "south", "east", "west"};
constexpr std::size_t kFirstSceneryWord = 13;
constexpr std::size_t kCharacterWord = 24;
constexpr std::size_t kFirstLookWord = 26;

// Exit values that are no rooms.
constexpr std::string_view kNoExit = "None";
constexpr std::string_view kPawnDoor = "pawn";
constexpr std::string_view kGuideExit = "guide";
constexpr std::string_view kGuardedDoor = "Guard";
constexpr std::string_view kFairGate = "FairGround";
constexpr std::string_view kLockedDoor = "Locked";

// Where each gate leads once it opens; the guarded door never does.
struct Gate {
  std::string_view value;
  std::string_view leadsTo;
};
constexpr Gate kGates[] = {{kPawnDoor, room::kBlackMarket},
                           {kGuideExit, room::kIndianGravesite},
                           {kGuardedDoor, ""},
                           {kFairGate, room::kFairgroundsFront},
                           {kLockedDoor, room::kHideout}};

// Scenery that moves the player.
constexpr std::string_view kValve = "valve";
constexpr std::string_view kBus = "bus";

// The rooms where the talk command finds a conversation. In the living
// room the telephone is answered through the use command instead.
constexpr std::string_view kTalkRooms[] = {
    room::kLivingRoom,       room::kBusstop,       room::kPawnShop,   room::kBlackMarket,
    room::kFairgroundsFront, room::kPolicestation, room::kRestaurant, room::kDowntownEast,
    room::kDowntownWest,     room::kDowntownMain};
// A room's character word that nobody types.
constexpr std::string_view kNobody = "None";

// List markers of the scenery and look words.
constexpr std::string_view kListEnd = "end";
constexpr std::string_view kNothingHere = "None";

constexpr std::string_view kLookPrefix = "look";

// The verbs of the command file and the numbers they must give. Typed
// single letters are looked up in upper case.
struct Verb {
  std::string_view word;
  int number;
};
constexpr Verb kVerbs[] = {
    {"north", command::kNorth},     {"N", command::kNorth},       {"south", command::kSouth},
    {"S", command::kSouth},         {"east", command::kEast},     {"E", command::kEast},
    {"west", command::kWest},       {"W", command::kWest},        {"take", command::kTake},
    {"use", command::kUse},         {"wait", command::kWait},     {"quit", command::kQuit},
    {"Q", command::kQuit},          {"look", command::kLook},     {"inv", command::kInventory},
    {"restart", command::kRestart}, {"sleep", command::kRestart}, {"talk", command::kTalk},
    {"?", command::kHelp},          {"help", command::kHelp}};
constexpr int kHighestCommand = command::kHelp;

// Conversations.
constexpr std::string_view kQuit = npc_tag::kQuit;
constexpr std::string_view kNoAnswer = npc_tag::kNone;
constexpr std::string_view kPoor = npc_tag::kPoor;
constexpr std::string_view kSecondLot = npc_tag::kAuctionLot2;
constexpr std::string_view kThirdLot = npc_tag::kAuctionLot3;
constexpr std::string_view kSale = "<pbfirst22>";
// The officer's conversation shows its first node and closes at once.
constexpr std::string_view kOfficer = "<BusOfficer>";

constexpr std::string_view kStartNodes[] = {
    "<phonefriend>",     "<Scalper>",    "<BusOfficer>", "<pawnbrokerfirst>",  "<dirtybroker>",
    "<AuctionAntique1>", "<JuggleShow>", "<Tour>",       "<RestaurantFriend>", "<drunk>"};

// Every tag the program names that must head a block.
constexpr std::string_view kRequiredNodes[] = {"<phonefriend>",
                                               "<Scalper>",
                                               "<BusOfficer>",
                                               "<pawnbrokerfirst>",
                                               "<dirtybroker>",
                                               "<AuctionAntique1>",
                                               "<JuggleShow>",
                                               "<Tour>",
                                               "<RestaurantFriend>",
                                               "<drunk>",
                                               "<AuctionAntique2>",
                                               "<AuctionAntique3>",
                                               "<poor>",
                                               "<pbfirst22>",
                                               "<pbfirst24>",
                                               "<db1>",
                                               "<db2>",
                                               "<db3>",
                                               "<db4>",
                                               "<db5>",
                                               "<drunk6>",
                                               "<phonefriend5>",
                                               "<scalper2>",
                                               "<scalper3>",
                                               "<scalper5>",
                                               "<Rfriend4>",
                                               "<Rfriend6>",
                                               "<AAShowRug1>",
                                               "<AAShowRug3>",
                                               "<AAShowRug5>",
                                               "<AAShowVase1>",
                                               "<AAShowVase3>",
                                               "<AAShowVase5>",
                                               "<AAShower1>",
                                               "<AAShower5>",
                                               "<JShow2>",
                                               "<pbfirst9>",
                                               "<pbfirst10>",
                                               "<pbfirst11>",
                                               "<pbfirst13>",
                                               "<pbfirst14>",
                                               "<pbfirst16>",
                                               "<pbfirst17>",
                                               "<pbfirst18>",
                                               "<pbfirst19>"};

// What choosing an answer does beyond moving to its target, keyed by the
// answer's position and target. The sale at the pawn broker's offers is
// handled apart: it also depends on how the offer was entered.
enum class Outcome {
  kNoWalkChange,  // sets a flag or gives an item; the walk goes on as usual
  kPurchase,      // paid: the target; not paid: <poor>
  kFeeOrQuit,     // paid: the target; not paid: <quit>
  kBid,           // won: the target is shown, then the next lot; lost: the next lot
  kPass,          // the target is shown, then the next lot
  kLoadAndEnd,    // the target is shown and the conversation ends
};
struct OutcomeRule {
  int position;
  std::string_view target;
  Outcome outcome;
  std::string_view nextLot = {};
};
constexpr OutcomeRule kOutcomeRules[] = {
    {1, "<db1>", Outcome::kPurchase},
    {1, "<drunk6>", Outcome::kPurchase},
    {1, "<phonefriend5>", Outcome::kNoWalkChange},
    {1, "<scalper2>", Outcome::kNoWalkChange},
    {1, "<Rfriend4>", Outcome::kNoWalkChange},
    {1, "<Rfriend6>", Outcome::kFeeOrQuit},
    {1, "<AAShowRug1>", Outcome::kBid, kSecondLot},
    {1, "<AAShowVase1>", Outcome::kBid, kThirdLot},
    {1, "<AAShower1>", Outcome::kPurchase},
    {1, "<pbfirst24>", Outcome::kLoadAndEnd},
    {2, "<db2>", Outcome::kPurchase},
    {2, "<drunk6>", Outcome::kPurchase},
    {2, "<scalper2>", Outcome::kNoWalkChange},
    {2, "<scalper5>", Outcome::kPurchase},
    {2, "<AAShowRug5>", Outcome::kBid, kSecondLot},
    {2, "<AAShowVase5>", Outcome::kBid, kThirdLot},
    {2, "<AAShower5>", Outcome::kPurchase},
    {2, "<JShow2>", Outcome::kNoWalkChange},
    {3, "<db3>", Outcome::kPurchase},
    {3, "<drunk6>", Outcome::kPurchase},
    {3, "<AAShowRug3>", Outcome::kPass, kSecondLot},
    {3, "<AAShowVase3>", Outcome::kPass, kThirdLot},
    {3, "<scalper2>", Outcome::kNoWalkChange},
    {3, "<scalper3>", Outcome::kNoWalkChange},
    {3, "<scalper5>", Outcome::kPurchase},
    {3, "<Rfriend6>", Outcome::kPurchase},
    {4, "<db4>", Outcome::kPurchase},
    {5, "<db5>", Outcome::kPurchase},
};  // position 6 has no rule

// The pawn broker's offers: choosing <pbfirst22> at answer 1 of one of
// these buys its item, but only when the offer was entered through the
// answer number given here.
struct Offer {
  std::string_view node;
  int through;
};
constexpr Offer kOffers[] = {{"<pbfirst9>", 1},  {"<pbfirst10>", 2}, {"<pbfirst11>", 3},
                             {"<pbfirst13>", 1}, {"<pbfirst14>", 2}, {"<pbfirst16>", 1},
                             {"<pbfirst17>", 2}, {"<pbfirst18>", 3}, {"<pbfirst19>", 1}};

// ---------------------------------------------------------------------------
// Small helpers.

template <class List>
bool Contains(const List& list, std::string_view word) {
  return std::find(std::begin(list), std::end(list), word) != std::end(list);
}

// A word in quotes; a long one is cut short, since it stands in a one-line
// message.
std::string Quoted(std::string_view word) {
  constexpr std::size_t kLongest = 40;
  if (word.size() > kLongest) return "\"" + std::string(word.substr(0, kLongest)) + "...\"";
  return "\"" + std::string(word) + "\"";
}

std::string Tag(std::string_view name) { return "<" + std::string(name) + ">"; }

std::string NameOf(std::string_view tag) { return std::string(tag.substr(1, tag.size() - 2)); }

// "1", "1 or 3", "1, 2 or 3".
std::string PositionList(const std::vector<int>& positions) {
  std::string text;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    if (i > 0) text += i + 1 == positions.size() ? " or " : ", ";
    text += std::to_string(positions[i]);
  }
  return text;
}

class FaultList {
 public:
  FaultList(std::vector<Fault>& faults, std::string_view file) : faults_(faults), file_(file) {}
  // A message stays on one screen line or two, even when a broken file
  // hands it a tag of a million characters.
  void Add(int line, std::string message) {
    constexpr std::size_t kLongest = 240;
    if (message.size() > kLongest) message = message.substr(0, kLongest) + "...";
    faults_.push_back(Fault{file_, line, std::move(message)});
  }

 private:
  std::vector<Fault>& faults_;
  std::string file_;
};

// The text a room description shows: a "#" after a shown character marks a
// highlighted word and is not shown itself.
std::string ShownDescription(std::string_view text) {
  std::string shown;
  for (std::size_t i = 0; i < text.size() && text[i] != '*'; ++i) {
    shown += text[i];
    if (i + 1 < text.size() && text[i + 1] == '#') ++i;
  }
  return shown;
}

// The text a look section shows: a "#" is never shown, the character after
// it always is.
std::string ShownLookText(std::string_view text) {
  std::string shown;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '#') {
      shown += text[i];
    } else if (i + 1 < text.size()) {
      shown += text[++i];
    }
  }
  return shown;
}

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

Section CutSection(std::string_view text, const TagLine& tag, std::size_t wordsWanted) {
  Section section;
  section.tag = &tag;
  section.part = text.substr(tag.begin, tag.end - tag.begin);
  std::string_view upToNext = text.substr(0, tag.end);
  section.star = upToNext.find('*', tag.body);
  if (section.star != std::string_view::npos) {
    section.words = WordsFrom(upToNext, section.star + 1, wordsWanted);
  }
  return section;
}

// Why a section did not read completely, for a message.
std::string MissingStar(const TagLine& tag, const std::vector<TagLine>& tags) {
  std::size_t index = static_cast<std::size_t>(&tag - tags.data());
  if (index + 1 >= tags.size()) return "has no closing \"*\" before the end of the file";
  const TagLine& next = tags[index + 1];
  return "has no closing \"*\" before the tag line " + next.tag + " on line " +
         std::to_string(next.line);
}

// Faults of the lines of a shown text that start on the line after the tag.
template <class Report>
void CheckWidths(const std::vector<std::string_view>& lines, int firstLine, int widest,
                 Report report) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    int width = ShownWidth(lines[i]);
    if (width > widest) report(firstLine + static_cast<int>(i), width);
  }
}

// ---------------------------------------------------------------------------
// The world file.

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
    if (!lookSections_.contains(Tag(kLookPrefix))) {
      faults_.Add(0, "the bare look command needs a section " + Tag(kLookPrefix));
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
      if (name.starts_with(kLookPrefix)) {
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
  }

  void CheckDescription(const RoomSection& room) {
    const TagLine& tag = *room.section.tag;
    std::string shown = ShownDescription(room.room.description);
    std::vector<std::string_view> lines = ShownLines(shown);
    int first = tag.line + 1;
    if (static_cast<int>(lines.size()) > kDescriptionRows) {
      faults_.Add(first + kDescriptionRows,
                  "room " + tag.tag + ": the description runs to " + std::to_string(lines.size()) +
                      " lines, and rows 3 to 19 of the room screen hold 17");
    }
    CheckWidths(lines, first, kDescriptionWidth, [&](int line, int width) {
      faults_.Add(line, "room " + tag.tag + ": a description line " + std::to_string(width) +
                            " columns wide; the room screen holds 80");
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
      if (value == kNoExit) continue;
      if (value == kPawnDoor && r.identifier != room::kPawnShop) {
        faults_.Add(line, what + " opens only in " + std::string(room::kPawnShop));
        continue;
      }
      auto gate = std::find_if(std::begin(kGates), std::end(kGates),
                               [&](const Gate& g) { return g.value == value; });
      if (gate != std::end(kGates)) {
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
    if (r.scenery[0] == kNothingHere) return;
    bool carRoom = World::CarIsHere(r.identifier);
    for (std::size_t i = 0; i < r.scenery.size(); ++i) {
      const std::string& word = r.scenery[i];
      if (word == kListEnd) break;
      int line = WordLine(room, kFirstSceneryWord + i);
      bool known = Contains(Scenery::kKnownWords, word) || ItemIdFromWord(word) != NoItem ||
                   (carRoom && word.starts_with("car"));
      if (!known) {
        faults_.Add(line,
                    "room <" + r.identifier + ">: nothing answers the use of " + Quoted(word));
      } else if (TooLongToType("use", word)) {
        faults_.Add(line, "room <" + r.identifier + ">: " + Quoted("use " + word) +
                              " is longer than a command line of 19 characters");
      }
      if (word == kValve) AddWay(r.identifier, room::kEvacuatedFairGroundsFront);
      if (word == kBus)
        AddWay(r.identifier, r.identifier == room::kIndianBurialGrounds
                                 ? room::kBusstop
                                 : room::kIndianBurialGrounds);
    }
  }

  void CheckCharacter(const RoomSection& room, const std::string& name) {
    const std::string& character = room.room.character;
    int line = WordLine(room, kCharacterWord);
    bool talkRoom = Contains(kTalkRooms, name);
    if (character == kNobody) {
      if (talkRoom && name != room::kLivingRoom) {
        faults_.Add(line,
                    "room <" + name + "> holds a conversation, but its character word is None");
      }
      return;
    }
    if (!talkRoom) {
      faults_.Add(line, "room <" + name + ">: nobody holds a conversation here, so " +
                            Quoted("talk " + character) + " does nothing");
    } else if (TooLongToType("talk", character)) {
      faults_.Add(line, "room <" + name + ">: " + Quoted("talk " + character) +
                            " is longer than a command line of 19 characters");
    }
  }

  void CheckLookWords(const RoomSection& room) {
    const Room& r = room.room;
    for (std::size_t i = 0; i < r.look.size(); ++i) {
      const std::string& word = r.look[i];
      if (word == kListEnd || word == kNothingHere) break;
      int line = WordLine(room, kFirstLookWord + i);
      std::string section = Tag(std::string(kLookPrefix) + word);
      if (!lookSections_.contains(section)) {
        faults_.Add(line, "room <" + r.identifier + ">: the look word " + Quoted(word) +
                              " has no section " + section);
      } else if (TooLongToType("look", word)) {
        faults_.Add(line, "room <" + r.identifier + ">: " + Quoted("look " + word) +
                              " is longer than a command line of 19 characters");
      }
    }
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
    CheckWidths(ShownLines(ShownLookText(text)), tag.line + 1, kScreenWidth,
                [&](int line, int width) {
                  faults_.Add(line, what + ": a line " + std::to_string(width) +
                                        " columns wide; the screen holds 100");
                });
  }

  static bool TooLongToType(std::string_view verb, std::string_view word) {
    return verb.size() + 1 + word.size() > static_cast<std::size_t>(kLongestCommandLine);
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

// ---------------------------------------------------------------------------
// The conversation file.

struct NodeSection {
  Section section;
  NpcNode node;
  bool complete = false;
};

class ConversationCheck {
 public:
  ConversationCheck(std::string_view text, std::vector<Fault>& faults)
      : text_(text), lines_(text), faults_(faults, kConversationFileName) {}

  void Run(CheckReport& report) {
    tags_ = ListTagLines(text_, lines_);
    ReadNodes();
    for (const NodeSection& node : nodes_) CheckNode(node);
    for (std::string_view tag : kRequiredNodes) RequireNode(tag);
    CheckOutcomePositions();
    CheckEndings();
    report.nodes = static_cast<int>(nodes_.size());
  }

 private:
  static constexpr int kEnd = -1;
  static constexpr int kEntries = 7;  // entered through answer 1 to 6, or 0: otherwise

  int LineOf(const WordAt& word) const { return lines_.LineAt(word.offset); }

  int AnswerLine(const NodeSection& node, int position) const {
    std::size_t index = static_cast<std::size_t>(2 * position - 1);
    if (index < node.section.words.size()) return LineOf(node.section.words[index]);
    return node.section.tag->line;
  }

  void ReadNodes() {
    std::unordered_map<std::string, int> firstLine;
    for (const TagLine& tag : tags_) {
      auto [seen, fresh] = firstLine.emplace(tag.tag, tag.line);
      if (!fresh) {
        faults_.Add(tag.line, "the tag " + tag.tag + " already stands on line " +
                                  std::to_string(seen->second) + ", so this block is never read");
        continue;
      }
      NodeSection node;
      node.section = CutSection(text_, tag, kNodeWords + 1);
      std::istringstream part{std::string(node.section.part)};
      if (!ReadNpcNode(part, tag.tag, node.node, &node.complete)) continue;
      index_.emplace(tag.tag, static_cast<int>(nodes_.size()));
      nodes_.push_back(std::move(node));
    }
  }

  bool Has(std::string_view tag) const { return index_.contains(std::string(tag)); }

  const NodeSection* Find(std::string_view tag) const {
    auto found = index_.find(std::string(tag));
    return found == index_.end() ? nullptr : &nodes_[static_cast<std::size_t>(found->second)];
  }

  void RequireNode(std::string_view tag) {
    if (!Has(tag)) faults_.Add(0, "the conversations need a block " + std::string(tag));
  }

  void CheckNode(const NodeSection& node) {
    const TagLine& tag = *node.section.tag;
    std::string what = "node " + tag.tag;
    if (!node.complete) {
      if (node.section.star == std::string_view::npos) {
        faults_.Add(tag.line, what + " " + MissingStar(tag, tags_));
      } else {
        faults_.Add(tag.line, what + " has only " + std::to_string(node.section.words.size()) +
                                  " of the 12 words after its text");
      }
    } else if (node.section.words.size() > kNodeWords) {
      faults_.Add(LineOf(node.section.words[kNodeWords]),
                  what + ": words after the 12th of the block are never read");
    }
    CheckWidths(ShownLines(node.node.text), tag.line + 1, kScreenWidth, [&](int line, int width) {
      faults_.Add(
          line, what + ": a line " + std::to_string(width) + " columns wide; the screen holds 100");
    });
    for (int p = 1; p <= 6; ++p) {
      const std::string& target = node.node.answers[static_cast<std::size_t>(p - 1)];
      if (target.empty()) continue;  // a short block, told above
      int line = AnswerLine(node, p);
      std::string answer = what + ": answer " + std::to_string(p);
      if (target == kNoAnswer) {
        if (p <= 2) {
          faults_.Add(line, answer + " is <none>, but answers 1 and 2 are always offered");
        }
      } else if (target != kQuit && !Has(target)) {
        faults_.Add(line, answer + " leads to " + target + ", which heads no block");
      }
    }
  }

  static const OutcomeRule* RuleFor(int position, std::string_view target) {
    for (const OutcomeRule& rule : kOutcomeRules) {
      if (rule.position == position && rule.target == target) return &rule;
    }
    return nullptr;
  }

  static std::vector<int> RulePositions(std::string_view target) {
    std::vector<int> positions;
    for (const OutcomeRule& rule : kOutcomeRules) {
      if (rule.target == target) positions.push_back(rule.position);
    }
    return positions;
  }

  static const Offer* OfferOf(std::string_view tag) {
    for (const Offer& offer : kOffers) {
      if (offer.node == tag) return &offer;
    }
    return nullptr;
  }

  void CheckOutcomePositions() {
    std::set<std::string_view> triggered;
    std::set<std::string_view> entered;
    for (const NodeSection& node : nodes_) {
      const std::string& tag = node.section.tag->tag;
      for (int p = 1; p <= 6; ++p) {
        const std::string& target = node.node.answers[static_cast<std::size_t>(p - 1)];
        if (target.empty()) continue;
        int line = AnswerLine(node, p);
        std::string answer =
            "node " + tag + ": answer " + std::to_string(p) + " leads to " + target;
        if (target == kSale) {
          if (p == 1 && OfferOf(tag) != nullptr) continue;
          faults_.Add(line, answer + ", which sells an item only at answer 1 of an offer");
          continue;
        }
        if (const Offer* offer = OfferOf(target)) {
          if (p == offer->through) {
            entered.insert(offer->node);
          } else {
            faults_.Add(line, answer + ", an offer that sells only when entered through answer " +
                                  std::to_string(offer->through));
          }
          continue;
        }
        std::vector<int> positions = RulePositions(target);
        if (positions.empty()) continue;
        if (RuleFor(p, target) != nullptr) {
          triggered.insert(RuleFor(p, target)->target);
        } else {
          faults_.Add(line,
                      answer + ", whose outcome happens only at answer " + PositionList(positions));
        }
      }
    }
    std::set<std::string_view> told;
    for (const OutcomeRule& rule : kOutcomeRules) {
      if (triggered.contains(rule.target) || !told.insert(rule.target).second) continue;
      const NodeSection* node = Find(rule.target);
      faults_.Add(node != nullptr ? node->section.tag->line : 0,
                  "no answer leads to " + std::string(rule.target) + " at answer " +
                      PositionList(RulePositions(rule.target)) + ", so its outcome never happens");
    }
    for (const Offer& offer : kOffers) {
      const NodeSection* node = Find(offer.node);
      if (!entered.contains(offer.node)) {
        faults_.Add(node != nullptr ? node->section.tag->line : 0,
                    "no answer leads to the offer " + std::string(offer.node) + " at answer " +
                        std::to_string(offer.through) + ", so its item is never sold");
      }
      if (node != nullptr && node->node.answers[0] != kSale) {
        faults_.Add(AnswerLine(*node, 1), "the offer " + std::string(offer.node) +
                                              " must lead to " + std::string(kSale) +
                                              " at answer 1 to sell its item");
      }
    }
  }

  // The walk through a conversation. A state is the current node and the
  // answer through which it was entered (which matters only at an offer);
  // kEnd is a closed conversation.
  int State(int node, int entry) const {
    const Offer* offer = OfferOf(nodes_[static_cast<std::size_t>(node)].section.tag->tag);
    if (offer == nullptr) entry = 0;
    return node * kEntries + entry;
  }

  int IndexOf(std::string_view tag) const {
    auto found = index_.find(std::string(tag));
    return found == index_.end() ? -1 : found->second;
  }

  const NpcNode& NodeAt(int index) const { return nodes_[static_cast<std::size_t>(index)].node; }

  // After the answer: `reply` decides whether the conversation goes on at
  // `current`, at an auction lot, or ends. `lastChoice` is 0 when unknown.
  int AfterReply(const std::string& reply, int current, int entry, int lastChoice) const {
    if (reply == kQuit) return kEnd;
    if (reply == kSecondLot || reply == kThirdLot) {
      int lot = IndexOf(reply);
      if (lot >= 0) {
        // The lot was loaded from the node whose answer named it.
        return State(lot, lastChoice != 0 ? lastChoice : 0);
      }
    }
    return State(current, entry);
  }

  // The default move at node `at`: load `target` (if it heads a block),
  // and the reply is the loaded node's answer at the chosen position.
  int DefaultMove(int at, int position, const std::string& chosen, std::string_view target) const {
    int loaded = IndexOf(target);
    int current = loaded >= 0 ? loaded : at;
    const std::string& reply = NodeAt(current).answers[static_cast<std::size_t>(position - 1)];
    bool enteredThrough = nodes_[static_cast<std::size_t>(current)].section.tag->tag == chosen;
    return AfterReply(reply, current, enteredThrough ? position : 0, position);
  }

  // An auction lot shown at once, then the next lot.
  int ShowAndContinue(int at, std::string_view shown, std::string_view nextLot) const {
    int loaded = IndexOf(shown);
    return AfterReply(std::string(nextLot), loaded >= 0 ? loaded : at, 0, 0);
  }

  void Successors(int state, std::vector<int>& out) const {
    out.clear();
    int at = state / kEntries;
    int entry = state % kEntries;
    const NpcNode& node = NodeAt(at);
    const Offer* offer = OfferOf(nodes_[static_cast<std::size_t>(at)].section.tag->tag);
    for (int p = 1; p <= 6; ++p) {
      const std::string& chosen = node.answers[static_cast<std::size_t>(p - 1)];
      if (p >= 3 && chosen == kNoAnswer) continue;  // not offered
      if (chosen == kSale && p == 1) {
        out.push_back(DefaultMove(at, p, chosen, chosen));
        if (offer != nullptr && entry == offer->through) {
          out.push_back(DefaultMove(at, p, chosen, kPoor));
        }
        continue;
      }
      const OutcomeRule* rule = RuleFor(p, chosen);
      Outcome outcome = rule != nullptr ? rule->outcome : Outcome::kNoWalkChange;
      switch (outcome) {
        case Outcome::kNoWalkChange:
          out.push_back(DefaultMove(at, p, chosen, chosen));
          break;
        case Outcome::kPurchase:
          out.push_back(DefaultMove(at, p, chosen, chosen));
          out.push_back(DefaultMove(at, p, chosen, kPoor));
          break;
        case Outcome::kFeeOrQuit:
          out.push_back(DefaultMove(at, p, chosen, chosen));
          out.push_back(DefaultMove(at, p, chosen, kQuit));
          break;
        case Outcome::kBid:
          out.push_back(ShowAndContinue(at, chosen, rule->nextLot));
          out.push_back(DefaultMove(at, p, chosen, rule->nextLot));
          break;
        case Outcome::kPass:
          out.push_back(ShowAndContinue(at, chosen, rule->nextLot));
          break;
        case Outcome::kLoadAndEnd:
          out.push_back(kEnd);
          break;
      }
    }
  }

  void CheckEndings() {
    std::vector<int> starts;
    for (std::string_view tag : kStartNodes) {
      int index = IndexOf(tag);
      if (index >= 0 && tag != kOfficer) starts.push_back(State(index, 0));
    }
    // Every state reachable from a start, and every way between them.
    std::size_t stateCount = nodes_.size() * kEntries;
    std::vector<char> reached(stateCount, 0);
    std::vector<std::pair<int, int>> ways;
    std::vector<int> todo;
    for (int start : starts) {
      if (!reached[static_cast<std::size_t>(start)]) {
        reached[static_cast<std::size_t>(start)] = 1;
        todo.push_back(start);
      }
    }
    std::vector<int> next;
    std::vector<char> endsHere(stateCount, 0);
    while (!todo.empty()) {
      int state = todo.back();
      todo.pop_back();
      Successors(state, next);
      for (int to : next) {
        if (to == kEnd) {
          endsHere[static_cast<std::size_t>(state)] = 1;
          continue;
        }
        ways.emplace_back(to, state);
        if (!reached[static_cast<std::size_t>(to)]) {
          reached[static_cast<std::size_t>(to)] = 1;
          todo.push_back(to);
        }
      }
    }
    // Backwards from the states where a choice closes the conversation.
    std::sort(ways.begin(), ways.end());
    std::vector<char> canEnd(stateCount, 0);
    for (std::size_t s = 0; s < stateCount; ++s) {
      if (endsHere[s]) {
        canEnd[s] = 1;
        todo.push_back(static_cast<int>(s));
      }
    }
    while (!todo.empty()) {
      int state = todo.back();
      todo.pop_back();
      auto from = std::lower_bound(ways.begin(), ways.end(), std::make_pair(state, -1));
      for (; from != ways.end() && from->first == state; ++from) {
        if (!canEnd[static_cast<std::size_t>(from->second)]) {
          canEnd[static_cast<std::size_t>(from->second)] = 1;
          todo.push_back(from->second);
        }
      }
    }
    std::set<int> told;
    for (int start : starts) {
      if (canEnd[static_cast<std::size_t>(start)]) continue;
      const TagLine& tag = *nodes_[static_cast<std::size_t>(start / kEntries)].section.tag;
      told.insert(start / kEntries);
      faults_.Add(tag.line, "the conversation " + tag.tag +
                                " can never end: no choice of answers reaches <quit>");
    }
    std::set<int> stuck;
    for (std::size_t s = 0; s < stateCount; ++s) {
      int node = static_cast<int>(s / kEntries);
      if (reached[s] && !canEnd[s] && !told.contains(node)) stuck.insert(node);
    }
    for (int node : stuck) {
      const TagLine& tag = *nodes_[static_cast<std::size_t>(node)].section.tag;
      faults_.Add(tag.line, "once a conversation reaches " + tag.tag +
                                ", no choice of answers reaches <quit>: it can never end");
    }
  }

  std::string_view text_;
  TextLines lines_;
  FaultList faults_;
  std::vector<TagLine> tags_;
  std::vector<NodeSection> nodes_;
  std::unordered_map<std::string, int> index_;
};

// ---------------------------------------------------------------------------
// The command file.

class CommandCheck {
 public:
  CommandCheck(std::string_view text, std::vector<Fault>& faults)
      : text_(text), lines_(text), faults_(faults, kCommandFileName) {}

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
                                    "; command numbers run from 0 to 15");
      }
    }
    std::istringstream file{std::string(text_)};
    for (const Verb& verb : kVerbs) {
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
      std::streamoff at = file.tellg();
      std::string word = data_file::ReadWord(file);
      if (word.empty()) return;
      int line = lines_.LineAt(static_cast<std::size_t>(at));
      int number = 0;
      if (!(file >> number)) {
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

// ---------------------------------------------------------------------------

// The text of a file, or nothing with a fault when it cannot be read. No
// more than one byte over the largest game file is read.
std::optional<std::string> ReadGameFile(const std::filesystem::path& folder, std::string_view name,
                                        std::vector<Fault>& faults) {
  std::filesystem::path path = folder / std::string(name);
  std::error_code error;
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
  std::string text(kLargestFile + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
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
  if (!text) return nullptr;
  if (text->size() > kLargestFile) {
    faults.push_back(Fault{std::string(name), 0,
                           "is larger than 4 MiB, too large for a game file; it is not checked"});
    return nullptr;
  }
  return &*text;
}

}  // namespace

std::string FormatFault(const Fault& fault) {
  return fault.file + ":" + std::to_string(fault.line) + ": " + fault.message;
}

CheckReport CheckGameTexts(const GameTexts& texts) {
  CheckReport report;
  std::vector<Fault>& faults = report.faults;
  // Each file's faults in the order of its lines.
  auto inLineOrder = [&](std::size_t first) {
    std::stable_sort(faults.begin() + static_cast<std::ptrdiff_t>(first), faults.end(),
                     [](const Fault& a, const Fault& b) { return a.line < b.line; });
  };
  std::size_t first = faults.size();
  if (const std::string* world = Usable(texts.world, kWorldFileName, faults)) {
    WorldCheck(*world, faults).Run(report);
  }
  inLineOrder(first);
  first = faults.size();
  if (const std::string* commands = Usable(texts.commands, kCommandFileName, faults)) {
    CommandCheck(*commands, faults).Run(report);
  }
  inLineOrder(first);
  first = faults.size();
  if (const std::string* npc = Usable(texts.conversations, kConversationFileName, faults)) {
    ConversationCheck(*npc, faults).Run(report);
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
  report.faults.insert(report.faults.begin(), unreadable.begin(), unreadable.end());
  return report;
}

}  // namespace tarrow::check
