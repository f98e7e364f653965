/*
 * Plays turns of the game on a small test world against an in-memory console, then checks what the
 * player saw and what the turn cost. A test queues typed input first and then calls PlayTurn,
 * which takes that input at its prompts; the console keeps a copy of the screen at each prompt. A
 * command's answer therefore appears in the screen of the following turn's prompt, while the clock
 * read through CaptureDay has already moved on. One test replaces the in-memory console with a
 * pipe, to cover input read from a file.
 */
#include <gtest/gtest.h>

#include "game/game.h"
#include "present/screen_presenter.h"
#include "support/fixtures.h"
#include "support/game_day.h"
#include "support/system.h"

namespace tarrow {
namespace {

using testing::GameFilesDir;
using testing::MemoryConsole;

// A game on the small test world with the shipped command words.
class TurnTest : public ::testing::Test {
 protected:
  TurnTest() {
    // Cleared before and after loading, so the first turn starts from a blank screen whatever
    // loading drew.
    mc.console.ClearScreen();
    game.LoadFiles();
    mc.console.ClearScreen();
  }

  // Plays one turn with this line typed; the screen the player saw while
  // typing it is returned.
  Screen Play(const std::string& typed, int* result = nullptr) {
    // Typed before the turn is played, because PlayTurn treats an empty input as its end and
    // returns 1.
    mc.io().Type(typed + "\n");
    // The count taken before the turn is the index of the turn's first prompt, the one for the
    // command. Later prompts of the same turn, such as a page waiting for Enter, come after it and
    // are not returned. The screen thus shows the answer to the previous command, not to this one.
    std::size_t before = mc.io().Prompts().size();
    int r = game.PlayTurn();
    if (result != nullptr) *result = r;
    EXPECT_GT(mc.io().Prompts().size(), before);
    return mc.io().Prompts().at(before);
  }

