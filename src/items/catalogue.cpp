#include "items/catalogue.h"

#include <array>
#include <initializer_list>
#include <string>

namespace tarrow {

namespace {

struct Entry {
  std::string_view name;
  std::initializer_list<std::string_view> words;
  int price;
};

// In item-number order: the numbers are shared with the story and the
// conversations.
const std::array<Entry, kItemCount> kCatalogue = {{
    {"Atari", {"atari"}, 25},
    {"Frogger", {"frogger"}, 50},
    {"Pitfall", {"pitfall"}, 25},
    {"Pong", {"pong"}, 25},
    {"Idol", {"idol"}, 100},
    {"Tibetan Vase", {"tibetan vase", "vase"}, 50},
    {"Bus Tour Pass", {"bus pass", "bus tour pass", "tour pass"}, 25},
    {"All-Day Fair Pass", {"fair pass", "all-day fair pass"}, 25},
    {"Pills", {"pills"}, 25},
    {"Mink Rug", {"mink rug", "rug"}, 100},
    {"Vintage Showerhead", {"vintage showerhead", "showerhead"}, 50},
    {"Bowling Pin", {"bowling pin", "pin"}, 5},
    {"Motivational Pamphlet", {"motivational pamphlet", "pamphlet"}, 5},
    {"Wax-O-Matic Sample", {"wax-o-matic sample", "sample", "wax-o-matic"}, 25},
    {"Video Game", {"video game"}, 500},
    {"Keys", {"keys"}, 25},
    {"Gun", {"gun"}, 25},
    {"SR-520", {"sr-520"}, 25},
    {"ZX9000", {"zx9000"}, 25},
    {"Gyroid", {"gyroid"}, 25},
    {"RYV Model 65", {"ryv model 65"}, 25},
    {"DigiTech Electriphone", {"electriphone", "digitech electriphone"}, 25},
    {"SNES", {"snes"}, 25},
    {"Gold Watch", {"watch", "gold watch"}, 25},
    {"Diamond Ring", {"ring", "diamond ring"}, 25},
    {"Bracelet", {"bracelet"}, 25},
    {"Les Paulio Guitar", {"guitar", "les paulio guitar", "les paulio"}, 25},
    {"Clarinet", {"clarinet"}, 25},
    {"Tuba", {"tuba"}, 25},
    {"Cuckoo Clock", {"clock", "cuckoo clock"}, 25},
    {"Tony Hawk 4", {"tony hawk", "tony hawk 4"}, 25},
}};

// Longer text can name nothing: the backpack keeps names in 32 characters.
constexpr std::size_t kLongestWord = 32;

}  // namespace

std::string_view ItemName(ItemId id) { return kCatalogue.at(static_cast<std::size_t>(id)).name; }

int SalePrice(ItemId id) { return kCatalogue.at(static_cast<std::size_t>(id)).price; }

std::vector<std::string_view> ItemWords(ItemId id) {
  const auto& words = kCatalogue.at(static_cast<std::size_t>(id)).words;
  return {words.begin(), words.end()};
}

ItemId ItemIdFromWord(std::string_view word) {
  if (word.size() > kLongestWord) return NoItem;
  std::string lower(word);
  for (char& ch : lower) {
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  }
  for (std::size_t id = 0; id < kCatalogue.size(); ++id) {
    for (std::string_view accepted : kCatalogue[id].words) {
      if (lower == accepted) return static_cast<ItemId>(id);
    }
  }
  return NoItem;
}

}  // namespace tarrow
