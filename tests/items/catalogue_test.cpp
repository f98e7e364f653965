#include "items/catalogue.h"

#include <gtest/gtest.h>

namespace tarrow {
namespace {

struct WordCase {
  const char* word;
  ItemId id;
};

class ItemWords : public ::testing::TestWithParam<WordCase> {};

TEST_P(ItemWords, NameTheirItem) { EXPECT_EQ(ItemIdFromWord(GetParam().word), GetParam().id); }

INSTANTIATE_TEST_SUITE_P(
    Words, ItemWords,
    ::testing::Values(
        WordCase{"atari", 0}, WordCase{"frogger", 1}, WordCase{"pitfall", 2}, WordCase{"pong", 3},
        WordCase{"idol", 4}, WordCase{"vase", 5}, WordCase{"tibetan vase", 5},
        WordCase{"bus pass", 6}, WordCase{"bus tour pass", 6}, WordCase{"tour pass", 6},
        WordCase{"fair pass", 7}, WordCase{"all-day fair pass", 7}, WordCase{"pills", 8},
        WordCase{"rug", 9}, WordCase{"mink rug", 9}, WordCase{"showerhead", 10},
        WordCase{"pin", 11}, WordCase{"pamphlet", 12}, WordCase{"wax-o-matic", 13},
        WordCase{"sample", 13}, WordCase{"video game", 14}, WordCase{"keys", 15},
        WordCase{"gun", 16}, WordCase{"sr-520", 17}, WordCase{"zx9000", 18},
        WordCase{"gyroid", 19}, WordCase{"ryv model 65", 20}, WordCase{"electriphone", 21},
        WordCase{"snes", 22}, WordCase{"watch", 23}, WordCase{"gold watch", 23},
        WordCase{"ring", 24}, WordCase{"bracelet", 25}, WordCase{"guitar", 26},
        WordCase{"Les Paulio", 26}, WordCase{"les paulio guitar", 26}, WordCase{"clarinet", 27},
        WordCase{"tuba", 28}, WordCase{"clock", 29}, WordCase{"cuckoo clock", 29},
        WordCase{"tony hawk", 30}, WordCase{"tony hawk 4", 30}, WordCase{"VaSe", 5},
        WordCase{"ZX9000", 18},
        // No trimming, no articles, no partial words.
        WordCase{"mink", NoItem}, WordCase{"the vase", NoItem}, WordCase{"vase ", NoItem},
        WordCase{" vase", NoItem}, WordCase{"tony hawk 5", NoItem}, WordCase{"", NoItem},
        WordCase{"froggers", NoItem},
        WordCase{"vaseeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeee", NoItem}));

TEST(Catalogue, NamesAndPricesOfEveryItem) {
  struct Row {
    ItemId id;
    const char* name;
    int price;
  };
  for (Row r : {Row{0, "Atari", 25}, Row{1, "Frogger", 50}, Row{4, "Idol", 100},
                Row{5, "Tibetan Vase", 50}, Row{7, "All-Day Fair Pass", 25},
                Row{9, "Mink Rug", 100}, Row{10, "Vintage Showerhead", 50},
                Row{11, "Bowling Pin", 5}, Row{12, "Motivational Pamphlet", 5},
                Row{13, "Wax-O-Matic Sample", 25}, Row{14, "Video Game", 500},
                Row{21, "DigiTech Electriphone", 25}, Row{26, "Les Paulio Guitar", 25},
                Row{30, "Tony Hawk 4", 25}}) {
    EXPECT_EQ(ItemName(r.id), r.name);
    EXPECT_EQ(SalePrice(r.id), r.price) << r.name;
  }
  for (ItemId id = 0; id < kItemCount; ++id) {
    EXPECT_LE(ItemName(id).size(), 31u);
    EXPECT_EQ(ItemIdFromWord(ItemName(id)) == id || ItemIdFromWord(ItemName(id)) == NoItem, true);
  }
}

}  // namespace
}  // namespace tarrow
