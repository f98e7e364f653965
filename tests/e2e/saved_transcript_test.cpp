// Saved days between two runs of the game from files of moves: one run
// saves in the middle of the winning route, a new run restores it and plays
// the rest with the same transcript as the route played straight through.
// Plain lines from a file keep, restore and continue days the same way.
// Without --save-dir a transcript touches no saved day.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/day_files.h"
#include "e2e/play_file.h"
#include "support/paths.h"

namespace tarrow::e2e::saved_transcript {

namespace fs = std::filesystem;

// Plays `input` through the game with `args`, XDG_STATE_HOME set to
// `stateHome`; the transcript.
std::string Play(const std::vector<std::string>& args, const std::string& input,
                 const std::string& stateHome) {
  const std::string movesPath = stateHome + "/moves.txt";
  std::ofstream(movesPath, std::ios::binary) << input;
  PlayedFile played = PlayFile(movesPath, args, {{"XDG_STATE_HOME", stateHome}});
  fs::remove(movesPath);
  EXPECT_TRUE(WIFEXITED(played.status) && WEXITSTATUS(played.status) == 0)
      << "status " << played.status;
  return played.transcript;
}

std::vector<std::string> Moves() {
  std::ifstream in(test_paths::SourceDir() + "/tests/e2e/winning_route.txt");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Joined(std::vector<std::string>::const_iterator from,
                   std::vector<std::string>::const_iterator to) {
  std::string text;
  for (auto it = from; it != to; ++it) text += *it + "\n";
  return text;
}

// The transcript cut after each line typed: part j is what the player saw
// before typing line j; the last part, what was left at the end.
std::vector<std::string> Parts(const std::string& transcript) {
  std::vector<std::string> parts(1);
  std::istringstream in(transcript);
  for (std::string line; std::getline(in, line);) {
    parts.back() += line + "\n";
    if (line.find(" typed: ") != std::string::npos || line.ends_with(" typed:")) {
      parts.emplace_back();
    }
  }
  return parts;
}

TEST(SavedTranscript, SavedInOneRunRestoredInAnotherPlaysOnTheSame) {
  Scratch folder;
  ASSERT_FALSE(folder.Path().string().empty());
  const std::string saves = folder.Path().string() + "/saves";
  const std::vector<std::string> moves = Moves();
  // The winning route's sixth line is a command: "south" out of the attic
  // with Frogger.
  constexpr std::size_t kAt = 5;
  ASSERT_GT(moves.size(), kAt);
  ASSERT_EQ(moves[kAt], "south");

  const std::vector<std::string> straight = Parts(
      Play({"--save-dir", saves}, Joined(moves.begin(), moves.end()), folder.Path().string()));
  Play({"--save-dir", saves}, Joined(moves.begin(), moves.begin() + kAt) + "save mid\nquit\n\n",
       folder.Path().string());
  ASSERT_TRUE(fs::exists(saves + "/mid.save"));
  // The day left by quit is kept: New Game asks before it takes its place,
  // and is chosen again.
  const std::vector<std::string> restored = Parts(
      Play({"--save-dir", saves}, "1\n1\nrestore mid\n" + Joined(moves.begin() + kAt, moves.end()),
           folder.Path().string()));

  // Parts 0 to 2: the title, the title asking, and the first screen of the
  // new run; part 3 the restored day; from part 4 on, the route as it went
  // straight.
  constexpr std::size_t kRestored = 3;
  ASSERT_EQ(restored.size() - kRestored, straight.size() - kAt);
  EXPECT_NE(restored[1].find("Choose 1 again for a new game"), std::string::npos) << restored[1];
  EXPECT_NE(restored[kRestored].find("Restored mid: 9:20 am, The Attic."), std::string::npos)
      << restored[kRestored];
  for (std::size_t j = 1; kRestored + j < restored.size(); ++j) {
    ASSERT_EQ(restored[kRestored + j], straight[kAt + j]) << "line " << kAt + j + 1;
  }
}

// Plain lines from a file of moves, given a folder: save, undo, restore,
// again and the kept day go as at a terminal, and the next run continues
// the day.
TEST(SavedTranscript, PlainLinesSaveRestoreTakeBackKeepAndContinue) {
  Scratch folder;
  ASSERT_FALSE(folder.Path().string().empty());
  const std::string saves = folder.Path().string() + "/saves";
  const std::vector<std::string> args = {"--plain", "--save-dir", saves};
  const std::string first = Play(args, "1\nnorth\nsave\nwest\nundo\nsouth\nrestore\nwait\nquit\n\n",
                                 folder.Path().string());
  for (const std::string& told : std::vector<std::string>{
           ">> save\nSaved in " + saves + "/default.save\n>> west\nBedroom\n",
           ">> undo\nTaken back: west\nLiving Room\nYour watch says: 9:05 am\n>> south\n",
           ">> restore\nRestored default: 9:05 am, Living Room.\nLiving Room\n"
           "Your watch says: 9:05 am\n>> wait\n5 minutes have passed.\n"
           "Your watch says: 9:10 am\n>> quit\n",
       }) {
    EXPECT_NE(first.find(told), std::string::npos) << "not told: " << told << "\n" << first;
  }
  ASSERT_TRUE(WholeDay(saves + "/autosave"));

  const std::string second = Play(args, "5\nwait\nagain\nquit\n\n", folder.Path().string());
  EXPECT_NE(second.find("\n5 Continue (9:10 am, Living Room)\n>> 5\nLiving Room\n"),
            std::string::npos)
      << second;
  EXPECT_NE(second.find("Your watch says: 9:10 am\n"), std::string::npos) << second;
  EXPECT_NE(second.find(">> wait\n5 minutes have passed.\nYour watch says: 9:15 am\n"
                        ">> again\n5 minutes have passed.\nYour watch says: 9:20 am\n"),
            std::string::npos)
      << second;
}

TEST(SavedTranscript, WithoutSaveDirNothingIsReadOrWritten) {
  Scratch folder;
  ASSERT_FALSE(folder.Path().string().empty());
  const std::string out = Play({}, "1\nnorth\nsave\nrestore\nquit\n\n", folder.Path().string());
  EXPECT_NE(out.find("Saving is off: start the game with --save-dir DIR to keep days."),
            std::string::npos);
  // Only the moves file this test wrote was ever there.
  EXPECT_TRUE(fs::is_empty(folder.Path().string()));
}

}  // namespace tarrow::e2e::saved_transcript
