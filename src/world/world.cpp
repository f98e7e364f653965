/*
 * Reads a room's record word by word from the world file, and turns room identifiers into the
 * names shown. A move or SetRoom changes the identifier alone, so LoadRoom has to follow to bring
 * the record into step. When the file lacks the room, the old record stays and recordRoom_ still
 * names the room it belongs to.
 */
#include "world/world.h"

#include "data/data_file.h"
#include "story/rooms.h"

namespace tarrow {

namespace {

bool IsUpper(char ch) { return ch >= 'A' && ch <= 'Z'; }

}  // namespace

bool ReadRoomRecord(std::istream& file, const std::string& identifier, Room& room, bool* complete) {
  if (!data_file::FindTagLine(file, "<" + identifier + ">")) return false;
  bool closed = false;
  // Filled apart and moved over at the end, since LoadRoom passes `room`'s own identifier as
  // `identifier`.
  Room read;
  read.identifier = identifier;
  read.description = data_file::ReadUntilStar(file, &closed) + "*";
  // Words are taken by position, labels included: 8 for the exits, 4 skipped, 11 for the scenery,
  // 2 for the character and 7 for the look words make 32.
  int missing = 0;
  auto word = [&] {
    std::string w = data_file::ReadWord(file);
    if (w.empty()) ++missing;
    return w;
  };
  auto value = [&](std::string& field) {
    word();  // the label
    field = word();
  };
  value(read.north);
  value(read.south);
  value(read.east);
  value(read.west);
  for (int i = 0; i < 4; ++i) word();  // a label and three words nobody reads
  word();
  for (std::string& s : read.scenery) s = word();
  value(read.character);
  word();
  for (std::string& s : read.look) s = word();
  room = std::move(read);
  if (complete != nullptr) *complete = closed && missing == 0;
  return true;
}

void World::LoadRoom(std::istream& worldFile) {
  if (ReadRoomRecord(worldFile, room_.identifier, room_)) recordRoom_ = room_.identifier;
}

void World::Recall(std::string room, Room record, std::string recordRoom) {
  room_ = std::move(record);
  room_.identifier = std::move(room);
  recordRoom_ = std::move(recordRoom);
}

std::string World::SpacedName(std::string_view identifier) {
  std::string name;
  for (char ch : identifier) {
    if (IsUpper(ch)) name += ' ';
    name += ch;
  }
  return name;
}

std::string World::DisplayName(std::string_view identifier) {
  std::string name = SpacedName(identifier == room::kStartofGame ? room::kPorch : identifier);
  if (!name.empty() && name.front() == ' ') name.erase(0, 1);
  return name;
}

void World::StepOntoPorch() {
  if (room_.identifier == room::kStartofGame) room_.identifier = room::kPorch;
}

}  // namespace tarrow
