// The game told as plain lines: each thing once, in reading order, with no
// frames, rules, colours or runs of blank lines; rooms seen before by their
// names until `verbose`; the prompt at the start of a line.
#include "present/plain_presenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/program.h"
#include "console/line_stream.h"
#include "support/fixtures.h"
#include "support/paths.h"

namespace tarrow {
namespace {

// Lines typed from a list; what is told, kept whole. Typing does not show
// by itself, so the presenter writes each line read after its prompt, as a
// file of moves gets it.
class MemoryLineStream final : public LineStream {
 public:
  explicit MemoryLineStream(std::vector<std::string> lines) : lines_(std::move(lines)) {}

  void Write(std::string_view text) override { told += text; }
  std::string ReadLine() override { return next_ < lines_.size() ? lines_[next_++] : ""; }
  bool InputEnded() const override { return next_ >= lines_.size(); }
  void DiscardTypeAhead() override {}
  bool TypingShows() const override { return false; }

  std::string told;

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
};

// The program played with the shipped data files from the title menu on,
// with nothing saved; all it told.
std::string PlainPlayed(std::vector<std::string> lines) {
  MemoryLineStream stream(std::move(lines));
  PlainPresenter presenter(stream);
  const std::filesystem::path gameFiles = test_paths::SourceDir() + "/gamefiles";
  EXPECT_EQ(RunProgram(presenter, gameFiles, TitleMotion::kStill), 0);
  return stream.told;
}

std::vector<std::string> PlainMovesFile(const std::string& name) {
  std::istringstream in{testing::ProjectFile("tests/e2e/" + name)};
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A command typed at the prompt and all that was told after it, up to the
// next prompt.
struct PlainTurn {
  std::string typed;
  std::string told;
};

std::vector<PlainTurn> TurnsOf(const std::string& told) {
  std::vector<PlainTurn> turns(1);
  for (const std::string& line : testing::Lines(told)) {
    if (line.starts_with(">> ")) {
      turns.push_back({line.substr(3), ""});
    } else {
      turns.back().told += line + "\n";
    }
  }
  return turns;
}

std::size_t WordCount(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::size_t words = 0;
  for (std::string word; in >> word;) ++words;
  return words;
}

std::size_t Occurrences(const std::string& text, std::string_view what) {
  std::size_t count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
    ++count;
  }
  return count;
}

TEST(PlainLines, TheWinningRouteIsToldInCleanLinesEachThingOnce) {
  const std::string told = PlainPlayed(PlainMovesFile("winning_route.txt"));

  // The day is won, as on the screen.
  EXPECT_NE(told.find("You glance at your watch and smile, striding over towards your ex-wife,"),
            std::string::npos);
  EXPECT_NE(told.find("Isn't life grand..."), std::string::npos);
  EXPECT_NE(told.find("Your Game is now over..."), std::string::npos);
  EXPECT_EQ(told.find("You DIED!!!!"), std::string::npos);
  EXPECT_EQ(told.find("That is not a valid command!"), std::string::npos);

  // No frame, rule, blank line, colour or cursor code; the prompt starts
  // its line.
  ASSERT_TRUE(told.ends_with("\n"));
  for (const std::string& line : testing::Lines(told.substr(0, told.size() - 1))) {
    ASSERT_FALSE(line.empty()) << "a blank line";
    EXPECT_TRUE(std::none_of(line.begin(), line.end(), [](char ch) {
      return static_cast<unsigned char>(ch) < 0x20;
    })) << line;
    EXPECT_EQ(line.find("***"), std::string::npos) << line;
    EXPECT_EQ(line.find("==="), std::string::npos) << line;
    EXPECT_NE(line.front(), ' ') << line;
    EXPECT_EQ(line.find(">>"), line.starts_with(">> ") ? 0 : std::string::npos) << line;
  }

  // A room's description is told the first time only: the living room is
  // entered several times on the way.
  const std::string livingRoom =
      "The kitchen is east, the bedroom west, and the front porch south.\n";
  EXPECT_EQ(Occurrences(told, livingRoom), 1u);
  EXPECT_GE(Occurrences(told, "\nLiving Room\n"), 2u);

  // A wait: its answer and the watch, at most 12 words; anything more is
  // what changed meanwhile (someone came, a bus is there), or the end of
  // the day.
  int quietWaits = 0;
  for (const PlainTurn& turn : TurnsOf(told)) {
    if (turn.typed != "wait" || turn.told.find("(Enter to go on)") != std::string::npos) continue;
    const std::vector<std::string> lines = testing::Lines(turn.told);
    ASSERT_GE(lines.size(), 2u) << turn.told;
    EXPECT_EQ(lines[0], "5 minutes have passed.");
    EXPECT_TRUE(lines[1].starts_with("Your watch says: ")) << lines[1];
    EXPECT_LE(WordCount(lines[0] + " " + lines[1]), 12u);
    if (lines.size() == 2 || (lines.size() == 3 && lines[2].empty())) ++quietWaits;
  }
  EXPECT_GT(quietWaits, 5);
}

// The turns of a short walk, told exactly.
struct TurnCase {
  std::size_t turn;  // counted from the first command after the title menu
  const char* typed;
  const char* told;
};

void PrintTo(const TurnCase& c, std::ostream* out) { *out << c.turn << " " << c.typed; }

constexpr std::string_view kLivingRoomInFull =
    "Living Room\n"
    "The living room, furnished in the style known as Recently Divorced: one recliner molded to "
    "the exact shape of your disappointment, one TV the size of a refrigerator door, and an Xbox "
    "blinking patiently beneath it like it knows you will be back. On the end table squats the "
    "phone, beige, corded, and older than your daughter.\n"
    "A school photo of Katherine smiles down from the wall with her mother's eyes. You look away "
    "first. You always do.\n"
    "The kitchen is east, the bedroom west, and the front porch south.\n"
    "You can: look TV, use TV, look Xbox, use Xbox, look phone, use phone.\n";

const std::vector<std::string> kWalk = {"1",     "north",      "south", "north", "look", "verbose",
                                        "south", "north",      "brief", "south", "time", "wait",
                                        "north", "look phone", "wait",  "wait",  "quit", ""};

class AWalk : public ::testing::TestWithParam<TurnCase> {
 protected:
  static void SetUpTestSuite() { turns_ = TurnsOf(PlainPlayed(kWalk)); }
  static std::vector<PlainTurn> turns_;
};

std::vector<PlainTurn> AWalk::turns_;

TEST_P(AWalk, TellsEachTurnWhatIsNew) {
  const TurnCase& c = GetParam();
  // Turn 0 is the title menu; turn 1 the choice that started the day.
  ASSERT_LT(c.turn + 1, turns_.size());
  const PlainTurn& turn = turns_[c.turn + 1];
  EXPECT_EQ(turn.typed, c.typed);
  EXPECT_EQ(turn.told, c.told);
}

const std::string kLivingRoomFirst = std::string(kLivingRoomInFull) + "Your watch says: 9:05 am\n";
const std::string kLookAgain =
    std::string(kLivingRoomInFull) +
    "You take a long look around. Anything worth a second glance is picked out in green: look at "
    "it, use it, take it or talk to it. Your watch is the one thing you cannot ignore. Time moves "
    "only when you do, but it never moves back. Well. Almost never.\n";
const std::string kLivingRoomVerbose =
    std::string(kLivingRoomInFull) + "Your watch says: 9:25 am\n";

INSTANTIATE_TEST_SUITE_P(
    Turns, AWalk,
    ::testing::Values(
        // The first time in: the name, the description, what answers there.
        TurnCase{1, "north", kLivingRoomFirst.c_str()},
        // Back on the porch, and in again: the name and the watch.
        TurnCase{2, "south", "Porch\nYour watch says: 9:10 am\n"},
        TurnCase{3, "north", "Living Room\nYour watch says: 9:15 am\n"},
        // look alone tells it again in full; no time passes.
        TurnCase{4, "look", kLookAgain.c_str()},
        // verbose: every room in full, each time.
        TurnCase{5, "verbose", "Every room you enter will be told in full.\n"},
        TurnCase{7, "north", kLivingRoomVerbose.c_str()},
        TurnCase{8, "brief",
                 "A room you have seen before will be told by its name and what changed.\n"},
        TurnCase{9, "south", "Porch\nYour watch says: 9:30 am\n"},
        // time: the watch and the wallet, asked for; no time passes.
        TurnCase{10, "time", "Your watch says: 9:30 am\nWallet: $500.00\n"},
        TurnCase{11, "wait", "5 minutes have passed.\nYour watch says: 9:35 am\n"},
        // brief again: a room seen before by its name, and what changed
        // there (the phone rings).
        TurnCase{12, "north", "Living Room\nYour watch says: 9:40 am\nThe phone is ringing.\n"}));

TEST(PlainLines, AStatusLineIsToldWhenItAppearsAndNotAgainWhileItStands) {
  const std::vector<PlainTurn> turns = TurnsOf(PlainPlayed(
      {"1", "north", "wait", "wait", "wait", "wait", "wait", "look phone", "wait", "quit", ""}));
  // 9:30 am: the phone rings in the living room.
  ASSERT_EQ(turns.size(), 11u);
  EXPECT_EQ(turns[7].told,
            "5 minutes have passed.\nYour watch says: 9:30 am\nThe phone is ringing.\n");
  EXPECT_EQ(Occurrences(turns[8].told, "The phone is ringing."), 0u) << turns[8].told;
  EXPECT_EQ(turns[9].told, "5 minutes have passed.\nYour watch says: 9:35 am\n");
}

TEST(PlainLines, PagesAndMenusAreNumberedLinesThatWaitForEnter) {
  const std::string told = PlainPlayed({"2", "", "1", "inv", "", "quit", ""});
  // The title menu a choice a line, its help page without its frame.
  EXPECT_NE(told.find("\n1 New Game\n2 Help Screen\n3 Credits\n4 Quit\n>> 2\n"), std::string::npos)
      << told;
  EXPECT_NE(told.find("talk (talk whino)\n"), std::string::npos) << told;
  EXPECT_NE(told.find("(Enter to go on)\n"), std::string::npos) << told;
  // The backpack, then the exit.
  EXPECT_NE(told.find(">> inv\nYou set you backpack down, and open it up.\nYou see...\nnothing.\n"
                      "(Enter to go on)\n>> quit\n(Enter to exit the program)\n"),
            std::string::npos)
      << told;
}

// Paragraphs become single lines; lists, menus and headings keep theirs;
// rules and blank lines go.
struct ProseCase {
  const char* text;
  bool headingsApart;
  const char* lines;
};

void PrintTo(const ProseCase& c, std::ostream* out) { *out << c.text; }

class Prose : public ::testing::TestWithParam<ProseCase> {};

TEST_P(Prose, JoinsParagraphsAndDropsRulesAndBlankLines) {
  EXPECT_EQ(plain::Prose(GetParam().text, GetParam().headingsApart), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Prose,
    ::testing::Values(ProseCase{"", false, ""}, ProseCase{"\n\n   \n", false, ""},
                      ProseCase{"One line\nand its next.\n\n\n\nAnother.", false,
                                "One line and its next.\nAnother.\n"},
                      ProseCase{"Choose:\n1. Yes\n2) No\n(a) Maybe\n", false,
                                "Choose:\n1. Yes\n2) No\n(a) Maybe\n"},
                      ProseCase{"*********\nText\n=====\n-----\nMore\r\n", false, "Text\nMore\n"},
                      ProseCase{"Indented\n   stands apart\n", false, "Indented\nstands apart\n"},
                      ProseCase{"BUS SCHEDULE\nRoute 9 at noon\nDIE!!\n", true,
                                "BUS SCHEDULE\nRoute 9 at noon\nDIE!!\n"},
                      ProseCase{"BUS SCHEDULE\nRoute 9 at noon\n", false,
                                "BUS SCHEDULE Route 9 at noon\n"}));

}  // namespace
}  // namespace tarrow
