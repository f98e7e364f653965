#include "game/completion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/keys.h"
#include "game/game.h"
#include "items/catalogue.h"
#include "story/story_flags.h"
#include "support/fixtures.h"
#include "support/world_files.h"

namespace tarrow {
namespace {

using testing::GameFilesDir;
using testing::MemoryConsole;
using testing::RoomRecord;

// Rooms with something of every kind to complete, and one with nothing.
std::string CompletionWorld() {
  return RoomRecord({.name = "StartofGame",
                     .scenery = {"newspaper"},
                     .look = {"newspaper", "news", "swing"}}) +
         "<looknewspaper>\nThe #headline shouts.\n*\n" +
         RoomRecord({.name = "TheAttic",
                     .scenery = {"chest"},
                     .look = {"chest", "atari", "frogger", "pong", "pitfall"}}) +
         RoomRecord({.name = "Driveway", .character = "whino", .look = {"car", "mailbox"}}) +
         RoomRecord({.name = "Kitchen"});
}

// The command words of this world: a second word for looking, and no
// single letters.
constexpr char kCompletionCommands[] =
    "look 11\ngaze 11\ntake 5\nuse 6\ntalk 14\nwait 9\ninv 12\ninventory 12\n";

class CompletionTest : public ::testing::Test {
 protected:
  CompletionTest() {
    game.LoadFiles();
    mc.console.ClearScreen();
  }

  void GoTo(const std::string& room) {
    game.world.SetRoom(room);
    game.world.LoadRoom(game.worldFile);
    ASSERT_EQ(game.world.CurrentRecord().identifier, room);
  }

