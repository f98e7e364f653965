// Walking: the four directions through the current room's exits, with the
// gates that some exits are.

#include <array>
#include <string>
#include <string_view>

#include "story/story_flags.h"
#include "world/gates.h"
#include "world/world.h"

namespace tarrow {

namespace {

// Where the player came from, by the direction he went (north, south,
// east, west).
constexpr std::array<std::string_view, 4> kCameFrom = {" from the south.", " from the north.",
                                                       " from the west.", " from the east."};

}  // namespace

MoveResult DecideMove(const Room& room, int direction, const StoryFlags& flags) {
  MoveResult result{.room = room.identifier};
  if (direction < 1 || direction > 4) return result;
  const std::string* exits[] = {&room.north, &room.south, &room.east, &room.west};
  std::string_view target = *exits[direction - 1];
  // An exit missing from a record cut short leads nowhere either.
  if (target.empty()) target = word_list::kNone;

  if (const Gate* gate = GateRowFor(target, room.identifier, flags)) {
    if (gate->leadsTo.empty()) {
      result.refusal = gate->refusal;
      result.showsRoomAgain = gate->showsRoomAgain;
      if (!gate->setsDownIn.empty()) result.room = gate->setsDownIn;
      return result;
    }
    target = gate->leadsTo;
  }
  // Anything else is the name of a room, even one the world file lacks:
  // the player goes there.
  result.room = target;
  result.entered = true;
  return result;
}

std::string EntryLine(const MoveResult& move, int direction) {
  if (!move.entered || direction < 1 || direction > 4) return {};
  return "You just entered the " + move.room +
         std::string(kCameFrom[static_cast<std::size_t>(direction - 1)]) + "\n";
}

MoveResult World::Move(int direction, const StoryFlags& flags) {
  MoveResult result = DecideMove(room_, direction, flags);
  room_.identifier = result.room;
  return result;
}

}  // namespace tarrow
