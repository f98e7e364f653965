#include "game/completion.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "console/keys.h"
#include "game/command_table.h"
#include "game/game.h"
#include "items/catalogue.h"
#include "present/screen_presenter.h"
#include "story/story_flags.h"
#include "support/fixtures.h"
#include "support/game_day.h"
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

// What Tab offers in a room of the completion world.
class CompletionTest : public ::testing::Test {
 protected:
  void GoTo(const std::string& identifier) {
    std::istringstream world(CompletionWorld());
    ASSERT_TRUE(ReadRoomRecord(world, identifier, room));
  }
  Completion Complete(std::string_view before,
                      std::string_view commandWords = kCompletionCommands) {
    std::istringstream commands{std::string(commandWords)};
    return CompleteCommandLine({commands, room, flags, carried}, before);
  }

  Room room;
  StoryFlags flags;
  std::vector<ItemId> carried;
};

TEST_F(CompletionTest, VerbsAreTheWordsOfTheCommandFileInItsOrder) {
  for (const char* before : {"", "lo", "inventory"}) {
    Completion completion = Complete(before);
    EXPECT_EQ(completion.wordStart, 0u);
    EXPECT_TRUE(completion.blankAfter);
    EXPECT_EQ(completion.words, (std::vector<std::string>{"look", "gaze", "take", "use", "talk",
                                                          "wait", "inv", "inventory"}));
  }
  // Another command file, other words.
  EXPECT_EQ(Complete("", "north 1\nN 1\n? 15\n").words,
            (std::vector<std::string>{"north", "N", "?"}));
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
  carried = c.carried;
  for (int f : c.flagsSet) flags[f] = 1;
  Completion completion = Complete(c.before);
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

// An item's names are one thing: Tab gives its shortest name that begins
// with what is typed and fits in the 19 characters of a command, else its
// shortest name; never a line that the game would refuse as too long.
TEST_F(CompletionTest, CompletesOnlyToALineTheGameAccepts) {
  struct Case {
    const char* typed;
    ItemId carried;
    const char* line;
  };
  const Case cases[] = {
      {"use al", item::kFairPass, "use fair pass"},          // not all-day fair pass (21)
      {"use dig", item::kElectriphone, "use electriphone"},  // not digitech electriphone
      {"use wax", item::kWaxSample, "use wax-o-matic"},      // not wax-o-matic sample (22)
      {"use bus t", item::kBusPass, "use bus tour pass"},    // what is typed, where it fits
      {"use les paulio g", item::kGuitar, "use guitar"},     // les paulio guitar is too long
  };
  GoTo("TheAttic");
  for (const Case& c : cases) {
    carried = {c.carried};
    LineEditor editor({.capacity = kLongestCommandLine,
                       .completer = [this](std::string_view b) { return Complete(b); }});
    for (char ch : std::string_view(c.typed)) editor.Press(ch);
    editor.Press('\t');
    editor.Press('\t');
    EXPECT_EQ(editor.Text(), c.line) << c.typed;
    std::istringstream commands{std::string(kCompletionCommands)};
    EXPECT_EQ(CommandTable::Read(editor.Text(), commands).number, command::kUse) << c.typed;
  }
}

// Whole turns with keys typed at the prompt.

class CompletionTurnTest : public ::testing::Test {
 protected:
  CompletionTurnTest() {
    game.LoadFiles();
    mc.console.ClearScreen();
  }

  GameFilesDir files{CompletionWorld(), kCompletionCommands};
  MemoryConsole mc;
  ScreenPresenter presenter{mc.console};
  Game game{presenter, files.Path()};
};

TEST_F(CompletionTurnTest, TabCompletesTheLookWordOnTheFirstScreen) {
  mc.io().TypeKeys({'l', 'o', '\t', 'n', 'e', 'w', 's', 'p', '\t', '\n'});
  game.PlayTurn();
  const Screen& screen = mc.screen();
  EXPECT_EQ(screen.RowText(26), "The headline shouts.");
  EXPECT_EQ(screen.At(4, 26).attr, kBrightWhite);  // "headline"
  ASSERT_EQ(mc.io().Prompts().size(), 1u);
}

TEST_F(CompletionTurnTest, AmbiguousObjectCyclesAndTheChosenOneIsTaken) {
  testing::StandIn(game, "TheAttic");
  mc.io().Type("wait\n");
  game.PlayTurn();  // the attic's record is read
  // "p": Pitfall and Pong; the first Tab has nothing to add, the second
  // shows Pitfall.
  mc.io().TypeKeys({'t', 'a', 'k', 'e', ' ', 'p', '\t', '\t', '\n'});
  game.PlayTurn();
  EXPECT_EQ(mc.screen().RowText(26),
            "Remembering ancient frustrations, you take Pitfall from the box.");
  EXPECT_TRUE(game.CaptureDay().flags.IsSet(flag::pitfallTakenFromBox));
}

// The completed line is judged like a typed one: the item is used.
TEST_F(CompletionTurnTest, ACompletedItemIsUsed) {
  testing::StandIn(game, "TheAttic");
  testing::Carry(game, {item::kWaxSample});
  mc.io().TypeKeys({'u', 's', 'e', ' ', 'w', 'a', 'x', '\t', '\n'});
  game.PlayTurn();
  EXPECT_NE(mc.screen().RowText(25), "That is not a valid command!");
}

}  // namespace
}  // namespace tarrow
