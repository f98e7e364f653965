#include "console/line_editor.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/keys.h"
#include "support/fixtures.h"

namespace tarrow {
namespace {

using testing::MemoryConsole;

constexpr int Ctrl(char letter) { return letter - 'A' + 1; }
constexpr int kEnter = '\n';
constexpr int kTab = '\t';
constexpr int kBackspace = 8;
constexpr int kRubout = 127;

// A run of keys: text typed as it is, or one named key.
struct Keys {
  Keys(const char* text) {  // NOLINT: implicit on purpose, for tables
    for (const char* p = text; *p != '\0'; ++p) codes.push_back(static_cast<unsigned char>(*p));
  }
  Keys(int key) : codes{key} {}  // NOLINT
  std::vector<int> codes;
};

std::vector<int> Seq(std::initializer_list<Keys> parts) {
  std::vector<int> all;
  for (const Keys& part : parts) all.insert(all.end(), part.codes.begin(), part.codes.end());
  return all;
}

// The command prompt as the game draws it: ">> " on row 22, typing from
// column 3 in bright white.
class PromptTest : public ::testing::Test {
 protected:
  void DrawPrompt() {
    mc.console.SetAttribute(kLightGrey);
    mc.console.ClearScreen();
    mc.console.SetCursor(Coord{0, 22});
    mc.console.SetAttribute(kBrightWhite);
    mc.console.Write(">> ");
  }

  // Types the keys at a prompt and returns the line the game reads.
  std::string Enter(const std::vector<int>& keys, bool command = true,
                    Completer completer = nullptr) {
    DrawPrompt();
    if (command) mc.console.ExpectCommandLine(std::move(completer));
    mc.io().TypeKeys(keys);
    return mc.console.ReadLine();
  }

  void ExpectWhiteFrom(int col, int length) {
    for (int c = col; c < col + length; ++c) {
      EXPECT_EQ(mc.screen().At(c, 22).attr, kBrightWhite) << "column " << c;
    }
  }

  MemoryConsole mc;
};

// Keys typed without Enter: the input ends there, so the line is handed
// over as it stands and the screen shows the editing cursor.
struct EditCase {
  const char* name;
  std::vector<int> keys;
  const char* line;
  short cursorCol;
};

void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name << " -> '" << c.line << "'"; }

class EditingKeys : public PromptTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditingKeys, LineEchoAndCursor) {
  const EditCase& c = GetParam();
  EXPECT_EQ(Enter(c.keys), c.line);
  EXPECT_EQ(mc.screen().RowText(22), testing::TrimRight(">> " + std::string(c.line)));
  EXPECT_EQ(mc.screen().Cursor(), (Coord{c.cursorCol, 22}));
  ExpectWhiteFrom(3, static_cast<int>(std::string(c.line).size()));
  EXPECT_EQ(mc.screen().RowText(23), "");
}

