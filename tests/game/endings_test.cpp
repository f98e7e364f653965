/*
 * Plays the end of the day through a Game and a ScreenPresenter on an in-memory console, then
 * compares the screens recorded at the waits, the pauses and the day the game holds afterwards.
 * The tests set up the day and queue the typed lines first, then call PlayTurn or TellEnding,
 * because the call reads its answers from that queue. One table of cases drives three tests: the
 * ending told within a turn, the same ending with the input gone, and EndingFor by itself. A line
 * left over in the queue shows that the call read no more than its waits needed. The last part
 * checks what a restart clears and what it keeps.
 */
#include "story/endings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "present/screen_presenter.h"
#include "story/credits.h"
#include "story/passages.h"
#include "support/fixtures.h"
#include "support/game_day.h"
#include "support/world_files.h"

namespace tarrow {
namespace {

using testing::GameFilesDir;
using testing::Lines;
using testing::MemoryConsole;
using testing::MorningRecord;
using testing::RoomRecord;
using testing::TrimRight;

// Holds "Bank", "bank" and "BankLobby" side by side, so the cases can show that an ending depends
// on the exact room name, case included.
const std::string kEndingsWorld =
    MorningRecord() +
    RoomRecord({.name = "Bank", .description = "The Fourteenth National Bank.\n"}) +
    testing::PlainRooms({"Porch", "BankLobby", "bank", "DowntownMain", "Hideout"});

// "restart" and "sleep" carry the same number, so RestartCommandTest can run both words through
// one set of expectations.
constexpr std::string_view kEndingsCommands = "wait 9\nquit 10\nrestart 13\nsleep 13\n";

// A page slides in by one line per pause, so this number also fixes the counts below: 26 pauses
// for the names, one for the hold and 26 for the end page make 53.
constexpr int kPageLines = 26;

// Expects `text` on the screen from row 0, every printed line in `attr`;
// returns the row after it.
int ExpectPassage(const Screen& screen, std::string_view text, Attribute attr) {
  // Row i of the screen is compared with line i of the passage, so a passage wrapped or shifted by
  // the presenter fails here.
  const std::vector<std::string> lines = Lines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int row = static_cast<int>(i);
    EXPECT_EQ(screen.RowText(row), TrimRight(lines[i])) << "row " << row;
    // Runs over the untrimmed line: blanks at the end of a line are left out of the text
    // comparison above, but their colour is still checked.
    for (int col = 0; col < static_cast<int>(lines[i].size()); ++col) {
      EXPECT_EQ(screen.At(col, row).attr, attr) << "row " << row << " column " << col;
    }
  }
  // Counts line feeds rather than lines, which gives the row where the next output starts.
  // "a\nb\n" gives 2, the row below "b"; without the last line feed it would give 1, the row "b"
  // stands on.
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// The second page of the credits: "The End" and the thanks.
std::vector<std::string> TheEndLines() {
  // Starts as 26 empty lines; the rows not filled in below must stay blank on the screen.
  std::vector<std::string> lines(kPageLines);
  for (std::size_t i = 0; i < passages::kTheEndBanner.size(); ++i) {
    lines[4 + i] = std::string(passages::kTheEndBanner[i]);
  }
  // The leading blanks are part of the expected text, since the row is compared from column 0.
  lines[23] = "                      Thank You For Playing Press <Enter>";
  return lines;
}

// In milliseconds: 26 x 100 for the names, 4000 while they stand, 26 x 100 for the end page, 9200
// in all when nobody presses Enter.
std::vector<int> CreditsPauses() {
  std::vector<int> pauses(kPageLines, 100);
  pauses.push_back(4000);
  pauses.insert(pauses.end(), kPageLines, 100);
  return pauses;
}

// The frame of a sliding page that starts with line `first` at the top.
void ExpectFrame(const Screen& frame, const std::vector<std::string>& page, int first,
                 Attribute attr) {
  for (int row = 0; row < kScreenHeight; ++row) {
    const int line = first + row;
    const std::string expected = line < kPageLines ? TrimRight(page[line]) : "";
    // A failed ASSERT leaves this helper at its first mismatch but not the test that called it;
    // the caller goes on to its next frame.
    ASSERT_EQ(frame.RowText(row), expected) << "frame from line " << first << ", row " << row;
    for (int col = 0; col < static_cast<int>(expected.size()); ++col) {
      // A blank shows no foreground colour, so its attribute is left unchecked.
      if (expected[col] != ' ') {
        ASSERT_EQ(frame.At(col, row).attr, attr) << "row " << row << " column " << col;
      }
    }
  }
}

// Gives each test a new console, game folder, presenter and game, so nothing typed or changed in
// one test reaches another.
class EndOfTheDayTest : public ::testing::Test {
 protected:
  void SetUp() override { game.LoadFiles(); }
  testing::MemoryIo& io() { return mc.io(); }
  const Screen& screen() const { return mc.screen(); }

