#include "app/program.h"

#include <array>
#include <string>

#include "app/artwork.h"
#include "console/screen_layout.h"
#include "game/game.h"
#include "story/help.h"

namespace tarrow {

namespace {

constexpr int kTitleFrameMs = 70;

// A line of the title's notice, under the choices: what fits of the
// screen's width, its end kept (where a file's name stands).
std::string NoticeLine(std::string_view text) {
  constexpr std::string_view kIndent = "          ";
  constexpr std::string_view kCut = "...";
  constexpr std::size_t kRoom = static_cast<std::size_t>(kScreenWidth) - 1 - kIndent.size();
  if (text.size() > kRoom) {
    return std::string(kIndent) + std::string(kCut) +
           std::string(text.substr(text.size() - (kRoom - kCut.size())));
  }
  return std::string(kIndent) + std::string(text);
}

}  // namespace

const std::array<std::string, 29>& TitlePage() {
  static const std::array<std::string, 29> page = [] {
    std::array<std::string, 29> lines;
    for (std::size_t i = 0; i < artwork::kTitleBanner.size(); ++i) {
      lines[6 + i] = std::string(artwork::kTitleBanner[i]);
    }
    lines[23] = "          1 New Game       2 Help Screen       3 Credits       4 Quit";
    lines[28] = ">> ";
    return lines;
  }();
  return page;
}

std::string ContinueLine(std::string_view day) {
  return "          5 Continue (" + std::string(day) + ")";
}

int TitleMenu(Console& console, TitleMotion motion, std::string_view continueWith,
              const std::vector<std::string>& notice) {
  // A kept day is offered on a line of its own, below the four choices,
  // and a notice stands below that, above the prompt.
  constexpr std::size_t kContinueLine = 25;
  constexpr std::size_t kNoticeLines[] = {26, 27};
  std::array<std::string, 29> page = TitlePage();
  if (!continueWith.empty()) page[kContinueLine] = ContinueLine(continueWith);
  for (std::size_t i = 0; i < notice.size() && i < std::size(kNoticeLines); ++i) {
    page[kNoticeLines[i]] = NoticeLine(notice[i]);
  }
  const char last = continueWith.empty() ? '4' : '5';
  auto draw = [&](std::size_t from) {
    for (std::size_t j = from; j < page.size(); ++j) console.Write("\n" + page[j]);
  };
  console.SetAttribute(motion == TitleMotion::kSlideIn ? kBrightBlue : kBrightGreen);
  for (int s = 28; s >= 0 && motion == TitleMotion::kSlideIn; --s) {
    console.ClearScreen();
    if (s == 0) console.SetAttribute(kBrightGreen);
    draw(static_cast<std::size_t>(s));
    if (s > 0) {
      console.FramePause(kTitleFrameMs);
    } else {
      console.Pause(kTitleFrameMs);
    }
  }
  int choice = '0';
  while (choice < '1' || choice > last) {
    console.ClearScreen();
    draw(0);
    choice = console.ReadNonBlank();
    if (choice == Console::kEndOfInput) choice = '4';
  }
  console.SkipLine();
  console.ClearScreen();
  console.SetAttribute(kBrightWhite);
  return choice - '0';
}

void HelpScreen(Console& console) { ShowHelpBox(console, HelpBoxKind::kTitleMenu); }

void CreditsScreen(Console& console) {
  console.SetAttribute(kBrightBlue);
  SlideIn(console, CreditsPage());
  console.SetAttribute(kBlackOnBlack);
  console.SkipLine();
  console.SetAttribute(kBrightWhite);
}

void ExitPrompt(Console& console) {
  console.Write("\nPress <ENTER> to exit the program...");
  console.SkipLine();
}

void FullScreenSwitch(Console& console) { console.SwitchToFullScreen(); }

int RunProgram(Console& console, const std::filesystem::path& gameFiles, TitleMotion motion,
               const SaveSettings& saves, std::vector<std::string>* toldAtEnd) {
  Game game(console, gameFiles, saves.folder);
  game.keepEveryTurn = saves.keepEveryTurn;
  // The window has its name from the first frame on.
  console.SetTitle(layout::kWindowTitle);
  console.SetWindowSize();
  FullScreenSwitch(console);
  game.LoadFiles();
  std::vector<std::string> notice;
  std::optional<DayState> kept = game.DayToContinue(notice);
  for (;;) {
    int choice = TitleMenu(console, motion, kept ? DayLabel(*kept) : std::string(), notice);
    if (choice == 5) {
      if (game.Resume(*kept)) break;
      kept.reset();
    }
    if (choice == 1) break;
    if (choice == 2) HelpScreen(console);
    if (choice == 3) CreditsScreen(console);
    if (choice == 4) {
      ExitPrompt(console);
      return 0;
    }
  }
  while (game.PlayTurn() != 1) {
  }
  // The day is kept before anything else can end the program: the player
  // reads what came of it here, and once more after the console is given
  // back (a closing window or a signal leaves no time to read it here).
  const std::vector<std::string> told = game.KeepDay();
  for (const std::string& line : told) console.Write("\n" + line);
  if (toldAtEnd != nullptr) *toldAtEnd = told;
  ExitPrompt(console);
  return 0;
}

}  // namespace tarrow
