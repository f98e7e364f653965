/*
 * Checks how a typed line becomes a command number, against both the shipped word list and small
 * lists written in the tests. Lookup reads word and number pairs from a stream and returns the
 * number of the first entry whose word begins the typed verb, or 0 when none does. Split cuts a
 * line into verb and object, and Read joins the two steps, adding the capital for a lone letter
 * and the length limit. The order of entries therefore matters as much as the words themselves.
 */
#include "game/command_table.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/fixtures.h"

namespace tarrow {
namespace {

struct LookupCase {
  const char* verb;
  // 0 stands for a verb that no entry matches.
  int number;
};

class ShippedCommands : public ::testing::TestWithParam<LookupCase> {
 protected:
  // GoogleTest builds a new fixture for each case, so every verb is looked up in a fresh stream.
  std::istringstream file{testing::ProjectFile("gamefiles/Cmds.txt")};
};

TEST_P(ShippedCommands, VerbSelectsItsCommand) {
  EXPECT_EQ(CommandTable::Lookup(file, GetParam().verb), GetParam().number) << GetParam().verb;
}

// Repeated cases such as "restart" are allowed because, without a name generator, GoogleTest names
// the cases by index. "Sleepy" gives 2, not 13: the match is case-sensitive, so "sleep" does not
// begin it, but the entry "S" does.
INSTANTIATE_TEST_SUITE_P(
    Words, ShippedCommands,
    ::testing::Values(
        LookupCase{"north", 1}, LookupCase{"N", 1}, LookupCase{"south", 2}, LookupCase{"S", 2},
        LookupCase{"east", 3}, LookupCase{"E", 3}, LookupCase{"west", 4}, LookupCase{"W", 4},
        LookupCase{"take", 5}, LookupCase{"use", 6}, LookupCase{"wait", 9}, LookupCase{"quit", 10},
        LookupCase{"Q", 10}, LookupCase{"look", 11}, LookupCase{"inv", 12},
        LookupCase{"restart", 13}, LookupCase{"sleep", 13}, LookupCase{"talk", 14},
        LookupCase{"?", 15}, LookupCase{"help", 15}, LookupCase{"save", 16},
        LookupCase{"restore", 17}, LookupCase{"undo", 18}, LookupCase{"again", 19},
        LookupCase{"G", 19}, LookupCase{"examine", 11}, LookupCase{"X", 11}, LookupCase{"I", 12},
        // The new words neither hide nor are hidden by the old ones.
        LookupCase{"restart", 13}, LookupCase{"use", 6}, LookupCase{"east", 3},
        LookupCase{"inv", 12}, LookupCase{"Inventory", 12}, LookupCase{"saved", 16},
        // Longer verbs are accepted through the word they begin with.
        LookupCase{"looking", 11}, LookupCase{"inventory", 12}, LookupCase{"northern", 1},
        LookupCase{"North", 1}, LookupCase{"Quit", 10}, LookupCase{"Sleepy", 2},
        // Case matters, and a shorter verb is no match.
        LookupCase{"nOrth", 0}, LookupCase{"LOOK", 0}, LookupCase{"wai", 0}, LookupCase{"n", 0},
        LookupCase{"", 0}, LookupCase{"xyzzy", 0}));

TEST(CommandLookup, EverySearchStartsFromTheFirstEntry) {
  std::istringstream file(testing::ProjectFile("gamefiles/Cmds.txt"));
  // Each miss reads the stream to its end, so the next search succeeds only if Lookup clears the
  // stream's state and rewinds it.
  for (int i = 0; i < 50; ++i) ASSERT_EQ(CommandTable::Lookup(file, "nothing"), 0);
  EXPECT_EQ(CommandTable::Lookup(file, "north"), 1);
  EXPECT_EQ(CommandTable::Lookup(file, "help"), 15);
  EXPECT_EQ(CommandTable::Lookup(file, "north"), 1);
}

TEST(CommandLookup, EarlierPrefixShadowsALaterWord) {
  // "in" begins "inv" and stands first, so the exact entry with 12 is never reached.
  std::istringstream file("in 7\ninv 12\n");
  EXPECT_EQ(CommandTable::Lookup(file, "inv"), 7);
}

TEST(CommandLookup, BrokenEntryEndsTheSearch) {
  // "eleven" cannot be read as a number, which stops the search there: "look" gets no number and
  // the sound entry for "wait" is not reached.
  std::istringstream file("look eleven\nwait 9\n");
  EXPECT_EQ(CommandTable::Lookup(file, "wait"), 0);
  EXPECT_EQ(CommandTable::Lookup(file, "look"), 0);
}

TEST(CommandLookup, EntriesMaySpreadOverAnyWhiteSpace) {
  // The last entry has no newline after its number and must still count.
  std::istringstream file("  north\t1\n\n  N\n1 wait 9");
  EXPECT_EQ(CommandTable::Lookup(file, "wait"), 9);
  EXPECT_EQ(CommandTable::Lookup(file, "N"), 1);
}

struct SplitCase {
  const char* line;
  const char* verb;
  const char* object;
};

class Split : public ::testing::TestWithParam<SplitCase> {};

TEST_P(Split, CutsAtTheFirstBlankOnly) {
  std::string verb, object;
  CommandTable::Split(GetParam().line, verb, object);
  EXPECT_EQ(verb, GetParam().verb);
  EXPECT_EQ(object, GetParam().object);
}

// Only the first blank is dropped, so a second one stays at the front of the object and a leading
// one leaves the verb empty. A tab does not separate.
INSTANTIATE_TEST_SUITE_P(Lines, Split,
                         ::testing::Values(SplitCase{"look phone", "look", "phone"},
                                           SplitCase{"take bus pass", "take", "bus pass"},
                                           SplitCase{"look  phone", "look", " phone"},
                                           SplitCase{"look\tphone", "look\tphone", ""},
                                           SplitCase{"inv", "inv", ""},
                                           SplitCase{" wait", "", "wait"},
                                           SplitCase{"use ", "use", ""}, SplitCase{"", "", ""}));

}  // namespace
}  // namespace tarrow

