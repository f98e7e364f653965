// Walking: the four directions through the current room's exits, with the
// gates that some exits are.

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "console/screen_layout.h"
#include "story/flag_condition.h"
#include "story/story_flags.h"
#include "world/gates.h"
#include "world/rooms.h"
#include "world/world.h"

namespace tarrow {

namespace {

using exit_word::kGuard;
using exit_word::kGuide;
using exit_word::kLockedDoor;
using exit_word::kNoWay;
using exit_word::kPawnDoor;
using exit_word::kTicketGate;

constexpr short kMessageRow = layout::kShortAnswerRow;
constexpr short kEntryRow = layout::kEntryRow;

// Where the player came from, by the direction he went (north, south,
// east, west).
constexpr std::array<std::string_view, 4> kCameFrom = {" from the south.", " from the north.",
                                                       " from the west.", " from the east."};

}  // namespace

void World::Move(std::istream& worldFile, int direction, const StoryFlags& flags) {
  Console& console = *trio_.console;
  if (direction < 1 || direction > 4) {
    moved_ = false;
    return;
  }
  const std::string* exits[] = {&room_.north, &room_.south, &room_.east, &room_.west};
  std::string target = *exits[direction - 1];

  // A refusal's message goes below the room, at row 25. When the screen
  // cannot be queried the message is left out, but the refusal itself still
  // stands: the player stays, or is set down where the gate sends him.
  auto tell = [&](std::initializer_list<std::string_view> lines) {
    if (!trio_.TryPlaceAt(0, kMessageRow)) return;
    for (std::string_view line : lines) console.Write(line);
  };
  // The refusals that show the room again, the message beneath it.
  auto redrawAndTell = [&](std::string_view message) {
    console.ClearScreen();
    ShowRoom();
    tell({message});
  };
  const bool brokerHasAll = AllHeldBy(kPawnGateOpen, flags);
  // An open gate leads where the table of gates says.
  auto open = [&] { target = FindGate(target)->leadsTo; };

  if (target == kPawnDoor && room_.identifier == FindGate(kPawnDoor)->onlyIn && brokerHasAll) {
    open();
  } else if (target == kPawnDoor && !brokerHasAll) {
    redrawAndTell("How do you expect to go that way?\n");
    moved_ = false;
    return;
  } else if (target == kNoWay || target.empty()) {
    // An exit missing from a record cut short leads nowhere either.
    redrawAndTell("There is no valid way to go\n");
    moved_ = false;
    return;
  } else if (target == kGuide && flags.IsSet(flag::withTourGroup)) {
    tell({"The guide is staring at you with a crook eye, and.\n",
          "you decide to stay with the group, and not get yelled at."});
    room_.identifier = room::kIndianBurialGrounds;
    moved_ = false;
    return;
  } else if (target == kGuard) {
    tell({"A big guard looms over you as you try to pass.\n",
          "He asks who you are, and before you can answer you back off,\n",
          "and turn around. The guard desists and continues to watch the door.\n"});
    moved_ = false;
    return;
  } else if (target == kGuide && flags.IsClear(flag::withTourGroup)) {
    open();
  } else if (target == kTicketGate && flags.IsClear(flag::fairPassOwned)) {
    tell({"Sorry, you don't have a ticket to get in.\n"});
    room_.identifier = room::kFairgroundsParkingLot;
    moved_ = false;
    return;
  } else if (target == kTicketGate && flags.IsSet(flag::fairPassOwned)) {
    open();
  } else if (target == kLockedDoor && flags.IsClear(flag::alleyDoorUnlocked) &&
             flags.IsClear(flag::quarterToFive)) {
    redrawAndTell("The Door is locked\n");
    moved_ = false;
    return;
  } else if (target == kLockedDoor) {
    // Unlocked by the player, or opened from inside by the gang when they
    // head out at a quarter to five.
    open();
  }
  // Anything else is the name of a room, even one the world file lacks
  // (the pawn door too, found outside the pawn shop once the broker has
  // all three things): the player goes there.

  room_.identifier = target;
  LoadRoom(worldFile);
  ShowRoom();
  moved_ = true;
}

void World::ShowEntry(int command) {
  if (!trio_.TryPlaceAt(0, kEntryRow)) return;
  if (!moved_ || command < 1 || command > 4) return;
  trio_.console->Write("You just entered the " + room_.identifier +
                       std::string(kCameFrom[command - 1]) + "\n");
}

bool World::Moved() const { return moved_; }

}  // namespace tarrow