  GameFilesDir files{CompletionWorld(), kCompletionCommands};
  MemoryConsole mc;
  Game game{mc.console, files.Path()};
};

TEST_F(CompletionTest, VerbsAreTheWordsOfTheCommandFileInItsOrder) {
  for (const char* before : {"", "lo", "inventory"}) {
    Completion completion = CompleteCommandLine(game, before);
    EXPECT_EQ(completion.wordStart, 0u);
    EXPECT_TRUE(completion.blankAfter);
    EXPECT_EQ(completion.words, (std::vector<std::string>{"look", "gaze", "take", "use", "talk",
                                                          "wait", "inv", "inventory"}));
  }
  // Another command file, other words.
  files.Write("Cmds.txt", "north 1\nN 1\n? 15\n");
  game.commandFile.close();
  game.commandFile.open(files.Path() / "Cmds.txt");
  EXPECT_EQ(CompleteCommandLine(game, "").words, (std::vector<std::string>{"north", "N", "?"}));
}

struct ObjectCase {
  const char* name;
  const char* room;
  std::vector<ItemId> carried;
  std::vector<int> flagsSet;
  const char* before;
  std::vector<std::string> words;
};

class ObjectWords : public CompletionTest, public ::testing::WithParamInterface<ObjectCase> {};

TEST_P(ObjectWords, ComeFromTheRoomAndTheBackpack) {
  const ObjectCase& c = GetParam();
  GoTo(c.room);
  for (ItemId id : c.carried) game.inventory.AddItem(id);
  for (int f : c.flagsSet) game.flags[f] = 1;
  Completion completion = CompleteCommandLine(game, c.before);
  EXPECT_EQ(completion.words, c.words);
  EXPECT_FALSE(completion.blankAfter);
  EXPECT_EQ(completion.wordStart, std::string_view(c.before).find(' ') + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ObjectWords,
    ::testing::Values(
        ObjectCase{"LookWords",
                   "TheAttic",
                   {},
                   {},
                   "look ",
                   {"chest", "atari", "frogger", "pong", "pitfall"}},
        ObjectCase{"AnyWordOfTheCommand",
                   "TheAttic",
                   {},
                   {},
                   "gaze fr",
                   {"chest", "atari", "frogger", "pong", "pitfall"}},
        ObjectCase{"WordAfterTheFirstBlank",
                   "StartofGame",
                   {},
                   {},
                   "look  x",
                   {"newspaper", "news", "swing"}},
        ObjectCase{"UsableThingsAndCarriedItems",
                   "TheAttic",
                   {item::kBusPass, item::kFrogger},
                   {},
                   "use ",
                   {"chest", "bus pass", "bus tour pass", "tour pass", "frogger"}},
        ObjectCase{"CarWhereItStands", "Driveway", {}, {}, "use ", {"car"}},
        ObjectCase{
            "ItemsLyingHere", "TheAttic", {}, {}, "take ", {"atari", "frogger", "pitfall", "pong"}},
        ObjectCase{"TakenItemsAreGone",
                   "TheAttic",
                   {},
                   {flag::froggerTakenFromBox},
                   "take ",
                   {"atari", "pitfall", "pong"}},
        ObjectCase{"TheRoomsCharacter", "Driveway", {}, {}, "talk wh", {"whino"}},
        ObjectCase{"NobodyIsNone", "TheAttic", {}, {}, "talk ", {}},
        ObjectCase{"NothingToLookAt", "Kitchen", {}, {}, "look ", {}},
        ObjectCase{"NothingToUse", "Kitchen", {}, {}, "use ", {}},
        ObjectCase{"NothingToTake", "Kitchen", {}, {}, "take ", {}},
        ObjectCase{"VerbWithoutObjects", "TheAttic", {}, {}, "wait ", {}},
        ObjectCase{"UnknownVerb", "TheAttic", {}, {}, "xyzzy ", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Whole turns with keys typed at the prompt.

TEST_F(CompletionTest, TabCompletesTheLookWordOnTheFirstScreen) {
  mc.io().TypeKeys({'l', 'o', '\t', 'n', 'e', 'w', 's', 'p', '\t', '\n'});
  game.PlayTurn();
  EXPECT_EQ(game.line, "look newspaper");
  const Screen& screen = mc.screen();
  EXPECT_EQ(screen.RowText(26), "The headline shouts.");
  EXPECT_EQ(screen.At(4, 26).attr, kBrightWhite);  // "headline"
  ASSERT_EQ(mc.io().Prompts().size(), 1u);
}

TEST_F(CompletionTest, AmbiguousObjectCyclesAndTheChosenOneIsTaken) {
  GoTo("TheAttic");
  // "p": Pitfall and Pong; the first Tab has nothing to add, the second
  // shows Pitfall.
  mc.io().TypeKeys({'t', 'a', 'k', 'e', ' ', 'p', '\t', '\t', '\n'});
  game.PlayTurn();
  EXPECT_EQ(game.line, "take pitfall");
  EXPECT_EQ(mc.screen().RowText(26),
            "Remembering ancient frustrations, you take Pitfall from the box.");
  EXPECT_TRUE(game.flags.IsSet(flag::pitfallTakenFromBox));
}

// An item's names are one thing: Tab gives its shortest name that begins
// with what is typed and fits in the 19 characters of a command, else its
// shortest name; never a line that the game would refuse as too long.
struct FittingCase {
  const char* typed;
  ItemId carried;
  const char* line;
};

TEST_F(CompletionTest, CompletesOnlyToALineTheGameAccepts) {
  const FittingCase cases[] = {
      {"use al", item::kFairPass, "use fair pass"},          // not all-day fair pass (21)
      {"use dig", item::kElectriphone, "use electriphone"},  // not digitech electriphone
      {"use wax", item::kWaxSample, "use wax-o-matic"},      // not wax-o-matic sample (22)
      {"use bus t", item::kBusPass, "use bus tour pass"},    // what is typed, where it fits
      {"use les paulio g", item::kGuitar, "use guitar"},     // les paulio guitar is too long
  };
  GoTo("TheAttic");
  for (const FittingCase& c : cases) {
    game.inventory.Clear();
    game.inventory.AddItem(c.carried);
    std::vector<int> keys(c.typed, c.typed + std::string_view(c.typed).size());
    keys.insert(keys.end(), {'\t', '\t', '\n'});
    mc.io().TypeKeys(keys);
    game.PlayTurn();
    EXPECT_EQ(game.line, c.line) << c.typed;
    EXPECT_LE(game.line.size(), 19u);
    EXPECT_EQ(game.lastCommand, 6) << c.typed;
  }
  // The completed line is judged like a typed one: the item is used.
  game.inventory.Clear();
  game.inventory.AddItem(item::kWaxSample);
  mc.io().TypeKeys({'u', 's', 'e', ' ', 'w', 'a', 'x', '\t', '\n'});
  game.PlayTurn();
  EXPECT_EQ(game.object, "wax-o-matic");
  EXPECT_NE(mc.screen().RowText(25), "That is not a valid command!");
}

}  // namespace
}  // namespace tarrow