namespace tarrow {
namespace {

// A typed line as the turn takes it: cut into verb and object, the single
// letter made a capital, the verb looked up; 19 characters at most.
TEST(ReadCommand, LineVerbObjectAndCommand) {
  struct Case {
    std::string typed;
    std::string line;
    std::string verb;
    std::string object;
    int number;
  };
  // "n" matches here although Lookup alone gives 0 for it, since the verb becomes "N" while the
  // line stays as typed; "nn" is not a single letter and stays unmatched. "wait" with 15 blanks is
  // 19 characters and passes, leaving 14 blanks as the object; one more makes 20, and everything
  // comes back empty.
  const Case cases[] = {
      {"n", "n", "N", "", command::kNorth},
      {"s", "s", "S", "", command::kSouth},
      {"e", "e", "E", "", command::kEast},
      {"w", "w", "W", "", command::kWest},
      {"q", "q", "Q", "", command::kQuit},
      {"x", "x", "X", "", command::kLook},
      {"z", "z", "Z", "", command::kInvalid},
      {"nn", "nn", "nn", "", command::kInvalid},
      {"n north", "n north", "N", "north", command::kNorth},
      {"look\tswing", "look\tswing", "look\tswing", "", command::kLook},
      {"wait" + std::string(15, ' '), "wait" + std::string(15, ' '), "wait", std::string(14, ' '),
       command::kWait},
      {"wait" + std::string(16, ' '), "", "", "", command::kInvalid},
  };
  // One stream serves all the cases, so each Read depends on the search starting again from the
  // top.
  std::istringstream file(testing::ProjectFile("gamefiles/Cmds.txt"));
  for (const Case& c : cases) {
    const TypedCommand read = CommandTable::Read(c.typed, file);
    EXPECT_EQ(read.line, c.line) << c.typed;
    EXPECT_EQ(read.verb, c.verb) << c.typed;
    EXPECT_EQ(read.object, c.object) << c.typed;
    EXPECT_EQ(read.number, c.number) << c.typed;
  }
}

}  // namespace
}  // namespace tarrow
