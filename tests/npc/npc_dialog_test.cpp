#include "npc/npc_dialog.h"

#include <gtest/gtest.h>

#include "items/inventory.h"
#include "npc/npc_files.h"
#include "present/screen_presenter.h"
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
  // `files` has to come before `dialog`, both here and in the member list, because the engine is
  // given a path inside that directory. Clearing the screen makes row and cursor numbers count
  // from the top left.
  explicit NpcDialogTest(std::string npc = DefaultFile())
      : files("", "", npc), dialog(files.Path() / "npc.txt") {
    mc.console.ClearScreen();
  }

  static std::string DefaultFile() {
    // The answers of <next> and <other> name tags that have no block here. Each is different, so a
    // reply such as <n1> or <o2> tells both which node was reached and which position was read.
    return NpcBlock("<start>", "Hello there.\n  1. Hi.\n  2. Bye.",
                    {"<next>", "<other>", "<none>", "<none>", "<none>", "<none>"}) +
           NpcBlock("<next>", "Next node.", {"<n1>", "<n2>", "<n3>", "<n4>", "<n5>", "<n6>"}) +
           NpcBlock("<other>", "Other node.", {"<o1>", "<o2>", "<o3>", "<o4>", "<o5>", "<o6>"}) +
           NpcBlock("<full>", "Every answer.",
                    {"<next>", "<next>", "<next>", "<next>", "<next>", "<next>"});
  }

  // Plays one answer from the queued input. The restaurant flag is handed over separately as well
  // as inside `flags`, as the engine's interface asks.
  std::string Choose() {
    return dialog.ChooseAnswer(presenter, flags, flags[flag::restaurantKnown], inventory);
  }
  // The text of a node of the file.
  std::string TextOf(const std::string& tag) {
    NpcNode node;
    return dialog.FindNode(tag, node) ? node.text : "(none)";
  }

  MemoryConsole mc;
  ScreenPresenter presenter{mc.console};
  GameFilesDir files;
  NpcDialog dialog;
  StoryFlags flags;
  Inventory inventory;
};

TEST_F(NpcDialogTest, LoadNodeReadsTextAndTheSixTargets) {
  dialog.LoadNode("<start>");
  EXPECT_EQ(dialog.NodeTag(), "<start>");
  NpcNode node;
  ASSERT_TRUE(dialog.FindNode("<start>", node));
  EXPECT_EQ(node.text, "Hello there.\n  1. Hi.\n  2. Bye.\n");
  EXPECT_EQ(node.answers,
            (NodeAnswers{"<next>", "<other>", "<none>", "<none>", "<none>", "<none>"}));
  EXPECT_TRUE(ScreenBlank(mc.screen()));  // loading shows nothing
}

// The pawn broker sells what an offer node offers only when the player came
// to it through the offer's own answer: the answers of the node before
// count, and every load, even one that finds nothing, keeps the answers it
// replaces. (Here the player holds no money: a sale he is offered is
// refused with the broker's scoff.)
TEST(NpcDialogLoads, EveryLoadKeepsTheAnswersItReplaces) {
  // Straight through, "1" enters <pbfirst9> from the shop's first answer, and the second "1" asks
  // for the sale. The shop's answers are then the remembered ones, the offer matches and the
  // broker scoffs. A load of <missing> in between pushes the shop's answers out, so the same "1"
  // is no sale and nothing is said.
  const std::string file =
      NpcBlock("<shop>", "A shop.", {"<pbfirst9>", "<x>", "<none>", "<none>", "<none>", "<none>"}) +
      NpcBlock("<pbfirst9>", "A gold watch.",
               {"<pbfirst22>", "<x>", "<none>", "<none>", "<none>", "<none>"}) +
      NpcBlockAll("<pbfirst22>", "Sold.", "<quit>");
  for (bool lookupBetween : {false, true}) {
    SCOPED_TRACE(lookupBetween ? "a lookup between" : "straight");
    MemoryConsole mc;
    ScreenPresenter presenter(mc.console);
    GameFilesDir files("", "", file);
    NpcDialog dialog(files.Path() / "npc.txt");
    StoryFlags flags;
    Inventory inventory;
    mc.io().Type("1\n");
    mc.io().Type("1\n");
    dialog.LoadNode("<shop>");
    dialog.ChooseAnswer(presenter, flags, flags[flag::restaurantKnown], inventory);
    if (lookupBetween) dialog.LoadNode("<missing>");
    dialog.ChooseAnswer(presenter, flags, flags[flag::restaurantKnown], inventory);
    EXPECT_EQ(ScreenHas(mc.screen(), npc_say::kBrokerScoffs), !lookupBetween);
  }
}

TEST_F(NpcDialogTest, AFailedLookupDoesNotSpoilTheNext) {
  dialog.LoadNode("<missing>");
  EXPECT_EQ(dialog.NodeTag(), "");
  dialog.LoadNode("<other>");
  EXPECT_EQ(dialog.NodeTag(), "<other>");
  EXPECT_EQ(TextOf("<other>"), "Other node.\n");
}

TEST_F(NpcDialogTest, ShowNodePrintsTheTextInYellowBetweenLineBreaks) {
  // White is set first so that the yellow found below can only come from the page itself. The
  // yellow also stays current after the page, which the last check pins.
  mc.console.SetAttribute(kBrightWhite);
  presenter.ShowTalkPage(TextOf("<next>"));
  EXPECT_EQ(mc.screen().RowText(0), "");
  EXPECT_EQ(mc.screen().RowText(1), "Next node.");
  for (int col = 0; col < 10; ++col) EXPECT_EQ(mc.screen().At(col, 1).attr, kYellow) << col;
  EXPECT_EQ(mc.screen().RowText(2), "");
  EXPECT_EQ(mc.screen().Cursor(), (Coord{0, 3}));
  EXPECT_EQ(mc.screen().CurrentAttribute(), kYellow);
}