INSTANTIATE_TEST_SUITE_P(
    Table, EditingKeys,
    ::testing::Values(
        EditCase{"LeftMovesBack", Seq({"wit", key::kLeft, key::kLeft, "a"}), "wait", 5},
        EditCase{"CtrlBAndCtrlF", Seq({"abc", Ctrl('B'), Ctrl('B'), Ctrl('F'), "X"}), "abXc", 6},
        EditCase{"RightStopsAtTheEnd", Seq({"ab", key::kRight, key::kRight, "c"}), "abc", 6},
        EditCase{"LeftStopsAtTheStart", Seq({"ab", key::kLeft, key::kLeft, key::kLeft, "x"}), "xab",
                 4},
        EditCase{"HomeAndEnd", Seq({"look", key::kHome, "x", key::kEnd, "y"}), "xlooky", 9},
        EditCase{"CtrlAAndCtrlE", Seq({"look", Ctrl('A'), "x", Ctrl('E'), "y"}), "xlooky", 9},
        EditCase{"CursorStaysWhereItWas", Seq({"look", key::kHome, key::kRight}), "look", 4},
        EditCase{"BackspaceBeforeTheCursor", Seq({"wiat", key::kLeft, key::kLeft, kBackspace}),
                 "wat", 4},
        EditCase{"RuboutIsBackspace",
                 Seq({"wiat", key::kLeft, key::kLeft, kRubout, key::kRight, "i"}), "wait", 6},
        EditCase{"BackspaceAtTheStart", Seq({"ab", key::kHome, kBackspace}), "ab", 3},
        EditCase{"DeleteAtTheCursor", Seq({"wxait", key::kHome, key::kRight, key::kDelete}), "wait",
                 4},
        EditCase{"CtrlDAtTheCursor", Seq({"wxait", key::kHome, key::kRight, Ctrl('D')}), "wait", 4},
        EditCase{"DeleteAtTheEnd", Seq({"wait", key::kDelete, Ctrl('D')}), "wait", 7},
        EditCase{"CtrlUToTheStart", Seq({"look xx", key::kLeft, key::kLeft, Ctrl('U')}), "xx", 3},
        EditCase{"CtrlKToTheEnd", Seq({"look xx", key::kLeft, key::kLeft, key::kLeft, Ctrl('K')}),
                 "look", 7},
        EditCase{"CtrlWTheWordBefore",
                 Seq({"use bus pass", key::kLeft, key::kLeft, key::kLeft, key::kLeft, Ctrl('W')}),
                 "use pass", 7},
        EditCase{"CtrlWTwice", Seq({"look  news", Ctrl('W'), Ctrl('W')}), "", 3},
        EditCase{"ShorterLineBlanksTheRest", Seq({"inventory", Ctrl('W'), "inv"}), "inv", 6},
        EditCase{"UpWithoutHistory", Seq({"ab", key::kUp, key::kDown, "c"}), "abc", 6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PromptTest, ErasedCharactersLeaveBlanksInTheAttributeOfTheLine) {
  EXPECT_EQ(Enter(Seq({"inventory", Ctrl('W'), "inv"})), "inv");
  EXPECT_EQ(mc.screen().Text(3, 22, 9), "inv      ");
  ExpectWhiteFrom(3, 9);
  EXPECT_EQ(mc.screen().At(12, 22), (Cell{' ', kLightGrey}));  // never typed on
}

TEST_F(PromptTest, EnterInTheMiddleHandsOverTheWholeLine) {
  EXPECT_EQ(Enter(Seq({"wait", key::kLeft, key::kLeft, kEnter})), "wait");
  EXPECT_EQ(mc.screen().RowText(22), ">> wait");
  EXPECT_EQ(mc.screen().Cursor(), (Coord{0, 23}));
  EXPECT_FALSE(mc.console.InputEnded());
}

TEST_F(PromptTest, ControlDEndsTheInputOnlyOnAnEmptyLine) {
  EXPECT_EQ(Enter(Seq({"abc", key::kHome, Ctrl('D'), Ctrl('D'), "x", kEnter})), "xc");
  EXPECT_FALSE(mc.console.InputEnded());
  EXPECT_EQ(Enter(Seq({"ab", Ctrl('U'), Ctrl('D'), "more", kEnter})), "");
  EXPECT_TRUE(mc.console.InputEnded());
}

TEST_F(PromptTest, LineStopsGrowingAtTheRightEdge) {
  std::vector<int> keys(200, 'x');
  keys.push_back(key::kHome);
  keys.push_back('y');  // no room left
  keys.push_back(key::kEnd);
  EXPECT_EQ(Enter(keys), std::string(96, 'x'));
  EXPECT_EQ(mc.screen().RowText(22), ">> " + std::string(96, 'x'));
  EXPECT_EQ(mc.screen().At(99, 22).ch, ' ');
  EXPECT_EQ(mc.screen().Cursor(), (Coord{99, 22}));
  EXPECT_EQ(mc.screen().RowText(23), "");
}

TEST_F(PromptTest, PastedMegabyteMakesOneLineOfTheRowsWidth) {
  std::string paste(1 << 20, 'p');
  mc.io().Type(paste + "\nwait\n");
  DrawPrompt();
  EXPECT_EQ(mc.console.ReadLine(), std::string(96, 'p'));
  EXPECT_EQ(mc.console.ReadLine(), "wait");
  EXPECT_EQ(mc.screen().RowText(22), ">> " + std::string(96, 'p'));
  EXPECT_EQ(mc.screen().RowText(23), "wait");
}

TEST_F(PromptTest, LineStartingFurtherRightHasLessRoom) {
  mc.console.SetCursor(Coord{90, 5});
  mc.io().Type(std::string(20, 'z') + "\n");
  EXPECT_EQ(mc.console.ReadLine(), std::string(9, 'z'));
  EXPECT_EQ(mc.screen().Text(90, 5, 10), std::string(9, 'z') + " ");
  EXPECT_EQ(mc.screen().RowText(6), "");
}

// History: Up and Down at command lines.

struct HistoryCase {
  const char* name;
  std::vector<int> keys;
  const char* line;
};

void PrintTo(const HistoryCase& c, std::ostream* os) { *os << c.name << " -> '" << c.line << "'"; }

class HistoryWalk : public PromptTest, public ::testing::WithParamInterface<HistoryCase> {
 protected:
  // Earlier command lines: an empty one and a repeat are not kept.
  void SetUp() override {
    for (const char* typed : {"wait", "look swing", "", "look swing", "north"}) {
      ASSERT_EQ(Enter(Seq({typed, kEnter})), typed);
    }
    mc.console.ClearScreen();
  }
};

TEST_P(HistoryWalk, RecallsEarlierCommandLines) {
  const HistoryCase& c = GetParam();
  EXPECT_EQ(Enter(c.keys), c.line);
  EXPECT_EQ(mc.screen().RowText(22), ">> " + std::string(c.line));
  EXPECT_EQ(mc.screen().Cursor(), (Coord{0, 23}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, HistoryWalk,
    ::testing::Values(
        HistoryCase{"UpGivesTheNewest", Seq({key::kUp, kEnter}), "north"},
        HistoryCase{"UpUp", Seq({key::kUp, key::kUp, kEnter}), "look swing"},
        HistoryCase{"RepeatAndEmptyNotKept", Seq({key::kUp, key::kUp, key::kUp, kEnter}), "wait"},
        HistoryCase{"OldestStays", Seq({key::kUp, key::kUp, key::kUp, key::kUp, kEnter}), "wait"},
        HistoryCase{"CtrlPAndCtrlN", Seq({Ctrl('P'), Ctrl('P'), Ctrl('N'), kEnter}), "north"},
        HistoryCase{"DownBackToTheTypedLine",
                    Seq({"ta", key::kUp, key::kUp, key::kDown, key::kDown, "ke", kEnter}), "take"},
        HistoryCase{"DownPastTheTypedLineStays", Seq({"ta", key::kDown, key::kDown, kEnter}), "ta"},
        HistoryCase{"RecalledLineEdited",
                    Seq({key::kUp, key::kUp, key::kLeft, Ctrl('W'), "newspaper", kEnter}),
                    "look newspaperg"},
        HistoryCase{"CursorAtTheEndOfARecalledLine", Seq({key::kUp, "ern", kEnter}), "northern"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PromptTest, EditingARecalledLineKeepsTheStoredOne) {
  Enter(Seq({"look swing", kEnter}));
  EXPECT_EQ(Enter(Seq({key::kUp, Ctrl('W'), "bed", kEnter})), "look bed");
  // Up once: the edited line, now the newest; Up twice: the line as stored.
  EXPECT_EQ(Enter(Seq({key::kUp, kEnter})), "look bed");
  EXPECT_EQ(Enter(Seq({key::kUp, key::kUp, kEnter})), "look swing");
  // Leaving an edited recalled line and coming back shows the stored one.
  EXPECT_EQ(Enter(Seq({key::kUp, "xx", key::kDown, key::kUp, kEnter})), "look swing");
}

TEST_F(PromptTest, OnlyCommandLinesAreHistory) {
  Enter(Seq({"wait", kEnter}));
  Enter(Seq({"2", kEnter}), /*command=*/false);  // a menu answer
  EXPECT_EQ(Enter(Seq({key::kUp, kEnter})), "wait");
  // Outside a command line Up and Down do nothing.
  EXPECT_EQ(Enter(Seq({"a", key::kUp, key::kDown, "b", kEnter}), false), "ab");
}

TEST(LineHistory, KeepsTheLastTwoHundredLines) {
  LineHistory history;
  for (int i = 0; i < 205; ++i) history.Add("line " + std::to_string(i));
  history.Add("line 204");
  history.Add("");
  ASSERT_EQ(history.Size(), 200u);
  EXPECT_EQ(history.Recent(0), "line 204");
  EXPECT_EQ(history.Recent(199), "line 5");
}

// Completion, on a completer that offers fixed words.

Completer Offering(std::vector<std::string> verbs, std::vector<std::string> objects) {
  return [verbs, objects](std::string_view before) {
    Completion completion;
    std::size_t blank = before.find(' ');
    if (blank == std::string_view::npos) {
      completion.words = verbs;
      completion.blankAfter = true;
    } else {
      completion.wordStart = blank + 1;
      completion.words = objects;
    }
    return completion;
  };
}

struct CompletionCase {
  const char* name;
  std::vector<int> keys;
  const char* line;
  short cursorCol;
};

void PrintTo(const CompletionCase& c, std::ostream* os) {
  *os << c.name << " -> '" << c.line << "'";
}

class Completing : public PromptTest, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(Completing, TabCompletes) {
  const CompletionCase& c = GetParam();
  EXPECT_EQ(Enter(c.keys, true,
                  Offering({"north", "N", "look", "inv", "wait", "quit", "wait"},
                           {"newspaper", "news", "newt", "Atari", "pipes", "Pipes", "bus pass"})),
            c.line);
  EXPECT_EQ(mc.screen().RowText(22), testing::TrimRight(">> " + std::string(c.line)));
  EXPECT_EQ(mc.screen().Cursor(), (Coord{c.cursorCol, 22}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, Completing,
    ::testing::Values(
        CompletionCase{"OneVerbGetsABlank", Seq({"lo", kTab}), "look ", 8},
        CompletionCase{"DuplicateWordsCountOnce", Seq({"wa", kTab}), "wait ", 8},
        CompletionCase{"WholeVerbGetsItsBlank", Seq({"look", kTab}), "look ", 8},
        CompletionCase{"BlankNotDoubled",
                       Seq({"lo ne", key::kHome, key::kRight, key::kRight, kTab}), "look ne", 8},
        CompletionCase{"CaseCountsFirst", Seq({"N", kTab}), "N ", 5},
        CompletionCase{"NoVerbMatches", Seq({"xy", kTab}), "xy", 5},
        CompletionCase{"OneObject", Seq({"look bu", kTab}), "look bus pass", 16},
        CompletionCase{"CommonBeginning", Seq({"look ne", kTab}), "look new", 11},
        CompletionCase{"CyclingInOrder", Seq({"look ne", kTab, kTab}), "look newspaper", 17},
        CompletionCase{"CyclingOn", Seq({"look ne", kTab, kTab, kTab, kTab}), "look newt", 12},
        // After the last candidate, the word as it was typed; then round again.
        CompletionCase{"CyclingBackToWhatWasTyped", Seq({"look ne", kTab, kTab, kTab, kTab, kTab}),
                       "look ne", 10},
        CompletionCase{"CyclingRoundAndRound", Seq({"look ne", kTab, kTab, kTab, kTab, kTab, kTab}),
                       "look newspaper", 17},
        CompletionCase{"CyclingBackToAWordExtendedByItsFirstTab",
                       Seq({"look n", kTab, kTab, kTab, kTab, kTab}), "look n", 9},
        // A fresh Tab after another key completes anew (a cycle would go on to "news").
        CompletionCase{"OtherKeyEndsTheCycle", Seq({"look n", kTab, kTab, kBackspace, kTab}),
                       "look newspaper", 17},
        CompletionCase{"CaseOfTheData", Seq({"look at", kTab}), "look Atari", 13},
        CompletionCase{"CaseCountsForObjects", Seq({"look P", kTab}), "look Pipes", 13},
        CompletionCase{"AnyCaseOffersBoth", Seq({"look PIP", kTab}), "look PIP", 11},
        CompletionCase{"AnyCaseCyclesThroughBoth", Seq({"look PIP", kTab, kTab, kTab}),
                       "look Pipes", 13},
        CompletionCase{"NoObjectMatches", Seq({"look z", kTab}), "look z", 9},
        CompletionCase{"TextAfterTheCursorStays", Seq({"lox", key::kLeft, kTab}), "look x", 8}),
    [](const auto& info) { return std::string(info.param.name); });

// Several words that fit are listed on the row given, as a shell lists
// them, at the first Tab; one that fits is not.
TEST_F(PromptTest, SeveralCandidatesAreListedOnTheRowGiven) {
  const Completer completer = Offering({"look", "lock"}, {"newspaper", "news", "newt", "swing"});
  struct Case {
    std::vector<int> keys;
    const char* listed;
  };
  const Case cases[] = {
      {Seq({"look ne", kTab}), "newspaper  news  newt"},
      {Seq({"look ne", kTab, kTab, kTab}), "newspaper  news  newt"},
      {Seq({"lo", kTab}), "look  lock"},
      {Seq({"look sw", kTab}), ""},
      {Seq({"look ne"}), ""},
  };
  for (const Case& c : cases) {
    DrawPrompt();
    mc.console.ExpectCommandLine(completer, 19, 25);
    mc.io().TypeKeys(c.keys);
    mc.io().TypeKeys(Seq({kEnter}));
    mc.console.ReadLine();
    EXPECT_EQ(mc.screen().RowText(25), c.listed);
    if (*c.listed != '\0') {
      EXPECT_EQ(mc.screen().At(0, 25).attr, kBrightWhite);
    }
  }
  // Candidates past the row's width are left out whole.
  std::vector<std::string> many;
  for (int i = 0; i < 12; ++i) many.push_back("word" + std::to_string(i) + std::string(6, 'x'));
  DrawPrompt();
  mc.console.ExpectCommandLine(Offering({}, many), 19, 25);
  mc.io().TypeKeys(Seq({"a w", kTab, kEnter}));
  mc.console.ReadLine();
  std::string expected;
  for (int i = 0; i < 12 && expected.size() + many[0].size() + 2 <= 99; ++i) {
    expected += (i == 0 ? "" : "  ") + many[static_cast<std::size_t>(i)];
  }
  EXPECT_EQ(mc.screen().RowText(25), expected);
}

TEST_F(PromptTest, NothingToOfferLeavesTheLine) {
  EXPECT_EQ(Enter(Seq({"look ", kTab, kTab, "x", kEnter}), true, Offering({"look"}, {})), "look x");
}

TEST_F(PromptTest, CompletionThatDoesNotFitIsNotMade) {
  std::string typed = "look " + std::string(90, 'a');  // 95 of 96 characters
  std::vector<int> keys = Seq({typed.c_str(), kTab, kEnter});
  EXPECT_EQ(Enter(keys, true, Offering({}, {std::string(90, 'a') + "bc"})), typed);
}

// Tabs and line ends typed from a file or at other prompts.

TEST_F(PromptTest, TabIsACharacterShownAsABlankExceptWhereItCompletes) {
  Completer completer = Offering({"look"}, {"newspaper"});
  // At a keyboard's command prompt Tab completes...
  EXPECT_EQ(Enter(Seq({"lo", kTab, kEnter}), true, completer), "look ");
  // ...at any other prompt it is a character of the line, shown as a blank.
  EXPECT_EQ(Enter(Seq({"a", kTab, "b", kEnter}), false), "a\tb");
  EXPECT_EQ(mc.screen().RowText(22), ">> a b");
  EXPECT_EQ(mc.screen().At(4, 22), (Cell{' ', kBrightWhite}));
  // From a file it is a character even at the command prompt.
  mc.io().SetKeyboard(false);
  EXPECT_EQ(Enter(Seq({"lo", kTab, kEnter}), true, completer), "lo\t");
  EXPECT_EQ(Enter(Seq({"take\tx", kEnter}), true, completer), "take\tx");
  EXPECT_EQ(mc.screen().RowText(22), ">> take x");
}

TEST(ConsoleLineEnds, CarriageReturnAndLineFeedEndOneLine) {
  for (bool keyboard : {false, true}) {
    MemoryConsole mc;
    mc.io().SetKeyboard(keyboard);
    mc.io().Type("north\r\nwait\r\n\r\ninv\n");
    EXPECT_EQ(mc.console.ReadLine(), "north");
    EXPECT_EQ(mc.console.ReadLine(), "wait");
    EXPECT_EQ(mc.console.ReadLine(), "");  // an empty line stays one
    EXPECT_EQ(mc.console.ReadLine(), "inv");
    EXPECT_FALSE(mc.console.InputEnded());
    EXPECT_EQ(mc.screen().RowText(3), "inv");
  }
}

// A carriage return alone is Enter at a keyboard; in a file only a line
// feed ends the line, and a carriage return elsewhere is a character.
TEST(ConsoleLineEnds, LoneCarriageReturn) {
  MemoryConsole keyboard;
  keyboard.io().Type("look\rinv\n");
  EXPECT_EQ(keyboard.console.ReadLine(), "look");
  EXPECT_EQ(keyboard.console.ReadLine(), "inv");
  MemoryConsole file;
  file.io().SetKeyboard(false);
  file.io().Type("look\rinv\n");
  EXPECT_EQ(file.console.ReadLine(), "look\rinv");
}

// Enter, then Ctrl-J typed later: the line feed is not the rest of the
// first line's end but a second Enter.
TEST(ConsoleLineEnds, LineFeedTypedAfterACarriageReturnIsAnEnterOfItsOwn) {
  MemoryConsole mc;
  mc.io().Type("1\r");
  mc.io().Type("\n2\n");  // the line feed arrives with the next typing
  EXPECT_EQ(mc.console.ReadLine(), "1");
  EXPECT_EQ(mc.console.ReadLine(), "");
  EXPECT_EQ(mc.console.ReadLine(), "2");
}

// From a file every byte up to the line feed is a character of the line:
// control characters edit nothing, bytes beyond ASCII are kept, and the
// screen shows what it cannot draw as "?".
TEST(ConsoleLinesFromAFile, EveryByteIsACharacterOfTheLine) {
  MemoryConsole mc;
  mc.io().SetKeyboard(false);
  mc.console.ExpectCommandLine(Offering({"wait"}, {}), 19);
  mc.io().Type("it\x01wa\x7f\x15x\xc3\xa4" + std::string(30, 'y') + "\n");
  EXPECT_EQ(mc.console.ReadLine(), "it\x01wa\x7f\x15x\xc3\xa4" + std::string(30, 'y'));
  EXPECT_EQ(mc.screen().RowText(0), "it?wa??x??" + std::string(30, 'y'));
  EXPECT_EQ(mc.io().Bells(), 0);
  // Ctrl-D is a character too; the end of the file ends the input.
  mc.io().Type("\x04");
  EXPECT_EQ(mc.console.ReadLine(), "\x04");
  EXPECT_TRUE(mc.console.InputEnded());
}

}  // namespace
}  // namespace tarrow
