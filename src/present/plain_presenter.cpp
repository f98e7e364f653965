#include "present/plain_presenter.h"

#include <cctype>

#include "console/screen.h"
#include "present/said.h"

namespace tarrow {

namespace {

// The title menu's choice when nobody is left to choose: Quit.
constexpr int kQuitChoice = 4;

}  // namespace

void PlainPresenter::EndPromptLine(std::string_view shown) {
  // At a terminal the Enter that ended the line ended it on screen too;
  // at the end of the input nothing did.
  if (stream_.TypingShows() && !stream_.InputEnded()) return;
  std::string line;
  if (!stream_.TypingShows()) {
    // What a terminal would show of the line: no control character
    // reaches the reader.
    for (char ch : shown) line += tarrow::Shown(ch);
  }
  stream_.Write(line + "\n");
}

std::string PlainPresenter::Ask() {
  stream_.Write(PlainNarrator::kPrompt);
  std::string line = stream_.ReadLine();
  EndPromptLine(line);
  return line;
}

void PlainPresenter::AwaitEnter(std::string_view what) {
  stream_.Write(what);
  stream_.ReadLine();
  EndPromptLine({});
}

// The choices, then a line typed: its first character that is not blank
// chooses (an empty line asks again); one that chooses nothing on offer
// has the menu said again.
int PlainPresenter::AskTitleChoice(const TitleMenu& menu) {
  for (;;) {
    Say(narrator_.TitleMenu(menu));
    for (;;) {
      const std::string line = Ask();
      const std::size_t first = line.find_first_not_of(" \t");
      if (first == std::string::npos) {
        if (stream_.InputEnded()) return kQuitChoice;
        continue;
      }
      const int choice = line[first] - '0';
      if (choice >= 1 && choice <= menu.LastChoice()) return choice;
      break;
    }
  }
}

void PlainPresenter::ShowHelp(HelpBoxKind kind) {
  Say(PlainNarrator::Help(kind));
  AwaitEnter();
}

void PlainPresenter::ShowCredits() {
  Say(PlainNarrator::Credits());
  AwaitEnter();
}

void PlainPresenter::SayGoodbye(const std::vector<std::string>& notes) {
  Say(PlainNarrator::Goodbye(notes));
  AwaitEnter(PlainNarrator::kEnterToExit);
}

// Keys pressed while the killer struck do not answer the wait.
void PlainPresenter::ShowDeath(std::string_view passage) {
  Say(narrator_.Death(passage));
  stream_.DiscardTypeAhead();
  AwaitEnter();
}

std::string PlainPresenter::AskCommand(const Completer&, std::size_t) {
  stream_.DiscardTypeAhead();
  return Ask();
}

// The newspaper is a page of its own, put down with Enter.
bool PlainPresenter::ShowSceneryUse(const SceneryUse& use) {
  Say(narrator_.SceneryUse(use));
  if (use.row != nullptr && use.row->page == SceneryPage::kNewspaper) AwaitEnter();
  return true;
}

void PlainPresenter::ShowBackpack(const std::vector<ItemId>& items) {
  Say(PlainNarrator::Backpack(items));
  AwaitEnter();
  stream_.DiscardTypeAhead();
}

std::optional<std::string> PlainPresenter::AskDestination(std::string_view menu) {
  Say(PlainNarrator::DriveMenu(menu));
  return Ask();
}

// An answer is a number 1 to 6 alone on its line.
int PlainPresenter::AskTalkAnswer() {
  const std::string line = Ask();
  stream_.DiscardTypeAhead();
  return line.size() == 1 && line[0] >= '1' && line[0] <= '6' ? line[0] - '0' : 0;
}

void PlainPresenter::EndTalk(std::string_view lastPage) {
  Say(PlainNarrator::Text(lastPage));
  AwaitEnter();
  stream_.DiscardTypeAhead();
}

// Each page read until Enter.
void PlainPresenter::TellEnding(const std::optional<Ending>& ending) {
  if (!ending) return;
  for (const std::string& page : narrator_.EndingPages(*ending)) {
    Say(page);
    AwaitEnter();
  }
}

}  // namespace tarrow
