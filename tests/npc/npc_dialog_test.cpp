#include "npc/npc_dialog.h"

#include <gtest/gtest.h>

#include "items/inventory.h"
#include "npc/npc_files.h"
#include "story/story_flags.h"
#include "support/fixtures.h"

namespace tarrow {
namespace {

using testing::GameFilesDir;
using testing::MemoryConsole;
using testing::NpcBlock;
using testing::NpcBlockAll;
using testing::RowOf;
using testing::ScreenBlank;
using testing::ScreenHas;

// A conversation engine on a file written for the test, with the screen
// cleared and the cursor at the top left.
class NpcDialogTest : public ::testing::Test {
 protected:
  explicit NpcDialogTest(std::string npc = DefaultFile())
      : files("", "", npc), dialog(mc.console, files.Path() / "npc.txt") {
    mc.console.ClearScreen();
  }

  static std::string DefaultFile() {
    return NpcBlock("<start>", "Hello there.\n  1. Hi.\n  2. Bye.",
                    {"<next>", "<other>", "<none>", "<none>", "<none>", "<none>"}) +
           NpcBlock("<next>", "Next node.", {"<n1>", "<n2>", "<n3>", "<n4>", "<n5>", "<n6>"}) +
           NpcBlock("<other>", "Other node.", {"<o1>", "<o2>", "<o3>", "<o4>", "<o5>", "<o6>"}) +
           NpcBlock("<full>", "Every answer.",
                    {"<next>", "<next>", "<next>", "<next>", "<next>", "<next>"});
  }

  std::string Choose() {
    return dialog.ChooseAnswer(flags, flags[flag::restaurantKnown], inventory);
  }

