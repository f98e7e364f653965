// Walking: the four directions through the current room's exits, with the
// gates that some exits are.

#include <string>
#include <string_view>

#include "story/story_flags.h"
#include "world/gates.h"
#include "world/world.h"

namespace tarrow {

MoveResult DecideMove(const Room& room, int direction, const StoryFlags& flags) {
  MoveResult result{.room = room.identifier};
  if (direction < 1 || direction > 4) return result;
  const std::string* exits[] = {&room.north, &room.south, &room.east, &room.west};
  std::string_view target = *exits[direction - 1];
  // An exit missing from a record cut short leads nowhere either.
  if (target.empty()) target = exit_word::kNoWay;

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

MoveResult World::Move(int direction, const StoryFlags& flags) {
  MoveResult result = DecideMove(room_, direction, flags);
  room_.identifier = result.room;
  return result;
}

}  // namespace tarrow
