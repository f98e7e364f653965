// Whatever a player types, the game neither crashes nor hangs: a long run of
// random moves, answers and junk, played from a file, ends cleanly when the
// file ends.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "e2e/game_process.h"

namespace {

using tarrow::e2e::GameProcess;

// The random run draws its ordinary lines from this pool, each entry being equally likely; "e"
// stands in it twice, as a direction and as a letter, so it comes up twice as often. No entry
// begins with q or Q, and new ones must not either, since such a line would quit and leave too few
// typed lines for the count at the end of the test.
const std::vector<std::string> kLines = {"north",
                                         "south",
                                         "east",
                                         "west",
                                         "n",
                                         "s",
                                         "e",
                                         "w",
                                         "N",
                                         "wait",
                                         "inv",
                                         "look",
                                         "help",
                                         "?",
                                         "sleep",
                                         "restart",
                                         "take frogger",
                                         "take atari",
                                         "take pong",
                                         "take pitfall",
                                         "take idol",
                                         "take keys",
                                         "take gun",
                                         "take pills",
                                         "use atari",
                                         "use frogger",
                                         "use pong",
                                         "use car",
                                         "use phone",
                                         "use bus",
                                         "use valve",
                                         "use mirror",
                                         "use keys",
                                         "use zx9000",
                                         "use dumpster",
                                         "use newspaper",
                                         "use tv",
                                         "use bed",
                                         "use chest",
                                         "use booth",
                                         "use ticketbooth",
                                         "use sign",
                                         "use money",
                                         "use xbox",
                                         "use fridge",
                                         "use magazine",
                                         "use pills",
                                         "use vase",
                                         "use idol",
                                         "use pin",
                                         "talk man",
                                         "talk buddy",
                                         "talk whino",
                                         "talk broker",
                                         "talk dealer",
                                         "talk auctioneer",
                                         "talk guide",
                                         "talk officer",
                                         "look phone",
                                         "look tv",
                                         "1",
                                         "2",
                                         "3",
                                         "4",
                                         "5",
                                         "6",
                                         "7",
                                         "a",
                                         "b",
                                         "c",
                                         "d",
                                         "e",
                                         "f",
                                         "",
                                         " ",
                                         "12",
                                         "use end",
                                         "use ",
                                         "look  phone",
                                         "xyzzy"};

// The generator is taken by reference, so each call moves the seeded sequence on. Dropped bytes
// are not drawn again: the result may be shorter than the length drawn, or empty, but it never
// holds a line end, so it stays one line once the caller adds its own.
std::string Junk(std::mt19937& random) {
  std::uniform_int_distribution<int> length(0, 40);
  // The distribution is over int because the standard does not define it for char types; starting
  // at 1 keeps NUL out.
  std::uniform_int_distribution<int> byte(1, 255);
  std::string line;
  for (int i = length(random); i > 0; --i) {
    char ch = static_cast<char>(byte(random));
    // Line ends and erasing keys would make other lines of it.
    if (ch != '\n' && ch != '\r' && ch != '\b' && ch != 127) line += ch;
  }
  // A line whose first typed character is Q or q would quit, cutting the run
  // short (bytes that are not printable are not typed characters).
  for (char& ch : line) {
    // Bytes from 128 up are skipped whether char is signed (they are negative, below the space) or
    // unsigned (they are above the tilde). A space counts as typed: byte 1 followed by "qa"
    // becomes byte 1 and "#a", while " qa" stays as it is.
    if (ch < ' ' || ch > '~') continue;
    if (ch == 'Q' || ch == 'q') ch = '#';
    break;
  }
  return line;
}

// Plays `moves` (from a file) through the built game; its wait status, or
// -1 when it had not finished after `limit`. The transcript goes to
// `transcript`.
int Play(const std::string& moves, std::chrono::seconds limit, std::string& transcript) {
  // The process id keeps test processes running side by side from sharing a file; the seeds within
  // one process run in turn and may reuse the name.
  const std::string file =
      ::testing::TempDir() + "tarrow-random-moves-" + std::to_string(getpid()) + ".txt";
  {
    // The inner block closes the stream, and so flushes it, before the game opens the file; binary
    // mode keeps the junk bytes unchanged.
    std::ofstream out(file, std::ios::binary);
    out << moves;
  }
  GameProcess game({}, {}, {}, file);
  const int status = game.Wait(limit);
  // Copied even when the wait gave -1.
  transcript = game.Transcript();
  std::remove(file.c_str());
  return status;
}

// The parameter is the seed, which the failure messages print so that a run can be repeated.
class RandomPlay : public ::testing::TestWithParam<unsigned> {};

TEST_P(RandomPlay, EndsCleanlyWhenTheInputEnds) {
  std::mt19937 random(GetParam());
  std::uniform_int_distribution<std::size_t> pick(0, kLines.size() - 1);
  std::uniform_int_distribution<int> percent(0, 99);
  std::string moves = "1\n";  // a new game
  for (int i = 0; i < 2500; ++i) {
    // Draws of 0 to 4 out of 0 to 99 give junk, about 125 of the 2500 lines. Only the chosen
    // branch draws again, so changing the pool or the order of draws changes what each seed plays.
    moves += percent(random) < 5 ? Junk(random) : kLines[pick(random)];
    moves += '\n';
  }
  std::string transcript;
  int status = Play(moves, std::chrono::seconds(100), transcript);
  // This check comes first because -1 is no wait status and the macros below would misread it.
  ASSERT_NE(status, -1) << "the game hung (seed " << GetParam() << ")";
  ASSERT_TRUE(WIFEXITED(status)) << "the game crashed (seed " << GetParam() << ")";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // The game took the moves to the end rather than stopping early.
  std::size_t lines = 0;
  for (std::size_t at = transcript.find("typed:"); at != std::string::npos;
       at = transcript.find("typed:", at + 1)) {
    ++lines;
  }
  // With the opening "1", 2501 lines are sent, and more than 2000 must show up as typed. The size
  // test in the message stops the unsigned subtraction from wrapping on a transcript under 3000
  // characters, where substr would throw.
  EXPECT_GT(lines, 2000u) << "seed " << GetParam() << "\n"
                          << transcript.substr(transcript.size() > 3000 ? transcript.size() - 3000
                                                                        : 0);
}

// Each seed is a test of its own with its own limit of 100 seconds.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, ::testing::Values(1u, 2u, 3u, 4u));

}  // namespace
