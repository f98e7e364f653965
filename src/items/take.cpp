// Taking things: where the takeable items lie and how they are picked up.

#include <cstdint>
#include <string>
#include <string_view>

#include "items/inventory.h"
#include "story/clock.h"
#include "story/flag_condition.h"
#include "story/rooms.h"
#include "story/story_flags.h"

namespace tarrow {

namespace {

// One place where an item lies: the item, its room, and the flags that say
// it is there.
struct Spot {
  ItemId item;
  std::string_view room;
  // A row that gives one condition leaves the other entry default-initialised, which has to count
  // as held for the row to match.
  FlagIs when[2];
};

// Pong lies in the attic while pongTakenFromBox is off and in the living room while pongInAtari is
// on. With the first on and the second off it lies nowhere, since it is then carried or gone.
constexpr Spot kSpots[] = {
    {item::kAtari, room::kTheAttic, {Off(flag::atariTakenFromBox)}},
    {item::kAtari, room::kLivingRoom, {On(flag::atariHookedUp)}},
    {item::kFrogger, room::kTheAttic, {Off(flag::froggerTakenFromBox)}},
    {item::kFrogger, room::kLivingRoom, {On(flag::froggerInAtari)}},
    {item::kPitfall, room::kTheAttic, {Off(flag::pitfallTakenFromBox)}},
    {item::kPitfall, room::kLivingRoom, {On(flag::pitfallInAtari)}},
    {item::kPong, room::kTheAttic, {Off(flag::pongTakenFromBox)}},
    {item::kPong, room::kLivingRoom, {On(flag::pongInAtari)}},
    {item::kIdol, room::kIndianGravesite, {Off(flag::idolTaken)}},
    {item::kPills, room::kFairgroundsHideout, {Off(flag::pillsTaken), On(flag::pillsRevealed)}},
    {item::kKeys, room::kHideout, {Off(flag::keysTaken)}},
    {item::kGun, room::kBackOfAlley, {Off(flag::gunTaken), On(flag::dumpsterUnlocked)}},
};

// A cartridge that can sit in the hooked-up Atari, tested in this order
// when the Atari is unhooked.
struct Cartridge {
  ItemId item;
  int inAtari;
  std::string_view takeOutAndUnhook;
};

// UseItem refuses a second cartridge while one is in, so its uses leave at most one of these flags
// set.
constexpr Cartridge kCartridges[] = {
    {item::kFrogger, flag::froggerInAtari, "You take out Frogger, then unhook the Atari."},
    {item::kPitfall, flag::pitfallInAtari, "You take out Pitfall, then unhook the Atari."},
    {item::kPong, flag::pongInAtari, "You take out Pong, then unhook the Atari."},
};

// An ordinary take: the message, and the flag that records it.
struct Take {
  ItemId item;
  std::string_view room;
  std::string_view message;
  // The value that ends the matching row of kSpots: a box flag goes on, an inAtari flag goes off,
  // so the item cannot be picked up twice from the same place.
  FlagIs sets;
};

// The hooked-up Atari and the gun have no row here because TakeItem deals with both before it
// searches this table.
constexpr Take kTakes[] = {
    {item::kAtari, room::kTheAttic, "You wrestle the Atari out of the box.",
     On(flag::atariTakenFromBox)},
    {item::kFrogger, room::kTheAttic, "You dust off Frogger and take it out of the box.",
     On(flag::froggerTakenFromBox)},
    {item::kFrogger, room::kLivingRoom, "You take Frogger out of the Atari.",
     Off(flag::froggerInAtari)},
    {item::kPitfall, room::kTheAttic,
     "Remembering ancient frustrations, you take Pitfall from the box.",
     On(flag::pitfallTakenFromBox)},
    {item::kPitfall, room::kLivingRoom, "You take Pitfall out of the Atari.",
     Off(flag::pitfallInAtari)},
    {item::kPong, room::kTheAttic, "You get Pong out of the box.", On(flag::pongTakenFromBox)},
    {item::kPong, room::kLivingRoom, "You take Pong out of the Atari.", Off(flag::pongInAtari)},
    {item::kIdol, room::kIndianGravesite,
     "Disregarding the sacredness of the site, you take the idol from the statue.",
     On(flag::idolTaken)},
    {item::kPills, room::kFairgroundsHideout,
     "You remove the pills from the mirror, wondering what consequences your actions may "
     "have.",
     On(flag::pillsTaken)},
    {item::kKeys, room::kHideout,
     "You snatch up the keys, hoping to gain enterance to forbidden places.", On(flag::keysTaken)},
};

}  // namespace

bool ItemIsHere(ItemId id, std::string_view roomId, const StoryFlags& flags) {
  for (const Spot& spot : kSpots) {
    if (spot.item == id && spot.room == roomId && AllHeldBy(spot.when, flags)) return true;
  }
  return false;
}

bool ItemCanLieIn(ItemId id, std::string_view roomId) {
  for (const Spot& spot : kSpots) {
    if (spot.item == id && spot.room == roomId) return true;
  }
  return false;
}

ItemOutcome Inventory::TakeItem(std::string_view word, std::string_view roomId, StoryFlags& flags) {
  ItemId id = ItemIdFromWord(word);
  // An unknown word and an item that is not here give the same unhandled outcome, with flags and
  // backpack untouched.
  if (id == NoItem || !ItemIsHere(id, roomId, flags)) return {};
  // Set before the branches, so a search that finds nothing costs the same step as a take.
  ItemOutcome taken{.handled = true, .minutes = Clock::kStepMinutes};

  if (id == item::kAtari && roomId == room::kLivingRoom) {
    // A cartridge in the Atari comes out first and is packed before it.
    taken.message = "You unhook the Atari and pick it up.";
    for (const Cartridge& cartridge : kCartridges) {
      if (flags.IsSet(cartridge.inAtari)) {
        taken.message = std::string(cartridge.takeOutAndUnhook);
        AddItem(cartridge.item);
        // Without this the cartridge would still lie in the living room by kSpots while it is also
        // carried.
        flags[cartridge.inAtari] = 0;
        break;
      }
    }
    // This ends the living room row of kSpots, so the Atari is not both carried and in place.
    flags[flag::atariHookedUp] = 0;
    AddItem(item::kAtari);
    return taken;
  }

  if (id == item::kGun) {
    // From 4:46 pm the gang has cleared the dumpster out.
    if (flags.IsSet(flag::pastQuarterToFive)) {
      // No flag changes here, so the dumpster can be searched again, at the same cost in minutes.
      taken.message = "You search the dumpster, unfortunatly there is nothing of interest";
      return taken;
    }
    taken.message =
        "You remove the gun from the dumpster, wondering what consequences your actions may "
        "have.";
    flags[flag::gunTaken] = 1;
    AddItem(item::kGun);
    return taken;
  }

  for (const Take& take : kTakes) {
    if (take.item != id || take.room != roomId) continue;
    taken.message = std::string(take.message);
    flags[take.sets.flag] = take.sets.value;
    AddItem(id);
    return taken;
  }

  // Reached when kSpots has a row that neither a branch above nor kTakes covers. The tables match
  // at present, so this reports a spot added without its take; it still counts as handled and
  // costs the minutes.
  taken.message = "You gave TakeItem a totally bogus ItemID!";
  return taken;
}

}  // namespace tarrow