  // The order of these members matters: they are built from top to bottom, the presenter takes the
  // console, and the game takes the presenter and the path of the files. Moving game up would hand
  // it objects not yet built.
  MemoryConsole mc;
  GameFilesDir files{kEndingsWorld, kEndingsCommands};
  ScreenPresenter presenter{mc.console};
  Game game{presenter, files.Path()};
};

// ---------------------------------------------------------------------------
// The credits after an ending that wins

TEST_F(EndOfTheDayTest, CreditsSlideInNamesThenTheEndAndWaitInTheDark) {
  // Has to come before TellEnding, since the frames are gathered while it runs.
  io().RecordFrames(true);
  // Three bursts for two waits: this one answers the game-over line, "bye" answers the end page,
  // and "unread" must still be there at the end.
  io().Type("\n");
  io().Type("bye\n");
  io().Type("unread\n");
  presenter.TellEnding(Ending{"Won.\n", Aftermath::kCredits});

  EXPECT_EQ(io().Pauses(), CreditsPauses());
  // The game-over line's wait, 53 pauses and the wait of the last page.
  ASSERT_EQ(io().Frames().size(), 2u * kPageLines + 3u);
  // Drops the frame of the game-over line, so that index k is the k-th frame of the credits: 0 to
  // 25 the names sliding in, 26 the names held, 27 to 52 the end page sliding in, 53 its wait.
  const std::vector<Screen> frames(io().Frames().begin() + 1, io().Frames().end());

  const auto& names = EndCreditsPage();
  const std::vector<std::string> namePage(names.begin(), names.end());
  for (int k = 0; k < kPageLines; ++k) {
    // Frame k shows the page from line 25 - k; the last, whole, in cyan.
    ExpectFrame(frames[static_cast<std::size_t>(k)], namePage, kPageLines - 1 - k,
                k == kPageLines - 1 ? kBrightCyan : kBrightBlue);
  }
  // Same picture as frame 25, which already showed the page whole and in cyan; only the pause that
  // follows is longer.
  ExpectFrame(frames[kPageLines], namePage, 0, kBrightCyan);  // held for four seconds
  const std::vector<std::string> endPage = TheEndLines();
  // The end page is cyan from its first frame, unlike the names, which stay blue until they are
  // whole.
  for (int k = 0; k < kPageLines; ++k) {
    ExpectFrame(frames[static_cast<std::size_t>(kPageLines + 1 + k)], endPage, kPageLines - 1 - k,
                kBrightCyan);
  }

  // Waiting for Enter with the typing hidden; white again afterwards.
  ASSERT_EQ(io().Prompts().size(), 2u);
  EXPECT_EQ(io().Prompts()[1].CurrentAttribute(), kBlackOnBlack);
  // The page fills rows 0 to 25, so the answer lands on row 26. Its letters are in the cells, but
  // black on black keeps them from being seen.
  EXPECT_EQ(screen().RowText(kPageLines), "bye");
  EXPECT_EQ(screen().At(0, kPageLines).attr, kBlackOnBlack);
  EXPECT_EQ(mc.console.CurrentAttribute(), kBrightWhite);
  EXPECT_EQ(io().UnreadBursts(), 1);
}

// Enter pressed while the credits roll is not taken for the end page's
// Enter: the player gets to see "Thank You For Playing".
TEST_F(EndOfTheDayTest, EnterTypedWhileTheCreditsRollIsNotTheAnswer) {
  // Both line feeds come in one burst, so the second is already waiting when the credits start.
  io().Type("\n\n");  // Enter for the game-over line, and one more too early
  io().Type("seen\n");
  presenter.TellEnding(Ending{"Won.\n", Aftermath::kCredits});
  ASSERT_EQ(io().Prompts().size(), 2u);
  EXPECT_EQ(io().Prompts()[1].RowText(23),
            "                      Thank You For Playing Press <Enter>");
  // Had the early Enter answered the end page, "seen" would still be in the queue.
  EXPECT_EQ(io().UnreadBursts(), 0);
}

// Enter pressed while the names stand (the player has read them) moves on
// to the end page at once, which waits for an Enter of its own.
TEST_F(EndOfTheDayTest, EnterWhileTheNamesStandMovesOnToTheEndPage) {
  io().Type("\n");
  // Queued apart from the typed lines: it arrives during a pause, while no line is being asked
  // for.
  io().TypeDuringPause("\r");
  io().Type("bye\n");
  presenter.TellEnding(Ending{"Won.\n", Aftermath::kCredits});
  EXPECT_EQ(io().UnreadPauseBursts(), 0);
  ASSERT_EQ(io().Prompts().size(), 2u);
  EXPECT_EQ(io().Prompts()[1].RowText(23),
            "                      Thank You For Playing Press <Enter>");
  // "bye" was read too, so the key that cut the names short did not also answer the end page.
  EXPECT_EQ(io().UnreadBursts(), 0);
}

// Without motion both pages stand at once, in their last frames' colours,
// and the names stand as long, or until Enter.
TEST_F(EndOfTheDayTest, WithoutMotionTheCreditsStandAtOnce) {
  // The fixture's presenter is built without a motion setting, so this test needs a presenter of
  // its own, and with it a console whose frames and pauses start from nothing.
  MemoryConsole still;
  ScreenPresenter stillPresenter{still.console, TitleMotion::kStill};
  still.io().RecordFrames(true);
  still.io().Type("\n");
  still.io().Type("bye\n");
  stillPresenter.TellEnding(Ending{"Won.\n", Aftermath::kCredits});
  // The two slides of 26 pauses are gone and only the hold of the names is left.
  EXPECT_EQ(still.io().Pauses(), std::vector<int>{4000});
  // The game-over line's wait, the names held, the end page's wait.
  ASSERT_EQ(still.io().Frames().size(), 3u);
  const auto& names = EndCreditsPage();
  ExpectFrame(still.io().Frames()[1], std::vector<std::string>(names.begin(), names.end()), 0,
              kBrightCyan);
  ExpectFrame(still.io().Frames()[2], TheEndLines(), 0, kBrightCyan);
  EXPECT_EQ(still.io().UnreadBursts(), 0);
}

// ---------------------------------------------------------------------------
// The ending, at the first step of the turn

enum class Then { kRestart, kCredits, kNoCredits, kEpilogue };

// One row of the table of endings, with what the player has taken and what must follow the
// passage.
struct EndingCase {
  // Counts from 1, while passages::kEndings counts from 0, hence the row - 1 in the tests. The
  // first eight cases follow 1 + 4 if not at the bank + 2 with the gun + 1 with the pills: at the
  // porch with the gun alone, 1 + 4 + 2 = 7.
  int row;  // 1 to 8
  const char* room;
  bool gun;
  bool pills;
  Then then;
};

// GoogleTest finds this by argument lookup and uses it to name a failing case; EndingRule prints
// its cases through it as well.
void PrintTo(const EndingCase& c, std::ostream* os) {
  *os << "row " << c.row << " in " << c.room << (c.gun ? " with gun" : "")
      << (c.pills ? " with pills" : "");
}

// The last four cases repeat rows 5 to 8 in other rooms, so a row number can occur twice and must
// not be taken as an index into this table.
const EndingCase kEndingCases[] = {
    {1, "Bank", false, false, Then::kRestart},
    {2, "Bank", false, true, Then::kRestart},
    {3, "Bank", true, false, Then::kCredits},
    {4, "Bank", true, true, Then::kEpilogue},
    {5, "Porch", false, false, Then::kRestart},
    {6, "Porch", false, true, Then::kRestart},
    {7, "Porch", true, false, Then::kNoCredits},
    {8, "Porch", true, true, Then::kEpilogue},
    // Anywhere but the bank is at home for the evening news; only "Bank"
    // exactly is the bank.
    {5, "BankLobby", false, false, Then::kRestart},
    {6, "bank", false, true, Then::kRestart},
    {7, "DowntownMain", true, false, Then::kNoCredits},
    {8, "Hideout", true, true, Then::kEpilogue},
};

class EndingRowTest : public EndOfTheDayTest, public ::testing::WithParamInterface<EndingCase> {
 protected:
  // Hides the fixture's SetUp, so it has to call it; without that call the game would have no
  // files loaded.
  void SetUp() override {
    EndOfTheDayTest::SetUp();
    io().RecordFrames(true);
  }
};

TEST_P(EndingRowTest, TellsItsPassageAndWhatFollows) {
  const EndingCase& c = GetParam();
  // Everything set from here on differs from a new morning, so a day that started again can be
  // told from one left alone, whichever of the two the case expects.
  testing::StandIn(game, c.room);
  testing::SetTime(game, 17, 0);
  testing::SetFlags(game, {flag::gunTaken}, c.gun ? 1 : 0);
  testing::SetFlags(game, {flag::pillsTaken}, c.pills ? 1 : 0);
  // The keys and the restaurant tip are set in every case: a restart must clear the first and keep
  // the second.
  testing::SetFlags(game, {flag::keysTaken}, 1);
  testing::SetFlags(game, {flag::restaurantKnown}, 1);
  testing::Carry(game, {3});
  // 42.5 has an exact float value, so the equality check at the end is reliable.
  testing::SetMoney(game, 42.5f);
  // The epilogue waits after the passage, after the epilogue and on the end page; the credits
  // after the passage and on the end page; the other endings after the passage alone.
  const int waits = c.then == Then::kEpilogue ? 3 : c.then == Then::kCredits ? 2 : 1;
  for (int i = 0; i < waits; ++i) io().Type("\n");
  // A day started again goes on to the turn's prompt.
  if (c.then == Then::kRestart) io().Type("look\n");
  io().Type("unread\n");

  const bool over = game.PlayTurn() == 1;

  EXPECT_EQ(io().UnreadBursts(), 1) << "one Enter for each wait";
  // A restarted day adds the prompt of its first turn: one wait and one prompt make 2, while a
  // game that is over has its waits and nothing else.
  ASSERT_EQ(io().Prompts().size(), static_cast<std::size_t>(waits) + (over ? 0 : 1));
  const Screen& told = io().Prompts()[0];
  const int after = ExpectPassage(told, passages::kEndings[c.row - 1], kYellow);

  switch (c.then) {
    case Then::kRestart:
      EXPECT_FALSE(over);
      for (int row = after; row < kScreenHeight; ++row) {
        // Row 45 holds the line that asks for Enter; between the passage and that row, and below
        // it, the screen must be empty.
        if (row != 45) {
          EXPECT_EQ(told.RowText(row), "") << "row " << row;
        }
      }
      EXPECT_EQ(told.RowText(45), "Press <ENTER>...");
      EXPECT_EQ(told.At(0, 45).attr, kYellow);
      // The same day again.
      EXPECT_EQ(game.CaptureDay().hour, 9);
      EXPECT_EQ(game.CaptureDay().minute, 0);
      // The turn went on into the morning after the restart. A restart command ends its turn
      // earlier, which is why the tests further down find "StartofGame" here.
      EXPECT_EQ(game.CaptureDay().room, "Porch");
      EXPECT_EQ(game.CaptureDay().money, 500.0f);
      EXPECT_EQ(game.CaptureDay().backpack.empty(), true);
      EXPECT_EQ(game.CaptureDay().flags[flag::gunTaken], 0);
      EXPECT_EQ(game.CaptureDay().flags[flag::pillsTaken], 0);
      EXPECT_EQ(game.CaptureDay().flags[flag::keysTaken], 0);
      EXPECT_EQ(game.CaptureDay().flags[flag::restaurantKnown], 1);
      EXPECT_TRUE(io().Pauses().empty());
      // Leaves the test, not just the switch: the checks after it expect the day as it was at
      // 17:00, which no longer holds after a restart.
      return;
    case Then::kCredits:
      EXPECT_TRUE(over);
      // A game that is over asks directly under the passage, so row 45 stays empty.
      EXPECT_EQ(told.RowText(after), "Press <ENTER> Your Game is now over...");
      EXPECT_EQ(told.RowText(45), "");
      EXPECT_EQ(io().Pauses(), CreditsPauses());
      EXPECT_EQ(io().Prompts()[1].RowText(23), TrimRight(TheEndLines()[23]));
      break;
    case Then::kNoCredits:
      EXPECT_TRUE(over);
      EXPECT_EQ(told.RowText(after), "Press <ENTER> Your Game is now over...");
      EXPECT_EQ(told.RowText(45), "");
      EXPECT_TRUE(io().Pauses().empty());
      break;
    case Then::kEpilogue: {
      EXPECT_TRUE(over);
      EXPECT_EQ(told.RowText(after), "Press <ENTER>...");
      EXPECT_EQ(told.RowText(45), "");
      // The epilogue has a screen to itself, starting again from row 0, which moves the end page
      // to the third prompt.
      const Screen& epilogue = io().Prompts()[1];
      const int end = ExpectPassage(epilogue, passages::kEpilogue, kYellow);
      EXPECT_EQ(epilogue.RowText(end), "Press <ENTER> Your Game is now over...");
      EXPECT_EQ(io().Pauses(), CreditsPauses());
      EXPECT_EQ(io().Prompts()[2].RowText(23), TrimRight(TheEndLines()[23]));
      break;
    }
  }
  // A won game is left as it was won.
  EXPECT_EQ(game.CaptureDay().hour, 17);
  EXPECT_EQ(game.CaptureDay().room, c.room);
  EXPECT_EQ(game.CaptureDay().money, 42.5f);
  EXPECT_NE(game.CaptureDay().backpack.empty(), true);
  EXPECT_EQ(game.CaptureDay().flags[flag::keysTaken], 1);
}

// Applies to every TEST_P of the suite, the one below included, so the 12 cases give 24 tests.
INSTANTIATE_TEST_SUITE_P(AllRows, EndingRowTest, ::testing::ValuesIn(kEndingCases));

// With the input gone every wait returns at once: each ending still ends.
TEST_P(EndingRowTest, EndsWhenTheInputHasEnded) {
  const EndingCase& c = GetParam();
  testing::StandIn(game, c.room);
  testing::SetTime(game, 17, 0);
  testing::SetFlags(game, {flag::gunTaken}, c.gun ? 1 : 0);
  testing::SetFlags(game, {flag::pillsTaken}, c.pills ? 1 : 0);
  io().Type("");
  EXPECT_EQ(game.PlayTurn(), 1);
  // A lost day starts again and only then finds no input for its prompt, so it reports the input
  // as the reason. The other endings are over before that matters and still report the game as
  // over.
  EXPECT_EQ(game.HowItEnded(),
            c.then == Then::kRestart ? Game::End::kInputEnded : Game::End::kGameOver);
  EXPECT_TRUE(mc.console.InputEnded());
}

// The whole turn: a won game ends the program before anything is drawn.
TEST_F(EndOfTheDayTest, WonGameEndsTheTurnLoop) {
  testing::StandIn(game, "Bank");
  testing::SetTime(game, 17, 0);
  // The gun without the pills at the bank is row 3, whose two waits take the two line feeds.
  testing::SetFlags(game, {flag::gunTaken}, 1);
  io().Type("\n");
  io().Type("\n");
  // A turn that went on to its prompt would read this line; it has to stay unread.
  io().Type("wait\n");
  EXPECT_EQ(game.PlayTurn(), 1);
  EXPECT_EQ(io().UnreadBursts(), 1);
}

TEST_F(EndOfTheDayTest, LostGameGoesOnWithTheMorningTurn) {
  testing::StandIn(game, "Bank");
  testing::SetTime(game, 17, 0);
  io().Type("\n");
  // Read within the same PlayTurn as the ending: the turn tells the passage, starts the day again
  // and then asks for a command.
  io().Type("wait\n");
  EXPECT_EQ(game.PlayTurn(), 0);
  ASSERT_EQ(io().Prompts().size(), 2u);
  const Screen& morning = io().Prompts()[1];
  EXPECT_EQ(morning.RowText(0), "[ Porch ]");
  EXPECT_EQ(morning.RowText(3), "Morning on the porch. The day starts over.");
  EXPECT_EQ(morning.Text(0, 21, 26), " Your watch says: 9:00 am ");
  // 17 characters from column 63 end at column 79, the last of the 80.
  EXPECT_EQ(morning.Text(63, 21, 17), " Wallet: $500.00 ");
  // The prompt above was recorded before the command ran, so it shows 9:00 while the day has
  // already moved on to 9:05.
  EXPECT_EQ(game.CaptureDay().minute, 5);
}

// ---------------------------------------------------------------------------
// RestartDay and the restart command

TEST_F(EndOfTheDayTest, RestartDayKeepsOnlyTheRestaurantTip) {
  // Both passes use the same game, so the second one also restarts a day that had been restarted
  // before.
  for (std::uint8_t known : {0, 1}) {
    SCOPED_TRACE("restaurantKnown " + std::to_string(known));
    // Sets every flag first and the tip afterwards; the other way round the loop would overwrite
    // the value under test.
    for (int n = 0; n < StoryFlags::kCount; ++n) testing::SetFlags(game, {n}, 1);
    testing::SetFlags(game, {flag::restaurantKnown}, known);
    testing::Carry(game, {1});
    // The same item a second time: the backpack must end up empty even with a duplicate in it.
    testing::Carry(game, {1});
    testing::Carry(game, {30});
    // A debt must be replaced by the morning's 500, not set off against it.
    testing::SetMoney(game, -12.75f);
    testing::StandIn(game, "Bank");
    testing::SetTime(game, 15, 20);
    io().Type("restart\n");

    game.PlayTurn();

    // Stops before restaurantKnown, the one flag checked against its own value below.
    for (int n = 0; n < flag::restaurantKnown; ++n) {
      EXPECT_EQ(game.CaptureDay().flags[n], 0) << "flag " << n;
    }
    EXPECT_EQ(game.CaptureDay().flags[flag::restaurantKnown], known);
    EXPECT_EQ(game.CaptureDay().backpack.empty(), true);
    EXPECT_EQ(game.CaptureDay().money, 500.0f);
    EXPECT_EQ(game.CaptureDay().room, "StartofGame");
    EXPECT_EQ(game.CaptureDay().hour, 9);
    EXPECT_EQ(game.CaptureDay().minute, 0);
  }
}

class RestartCommandTest : public EndOfTheDayTest,
                           public ::testing::WithParamInterface<const char*> {};

// Goes from 14:35 to exactly 9:00, so the command itself must not add minutes to the new day.
TEST_P(RestartCommandTest, StartsTheDayAgainAtNoCost) {
  testing::StandIn(game, "Bank");
  testing::SetTime(game, 14, 35);
  testing::SetFlags(game, {flag::idolTaken}, 1);
  testing::SetFlags(game, {flag::restaurantKnown}, 1);
  testing::Carry(game, {5});
  testing::SetMoney(game, 120.0f);
  io().Type(std::string(GetParam()) + "\n");
  // Meant for the second PlayTurn; the restart ends the first one without another prompt.
  io().Type("wait\n");

  EXPECT_EQ(game.PlayTurn(), 0);
  EXPECT_EQ(screen().RowText(42), "You just restarted the game!!!");
  // Nothing of the new day is drawn yet: the message stands alone until the next turn.
  for (int row = 0; row < kScreenHeight; ++row) {
    if (row != 42) {
      EXPECT_EQ(screen().RowText(row), "") << "row " << row;
    }
  }
  EXPECT_EQ(game.CaptureDay().hour, 9);
  EXPECT_EQ(game.CaptureDay().minute, 0);
  EXPECT_EQ(game.CaptureDay().room, "StartofGame");
  EXPECT_EQ(game.CaptureDay().flags[flag::idolTaken], 0);
  EXPECT_EQ(game.CaptureDay().flags[flag::restaurantKnown], 1);
  EXPECT_EQ(game.CaptureDay().backpack.empty(), true);
  EXPECT_EQ(game.CaptureDay().money, 500.0f);

  // The next turn shows the first screen of the day.
  EXPECT_EQ(game.PlayTurn(), 0);
  ASSERT_EQ(io().Prompts().size(), 2u);
  EXPECT_EQ(io().Prompts()[1].RowText(0), "[ Porch ]");
  EXPECT_EQ(io().Prompts()[1].RowText(3), "Morning on the porch. The day starts over.");
  EXPECT_EQ(io().Prompts()[1].Text(0, 21, 26), " Your watch says: 9:00 am ");
}

INSTANTIATE_TEST_SUITE_P(Verbs, RestartCommandTest, ::testing::Values("restart", "sleep"));

TEST_F(EndOfTheDayTest, RestartCommandWithoutTheScreenQueryRestartsSilently) {
  testing::StandIn(game, "Bank");
  testing::SetTime(game, 14, 35);
  testing::SetMoney(game, 120.0f);
  io().Type("restart\n");
  // The message needs a screen query to be shown. With the queries failing it is left out, but the
  // day must start again all the same.
  io().FailQueries(-1);
  EXPECT_EQ(game.PlayTurn(), 0);
  EXPECT_EQ(screen().RowText(42), "");
  EXPECT_EQ(game.CaptureDay().hour, 9);
  EXPECT_EQ(game.CaptureDay().money, 500.0f);
  EXPECT_EQ(game.CaptureDay().room, "StartofGame");
}

// ---------------------------------------------------------------------------
// EndingFor, the rule alone

TEST(EndingRule, EveryRowPicksItsPassageAndWhatFollows) {
  // Indexed by the value of Then, so both lists must keep the same order: Then::kEpilogue is 3 and
  // picks the fourth entry.
  const Aftermath kThen[] = {Aftermath::kRestart, Aftermath::kCredits, Aftermath::kNoCredits,
                             Aftermath::kEpilogue};
  for (const EndingCase& c : kEndingCases) {
    SCOPED_TRACE(::testing::PrintToString(c));
    StoryFlags flags;
    flags[flag::gunTaken] = c.gun ? 1 : 0;
    flags[flag::pillsTaken] = c.pills ? 1 : 0;
    const std::optional<Ending> ending = EndingFor(c.room, flags);
    // An ASSERT, because the lines below read through the optional, which must not be done when it
    // is empty.
    ASSERT_TRUE(ending.has_value());
    EXPECT_EQ(ending->passage, passages::kEndings[c.row - 1]);
    EXPECT_EQ(ending->then, kThen[static_cast<int>(c.then)]);
    // Dying comes before any ending: with this flag set, the same room and items that just gave a
    // passage must give none.
    flags[flag::playerDied] = 1;
    EXPECT_FALSE(EndingFor(c.room, flags).has_value()) << "no ending while dying";
  }
}

}  // namespace
}  // namespace tarrow