// Tags are matched against whole lines, letter for letter.
class NpcTagMatchTest : public NpcDialogTest {
 protected:
  // The three tags differ from an ordinary one by a trailing blank, by case and by a leading
  // blank. <empty> has no text line before the "*", and its answers share one line with arbitrary
  // words as labels, so only label and target pairs count, not numbers or line ends.
  NpcTagMatchTest()
      : NpcDialogTest(NpcBlockAll("<drunk> ", "Trailing blank.", "<a>") +
                      NpcBlockAll("<DRUNK>", "Upper case.", "<b>") +
                      NpcBlockAll(" <bum>", "Leading blank.", "<c>") +
                      "<empty>\n*\nx <e1> 9 <e2> label <e3> 1 <e4> - <e5> six <e6>\n") {}
};

TEST_F(NpcTagMatchTest, ATagWithABlankOrInAnotherCaseIsNotFound) {
  for (const char* tag : {"<drunk>", "<bum>", "<Drunk>"}) {
    dialog.LoadNode(tag);
    EXPECT_EQ(dialog.NodeTag(), "") << tag;
  }
  dialog.LoadNode("<DRUNK>");
  EXPECT_EQ(dialog.NodeTag(), "<DRUNK>");
  EXPECT_EQ(TextOf("<DRUNK>"), "Upper case.\n");
}

TEST_F(NpcTagMatchTest, LabelsAreNeverComparedAndAnEmptyTextShowsAsTwoLineBreaks) {
  NpcNode node;
  ASSERT_TRUE(dialog.FindNode("<empty>", node));
  EXPECT_EQ(node.answers, (NodeAnswers{"<e1>", "<e2>", "<e3>", "<e4>", "<e5>", "<e6>"}));
  presenter.ShowTalkPage(node.text);
  EXPECT_TRUE(ScreenBlank(mc.screen()));
  EXPECT_EQ(mc.screen().Cursor(), (Coord{0, 2}));
}

TEST_F(NpcDialogTest, TheDigitOneOnItsOwnChoosesAnswerOne) {
  dialog.LoadNode("<start>");
  mc.io().Type("1\n");
  // The reply is not the tag chosen but the answer at the same position of the node it led to: "1"
  // moves from <start> to <next>, whose first answer is <n1>.
  EXPECT_EQ(Choose(), "<n1>");  // answer 1 of the node it led to
  EXPECT_EQ(dialog.NodeTag(), "<next>");
  EXPECT_EQ(dialog.LastChoice(), "1");
  EXPECT_EQ(mc.screen().RowText(0), "Response: 1");
  EXPECT_FALSE(ScreenHas(mc.screen(), "Not a valid answer"));
}

TEST_F(NpcDialogTest, AnswerTwoGivesTheSecondAnswerOfTheNodeItLeadsTo) {
  dialog.LoadNode("<start>");
  mc.io().Type("2\n");
  EXPECT_EQ(Choose(), "<o2>");
  EXPECT_EQ(dialog.NodeTag(), "<other>");
  EXPECT_EQ(dialog.LastChoice(), "2");
}

TEST_F(NpcDialogTest, AnAnswerLeadingToAMissingTagStaysAndRepliesTheTagItself) {
  dialog.LoadNode("<next>");
  mc.io().Type("4\n");
  // <n4> has no block, so there is no node to take a reply from. The choice is recorded all the
  // same, unlike that of a refused line.
  EXPECT_EQ(Choose(), "<n4>");
  EXPECT_EQ(dialog.NodeTag(), "<next>");
  EXPECT_EQ(dialog.LastChoice(), "4");
}

// Lines that are not one digit from 1 to 6.
class InvalidAnswerTest : public NpcDialogTest,
                          public ::testing::WithParamInterface<std::string> {};

TEST_P(InvalidAnswerTest, SaysNotAValidAnswerAndChangesNothing) {
  dialog.LoadNode("<full>");
  presenter.ShowTalkPage(TextOf("<full>"));
  mc.io().Type(GetParam() + "\n");
  EXPECT_EQ(Choose(), NpcDialog::kNoAnswer);
  std::string echoed = "Response: " + GetParam();
  // RowText gives rows without their trailing blanks, so the expected echo must lose them too: an
  // empty line leaves "Response:" and "1 " leaves "Response: 1". The colon is never a blank, so
  // the search always finds a character.
  echoed.erase(echoed.find_last_not_of(' ') + 1);
  EXPECT_EQ(mc.screen().RowText(1), "Every answer.");
  EXPECT_EQ(mc.screen().RowText(3), echoed);
  EXPECT_EQ(mc.screen().RowText(4), "");
  EXPECT_EQ(mc.screen().RowText(5), "Not a valid answer");
  for (int col = 0; col < 18; ++col) EXPECT_EQ(mc.screen().At(col, 5).attr, kYellow) << col;
  EXPECT_EQ(mc.screen().Cursor(), (Coord{0, 6}));
  EXPECT_EQ(dialog.NodeTag(), "<full>");
  EXPECT_EQ(dialog.LastChoice(), "");
}

// The lines with a blank before or after the 1 show that input is not trimmed, and "12" and "66"
// that a valid first digit is not enough. "0" and "7" lie just outside the range.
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
    EXPECT_EQ(dialog.NodeTag(), "<empty>");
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
