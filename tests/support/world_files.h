#pragma once

// World files built in a test.

#include <string>
#include <vector>

namespace tarrow::testing {

// The words of a record's list, padded with "end" to `count`.
inline std::string Words(const std::vector<std::string>& words, std::size_t count) {
  std::string line;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) line += ' ';
    line += i < words.size() ? words[i] : "end";
  }
  return line;
}

// One room of the world file. What is not given is "None" (or "end" after
// the first word of a list).
struct RoomPlan {
  std::string name;
  std::vector<std::string> exits = {"None", "None", "None", "None"};  // north, south, east, west
  std::vector<std::string> scenery = {"None"};
  std::string character = "None";
  std::vector<std::string> look = {"None"};
  std::string description = {};  // written as it is, then "*"; default "The <name>.\n"
};

// The record of a room: its tag line, the description and its "*", then
// each exit on a line of its own, the three words nobody reads, the ten
// scenery words, the character and the six look words.
inline std::string RoomRecord(const RoomPlan& room) {
  std::string text = "<" + room.name + ">\n";
  text += room.description.empty() ? "The " + room.name + ".\n" : room.description;
  text += "*\n";
  text += "North " + room.exits[0] + "\nSouth " + room.exits[1] + "\nEast " + room.exits[2] +
          "\nWest " + room.exits[3] + "\n";
  text += "Misc x x x\n";
  text += "Scenery " + Words(room.scenery, 10) + "\n";
  text += "Character " + room.character + "\n";
  text += "Look " + Words(room.look, 6) + "\n";
  return text;
}

// Plain records, "The <name>.", of rooms a test puts the player in: a day
// the game takes up names only rooms of its world.
inline std::string PlainRooms(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += RoomRecord({.name = name});
  return text;
}

// The first screen of the day, where a day starts and starts again: its
// way north leads to a hall, and "porch" is highlighted.
inline std::string MorningRecord() {
  return RoomRecord({.name = "StartofGame",
                     .exits = {"Hall", "None", "None", "None"},
                     .description = "Morning on the #porch. The day starts over.\n"});
}

}  // namespace tarrow::testing
