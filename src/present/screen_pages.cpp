// The screen presenter: the pages that take the whole screen (the title,
// help and credits, the backpack, the car's menu, the endings) and the
// program's own words.

#include <cstddef>
#include <string>
#include <vector>

#include "present/said.h"
#include "present/screen_layout.h"
#include "present/screen_presenter.h"
#include "present/title_page.h"
#include "story/credits.h"
#include "story/passages.h"

namespace tarrow {

namespace {

constexpr int kTitleFrameMs = 70;
constexpr int kCreditsFrameMs = 100;
constexpr int kCreditsHoldMs = 4000;

// What the wait after the day's last answer says before "Press <ENTER>...".
constexpr std::string_view kFiveOClock = "Five o'clock has come. ";

// The car's menu, and where the cursor waits after it; the longest answer
// to it that is kept.
constexpr short kDriveMenuRow = 2;
constexpr short kAfterDriveMenuRow = 16;
constexpr std::size_t kDriveAnswerLength = 99;

// The last words of a won game, and the wait that comes with them.
void WriteGameOver(Console& console) {
  console.Write(said::kPressEnterFirst);
  console.Write(said::kGameOver);
}

// A credits page's lines, each followed by a line feed.
std::vector<std::string> LinesFed(const CreditsPageLines& page) {
  std::vector<std::string> lines;
  for (const std::string& line : page) lines.push_back(line + "\n");
  return lines;
}

}  // namespace

void ScreenPresenter::Open() {
  // The window has its name from the first frame on.
  console_.SetTitle(layout::kWindowTitle);
  console_.SetWindowSize();
  console_.SwitchToFullScreen();
}

void ScreenPresenter::SayFault(std::string_view text) { console_.Write(text); }

void ScreenPresenter::WaitForEnter() {
  console_.Write(layout::kPressEnter);
  SkipLine();
}

void ScreenPresenter::SlideIn(std::span<const std::string> lines, Attribute lastFrame,
                              int frameMs) {
  for (int s = static_cast<int>(lines.size()) - 1; s >= 0; --s) {
    console_.ClearScreen();
    if (s == 0) console_.SetAttribute(lastFrame);
    for (std::size_t j = static_cast<std::size_t>(s); j < lines.size(); ++j) {
      console_.Write(lines[j]);
    }
    if (s > 0) {
      console_.FramePause(frameMs);
    } else {
      console_.Pause(frameMs);
    }
  }
}

void ScreenPresenter::ShowPage(std::span<const std::string> lines, Attribute lastFrame,
                               int frameMs) {
  if (motion_ == TitleMotion::kSlideIn) {
    SlideIn(lines, lastFrame, frameMs);
    return;
  }
  console_.ClearScreen();
  console_.SetAttribute(lastFrame);
  for (const std::string& line : lines) console_.Write(line);
}

// The page slides in (or stands at once), then is drawn again for every
// answer that chooses nothing on offer; the rest of the answer's line is
// thrown away.
int ScreenPresenter::AskTitleChoice(const TitleMenu& menu) {
  // Each line of the title page follows a line feed: its first line stands
  // on the screen's second row, the prompt on its last.
  std::vector<std::string> lines;
  for (const std::string& line : TitlePage(menu.continueWith, menu.notice)) {
    lines.push_back("\n" + line);
  }
  const bool slide = menu.motion == TitleMotion::kSlideIn;
  console_.SetAttribute(slide ? kBrightBlue : kBrightGreen);
  if (slide) SlideIn(lines, kBrightGreen, kTitleFrameMs);
  const int last = '0' + menu.LastChoice();
  int choice = '0';
  while (choice < '1' || choice > last) {
    console_.ClearScreen();
    for (const std::string& line : lines) console_.Write(line);
    choice = console_.ReadNonBlank();
    if (choice == key::kEndOfInput) choice = '4';
  }
  SkipLine();
  console_.ClearScreen();
  console_.SetAttribute(kBrightWhite);
  return choice - '0';
}

// In bright red at the cursor, then a wait for Enter with the typing unseen
// (black on black); the game's own page is then cleared away.
void ScreenPresenter::ShowHelp(HelpBoxKind kind) {
  console_.SetAttribute(kBrightRed);
  console_.Write(HelpBox(kind));
  console_.SetAttribute(kBlackOnBlack);
  SkipLine();
  console_.SetAttribute(kBrightWhite);
  if (kind == HelpBoxKind::kInGame) console_.ClearScreen();
}

void ScreenPresenter::ShowCredits() {
  console_.SetAttribute(kBrightBlue);
  ShowPage(LinesFed(CreditsPage()), kBrightCyan, kCreditsFrameMs);
  console_.SetAttribute(kBlackOnBlack);
  SkipLine();
  console_.SetAttribute(kBrightWhite);
}

// The credits stand a while, or until the player, done reading them,
// presses Enter; then the end.
void ScreenPresenter::RollCredits() {
  console_.SetAttribute(kBrightBlue);
  ShowPage(LinesFed(EndCreditsPage()), kBrightCyan, kCreditsFrameMs);
  console_.PauseUntilEnter(kCreditsHoldMs);
  console_.SetAttribute(kBrightCyan);
  ShowPage(LinesFed(TheEndPage()), kBrightCyan, kCreditsFrameMs);
  // The key presses stay invisible: black on black.
  console_.SetAttribute(kBlackOnBlack);
  // Keys pressed while the credits rolled are not an answer to this page.
  console_.DiscardTypeAhead();
  SkipLine();
  console_.SetAttribute(kBrightWhite);
}

void ScreenPresenter::SayGoodbye(const std::vector<std::string>& notes) {
  for (const std::string& note : notes) console_.Write("\n" + note);
  console_.Write("\nPress <ENTER> to exit the program...");
  SkipLine();
}

// From the top of a cleared screen: one numbered item a row, or
// "nothing.", then "Press <ENTER>..." and a single key.
void ScreenPresenter::ShowBackpack(const std::vector<ItemId>& items) {
  console_.ClearScreen();
  console_.SetCursor(Coord{0, 0});
  console_.Write(std::string(said::kBackpackOpened) + "\n");
  console_.Write(std::string(said::kBackpackShows) + "\n");
  short row = 2;
  for (ItemId item : items) {
    console_.SetCursor(Coord{0, row});
    console_.Write(std::to_string(row - 1) + ". " + std::string(ItemName(item)) + "\n");
    ++row;
  }
  console_.SetCursor(Coord{0, row});
  if (items.empty()) console_.Write(said::kBackpackEmpty);
  MoveTo(placed_.col, layout::kBackpackEnterRow);
  console_.Write("\n");
  console_.Write(layout::kPressEnter);
  console_.ReadChar();
  console_.DiscardTypeAhead();
  console_.ClearScreen();
}

// The menu in bright green on a cleared screen, under the watch.
void ScreenPresenter::BeginDrive(const Clock& clock) {
  console_.SetAttribute(kBrightGreen);
  console_.ClearScreen();
  DrawWatch(clock);
}

std::optional<std::string> ScreenPresenter::AskDestination(std::string_view menu) {
  const bool menuShown = PlaceOwn(0, kDriveMenuRow);
  if (menuShown) console_.Write(menu);
  std::string answer = console_.ReadLine().substr(0, kDriveAnswerLength);
  console_.ClearScreen();
  const bool placedAfter = PlaceOwn(0, kAfterDriveMenuRow);
  if (!menuShown || !placedAfter) return std::nullopt;
  return answer;
}

void ScreenPresenter::EndDrive() { console_.SetAttribute(kBrightWhite); }

// On a cleared screen, the passage in yellow and what follows it: a wait
// for Enter at the ending's row before the day starts again on a cleared
// screen, or the epilogue and the credits.
void ScreenPresenter::TellEnding(const std::optional<Ending>& ending) {
  console_.ClearScreen();
  if (!ending) return;
  console_.SetAttribute(kYellow);
  console_.Write(ending->passage);
  switch (ending->then) {
    case Aftermath::kRestart:
      MoveTo(placed_.col, layout::kEndingEnterRow);
      console_.Write(layout::kPressEnter);
      SkipLine();
      console_.ClearScreen();
      return;
    case Aftermath::kCredits:
      WriteGameOver(console_);
      SkipLine();
      RollCredits();
      return;
    case Aftermath::kNoCredits:
      WriteGameOver(console_);
      SkipLine();
      return;
    case Aftermath::kEpilogue:
      console_.Write(layout::kPressEnter);
      SkipLine();
      console_.ClearScreen();
      console_.Write(passages::kEpilogue);
      WriteGameOver(console_);
      SkipLine();
      RollCredits();
      return;
  }
}

// The screen was cleared for the answer: the room, the frame with the
// watch and the wallet stand around it again, and under it (at the
// ending's row when that is free) the wait for Enter says why it waits.
void ScreenPresenter::HoldLastAnswer(const Room& room, const Clock& clock, float money) {
  const Coord answerEnd = console_.GetScreen().Cursor();
  ShowRoom(room);
  DrawFrameRules();
  ShowWatch(clock);
  DrawWallet(money);
  short row = layout::kEndingEnterRow;
  if (answerEnd.row >= row) {
    row = static_cast<short>(answerEnd.col > 0 ? answerEnd.row + 1 : answerEnd.row);
  }
  if (row >= kScreenHeight) row = kScreenHeight - 1;
  MoveOwn(0, row);
  console_.SetAttribute(kBrightWhite);
  // Alone on its row, also on the room's closing rule.
  console_.ClearToEndOfRow();
  console_.Write(std::string(kFiveOClock) + std::string(layout::kPressEnter));
  SkipLine();
}

}  // namespace tarrow
