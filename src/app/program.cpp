#include "app/program.h"

#include <array>
#include <string>

#include "app/artwork.h"
#include "game/game.h"
#include "story/help.h"

namespace tarrow {

namespace {

constexpr int kTitleFrameMs = 70;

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

int TitleMenu(Console& console, TitleMotion motion) {
  const auto& page = TitlePage();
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
  while (choice < '1' || choice > '4') {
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

void HelpScreen(Console& console) {
  console.SetAttribute(kBrightRed);
  console.Write(HelpBox(HelpBoxKind::kTitleMenu));
  console.SetAttribute(kBlackOnBlack);
  console.SkipLine();
  console.SetAttribute(kBrightWhite);
}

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

int RunProgram(Console& console, const std::filesystem::path& gameFiles, TitleMotion motion) {
  Game game(console, gameFiles);
  // The window has its name from the first frame on.
  console.SetTitle("Tarrow");
  console.SetWindowSize();
  FullScreenSwitch(console);
  game.LoadFiles();
  for (;;) {
    int choice = TitleMenu(console, motion);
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
  ExitPrompt(console);
  return 0;
}

}  // namespace tarrow
