/*
 * Runs the title, help and credits pages and whole games against a console held in memory. A test
 * queues the typed lines first, then makes the call, and afterwards looks at what was recorded: a
 * screen for each prompt in the order they were read, the pauses, the frames when recording was
 * switched on, and the screen as it was left. The first tests drive ScreenPresenter alone; the
 * later ones go through RunProgram or Game with data files of their own. Since prompts are picked
 * by index, a changed script of keys shifts the indexes checked after it.
 */
#include "app/program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <vector>

#include "game/game.h"
#include "game/saved_day.h"
#include "present/artwork.h"
#include "present/screen_presenter.h"
#include "present/title_page.h"
#include "story/clock.h"
#include "story/credits.h"
#include "support/fixtures.h"

namespace tarrow {
namespace {

using testing::GameFilesDir;
using testing::MemoryConsole;

// The help box as it must stand on rows 0 to 25, 79 columns wide, blanks included. Its first row
// also serves the RunProgram test below to recognise the help page.
const char* const kTitleHelpRows[26] = {
    "**********************************Help Screen**********************************",
    "*                                                                             *",
    "*                        Commands            Examples                         *",
    "*                                                                             *",
    "*                        north or N or n                                      *",
    "*                        south or S or s                                      *",
    "*                        east  or E or e                                      *",
    "*                        west  or W or w                                      *",
    "*                        inv                                                  *",
    "*                        look               look phone                        *",
    "*                        use                use phone or use frogger          *",
    "*                        take               take frogger                      *",
    "*                        wait                                                 *",
    "*                        restart or sleep                                     *",
    "*                        talk               talk whino                        *",
    "*                        quit or Q or q                                       *",
    "*                        ? or help          in game help menu                 *",
    "*                                                                             *",
    "*                                                                             *",
    "*         Stuck?  Try look, use, or take on a highlighted green item.         *",
    "*                                                                             *",
    "*                                                                             *",
    "*                          Press <Enter> to Continue                          *",
    "*                                                                             *",
    "*                                                                             *",
    "*******************************************************************************",
};

// The 30 rows of the page in place: 0 to 6 blank, the banner on 7 to 20, the menu on 24 and the
// prompt on 29.
TEST(TitleMenu, LastFrameStandsFromRowOneInGreenWithThePromptOnRow29) {
  MemoryConsole mc;
  mc.io().Type("1\n");
  EXPECT_EQ(ScreenPresenter(mc.console).AskTitleChoice({}), 1);

  const Screen& shown = mc.io().Prompts().at(0);
  for (int row = 0; row <= 6; ++row) EXPECT_EQ(shown.RowText(row), "") << row;
  for (int i = 0; i < 14; ++i) {
    EXPECT_EQ(shown.Text(0, 7 + i, kScreenWidth).substr(0, artwork::kTitleBanner[i].size()),
              artwork::kTitleBanner[i])
        << "banner line " << i;
  }
  EXPECT_EQ(shown.RowText(13), shown.RowText(14));
  EXPECT_EQ(shown.RowText(24),
            "          1 New Game       2 Help Screen       3 Credits       4 Quit");
  EXPECT_EQ(shown.RowText(29), ">>");
  // The ">>" fills columns 0 and 1, and column 2 stays free before the cursor.
  EXPECT_EQ(shown.Cursor(), (Coord{3, 29}));
  // Column 10 of the menu row is the "1" of "1 New Game".
  EXPECT_EQ(shown.At(10, 24).attr, kBrightGreen);
  EXPECT_EQ(shown.At(0, 29).attr, kBrightGreen);
}

TEST(TitleMenu, SlidesInFromTheTopInBlueOneRowAFrame) {
  MemoryConsole mc;
  mc.io().RecordFrames(true);
  mc.io().Type("1\n");
  ScreenPresenter(mc.console).AskTitleChoice({});

  // One pause of 70 for each of the 29 frames. Recording has to be on before the call, or there
  // are no frames to look at below.
  EXPECT_EQ(mc.io().Pauses(), std::vector<int>(29, 70));
  const auto& frames = mc.io().Frames();
  // Stops the test here if frames are missing, because the indexes up to 28 are used below; more
  // frames than that are allowed.
  ASSERT_GE(frames.size(), 29u);
  // First frame: only the page's last line, the prompt, on row 1.
  EXPECT_EQ(frames[0].RowText(1), ">>");
  EXPECT_EQ(frames[0].At(0, 1).attr, kBrightBlue);
  for (int row = 2; row < kScreenHeight; ++row) ASSERT_EQ(frames[0].RowText(row), "");
  // Sixth frame: the menu line (line 24) has come down to row 1.
  EXPECT_EQ(frames[5].RowText(1),
            "          1 New Game       2 Help Screen       3 Credits       4 Quit");
  // Five frames after the first the prompt is five rows lower, on row 6 instead of row 1.
  EXPECT_EQ(frames[5].RowText(6), ">>");
  // The last animation frame is the page in place, in green.
  EXPECT_EQ(frames[28].RowText(29), ">>");
  EXPECT_EQ(frames[28].At(0, 29).attr, kBrightGreen);
}

// Without the slide-in the first screen is the last frame of it: the same
// page in green, with no pause before the choice is read.
TEST(TitleMenu, StillShowsTheLastFrameAtOnce) {
  // The expected page comes from a run with the animation, not from written-out rows, so the two
  // ways of showing the title cannot drift apart unnoticed.
  MemoryConsole animated;
  animated.io().Type("1\n");
  EXPECT_EQ(ScreenPresenter(animated.console).AskTitleChoice({}), 1);
  MemoryConsole still;
  still.io().Type("1\n");
  EXPECT_EQ(ScreenPresenter(still.console).AskTitleChoice({.motion = TitleMotion::kStill}), 1);

  EXPECT_TRUE(still.io().Pauses().empty());
  const Screen& shown = still.io().Prompts().at(0);
  const Screen& expected = animated.io().Prompts().at(0);
  for (int row = 0; row < kScreenHeight; ++row) {
    EXPECT_EQ(shown.RowText(row), expected.RowText(row)) << row;
    // RowText gives characters without colours, so the attributes are compared cell by cell. The
    // ASSERT ends the test at the first cell that differs instead of reporting a whole screen of
    // them.
    for (int col = 0; col < kScreenWidth; ++col) {
      ASSERT_EQ(shown.At(col, row).attr, expected.At(col, row).attr) << col << "," << row;
    }
  }
  EXPECT_EQ(shown.Cursor(), expected.Cursor());
}

// Three lines go to the menu and a fourth is left for the console, which shows where the menu
// stops reading.
TEST(TitleMenu, OnlyTheDigitsOneToFourChooseAndTheRestOfTheLineIsDropped) {
  MemoryConsole mc;
  mc.io().Type("\n");      // Enter alone: nothing happens
  mc.io().Type("x9 0\n");  // wrong characters redraw the menu
  mc.io().Type("2abc\n");  // 2 chooses; "abc" is thrown away
  mc.io().Type("next\n");
  EXPECT_EQ(ScreenPresenter(mc.console).AskTitleChoice({}), 2);
  // Had the rest of the choice's line been kept, this would read "abc" instead of the next line.
  EXPECT_EQ(mc.console.ReadLine(), "next");
  EXPECT_EQ(mc.console.CurrentAttribute(), kBrightWhite);
  EXPECT_EQ(mc.screen().RowText(24), "");  // the screen was cleared
}

// Nothing is typed, so the first read already meets the end of input. The answer is 4, the menu's
// number for Quit, so a caller needs no separate case for it.
TEST(TitleMenu, EndOfInputChoosesQuit) {
  MemoryConsole mc;
  EXPECT_EQ(ScreenPresenter(mc.console).AskTitleChoice({}), 4);
}

// Looks at two moments: the screen kept at the prompt shows the box before any typing, and the
// console's screen afterwards shows what the typing left behind.
TEST(HelpScreen, DrawsTheFramedBoxInRedAndHidesTheTyping) {
  MemoryConsole mc;
  mc.io().Type("anything\n");
  mc.console.ClearScreen();
  ScreenPresenter(mc.console).ShowHelp(HelpBoxKind::kTitleMenu);
  const Screen& shown = mc.io().Prompts().at(0);
  for (int row = 0; row < 26; ++row) {
    EXPECT_EQ(shown.Text(0, row, 79), kTitleHelpRows[row]) << "row " << row;
  }
  EXPECT_EQ(shown.At(0, 0).attr, kBrightRed);
  // Column 78 of row 25 is the bottom right corner of the box, so with the check before it both
  // ends are known to be red.
  EXPECT_EQ(shown.At(78, 25).attr, kBrightRed);
  EXPECT_EQ(shown.Cursor(), (Coord{0, 26}));
  // What the player types stays black on black.
  EXPECT_EQ(mc.screen().Text(0, 26, 8), "anything");
  EXPECT_EQ(mc.screen().At(0, 26).attr, kBlackOnBlack);
  EXPECT_EQ(mc.console.CurrentAttribute(), kBrightWhite);
}

// The page has 26 lines, 0 to 25, and comes in with one pause of 100 for each. Line n is on row n
// - 25 + f in frame f, so the last line starts on row 0 and ends on row 25.
TEST(CreditsScreen, LastFrameShowsTheRolesAndNamesInCyan) {
  MemoryConsole mc;
  mc.io().Type("\n");
  ScreenPresenter(mc.console).ShowCredits();
  EXPECT_EQ(mc.io().Pauses(), std::vector<int>(26, 100));
  const Screen& shown = mc.io().Prompts().at(0);
  const CreditNames& c = kCreditNames;
  EXPECT_EQ(shown.RowText(0), "");
  EXPECT_EQ(shown.RowText(1), std::string(26, ' ') + std::string(c.group));
  struct Role {
    int row;
    const char* role;
    std::string_view name;
  };
  // Six roles stand three rows apart from row 3 to row 18. Each begins at column 13 in a field 25
  // wide, which puts the name at column 13 + 25 = 38.
  for (const Role& r :
       {Role{3, "Producer", c.producer}, Role{6, "Technical Director", c.technicalDirector},
        Role{9, "Designer", c.designer}, Role{12, "Creative Director", c.creativeDirector},
        Role{15, "Marketing Director", c.marketingDirector},
        Role{18, "Lead Tester", c.leadTester}}) {
    EXPECT_EQ(shown.Text(0, r.row, 13), std::string(13, ' ')) << r.role;
    // Only the length of the role is compared, since the field is filled up after it.
    EXPECT_EQ(shown.Text(13, r.row, 25).substr(0, std::string_view(r.role).size()), r.role);
    EXPECT_EQ(shown.Text(38, r.row, static_cast<int>(r.name.size())), r.name);
  }
  EXPECT_EQ(shown.RowText(21), "             Programming              All Of The Above");
  EXPECT_EQ(shown.RowText(23), "                       Press <Enter> To Contnue");
  EXPECT_EQ(shown.RowText(25),
            "                                                                     ver 1.0.0.3");
  // The first letter of "Producer".
  EXPECT_EQ(shown.At(13, 3).attr, kBrightCyan);
  EXPECT_EQ(shown.Cursor(), (Coord{0, 26}));
  EXPECT_EQ(mc.console.CurrentAttribute(), kBrightWhite);
}

// Without motion the page stands at once, the same as the slide's last frame.
TEST(CreditsScreen, WithoutMotionThePageStandsAtOnce) {
  // The sliding run supplies the expected screen. Its prompt is read once the slide is over, so
  // the screen kept there is the last frame.
  MemoryConsole sliding;
  sliding.io().Type("\n");
  ScreenPresenter(sliding.console).ShowCredits();
  MemoryConsole still;
  still.io().Type("\n");
  ScreenPresenter(still.console, TitleMotion::kStill).ShowCredits();
  EXPECT_EQ(still.io().Pauses(), std::vector<int>{});
  // Makes sure there is a prompt to index, and that the page asked for Enter just once.
  ASSERT_EQ(still.io().Prompts().size(), 1u);
  EXPECT_TRUE(still.io().Prompts()[0] == sliding.io().Prompts().at(0));
  EXPECT_EQ(still.console.CurrentAttribute(), kBrightWhite);
}

// Counterpart of the last-frame test: at the start the bottom line of the page stands alone on row
// 0, blue until the page is in place.
TEST(CreditsScreen, FirstFrameShowsOnlyTheLastLineInBlue) {
  MemoryConsole mc;
  mc.io().RecordFrames(true);
  mc.io().Type("\n");
  ScreenPresenter(mc.console).ShowCredits();
  const Screen& first = mc.io().Frames().at(0);
  EXPECT_EQ(first.RowText(0),
            "                                                                     ver 1.0.0.3");
  // Column 69 is the "v" of the version line, past its leading blanks; a blank cell would say less
  // about the colour of the text.
  EXPECT_EQ(first.At(69, 0).attr, kBrightBlue);
  EXPECT_EQ(first.RowText(1), "");
}

// Gives each test its own data files, a small world with the shipped command file, and an unused
// console. GoogleTest builds the fixture anew for each test, so files emptied in one test are
// whole in the next.
class RunProgramTest : public ::testing::Test {
 protected:
  GameFilesDir files{testing::SmallWorld(), testing::ProjectFile("gamefiles/Cmds.txt")};
  MemoryConsole mc;
};

// Each key line answers one prompt: title, help, title, credits, title, exit. The odd indexes are
// therefore the pages opened from the title, and the even ones the title itself.
TEST_F(RunProgramTest, HelpAndCreditsReturnToTheAnimatedTitleThenQuitSaysGoodbye) {
  for (const char* keys : {"2\n", "\n", "3\n", "\n", "4\n", "\n"}) mc.io().Type(keys);
  EXPECT_EQ(RunProgram(mc.console, files.Path()), 0);
  const auto& prompts = mc.io().Prompts();
  ASSERT_EQ(prompts.size(), 6u);
  EXPECT_EQ(prompts[1].RowText(0), kTitleHelpRows[0]);
  EXPECT_EQ(prompts[3].RowText(23), "                       Press <Enter> To Contnue");
  EXPECT_EQ(prompts[4].RowText(29), ">>");
  EXPECT_EQ(prompts[5].RowText(1), "Press <ENTER> to exit the program...");
  // Three title animations and one credits roll.
  EXPECT_EQ(mc.io().Pauses().size(), 3u * 29u + 26u);
  // Nothing typed is left over, so no page skipped its wait for Enter.
  EXPECT_EQ(mc.io().UnreadBursts(), 0);
}

// Without motion, neither the title nor the credits slide in.
TEST_F(RunProgramTest, StillTitleAndCreditsStandAtOnce) {
  for (const char* keys : {"3\n", "\n", "4\n", "\n"}) mc.io().Type(keys);
  EXPECT_EQ(RunProgram(mc.console, files.Path(), TitleMotion::kStill), 0);
  ASSERT_EQ(mc.io().Prompts().size(), 4u);
  EXPECT_EQ(mc.io().Prompts()[1].RowText(23), "                       Press <Enter> To Contnue");
  EXPECT_EQ(mc.io().Prompts()[2].RowText(29), ">>");
  EXPECT_EQ(mc.io().Pauses().size(), 0u);
}

// Prompt 0 is the title, 1 the first turn, 2 the turn after "wait" and 3 the exit prompt.
TEST_F(RunProgramTest, NewGameRunsTurnsUntilQuitThenTheExitPrompt) {
  for (const char* keys : {"1\n", "wait\n", "quit\n", "\n"}) mc.io().Type(keys);
  EXPECT_EQ(RunProgram(mc.console, files.Path()), 0);
  const auto& prompts = mc.io().Prompts();
  ASSERT_EQ(prompts.size(), 4u);
  EXPECT_EQ(prompts[1].RowText(0), "[ Porch ]");
  // The day starts at 9:00 and one wait takes five minutes. The 26 columns are the whole watch
  // text with a blank at each end.
  EXPECT_EQ(prompts[2].Text(0, 21, 26), " Your watch says: 9:05 am ");
  EXPECT_NE(prompts[3].RowText(1).find("Press <ENTER> to exit the program..."), std::string::npos);
}

// New Game with a kept day on offer asks first: New Game chosen again
// starts it, any other choice leaves the kept day as it was.
struct KeptDayAnswer {
  const char* name;
  std::vector<const char*> keys;  // after the first 1
  const char* keptAfter;          // the kept day's time afterwards
  const char* watch;              // the first prompt's watch, or empty for none
};

// GoogleTest finds this by its argument type and prints the case's name in a failure message,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const KeptDayAnswer& a, std::ostream* os) { *os << a.name; }

// Takes the data files and console from RunProgramTest. WithParamInterface adds the parameter
// alone, because the base is already a Test and TestWithParam would bring in a second one.
class NewGameOverAKeptDay : public RunProgramTest,
                            public ::testing::WithParamInterface<KeptDayAnswer> {
 protected:
  // Shared by both runs of a test: the first leaves its day here and the second finds it.
  testing::ScratchFolder saves;
};

// Plays a day to 9:10 and quits, then starts the program again on the same saves folder and
// answers the question with the case's keys. At the end the kept day is read back from the file
// itself, so the check does not depend on what the screen said.
TEST_P(NewGameOverAKeptDay, AsksBeforeANewDayTakesItsPlace) {
  {
    // The first run has a console of its own, so the prompts of `mc` count from the second run.
    // Two waits bring the clock from 9:00 to 9:10.
    MemoryConsole first;
    for (const char* keys : {"1\n", "wait\n", "wait\n", "quit\n", "\n"}) first.io().Type(keys);
    ASSERT_EQ(RunProgram(first.console, files.Path(), TitleMotion::kStill, {saves.Path()}), 0);
  }
  // The first 1 is common to all cases and brings up the question; it does not start a game.
  mc.io().Type("1\n");
  for (const char* keys : GetParam().keys) mc.io().Type(keys);
  EXPECT_EQ(RunProgram(mc.console, files.Path(), TitleMotion::kStill, {saves.Path()}), 0);
  const auto& prompts = mc.io().Prompts();
  // The shortest case, Quit, has exactly three: the title, the title with the question, and the
  // exit prompt.
  ASSERT_GE(prompts.size(), 3u);
  // The title again, the question under the menu.
  EXPECT_EQ(prompts[1].RowText(29), ">>");
  EXPECT_EQ(testing::TrimRight(prompts[1].RowText(26)), "          5 Continue (9:10 am, Porch)");
  EXPECT_EQ(testing::TrimRight(prompts[1].RowText(27)),
            "          A day is kept (9:10 am, Porch): a new game replaces it.");
  EXPECT_EQ(testing::TrimRight(prompts[1].RowText(28)),
            "          Choose 1 again for a new game, or 5 to continue the kept day.");
  // In the cases without a watch the third prompt is the exit prompt or the help page, not a turn.
  // The expected times end in a blank because the 18 characters before them and these 8 fill the
  // 26 columns read.
  if (*GetParam().watch != '\0') {
    EXPECT_EQ(prompts[2].Text(0, 21, 26), std::string(" Your watch says: ") + GetParam().watch);
  }
  DayState kept;
  std::uint32_t data = 0;
  // Must succeed before the hour and minute are used, as `kept` holds no day from the file
  // otherwise.
  ASSERT_EQ(ParseDay(testing::ReadFile(saves.Path() / "autosave"), kept, data), DayParse::kRead);
  EXPECT_EQ(Clock::Text(kept.hour, kept.minute), GetParam().keptAfter);
}

// OneAgain starts at 9:00 and waits once, so 9:05 replaces the kept 9:10. Continue goes on at 9:10
// and quits without spending time. In HelpThenQuit the second 1 has to bring the question back: if
// it started a game, the 4 after it would go to the game and not to the menu.
INSTANTIATE_TEST_SUITE_P(
    Answers, NewGameOverAKeptDay,
    ::testing::Values(
        // A new game; the kept day is replaced once the new one is kept.
        KeptDayAnswer{"OneAgain", {"1\n", "wait\n", "quit\n", "\n"}, "9:05 am", "9:00 am "},
        KeptDayAnswer{"Continue", {"5\n", "quit\n", "\n"}, "9:10 am", "9:10 am "},
        KeptDayAnswer{"Quit", {"4\n", "\n"}, "9:10 am", ""},
        // Another page first: the question is asked again.
        KeptDayAnswer{"HelpThenQuit", {"2\n", "\n", "1\n", "4\n", "\n"}, "9:10 am", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The scripts run dry at different places: at the title, at the first turn, at the turn after a
// wait, and on the help page. Each time the program has to return 0 by itself and not ask forever.
TEST_F(RunProgramTest, EndOfInputEndsTheProgramAtAnyWait) {
  for (const char* keys : {"", "1\n", "1\nwait\n", "2\n"}) {
    // A new console for each script, because the one before has met its end of input.
    MemoryConsole console;
    std::string script = keys;
    std::size_t start = 0;
    // Hands the script over one line at a time with its line end: "1\nwait\n" becomes "1\n" and
    // "wait\n", and the empty script types nothing.
    for (std::size_t nl = script.find('\n'); nl != std::string::npos;
         nl = script.find('\n', start)) {
      console.io().Type(script.substr(start, nl + 1 - start));
      start = nl + 1;
    }
    EXPECT_EQ(RunProgram(console.console, files.Path()), 0) << "after \"" << keys << "\"";
    EXPECT_TRUE(console.console.InputEnded());
  }
}

// Follows one run with neither file: the messages, the title, then a game in which each command is
// refused.
TEST_F(RunProgramTest, MissingDataFilesAreReportedAndPlayGoesOn) {
  files.Write("GameWorld.txt", "");
  files.Write("Cmds.txt", "");
  // Without the command file no verb is known, not even quit: only the end
  // of the input ends the game.
  for (const char* keys : {"\n", "1\n", "wait\n", "quit\n"}) mc.io().Type(keys);
  EXPECT_EQ(RunProgram(mc.console, files.Path()), 0);
  const auto& prompts = mc.io().Prompts();
  // Four lines are typed and the fifth prompt meets the end of input. The exit prompt that follows
  // adds no sixth entry, so it is checked on the final screen further down.
  ASSERT_EQ(prompts.size(), 5u);
  // The messages are read before the title menu clears the screen.
  EXPECT_EQ(prompts[0].RowText(0), "The Game File did not Open!!!!");
  EXPECT_EQ(prompts[0].RowText(1), "The CMDS File did not Open!!!!");
  EXPECT_EQ(prompts[0].RowText(2), "Press <ENTER>...");
  EXPECT_EQ(prompts[1].RowText(24),
            "          1 New Game       2 Help Screen       3 Credits       4 Quit");
  // The header still names the room, since it comes from the identifier and needs no record.
  EXPECT_EQ(prompts[2].RowText(0), "[ Porch ]");
  EXPECT_EQ(prompts[2].RowText(3), "");  // no room text to show
  EXPECT_EQ(prompts[3].RowText(25), "That is not a valid command!");
  // Still 9:00 after "wait" and "quit": a command that is not known takes no time.
  EXPECT_EQ(prompts[4].Text(0, 21, 26), " Your watch says: 9:00 am ");
  // The input's end at the prompt clears the screen for the exit prompt.
  EXPECT_EQ(mc.screen().RowText(1), "Press <ENTER> to exit the program...");
  // Row 0 held the room's header and row 21 the watch, so blank rows here show that the turn's
  // screen was cleared away.
  for (int row : {0, 21, 22, 23}) EXPECT_EQ(mc.screen().RowText(row), "") << row;
}

// Which data files are missing, or stand as a folder in place of a file;
// the messages come in this order, then the wait for Enter.
struct MissingFilesCase {
  const char* name;
  bool worldGone;
  bool worldFolder;
  bool commandsGone;
  bool commandsFolder;
  // The whole message block from row 0 down; empty when both files open, and then no prompt is
  // expected either.
  std::vector<std::string> rows;
};

void PrintTo(const MissingFilesCase& c, std::ostream* os) { *os << c.name; }

class LoadFilesMessages : public ::testing::TestWithParam<MissingFilesCase> {};

// Calls LoadFiles on a Game directly, so no title page follows and the messages are still there to
// be looked at.
TEST_P(LoadFilesMessages, NameEachFileNotOpenedThenWaitForEnter) {
  const MissingFilesCase& c = GetParam();
  GameFilesDir files{testing::SmallWorld(), testing::ProjectFile("gamefiles/Cmds.txt")};
  // The folder cases empty the file first as well, since a folder cannot be made under a name that
  // a file still holds.
  if (c.worldGone || c.worldFolder) files.Write("GameWorld.txt", "");
  if (c.commandsGone || c.commandsFolder) files.Write("Cmds.txt", "");
  if (c.worldFolder) std::filesystem::create_directory(files.Path() / "GameWorld.txt");
  if (c.commandsFolder) std::filesystem::create_directory(files.Path() / "Cmds.txt");
  MemoryConsole mc;
  // Two lines, of which the messages may take the first only. The count of unread lines at the end
  // shows whether too much or nothing was read.
  mc.io().Type("\n");
  mc.io().Type("next\n");
  ScreenPresenter presenter(mc.console);
  Game game(presenter, files.Path());
  game.LoadFiles();
  if (c.rows.empty()) {
    // All is well: nothing shown, nothing read.
    EXPECT_TRUE(mc.io().Prompts().empty());
    EXPECT_EQ(mc.screen().RowText(0), "");
    EXPECT_EQ(mc.io().UnreadBursts(), 2);
    return;
  }
  ASSERT_EQ(mc.io().Prompts().size(), 1u);
  const Screen& shown = mc.io().Prompts()[0];
  for (std::size_t i = 0; i < c.rows.size(); ++i) {
    EXPECT_EQ(shown.RowText(static_cast<int>(i)), c.rows[i]) << "row " << i;
  }
  // The row below the last expected one is blank, so a message too many is noticed too.
  EXPECT_EQ(shown.RowText(static_cast<int>(c.rows.size())), "");
  EXPECT_EQ(mc.io().UnreadBursts(), 1);  // Enter taken, and only that
}

// With one file missing its message moves up to row 0 and the wait for Enter to row 1, so no row
// is kept free for the other file. The lambda turns each case's name into the test's suffix, which
// may hold only letters, digits and underscores and must differ from case to case.
INSTANTIATE_TEST_SUITE_P(
    Files, LoadFilesMessages,
    ::testing::Values(MissingFilesCase{"BothThere", false, false, false, false, {}},
                      MissingFilesCase{"BothGone",
                                       true,
                                       false,
                                       true,
                                       false,
                                       {"The Game File did not Open!!!!",
                                        "The CMDS File did not Open!!!!", "Press <ENTER>..."}},
                      MissingFilesCase{"WorldGone",
                                       true,
                                       false,
                                       false,
                                       false,
                                       {"The Game File did not Open!!!!", "Press <ENTER>..."}},
                      MissingFilesCase{"CommandsGone",
                                       false,
                                       false,
                                       true,
                                       false,
                                       {"The CMDS File did not Open!!!!", "Press <ENTER>..."}},
                      MissingFilesCase{"WorldIsAFolder",
                                       false,
                                       true,
                                       false,
                                       false,
                                       {"The Game File did not Open!!!!", "Press <ENTER>..."}},
                      MissingFilesCase{"CommandsIsAFolder",
                                       false,
                                       false,
                                       false,
                                       true,
                                       {"The CMDS File did not Open!!!!", "Press <ENTER>..."}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunProgramTest, TheWindowIsNamedFromTheFirstFrame) {
  mc.io().RecordFrames(true);
  for (const char* keys : {"3\n", "\n", "4\n", "\n"}) mc.io().Type(keys);
  EXPECT_EQ(RunProgram(mc.console, files.Path()), 0);
  // Without this the loop below would pass on an empty list of frames.
  ASSERT_FALSE(mc.io().Frames().empty());
  // Checks the frames of the slides as well, so the name has to be set before the first of them is
  // drawn.
  for (const Screen& frame : mc.io().Frames()) ASSERT_EQ(frame.Title(), "Tarrow");
}

// From a file of moves: each page that slides in is written once, as it
// stands at the end; the title page twice, once for each time it was shown.
TEST(ProgramTranscript, PagesThatSlideInAreWrittenOnceWhole) {
  // The whole script is given at once: credits, Enter, quit, Enter.
  testing::TranscriptConsole tc("3\n\n4\n\n");
  GameFilesDir files{testing::SmallWorld(), testing::ProjectFile("gamefiles/Cmds.txt")};
  EXPECT_EQ(RunProgram(tc.console(), files.Path()), 0);
  // Comes before Output, so that the text looked at is that of the finished run.
  tc.End();
  const std::string out = tc.Output();
  // Counts the places where `text` occurs in the output; the search goes on one character after
  // each find.
  auto count = [&out](const std::string& text) {
    int n = 0;
    for (std::size_t at = out.find(text); at != std::string::npos; at = out.find(text, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("1 New Game       2 Help Screen"), 2);
  EXPECT_EQ(count("Press <Enter> To Contnue"), 1);
  EXPECT_EQ(count("ver 1.0.0.3"), 1);
  // The whole title page in one screen: from its empty first rows to the prompt.
  std::string title = "------------------------------------------------------------ screen\n";
  // Seven line ends stand for the blank rows 0 to 6, so the banner must begin right after them. A
  // page written in the middle of its slide would have a different number of rows above it.
  for (int row = 0; row < 7; ++row) title += "\n";
  title += testing::TrimRight(artwork::kTitleBanner[0]) + "\n";
  EXPECT_NE(out.find(title), std::string::npos);
  // The prompt must be the last line of its screen, directly followed by the line that tells what
  // was typed.
  EXPECT_NE(
      out.find("\n>>\n------------------------------------------------------------ typed: 3\n"),
      std::string::npos);
  EXPECT_EQ(count("Press <ENTER> to exit the program..."), 1);
}

}  // namespace
}  // namespace tarrow
