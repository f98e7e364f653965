/*
 * Checks the item catalogue from both sides. A table of typed words is first looked up to item
 * numbers, including the refusals that must come back as NoItem. A loop then starts from the
 * numbers 0 to kItemCount - 1 and follows each back through its name, words, price and sale
 * message. The table pins exact spellings, while the loop also reaches words that the table leaves
 * out.
 */
#include "items/catalogue.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <set>
#include <string>
#include <string_view>

namespace tarrow {
namespace {

struct WordCase {
  const char* word;
  ItemId id;
};

// Found by googletest through the argument's namespace; a failing row then reads "vase" -> 5
// instead of a dump of bytes.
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

// What the catalogue makes possible, for every item: its words name it
// (in any case) and no other item; its name fits a line of the backpack;
// the broker pays a price, and his words say it.
TEST(Catalogue, EveryItemIsNamedSoldAndToldOf) {
  // Lives across the whole loop, so insert fails on a word seen before, even one that the same
  // item lists twice. Only views are kept, so the text behind ItemWords has to outlive the loop.
  std::set<std::string_view> taken;
  for (ItemId id = 0; id < kItemCount; ++id) {
    SCOPED_TRACE(ItemName(id));
    EXPECT_FALSE(ItemName(id).empty());
    EXPECT_LE(ItemName(id).size(), 31u) << "the backpack keeps names in 32 characters";
    // Stops the test here, because an item without words would pass the loop below without a
    // single check.
    ASSERT_FALSE(ItemWords(id).empty());
    for (std::string_view word : ItemWords(id)) {
      EXPECT_EQ(ItemIdFromWord(word), id) << word;
      std::string upper(word);
      // toupper is undefined for negative values other than EOF, hence the step through unsigned
      // char.
      for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      EXPECT_EQ(ItemIdFromWord(upper), id) << upper;
      EXPECT_TRUE(taken.insert(word).second) << word << " names two items";
    }
    EXPECT_GT(SalePrice(id), 0);
    // Price and message come from separate functions; this catches a price changed in only one of
    // them.
    EXPECT_NE(SaleMessage(id).find("$" + std::to_string(SalePrice(id))), std::string::npos)
        << SaleMessage(id);
  }
}

}  // namespace
}  // namespace tarrow
