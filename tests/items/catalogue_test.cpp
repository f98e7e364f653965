#include "items/catalogue.h"

#include <gtest/gtest.h>

#include <iterator>
#include <ostream>
#include <string_view>
#include <vector>

namespace tarrow {
namespace {

struct WordCase {
  const char* word;
  ItemId id;
};

void PrintTo(const WordCase& c, std::ostream* os) { *os << '"' << c.word << "\" -> " << c.id; }

class ItemWordLookup : public ::testing::TestWithParam<WordCase> {};

TEST_P(ItemWordLookup, NameTheirItem) { EXPECT_EQ(ItemIdFromWord(GetParam().word), GetParam().id); }

INSTANTIATE_TEST_SUITE_P(
    Words, ItemWordLookup,
    ::testing::Values(
        WordCase{"atari", 0}, WordCase{"frogger", 1}, WordCase{"pitfall", 2}, WordCase{"pong", 3},
        WordCase{"idol", 4}, WordCase{"vase", 5}, WordCase{"tibetan vase", 5},
        WordCase{"bus pass", 6}, WordCase{"bus tour pass", 6}, WordCase{"tour pass", 6},
        WordCase{"fair pass", 7}, WordCase{"all-day fair pass", 7}, WordCase{"pills", 8},
        WordCase{"rug", 9}, WordCase{"mink rug", 9}, WordCase{"showerhead", 10},
        WordCase{"pin", 11}, WordCase{"pamphlet", 12}, WordCase{"wax-o-matic", 13},
        WordCase{"sample", 13}, WordCase{"video game", 14}, WordCase{"keys", 15},
        WordCase{"gun", 16}, WordCase{"sr-520", 17}, WordCase{"zx9000", 18}, WordCase{"gyroid", 19},
        WordCase{"ryv model 65", 20}, WordCase{"electriphone", 21}, WordCase{"snes", 22},
        WordCase{"watch", 23}, WordCase{"gold watch", 23}, WordCase{"ring", 24},
        WordCase{"bracelet", 25}, WordCase{"guitar", 26}, WordCase{"Les Paulio", 26},
        WordCase{"les paulio guitar", 26}, WordCase{"clarinet", 27}, WordCase{"tuba", 28},
        WordCase{"clock", 29}, WordCase{"cuckoo clock", 29}, WordCase{"tony hawk", 30},
        WordCase{"tony hawk 4", 30}, WordCase{"VaSe", 5}, WordCase{"ZX9000", 18},
        // No trimming, no articles, no partial words.
        WordCase{"mink", NoItem}, WordCase{"the vase", NoItem}, WordCase{"vase ", NoItem},
        WordCase{" vase", NoItem}, WordCase{"tony hawk 5", NoItem}, WordCase{"", NoItem},
        WordCase{"froggers", NoItem}, WordCase{"vaseeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeee", NoItem}));

// The whole catalogue, row by row: the id's named constant, the name shown
// in the backpack, every word that names it (in the catalogue's order) and
// the broker's price.
struct CatalogueRow {
  ItemId id;
  const char* name;
  std::vector<std::string_view> words;
  int price;
};

const CatalogueRow kCatalogue[] = {
    {item::kAtari, "Atari", {"atari"}, 25},
    {item::kFrogger, "Frogger", {"frogger"}, 50},
    {item::kPitfall, "Pitfall", {"pitfall"}, 25},
    {item::kPong, "Pong", {"pong"}, 25},
    {item::kIdol, "Idol", {"idol"}, 100},
    {item::kVase, "Tibetan Vase", {"tibetan vase", "vase"}, 50},
    {item::kBusPass, "Bus Tour Pass", {"bus pass", "bus tour pass", "tour pass"}, 25},
    {item::kFairPass, "All-Day Fair Pass", {"fair pass", "all-day fair pass"}, 25},
    {item::kPills, "Pills", {"pills"}, 25},
    {item::kMinkRug, "Mink Rug", {"mink rug", "rug"}, 100},
    {item::kShowerhead, "Vintage Showerhead", {"vintage showerhead", "showerhead"}, 50},
    {item::kBowlingPin, "Bowling Pin", {"bowling pin", "pin"}, 5},
    {item::kPamphlet, "Motivational Pamphlet", {"motivational pamphlet", "pamphlet"}, 5},
    {item::kWaxSample, "Wax-O-Matic Sample", {"wax-o-matic sample", "sample", "wax-o-matic"}, 25},
    {item::kVideoGame, "Video Game", {"video game"}, 500},
    {item::kKeys, "Keys", {"keys"}, 25},
    {item::kGun, "Gun", {"gun"}, 25},
    {item::kSr520, "SR-520", {"sr-520"}, 25},
    {item::kZx9000, "ZX9000", {"zx9000"}, 25},
    {item::kGyroid, "Gyroid", {"gyroid"}, 25},
    {item::kRyvModel65, "RYV Model 65", {"ryv model 65"}, 25},
    {item::kElectriphone, "DigiTech Electriphone", {"electriphone", "digitech electriphone"}, 25},
    {item::kSnes, "SNES", {"snes"}, 25},
    {item::kGoldWatch, "Gold Watch", {"watch", "gold watch"}, 25},
    {item::kDiamondRing, "Diamond Ring", {"ring", "diamond ring"}, 25},
    {item::kBracelet, "Bracelet", {"bracelet"}, 25},
    {item::kGuitar, "Les Paulio Guitar", {"guitar", "les paulio guitar", "les paulio"}, 25},
    {item::kClarinet, "Clarinet", {"clarinet"}, 25},
    {item::kTuba, "Tuba", {"tuba"}, 25},
    {item::kCuckooClock, "Cuckoo Clock", {"clock", "cuckoo clock"}, 25},
    {item::kTonyHawk4, "Tony Hawk 4", {"tony hawk", "tony hawk 4"}, 25},
};

TEST(Catalogue, EveryItemsIdNameWordsAndPrice) {
  ASSERT_EQ(std::size(kCatalogue), static_cast<std::size_t>(kItemCount));
  for (std::size_t i = 0; i < std::size(kCatalogue); ++i) {
    const CatalogueRow& row = kCatalogue[i];
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.id, static_cast<ItemId>(i)) << "ids are the catalogue order";
    EXPECT_EQ(ItemName(row.id), row.name);
    EXPECT_LE(ItemName(row.id).size(), 31u);
    EXPECT_EQ(SalePrice(row.id), row.price);
    EXPECT_EQ(ItemWords(row.id), row.words);
    for (std::string_view word : row.words) EXPECT_EQ(ItemIdFromWord(word), row.id) << word;
  }
}

}  // namespace
}  // namespace tarrow
