// The routes of docs/walkthrough.md, played by the built game from files of
// moves: the day can be won, every ending and every death can be reached, and
// the transcript shows what follows each of them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/play_file.h"
#include "support/paths.h"

namespace {

std::string PlayFromFile(const std::string& movesPath, int& status) {
  tarrow::e2e::PlayedFile played = tarrow::e2e::PlayFile(movesPath);
  status = played.status;
  return played.transcript;
}

// The position of `text` in `out` after `from`, or npos.
std::size_t After(const std::string& out, const std::string& text, std::size_t from) {
  return from == std::string::npos ? from : out.find(text, from);
}

TEST(WinningRoute, SavesKatherineAndJackieInOneDay) {
  int status = 0;
  std::string out =
      PlayFromFile(tarrow::test_paths::SourceDir() + "/tests/e2e/winning_route.txt", status);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);

  // Milestones of the day, in order, with the clock where the route says.
  const char* milestones[] = {
      "You dust off Frogger and take it out of the box.",
      "The phone is ringing.",
      " Your watch says: 10:15 am",
      " Wallet: $475.00",
      " Your watch says: 11:30 am",
      "The epileptic pills rest on the top shelf",
      "You remove the pills from the mirror",
      " Wallet: $450.00",
      "You hand Frogger to the pawn broker",
      "You hand the vase to the pawn broker.",
      "After the bus broke down, you wander to the Burial Grounds on your own.",
      "Disregarding the sacredness of the site, you take the idol from the statue.",
      // The gate's status line (row 35) stands above the sale (row 42).
      "The owner gives you a very odd smirk.",
      "You hand the idol to the pawn broker.",
      "[ Black Market ]",
      " Wallet: $350.00",
      "the door is now unlocked.",
      "A set of keys lay on the table.",
      "You snatch up the keys",
      "You unlock the dumpster",
      "You remove the gun from the dumpster",
      "[ Bank ]",
      " Your watch says: 4:55 pm",
      "You glance at your watch and smile, striding over towards your ex-wife,",
      "Isn't life grand...",
      "Press <ENTER> Your Game is now over...",
      "Thank You For Playing Press <Enter>",
      "Press <ENTER> to exit the program...",
  };
  std::size_t at = 0;
  for (const char* milestone : milestones) {
    std::size_t found = After(out, milestone, at);
    ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << milestone;
    at = found;
  }
  EXPECT_EQ(out.find("You DIED!!!!"), std::string::npos);
  EXPECT_EQ(out.find("That is not a valid command!"), std::string::npos);
  EXPECT_EQ(out.find("What would that accomplish????"), std::string::npos);
}

// What the game does once an ending or a death has been told.
enum class Aftermath {
  kRestart,   // the same day again: 9:00 am on the porch with $500.00
  kCredits,   // the game is over, and the credits roll
  kEpilogue,  // the epilogue, then the game is over and the credits roll
  kGameOver,  // the game is over, without credits
};

struct Route {
  const char* file;       // under tests/e2e
  const char* firstLine;  // the first line of the ending or the death passage
  const char* gist;       // a line further on that only this passage has
  Aftermath aftermath;
  bool death;
};

const Route kRoutes[] = {
    {"bank_empty_handed.txt",
     "As you decide to head for home, you notice your ex-wife, Jackie and your",
     "Two men in ski masks storm into the lobby.", Aftermath::kRestart, false},
    {"bank_pills_only.txt",
     "You glance nervously at your watch as you watch your ex-wife, Jackie and your",
     "The doors fly open. Only one man comes through them: the big one, the", Aftermath::kRestart,
     false},
    {"bank_gun_only.txt",
     "You glance nervously at your watch as you keep an eye on your ex-wife, Jackie,",
     "marble, a small orange pill bottle rolls out of his pocket and rattles", Aftermath::kCredits,
     false},
    {"winning_route.txt",
     // (the transcript drops the blank that ends this line on the screen)
     "You glance at your watch and smile, striding over towards your ex-wife,",
     "\"Jake? What on earth are you doing here?\"", Aftermath::kEpilogue, false},
    {"home_empty_handed.txt",
     "You decide to call it a day.  You head back home to catch the local evening",
     "after five o'clock. Before fleeing, the robbers opened fire, killing a young",
     Aftermath::kRestart, false},
    {"home_pills_only.txt",
     "You decide to call it a day.  You head back home to catch the local evening",
     "the robber opened fire when a child cried out, killing 7-year-old Katherine",
     Aftermath::kRestart, false},
    {"home_gun_only.txt",
     "You decide to call it a day. You head back home to catch the local evening",
     "five o'clock and shot and killed a customer, Miss Jaqueline McCarthy, before",
     Aftermath::kGameOver, false},
    {"home_gun_and_pills.txt",
     "Deciding you've done all you can do, you rush home with a sense of cautious",
     "kids. For more, we go live to Vicky Tellall at the bank.\"", Aftermath::kEpilogue, false},
    {"death_shotgun.txt", "The pain you just felt as you lay there in a puddle of your own",
     "blood was only the first of three. The smart-looking man racks", Aftermath::kRestart, true},
    {"death_knife.txt", "As the the images in your brain fade to black, you can't help",
     "but wonder where you went wrong. Was it the door? The keys?", Aftermath::kRestart, true},
    {"death_alley_gunman.txt", "Your last memory is of a man pulling a sawed off",
     "shotgun out of the dumpster. He turns around slowly, a stupid", Aftermath::kRestart, true},
};

