/*
 * Checks the use command for items that are carried and for items that are used where they lie.
 * UseItem changes the backpack, flags and money directly, but only returns its message and
 * minutes; the fixture draws the one and adds up the other. Tables cover single commands, each
 * from its own starting state, and the tests at the end play several commands in a row, where one
 * command's flags and backpack decide the next. Commands that UseItem does not handle must leave
 * everything as it was.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "items/inventory.h"
#include "items/printed_text.h"
#include "present/screen_presenter.h"
#include "story/story_flags.h"
#include "support/fixtures.h"

namespace tarrow {
namespace {

using testing::Backpack;
using testing::FlagsWith;
using testing::MemoryConsole;
using testing::PrintedLines;
using testing::PrintedText;

constexpr Attribute kInk = kBrightWhite;
constexpr short kUseRow = 42;
// Flag numbers are indexes into the flags, so a negative value cannot be mistaken for one.
constexpr int kNoFlag = -1;

// The use command's stage: a screen cleared in black on black (so every
// printed cell shows by its attribute), the cursor at row 42, $500.
class UseTest : public ::testing::Test {
 protected:
  // The order matters: the clearing takes the attribute set just before it, and the ink must come
  // afterwards, or blank cells would count as printed text.
  void PrepareScreen() {
    mc.console.SetAttribute(kBlackOnBlack);
    mc.console.ClearScreen();
    mc.console.SetAttribute(kInk);
    mc.console.SetCursor(Coord{0, kUseRow});
  }

  // One use command: the rule's outcome drawn, its minutes added up.
  // Returns what it printed, unwrapped again.
  std::string Use(const std::string& word, const std::string& room, bool expectHandled = true) {
    // Every command gets an empty screen, so the text returned is this command's alone and no rest
    // of a longer message before it is read along.
    PrepareScreen();
    const ItemOutcome used = inventory.UseItem(word, room, flags, money);
    // An ASSERT cannot stand here, because it returns without a value and this method returns a
    // string. After a wrong outcome the method therefore goes on.
    EXPECT_EQ(used.handled, expectHandled) << word;
    // An unhandled command is not drawn, which is why its returned text is empty.
    if (used.handled) presenter.ShowUse(used);
    // Added without a condition, since an unhandled outcome has zero minutes.
    minutes += used.minutes;
    // The wrapped rows keep their trailing blanks, so joining them gives back the message exactly,
    // ready to be compared with an unwrapped string.
    return PrintedText(mc.screen(), kUseRow, kInk);
  }

  MemoryConsole mc;
  ScreenPresenter presenter{mc.console};
  Inventory inventory;
  StoryFlags flags;
  // Runs on through all commands of one test; a test with several commands checks the sum.
  int minutes = 0;
  // Passed to UseItem, which adds the price of a sale to it. Whole dollar amounts of this size are
  // exact in a float, so the tests can compare with EXPECT_EQ.
  float money = 500.0f;
};

// ------------------------------------------------------- carried items

struct CarriedCase {
  // Names the test, so letters, digits and underscores only, and no label twice within one
  // instantiation.
  const char* label;
  const char* word;
  const char* room;
  std::vector<int> set;
  // What is packed before the command, in order. Copies are allowed, as in the bowling pin's row.
  std::vector<ItemId> carried;
  // The full text without line breaks; a trailing blank counts.
  std::string message;
  int minutes;
  // Only the flags that differ from `set` afterwards; the test requires every other flag to be
  // unchanged.
  std::vector<std::pair<int, std::uint8_t>> changes;
  std::vector<ItemId> backpack;
  // The total in the purse afterwards and not the gain: a sale for $25 gives 525.
  float money;
};

void PrintTo(const CarriedCase& c, std::ostream* os) { *os << c.label; }

// A sale at the pawn shop: the item goes, its price comes, 5 minutes pass.
CarriedCase Sale(const char* label, const char* word, ItemId id, std::string message, float price,
                 int deliveredFlag = kNoFlag) {
  // Filled by position in the order of CarriedCase's fields. The backpack holds just the item and
  // must be empty afterwards, and the money is the fixture's 500 plus the price, so a change to
  // the starting sum has to be made here as well.
  CarriedCase c{label, word, "PawnShop", {}, {id}, std::move(message), 5, {}, {}, 500.0f + price};
  // Only Frogger, the idol and the vase pass a flag; the other sales must leave the flags alone.
  if (deliveredFlag != kNoFlag) c.changes.push_back({deliveredFlag, 1});
  return c;
}

// A use that only tells something and takes its time.
CarriedCase Told(const char* label, const char* word, ItemId id, const char* room,
                 std::string message, int minutes, std::vector<int> set = {}) {
  // The same item stands before and after, there are no flag changes, and the money stays at 500.
  // It also serves for refusals, which tell the player why and take 0 minutes.
  return CarriedCase{label,   word, room, std::move(set), {id}, std::move(message),
                     minutes, {},   {id}, 500.0f};
}

class UseCarried : public UseTest, public ::testing::WithParamInterface<CarriedCase> {};

// Runs one command from the row's starting state and then compares everything it could have
// touched, so a side effect that the row does not name fails the test.
TEST_P(UseCarried, PrintsAndChangesExactlyWhatTheRowSays) {
  const CarriedCase& c = GetParam();
  for (ItemId id : c.carried) inventory.AddItem(id);
  flags = FlagsWith(c.set);
  // Copied before the command, because UseItem changes `flags` itself.
  StoryFlags expected = flags;
  for (auto [f, value] : c.changes) expected[f] = value;

  EXPECT_EQ(Use(c.word, c.room), c.message);
  // Reads the same screen again, this time row by row, since the joined text no longer shows where
  // it was wrapped. The blank kept at a break counts towards the 75.
  for (const std::string& line : PrintedLines(mc.screen(), kUseRow, kInk)) {
    EXPECT_LE(line.size(), 75u) << line;
  }
  EXPECT_EQ(minutes, c.minutes);
  EXPECT_EQ(flags.bytes, expected.bytes);
  // Compared as an ordered list, so an item that was removed and packed again at the end would be
  // noticed when something else is carried.
  EXPECT_EQ(Backpack(inventory), c.backpack);
  EXPECT_EQ(money, c.money);
}

// Texts that several rows share. The refusals name the cartridge that is in the way and not the
// one being used.
constexpr const char* kAtariFirst = "You can't just stick it into the TV!  Set up an Atari first.";
constexpr const char* kPongInside = "The Atari can only fit one cartridge.  Take out Pong first!";
constexpr const char* kPitfallInside =
    "The Atari can only fit one cartridge.  Take out Pitfall first!";
constexpr const char* kFroggerInside =
    "The Atari can only fit one cartridge.  Take out Frogger first!";
constexpr const char* kNoAtari = "There's no Atari hooked up here.";
constexpr const char* kNoXBox = "There's no XBox here to play it on.";
// The blank at the end belongs to the message. The printed text keeps trailing blanks, so dropping
// it here would make the comparison fail.
constexpr const char* kUnlock =
    "You try a couple keys, and finally one clicks in.  You unlock the dumpster and lift up the "
    "heavy lid. ";

const int kHooked = flag::atariHookedUp;

// In the living room a cartridge first needs the console hooked up and then an empty slot; either
// refusal takes no time and keeps the cartridge in the backpack. Popped in, it leaves the backpack
// and its flag is set: carrying 1 and 2, using Frogger leaves 2. In the pawn shop the same words
// sell the item, whatever the state of the television. Frogger brings $50 and a delivery flag, the
// other cartridges $25 and none.
INSTANTIATE_TEST_SUITE_P(
    AtariAndCartridges, UseCarried,
    ::testing::Values(
        CarriedCase{"AtariHookedUp",
                    "atari",
                    "LivingRoom",
                    {flag::atariTakenFromBox},
                    {1, 0},
                    "After a few minutes fiddling with your TV, you get your Atari hooked up.",
                    10,
                    {{kHooked, 1}},
                    {1},
                    500.0f},
        Sale("AtariSoldNotSetUp", "atari", 0, "You sell your Atari to the broker and receive $25.",
             25),
        Told("AtariElsewhere", "atari", 0, "Kitchen",
             "You can't find a convenient place to hook it up here.", 0),
        Told("FroggerWithoutAtari", "frogger", 1, "LivingRoom", kAtariFirst, 0),
        Told("FroggerPongInside", "frogger", 1, "LivingRoom", kPongInside, 0,
             {kHooked, flag::pongInAtari}),
        Told("FroggerPitfallInside", "frogger", 1, "LivingRoom", kPitfallInside, 0,
             {kHooked, flag::pitfallInAtari}),
        CarriedCase{"FroggerPopped",
                    "frogger",
                    "LivingRoom",
                    {kHooked},
                    {1, 2},
                    "You pop Frogger into the Atari.",
                    5,
                    {{flag::froggerInAtari, 1}},
                    {2},
                    500.0f},
        Sale("FroggerSold", "frogger", 1,
             "You hand Frogger to the pawn broker, who accepts it gladly. He slips you a $50 "
             "bill, with an appreciative look in his eye.",
             50, flag::froggerGivenToBroker),
        Told("FroggerElsewhere", "frogger", 1, "TheAttic", kNoAtari, 0),
        Told("PitfallWithoutAtari", "pitfall", 2, "LivingRoom", kAtariFirst, 0),
        Told("PitfallPongInside", "pitfall", 2, "LivingRoom", kPongInside, 0,
             {kHooked, flag::pongInAtari}),
        Told("PitfallFroggerInside", "pitfall", 2, "LivingRoom", kFroggerInside, 0,
             {kHooked, flag::froggerInAtari}),
        CarriedCase{"PitfallPopped",
                    "pitfall",
                    "LivingRoom",
                    {kHooked},
                    {2},
                    "You pop Pitfall into the Atari.",
                    5,
                    {{flag::pitfallInAtari, 1}},
                    {},
                    500.0f},
        Sale("PitfallSold", "pitfall", 2, "You sell Pitfall to the broker and receive $25.", 25),
        Told("PitfallElsewhere", "pitfall", 2, "Alley", kNoAtari, 0),
        Told("PongWithoutAtari", "pong", 3, "LivingRoom", kAtariFirst, 0),
        Told("PongPitfallInside", "pong", 3, "LivingRoom", kPitfallInside, 0,
             {kHooked, flag::pitfallInAtari}),
        Told("PongFroggerInside", "pong", 3, "LivingRoom", kFroggerInside, 0,
             {kHooked, flag::froggerInAtari}),
        CarriedCase{"PongPopped",
                    "pong",
                    "LivingRoom",
                    {kHooked},
                    {3},
                    "You pop Pong into the Atari.",
                    5,
                    {{flag::pongInAtari, 1}},
                    {},
                    500.0f},
        Sale("PongSold", "pong", 3, "You sell Pong to the broker and receive $25.", 25),
        Told("PongElsewhere", "pong", 3, "Porch", kNoAtari, 0)),
    [](const ::testing::TestParamInfo<CarriedCase>& info) { return info.param.label; });

// Most goods are sold in the pawn shop and only tell something elsewhere. The bowling pin is the
// exception: used outside the shop it is lost, and only its first copy, so 11, 4, 11 becomes 4,
// 11. The pills cost 90 minutes but are not used up. The video game takes 60 minutes in the living
// room and none where there is no XBox, and its sale doubles the money from 500 to 1000.
INSTANTIATE_TEST_SUITE_P(
    Goods, UseCarried,
    ::testing::Values(
        Sale("IdolSold", "idol", 4,
             "You hand the idol to the pawn broker. \"How did you know I wanted this? You are "
             "quite the amazing gofer. Thanks a million!\" He hands you a crisp $100 bill.",
             100, flag::idolGivenToBroker),
        Told("IdolWorshipped", "idol", 4, "Porch",
             "Figuring you might score a better afterlife, you worship the idol.", 10),
        Sale("VaseSold", "vase", 5,
             "You hand the vase to the pawn broker.  He gladly accepts it and hands you a $50 "
             "bill.",
             50, flag::vaseGivenToBroker),
        Told("VaseLookedInto", "tibetan vase", 5, "Kitchen",
             "You plunge your arm into the dark, beautiful vase.  Bummer, nothing inside.", 5),
        Sale("BusPassSold", "bus pass", 6, "You sell the bus pass to the broker and receive $25.",
             25),
        Told("BusPassRead", "tour pass", 6, "Busstop",
             "You take a look at the bus pass.  Wow, it's good for bus tours all day long!", 5),
        Sale("FairPassSold", "fair pass", 7,
             "You sell the fair pass to the broker and receive $25.", 25),
        Told("FairPassRead", "fair pass", 7, "FairgroundsParkingLot",
             "You take a look at the all-day fair pass and laugh at the silly cows that decorate "
             "it.",
             5),
        Sale("PillsSold", "pills", 8, "You sell the pills to the broker and receive $25.", 25),
        Told("PillSwallowed", "pills", 8, "FairgroundsHideout",
             "You shake a pill out of the container and swallow it dry.  You feel a little "
             "woozy.  Later, you wake up.",
             90),
        Sale("RugSold", "rug", 9, "You sell the rug to the broker and receive $100.", 100),
        Told("RugSpread", "mink rug", 9, "Porch",
             "You spread the luxurious rug out on the ground and walk around on it.  Then you "
             "pick it back up.  That was nice!",
             5),
        Sale("ShowerheadSold", "showerhead", 10,
             "You sell the showerhead to the broker and receive $50.", 50),
        Told("ShowerheadSungUnder", "showerhead", 10, "Bedroom",
             "You hold the showerhead over your head, close your eyes, and sing your cares away.  "
             "You keep your clothes on though.",
             5),
        Sale("BowlingPinSold", "pin", 11, "You sell the bowling pin to the broker and receive $5.",
             5),
        CarriedCase{"BowlingPinLost",
                    "bowling pin",
                    "DowntownMain",
                    {},
                    {11, 4, 11},
                    "Feeling inspired, you try to juggle the bowling pin.  Unsurprisingly, it "
                    "flies out of your hands.  You try to find where it landed, but it seems to "
                    "have completely disappeared.  Your juggling show has become a magic show!",
                    10,
                    {},
                    {4, 11},
                    500.0f},
        Sale("PamphletSold", "pamphlet", 12, "You sell the pamphlet to the broker and receive $5.",
             5),
        Told("PamphletRead", "pamphlet", 12, "Porch",
             "You carefully read over the pamphlet.  Suddenly, you are ready to face the world!",
             10),
        Sale("WaxSampleSold", "sample", 13,
             "You sell the Wax-O-Matic to the broker and receive $25.", 25),
        Told("WaxSampleUsed", "wax-o-matic", 13, "Kitchen",
             "You find a nearby surface and caress it with the Wax-O-Matic.  Now you can see "
             "yourself in it!",
             5),
        Told("VideoGamePlayed", "video game", 14, "LivingRoom",
             "You put Blimp Brawls in your XBox and play it.  Wow, this game is awesome!", 60),
        Sale("VideoGameSold", "video game", 14,
             "You sell Blimp Brawlz to the broker and receive $500.", 500),
        Told("VideoGameElsewhere", "video game", 14, "Kitchen", kNoXBox, 0),
        Sale("GunSold", "gun", 16, "You sell the gun to the broker and receive $25.", 25),
        Told("GunFired", "gun", 16, "BackOfAlley",
             "You fire the gun off into the atmosphere like a crazy cowboy.  Yeeeeeha!", 5,
             {flag::dumpsterUnlocked, flag::gunTaken})),
    [](const ::testing::TestParamInfo<CarriedCase>& info) { return info.param.label; });

// Keys and the ZX9000 set a flag the first time and then refuse without taking time. The keys
// differ once pastQuarterToFive is set: the message and the five minutes are the same, but
// dumpsterUnlocked stays clear. Alley and BackOfAlley are separate rooms: the ZX9000 opens the
// door from the first only, and the keys work in the second only. Words with several forms appear
// in more than one, so "les paulio" and "guitar" both reach item 26.
INSTANTIATE_TEST_SUITE_P(
    KeysAndGadgets, UseCarried,
    ::testing::Values(
        Told("KeysDumpsterAlreadyOpen", "keys", 15, "BackOfAlley",
             "You already unlocked the dumpster.  What more could you want?", 0,
             {flag::dumpsterUnlocked}),
        CarriedCase{"KeysUnlockTheDumpster",
                    "keys",
                    "BackOfAlley",
                    {flag::keysTaken},
                    {15},
                    kUnlock,
                    5,
                    {{flag::dumpsterUnlocked, 1}},
                    {15},
                    500.0f},
        Told("KeysAfterFourFortySix", "keys", 15, "BackOfAlley", kUnlock, 5,
             {flag::pastQuarterToFive}),
        Sale("KeysSold", "keys", 15, "You sell the keys to the broker and receive $25.", 25),
        Told("KeysInTheHideout", "keys", 15, "Hideout", "These keys don't work here.", 0,
             {flag::keysTaken}),
        Sale("Sr520Sold", "sr-520", 17, "You sell the SR-520 to the broker and receive $25.", 25),
        Told("Sr520Held", "sr-520", 17, "Driveway",
             "You can't tell what this gizmo does, but just holding it makes you want to drive "
             "really fast.",
             5),
        CarriedCase{"Zx9000UnlocksTheAlleyDoor",
                    "zx9000",
                    "Alley",
                    {},
                    {18},
                    "You wave the ZX9000 around in the air.  The locking mechanism on the door in "
                    "the alley makes a clicking sound.  You test the handle, and find that the "
                    "door is now unlocked.",
                    5,
                    {{flag::alleyDoorUnlocked, 1}},
                    {18},
                    500.0f},
        Told("Zx9000DoorAlreadyOpen", "zx9000", 18, "Alley",
             "You already unlocked the door, and it seems that the ZX9000 only works one-way.", 0,
             {flag::alleyDoorUnlocked}),
        Sale("Zx9000Sold", "ZX9000", 18, "You sell the ZX9000 to the broker and receive $25.", 25),
        Told("Zx9000Elsewhere", "zx9000", 18, "BackOfAlley",
             "You wave the ZX9000 around in the air.  Much to your dismay, your dreams do not "
             "come true.",
             5),
        Sale("GyroidSold", "gyroid", 19, "You sell the gyroid to the broker and receive $25.", 25),
        Told("GyroidHeld", "gyroid", 19, "Porch",
             "This curious gadget never seems to stop moving.  You can't get a good grip on it.",
             5),
        Sale("RyvSold", "ryv model 65", 20,
             "You sell the RYV Model 65 to the broker and receive $25.", 25),
        Told("RyvTried", "ryv model 65", 20, "Porch",
             "The Model 65 has plenty of bells and whistles, but you can't find the ON button.  "
             "Isn't it just like that shady pawnbroker to give you a gadget without the "
             "instruction manual?",
             5),
        Sale("ElectriphoneSold", "electriphone", 21,
             "You sell the electriphone to the broker and receive $25.", 25),
        Told("ElectriphoneCalled", "electriphone", 21, "LivingRoom",
             "You hold the electriphone to your ear and begin to speak into it.  Hmmm... I guess "
             "nobody's on the other end.",
             5),
        Sale("SnesSold", "snes", 22, "You sell the SNES to the broker and receive $25.", 25),
        Told("SnesHeld", "snes", 22, "LivingRoom",
             "You don't have any games, but it sure is nice to have a trusty SNES.", 0),
        Sale("WatchSold", "watch", 23, "You sell the watch to the broker and receive $25.", 25),
        Told("WatchChecked", "gold watch", 23, "Porch",
             "You check the time on your beautiful new gold watch.  It seems like the day is "
             "passing all too quickly.",
             5),
        Sale("RingSold", "ring", 24, "You sell the ring to the broker and receive $25.", 25),
        Told("RingAdmired", "diamond ring", 24, "Porch",
             "You admire the diamond ring on your finger.", 5),
        Sale("BraceletSold", "bracelet", 25, "You sell the bracelet to the broker and receive $25.",
             25),
        Told("BraceletShown", "bracelet", 25, "Porch",
             "The bracelet sparkles on your wrist. You show it off to anyone who will look.", 5),
        Sale("GuitarSold", "les paulio", 26, "You sell the guitar to the broker and receive $25.",
             25),
        Told("GuitarStrummed", "guitar", 26, "Porch",
             "You strum a few chords on your beautiful Les Paulio.", 5),
        Sale("ClarinetSold", "clarinet", 27, "You sell the clarinet to the broker and receive $25.",
             25),
        Told("ClarinetPlayed", "clarinet", 27, "Porch",
             "You play a simple etude you learned in high school on your clarinet.", 5),
        Sale("TubaSold", "tuba", 28, "You sell the tuba to the broker and receive $25.", 25),
        Told("TubaPlayed", "tuba", 28, "Porch", "You play an inspiring bass line on your tuba.", 5),
        Sale("CuckooClockSold", "clock", 29, "You sell the clock to the broker and receive $25.",
             25),
        Told("CuckooClockAdmired", "cuckoo clock", 29, "Porch",
             "You admire your new cuckoo clock. Hmm... seems like the bird's broken. It won't pop "
             "out!",
             5),
        Told("TonyHawkPlayed", "tony hawk 4", 30, "LivingRoom",
             "You waste an hour of your life playing Tony Hawk Pro Skater 4.", 60),
        Sale("TonyHawkSold", "tony hawk", 30, "You sell Tony Hawk 4 to the broker and receive $25.",
             25),
        Told("TonyHawkElsewhere", "tony hawk", 30, "Kitchen", kNoXBox, 0)),
    [](const ::testing::TestParamInfo<CarriedCase>& info) { return info.param.label; });

// ---------------------------------------------------------- in place

struct InPlaceCase {
  // These rows have no fields for flag changes, backpack or money, because using an item where it
  // lies must alter none of them. A use that did would need a CarriedCase instead.
  const char* label;
  const char* word;
  const char* room;
  // Has to put the item into the room by the same conditions that ItemIsHere checks; otherwise the
  // command would not be handled.
  std::vector<int> set;
  std::string message;
  int minutes;
};

void PrintTo(const InPlaceCase& c, std::ostream* os) { *os << c.label; }

class UseInPlace : public UseTest, public ::testing::WithParamInterface<InPlaceCase> {};

TEST_P(UseInPlace, TellsAndTakesTimeButChangesNothing) {
  const InPlaceCase& c = GetParam();
  // A rug that no row mentions. The item named is therefore not carried and has to be found in the
  // room, and the backpack is not empty, so a loss would be seen.
  inventory.AddItem(9);
  flags = FlagsWith(c.set);
  const StoryFlags before = flags;

  EXPECT_EQ(Use(c.word, c.room), c.message);
  EXPECT_EQ(minutes, c.minutes);
  // Playing a game or swallowing a pill leaves no trace in the flags; only the minutes tell that
  // it happened.
  EXPECT_EQ(flags.bytes, before.bytes);
  EXPECT_EQ(Backpack(inventory), std::vector<ItemId>{9});
  EXPECT_EQ(money, 500.0f);
}

// With a cartridge inside, the console and the cartridge give the same answer and the same 30
// minutes, so the player may name either. Items that must be picked up or hooked up first cost
// nothing. The boxed Pitfall is tried with Frogger's box flag set, which shows that one
// cartridge's flag has no say over another.
INSTANTIATE_TEST_SUITE_P(
    Rows, UseInPlace,
    ::testing::Values(
        InPlaceCase{"BoxedAtari",
                    "atari",
                    "TheAttic",
                    {},
                    "You can't use it here, there's nowhere to hook it up!",
                    0},
        InPlaceCase{"AtariPlaysFrogger",
                    "atari",
                    "LivingRoom",
                    {kHooked, flag::froggerInAtari},
                    "You play Frogger.  That was fun!",
                    30},
        InPlaceCase{"AtariPlaysPitfall",
                    "atari",
                    "LivingRoom",
                    {kHooked, flag::pitfallInAtari},
                    "You play Pitfall.  That was hard!",
                    30},
        InPlaceCase{"AtariPlaysPong",
                    "atari",
                    "LivingRoom",
                    {kHooked, flag::pongInAtari},
                    "You play Pong.  That wasn't too fun.",
                    30},
        InPlaceCase{"AtariWithoutCartridge",
                    "atari",
                    "LivingRoom",
                    {kHooked},
                    "You can't use it by itself.  You'll need a game to put in.",
                    0},
        InPlaceCase{"BoxedFrogger",
                    "frogger",
                    "TheAttic",
                    {},
                    "You can't use it here, there's no Atari hooked up.",
                    0},
        InPlaceCase{"FroggerInTheAtari",
                    "frogger",
                    "LivingRoom",
                    {kHooked, flag::froggerInAtari},
                    "You play Frogger.  That was fun!",
                    30},
        InPlaceCase{"BoxedPitfall",
                    "pitfall",
                    "TheAttic",
                    {flag::froggerTakenFromBox},
                    "You can't use it here, there's no Atari hooked up.",
                    0},
        InPlaceCase{"PitfallInTheAtari",
                    "pitfall",
                    "LivingRoom",
                    {kHooked, flag::pitfallInAtari},
                    "You play Pitfall.  That was hard!",
                    30},
        InPlaceCase{"BoxedPong",
                    "pong",
                    "TheAttic",
                    {},
                    "You can't use it here, there's no Atari hooked up.",
                    0},
        InPlaceCase{"PongInTheAtari",
                    "pong",
                    "LivingRoom",
                    {kHooked, flag::pongInAtari},
                    "You play Pong.  That wasn't too fun.",
                    30},
        InPlaceCase{"IdolOnTheStatue",
                    "idol",
                    "IndianGravesite",
                    {},
                    "Figuring you might score a better afterlife, you worship the idol.",
                    10},
        InPlaceCase{"PillsInTheCabinet",
                    "pills",
                    "FairgroundsHideout",
                    {flag::pillsRevealed},
                    "You shake a pill out of the container and swallow it dry.  You feel a little "
                    "woozy.  Later, you wake up.",
                    90},
        InPlaceCase{"KeysOnTheTable",
                    "keys",
                    "Hideout",
                    {},
                    "You can't use the keys until you pick them up.",
                    0},
        InPlaceCase{"GunInTheDumpster",
                    "gun",
                    "BackOfAlley",
                    {flag::dumpsterUnlocked},
                    "You can't go on a rampage until you get the gun out of the dumpster.",
                    0}),
    [](const ::testing::TestParamInfo<InPlaceCase>& info) { return info.param.label; });

// ------------------------------------------------------ not handled here

struct NotHereCase {
  const char* label;
  const char* word;
  const char* room;
  // Flags set before the command, chosen so that the item named is not in the room.
  std::vector<int> set;
};

void PrintTo(const NotHereCase& c, std::ostream* os) { *os << c.label; }

class UseNotHandled : public UseTest, public ::testing::WithParamInterface<NotHereCase> {};

// Being unhandled has to mean that nothing happened at all, so that the same word can still be
// tried on something else in the room.
TEST_P(UseNotHandled, LeavesEverythingForTheScenery) {
  const NotHereCase& c = GetParam();
  // The gun is carried for the row with "gun " in the pawn shop: with the exact word it would be
  // sold, so the trailing blank alone must prevent the sale.
  inventory.AddItem(16);
  flags = FlagsWith(c.set);
  const StoryFlags before = flags;
  PrepareScreen();
  // Taken after PrepareScreen, which itself changes the cells.
  const Screen screenBefore = mc.screen();

  // Called directly and not through Use, because the outcome's own message and minutes are checked
  // and Use returns only the printed text.
  const ItemOutcome used = inventory.UseItem(c.word, c.room, flags, money);
  EXPECT_FALSE(used.handled);
  EXPECT_EQ(used.message, "");
  EXPECT_EQ(used.minutes, 0);
  EXPECT_EQ(mc.screen(), screenBefore);
  EXPECT_EQ(flags.bytes, before.bytes);
  EXPECT_EQ(Backpack(inventory), std::vector<ItemId>{16});
  EXPECT_EQ(money, 500.0f);
}

// The rows are words that name no item, and items that are neither carried nor lying in the room.
// The Atari's row has it out of its box, not hooked up and not in the backpack, so it is in
// neither of its places.
INSTANTIATE_TEST_SUITE_P(
    Words, UseNotHandled,
    ::testing::Values(NotHereCase{"ClockNotCarried", "clock", "LivingRoom", {}},
                      NotHereCase{"NotAnItem", "phone", "LivingRoom", {}},
                      NotHereCase{"EmptyWord", "", "PawnShop", {}},
                      NotHereCase{"TrailingBlank", "gun ", "PawnShop", {}},
                      NotHereCase{"PillsBehindTheClosedMirror", "pills", "FairgroundsHideout", {}},
                      NotHereCase{"KeysAlreadyTakenByOthers", "keys", "Hideout", {flag::keysTaken}},
                      NotHereCase{"AtariNeitherCarriedNorHookedUp",
                                  "atari",
                                  "LivingRoom",
                                  {flag::atariTakenFromBox}},
                      NotHereCase{"VaseNotCarriedAtThePawnShop", "vase", "PawnShop", {}}),
    [](const ::testing::TestParamInfo<NotHereCase>& info) { return info.param.label; });

// ------------------------------------------------------------ stories

TEST_F(UseTest, SalesAddTheExactPrices) {
  inventory.AddItem(14);
  inventory.AddItem(11);
  Use("video game", "PawnShop");
  // 500 from the fixture and 500 for the game; the pin then adds 5.
  EXPECT_EQ(money, 1000.0f);
  Use("bowling pin", "PawnShop");
  EXPECT_EQ(money, 1005.0f);
  // Two sales at five minutes each.
  EXPECT_EQ(minutes, 10);
  EXPECT_TRUE(inventory.Items().empty());
}

TEST_F(UseTest, CopiesAreSoldOneAtATime) {
  inventory.AddItem(9);
  inventory.AddItem(4);
  inventory.AddItem(9);
  Use("rug", "PawnShop");
  // The earlier rug goes first, so 9, 4, 9 becomes 4, 9. Had the later one gone, 9, 4 would be
  // left with the same money, so the order is what tells them apart.
  EXPECT_EQ(Backpack(inventory), (std::vector<ItemId>{4, 9}));
  EXPECT_EQ(money, 600.0f);
  Use("rug", "PawnShop");
  EXPECT_EQ(Backpack(inventory), std::vector<ItemId>{4});
  EXPECT_EQ(money, 700.0f);
  // With no rug left the command is not handled at all: the shop has no reply of its own for goods
  // that are not carried, and the money stays at 700.
  EXPECT_EQ(Use("rug", "PawnShop", false), "");
  EXPECT_EQ(money, 700.0f);
}

TEST_F(UseTest, HookedUpAtariIsThenUsedWhereItStands) {
  inventory.AddItem(0);
  // The first use goes through the backpack and moves the console to the television.
  Use("atari", "LivingRoom");
  EXPECT_EQ(flags[flag::atariHookedUp], 1);
  EXPECT_FALSE(inventory.HasItem(0));
  // The same word now finds the console in the room and no longer in the backpack, so it gets the
  // answer for an item used in place.
  EXPECT_EQ(Use("atari", "LivingRoom"),
            "You can't use it by itself.  You'll need a game to put in.");
  // Only the hooking up took time; the refusal for want of a game adds 0.
  EXPECT_EQ(minutes, 10);
}

TEST_F(UseTest, CartridgesMoveBetweenBackpackAndAtari) {
  // The box flags fit a player who has emptied the box, so the things now carried are not in the
  // attic as well.
  flags = FlagsWith({flag::atariTakenFromBox, flag::froggerTakenFromBox, flag::pongTakenFromBox});
  inventory.AddItem(0);
  inventory.AddItem(1);
  inventory.AddItem(3);
  Use("atari", "LivingRoom");
  EXPECT_EQ(Use("pong", "LivingRoom"), "You pop Pong into the Atari.");
  EXPECT_EQ(Use("frogger", "LivingRoom"),
            "The Atari can only fit one cartridge.  Take out Pong first!");
  // Of 0, 1 and 3, the console and Pong have moved to the television. Frogger was refused and must
  // still be here.
  EXPECT_EQ(Backpack(inventory), std::vector<ItemId>{1});
  EXPECT_EQ(Use("pong", "LivingRoom"), "You play Pong.  That wasn't too fun.");
  // Hooking up, popping Pong in, the refused Frogger and one game, in that order.
  EXPECT_EQ(minutes, 10 + 5 + 0 + 30);

  // Goes straight to the inventory, so this take is neither drawn nor added to `minutes`.
  const ItemOutcome taken = inventory.TakeItem("atari", "LivingRoom", flags);
  ASSERT_TRUE(taken.handled);
  EXPECT_EQ(taken.message, "You take out Pong, then unhook the Atari.");
  // Frogger was there already; Pong and then the console are added behind it.
  EXPECT_EQ(Backpack(inventory), (std::vector<ItemId>{1, 3, 0}));
  EXPECT_EQ(flags[flag::atariHookedUp], 0);
  // Both flags have to be cleared together. With pongInAtari left set, the empty console would
  // still refuse Frogger below.
  EXPECT_EQ(flags[flag::pongInAtari], 0);
  // Set up again, Frogger goes in this time.
  Use("atari", "LivingRoom");
  EXPECT_EQ(Use("frogger", "LivingRoom"), "You pop Frogger into the Atari.");
  // Naming the console plays the cartridge that went in last, which shows that nothing of Pong is
  // left behind.
  EXPECT_EQ(Use("atari", "LivingRoom"), "You play Frogger.  That was fun!");
  // From 1, 3, 0 the console and Frogger have gone to the television again.
  EXPECT_EQ(Backpack(inventory), std::vector<ItemId>{3});
}

TEST_F(UseTest, KeysAtHalfPastFourUnlockOnceThenTakeNoTime) {
  inventory.AddItem(15);
  Use("keys", "BackOfAlley");
  EXPECT_EQ(flags[flag::dumpsterUnlocked], 1);
  EXPECT_EQ(minutes, 5);
  EXPECT_EQ(Use("keys", "BackOfAlley"),
            "You already unlocked the dumpster.  What more could you want?");
  // Still 5: an answer about a dumpster already open takes no time.
  EXPECT_EQ(minutes, 5);
  PrepareScreen();
  // The gun can be taken only because the keys have set dumpsterUnlocked; this ties the two
  // commands together.
  EXPECT_TRUE(inventory.TakeItem("gun", "BackOfAlley", flags).handled);
  EXPECT_TRUE(inventory.HasItem(16));
}

TEST_F(UseTest, KeysAfterFourFortySixOpenAnEmptyDumpster) {
  inventory.AddItem(15);
  flags[flag::pastQuarterToFive] = 1;
  EXPECT_EQ(Use("keys", "BackOfAlley"), kUnlock);
  EXPECT_EQ(minutes, 5);
  // The flag stays clear although the message speaks of unlocking. Everything that follows here
  // rests on that.
  EXPECT_EQ(flags[flag::dumpsterUnlocked], 0);
  // Trying again tells the same and takes the time again.
  EXPECT_EQ(Use("keys", "BackOfAlley"), kUnlock);
  // The keys do not remember the first attempt, so it costs another five minutes and not 0 as with
  // an open dumpster.
  EXPECT_EQ(minutes, 10);
  PrepareScreen();
  // With dumpsterUnlocked clear the gun does not lie there, and the take is refused. The reply
  // about finding nothing of interest needs a dumpster that was unlocked before pastQuarterToFive
  // was set.
  EXPECT_FALSE(inventory.TakeItem("gun", "BackOfAlley", flags).handled);
}

TEST_F(UseTest, Zx9000WorksOnlyOnce) {
  inventory.AddItem(18);
  Use("zx9000", "Alley");
  EXPECT_EQ(flags[flag::alleyDoorUnlocked], 1);
  EXPECT_EQ(minutes, 5);
  // Taken after the door flag was set, so the comparison below shows that a second wave neither
  // clears it nor sets another.
  const StoryFlags afterFirst = flags;
  EXPECT_EQ(Use("zx9000", "Alley"),
            "You already unlocked the door, and it seems that the ZX9000 only works one-way.");
  EXPECT_EQ(minutes, 5);
  EXPECT_EQ(flags.bytes, afterFirst.bytes);
  // The ZX9000 stays in the backpack even when it has done its work.
  EXPECT_TRUE(inventory.HasItem(18));
}

TEST_F(UseTest, PillsStayAndCanBeTakenAgain) {
  inventory.AddItem(8);
  Use("pills", "Bedroom");
  // A capital letter and another room: neither changes the answer.
  Use("Pills", "Bank");
  // Two pills at 90 minutes each.
  EXPECT_EQ(minutes, 180);
  EXPECT_TRUE(inventory.HasItem(8));
}

TEST_F(UseTest, MinutesAreAddedToWhatTheCounterHeld) {
  inventory.AddItem(16);
  // Starts the fixture's counter above zero; the shot adds five to the seven and must not replace
  // them.
  minutes = 7;
  Use("gun", "Porch");
  EXPECT_EQ(minutes, 12);
}

// Tries every item in the ordinary room and in those with rules of their own: the living room, the
// pawn shop, the dumpster and the alley door. A new item without a text for one of them fails
// here.
TEST_F(UseTest, EveryItemCarriedAnywhereHasSomethingToSay) {
  for (ItemId id = 0; id < kItemCount; ++id) {
    for (const char* room : {"Porch", "LivingRoom", "PawnShop", "BackOfAlley", "Alley"}) {
      // A command may leave its item in the backpack, so it is emptied before the next one is
      // packed.
      inventory.Clear();
      inventory.AddItem(id);
      // Earlier rounds set flags, such as the one for the Atari being hooked up, which would
      // change the answers of later items.
      flags = StoryFlags{};
      // The item's own name always names it, in any case.
      const std::string said = Use(std::string(ItemName(id)), room);
      EXPECT_FALSE(said.empty()) << id << " " << room;
      // An answer is not enough: a text with this word in it counts as a failure too.
      EXPECT_EQ(said.find("bogus"), std::string::npos) << id << " " << room;
    }
  }
}

}  // namespace
}  // namespace tarrow
