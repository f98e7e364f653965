// The winning route of docs/walkthrough.md, played by the built game from a
// file of moves: the day can be won, and the transcript shows it.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string PlayFromFile(const std::string& movesPath, int& status) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return "";
  pid_t pid = fork();
  if (pid == 0) {
    FILE* moves = std::fopen(movesPath.c_str(), "r");
    if (moves == nullptr) _exit(126);
    dup2(fileno(moves), 0);
    dup2(pipeFds[1], 1);
    close(pipeFds[0]);
    execl(TARROW_BINARY, TARROW_BINARY, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeFds[1]);
  std::string out;
  char buffer[65536];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
    out.append(buffer, static_cast<std::size_t>(n));
  }
  close(pipeFds[0]);
  waitpid(pid, &status, 0);
  return out;
}

// The position of `text` in `out` after `from`, or npos.
std::size_t After(const std::string& out, const std::string& text, std::size_t from) {
  return from == std::string::npos ? from : out.find(text, from);
}

TEST(WinningRoute, SavesKatherineAndJackieInOneDay) {
  int status = 0;
  std::string out = PlayFromFile(TARROW_SOURCE_DIR "/tests/e2e/winning_route.txt", status);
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

}  // namespace
