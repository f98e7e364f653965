// Taking things: where the takeable items lie, how they are picked up, and
// the word-wrapped printing that the take and use messages share.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "items/inventory.h"
#include "story/story_flags.h"
#include "world/rooms.h"

namespace tarrow {

namespace {

// The longest line a message is printed in.
constexpr std::size_t kWrapWidth = 75;

// One place where an item lies: the item, its room, and the flag that must
// hold the given value there. `alsoFlag` (when not -1) must be 1 as well.
struct Spot {
  ItemId item;
  std::string_view room;
  int flag;
  std::uint8_t value;
  int alsoFlag;
};

constexpr Spot kSpots[] = {
    {item::kAtari, room::kTheAttic, flag::atariTakenFromBox, 0, -1},
    {item::kAtari, room::kLivingRoom, flag::atariHookedUp, 1, -1},
    {item::kFrogger, room::kTheAttic, flag::froggerTakenFromBox, 0, -1},
    {item::kFrogger, room::kLivingRoom, flag::froggerInAtari, 1, -1},
    {item::kPitfall, room::kTheAttic, flag::pitfallTakenFromBox, 0, -1},
    {item::kPitfall, room::kLivingRoom, flag::pitfallInAtari, 1, -1},
    {item::kPong, room::kTheAttic, flag::pongTakenFromBox, 0, -1},
    {item::kPong, room::kLivingRoom, flag::pongInAtari, 1, -1},
    {item::kIdol, room::kIndianGravesite, flag::idolTaken, 0, -1},
    {item::kPills, room::kFairgroundsHideout, flag::pillsTaken, 0, flag::pillsRevealed},
    {item::kKeys, room::kHideout, flag::keysTaken, 0, -1},
    {item::kGun, room::kBackOfAlley, flag::gunTaken, 0, flag::dumpsterUnlocked},
};

// A cartridge that can sit in the hooked-up Atari, tested in this order
// when the Atari is unhooked.
struct Cartridge {
  ItemId item;
  int inAtari;
  std::string_view takeOutAndUnhook;
};

constexpr Cartridge kCartridges[] = {
    {item::kFrogger, flag::froggerInAtari, "You take out Frogger, then unhook the Atari."},
    {item::kPitfall, flag::pitfallInAtari, "You take out Pitfall, then unhook the Atari."},
    {item::kPong, flag::pongInAtari, "You take out Pong, then unhook the Atari."},
};

// An ordinary take: the message, and the flag that records it (set to
// `value`).
struct Take {
  ItemId item;
  std::string_view room;
  std::string_view message;
  int flag;
  std::uint8_t value;
};

constexpr Take kTakes[] = {
    {item::kAtari, room::kTheAttic, "You wrestle the Atari out of the box.",
     flag::atariTakenFromBox, 1},
    {item::kFrogger, room::kTheAttic, "You dust off Frogger and take it out of the box.",
     flag::froggerTakenFromBox, 1},
    {item::kFrogger, room::kLivingRoom, "You take Frogger out of the Atari.", flag::froggerInAtari,
     0},
    {item::kPitfall, room::kTheAttic,
     "Remembering ancient frustrations, you take Pitfall from the box.", flag::pitfallTakenFromBox,
     1},
    {item::kPitfall, room::kLivingRoom, "You take Pitfall out of the Atari.", flag::pitfallInAtari,
     0},
    {item::kPong, room::kTheAttic, "You get Pong out of the box.", flag::pongTakenFromBox, 1},
    {item::kPong, room::kLivingRoom, "You take Pong out of the Atari.", flag::pongInAtari, 0},
    {item::kIdol, room::kIndianGravesite,
     "Disregarding the sacredness of the site, you take the idol from the statue.", flag::idolTaken,
     1},
    {item::kPills, room::kFairgroundsHideout,
     "You remove the pills from the mirror, wondering what consequences your actions may "
     "have.",
     flag::pillsTaken, 1},
    {item::kKeys, room::kHideout,
     "You snatch up the keys, hoping to gain enterance to forbidden places.", flag::keysTaken, 1},
};

}  // namespace

bool ItemIsHere(ItemId id, const std::string& roomId, const StoryFlags& flags) {
  for (const Spot& spot : kSpots) {
    if (spot.item != id || spot.room != roomId) continue;
    if (flags[spot.flag] != spot.value) continue;
    if (spot.alsoFlag != -1 && !flags.IsSet(spot.alsoFlag)) continue;
    return true;
  }
  return false;
}

void PrintWrapped(Console& console, std::string_view message) {
  while (message.size() > kWrapWidth) {
    // Break at the right-most space that leaves at most 75 characters on
    // the line, the space staying at the end of the line. A text without
    // such a space is cut hard after 75 characters.
    std::size_t space = message.find_last_of(' ', kWrapWidth - 1);
    std::size_t cut = space == std::string_view::npos ? kWrapWidth : space + 1;
    console.Write(message.substr(0, cut));
    console.Write("\n");
    message.remove_prefix(cut);
  }
  console.Write(message);
}

bool Inventory::TakeItem(std::string word, std::string roomId, StoryFlags& flags) {
  ItemId id = ItemIdFromWord(word);
  if (id == NoItem) return false;
  if (!ItemIsHere(id, roomId, flags)) return false;
  Console& console = *trio_.console;

  if (id == item::kAtari && roomId == room::kLivingRoom) {
    // A cartridge in the Atari comes out first and is packed before it.
    const Cartridge* inside = nullptr;
    for (const Cartridge& cartridge : kCartridges) {
      if (flags.IsSet(cartridge.inAtari)) {
        inside = &cartridge;
        break;
      }
    }
    if (inside != nullptr) {
      PrintWrapped(console, inside->takeOutAndUnhook);
      AddItem(inside->item);
      flags[inside->inAtari] = 0;
    } else {
      PrintWrapped(console, "You unhook the Atari and pick it up.");
    }
    flags[flag::atariHookedUp] = 0;
    AddItem(item::kAtari);
    return true;
  }

  if (id == item::kGun) {
    // From 4:46 pm the gang has cleared the dumpster out.
    if (flags.IsSet(flag::pastQuarterToFive)) {
      PrintWrapped(console, "You search the dumpster, unfortunatly there is nothing of interest");
      return true;
    }
    PrintWrapped(console,
                 "You remove the gun from the dumpster, wondering what consequences your "
                 "actions may have.");
    flags[flag::gunTaken] = 1;
    AddItem(item::kGun);
    return true;
  }

  for (const Take& take : kTakes) {
    if (take.item != id || take.room != roomId) continue;
    PrintWrapped(console, take.message);
    flags[take.flag] = take.value;
    AddItem(id);
    return true;
  }

  PrintWrapped(console, "You gave TakeItem a totally bogus ItemID!");
  return true;
}

}  // namespace tarrow
