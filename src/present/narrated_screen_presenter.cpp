/*
 * Gives each presenter call twice: first as plain lines worded by the narrator and sent to the
 * console's narration, then unchanged to the wrapped screen presenter. The narration has to go
 * first because several screen calls wait for Enter or for a typed answer, and the player must
 * know what is asked before that wait begins. Values that calls return come from the screen; the
 * narration never alters them.
 */
#include "present/narrated_screen_presenter.h"

namespace tarrow {

// Empty text is dropped here, so callers can pass on whatever the narrator returns without
// checking it.
void NarratedScreenPresenter::Tell(const std::string& lines) {
  if (!lines.empty()) console_.Narrate(lines);
}

// For screen calls that hold the page until Enter: the prompt goes on a line end of its own, so
// even an empty argument narrates something, namely the prompt alone.
void NarratedScreenPresenter::TellPage(const std::string& lines) {
  Tell(lines + std::string(PlainNarrator::kEnterToGoOn) + "\n");
}

void NarratedScreenPresenter::SayFault(std::string_view text) {
  Tell(PlainNarrator::Text(text));
  screen_.SayFault(text);
}

void NarratedScreenPresenter::WaitForEnter() {
  TellPage({});
  screen_.WaitForEnter();
}

int NarratedScreenPresenter::AskTitleChoice(const TitleMenu& menu) {
  Tell(narrator_.TitleMenu(menu));
  return screen_.AskTitleChoice(menu);
}

void NarratedScreenPresenter::ShowHelp(HelpBoxKind kind) {
  TellPage(PlainNarrator::Help(kind));
  screen_.ShowHelp(kind);
}

void NarratedScreenPresenter::ShowCredits() {
  TellPage(PlainNarrator::Credits());
  screen_.ShowCredits();
}

// Built on Tell, since TellPage would add the go-on prompt after the exit prompt.
void NarratedScreenPresenter::SayGoodbye(const std::vector<std::string>& notes) {
  Tell(PlainNarrator::Goodbye(notes) + std::string(PlainNarrator::kEnterToExit) + "\n");
  screen_.SayGoodbye(notes);
}

void NarratedScreenPresenter::ShowRoom(const Room& room) {
  Tell(narrator_.Room(room));
  screen_.ShowRoom(room);
}

void NarratedScreenPresenter::RetellRoom(const Room& room) {
  Tell(narrator_.RoomInFull(room));
  screen_.RetellRoom(room);
}

void NarratedScreenPresenter::ShowWatch(const Clock& clock) {
  Tell(narrator_.Watch(clock));
  screen_.ShowWatch(clock);
}

void NarratedScreenPresenter::ShowStatus(const RoomStatus& status) {
  Tell(narrator_.Status(status));
  screen_.ShowStatus(status);
}

void NarratedScreenPresenter::ShowDeath(std::string_view passage) {
  TellPage(narrator_.Death(passage));
  screen_.ShowDeath(passage);
}

void NarratedScreenPresenter::ShowWallet(float money) {
  Tell(narrator_.Wallet(money));
  screen_.ShowWallet(money);
}

void NarratedScreenPresenter::TellTime(const Clock& clock, float money) {
  Tell(narrator_.Time(clock, money));
  screen_.TellTime(clock, money);
}

// The setting must reach both narrator and screen, or the two could describe rooms differently.
void NarratedScreenPresenter::SetRoomDescriptions(RoomDescriptions how) {
  Tell(narrator_.SetDescriptions(how));
  screen_.SetRoomDescriptions(how);
}

void NarratedScreenPresenter::SayBrief(std::string_view text) {
  Tell(PlainNarrator::Text(text));
  screen_.SayBrief(text);
}

void NarratedScreenPresenter::SayAnswer(std::string_view text) {
  Tell(PlainNarrator::Text(text));
  screen_.SayAnswer(text);
}

void NarratedScreenPresenter::SayRestarted(std::string_view text) {
  Tell(narrator_.DayStarted(text));
  screen_.SayRestarted(text);
}

void NarratedScreenPresenter::SayRestored(std::string_view text) {
  Tell(narrator_.DayStarted(text));
  screen_.SayRestored(text);
}

// The narration is made from the move and the room alone; `entry` goes only to the screen.
void NarratedScreenPresenter::ShowMove(const MoveResult& move, const Room& room,
                                       std::string_view entry) {
  Tell(narrator_.Move(move, room));
  screen_.ShowMove(move, room, entry);
}

void NarratedScreenPresenter::ShowTake(const ItemOutcome& taken) {
  Tell(PlainNarrator::Take(taken));
  screen_.ShowTake(taken);
}

void NarratedScreenPresenter::ShowUse(const ItemOutcome& used) {
  Tell(PlainNarrator::Text(used.message));
  screen_.ShowUse(used);
}

bool NarratedScreenPresenter::ShowSceneryUse(const SceneryUse& use) {
  std::string lines = narrator_.SceneryUse(use);
  // The row may be null, so it is tested before its page is read. Only the newspaper is narrated
  // with the Enter prompt.
  if (use.row != nullptr && use.row->page == SceneryPage::kNewspaper) {
    TellPage(lines);
  } else {
    Tell(lines);
  }
  return screen_.ShowSceneryUse(use);
}

void NarratedScreenPresenter::ShowLook(const LookAnswer& answer) {
  Tell(PlainNarrator::Look(answer));
  screen_.ShowLook(answer);
}

void NarratedScreenPresenter::ShowBackpack(const std::vector<ItemId>& items) {
  TellPage(PlainNarrator::Backpack(items));
  screen_.ShowBackpack(items);
}

std::optional<std::string> NarratedScreenPresenter::AskDestination(std::string_view menu) {
  Tell(PlainNarrator::DriveMenu(menu));
  return screen_.AskDestination(menu);
}

// No Enter prompt, because the talk loop asks for an answer next. After an invalid answer such as
// 7 the loop shows the same page again, so it is narrated again too.
void NarratedScreenPresenter::ShowTalkPage(std::string_view text) {
  Tell(PlainNarrator::Text(text));
  screen_.ShowTalkPage(text);
}

void NarratedScreenPresenter::SayInTalk(std::string_view text) {
  Tell(PlainNarrator::Text(text));
  screen_.SayInTalk(text);
}

// A conversation that closes at once skips ShowTalkPage, so its only page is narrated here.
void NarratedScreenPresenter::EndTalk(std::string_view lastPage) {
  TellPage(PlainNarrator::Text(lastPage));
  screen_.EndTalk(lastPage);
}

// The screen waits for Enter between the pages of an ending: the reader is
// told them all as the ending starts, each followed by its wait.
void NarratedScreenPresenter::TellEnding(const std::optional<Ending>& ending) {
  if (ending) {
    for (const std::string& page : narrator_.EndingPages(*ending)) TellPage(page);
  }
  // Called even without an ending, when nothing has been narrated.
  screen_.TellEnding(ending);
}

void NarratedScreenPresenter::HoldLastAnswer(const Room& room, const Clock& clock, float money) {
  TellPage({});
  screen_.HoldLastAnswer(room, clock, money);
}

}  // namespace tarrow