void PrintTo(const Route& route, std::ostream* os) { *os << route.file; }

// What the killer of a death route says and does, as the transcript shows it.
std::string KillerLines(const std::string& file) {
  if (file == "death_shotgun.txt") {
    return "A smart-looking man with a shotgun stands there.\n"
           "WHAT! How the hell did you get in here?\n"
           "HA HA HA!!! BOOM!!! CHIK-CHIK\nHA HA HA!!! BOOM!!! CHIK-CHIK\n"
           "HA HA HA!!! BOOM!!! CHIK-CHIK\n";
  }
  if (file == "death_knife.txt") {
    return "A dumb-looking man holding a knife is here.\nWhat the HELL!!\n"
           "STAB!\nSTAB!\nSTAB!\n";
  }
  if (file == "death_alley_gunman.txt") {
    return "A dumb-looking man pulls a sawed off out of the dumpster.\nDIE!!\n"
           "BANG!!! CHIK-CHIK\n\nBANG!!! CHIK-CHIK\n\nBANG!!! CHIK-CHIK\n";
  }
  return "";
}

// What the transcript shows after the passage, in order.
std::vector<std::string> Following(const Route& route) {
  std::vector<std::string> texts;
  if (route.death) texts.push_back("You DIED!!!!\nPress <ENTER>...");
  switch (route.aftermath) {
    case Aftermath::kRestart:
      if (!route.death) texts.push_back("Press <ENTER>...");
      texts.insert(texts.end(),
                   {"[ Porch ]", " Your watch says: 9:00 am", " Wallet: $500.00", "typed: quit"});
      break;
    case Aftermath::kCredits:
      texts.insert(texts.end(), {"Press <ENTER> Your Game is now over...",
                                 "Thank You For Playing Press <Enter>"});
      break;
    case Aftermath::kEpilogue:
      texts.insert(texts.end(),
                   {"Press <ENTER>...", "You wake up with a start, shaking your head slightly.",
                    "Isn't life grand...", "Press <ENTER> Your Game is now over...",
                    "Thank You For Playing Press <Enter>"});
      break;
    case Aftermath::kGameOver:
      texts.push_back("Press <ENTER> Your Game is now over...");
      break;
  }
  texts.push_back("Press <ENTER> to exit the program...");
  return texts;
}

class Routes : public ::testing::TestWithParam<Route> {};

