// The shape of a room's scenery and look words: "None" first for nothing,
// else the words up to the first "end".
#include "world/word_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/world.h"

namespace tarrow::word_list {
namespace {

std::vector<std::string> Listed(const tarrow::LookWords& list) {
  std::span<const std::string> words = Words(list);
  return {words.begin(), words.end()};
}

TEST(WordLists, WordsEndBeforeTheFirstEnd) {
  EXPECT_EQ(Listed({"phone", "couch", "end", "end", "end", "end"}),
            (std::vector<std::string>{"phone", "couch"}));
  EXPECT_EQ(Listed({"end", "phone", "end", "end", "end", "end"}), std::vector<std::string>{});
  // A full list needs no marker.
  EXPECT_EQ(Listed({"a", "b", "c", "d", "e", "f"}).size(), 6u);
}

TEST(WordLists, NoneFirstHoldsNothingAndLaterIsAWordOfTheList) {
  tarrow::LookWords nothing = {"None", "phone", "end", "end", "end", "end"};
  EXPECT_TRUE(HoldsNothing(nothing));
  EXPECT_EQ(Listed(nothing), std::vector<std::string>{});
  tarrow::LookWords later = {"phone", "None", "couch", "end", "end", "end"};
  EXPECT_FALSE(HoldsNothing(later));
  EXPECT_EQ(Listed(later), (std::vector<std::string>{"phone", "None", "couch"}));
  EXPECT_TRUE(IsMarker("None"));
  EXPECT_TRUE(IsMarker("end"));
  EXPECT_FALSE(IsMarker("End"));
}

}  // namespace
}  // namespace tarrow::word_list
