/*
 * Holds the story's state as one flat block of bytes, with named constants as the indexes into it.
 * Tables elsewhere, such as the room status rows and the gates, build their conditions from these
 * constants and test them against a StoryFlags passed in. Because the block is a plain value with
 * no pointers, it can be copied and compared whole.
 */
#pragma once

// The story flags: everything the story remembers, each flag by its number and name.

#include <array>
#include <cstdint>

namespace tarrow {

// Everything the story remembers: 80 one-byte flags, each 0 or 1, addressed
// by number. The numbers are shared with the handlers and the data, so each
// name below is tied to its number for good.
struct StoryFlags {
  // The highest named flag is 79, the last valid index, so a flag numbered 80 or more needs a
  // larger count.
  static constexpr int kCount = 80;

  // There is no range check: the number must lie from 0 to 79, and a negative one would turn into
  // a huge index. Write only 0 or 1 through the reference, since a 2 would make both IsSet and
  // IsClear false.
  std::uint8_t& operator[](int flag) { return bytes[static_cast<std::size_t>(flag)]; }
  std::uint8_t operator[](int flag) const { return bytes[static_cast<std::size_t>(flag)]; }
  bool IsSet(int flag) const { return (*this)[flag] == 1; }
  bool IsClear(int flag) const { return (*this)[flag] == 0; }
  // Compares all 80 bytes, including the numbers that have no name below, such as 17 and 40.
  bool operator==(const StoryFlags&) const = default;

  // The braces zero every byte, so a new StoryFlags starts with all flags clear.
  std::array<std::uint8_t, kCount> bytes{};
};

namespace flag {
inline constexpr int atariTakenFromBox = 0;
inline constexpr int atariHookedUp = 1;
inline constexpr int froggerTakenFromBox = 2;
inline constexpr int froggerInAtari = 3;
inline constexpr int froggerGivenToBroker = 4;
inline constexpr int pongTakenFromBox = 5;
inline constexpr int pongInAtari = 6;
inline constexpr int pitfallTakenFromBox = 7;
inline constexpr int pitfallInAtari = 8;
inline constexpr int phoneRinging = 9;
inline constexpr int phoneAnswered = 10;
inline constexpr int vaseOwned = 11;
inline constexpr int vaseGivenToBroker = 12;
inline constexpr int busTourPassOwned = 13;
inline constexpr int fairPassOwned = 14;
inline constexpr int idolTaken = 15;
inline constexpr int idolGivenToBroker = 16;
// While this is set the guide gate refuses the player and puts him back in IndianBurialGrounds.
inline constexpr int withTourGroup = 18;
inline constexpr int knifeManWindow = 23;
// Deadly in BackOfAlley only while gunTaken is clear.
inline constexpr int alleyGunmanWindow = 24;
inline constexpr int shotgunManWindow = 25;
inline constexpr int busBreakdownTime = 26;
inline constexpr int onTheHour = 27;
inline constexpr int drunkInDowntownEast = 28;
inline constexpr int drunkInDowntownMain = 29;
inline constexpr int drunkInDowntownWest = 30;
inline constexpr int friendAtRestaurant = 31;
inline constexpr int gameMakersAtFair = 32;
inline constexpr int waxDemoAtFair = 33;
inline constexpr int speakerAtFair = 34;
inline constexpr int juggleShowOn = 35;
inline constexpr int auctionOn = 36;
inline constexpr int scalperAtBusstop = 37;
inline constexpr int afterTwoPm = 38;
inline constexpr int busFixed = 39;
inline constexpr int pillsTaken = 41;
inline constexpr int pillsRevealed = 42;
inline constexpr int minkRugOwned = 43;
inline constexpr int showerheadOwned = 44;
inline constexpr int bowlingPinOwned = 45;
inline constexpr int pamphletOwned = 47;
inline constexpr int waxSampleOwned = 48;
inline constexpr int videoGameOwned = 49;
// Hides the keys in the Hideout even while keysOnTableWindow is still set.
inline constexpr int keysTaken = 50;
inline constexpr int dumpsterUnlocked = 51;
inline constexpr int gunTaken = 52;
inline constexpr int sr520Owned = 53;
inline constexpr int zx9000Owned = 54;
inline constexpr int gyroidOwned = 55;
inline constexpr int ryvModel65Owned = 56;
inline constexpr int electriphoneOwned = 57;
// One of two ways through the locked door; quarterToFive opens it as well, without this flag.
inline constexpr int alleyDoorUnlocked = 58;
inline constexpr int snesOwned = 59;
inline constexpr int goldWatchOwned = 60;
inline constexpr int diamondRingOwned = 61;
inline constexpr int braceletOwned = 62;
inline constexpr int guitarOwned = 63;
inline constexpr int clarinetOwned = 64;
inline constexpr int tubaOwned = 65;
inline constexpr int cuckooClockOwned = 66;
inline constexpr int tonyHawk4Owned = 67;
inline constexpr int restaurantFriendTalked = 68;
inline constexpr int drunkTalked = 69;
inline constexpr int scalperTalked = 70;
inline constexpr int playerDied = 71;
inline constexpr int quarterToFive = 72;
inline constexpr int keysOnTableWindow = 73;
inline constexpr int pastQuarterToFive = 74;
inline constexpr int scalperGone = 75;
inline constexpr int officerAtBusstop = 76;
inline constexpr int officerTalked = 77;
inline constexpr int auctionAttended = 78;
inline constexpr int restaurantKnown = 79;
}  // namespace flag

}  // namespace tarrow
