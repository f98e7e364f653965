// Using items: what each carried item does in each place (selling it at the
// pawn shop, setting up the Atari, unlocking the dumpster and the alley
// door, ...) and what the few items that can be used where they lie do.

#include <cstdint>
#include <string>
#include <string_view>

#include "items/inventory.h"
#include "story/story_flags.h"
#include "world/rooms.h"

namespace tarrow {

namespace {

constexpr std::string_view kAnywhere = "";
constexpr int kNoFlag = -1;

// What a use does besides printing its message and taking its time.
enum class Effect {
  kNone,
  // Sold to the broker: out of the backpack, the price into the wallet,
  // and the row's flag (if any) set to record the delivery.
  kSell,
  // Out of the backpack into the TV or the Atari; the row's flag set.
  kPutAway,
  // The row's flag set.
  kSetFlag,
  // Out of the backpack for good, nothing in return.
  kLose,
};

// One row of a use table. A row applies to its item in its room (any room
// for kAnywhere) when the flag `when` (if any) holds `whenValue`; the rows
// of an item are tried top to bottom.
struct UseRow {
  ItemId item;
  std::string_view room;
  int when;
  std::uint8_t whenValue;
  std::string_view message;
  Effect effect;
  int flag;
  int minutes;
};

constexpr std::string_view kNoAtari = "There's no Atari hooked up here.";
constexpr std::string_view kAtariFirst = "You can't just stick it into the TV!  Set up an Atari first.";
constexpr std::string_view kPongInside = "The Atari can only fit one cartridge.  Take out Pong first!";
constexpr std::string_view kPitfallInside =
    "The Atari can only fit one cartridge.  Take out Pitfall first!";
constexpr std::string_view kFroggerInside =
    "The Atari can only fit one cartridge.  Take out Frogger first!";
constexpr std::string_view kNoXBox = "There's no XBox here to play it on.";
constexpr std::string_view kWorship =
    "Figuring you might score a better afterlife, you worship the idol.";
constexpr std::string_view kSwallowPill =
    "You shake a pill out of the container and swallow it dry.  You feel a little woozy.  "
    "Later, you wake up.";
constexpr std::string_view kUnlockDumpster =
    "You try a couple keys, and finally one clicks in.  You unlock the dumpster and lift up "
    "the heavy lid. ";
constexpr std::string_view kPlayFrogger = "You play Frogger.  That was fun!";
constexpr std::string_view kPlayPitfall = "You play Pitfall.  That was hard!";
constexpr std::string_view kPlayPong = "You play Pong.  That wasn't too fun.";
constexpr std::string_view kNoAtariHere = "You can't use it here, there's no Atari hooked up.";

// The items in the backpack.
constexpr UseRow kCarried[] = {
    {item::kAtari, room::kLivingRoom, kNoFlag, 0,
     "After a few minutes fiddling with your TV, you get your Atari hooked up.", Effect::kPutAway,
     flag::atariHookedUp, 10},
    {item::kAtari, room::kPawnShop, kNoFlag, 0,
     "You sell your Atari to the broker and receive $25.", Effect::kSell, kNoFlag, 5},
    {item::kAtari, kAnywhere, kNoFlag, 0, "You can't find a convenient place to hook it up here.",
     Effect::kNone, kNoFlag, 0},

    {item::kFrogger, room::kLivingRoom, flag::atariHookedUp, 0, kAtariFirst, Effect::kNone, kNoFlag,
     0},
    {item::kFrogger, room::kLivingRoom, flag::pongInAtari, 1, kPongInside, Effect::kNone, kNoFlag,
     0},
    {item::kFrogger, room::kLivingRoom, flag::pitfallInAtari, 1, kPitfallInside, Effect::kNone,
     kNoFlag, 0},
    {item::kFrogger, room::kLivingRoom, kNoFlag, 0, "You pop Frogger into the Atari.",
     Effect::kPutAway, flag::froggerInAtari, 5},
    {item::kFrogger, room::kPawnShop, kNoFlag, 0,
     "You hand Frogger to the pawn broker, who accepts it gladly. He slips you a $50 bill, with "
     "an appreciative look in his eye.",
     Effect::kSell, flag::froggerGivenToBroker, 5},
    {item::kFrogger, kAnywhere, kNoFlag, 0, kNoAtari, Effect::kNone, kNoFlag, 0},

    {item::kPitfall, room::kLivingRoom, flag::atariHookedUp, 0, kAtariFirst, Effect::kNone, kNoFlag,
     0},
    {item::kPitfall, room::kLivingRoom, flag::pongInAtari, 1, kPongInside, Effect::kNone, kNoFlag,
     0},
    {item::kPitfall, room::kLivingRoom, flag::froggerInAtari, 1, kFroggerInside, Effect::kNone,
     kNoFlag, 0},
    {item::kPitfall, room::kLivingRoom, kNoFlag, 0, "You pop Pitfall into the Atari.",
     Effect::kPutAway, flag::pitfallInAtari, 5},
    {item::kPitfall, room::kPawnShop, kNoFlag, 0, "You sell Pitfall to the broker and receive $25.",
     Effect::kSell, kNoFlag, 5},
    {item::kPitfall, kAnywhere, kNoFlag, 0, kNoAtari, Effect::kNone, kNoFlag, 0},

    {item::kPong, room::kLivingRoom, flag::atariHookedUp, 0, kAtariFirst, Effect::kNone, kNoFlag,
     0},
    {item::kPong, room::kLivingRoom, flag::pitfallInAtari, 1, kPitfallInside, Effect::kNone,
     kNoFlag, 0},
    {item::kPong, room::kLivingRoom, flag::froggerInAtari, 1, kFroggerInside, Effect::kNone,
     kNoFlag, 0},
    {item::kPong, room::kLivingRoom, kNoFlag, 0, "You pop Pong into the Atari.", Effect::kPutAway,
     flag::pongInAtari, 5},
    {item::kPong, room::kPawnShop, kNoFlag, 0, "You sell Pong to the broker and receive $25.",
     Effect::kSell, kNoFlag, 5},
    {item::kPong, kAnywhere, kNoFlag, 0, kNoAtari, Effect::kNone, kNoFlag, 0},

    {item::kIdol, room::kPawnShop, kNoFlag, 0,
     "You hand the idol to the pawn broker. \"How did you know I wanted this? You are quite the "
     "amazing gofer. Thanks a million!\" He hands you a crisp $100 bill.",
     Effect::kSell, flag::idolGivenToBroker, 5},
    {item::kIdol, kAnywhere, kNoFlag, 0, kWorship, Effect::kNone, kNoFlag, 10},

    {item::kVase, room::kPawnShop, kNoFlag, 0,
     "You hand the vase to the pawn broker.  He gladly accepts it and hands you a $50 bill.",
     Effect::kSell, flag::vaseGivenToBroker, 5},
    {item::kVase, kAnywhere, kNoFlag, 0,
     "You plunge your arm into the dark, beautiful vase.  Bummer, nothing inside.", Effect::kNone,
     kNoFlag, 5},

    {item::kBusPass, room::kPawnShop, kNoFlag, 0,
     "You sell the bus pass to the broker and receive $25.", Effect::kSell, kNoFlag, 5},
    {item::kBusPass, kAnywhere, kNoFlag, 0,
     "You take a look at the bus pass.  Wow, it's good for bus tours all day long!", Effect::kNone,
     kNoFlag, 5},

    {item::kFairPass, room::kPawnShop, kNoFlag, 0,
     "You sell the fair pass to the broker and receive $25.", Effect::kSell, kNoFlag, 5},
    {item::kFairPass, kAnywhere, kNoFlag, 0,
     "You take a look at the all-day fair pass and laugh at the silly cows that decorate it.",
     Effect::kNone, kNoFlag, 5},

    {item::kPills, room::kPawnShop, kNoFlag, 0, "You sell the pills to the broker and receive $25.",
     Effect::kSell, kNoFlag, 5},
    {item::kPills, kAnywhere, kNoFlag, 0, kSwallowPill, Effect::kNone, kNoFlag, 90},

    {item::kMinkRug, room::kPawnShop, kNoFlag, 0,
     "You sell the rug to the broker and receive $100.", Effect::kSell, kNoFlag, 5},
    {item::kMinkRug, kAnywhere, kNoFlag, 0,
     "You spread the luxurious rug out on the ground and walk around on it.  Then you pick it "
     "back up.  That was nice!",
     Effect::kNone, kNoFlag, 5},

    {item::kShowerhead, room::kPawnShop, kNoFlag, 0,
     "You sell the showerhead to the broker and receive $50.", Effect::kSell, kNoFlag, 5},
    {item::kShowerhead, kAnywhere, kNoFlag, 0,
     "You hold the showerhead over your head, close your eyes, and sing your cares away.  You "
     "keep your clothes on though.",
     Effect::kNone, kNoFlag, 5},

    {item::kBowlingPin, room::kPawnShop, kNoFlag, 0,
     "You sell the bowling pin to the broker and receive $5.", Effect::kSell, kNoFlag, 5},
    {item::kBowlingPin, kAnywhere, kNoFlag, 0,
     "Feeling inspired, you try to juggle the bowling pin.  Unsurprisingly, it flies out of your "
     "hands.  You try to find where it landed, but it seems to have completely disappeared.  "
     "Your juggling show has become a magic show!",
     Effect::kLose, kNoFlag, 10},

    {item::kPamphlet, room::kPawnShop, kNoFlag, 0,
     "You sell the pamphlet to the broker and receive $5.", Effect::kSell, kNoFlag, 5},
    {item::kPamphlet, kAnywhere, kNoFlag, 0,
     "You carefully read over the pamphlet.  Suddenly, you are ready to face the world!",
     Effect::kNone, kNoFlag, 10},

    {item::kWaxSample, room::kPawnShop, kNoFlag, 0,
     "You sell the Wax-O-Matic to the broker and receive $25.", Effect::kSell, kNoFlag, 5},
    {item::kWaxSample, kAnywhere, kNoFlag, 0,
     "You find a nearby surface and caress it with the Wax-O-Matic.  Now you can see yourself in "
     "it!",
     Effect::kNone, kNoFlag, 5},

    {item::kVideoGame, room::kLivingRoom, kNoFlag, 0,
     "You put Blimp Brawls in your XBox and play it.  Wow, this game is awesome!", Effect::kNone,
     kNoFlag, 60},
    {item::kVideoGame, room::kPawnShop, kNoFlag, 0,
     "You sell Blimp Brawlz to the broker and receive $500.", Effect::kSell, kNoFlag, 5},
    {item::kVideoGame, kAnywhere, kNoFlag, 0, kNoXBox, Effect::kNone, kNoFlag, 0},

    {item::kKeys, room::kBackOfAlley, flag::dumpsterUnlocked, 1,
     "You already unlocked the dumpster.  What more could you want?", Effect::kNone, kNoFlag, 0},
    {item::kKeys, room::kBackOfAlley, flag::pastQuarterToFive, 0, kUnlockDumpster, Effect::kSetFlag,
     flag::dumpsterUnlocked, 5},
    // From 4:46 pm the lid lifts on an empty dumpster: it stays locked for
    // the gun.
    {item::kKeys, room::kBackOfAlley, kNoFlag, 0, kUnlockDumpster, Effect::kNone, kNoFlag, 5},
    {item::kKeys, room::kPawnShop, kNoFlag, 0, "You sell the keys to the broker and receive $25.",
     Effect::kSell, kNoFlag, 5},
    {item::kKeys, kAnywhere, kNoFlag, 0, "These keys don't work here.", Effect::kNone, kNoFlag, 0},

    {item::kGun, room::kPawnShop, kNoFlag, 0, "You sell the gun to the broker and receive $25.",
     Effect::kSell, kNoFlag, 5},
    {item::kGun, kAnywhere, kNoFlag, 0,
     "You fire the gun off into the atmosphere like a crazy cowboy.  Yeeeeeha!", Effect::kNone,
     kNoFlag, 5},

    {item::kSr520, room::kPawnShop, kNoFlag, 0,
     "You sell the SR-520 to the broker and receive $25.", Effect::kSell, kNoFlag, 5},
    {item::kSr520, kAnywhere, kNoFlag, 0,
     "You can't tell what this gizmo does, but just holding it makes you want to drive really "
     "fast.",
     Effect::kNone, kNoFlag, 5},

    {item::kZx9000, room::kAlley, flag::alleyDoorUnlocked, 0,
     "You wave the ZX9000 around in the air.  The locking mechanism on the door in the alley "
     "makes a clicking sound.  You test the handle, and find that the door is now unlocked.",
     Effect::kSetFlag, flag::alleyDoorUnlocked, 5},
    {item::kZx9000, room::kAlley, kNoFlag, 0,
     "You already unlocked the door, and it seems that the ZX9000 only works one-way.",
     Effect::kNone, kNoFlag, 0},
    {item::kZx9000, room::kPawnShop, kNoFlag, 0,
     "You sell the ZX9000 to the broker and receive $25.", Effect::kSell, kNoFlag, 5},
    {item::kZx9000, kAnywhere, kNoFlag, 0,
     "You wave the ZX9000 around in the air.  Much to your dismay, your dreams do not come true.",
     Effect::kNone, kNoFlag, 5},

    {item::kGyroid, room::kPawnShop, kNoFlag, 0,
     "You sell the gyroid to the broker and receive $25.", Effect::kSell, kNoFlag, 5},
    {item::kGyroid, kAnywhere, kNoFlag, 0,
     "This curious gadget never seems to stop moving.  You can't get a good grip on it.",
     Effect::kNone, kNoFlag, 5},

    {item::kRyvModel65, room::kPawnShop, kNoFlag, 0,
     "You sell the RYV Model 65 to the broker and receive $25.", Effect::kSell, kNoFlag, 5},
    {item::kRyvModel65, kAnywhere, kNoFlag, 0,
     "The Model 65 has plenty of bells and whistles, but you can't find the ON button.  Isn't it "
     "just like that shady pawnbroker to give you a gadget without the instruction manual?",
     Effect::kNone, kNoFlag, 5},

    {item::kElectriphone, room::kPawnShop, kNoFlag, 0,
     "You sell the electriphone to the broker and receive $25.", Effect::kSell, kNoFlag, 5},
    {item::kElectriphone, kAnywhere, kNoFlag, 0,
     "You hold the electriphone to your ear and begin to speak into it.  Hmmm... I guess "
     "nobody's on the other end.",
     Effect::kNone, kNoFlag, 5},

    {item::kSnes, room::kPawnShop, kNoFlag, 0, "You sell the SNES to the broker and receive $25.",
     Effect::kSell, kNoFlag, 5},
    {item::kSnes, kAnywhere, kNoFlag, 0,
     "You don't have any games, but it sure is nice to have a trusty SNES.", Effect::kNone, kNoFlag,
     0},

    {item::kGoldWatch, room::kPawnShop, kNoFlag, 0,
     "You sell the watch to the broker and receive $25.", Effect::kSell, kNoFlag, 5},
    {item::kGoldWatch, kAnywhere, kNoFlag, 0,
     "You check the time on your beautiful new gold watch.  It seems like the day is passing all "
     "too quickly.",
     Effect::kNone, kNoFlag, 5},

    {item::kDiamondRing, room::kPawnShop, kNoFlag, 0,
     "You sell the ring to the broker and receive $25.", Effect::kSell, kNoFlag, 5},
    {item::kDiamondRing, kAnywhere, kNoFlag, 0, "You admire the diamond ring on your finger.",
     Effect::kNone, kNoFlag, 5},

    {item::kBracelet, room::kPawnShop, kNoFlag, 0,
     "You sell the bracelet to the broker and receive $25.", Effect::kSell, kNoFlag, 5},
    {item::kBracelet, kAnywhere, kNoFlag, 0,
     "The bracelet sparkles on your wrist. You show it off to anyone who will look.", Effect::kNone,
     kNoFlag, 5},

    {item::kGuitar, room::kPawnShop, kNoFlag, 0,
     "You sell the guitar to the broker and receive $25.", Effect::kSell, kNoFlag, 5},
    {item::kGuitar, kAnywhere, kNoFlag, 0, "You strum a few chords on your beautiful Les Paulio.",
     Effect::kNone, kNoFlag, 5},

    {item::kClarinet, room::kPawnShop, kNoFlag, 0,
     "You sell the clarinet to the broker and receive $25.", Effect::kSell, kNoFlag, 5},
    {item::kClarinet, kAnywhere, kNoFlag, 0,
     "You play a simple etude you learned in high school on your clarinet.", Effect::kNone, kNoFlag,
     5},

    {item::kTuba, room::kPawnShop, kNoFlag, 0, "You sell the tuba to the broker and receive $25.",
     Effect::kSell, kNoFlag, 5},
    {item::kTuba, kAnywhere, kNoFlag, 0, "You play an inspiring bass line on your tuba.",
     Effect::kNone, kNoFlag, 5},

    {item::kCuckooClock, room::kPawnShop, kNoFlag, 0,
     "You sell the clock to the broker and receive $25.", Effect::kSell, kNoFlag, 5},
    {item::kCuckooClock, kAnywhere, kNoFlag, 0,
     "You admire your new cuckoo clock. Hmm... seems like the bird's broken. It won't pop out!",
     Effect::kNone, kNoFlag, 5},

    {item::kTonyHawk4, room::kLivingRoom, kNoFlag, 0,
     "You waste an hour of your life playing Tony Hawk Pro Skater 4.", Effect::kNone, kNoFlag, 60},
    {item::kTonyHawk4, room::kPawnShop, kNoFlag, 0,
     "You sell Tony Hawk 4 to the broker and receive $25.", Effect::kSell, kNoFlag, 5},
    {item::kTonyHawk4, kAnywhere, kNoFlag, 0, kNoXBox, Effect::kNone, kNoFlag, 0},
};

// The items used where they lie (see ItemIsHere for where that is). These
// uses change nothing but the time.
constexpr UseRow kInPlace[] = {
    {item::kAtari, room::kTheAttic, kNoFlag, 0,
     "You can't use it here, there's nowhere to hook it up!", Effect::kNone, kNoFlag, 0},
    {item::kAtari, room::kLivingRoom, flag::froggerInAtari, 1, kPlayFrogger, Effect::kNone, kNoFlag,
     30},
    {item::kAtari, room::kLivingRoom, flag::pitfallInAtari, 1, kPlayPitfall, Effect::kNone, kNoFlag,
     30},
    {item::kAtari, room::kLivingRoom, flag::pongInAtari, 1, kPlayPong, Effect::kNone, kNoFlag, 30},
    {item::kAtari, room::kLivingRoom, kNoFlag, 0,
     "You can't use it by itself.  You'll need a game to put in.", Effect::kNone, kNoFlag, 0},
    {item::kFrogger, room::kTheAttic, kNoFlag, 0, kNoAtariHere, Effect::kNone, kNoFlag, 0},
    {item::kFrogger, room::kLivingRoom, kNoFlag, 0, kPlayFrogger, Effect::kNone, kNoFlag, 30},
    {item::kPitfall, room::kTheAttic, kNoFlag, 0, kNoAtariHere, Effect::kNone, kNoFlag, 0},
    {item::kPitfall, room::kLivingRoom, kNoFlag, 0, kPlayPitfall, Effect::kNone, kNoFlag, 30},
    {item::kPong, room::kTheAttic, kNoFlag, 0, kNoAtariHere, Effect::kNone, kNoFlag, 0},
    {item::kPong, room::kLivingRoom, kNoFlag, 0, kPlayPong, Effect::kNone, kNoFlag, 30},
    {item::kIdol, room::kIndianGravesite, kNoFlag, 0, kWorship, Effect::kNone, kNoFlag, 10},
    {item::kPills, room::kFairgroundsHideout, kNoFlag, 0, kSwallowPill, Effect::kNone, kNoFlag, 90},
    {item::kKeys, room::kHideout, kNoFlag, 0, "You can't use the keys until you pick them up.",
     Effect::kNone, kNoFlag, 0},
    {item::kGun, room::kBackOfAlley, kNoFlag, 0,
     "You can't go on a rampage until you get the gun out of the dumpster.", Effect::kNone, kNoFlag,
     0},
};

template <std::size_t N>
const UseRow* FindRow(const UseRow (&table)[N], ItemId id, const std::string& roomId,
                      const StoryFlags& flags) {
  for (const UseRow& row : table) {
    if (row.item != id) continue;
    if (row.room != kAnywhere && row.room != roomId) continue;
    if (row.when != kNoFlag && flags[row.when] != row.whenValue) continue;
    return &row;
  }
  return nullptr;
}

}  // namespace

bool Inventory::UseItem(std::string word, std::string roomId, StoryFlags& flags, int& minutes,
                        float& money) {
  ItemId id = ItemIdFromWord(word);
  if (id == NoItem) return false;
  Console& console = *trio_.console;

  if (HasItem(id)) {
    const UseRow* row = FindRow(kCarried, id, roomId, flags);
    if (row == nullptr) {
      PrintWrapped(console, "You gave UseItem a totally bogus Item ID!  But you have it!");
      return true;
    }
    PrintWrapped(console, row->message);
    switch (row->effect) {
      case Effect::kNone:
        break;
      case Effect::kSell:
        RemoveItem(id);
        money += static_cast<float>(SalePrice(id));
        if (row->flag != kNoFlag) flags[row->flag] = 1;
        break;
      case Effect::kPutAway:
        RemoveItem(id);
        flags[row->flag] = 1;
        break;
      case Effect::kSetFlag:
        flags[row->flag] = 1;
        break;
      case Effect::kLose:
        RemoveItem(id);
        break;
    }
    minutes += row->minutes;
    return true;
  }

  if (ItemIsHere(id, roomId, flags)) {
    const UseRow* row = FindRow(kInPlace, id, roomId, flags);
    if (row == nullptr) {
      PrintWrapped(console,
                   "You gave UseItem a totally bogus Item ID!  You don't even have that item!");
      return true;
    }
    PrintWrapped(console, row->message);
    minutes += row->minutes;
    return true;
  }

  return false;
}

}  // namespace tarrow
