/*
 * Checks a room from its record in a text stream to its coloured characters on screen. The first
 * tests call ReadRoomRecord on its own, for tag matching, line ends and short input. The rest go
 * through the WorldTest fixture: SetRoom chooses a name, LoadRoom reads that record into the
 * world, and ShowRoom draws it on an in-memory console whose cells are then inspected. LoadRoom
 * has to run after SetRoom, since changing the name does not by itself change the record.
 */
#include "world/world.h"

#include <gtest/gtest.h>

#include <sstream>

#include "present/screen_presenter.h"
#include "support/fixtures.h"

namespace tarrow {
namespace {

using testing::MemoryConsole;

// Builds one record: the tag line, the text, a "*", then 32 blank-separated words (8 for the
// exits, 4 for Misc, 11 for Scenery, 2 for Character, 7 for Look). The tag is passed with its
// angle brackets, so tests can spoil it. The "*" follows the text directly, so it gets its own
// line only if the text ends in a newline.
std::string Record(const std::string& tag, const std::string& text,
                   const std::string& north = "None") {
  return tag + "\n" + text + "*\nNorth " + north +
         " South None East None West None\nMisc a b c\n"
         "Scenery bed tv end end end end end end end end\nCharacter whino\n"
         "Look bed tv end end end end\n";
}

TEST(ReadRoomRecord, ReadsTheDescriptionAndThe32Words) {
  std::istringstream file(Record("<Bedroom>", "A #bed.\nA #tv.\n", "Hall") +
                          Record("<Hall>", "Hall.\n"));
  Room room;
  bool complete = false;
  ASSERT_TRUE(ReadRoomRecord(file, "Bedroom", room, &complete));
  EXPECT_TRUE(complete);
  EXPECT_EQ(room.identifier, "Bedroom");
  EXPECT_EQ(room.description, "A #bed.\nA #tv.\n*");
  EXPECT_EQ(room.north, "Hall");
  EXPECT_EQ(room.south, "None");
  EXPECT_EQ(room.scenery[0], "bed");
  EXPECT_EQ(room.scenery[2], "end");
  EXPECT_EQ(room.character, "whino");
  EXPECT_EQ(room.look[1], "tv");
  EXPECT_EQ(room.look[5], "end");
}

TEST(ReadRoomRecord, TagMustMatchTheWholeLine) {
  for (const char* tag : {"<Bedroom> ", " <Bedroom>", "<bedroom>", "<Bedroom>x"}) {
    std::istringstream file(Record(tag, "text\n"));
    Room room;
    EXPECT_FALSE(ReadRoomRecord(file, "Bedroom", room)) << "\"" << tag << "\"";
  }
}

// The first record keeps its 32 words on one line, so the reader must split on blanks, not rely on
// line breaks. The description comes back without the "\r" characters.
TEST(ReadRoomRecord, FirstOfTwoEqualTagsWinsAndWindowsLineEndsRead) {
  std::istringstream file(
      "<Hall>\r\nFirst.\r\n*\r\nNorth A South B East C West D Misc a b c "
      "Scenery None end end end end end end end end end Character None "
      "Look None end end end end end\r\n" +
      Record("<Hall>", "Second.\n"));
  Room room;
  bool complete = false;
  ASSERT_TRUE(ReadRoomRecord(file, "Hall", room, &complete));
  EXPECT_TRUE(complete);
  EXPECT_EQ(room.description, "First.\n*");
  EXPECT_EQ(room.west, "D");
}

// A found tag is enough for a true result; only the flag tells that the record broke off. It
// starts as true here so that the call has to clear it.
TEST(ReadRoomRecord, ShortRecordIsReportedIncomplete) {
  std::istringstream file("<Hall>\nNo star at all\nNorth A");
  Room room;
  bool complete = true;
  ASSERT_TRUE(ReadRoomRecord(file, "Hall", room, &complete));
  EXPECT_FALSE(complete);
  EXPECT_EQ(room.north, "");
}

// The world's room as the screen shows it.
class WorldTest : public ::testing::Test {
 protected:
  // StepOntoPorch has to come before CurrentRecord, because it renames the opening room and the
  // header is drawn from the record passed on. Rooms such as Hall keep their name.
  void ShowRoom() {
    world.StepOntoPorch();
    presenter.ShowRoom(world.CurrentRecord());
  }

