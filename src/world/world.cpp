#include "world/world.h"

#include "data/data_file.h"
#include "world/rooms.h"

namespace tarrow {

namespace {

bool IsUpper(char ch) { return ch >= 'A' && ch <= 'Z'; }

}  // namespace

bool ReadRoomRecord(std::istream& file, const std::string& identifier, Room& room,
                    bool* complete) {
  if (!data_file::FindTagLine(file, "<" + identifier + ">")) return false;
  bool closed = false;
  Room read;
  read.identifier = identifier;
  read.description = data_file::ReadUntilStar(file, &closed) + "*";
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

void World::LoadRoom(std::istream& worldFile) { ReadRoomRecord(worldFile, room_.identifier, room_); }

void World::ShowRoom() {
  Console& console = *trio_.console;
  if (room_.identifier == room::kStartofGame) room_.identifier = room::kPorch;
  trio_.MoveTo(0, 0);
  console.SetAttribute(kYellow);
  std::string header = "[";
  for (char ch : room_.identifier) {
    if (IsUpper(ch)) header += ' ';
    header += ch;
  }
  console.Write(header + " ]\n");
  console.Write(kRule + "\n");
  console.SetAttribute(kBrightCyan);
  console.Write("\n");

  const std::string& text = room_.description;
  for (std::size_t i = 0; i < text.size() && text[i] != '*'; ++i) {
    console.Write(std::string_view(&text[i], 1));
    if (i + 1 >= text.size()) break;
    char next = text[i + 1];
    if (next == '#') {
      ++i;
      console.SetAttribute(kBrightGreen);
    } else if (next == ' ' || next == ',' || next == '-' || next == '.') {
      console.SetAttribute(kBrightCyan);
    }
  }
  console.Write("\n");

  console.SetAttribute(kYellow);
  trio_.MoveTo(0, 49);
  console.Write(kRule);
  console.SetAttribute(kBrightWhite);
}

}  // namespace tarrow
