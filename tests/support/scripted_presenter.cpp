/*
 * Plays the player's side from a list of lines and records the game's side as "what: text" notes.
 * Take moves through the script and Note appends to the record; the other methods combine the two.
 * How many lines each call takes matters: one too many or too few shifts every later answer in the
 * script.
 */
#include "support/scripted_presenter.h"

#include "story/wallet.h"

namespace tarrow::testing {

// Searches whole notes, label included, so "wallet: " matches as well as the words after it.
bool ScriptedPresenter::Told(std::string_view text) const {
  for (const std::string& line : said_) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

void ScriptedPresenter::Note(std::string_view what, std::string_view text) {
  said_.push_back(std::string(what) + ": " + std::string(text));
}

// Past the end it returns an empty line and leaves next_ where it is, so LinesLeft stays at 0.
std::string ScriptedPresenter::Take() { return next_ < lines_.size() ? lines_[next_++] : ""; }

// The first character of a line that chooses; end of input is Quit.
int ScriptedPresenter::AskTitleChoice(const TitleMenu& menu) {
  for (;;) {
    // Tested before every Take: a spent script yields only empty lines, which would keep this loop
    // going forever.
    if (InputEnded()) return 4;
    const std::string line = Take();
    const std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos) continue;
    // Only the first character after blanks counts, so "  2x" chooses 2. A letter falls outside
    // the range, and the next line is tried.
    const int choice = line[at] - '0';
    if (choice >= 1 && choice <= menu.LastChoice()) return choice;
  }
}

void ScriptedPresenter::SayGoodbye(const std::vector<std::string>& notes) {
  for (const std::string& note : notes) Note("goodbye", note);
  // One line is taken however many notes there were, even none.
  Take();
}

void ScriptedPresenter::ShowWatch(const Clock& clock) {
  Note("watch", Clock::Text(clock.Hour(), clock.Minute()));
}

void ScriptedPresenter::ShowStatus(const RoomStatus& status) {
  for (const StatusRow* row : status.rows) Note("status", row->text);
}

void ScriptedPresenter::ShowDeath(std::string_view passage) {
  Note("death", passage);
  Take();
}

void ScriptedPresenter::ShowWallet(float money) { Note("wallet", FormatMoney(money)); }

void ScriptedPresenter::TellTime(const Clock& clock, float money) {
  Note("time", Clock::Text(clock.Hour(), clock.Minute()) + ", " + FormatMoney(money));
}

void ScriptedPresenter::SetRoomDescriptions(RoomDescriptions how) {
  Note("descriptions", how == RoomDescriptions::kVerbose ? "verbose" : "brief");
}

void ScriptedPresenter::ShowMove(const MoveResult& move, const Room& room, std::string_view entry) {
  if (move.entered || move.showsRoomAgain) Note("room", room.identifier);
  if (!move.refusal.empty()) Note("answer", move.refusal);
  if (!entry.empty()) Note("entry", entry);
}

bool ScriptedPresenter::ShowSceneryUse(const SceneryUse& use) {
  if (use.row != nullptr) {
    Note("use", use.row->text);
    // The newspaper's page is put down with Enter.
    if (use.row->page == SceneryPage::kNewspaper) Take();
  }
  return true;
}

void ScriptedPresenter::ShowBackpack(const std::vector<ItemId>& items) {
  for (ItemId item : items) Note("backpack", ItemName(item));
  Take();
}

int ScriptedPresenter::AskTalkAnswer() {
  // Read before Take, because taking the last line also ends the input and a final "3" must still
  // count. Anything but a single digit from 1 to 6, such as "12" or " 3", answers 0.
  const bool ended = InputEnded();
  const std::string line = Take();
  return !ended && line.size() == 1 && line[0] >= '1' && line[0] <= '6' ? line[0] - '0' : 0;
}

void ScriptedPresenter::EndTalk(std::string_view lastPage) {
  Note("talk", lastPage);
  Take();
}

// One Enter after the passage; the epilogue another; the credits another.
void ScriptedPresenter::TellEnding(const std::optional<Ending>& ending) {
  // Without an ending nothing is noted and no line is taken. Otherwise the epilogue uses three
  // lines in all, the credits alone two, and any other aftermath one.
  if (!ending) return;
  Note("ending", ending->passage);
  Take();
  if (ending->then == Aftermath::kEpilogue) Take();
  if (ending->then == Aftermath::kCredits || ending->then == Aftermath::kEpilogue) Take();
}

}  // namespace tarrow::testing
