#pragma once

// The current room and the rules of walking, driving and looking.

#include <array>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "story/rooms.h"
#include "world/word_lists.h"

namespace tarrow {

struct StoryFlags;

// A room's words for its usable things, and for what can be looked at.
using SceneryWords = std::array<std::string, 10>;
using LookWords = std::array<std::string, 6>;

// The current room's record, as the world file holds it.
struct Room {
  std::string identifier;
  std::string description;  // with one closing "*" appended
  std::string north, south, east, west;
  SceneryWords scenery;
  std::string character;
  LookWords look;
};

// What a move through an exit came to: where the player stands afterwards,
// whether he walked into that room, and the refusal told when he did not.
struct MoveResult {
  std::string room = {};
  bool entered = false;
  // Told below the room; empty when there is nothing to tell.
  std::string_view refusal = {};
  // The room is drawn again above the refusal.
  bool showsRoomAgain = false;
};

// The exit of `direction` (1 north, 2 south, 3 east, 4 west) of `room`:
// most exits name the next room; a few are gates, which the story flags
// open or keep shut (see kGates).
MoveResult DecideMove(const Room& room, int direction, const StoryFlags& flags);

// How the player came into the room a move through `direction` entered:
// "You just entered the Kitchen from the west."; empty when the move
// entered no room or went no way of the four.
std::string EntryLine(const MoveResult& move, int direction);

// A trip by car: where it ends and what it costs.
struct Trip {
  std::string_view destination;
  int minutes = 0;
  int hours = 0;
};

// What the look command finds.
struct LookAnswer {
  enum class Kind {
    kNothing,    // the room has nothing to look at: nothing is said
    kNotListed,  // the room lists no such thing
    kNoSection,  // listed, but the world file has no text for it
    kText,       // the text, "#" marking the highlighted words
  };
  Kind kind = Kind::kNothing;
  std::string text = {};
};

// The world file's sections whose names begin with this word hold look
// texts ("<lookphone>"); every other section is a room.
inline constexpr std::string_view kLookSectionPrefix = "look";

// Reads the record tagged "<identifier>" from the world file into `room`
// (identifier included). Returns false, leaving `room` alone, when the tag is
// not in the file. `complete` tells whether the description had its closing
// "*" and all 32 words followed it; missing words are left empty.
bool ReadRoomRecord(std::istream& file, const std::string& identifier, Room& room,
                    bool* complete = nullptr);

// The current room: where the player stands, and the record read for it
// from the world file (read again at every turn; a room the file lacks
// keeps the record of the room before).
class World {
 public:
  World() { room_.identifier = room::kStartofGame; }

  void LoadRoom(std::istream& worldFile);
  // The room is being shown. The first screen is shown as the porch, and
  // from the moment it is shown the player stands on the porch (its record
  // stays until the next is read).
  void StepOntoPorch();

  std::string CurrentRoom() const { return room_.identifier; }
  void SetRoom(std::string_view identifier) { room_.identifier = identifier; }
  const SceneryWords& UsableWords() const { return room_.scenery; }
  std::string CharacterName() const { return room_.character; }
  // Whether somebody to talk to is named for the room: "None" is nobody,
  // and so is a name missing from a record cut short.
  bool HasCharacter() const {
    return !room_.character.empty() && room_.character != word_list::kNone;
  }
  const Room& CurrentRecord() const { return room_; }
  // The room whose record is loaded: the current room, or the room the
  // player stood in before, when the current one has no record (or has not
  // been read again yet). Empty before any record was read.
  const std::string& RecordRoom() const { return recordRoom_; }
  // Puts the player in `room` with the record of `recordRoom` (read by the
  // caller, empty for none), as a saved day had them.
  void Recall(std::string room, Room record, std::string recordRoom);
  // A room's identifier with a blank before each capital: " Downtown Main"
  // for DowntownMain, as the room's header shows it.
  static std::string SpacedName(std::string_view identifier);
  // A room's name as the messages say it: "Downtown Main" for DowntownMain,
  // "Porch" for the first screen.
  static std::string DisplayName(std::string_view identifier);

  // Walks through the exit of `direction` (1 north, 2 south, 3 east,
  // 4 west) as DecideMove says: the player stands where the result says
  // afterwards. The record of a room entered is not read yet.
  MoveResult Move(int direction, const StoryFlags& flags);

  // The car. The rooms where it stands and can be used.
  static std::vector<std::string_view> CarRooms();
  static bool CarIsHere(std::string_view room);
  // The rooms the car's menu drives to.
  static std::vector<std::string_view> DriveDestinations();
  // The menu at the stop street; the restaurant is offered once the player
  // knows of it.
  static std::string DriveMenu(bool restaurantKnown);
  // The trip an answer to the menu chooses, from the room `from`; none when
  // the answer chooses no place on offer.
  static std::optional<Trip> PlanTrip(std::string_view from, std::string_view answer,
                                      bool restaurantKnown);

  // What the look command finds about `object` in this room, from the
  // world file.
  LookAnswer Look(std::istream& worldFile, const std::string& object) const;

 private:
  Room room_;
  std::string recordRoom_;
};

}  // namespace tarrow
