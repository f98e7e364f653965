// Using items: what each carried item does in each place (selling it at the
// pawn shop, setting up the Atari, unlocking the dumpster and the alley
// door, ...) and what the few items that can be used where they lie do.

#include <string>
#include <string_view>

#include "items/inventory.h"
#include "story/flag_condition.h"
#include "story/rooms.h"
#include "story/story_flags.h"

namespace tarrow {

namespace {

// Marks a row for any room. FindRow tests for it before it compares rooms, so such a row must come
// after the item's rows for particular rooms, or it would hide them.
constexpr std::string_view kAnywhere = "";
// Fills the flag column of rows whose effect is kNone or kLose. It must not reach a kPutAway or
// kSetFlag row, because UseItem indexes the story flags with that column for those two effects.
constexpr int kNoFlag = -1;

// What a use does besides printing its message and taking its time.
enum class UseEffect {
  kNone,
  // Out of the backpack into the TV or the Atari; the row's flag set.
  kPutAway,
  // The row's flag set.
  kSetFlag,
  // Out of the backpack for good, nothing in return.
  kLose,
};

// One row of a use table. A row applies to its item in its room (any room
// for kAnywhere) when the flag condition `when` holds; the rows of an item
// are tried top to bottom.
struct UseRow {
  ItemId item;
  std::string_view room;
  // Left as {} it sets no condition, which makes the row the fallback for its item and room. Rows
  // with a real condition therefore have to stand above it.
  FlagIs when;
  std::string_view message;
  // Carried out by UseItem for carried items. The path for items used where they lie does not look
  // at it, so a row of kInPlace with an effect other than kNone would print its message and change
  // nothing.
  UseEffect effect;
  // Read for kPutAway and kSetFlag, which set it to 1; no effect clears a flag.
  int flag;
  // Returned to the caller in the outcome; nothing in these rules moves the clock itself. Refusals
  // such as a cartridge with no Atari to go into cost 0.
  int minutes;
};

// For a carried cartridge outside the living room, where no condition on the Atari is tested.
constexpr std::string_view kNoAtari = "There's no Atari hooked up here.";
// The first living room row of each cartridge. It stands above the rows about another cartridge
// being inside, so a missing Atari is reported before anything else.
constexpr std::string_view kAtariFirst =
    "You can't just stick it into the TV!  Set up an Atari first.";
// The rows that use this and the next two messages keep the Atari to one cartridge. Using Frogger
// with Pong inside skips the atariHookedUp row, stops at the pongInAtari row and returns this text
// with 0 minutes, leaving Frogger in the backpack and froggerInAtari off.
constexpr std::string_view kPongInside =
    "The Atari can only fit one cartridge.  Take out Pong first!";
constexpr std::string_view kPitfallInside =
    "The Atari can only fit one cartridge.  Take out Pitfall first!";
constexpr std::string_view kFroggerInside =
    "The Atari can only fit one cartridge.  Take out Frogger first!";
// Shared by the two carried games that are played in the living room for 60 minutes; in other
// rooms they fall through to this refusal at no cost.
constexpr std::string_view kNoXBox = "There's no XBox here to play it on.";
// Used by both tables, so worshipping costs 10 minutes whether the idol is carried or still at the
// gravesite.
constexpr std::string_view kWorship =
    "Figuring you might score a better afterlife, you worship the idol.";
// Costs 90 minutes in both tables. The pills stay where they are, in the backpack or in the
// hideout, so they can be used again.
constexpr std::string_view kSwallowPill =
    "You shake a pill out of the container and swallow it dry.  You feel a little woozy.  "
    "Later, you wake up.";
// Two rows of the keys share this text and its 5 minutes. Before pastQuarterToFive is set, the use
// also sets dumpsterUnlocked, which is what lets kSpots show the gun; afterwards it sets nothing,
// so the same use can be repeated.
constexpr std::string_view kUnlockDumpster =
    "You try a couple keys, and finally one clicks in.  You unlock the dumpster and lift up "
    "the heavy lid. ";
// This and the next two messages are reached in two ways, each costing 30 minutes: by using the
// hooked-up Atari with that cartridge inside, or by naming the cartridge itself while it sits
// there.
constexpr std::string_view kPlayFrogger = "You play Frogger.  That was fun!";
constexpr std::string_view kPlayPitfall = "You play Pitfall.  That was hard!";
constexpr std::string_view kPlayPong = "You play Pong.  That wasn't too fun.";
// For a cartridge still in its attic box; kNoAtari is the matching refusal once it is carried.
constexpr std::string_view kNoAtariHere = "You can't use it here, there's no Atari hooked up.";

// The items in the backpack, anywhere but in the pawn shop, where every
// carried item is sold (see SellItem).
constexpr UseRow kCarried[] = {
    {item::kAtari,
     room::kLivingRoom,
     {},
     "After a few minutes fiddling with your TV, you get your Atari hooked up.",
     UseEffect::kPutAway,
     flag::atariHookedUp,
     10},
    {item::kAtari,
     kAnywhere,
     {},
     "You can't find a convenient place to hook it up here.",
     UseEffect::kNone,
     kNoFlag,
     0},

    {item::kFrogger, room::kLivingRoom, Off(flag::atariHookedUp), kAtariFirst, UseEffect::kNone,
     kNoFlag, 0},
    {item::kFrogger, room::kLivingRoom, On(flag::pongInAtari), kPongInside, UseEffect::kNone,
     kNoFlag, 0},
    {item::kFrogger, room::kLivingRoom, On(flag::pitfallInAtari), kPitfallInside, UseEffect::kNone,
     kNoFlag, 0},
    {item::kFrogger,
     room::kLivingRoom,
     {},
     "You pop Frogger into the Atari.",
     UseEffect::kPutAway,
     flag::froggerInAtari,
     5},
    {item::kFrogger, kAnywhere, {}, kNoAtari, UseEffect::kNone, kNoFlag, 0},

    {item::kPitfall, room::kLivingRoom, Off(flag::atariHookedUp), kAtariFirst, UseEffect::kNone,
     kNoFlag, 0},
    {item::kPitfall, room::kLivingRoom, On(flag::pongInAtari), kPongInside, UseEffect::kNone,
     kNoFlag, 0},
    {item::kPitfall, room::kLivingRoom, On(flag::froggerInAtari), kFroggerInside, UseEffect::kNone,
     kNoFlag, 0},
    {item::kPitfall,
     room::kLivingRoom,
     {},
     "You pop Pitfall into the Atari.",
     UseEffect::kPutAway,
     flag::pitfallInAtari,
     5},
    {item::kPitfall, kAnywhere, {}, kNoAtari, UseEffect::kNone, kNoFlag, 0},

    {item::kPong, room::kLivingRoom, Off(flag::atariHookedUp), kAtariFirst, UseEffect::kNone,
     kNoFlag, 0},
    {item::kPong, room::kLivingRoom, On(flag::pitfallInAtari), kPitfallInside, UseEffect::kNone,
     kNoFlag, 0},
    {item::kPong, room::kLivingRoom, On(flag::froggerInAtari), kFroggerInside, UseEffect::kNone,
     kNoFlag, 0},
    {item::kPong,
     room::kLivingRoom,
     {},
     "You pop Pong into the Atari.",
     UseEffect::kPutAway,
     flag::pongInAtari,
     5},
    {item::kPong, kAnywhere, {}, kNoAtari, UseEffect::kNone, kNoFlag, 0},

    {item::kIdol, kAnywhere, {}, kWorship, UseEffect::kNone, kNoFlag, 10},

    {item::kVase,
     kAnywhere,
     {},
     "You plunge your arm into the dark, beautiful vase.  Bummer, nothing inside.",
     UseEffect::kNone,
     kNoFlag,
     5},

    {item::kBusPass,
     kAnywhere,
     {},
     "You take a look at the bus pass.  Wow, it's good for bus tours all day long!",
     UseEffect::kNone,
     kNoFlag,
     5},

    {item::kFairPass,
     kAnywhere,
     {},
     "You take a look at the all-day fair pass and laugh at the silly cows that decorate it.",
     UseEffect::kNone,
     kNoFlag,
     5},

    {item::kPills, kAnywhere, {}, kSwallowPill, UseEffect::kNone, kNoFlag, 90},

    {item::kMinkRug,
     kAnywhere,
     {},
     "You spread the luxurious rug out on the ground and walk around on it.  Then you pick it "
     "back up.  That was nice!",
     UseEffect::kNone,
     kNoFlag,
     5},

    {item::kShowerhead,
     kAnywhere,
     {},
     "You hold the showerhead over your head, close your eyes, and sing your cares away.  You "
     "keep your clothes on though.",
     UseEffect::kNone,
     kNoFlag,
     5},

    {item::kBowlingPin,
     kAnywhere,
     {},
     "Feeling inspired, you try to juggle the bowling pin.  Unsurprisingly, it flies out of your "
     "hands.  You try to find where it landed, but it seems to have completely disappeared.  "
     "Your juggling show has become a magic show!",
     UseEffect::kLose,
     kNoFlag,
     10},

    {item::kPamphlet,
     kAnywhere,
     {},
     "You carefully read over the pamphlet.  Suddenly, you are ready to face the world!",
     UseEffect::kNone,
     kNoFlag,
     10},

    {item::kWaxSample,
     kAnywhere,
     {},
     "You find a nearby surface and caress it with the Wax-O-Matic.  Now you can see yourself in "
     "it!",
     UseEffect::kNone,
     kNoFlag,
     5},

    {item::kVideoGame,
     room::kLivingRoom,
     {},
     "You put Blimp Brawls in your XBox and play it.  Wow, this game is awesome!",
     UseEffect::kNone,
     kNoFlag,
     60},
    {item::kVideoGame, kAnywhere, {}, kNoXBox, UseEffect::kNone, kNoFlag, 0},

    {item::kKeys, room::kBackOfAlley, On(flag::dumpsterUnlocked),
     "You already unlocked the dumpster.  What more could you want?", UseEffect::kNone, kNoFlag, 0},
    {item::kKeys, room::kBackOfAlley, Off(flag::pastQuarterToFive), kUnlockDumpster,
     UseEffect::kSetFlag, flag::dumpsterUnlocked, 5},
    // From 4:46 pm the lid lifts on an empty dumpster: it stays locked for
    // the gun.
    {item::kKeys, room::kBackOfAlley, {}, kUnlockDumpster, UseEffect::kNone, kNoFlag, 5},
    {item::kKeys, kAnywhere, {}, "These keys don't work here.", UseEffect::kNone, kNoFlag, 0},

    {item::kGun,
     kAnywhere,
     {},
     "You fire the gun off into the atmosphere like a crazy cowboy.  Yeeeeeha!",
     UseEffect::kNone,
     kNoFlag,
     5},

    {item::kSr520,
     kAnywhere,
     {},
     "You can't tell what this gizmo does, but just holding it makes you want to drive really "
     "fast.",
     UseEffect::kNone,
     kNoFlag,
     5},

    {item::kZx9000, room::kAlley, Off(flag::alleyDoorUnlocked),
     "You wave the ZX9000 around in the air.  The locking mechanism on the door in the alley "
     "makes a clicking sound.  You test the handle, and find that the door is now unlocked.",
     UseEffect::kSetFlag, flag::alleyDoorUnlocked, 5},
    {item::kZx9000,
     room::kAlley,
     {},
     "You already unlocked the door, and it seems that the ZX9000 only works one-way.",
     UseEffect::kNone,
     kNoFlag,
     0},
    {item::kZx9000,
     kAnywhere,
     {},
     "You wave the ZX9000 around in the air.  Much to your dismay, your dreams do not come true.",
     UseEffect::kNone,
     kNoFlag,
     5},

    {item::kGyroid,
     kAnywhere,
     {},
     "This curious gadget never seems to stop moving.  You can't get a good grip on it.",
     UseEffect::kNone,
     kNoFlag,
     5},

    {item::kRyvModel65,
     kAnywhere,
     {},
     "The Model 65 has plenty of bells and whistles, but you can't find the ON button.  Isn't it "
     "just like that shady pawnbroker to give you a gadget without the instruction manual?",
     UseEffect::kNone,
     kNoFlag,
     5},

    {item::kElectriphone,
     kAnywhere,
     {},
     "You hold the electriphone to your ear and begin to speak into it.  Hmmm... I guess "
     "nobody's on the other end.",
     UseEffect::kNone,
     kNoFlag,
     5},

    {item::kSnes,
     kAnywhere,
     {},
     "You don't have any games, but it sure is nice to have a trusty SNES.",
     UseEffect::kNone,
     kNoFlag,
     0},

    {item::kGoldWatch,
     kAnywhere,
     {},
     "You check the time on your beautiful new gold watch.  It seems like the day is passing all "
     "too quickly.",
     UseEffect::kNone,
     kNoFlag,
     5},

    {item::kDiamondRing,
     kAnywhere,
     {},
     "You admire the diamond ring on your finger.",
     UseEffect::kNone,
     kNoFlag,
     5},

    {item::kBracelet,
     kAnywhere,
     {},
     "The bracelet sparkles on your wrist. You show it off to anyone who will look.",
     UseEffect::kNone,
     kNoFlag,
     5},

    {item::kGuitar,
     kAnywhere,
     {},
     "You strum a few chords on your beautiful Les Paulio.",
     UseEffect::kNone,
     kNoFlag,
     5},

    {item::kClarinet,
     kAnywhere,
     {},
     "You play a simple etude you learned in high school on your clarinet.",
     UseEffect::kNone,
     kNoFlag,
     5},

    {item::kTuba,
     kAnywhere,
     {},
     "You play an inspiring bass line on your tuba.",
     UseEffect::kNone,
     kNoFlag,
     5},

    {item::kCuckooClock,
     kAnywhere,
     {},
     "You admire your new cuckoo clock. Hmm... seems like the bird's broken. It won't pop out!",
     UseEffect::kNone,
     kNoFlag,
     5},

    {item::kTonyHawk4,
     room::kLivingRoom,
     {},
     "You waste an hour of your life playing Tony Hawk Pro Skater 4.",
     UseEffect::kNone,
     kNoFlag,
     60},
    {item::kTonyHawk4, kAnywhere, {}, kNoXBox, UseEffect::kNone, kNoFlag, 0},
};

// The items used where they lie (see ItemIsHere for where that is). These
// uses change nothing but the time.
constexpr UseRow kInPlace[] = {
    {item::kAtari,
     room::kTheAttic,
     {},
     "You can't use it here, there's nowhere to hook it up!",
     UseEffect::kNone,
     kNoFlag,
     0},
    {item::kAtari, room::kLivingRoom, On(flag::froggerInAtari), kPlayFrogger, UseEffect::kNone,
     kNoFlag, 30},
    {item::kAtari, room::kLivingRoom, On(flag::pitfallInAtari), kPlayPitfall, UseEffect::kNone,
     kNoFlag, 30},
    {item::kAtari, room::kLivingRoom, On(flag::pongInAtari), kPlayPong, UseEffect::kNone, kNoFlag,
     30},
    {item::kAtari,
     room::kLivingRoom,
     {},
     "You can't use it by itself.  You'll need a game to put in.",
     UseEffect::kNone,
     kNoFlag,
     0},
    {item::kFrogger, room::kTheAttic, {}, kNoAtariHere, UseEffect::kNone, kNoFlag, 0},
    {item::kFrogger, room::kLivingRoom, {}, kPlayFrogger, UseEffect::kNone, kNoFlag, 30},
    {item::kPitfall, room::kTheAttic, {}, kNoAtariHere, UseEffect::kNone, kNoFlag, 0},
    {item::kPitfall, room::kLivingRoom, {}, kPlayPitfall, UseEffect::kNone, kNoFlag, 30},
    {item::kPong, room::kTheAttic, {}, kNoAtariHere, UseEffect::kNone, kNoFlag, 0},
    {item::kPong, room::kLivingRoom, {}, kPlayPong, UseEffect::kNone, kNoFlag, 30},
    {item::kIdol, room::kIndianGravesite, {}, kWorship, UseEffect::kNone, kNoFlag, 10},
    {item::kPills, room::kFairgroundsHideout, {}, kSwallowPill, UseEffect::kNone, kNoFlag, 90},
    {item::kKeys,
     room::kHideout,
     {},
     "You can't use the keys until you pick them up.",
     UseEffect::kNone,
     kNoFlag,
     0},
    {item::kGun,
     room::kBackOfAlley,
     {},
     "You can't go on a rampage until you get the gun out of the dumpster.",
     UseEffect::kNone,
     kNoFlag,
     0},
};

// Returns the first row whose item, room and condition all match, so the order inside a table
// decides between overlapping rows. Taking the array by reference lets the compiler deduce its
// length, and the returned pointer stays valid because both tables have static storage.
template <std::size_t N>
const UseRow* FindRow(const UseRow (&table)[N], ItemId id, std::string_view roomId,
                      const StoryFlags& flags) {
  for (const UseRow& row : table) {
    if (row.item != id) continue;
    // The wildcard passes in any room, including one that has rows of its own. The ZX9000 in the
    // alley reaches its wildcard row only if both alley rows above it fail, and the second of them
    // has no condition.
    if (row.room != kAnywhere && row.room != roomId) continue;
    if (!row.when.HeldBy(flags)) continue;
    return &row;
  }
  // The caller has to test for this before it reads the row.
  return nullptr;
}

// A sale takes the broker five minutes.
constexpr int kMinutesToSell = 5;

}  // namespace

// The pawn broker buys whatever is offered him, at the catalogue's price;
// for a few items that he was waiting for the delivery is recorded.
ItemOutcome Inventory::SellItem(ItemId id, StoryFlags& flags, float& money) {
  // One copy goes per sale. If two of the same item are carried, the later one stays and can be
  // sold by using the word again.
  RemoveItem(id);
  // The price is added to the caller's balance directly, so a player in debt first sells his way
  // back up: -20 plus a sale at 50 leaves 30.
  money += static_cast<float>(SalePrice(id));
  // Most likely to matter for items the broker asked for: NPCResult sets the same flag when a
  // conversation takes the item, so story code sees one record for both ways of delivery.
  if (BrokerFlag(id) != kNoItemFlag) flags[BrokerFlag(id)] = 1;
  return {.handled = true, .message = SaleMessage(id), .minutes = kMinutesToSell};
}

// Tries three cases in a fixed order: a carried item in the pawn shop is sold, a carried item
// elsewhere goes through kCarried, and an item lying in the room goes through kInPlace. A carried
// copy therefore wins over one that lies here. The flags and money change during the call, while
// the minutes are handed back for the caller to spend.
ItemOutcome Inventory::UseItem(std::string_view word, std::string_view roomId, StoryFlags& flags,
                               float& money) {
  ItemId id = ItemIdFromWord(word);
  if (id == NoItem) return {};

  // Tested before the table, so a sale replaces the item's ordinary use and none of the wildcard
  // rows of kCarried can apply in the shop.
  if (HasItem(id) && roomId == room::kPawnShop) return SellItem(id, flags, money);
  if (HasItem(id)) {
    const UseRow* row = FindRow(kCarried, id, roomId, flags);
    // Each item in kCarried ends with an unconditional kAnywhere row, so this is reached by a
    // carried item that has no rows at all. The word counts as handled, but no time passes and the
    // item stays.
    if (row == nullptr) {
      return {.handled = true,
              .message = "You gave UseItem a totally bogus Item ID!  But you have it!"};
    }
    switch (row->effect) {
      case UseEffect::kNone:
        break;
      case UseEffect::kPutAway:
        // Removal and flag belong together. Once atariHookedUp is set, kSpots places the Atari in
        // the living room, where TakeItem can fetch it back; keeping it in the backpack as well
        // would make two of it.
        RemoveItem(id);
        flags[row->flag] = 1;
        break;
      case UseEffect::kSetFlag:
        // The item stays in the backpack. For the keys and the ZX9000 the flag set here also moves
        // the next use to a different row, so the same door or lid is not unlocked twice.
        flags[row->flag] = 1;
        break;
      case UseEffect::kLose:
        // No flag records the loss and kSpots gains no row from it, so the item cannot be taken
        // back.
        RemoveItem(id);
        break;
    }
    // The message is copied into a string because the outcome owns its text, while the row holds a
    // view.
    return {.handled = true, .message = std::string(row->message), .minutes = row->minutes};
  }

  // Reached when the item is not carried. ItemIsHere checks the story flags first, so kInPlace
  // rows can leave out the conditions that place the item: the gun's row does not repeat
  // dumpsterUnlocked.
  if (ItemIsHere(id, roomId, flags)) {
    const UseRow* row = FindRow(kInPlace, id, roomId, flags);
    // Each spot in kSpots has an unconditional row in kInPlace, so this catches a spot added to
    // the first table without a matching use.
    if (row == nullptr) {
      return {
          .handled = true,
          .message = "You gave UseItem a totally bogus Item ID!  You don't even have that item!"};
    }
    return {.handled = true, .message = std::string(row->message), .minutes = row->minutes};
  }

  // A known item that is neither carried nor here is left unhandled, so the caller may try the
  // word on something else.
  return {};
}

}  // namespace tarrow