  MemoryConsole mc;
  GameFilesDir files;
  NpcDialog dialog;
  StoryFlags flags;
  Inventory inventory{mc.console};
};

TEST_F(NpcDialogTest, LoadNodeReadsTextAndTheSixTargets) {
  dialog.LoadNode("<start>");
  EXPECT_EQ(dialog.Current().text, "Hello there.\n  1. Hi.\n  2. Bye.\n");
  EXPECT_EQ(dialog.Current().answers, (std::array<std::string, 6>{"<next>", "<other>", "<none>",
                                                                  "<none>", "<none>", "<none>"}));
  EXPECT_TRUE(ScreenBlank(mc.screen()));  // loading shows nothing
}

TEST_F(NpcDialogTest, EveryLoadKeepsTheAnswersItReplaces) {
  dialog.LoadNode("<start>");
  dialog.LoadNode("<next>");
  EXPECT_EQ(dialog.PreviousAnswers()[0], "<next>");
  EXPECT_EQ(dialog.PreviousAnswers()[1], "<other>");
  // Also a lookup that finds nothing copies the current answers.
  dialog.LoadNode("<missing>");
  EXPECT_EQ(dialog.PreviousAnswers()[0], "<n1>");
  EXPECT_EQ(dialog.Current().text, "Next node.\n");
  EXPECT_EQ(dialog.Current().answers[5], "<n6>");
}

TEST_F(NpcDialogTest, AFailedLookupDoesNotSpoilTheNext) {
  dialog.LoadNode("<missing>");
  EXPECT_EQ(dialog.Current().text, "");
  dialog.LoadNode("<other>");
  EXPECT_EQ(dialog.Current().text, "Other node.\n");
  EXPECT_EQ(dialog.Current().answers[2], "<o3>");
}

TEST_F(NpcDialogTest, ShowNodePrintsTheTextInYellowBetweenLineBreaks) {
  dialog.LoadNode("<next>");
  mc.console.SetAttribute(kBrightWhite);
  dialog.ShowNode();
  EXPECT_EQ(mc.screen().RowText(0), "");
  EXPECT_EQ(mc.screen().RowText(1), "Next node.");
  for (int col = 0; col < 10; ++col) EXPECT_EQ(mc.screen().At(col, 1).attr, kYellow) << col;
  EXPECT_EQ(mc.screen().RowText(2), "");
  EXPECT_EQ(mc.screen().Cursor(), (Coord{0, 3}));
  EXPECT_EQ(mc.screen().CurrentAttribute(), kYellow);
}

TEST_F(NpcDialogTest, FailedToOpenIsNeverSaidWhileTheFileIsOpen) {
  dialog.LoadNode("<missing>");
  dialog.LoadNode("<start>");
  EXPECT_FALSE(ScreenHas(mc.screen(), "Failed to open npc file!"));
}

// Tags are matched against whole lines, letter for letter.
class NpcTagMatchTest : public NpcDialogTest {
 protected:
  NpcTagMatchTest()
      : NpcDialogTest(NpcBlockAll("<drunk> ", "Trailing blank.", "<a>") +
                      NpcBlockAll("<DRUNK>", "Upper case.", "<b>") +
                      NpcBlockAll(" <bum>", "Leading blank.", "<c>") +
                      "<empty>\n*\nx <e1> 9 <e2> label <e3> 1 <e4> - <e5> six <e6>\n") {}
};

TEST_F(NpcTagMatchTest, ATagWithABlankOrInAnotherCaseIsNotFound) {
  dialog.LoadNode("<drunk>");
  EXPECT_EQ(dialog.Current().text, "");
  dialog.LoadNode("<bum>");
  EXPECT_EQ(dialog.Current().text, "");
  dialog.LoadNode("<Drunk>");
  EXPECT_EQ(dialog.Current().text, "");
  dialog.LoadNode("<DRUNK>");
  EXPECT_EQ(dialog.Current().text, "Upper case.\n");
}

TEST_F(NpcTagMatchTest, LabelsAreNeverComparedAndAnEmptyTextShowsAsTwoLineBreaks) {
  dialog.LoadNode("<empty>");
  EXPECT_EQ(dialog.Current().answers,
            (std::array<std::string, 6>{"<e1>", "<e2>", "<e3>", "<e4>", "<e5>", "<e6>"}));
  dialog.ShowNode();
  EXPECT_TRUE(ScreenBlank(mc.screen()));
  EXPECT_EQ(mc.screen().Cursor(), (Coord{0, 2}));
}

TEST(NpcDialogMissingFileTest, EveryLoadSaysTheFileDidNotOpenAndLoadsNothing) {
  MemoryConsole mc;
  GameFilesDir files("", "", "");
  NpcDialog dialog(mc.console, files.Path() / "npc.txt");
  mc.console.ClearScreen();
  dialog.LoadNode("<drunk>");
  dialog.LoadNode("<drunk>");
  EXPECT_EQ(mc.screen().RowText(0), "Failed to open npc file!");
  EXPECT_EQ(mc.screen().RowText(1), "Failed to open npc file!");
  EXPECT_EQ(mc.screen().Cursor(), (Coord{0, 2}));
  EXPECT_EQ(dialog.Current().text, "");
  EXPECT_EQ(dialog.Current().answers[0], "");
}

TEST_F(NpcDialogTest, TheDigitOneOnItsOwnChoosesAnswerOne) {
  dialog.LoadNode("<start>");
  mc.io().Type("1\n");
  EXPECT_EQ(Choose(), "<n1>");  // answer 1 of the node it led to
  EXPECT_EQ(dialog.Current().text, "Next node.\n");
  EXPECT_EQ(dialog.LastChoice(), "1");
  EXPECT_EQ(mc.screen().RowText(0), "Response: 1");
  EXPECT_FALSE(ScreenHas(mc.screen(), "Not a valid answer"));
}

TEST_F(NpcDialogTest, AnswerTwoGivesTheSecondAnswerOfTheNodeItLeadsTo) {
  dialog.LoadNode("<start>");
  mc.io().Type("2\n");
  EXPECT_EQ(Choose(), "<o2>");
  EXPECT_EQ(dialog.Current().text, "Other node.\n");
  EXPECT_EQ(dialog.LastChoice(), "2");
}

TEST_F(NpcDialogTest, AnAnswerLeadingToAMissingTagStaysAndRepliesTheTagItself) {
  dialog.LoadNode("<next>");
  mc.io().Type("4\n");
  EXPECT_EQ(Choose(), "<n4>");
  EXPECT_EQ(dialog.Current().text, "Next node.\n");
  EXPECT_EQ(dialog.LastChoice(), "4");
}

// Lines that are not one digit from 1 to 6.
class InvalidAnswerTest : public NpcDialogTest,
                          public ::testing::WithParamInterface<std::string> {};

TEST_P(InvalidAnswerTest, SaysNotAValidAnswerAndChangesNothing) {
  dialog.LoadNode("<full>");
  dialog.ShowNode();
  mc.io().Type(GetParam() + "\n");
  EXPECT_EQ(Choose(), NpcDialog::kNoAnswer);
  std::string echoed = "Response: " + GetParam();
  echoed.erase(echoed.find_last_not_of(' ') + 1);
  EXPECT_EQ(mc.screen().RowText(1), "Every answer.");
  EXPECT_EQ(mc.screen().RowText(3), echoed);
  EXPECT_EQ(mc.screen().RowText(4), "");
  EXPECT_EQ(mc.screen().RowText(5), "Not a valid answer");
  for (int col = 0; col < 18; ++col) EXPECT_EQ(mc.screen().At(col, 5).attr, kYellow) << col;
  EXPECT_EQ(mc.screen().Cursor(), (Coord{0, 6}));
  EXPECT_EQ(dialog.Current().text, "Every answer.\n");
  EXPECT_EQ(dialog.LastChoice(), "");
  EXPECT_EQ(dialog.PreviousAnswers()[0], "");  // no node was loaded
}

INSTANTIATE_TEST_SUITE_P(Lines, InvalidAnswerTest,
                         ::testing::Values("12", " 1", "1 ", "7", "8", "9", "0", "a", "", "x1",
                                           "66"));

TEST_F(NpcDialogTest, AnAnswerCutShortByTheEndOfInputIsInvalid) {
  dialog.LoadNode("<full>");
  mc.io().Type("1");  // no line feed, and nothing after it
  EXPECT_EQ(Choose(), NpcDialog::kNoAnswer);
  EXPECT_TRUE(ScreenHas(mc.screen(), "Not a valid answer"));
  EXPECT_EQ(dialog.LastChoice(), "");
  EXPECT_EQ(Choose(), NpcDialog::kNoAnswer);  // and so is every later one
  EXPECT_TRUE(mc.console.InputEnded());
}

// Answer positions whose target is <none>.
struct NonePosition {
  char digit;
  bool refused;
};

class NoneAnswerTest : public NpcDialogTest, public ::testing::WithParamInterface<NonePosition> {
 protected:
  NoneAnswerTest()
      : NpcDialogTest(
            NpcBlockAll("<empty>", "Nothing to say.", "<none>") +
            NpcBlockAll("<none>", "A block that only a careless file would have.", "<x>")) {}
};

TEST_P(NoneAnswerTest, OnlyPositionsThreeToSixCanBeEmpty) {
  dialog.LoadNode("<empty>");
  mc.io().Type(std::string(1, GetParam().digit) + "\n");
  std::string reply = Choose();
  EXPECT_EQ(ScreenHas(mc.screen(), "Not a valid answer"), GetParam().refused);
  if (GetParam().refused) {
    EXPECT_EQ(reply, NpcDialog::kNoAnswer);
    EXPECT_EQ(dialog.Current().text, "Nothing to say.\n");
    EXPECT_EQ(dialog.LastChoice(), "");
  } else {
    EXPECT_EQ(reply, "<x>");
    EXPECT_EQ(dialog.LastChoice(), std::string(1, GetParam().digit));
  }
}

INSTANTIATE_TEST_SUITE_P(Positions, NoneAnswerTest,
                         ::testing::Values(NonePosition{'1', false}, NonePosition{'2', false},
                                           NonePosition{'3', true}, NonePosition{'4', true},
                                           NonePosition{'5', true}, NonePosition{'6', true}));

}  // namespace
}  // namespace tarrow