  MemoryConsole mc;
  // Built from mc.console, so mc must stay declared above it.
  ScreenPresenter presenter{mc.console};
  World world;
};

// A fresh World already stands in StartofGame, so the first load needs no SetRoom.
TEST_F(WorldTest, MissingRoomKeepsThePreviousRecordUnderTheNewName) {
  std::istringstream file(Record("<StartofGame>", "Start.\n", "Kitchen"));
  world.LoadRoom(file);
  world.SetRoom("Nowhere");
  world.LoadRoom(file);
  EXPECT_EQ(world.CurrentRoom(), "Nowhere");
  EXPECT_EQ(world.CurrentRecord().description, "Start.\n*");
  EXPECT_EQ(world.CurrentRecord().north, "Kitchen");
  // The next search still starts at the top of the file.
  world.SetRoom("StartofGame");
  // <A> lies before <StartofGame>, so after the first load it is behind the read position and is
  // found only if LoadRoom goes back to the start.
  std::istringstream other(Record("<A>", "a\n") + Record("<StartofGame>", "Again.\n"));
  world.LoadRoom(other);
  world.SetRoom("A");
  world.LoadRoom(other);
  EXPECT_EQ(world.CurrentRecord().description, "a\n*");
}

TEST_F(WorldTest, HeaderPutsABlankBeforeEveryCapital) {
  std::istringstream file(Record("<IndianBurialGrounds>", "x\n"));
  world.SetRoom("IndianBurialGrounds");
  world.LoadRoom(file);
  ShowRoom();
  EXPECT_EQ(mc.screen().RowText(0), "[ Indian Burial Grounds ]");
}

TEST_F(WorldTest, FirstScreenIsShownAsThePorchThenThePorchRecordIsRead) {
  std::istringstream file(Record("<StartofGame>", "Opening.\n") + Record("<Porch>", "Porch.\n"));
  world.LoadRoom(file);
  ShowRoom();
  EXPECT_EQ(mc.screen().RowText(0), "[ Porch ]");
  EXPECT_EQ(mc.screen().RowText(3), "Opening.");
  EXPECT_EQ(world.CurrentRoom(), "Porch");
  world.LoadRoom(file);
  // Clearing puts the next header back on row 0, and so the text on row 3.
  mc.console.ClearScreen();
  ShowRoom();
  EXPECT_EQ(mc.screen().RowText(3), "Porch.");
}

TEST_F(WorldTest, HighlightRunsToTheNextBlankCommaHyphenOrFullStop) {
  std::istringstream file(Record("<Hall>", "x #a b #c,d #e-f #g.h #i!j\n#k\nl m\n"));
  world.SetRoom("Hall");
  world.LoadRoom(file);
  ShowRoom();
  const Screen& s = mc.screen();
  ASSERT_EQ(s.RowText(3), "x a b c,d e-f g.h i!j");
  // One letter per shown column, with each "#" dropped. The character that ends a highlight is
  // already cyan: "#c,d" gives G, C, C. "!" ends nothing, so "i!j" is GGG.
  const std::string expected = "CCGCCCGCCCGCCCGCCCGGG";
  for (int col = 0; col < static_cast<int>(expected.size()); ++col) {
    Attribute want = expected[col] == 'G' ? kBrightGreen : kBrightCyan;
    EXPECT_EQ(s.At(col, 3).attr, want) << "column " << col;
  }
  // A line break does not end a highlight: "k" and "l" stay green.
  EXPECT_EQ(s.At(0, 4).attr, kBrightGreen);
  EXPECT_EQ(s.At(0, 5).attr, kBrightGreen);
  EXPECT_EQ(s.At(2, 5).attr, kBrightCyan);
}

// The character after a "#" is printed green without being tested as a "#" or an end of highlight.
// In "a##b c" the first "#" vanishes, the second and "b" are green, and the blank returns to cyan.
// A "*" still ends the text there: "ab#" reaches the screen code with Record's "*" right behind
// the "#", and shows "ab".
TEST_F(WorldTest, CharacterAfterAHashIsShownAsItIs) {
  // Shown text, and the colour of each shown character: C cyan, G green.
  struct Case {
    const char* description;
    const char* shown;
    const char* colours;
  };
  const Case cases[] = {
      {"a##b c", "a#b c", "CGGCC"},   // a second "#" is a character
      {"a#,b c", "a,b c", "CGGCC"},   // so is a comma right after the "#"
      {"a#b#c d", "abc d", "CGGCC"},  // a "#" inside a green word
      {"ab#", "ab", "CC"},            // a "#" at the very end
      {",#a,b", ",a,b", "CGCC"},      // the first character is never a rule
      {"a#b*c#d", "ab", "CG"},        // the "*" ends the text
      {"*x", "", ""},
  };
  for (const Case& c : cases) {
    mc.console.ClearScreen();
    std::istringstream file(Record("<Hall>", c.description));
    world.SetRoom("Hall");
    world.LoadRoom(file);
    ShowRoom();
    const Screen& s = mc.screen();
    EXPECT_EQ(s.RowText(3), c.shown) << c.description;
    std::string colours;
    for (std::size_t col = 0; col < std::string(c.shown).size(); ++col) {
      colours += s.At(static_cast<int>(col), 3).attr == kBrightGreen ? 'G' : 'C';
    }
    EXPECT_EQ(colours, c.colours) << c.description;
  }
}

// With no character before it, the "#" neither disappears nor starts a highlight.
TEST_F(WorldTest, HashAsTheVeryFirstCharacterIsPrinted) {
  std::istringstream file(Record("<Hall>", "#1 door\n"));
  world.SetRoom("Hall");
  world.LoadRoom(file);
  ShowRoom();
  EXPECT_EQ(mc.screen().RowText(3), "#1 door");
}

TEST_F(WorldTest, RoomScreenEndsWithTheClosingRuleInWhite) {
  std::istringstream file(Record("<Hall>", "x\n"));
  world.SetRoom("Hall");
  world.LoadRoom(file);
  ShowRoom();
  EXPECT_EQ(mc.screen().RowText(49), std::string(80, '*'));
  EXPECT_EQ(mc.screen().At(79, 49).attr, kYellow);
  // Column 80 is one past the last cell: filling the bottom row must leave the cursor there
  // without wrapping, which would scroll the header away.
  EXPECT_EQ(mc.screen().Cursor(), (Coord{80, 49}));
  // The colour left set for whatever is printed next, not that of the rule itself.
  EXPECT_EQ(mc.console.CurrentAttribute(), kBrightWhite);
}

}  // namespace
}  // namespace tarrow