  // The order of these members matters: the presenter is built on the console, and the game on the
  // presenter and the path of the files, so each must exist before the next.
  GameFilesDir files{testing::SmallWorld(), testing::ProjectFile("gamefiles/Cmds.txt")};
  MemoryConsole mc;
  ScreenPresenter presenter{mc.console};
  Game game{presenter, files.Path()};
};

// Checks length cells from col on a single row; the cell at col + length is not looked at.
void ExpectAttr(const Screen& screen, int col, int row, int length, Attribute attr) {
  for (int c = col; c < col + length; ++c) {
    EXPECT_EQ(screen.At(c, row).attr, attr) << "column " << c << ", row " << row;
  }
}

TEST_F(TurnTest, FirstTurnShowsThePorchScreen) {
  Screen shown = Play("wait");
  EXPECT_EQ(shown.RowText(0), "[ Porch ]");
  ExpectAttr(shown, 0, 0, 9, kYellow);
  EXPECT_EQ(shown.RowText(1), std::string(80, '*'));
  ExpectAttr(shown, 0, 1, 80, kYellow);
  EXPECT_EQ(shown.RowText(2), "");

  EXPECT_EQ(shown.RowText(3),
            "Good morning. Your newspaper lies on the porch, and the phone-line hums.");
  ExpectAttr(shown, 0, 3, 19, kBrightCyan);   // "Good morning. Your "
  ExpectAttr(shown, 19, 3, 9, kBrightGreen);  // "newspaper"
  ExpectAttr(shown, 28, 3, 1, kBrightCyan);
  ExpectAttr(shown, 56, 3, 5, kBrightGreen);  // "phone", up to the hyphen
  ExpectAttr(shown, 61, 3, 5, kBrightCyan);   // "-line"

  EXPECT_EQ(shown.RowText(20), std::string(80, '*'));
  ExpectAttr(shown, 0, 20, 80, kYellow);
  EXPECT_EQ(shown.Text(0, 21, 26), " Your watch says: 9:00 am ");
  ExpectAttr(shown, 0, 21, 26, kBlackOnRed);
  // Seventeen cells from column 63 end at column 79, so this wallet text closes flush with the
  // right edge.
  EXPECT_EQ(shown.Text(63, 21, 17), " Wallet: $500.00 ");
  ExpectAttr(shown, 63, 21, 17, kBlackOnRed);
  EXPECT_EQ(shown.RowText(22), ">>");
  // Three cells, though the text reads back as two: the blank after the arrows has the prompt's
  // colour too, and the cursor waits behind it in column 3.
  ExpectAttr(shown, 0, 22, 3, kBrightWhite);
  EXPECT_EQ(shown.RowText(24), std::string(80, '*'));
  ExpectAttr(shown, 0, 24, 80, kYellow);
  EXPECT_EQ(shown.RowText(49), std::string(80, '*'));
  ExpectAttr(shown, 0, 49, 80, kYellow);
  for (int row : {19, 23, 25, 35, 48}) EXPECT_EQ(shown.RowText(row), "") << row;

  EXPECT_EQ(shown.Cursor(), (Coord{3, 22}));
  EXPECT_EQ(shown.CurrentAttribute(), kBrightWhite);
  EXPECT_EQ(shown.Title(), "Tarrow");
}

// The room's long greeting belongs to the first turn only; the second turn in the same room shows
// a different text.
TEST_F(TurnTest, SecondTurnShowsThePorchRecord) {
  Play("wait");
  Screen shown = Play("wait");
  EXPECT_EQ(shown.RowText(0), "[ Porch ]");
  EXPECT_EQ(shown.RowText(3), "The porch again. A swing creaks.");
  EXPECT_EQ(game.CaptureDay().room, "Porch");
}

TEST_F(TurnTest, WaitPassesFiveMinutesAndSaysSo) {
  Play("wait");
  Screen shown = Play("wait");
  EXPECT_EQ(shown.RowText(25), "5 minutes have passed.");
  // The screen was taken before the second wait was carried out, so it reads 9:05, while the day
  // below already stands at 9:10.
  EXPECT_EQ(shown.Text(0, 21, 26), " Your watch says: 9:05 am ");
  EXPECT_EQ(game.CaptureDay().hour, 9);
  EXPECT_EQ(game.CaptureDay().minute, 10);
}

TEST_F(TurnTest, UnknownVerbIsNotAValidCommandAndCostsNoTime) {
  // Near misses count as unknown too: a leading blank, a capital inside a word and a word cut
  // short are not forgiven.
  for (const char* line : {"xyzzy", "", " wait", "nOrth", "wai", "1"}) {
    Play(line);
    // The wait is there to bring up the next prompt, whose screen holds the answer to the bad
    // line.
    Screen shown = Play("wait");
    EXPECT_EQ(shown.RowText(25), "That is not a valid command!") << "\"" << line << "\"";
  }
  EXPECT_EQ(game.CaptureDay().minute, 30);  // only the six waits counted
}

// Lines read from a file: a 20th character empties the line.
TEST_F(TurnTest, LongestLineIsNineteenCharacters) {
  mc.io().SetKeyboard(false);
  // The trailing blanks do not spoil the verb, so the clock moves to 9:05.
  Play(std::string("wait") + std::string(15, ' '));  // 19 characters: accepted
  EXPECT_EQ(game.CaptureDay().minute, 5);
  Play(std::string("wait") + std::string(16, ' '));  // 20: the line is dropped
  EXPECT_EQ(game.CaptureDay().minute, 5);
  EXPECT_EQ(Play("wait").RowText(25), "That is not a valid command!");
}

// At a keyboard the 20th character is refused with the bell: the line on
// screen is the line played.
TEST_F(TurnTest, KeyboardRefusesTheTwentiethCharacter) {
  const std::string nineteen = "wait" + std::string(15, 'x');
  // Four letters and fifteen x's fill the line; y and z are both refused in one run. What remains
  // still begins with "wait" and costs five minutes.
  mc.io().Type(nineteen + "yz\n");
  game.PlayTurn();
  EXPECT_EQ(mc.io().Bells(), 1);  // once for the run of refused keys
  ASSERT_EQ(mc.io().Prompts().size(), 1u);
  EXPECT_EQ(game.CaptureDay().minute, 5);
  // Room again after a deletion, and no bell for a line that fits.
  mc.io().TypeKeys({'w', 'a', 'i', 't', 8, 't', '\n'});
  // Code 8 deletes the first t and the next t puts it back, so the line played is "wait" again.
  game.PlayTurn();
  EXPECT_EQ(mc.io().Bells(), 1);
  // A refusal after an accepted key rings again.
  mc.io().Type(nineteen + "y" + std::string(1, 8) + "zz\n");
  // The y is refused and rings; the deletion leaves 18 characters, so the first z fits and the
  // second is refused and rings again. That makes three bells in all.
  game.PlayTurn();
  EXPECT_EQ(mc.io().Bells(), 3);
  EXPECT_EQ(game.CaptureDay().minute, 15);
}

TEST_F(TurnTest, RestOfAnOverlongLineIsNotReadAsTheNextCommand) {
  mc.io().Type("xxxxxxxxxxxxxxxxxxxxwait\n");
  game.PlayTurn();
  mc.io().Type("wait\n");
  game.PlayTurn();
  // Only the second turn's wait counts; had the tail of the long line been played as a command,
  // the clock would show 10.
  EXPECT_EQ(game.CaptureDay().minute, 5);
}

TEST_F(TurnTest, TypeAheadBeforeThePromptIsDiscarded) {
  mc.io().Type("wait\nwait\nwait\n");  // typed in one burst
  game.PlayTurn();
  mc.io().Type("inv\n");
  // A burst of its own, to answer the backpack page's wait for Enter.
  mc.io().Type("\n");
  game.PlayTurn();
  EXPECT_EQ(game.CaptureDay().minute, 5);
  EXPECT_EQ(mc.io().Prompts().back().RowText(0), "You set you backpack down, and open it up.");
}

// Moves read from a file saved with Windows line ends: each "\r\n" ends
// one line, and a tab is an ordinary character of the line (no blank: the
// verb takes it all).
TEST(TurnFromAFile, WindowsLineEndsAndTabs) {
  int pipeFds[2];
  ASSERT_TRUE(testing::system::MakePipe(pipeFds));
  const std::string moves = "wait\r\nwait\r\nlook\tswing\r\n";
  ASSERT_TRUE(testing::system::WriteAll(pipeFds[1], moves));
  // With the writing end closed, the reader meets the end of the file after the third line instead
  // of waiting for more.
  testing::system::Close(pipeFds[1]);
  int sink = testing::system::OpenDiscard();
  ASSERT_GE(sink, 0);
  {
    // The inner scope destroys the game and its console before the descriptors they use are
    // closed.
    GameFilesDir files{testing::SmallWorld(), testing::ProjectFile("gamefiles/Cmds.txt")};
    TranscriptIo io(pipeFds[0], sink);
    Console console(io);
    ScreenPresenter presenter(console);
    Game game{presenter, files.Path()};
    game.LoadFiles();
    EXPECT_EQ(game.PlayTurn(), 0);
    EXPECT_EQ(game.PlayTurn(), 0);
    EXPECT_EQ(game.CaptureDay().minute, 10);
    // "look" begins the verb "look\tswing": a look, which takes no time.
    EXPECT_EQ(game.PlayTurn(), 0);
    EXPECT_EQ(game.CaptureDay().minute, 10);
    EXPECT_EQ(game.PlayTurn(), 1);  // the end of the file
  }
  testing::system::Close(sink);
  testing::system::Close(pipeFds[0]);
}

TEST_F(TurnTest, QuitEndsTheGame) {
  int result = 0;
  Play("wait", &result);
  EXPECT_EQ(result, 0);
  Play("quit", &result);
  EXPECT_EQ(result, 1);
  Play("q", &result);
  EXPECT_EQ(result, 1);
}

TEST_F(TurnTest, EndOfInputAtThePromptEndsTheGame) { EXPECT_EQ(game.PlayTurn(), 1); }

TEST_F(TurnTest, LastLineWithoutALineFeedStillCounts) {
  mc.io().Type("wait");
  // The end of the input finishes the line, so the wait is played; the next turn finds nothing
  // left and returns 1.
  EXPECT_EQ(game.PlayTurn(), 0);
  EXPECT_EQ(game.CaptureDay().minute, 5);
  EXPECT_EQ(game.PlayTurn(), 1);
}

TEST_F(TurnTest, BackpackPageListsWhatIsCarried) {
  mc.io().Type("inv\n");
  mc.io().Type("\n");
  game.PlayTurn();
  // Prompt 0 is the command's, prompt 1 the page's. The second inventory turn adds prompts 2 and 3
  // in the same way.
  const Screen empty = mc.io().Prompts().at(1);
  EXPECT_EQ(empty.RowText(0), "You set you backpack down, and open it up.");
  EXPECT_EQ(empty.RowText(1), "You see...");
  EXPECT_EQ(empty.RowText(2), "nothing.");
  EXPECT_EQ(empty.RowText(41), "Press <ENTER>...");
  for (int row : {3, 20, 21, 40}) EXPECT_EQ(empty.RowText(row), "") << row;
  EXPECT_EQ(mc.screen().RowText(0), "");  // cleared after Enter
  EXPECT_EQ(game.CaptureDay().minute, 0);

  // Items 0, 1 and 4 are listed as 1, 2 and 3: the page numbers its lines in sequence, not by
  // item.
  testing::Carry(game, {0});
  testing::Carry(game, {1});
  testing::Carry(game, {4});
  mc.io().Type("inventory\n");
  mc.io().Type("x\n");
  game.PlayTurn();
  const Screen& full = mc.io().Prompts().at(3);
  EXPECT_EQ(full.RowText(2), "1. Atari");
  EXPECT_EQ(full.RowText(3), "2. Frogger");
  EXPECT_EQ(full.RowText(4), "3. Idol");
  EXPECT_EQ(full.RowText(5), "");
  EXPECT_EQ(full.RowText(41), "Press <ENTER>...");
}

TEST_F(TurnTest, InGameHelpShowsItsBoxAndClearsAfterEnter) {
  mc.io().Type("?\n");
  mc.io().Type("whatever\n");
  game.PlayTurn();
  const Screen help = mc.io().Prompts().at(1);  // a copy: more turns follow
  EXPECT_EQ(help.RowText(0),
            "**********************************Help Screen**********************************");
  EXPECT_EQ(help.Text(0, 13, 79),
            "*                        restart                                              *");
  EXPECT_EQ(help.Text(0, 15, 79),
            "*                        quit Q                                               *");
  EXPECT_EQ(help.Text(0, 19, 79),
            "*         Stuck?  Try look, use, or take on a highlighted green item.         *");
  EXPECT_EQ(help.RowText(25), std::string(79, '*'));
  EXPECT_EQ(help.At(40, 10).attr, kBrightRed);
  // Black on black while the page waits, so characters written in the current colour would not
  // show; bright white is back once the page is cleared.
  EXPECT_EQ(help.CurrentAttribute(), kBlackOnBlack);
  EXPECT_EQ(mc.screen().RowText(0), "");
  EXPECT_EQ(mc.screen().CurrentAttribute(), kBrightWhite);
  EXPECT_EQ(game.CaptureDay().minute, 0);

  mc.io().Type("help\n");
  mc.io().Type("\n");
  game.PlayTurn();
  EXPECT_EQ(mc.io().Prompts().at(3).RowText(0), help.RowText(0));
}

TEST_F(TurnTest, WalletFollowsTheMoney) {
  // These amounts are exact in binary, so the comparisons with == below pick the right text. The
  // minus sign comes after the dollar sign.
  for (float money : {500.0f, 484.25f, -5.75f, 1005.0f}) {
    testing::SetMoney(game, money);
    Screen shown = Play("wait");
    std::string expected = " Wallet: $" +
                           std::string(money == 500.0f    ? "500.00"
                                       : money == 484.25f ? "484.25"
                                       : money == -5.75f  ? "-5.75"
                                                          : "1005.00") +
                           " ";
    EXPECT_EQ(shown.Text(63, 21, static_cast<int>(expected.size())), expected);
  }
}

TEST_F(TurnTest, FailedScreenQueryLeavesOutTheWatchAndWallet) {
  mc.io().Type("wait\n");
  mc.io().FailQueries(2);  // the watch's query and the wallet's
  game.PlayTurn();
  const Screen& shown = mc.io().Prompts().back();
  // Only the status row suffers: the room's title is still drawn and the turn goes on to its
  // prompt.
  EXPECT_EQ(shown.RowText(21), "");
  EXPECT_EQ(shown.RowText(0), "[ Porch ]");
}

}  // namespace
}  // namespace tarrow
