/*
 * Answers questions about an item from one constant table whose index is the item's number. The
 * lookups by number go through at(), so NoItem, which turns into a huge index when cast, throws
 * std::out_of_range instead of reading outside the table. ItemIdFromWord goes the other way, from
 * typed text to a number, and its NoItem has to be caught before that number is passed on. Moving
 * a row changes the number of its item, and with it what the constants in the header refer to.
 */
#include "items/catalogue.h"

#include <array>
#include <initializer_list>
#include <string>

#include "data/letters.h"
#include "story/story_flags.h"

namespace tarrow {

namespace {

// How the broker's purchase is told. Most sales say "You sell " `told`
// " to the broker and receive $" price "."; a few are told in words of their
// own, `told` and then the price and then `after`.
struct SaleTold {
  std::string_view told;
  // Empty marks the usual sentence; any text here switches SaleMessage to the item's own words.
  std::string_view after = {};
};

// Rows are filled by position, so one with a broker flag but no owned flag has to write
// kNoItemFlag in between, as Frogger does. `words` owns no storage: its list lives as long as the
// table only because each row is braced in place.
struct Entry {
  std::string_view name;
  std::initializer_list<std::string_view> words;
  int price;
  SaleTold sale;
  int ownedFlag = kNoItemFlag;
  int brokerFlag = kNoItemFlag;
};

// In item-number order: the numbers are shared with the story and the
// conversations.
const std::array<Entry, kItemCount> kCatalogue = {{
    {"Atari", {"atari"}, 25, {"your Atari"}},
    {"Frogger",
     {"frogger"},
     50,
     {"You hand Frogger to the pawn broker, who accepts it gladly. He slips you a $",
      " bill, with an appreciative look in his eye."},
     kNoItemFlag,
     flag::froggerGivenToBroker},
    {"Pitfall", {"pitfall"}, 25, {"Pitfall"}},
    {"Pong", {"pong"}, 25, {"Pong"}},
    {"Idol",
     {"idol"},
     100,
     {"You hand the idol to the pawn broker. \"How did you know I wanted this? You are quite the "
      "amazing gofer. Thanks a million!\" He hands you a crisp $",
      " bill."},
     kNoItemFlag,
     flag::idolGivenToBroker},
    {"Tibetan Vase",
     {"tibetan vase", "vase"},
     50,
     {"You hand the vase to the pawn broker.  He gladly accepts it and hands you a $", " bill."},
     flag::vaseOwned,
     flag::vaseGivenToBroker},
    {"Bus Tour Pass",
     {"bus pass", "bus tour pass", "tour pass"},
     25,
     {"the bus pass"},
     flag::busTourPassOwned},
    {"All-Day Fair Pass",
     {"fair pass", "all-day fair pass"},
     25,
     {"the fair pass"},
     flag::fairPassOwned},
    {"Pills", {"pills"}, 25, {"the pills"}},
    {"Mink Rug", {"mink rug", "rug"}, 100, {"the rug"}, flag::minkRugOwned},
    {"Vintage Showerhead",
     {"vintage showerhead", "showerhead"},
     50,
     {"the showerhead"},
     flag::showerheadOwned},
    {"Bowling Pin", {"bowling pin", "pin"}, 5, {"the bowling pin"}, flag::bowlingPinOwned},
    {"Motivational Pamphlet",
     {"motivational pamphlet", "pamphlet"},
     5,
     {"the pamphlet"},
     flag::pamphletOwned},
    {"Wax-O-Matic Sample",
     {"wax-o-matic sample", "sample", "wax-o-matic"},
     25,
     {"the Wax-O-Matic"},
     flag::waxSampleOwned},
    {"Video Game", {"video game"}, 500, {"Blimp Brawlz"}, flag::videoGameOwned},
    {"Keys", {"keys"}, 25, {"the keys"}},
    {"Gun", {"gun"}, 25, {"the gun"}},
    {"SR-520", {"sr-520"}, 25, {"the SR-520"}, flag::sr520Owned},
    {"ZX9000", {"zx9000"}, 25, {"the ZX9000"}, flag::zx9000Owned},
    {"Gyroid", {"gyroid"}, 25, {"the gyroid"}, flag::gyroidOwned},
    {"RYV Model 65", {"ryv model 65"}, 25, {"the RYV Model 65"}, flag::ryvModel65Owned},
    {"DigiTech Electriphone",
     {"electriphone", "digitech electriphone"},
     25,
     {"the electriphone"},
     flag::electriphoneOwned},
    {"SNES", {"snes"}, 25, {"the SNES"}, flag::snesOwned},
    {"Gold Watch", {"watch", "gold watch"}, 25, {"the watch"}, flag::goldWatchOwned},
    {"Diamond Ring", {"ring", "diamond ring"}, 25, {"the ring"}, flag::diamondRingOwned},
    {"Bracelet", {"bracelet"}, 25, {"the bracelet"}, flag::braceletOwned},
    {"Les Paulio Guitar",
     {"guitar", "les paulio guitar", "les paulio"},
     25,
     {"the guitar"},
     flag::guitarOwned},
    {"Clarinet", {"clarinet"}, 25, {"the clarinet"}, flag::clarinetOwned},
    {"Tuba", {"tuba"}, 25, {"the tuba"}, flag::tubaOwned},
    {"Cuckoo Clock", {"clock", "cuckoo clock"}, 25, {"the clock"}, flag::cuckooClockOwned},
    {"Tony Hawk 4", {"tony hawk", "tony hawk 4"}, 25, {"Tony Hawk 4"}, flag::tonyHawk4Owned},
}};

// Longer text can name nothing: the backpack keeps names in 32 characters.
constexpr std::size_t kLongestWord = 32;

}  // namespace

std::string_view ItemName(ItemId id) { return kCatalogue.at(static_cast<std::size_t>(id)).name; }

int SalePrice(ItemId id) { return kCatalogue.at(static_cast<std::size_t>(id)).price; }

// The price comes from the same field as SalePrice, so text and payment agree. Pitfall gives "You
// sell Pitfall to the broker and receive $25."; the idol's own words end in "a crisp $100 bill."
std::string SaleMessage(ItemId id) {
  const Entry& entry = kCatalogue.at(static_cast<std::size_t>(id));
  const std::string price = std::to_string(entry.price);
  if (entry.sale.after.empty()) {
    return "You sell " + std::string(entry.sale.told) + " to the broker and receive $" + price +
           ".";
  }
  return std::string(entry.sale.told) + price + std::string(entry.sale.after);
}

int OwnedFlag(ItemId id) { return kCatalogue.at(static_cast<std::size_t>(id)).ownedFlag; }

// Only Frogger, the idol and the vase have one; for the rest the answer is -1, to be tested before
// it is used as a flag number.
int BrokerFlag(ItemId id) { return kCatalogue.at(static_cast<std::size_t>(id)).brokerFlag; }

std::vector<std::string_view> ItemWords(ItemId id) {
  const auto& words = kCatalogue.at(static_cast<std::size_t>(id)).words;
  // Copies the views, not the letters; those are string literals, so the result stays valid after
  // the call.
  return {words.begin(), words.end()};
}

// The whole text must match one entry, so "gold watch" and "watch" both give 23 but "old watch"
// gives NoItem. Rows are tried in number order: a word listed under two items would name the lower
// one only.
ItemId ItemIdFromWord(std::string_view word) {
  if (word.size() > kLongestWord) return NoItem;
  for (std::size_t id = 0; id < kCatalogue.size(); ++id) {
    for (std::string_view accepted : kCatalogue[id].words) {
      if (SameLetters(word, accepted)) return static_cast<ItemId>(id);
    }
  }
  return NoItem;
}

}  // namespace tarrow
