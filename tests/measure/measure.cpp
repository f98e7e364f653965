// Measures the game at a terminal, as the targets for the terminal back end
// are stated: the bytes of a quiet turn, the instructions of a wait turn
// (callgrind, the difference between runs of N and 2N waits), the work of a
// 1 MB paste and the peak resident memory. Prints one line per figure and
// exits 1 when a figure misses its target.
//
//   tarrow_measure [--no-callgrind] [--keep]
//
// --keep prints the bytes of the quiet turn and leaves callgrind's files
// (/tmp/tarrow-measure-N.out) for callgrind_annotate.
// Build the game as it ships (Release or RelWithDebInfo) before trusting the
// instruction count: a Debug build costs several times more.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "e2e/pty_session.h"
#include "e2e/seen.h"
#include "support/paths.h"

namespace {

using tarrow::e2e::kMenu;
using tarrow::e2e::Launch;
using tarrow::e2e::PtySession;
using namespace std::chrono_literals;

constexpr std::size_t kQuietTurnBytes = 50;
constexpr long long kWaitInstructions = 60'000;
constexpr double kPasteCpuSeconds = 0.5;
constexpr std::size_t kPasteBytes = 20 * 1024;
// With the shared C++ runtime, loaded whole (some 0.7 MB more than linked in).
constexpr long kPeakRssKb = 6 * 1000;  // 6 MB

bool failed = false;
bool keep = false;

void Report(const char* what, double value, double target, const char* unit) {
  bool ok = value <= target;
  if (!ok) failed = true;
  std::printf("%-34s %12.2f %-12s (target <= %.2f) %s\n", what, value, unit, target,
              ok ? "ok" : "MISSED");
}

// The watch line `minutes` into the day.
std::string WatchAfter(int minutes) { return tarrow::e2e::Watch(9 * 60 + minutes); }

bool StartDay(PtySession& game) {
  if (!game.WaitFor(kMenu, 24, 60s)) return false;
  game.Type("1\r");
  return game.WaitFor(WatchAfter(0), 21, 60s);
}

bool Waits(PtySession& game, int count) {
  for (int i = 1; i <= count; ++i) {
    game.Type("wait\r");
    if (!game.WaitFor(WatchAfter(5 * i), 21, 60s)) return false;
  }
  return true;
}

bool Quit(PtySession& game) {
  game.Type("quit\r");
  game.WaitFor("Press <ENTER> to exit the program...", -1, 60s);
  game.Type("\r");
  return game.WaitForExit(120s) != -1;
}

double ChildCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The bytes of the second wait on the porch, and the peak memory of a
// short day.
void QuietTurnAndMemory() {
  PtySession game;
  if (!StartDay(game) || !Waits(game, 1)) {
    std::printf("quiet turn: the game did not start\n");
    failed = true;
    return;
  }
  game.Settle();
  std::size_t before = game.Output().size();
  game.Type("wait\r");
  game.WaitFor(WatchAfter(10), 21);
  game.Settle();
  Report("quiet turn", static_cast<double>(game.Output().size() - before), kQuietTurnBytes,
         "bytes");
  if (keep) {  // what went out, escapes shown as \e
    for (char ch : game.Output().substr(before)) {
      if (ch == '\x1b') {
        std::printf("\\e");
      } else if (static_cast<unsigned char>(ch) < 32) {
        std::printf("\\x%02x", ch);
      } else {
        std::printf("%c", ch);
      }
    }
    std::printf("\n");
  }
  Quit(game);
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  Report("peak resident memory", static_cast<double>(usage.ru_maxrss), kPeakRssKb, "kB");
}

void Paste() {
  PtySession game;
  if (!StartDay(game)) {
    failed = true;
    return;
  }
  game.Settle();
  double cpuBefore = ChildCpuSeconds();
  std::size_t before = game.Output().size();
  game.Type(std::string(1 << 20, 'x') + "\r");
  game.WaitFor("That is not a valid command!", -1, 60s);
  game.Settle();
  std::size_t sent = game.Output().size() - before;
  Quit(game);
  Report("1 MB paste: bytes sent", static_cast<double>(sent), kPasteBytes, "bytes");
  Report("1 MB paste: CPU", ChildCpuSeconds() - cpuBefore, kPasteCpuSeconds, "s");
}

std::optional<long long> CallgrindInstructions(int waits) {
  std::string out = "/tmp/tarrow-measure-" + std::to_string(waits) + ".out";
  Launch launch;
  launch.argv = {"/usr/bin/valgrind", "--tool=callgrind", "--callgrind-out-file=" + out,
                 tarrow::test_paths::GameBinary()};
  {
    PtySession game(launch);
    if (!StartDay(game) || !Waits(game, waits) || !Quit(game)) return std::nullopt;
  }
  std::ifstream file(out);
  std::string line;
  std::optional<long long> total;
  while (std::getline(file, line)) {
    if (line.rfind("totals:", 0) == 0 || line.rfind("summary:", 0) == 0) {
      total = std::stoll(line.substr(line.find(':') + 1));
    }
  }
  if (keep) {
    std::printf("callgrind's file for %d waits: %s\n", waits, out.c_str());
  } else {
    std::filesystem::remove(out);
  }
  return total;
}

void WaitInstructions() {
  constexpr int kWaits = 20;
  std::optional<long long> once = CallgrindInstructions(kWaits);
  std::optional<long long> twice = CallgrindInstructions(2 * kWaits);
  if (!once || !twice) {
    std::printf("wait turn: callgrind did not run (is valgrind installed?)\n");
    failed = true;
    return;
  }
  Report("wait turn", static_cast<double>(*twice - *once) / kWaits,
         static_cast<double>(kWaitInstructions), "instructions");
}

}  // namespace

int main(int argc, char** argv) {
  bool callgrind = true;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--no-callgrind") == 0) {
      callgrind = false;
    } else if (std::strcmp(argv[i], "--keep") == 0) {
      keep = true;
    } else {
      std::fprintf(stderr, "usage: tarrow_measure [--no-callgrind] [--keep]\n");
      return 2;
    }
  }
  QuietTurnAndMemory();
  Paste();
  if (callgrind) WaitInstructions();
  return failed ? 1 : 0;
}