TEST_P(Routes, ReachTheirEndingOrDeathAndWhatFollowsIt) {
  const Route& route = GetParam();
  int status = 0;
  std::string out =
      PlayFromFile(tarrow::test_paths::SourceDir() + "/tests/e2e/" + route.file, status);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);

  std::size_t at = out.find(route.firstLine);
  ASSERT_NE(at, std::string::npos) << "never told: " << route.firstLine;
  if (route.death) {
    // The killer's lines and his weapon's three beats, shown during pauses
    // and then cleared, are in the transcript before the passage.
    const std::string killer = KillerLines(route.file);
    ASSERT_FALSE(killer.empty()) << route.file;
    std::size_t seen = out.rfind(killer, at);
    ASSERT_NE(seen, std::string::npos) << "never shown: " << killer;
    EXPECT_EQ(out.find(killer, seen + 1), std::string::npos) << "shown twice: " << killer;
  } else {
    // The command that ended the day kept its answer on screen until Enter,
    // saying why it waits.
    std::size_t enter = out.rfind("typed: ", at);
    ASSERT_NE(enter, std::string::npos);
    EXPECT_EQ(out.compare(enter, 8, "typed: \n"), 0);
    std::size_t command = out.rfind("typed: ", enter - 1);
    ASSERT_NE(command, std::string::npos);
    std::size_t held = out.find("\nFive o'clock has come. Press <ENTER>...\n", command);
    EXPECT_LT(held, enter) << "the last answer was not held";
  }
  at = After(out, route.gist, at);
  ASSERT_NE(at, std::string::npos) << "not this passage: " << route.gist;
  for (const std::string& text : Following(route)) {
    std::size_t found = After(out, text, at);
    ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << text;
    at = found;
  }

  // No other ending or death on the way.
  for (const Route& other : kRoutes) {
    if (std::string(other.gist) == route.gist) continue;
    EXPECT_EQ(out.find(other.gist), std::string::npos) << other.file;
    if (std::string(other.firstLine) != route.firstLine) {
      EXPECT_EQ(out.find(other.firstLine), std::string::npos) << other.file;
    }
  }
  EXPECT_EQ(out.find("You DIED!!!!") != std::string::npos, route.death);
  bool credits = route.aftermath == Aftermath::kCredits || route.aftermath == Aftermath::kEpilogue;
  EXPECT_EQ(out.find("Thank You For Playing") != std::string::npos, credits);
  EXPECT_EQ(out.find("Isn't life grand...") != std::string::npos,
            route.aftermath == Aftermath::kEpilogue);

  // The route goes as written: no command, answer or step was refused.
  for (const char* refusal : {"That is not a valid command!", "Not a valid answer",
                              "There is no valid way to go", "How do you expect to go that way?",
                              "The Door is locked", "Sorry, you don't have a ticket to get in.",
                              "You cannot use that!", "Their isn't anything here to use.",
                              "There is no bus here!!!", "What would that accomplish????"}) {
    EXPECT_EQ(out.find(refusal), std::string::npos) << refusal;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryEndingAndDeath, Routes, ::testing::ValuesIn(kRoutes),
                         [](const ::testing::TestParamInfo<Route>& info) {
                           std::string name = info.param.file;
                           return name.substr(0, name.find('.'));
                         });

// What a played day came to: the endings and deaths told (by the lines
// only their passages have), and how many times the player died.
struct Reached {
  std::vector<std::string> passages;
  std::size_t deaths = 0;
  bool operator==(const Reached&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Reached& reached) {
  for (const std::string& passage : reached.passages) out << passage << "; ";
  return out << reached.deaths << " deaths";
}

Reached ReachedIn(const std::string& out) {
  Reached reached;
  for (const Route& route : kRoutes) {
    if (out.find(route.gist) != std::string::npos) reached.passages.emplace_back(route.file);
  }
  for (std::size_t at = out.find("You DIED!!!!"); at != std::string::npos;
       at = out.find("You DIED!!!!", at + 1)) {
    ++reached.deaths;
  }
  return reached;
}

std::size_t WordsIn(const std::string& text) {
  std::istringstream in(text);
  std::size_t words = 0;
  for (std::string word; in >> word;) ++words;
  return words;
}

// Every moves file played as plain lines comes to the same ending or death
// as its transcript of the screens; the winning route in far fewer words.
TEST(PlainLines, EveryMovesFileReachesWhatItsTranscriptReaches) {
  std::vector<std::string> files;
  for (const auto& entry :
       std::filesystem::directory_iterator(tarrow::test_paths::SourceDir() + "/tests/e2e")) {
    if (entry.path().extension() == ".txt") files.push_back(entry.path().string());
  }
  std::sort(files.begin(), files.end());
  ASSERT_GE(files.size(), std::size(kRoutes));
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    const tarrow::e2e::PlayedFile screens = tarrow::e2e::PlayFile(file);
    const tarrow::e2e::PlayedFile plain = tarrow::e2e::PlayFile(file, {"--plain"});
    ASSERT_TRUE(WIFEXITED(plain.status) && WEXITSTATUS(plain.status) == 0) << plain.status;
    const Reached reached = ReachedIn(screens.transcript);
    EXPECT_FALSE(reached.passages.empty());
    EXPECT_EQ(ReachedIn(plain.transcript), reached);
    if (file.ends_with("/winning_route.txt")) {
      const std::size_t plainWords = WordsIn(plain.transcript);
      const std::size_t screenWords = WordsIn(screens.transcript);
      std::printf("winning route: %zu words as plain lines, %zu in the transcript (%.1f %%)\n",
                  plainWords, screenWords, 100.0 * plainWords / screenWords);
      EXPECT_LE(plainWords * 100, screenWords * 45);
    }
  }
}

}  // namespace
