#include "present/screen_presenter.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "items/printed_text.h"
#include "present/screen_layout.h"
#include "story/clock.h"
#include "support/fixtures.h"
#include "support/screen_text.h"
#include "world/gates.h"

namespace tarrow {
namespace {

using testing::MemoryConsole;
using testing::PrintedLines;

// A room of that name with nothing to describe.
Room Named(std::string identifier) {
  Room room;
  room.identifier = std::move(identifier);
  return room;
}

// The answers drawn at a fixed row, from column 0, in the attribute in force.
struct RowAnswerCase {
  const char* name;
  void (Presenter::*say)(std::string_view);
  int row;
};

void PrintTo(const RowAnswerCase& c, std::ostream* out) { *out << c.name; }

class RowAnswerTest : public ::testing::TestWithParam<RowAnswerCase> {
 protected:
  MemoryConsole mc;
  ScreenPresenter presenter{mc.console};
};

TEST_P(RowAnswerTest, WritesAtItsRowInTheCurrentAttribute) {
  const RowAnswerCase& c = GetParam();
  mc.console.SetCursor(Coord{40, 5});
  mc.console.SetAttribute(kBrightGreen);
  (presenter.*c.say)("An answer.");
  const Screen& screen = mc.screen();
  for (int row = 0; row < kScreenHeight; ++row) {
    EXPECT_EQ(screen.RowText(row), row == c.row ? "An answer." : "") << "row " << row;
  }
  EXPECT_EQ(screen.At(0, c.row).attr, kBrightGreen);
  EXPECT_EQ(screen.At(9, c.row).attr, kBrightGreen);
  EXPECT_EQ(screen.Cursor(), (Coord{10, static_cast<short>(c.row)}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, RowAnswerTest,
                         ::testing::Values(RowAnswerCase{"brief", &Presenter::SayBrief, 25},
                                           RowAnswerCase{"answer", &Presenter::SayAnswer, 26},
                                           RowAnswerCase{"restart", &Presenter::SayRestarted, 42},
                                           RowAnswerCase{"restore", &Presenter::SayRestored, 23}));

TEST(PresenterTest, RestartAnswerIsNotShownWhenTheScreenQueryFails) {
  MemoryConsole mc;
  ScreenPresenter presenter{mc.console};
  mc.io().FailQueries(1);
  presenter.SayRestarted("You just restarted the game!!!");
  for (int row = 0; row < kScreenHeight; ++row) EXPECT_EQ(mc.screen().RowText(row), "");
}

TEST(PresenterTest, PromptFrameRulesAroundThePromptWithTheTitle) {
  MemoryConsole mc;
  ScreenPresenter presenter{mc.console};
  mc.io().Type("wait\n");
  EXPECT_EQ(presenter.AskCommand({}, 19), "wait");
  ASSERT_EQ(mc.io().Prompts().size(), 1u);
  const Screen& screen = mc.io().Prompts()[0];
  const std::string rule(80, '*');
  EXPECT_EQ(screen.RowText(20), rule);
  EXPECT_EQ(screen.RowText(21), "");
  EXPECT_EQ(screen.RowText(22), ">>");
  EXPECT_EQ(screen.RowText(23), "");
  EXPECT_EQ(screen.RowText(24), rule);
  EXPECT_EQ(screen.At(0, 20).attr, kYellow);
  EXPECT_EQ(screen.At(79, 24).attr, kYellow);
  EXPECT_EQ(screen.At(0, 22).attr, kBrightWhite);
  EXPECT_EQ(screen.At(1, 22).attr, kBrightWhite);
  EXPECT_EQ(screen.Title(), "Tarrow");
  EXPECT_EQ(screen.Cursor(), (Coord{3, 22}));
  EXPECT_EQ(screen.CurrentAttribute(), kBrightWhite);
  // The screen is cleared for the answer once the line is read.
  EXPECT_TRUE(testing::ScreenBlank(mc.screen()));
}

// At a keyboard the line stops growing at the longest command; a longer
// line read from a file comes back whole.
TEST(PresenterTest, CommandLineLongestAtAKeyboardWholeFromAFile) {
  MemoryConsole mc;
  ScreenPresenter presenter{mc.console};
  mc.io().Type("abcdef\n");
  EXPECT_EQ(presenter.AskCommand({}, 4), "abcd");
  EXPECT_EQ(mc.io().Bells(), 1);
  mc.io().SetKeyboard(false);
  mc.io().Type("abcdef\n");
  EXPECT_EQ(presenter.AskCommand({}, 4), "abcdef");
}

// Five o'clock has come: the answer stays, with the room, the frame, the
// watch and the wallet around it again, and the wait says why it waits.
TEST(PresenterTest, LastAnswerHeldWithTheRoomAndTheWatchAtTheEndingsRowOrUnderTheAnswer) {
  struct Case {
    Coord answerEnd;
    int pressRow;
  };
  const Case cases[] = {
      {{10, 26}, 45},  // the ending's row is free
      {{10, 45}, 46},  // under an answer that ends on that row
      {{0, 47}, 47},   // an answer that ended with a line feed
      {{5, 48}, 49},   // never past the last row
  };
  Room bank = Named("Bank");
  bank.description = "The #vault.\n*";
  Clock five;
  five.Set(17, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE("answer ending at row " + std::to_string(c.answerEnd.row));
    MemoryConsole mc;
    ScreenPresenter presenter{mc.console};
    mc.console.SetCursor(Coord{0, 25});
    mc.console.Write("5 minutes have passed.");
    mc.console.SetCursor(c.answerEnd);
    mc.console.SetAttribute(kBrightGreen);
    mc.io().Type("\n");
    presenter.HoldLastAnswer(bank, five, 12.5f);
    ASSERT_EQ(mc.io().Prompts().size(), 1u);
    const Screen& shown = mc.io().Prompts()[0];
    EXPECT_EQ(shown.RowText(0), "[ Bank ]");
    EXPECT_EQ(shown.RowText(3), "The vault.");
    EXPECT_EQ(shown.At(4, 3).attr, kBrightGreen);
    EXPECT_EQ(shown.RowText(20), std::string(80, '*'));
    EXPECT_EQ(shown.Text(0, 21, 26), " Your watch says: 5:00 pm ");
    EXPECT_EQ(shown.At(0, 21).attr, kBlackOnRed);
    EXPECT_EQ(shown.Text(63, 21, 16), " Wallet: $12.50 ");
    EXPECT_EQ(shown.RowText(22), "");
    EXPECT_EQ(shown.RowText(24), std::string(80, '*'));
    EXPECT_EQ(shown.RowText(25), "5 minutes have passed.");
    EXPECT_EQ(shown.RowText(c.pressRow), "Five o'clock has come. Press <ENTER>...");
    EXPECT_EQ(shown.At(0, c.pressRow).attr, kBrightWhite);
    EXPECT_EQ(mc.io().UnreadBursts(), 0);
  }
}

// The watch, the wallet and the wait of five o'clock are no prints of the
// turn: an ending after them asks for Enter under the typed line, as it
// would with nothing of the turn printed.
TEST(PresenterTest, EndingAfterTheHeldAnswerAsksUnderTheTypedLine) {
  MemoryConsole mc;
  ScreenPresenter presenter{mc.console};
  mc.io().Type("north\n");
  presenter.AskCommand({}, 19);
  Clock five;
  five.Set(17, 0);
  MoveResult walked{.room = "Bank", .entered = true};
  presenter.ShowMove(walked, Named("Bank"), "You just entered the Bank from the south.");
  mc.io().Type("\n");
  presenter.HoldLastAnswer(Named("Bank"), five, 500.0f);
  mc.io().Type("\n");
  presenter.TellEnding(Ending{"The robbers.\n", Aftermath::kRestart});
  ASSERT_EQ(mc.io().Prompts().size(), 3u);
  EXPECT_EQ(mc.io().Prompts()[2].RowText(45), "   Press <ENTER>...");
}

// The room's highlighted words are marked, for a screen without colours
// to set them apart; nothing else of the screen is, the blanks between
// them and the text after the room included.
TEST(PresenterTest, OnlyTheRoomsHighlightedWordsAreMarked) {
  MemoryConsole mc;
  ScreenPresenter presenter{mc.console};
  mc.console.SetAttribute(kBrightGreen);
  mc.console.ClearScreen();
  Room bank = Named("Bank");
  bank.description = "The #vault, a #key-ring.\n#Gold here.\n*";
  presenter.ShowRoom(bank);
  presenter.SayAnswer("Nothing happens.");
  std::vector<std::string> marked;
  for (int row = 0; row < kScreenHeight; ++row) {
    for (int col = 0; col < kScreenWidth; ++col) {
      if (mc.screen().At(col, row).marked) marked.push_back(mc.screen().Text(col, row, 1));
    }
  }
  std::string letters;
  for (const std::string& ch : marked) letters += ch;
  EXPECT_EQ(letters, "vaultkeyGold");
  EXPECT_EQ(mc.screen().RowText(3), "The vault, a key-ring.");
}

TEST(PresenterTest, StatusLinesGreenWithHighlightsBlankingTheirRows) {
  MemoryConsole mc;
  ScreenPresenter presenter{mc.console};
  mc.console.SetCursor(Coord{0, 36});
  mc.console.Write(std::string(90, 'x'));  // left over from an earlier answer
  const StatusRow seen{.text = "A shady looking {man} is here.\n"};
  const StatusRow open{.text = "Your {buddy }sits."};
  presenter.ShowStatus(RoomStatus{.rows = {&seen, &open}});
  const Screen& screen = mc.screen();
  EXPECT_EQ(screen.RowText(35), "A shady looking man is here.");
  EXPECT_EQ(screen.RowText(36), "Your buddy sits.");
  EXPECT_EQ(screen.At(0, 35).attr, kBrightGreen);
  EXPECT_EQ(screen.At(16, 35).attr, kBrightWhite);
  EXPECT_EQ(screen.At(19, 35).attr, kBrightGreen);
  EXPECT_EQ(screen.At(5, 36).attr, kBrightWhite);
  EXPECT_EQ(screen.At(11, 36).attr, kBrightGreen);
  EXPECT_EQ(screen.At(60, 36).attr, kBrightGreen);  // the rest of the row blanked
  EXPECT_TRUE(mc.io().Pauses().empty());
}

TEST(PresenterTest, KillerStrikesWithThreeBeatsAndALastPause) {
  MemoryConsole mc;
  ScreenPresenter presenter{mc.console};
  const StatusRow killer{.text = "A man.\nDIE!!\n", .deathSound = "BANG!\n"};
  presenter.ShowStatus(RoomStatus{.rows = {&killer}, .killer = &killer});
  const Screen& screen = mc.screen();
  EXPECT_EQ(screen.RowText(35), "A man.");
  EXPECT_EQ(screen.RowText(36), "DIE!!");
  for (int row = 37; row < 40; ++row) EXPECT_EQ(screen.RowText(row), "BANG!") << row;
  EXPECT_EQ(screen.RowText(40), "");
  EXPECT_EQ(mc.io().Pauses(), (std::vector<int>{400, 400, 400, 2000}));
}

// On a cleared screen in the colours in force, one line read; the morning
// starts on a cleared screen.
TEST(PresenterTest, DeathPassageThenYouDiedAndAFreshEnter) {
  MemoryConsole mc;
  ScreenPresenter presenter{mc.console};
  mc.console.Write("the room");
  mc.console.SetAttribute(kBrightGreen);
  mc.io().Type("\n");
  mc.io().Type("unread\n");
  presenter.ShowDeath("Darkness.\n");
  ASSERT_EQ(mc.io().Prompts().size(), 1u);
  const Screen& shown = mc.io().Prompts()[0];
  EXPECT_EQ(shown.RowText(0), "Darkness.");
  EXPECT_EQ(shown.At(0, 0).attr, kBrightGreen);
  EXPECT_EQ(shown.RowText(42), "You DIED!!!!");
  EXPECT_EQ(shown.RowText(43), "Press <ENTER>...");
  EXPECT_TRUE(testing::ScreenBlank(mc.screen()));
  EXPECT_EQ(mc.io().UnreadBursts(), 1);
}

// At the column where the last placed print went: here the typed line's,
// left by the prompt.
TEST(PresenterTest, EndingThatRestartsAsksAtItsRowUnderTheLastColumn) {
  MemoryConsole mc;
  ScreenPresenter presenter{mc.console};
  mc.io().Type("wait\n");
  presenter.AskCommand({}, 19);
  mc.console.Write("an answer");
  mc.io().Type("\n");
  presenter.TellEnding(Ending{"The news.\n", Aftermath::kRestart});
  ASSERT_EQ(mc.io().Prompts().size(), 2u);
  const Screen& shown = mc.io().Prompts()[1];
  EXPECT_EQ(shown.RowText(0), "The news.");
  EXPECT_EQ(shown.At(0, 0).attr, kYellow);
  EXPECT_EQ(shown.RowText(45), "   Press <ENTER>...");
  EXPECT_TRUE(mc.io().Pauses().empty());
  // The day starts again on a cleared screen.
  EXPECT_TRUE(testing::ScreenBlank(mc.screen()));
}

// A dying player earns no ending: only the screen is cleared.
TEST(PresenterTest, NoEndingOnlyClears) {
  MemoryConsole mc;
  ScreenPresenter presenter{mc.console};
  mc.console.Write("the last answer");
  presenter.TellEnding(std::nullopt);
  EXPECT_TRUE(testing::ScreenBlank(mc.screen()));
  EXPECT_EQ(mc.io().Kept().size(), 1u);
  EXPECT_TRUE(mc.io().Prompts().empty());
}

TEST(PresenterTest, EndingWithoutCreditsSaysTheGameIsOver) {
  MemoryConsole mc;
  ScreenPresenter presenter{mc.console};
  mc.io().Type("\n");
  presenter.TellEnding(Ending{"Rest now.\n", Aftermath::kNoCredits});
  ASSERT_EQ(mc.io().Prompts().size(), 1u);
  EXPECT_EQ(mc.io().Prompts()[0].RowText(1), "Press <ENTER> Your Game is now over...");
  EXPECT_TRUE(mc.io().Pauses().empty());
}

// ------------------------------------------------- the rules' results

using testing::kTakeInk;
using testing::kTakeRow;

class DrawnResultTest : public testing::ClearedForAnswer {};

// ---------------------------------------------------------------- wrapping

// The answer of a use is wrapped from the cursor.
class PrintWrappedTest : public DrawnResultTest {
 protected:
  void PrintWrapped(std::string_view message) {
    presenter.ShowUse({.handled = true, .message = std::string(message)});
  }
};

TEST_F(PrintWrappedTest, PillsMessageBreaksAfterYour) {
  PrintWrapped(
      "You remove the pills from the mirror, wondering what consequences your actions "
      "may have.");
  EXPECT_EQ(PrintedLines(mc.screen(), kTakeRow, kTakeInk),
            (std::vector<std::string>{
                "You remove the pills from the mirror, wondering what consequences your ",
                "actions may have."}));
  EXPECT_EQ(mc.screen().At(70, kTakeRow), (Cell{' ', kTakeInk}));
  EXPECT_EQ(mc.screen().At(71, kTakeRow).attr, kBlackOnBlack);
  // No line break after the last line.
  EXPECT_EQ(mc.screen().Cursor(), (Coord{17, kTakeRow + 1}));
}

TEST_F(PrintWrappedTest, SeventyFiveCharactersStayOnOneLine) {
  const std::string message = std::string(40, 'a') + " " + std::string(34, 'b');
  ASSERT_EQ(message.size(), 75u);
  PrintWrapped(message);
  EXPECT_EQ(PrintedLines(mc.screen(), kTakeRow, kTakeInk), std::vector<std::string>{message});
  EXPECT_EQ(mc.screen().Cursor(), (Coord{75, kTakeRow}));
}

TEST_F(PrintWrappedTest, SeventySixCharactersBreakAtTheLastSpaceInReach) {
  // The space at index 75 is out of reach; the one at 40 is taken.
  const std::string message = std::string(40, 'a') + " " + std::string(34, 'b') + " c";
  ASSERT_EQ(message.size(), 77u);
  PrintWrapped(message);
  EXPECT_EQ(PrintedLines(mc.screen(), kTakeRow, kTakeInk),
            (std::vector<std::string>{std::string(40, 'a') + " ", std::string(34, 'b') + " c"}));
}

TEST_F(PrintWrappedTest, SpaceAtIndex74EndsAFullLine) {
  PrintWrapped(
      "Feeling inspired, you try to juggle the bowling pin.  Unsurprisingly, it flies out "
      "of your hands.  You try to find where it landed, but it seems to have completely "
      "disappeared.  Your juggling show has become a magic show!");
  EXPECT_EQ(PrintedLines(mc.screen(), kTakeRow, kTakeInk),
            (std::vector<std::string>{
                "Feeling inspired, you try to juggle the bowling pin.  Unsurprisingly, it ",
                "flies out of your hands.  You try to find where it landed, but it seems to ",
                "have completely disappeared.  Your juggling show has become a magic show!"}));
  EXPECT_EQ(mc.screen().Cursor(), (Coord{73, kTakeRow + 2}));
}

TEST_F(PrintWrappedTest, BreakInADoubleSpaceKeepsBothBlanksOnTheLine) {
  PrintWrapped(std::string(72, 'x') + "  " + std::string(10, 'y'));
  EXPECT_EQ(PrintedLines(mc.screen(), kTakeRow, kTakeInk),
            (std::vector<std::string>{std::string(72, 'x') + "  ", std::string(10, 'y')}));
}

TEST_F(PrintWrappedTest, TextWithoutSpacesIsCutEvery75Characters) {
  PrintWrapped(std::string(200, 'z'));
  EXPECT_EQ(
      PrintedLines(mc.screen(), kTakeRow, kTakeInk),
      (std::vector<std::string>{std::string(75, 'z'), std::string(75, 'z'), std::string(50, 'z')}));
}

TEST_F(PrintWrappedTest, EmptyMessagePrintsNothing) {
  PrintWrapped("");
  EXPECT_TRUE(PrintedLines(mc.screen(), kTakeRow, kTakeInk).empty());
  EXPECT_EQ(mc.screen().Cursor(), (Coord{0, kTakeRow}));
}

// ------------------------------------------------------------- the watch

struct WatchCase {
  int hour, minute;
  const char* text;
};

void PrintTo(const WatchCase& c, std::ostream* os) {
  *os << c.hour << ":" << c.minute << " '" << c.text << "'";
}

class Watch : public ::testing::TestWithParam<WatchCase> {};

TEST_P(Watch, ReadsInTwelveHourTime) {
  MemoryConsole mc;
  Clock clock;
  clock.AddHours(GetParam().hour - 9);
  clock.AddMinutes(GetParam().minute);
  ScreenPresenter presenter{mc.console};
  presenter.ShowWatch(clock);
  std::string text = GetParam().text;
  EXPECT_EQ(mc.screen().RowText(21), text.substr(0, text.size() - 1));
  EXPECT_EQ(mc.screen().At(static_cast<int>(text.size()) - 1, 21).attr, kBlackOnRed);
  EXPECT_EQ(mc.screen().Cursor(), (Coord{static_cast<short>(text.size()), 21}));
  EXPECT_EQ(mc.screen().Title(), "Tarrow");
}

INSTANTIATE_TEST_SUITE_P(Times, Watch,
                         ::testing::Values(WatchCase{9, 0, " Your watch says: 9:00 am "},
                                           WatchCase{13, 5, " Your watch says: 1:05 pm "},
                                           WatchCase{12, 30, " Your watch says: 12:30 pm "},
                                           WatchCase{16, 7, " Your watch says: 4:07 pm "},
                                           WatchCase{10, 59, " Your watch says: 10:59 am "},
                                           WatchCase{11, 10, " Your watch says: 11:10 am "},
                                           WatchCase{24, 0, " Your watch says: 12:00 pm "}));

TEST(Watch, FailedQueryPrintsNothing) {
  MemoryConsole mc;
  Clock clock;
  mc.io().FailQueries(1);
  ScreenPresenter presenter{mc.console};
  presenter.ShowWatch(clock);
  EXPECT_EQ(mc.screen().RowText(21), "");
  EXPECT_EQ(mc.screen().Title(), "");
}

// ------------------------------------------------- one test per result

// A room entered is drawn with the entry line; nothing is said at row 25.
TEST_F(DrawnResultTest, MoveIntoARoom) {
  const MoveResult move{.room = "Hall", .entered = true};
  presenter.ShowMove(move, Named("Hall"), EntryLine(move, 3));
  EXPECT_EQ(mc.screen().RowText(0), "[ Hall ]");
  EXPECT_EQ(mc.screen().RowText(23), "You just entered the Hall from the west.");
  EXPECT_EQ(mc.screen().RowText(25), "");
}

// A refusal that shows the room again clears the screen first; the other
// refusals are told on the screen as it is.
TEST_F(DrawnResultTest, RefusalsBelowTheRoomOrAlone) {
  mc.console.Write("left over");
  presenter.ShowMove({.room = "Alley", .refusal = gate_text::kLocked, .showsRoomAgain = true},
                     Named("Alley"), "");
  EXPECT_EQ(mc.screen().RowText(0), "[ Alley ]");
  EXPECT_EQ(mc.screen().RowText(kTakeRow), "");
  EXPECT_EQ(mc.screen().RowText(25), "The Door is locked");
  EXPECT_EQ(mc.screen().RowText(23), "");

  mc.console.ClearScreen();
  presenter.ShowMove({.room = "Lobby", .refusal = gate_text::kGuard}, Named("Lobby"), "");
  EXPECT_EQ(mc.screen().RowText(0), "");
  EXPECT_EQ(mc.screen().RowText(25), "A big guard looms over you as you try to pass.");
  EXPECT_EQ(mc.screen().RowText(26),
            "He asks who you are, and before you can answer you back off,");
  EXPECT_EQ(mc.screen().RowText(27),
            "and turn around. The guard desists and continues to watch the door.");
  EXPECT_EQ(mc.screen().RowText(23), "");
}

TEST_F(DrawnResultTest, TakeTellsWhatWasTakenOrThatNothingWas) {
  presenter.ShowTake({.handled = true, .message = "You get Pong out of the box.", .minutes = 5});
  EXPECT_EQ(PrintedLines(mc.screen(), kTakeRow, kTakeInk),
            std::vector<std::string>{"You get Pong out of the box."});
  mc.console.SetCursor(Coord{0, kTakeRow + 2});
  presenter.ShowTake({});
  EXPECT_EQ(mc.screen().RowText(kTakeRow + 2), "What would that accomplish????");
  EXPECT_EQ(mc.screen().Cursor(), (Coord{0, kTakeRow + 3}));
}

TEST_F(DrawnResultTest, UseIsWrappedFromTheCursor) {
  mc.console.SetCursor(Coord{0, layout::kUseAnswerRow});
  presenter.ShowUse({.handled = true,
                     .message =
                         "You shake a pill out of the container and swallow it dry.  You feel a "
                         "little woozy.  Later, you wake up.",
                     .minutes = 90});
  EXPECT_EQ(PrintedLines(mc.screen(), layout::kUseAnswerRow, kTakeInk),
            (std::vector<std::string>{
                "You shake a pill out of the container and swallow it dry.  You feel a ",
                "little woozy.  Later, you wake up."}));
}

struct LookShown {
  LookAnswer answer;
  const char* row26;
  Attribute first;  // the attribute of the first cell of row 26
};

TEST_F(DrawnResultTest, LookAnswersOfEachKind) {
  mc.console.SetAttribute(kYellow);
  const std::vector<LookShown> cases = {
      {{.kind = LookAnswer::Kind::kNotListed}, "That isn't here to look at!", kYellow},
      {{.kind = LookAnswer::Kind::kNoSection}, "Is that even here to look at?", kBrightBlue},
      {{.kind = LookAnswer::Kind::kText, .text = "A #red door."}, "A red door.", kBrightBlue},
  };
  for (const LookShown& c : cases) {
    mc.console.ClearScreen();
    presenter.ShowLook(c.answer);
    EXPECT_EQ(mc.screen().RowText(kTakeRow), c.row26);
    EXPECT_EQ(mc.screen().At(0, kTakeRow).attr, c.first);
  }
  // The highlighted word in bright white up to the blank.
  EXPECT_EQ(mc.screen().At(2, kTakeRow).attr, kBrightWhite);
  EXPECT_EQ(mc.screen().At(5, kTakeRow).attr, kBrightBlue);
  const Screen before = mc.screen();
  presenter.ShowLook({.kind = LookAnswer::Kind::kNothing});
  EXPECT_EQ(mc.screen(), before);
}

// A use of a fixed thing that is refused is told under the frame in the
// colour in force (and does not happen).
TEST_F(DrawnResultTest, SceneryRefusalsUnderTheFrame) {
  mc.console.SetAttribute(kBrightWhite);
  EXPECT_TRUE(presenter.ShowSceneryUse({.kind = SceneryUse::Kind::kNothingUsable}));
  EXPECT_EQ(mc.screen().RowText(25), "Their isn't anything here to use.");
  EXPECT_EQ(mc.screen().At(0, 25).attr, kBrightWhite);
  mc.console.ClearScreen();
  EXPECT_TRUE(presenter.ShowSceneryUse({.kind = SceneryUse::Kind::kNotListed}));
  EXPECT_EQ(mc.screen().RowText(25), "You cannot use that!");
  EXPECT_EQ(mc.screen().Cursor(), (Coord{20, 25}));
  for (int row = 26; row < kScreenHeight; ++row) EXPECT_EQ(mc.screen().RowText(row), "") << row;
}

// A thing used: its text from the answer row in bright green, the braced
// word in bright white, then its page (here the chest's cartridges).
TEST_F(DrawnResultTest, SceneryAnswerWithItsHighlightAndPage) {
  static constexpr SceneryRow kRow{
      .words = "chest", .text = "In the {old} chest:\n", .page = SceneryPage::kChest};
  const SceneryUse use{
      .kind = SceneryUse::Kind::kListed, .row = &kRow, .chest = {item::kPong, item::kPitfall}};
  EXPECT_TRUE(presenter.ShowSceneryUse(use));
  EXPECT_EQ(mc.screen().RowText(kTakeRow), "In the old chest:");
  EXPECT_EQ(mc.screen().RowText(kTakeRow + 1), "Pong");
  EXPECT_EQ(mc.screen().RowText(kTakeRow + 2), "Pitfall");
  EXPECT_EQ(mc.screen().At(16, kTakeRow).attr, kBrightGreen);
  EXPECT_EQ(mc.screen().At(6, kTakeRow + 2).attr, kBrightGreen);
  EXPECT_EQ(mc.screen().At(6, kTakeRow).attr, kBrightGreen);
  EXPECT_EQ(mc.screen().At(7, kTakeRow).attr, kBrightWhite);
  EXPECT_EQ(mc.screen().At(9, kTakeRow).attr, kBrightWhite);
  EXPECT_EQ(mc.screen().At(10, kTakeRow).attr, kBrightGreen);
  EXPECT_EQ(mc.screen().Cursor(), (Coord{7, kTakeRow + 2}));
}

// Nothing is drawn when the screen cannot be placed (the use then does
// not happen), or when no row of the thing holds now; when the answer's row
// cannot be placed, only the colour is set.
TEST_F(DrawnResultTest, SceneryAnswerNotShown) {
  static constexpr SceneryRow kRow{.words = "bed", .text = "You lay down."};
  mc.io().FailQueries(1);
  EXPECT_FALSE(presenter.ShowSceneryUse({.kind = SceneryUse::Kind::kListed, .row = &kRow}));
  mc.io().FailQueries(1, 1);
  EXPECT_FALSE(presenter.ShowSceneryUse({.kind = SceneryUse::Kind::kListed, .row = &kRow}));
  EXPECT_EQ(mc.screen().CurrentAttribute(), kBrightGreen);
  const SceneryUse nothingHolds{.kind = SceneryUse::Kind::kListed};
  EXPECT_TRUE(presenter.ShowSceneryUse(nothingHolds));
  EXPECT_FALSE(nothingHolds.Happens());
  for (int row = 0; row < kScreenHeight; ++row) EXPECT_EQ(mc.screen().RowText(row), "") << row;
}

TEST_F(DrawnResultTest, DestinationAskedUnderTheMenu) {
  mc.io().Type("d\n");
  EXPECT_EQ(presenter.AskDestination(World::DriveMenu(true)), std::optional<std::string>("d"));
  ASSERT_EQ(mc.io().Prompts().size(), 1u);
  EXPECT_EQ(mc.io().Prompts()[0].RowText(2), "You drive down the road a ways, stopping at the");
  EXPECT_EQ(mc.io().Prompts()[0].RowText(10), "(f) Drive to the restaurant.");
  EXPECT_EQ(mc.screen().Cursor(), (Coord{0, 16}));
  // Not shown, not taken.
  mc.io().FailQueries(1);
  mc.io().Type("d\n");
  EXPECT_EQ(presenter.AskDestination(World::DriveMenu(true)), std::nullopt);
}

// On the screen the watch, the wallet and the whole room always stand:
// asked for, the time is a short answer, and brief and verbose say that
// they change the plain lines only.
TEST(AskedOnTheScreen, TimeAndRoomDescriptionsAreShortAnswers) {
  MemoryConsole mc;
  ScreenPresenter presenter{mc.console};
  Clock clock;
  ASSERT_TRUE(testing::SetClock(clock, 14, 35));
  presenter.TellTime(clock, 123.5f);
  EXPECT_EQ(mc.screen().RowText(25), "Your watch says: 2:35 pm. Wallet: $123.50.");
  for (RoomDescriptions how : {RoomDescriptions::kVerbose, RoomDescriptions::kBrief}) {
    presenter.SetRoomDescriptions(how);
    EXPECT_EQ(mc.screen().RowText(25),
              "Every room is shown in full here; brief and verbose change the plain text "
              "(--plain).");
  }
}

}  // namespace
}  // namespace tarrow
