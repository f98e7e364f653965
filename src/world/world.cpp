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

  // The description up to its closing "*". A "#" is not shown: what follows
  // it is green until a blank, comma, hyphen or full stop, which is cyan
  // again. Each run of one colour is written at once.
  const std::string_view text = room_.description;
  Attribute colour = kBrightCyan;
  std::size_t runStart = 0;
  auto writeRun = [&](std::size_t end) {
    if (end > runStart) console.Write(text.substr(runStart, end - runStart));
    runStart = end;
  };
  std::size_t i = 0;
  for (; i < text.size() && text[i] != '*'; ++i) {
    if (i + 1 >= text.size()) {
      ++i;
      break;
    }
    char next = text[i + 1];
    if (next == '#') {
      writeRun(i + 1);
      ++i;
      runStart = i + 1;
      colour = kBrightGreen;
      console.SetAttribute(colour);
    } else if ((next == ' ' || next == ',' || next == '-' || next == '.') && colour != kBrightCyan) {
      writeRun(i + 1);
      colour = kBrightCyan;
      console.SetAttribute(colour);
    }
  }
  writeRun(i);
  console.Write("\n");

  console.SetAttribute(kYellow);
  trio_.MoveTo(0, 49);
  console.Write(kRule);
  console.SetAttribute(kBrightWhite);
}

}  // namespace tarrow
