// The screen presenter: the turn's screen, the prompt and the answers of
// the commands, each at its fixed rows.

#include <cstddef>

#include "present/braced_text.h"
#include "present/said.h"
#include "present/screen_layout.h"
#include "present/screen_presenter.h"
#include "story/wallet.h"
#include "world/highlight.h"

namespace tarrow {

namespace {

constexpr int kBeatMs = 400;
constexpr int kLastBreathMs = 2000;

// The longest line a wrapped message is printed in.
constexpr std::size_t kWrapWidth = 75;
// Where the cursor waits while a use of a fixed thing is worked out.
constexpr short kSceneryParkingRow = 30;

// Status lines: plain parts in bright green, highlighted words in bright
// white. Each line blanks the rest of its row, so that nothing left there
// by an earlier answer runs on after it; a row where a line writes nothing
// (one that begins with a line feed) is left as it is.
class StatusWriter {
 public:
  explicit StatusWriter(Console& console) : console_(console) {}

  void Text(std::string_view text) { Put(text); }
  void Highlight(std::string_view word) {
    console_.SetAttribute(kBrightWhite);
    Put(word);
    console_.SetAttribute(kBrightGreen);
  }
  // Writes a row's text, its {braced} parts highlighted.
  void Say(std::string_view text) {
    ForEachBracedPart(text, [this](std::string_view part, bool highlighted) {
      if (highlighted) {
        Highlight(part);
      } else {
        Text(part);
      }
    });
  }
  // Ends a line left open by the last text.
  void Finish() {
    if (open_) BlankRestOfRow();
    open_ = false;
  }

 private:
  void Put(std::string_view text) {
    for (std::size_t nl = text.find('\n'); nl != std::string_view::npos; nl = text.find('\n')) {
      console_.Write(text.substr(0, nl));
      if (open_ || nl > 0) BlankRestOfRow();
      console_.Write("\n");
      open_ = false;
      text.remove_prefix(nl + 1);
    }
    if (text.empty()) return;
    console_.Write(text);
    open_ = true;
  }
  // In the plain colour, also after a highlighted word.
  void BlankRestOfRow() {
    Attribute attr = console_.CurrentAttribute();
    console_.SetAttribute(kBrightGreen);
    console_.ClearToEndOfRow();
    console_.SetAttribute(attr);
  }

  Console& console_;
  bool open_ = false;
};

std::string Padded(std::string_view line, std::size_t width) {
  std::string padded(line);
  padded.resize(width, ' ');
  return padded;
}

}  // namespace

bool ScreenPresenter::PlaceAt(short col, short row) {
  if (!console_.QueryScreen()) return false;
  MoveTo(col, row);
  return true;
}

bool ScreenPresenter::PlaceOwn(short col, short row) {
  if (!console_.QueryScreen()) return false;
  MoveOwn(col, row);
  return true;
}

void ScreenPresenter::MoveTo(short col, short row) {
  placed_ = Coord{col, row};
  console_.SetCursor(placed_);
}

void ScreenPresenter::PrintWrapped(std::string_view message) {
  while (message.size() > kWrapWidth) {
    // Break at the right-most space that leaves at most 75 characters on
    // the line, the space staying at the end of the line. A text without
    // such a space is cut hard after 75 characters.
    std::size_t space = message.find_last_of(' ', kWrapWidth - 1);
    std::size_t cut = space == std::string_view::npos ? kWrapWidth : space + 1;
    console_.Write(message.substr(0, cut));
    console_.Write("\n");
    message.remove_prefix(cut);
  }
  console_.Write(message);
}

// The header, the rules and the description, which is drawn from its own
// top row whatever was printed last.
void ScreenPresenter::ShowRoom(const Room& room) {
  console_.SetCursor(Coord{0, layout::kRoomHeaderRow});
  console_.SetAttribute(kYellow);
  console_.Write("[" + World::SpacedName(room.identifier) + " ]\n");
  console_.Write(layout::kRule + "\n");
  console_.SetAttribute(kBrightCyan);
  console_.Write("\n");
  // The description up to its closing "*", its highlighted words green
  // (and marked, for a screen without colours), each run of one colour
  // written at once.
  highlight::ForEachDescriptionRun(room.description,
                                   [&](std::string_view run, bool green, std::size_t) {
                                     console_.SetAttribute(green ? kBrightGreen : kBrightCyan);
                                     console_.SetMarked(green);
                                     if (!run.empty()) console_.Write(run);
                                   });
  console_.SetMarked(false);
  console_.Write("\n");
  console_.SetAttribute(kYellow);
  console_.SetCursor(Coord{0, layout::kClosingRuleRow});
  console_.Write(layout::kRule);
  console_.SetAttribute(kBrightWhite);
}

void ScreenPresenter::ShowWatch(const Clock& clock) {
  console_.SetAttribute(kBlackOnRed);
  DrawWatch(clock);
}

// " Your watch says: 9:00 am " at the start of the watch's row; every
// watch line also sets the window's title, as the prompt does.
void ScreenPresenter::DrawWatch(const Clock& clock) {
  if (!console_.QueryScreen()) return;
  console_.SetTitle(layout::kWindowTitle);
  MoveOwn(0, layout::kWatchRow);
  console_.Write(" " + Clock::WatchText(clock.Hour(), clock.Minute()) + " ");
}

// From the status row down; a killer's lines come last, then the three
// beats of his weapon and a last pause.
void ScreenPresenter::ShowStatus(const RoomStatus& status) {
  StatusWriter out(console_);
  MoveTo(0, layout::kStatusRow);
  console_.SetAttribute(kBrightGreen);
  for (const StatusRow* row : status.rows) out.Say(row->text);
  if (status.killer) {
    for (int beat = 0; beat < 3; ++beat) {
      console_.Pause(kBeatMs);
      out.Text(status.killer->deathSound);
    }
    console_.Pause(kLastBreathMs);
  }
  out.Finish();
}

// The last moments on a cleared screen in the colours in force, then "You
// DIED!!!!" and a wait for Enter (keys pressed while the killer struck do
// not answer it); the morning starts on a cleared screen.
void ScreenPresenter::ShowDeath(std::string_view passage) {
  console_.ClearScreen();
  console_.Write(passage);
  MoveTo(0, layout::kUseAnswerRow);
  console_.Write(std::string(said::kDied) + "\n");
  console_.Write(layout::kPressEnter);
  console_.DiscardTypeAhead();
  SkipLine();
  console_.ClearScreen();
}

// The wallet beside the watch: " Wallet: $500.00 ". Its place counts as
// the place last printed at even when the screen does not answer.
void ScreenPresenter::ShowWallet(float money) {
  placed_ = Coord{layout::kWalletColumn, layout::kWatchRow};
  DrawWallet(money);
}

void ScreenPresenter::DrawWallet(float money) {
  constexpr Coord kWallet{layout::kWalletColumn, layout::kWatchRow};
  if (!PlaceOwn(kWallet.col, kWallet.row)) return;
  console_.SetAttribute(kBlackOnRed);
  console_.Write(" " + WalletText(money) + " ");
}

// The watch and the wallet stand on the screen already: told once more as
// a short answer.
void ScreenPresenter::TellTime(const Clock& clock, float money) {
  SayBrief(Clock::WatchText(clock.Hour(), clock.Minute()) + ". " + WalletText(money) + ".");
}

// The screen always shows the whole room; how rooms are told again is the
// plain stream's.
void ScreenPresenter::SetRoomDescriptions(RoomDescriptions) {
  SayBrief("Every room is shown in full here; brief and verbose change the plain text (--plain).");
}

void ScreenPresenter::DrawFrameRules() {
  console_.SetAttribute(kYellow);
  for (short row : {layout::kPromptTopRow, layout::kPromptBottomRow}) {
    MoveOwn(0, row);
    console_.Write(layout::kRule);
  }
}

// The prompt frame, rules of "*" around ">> ", with the window's title;
// the line is typed in bright white. At a keyboard it cannot grow past the
// longest command. Then the screen is cleared for the answer.
std::string ScreenPresenter::AskCommand(const Completer& completer, std::size_t longest) {
  static_assert(layout::kPromptRow == layout::kPromptTopRow + 2);
  console_.DiscardTypeAhead();
  placed_ = Coord{0, layout::kPromptTopRow};
  console_.SetTitle(layout::kWindowTitle);
  console_.SetAttribute(kYellow);
  MoveTo(0, layout::kPromptTopRow);
  console_.Write(layout::kRule);
  console_.SetAttribute(kBrightWhite);
  console_.Write("\n\n>> ");
  console_.SetAttribute(kYellow);
  MoveTo(0, layout::kPromptBottomRow);
  console_.Write(layout::kRule);
  console_.SetAttribute(kBrightWhite);
  MoveTo(layout::kInputColumn, layout::kPromptRow);
  // Several words that fit a Tab are listed where short answers go.
  console_.ExpectCommandLine(completer, longest, layout::kShortAnswerRow);
  std::string line = console_.ReadLine();
  console_.ClearScreen();
  return line;
}

void ScreenPresenter::SayBrief(std::string_view text) {
  MoveTo(0, layout::kShortAnswerRow);
  console_.Write(text);
}

void ScreenPresenter::SayAnswer(std::string_view text) {
  MoveTo(0, layout::kAnswerRow);
  console_.Write(text);
}

void ScreenPresenter::SayRestarted(std::string_view text) {
  if (PlaceAt(0, layout::kUseAnswerRow)) console_.Write(text);
}

void ScreenPresenter::SayRestored(std::string_view text) {
  MoveTo(0, layout::kEntryRow);
  console_.Write(text);
}

// The room entered, or the refusal under the frame (below the room drawn
// again when the refusal says so), then how the player came in.
void ScreenPresenter::ShowMove(const MoveResult& move, const Room& room, std::string_view entry) {
  if (move.entered) {
    ShowRoom(room);
  } else if (move.showsRoomAgain) {
    console_.ClearScreen();
    ShowRoom(room);
  }
  // A refusal that cannot be placed is left out; it stands all the same.
  if (!move.refusal.empty() && PlaceOwn(0, layout::kShortAnswerRow)) console_.Write(move.refusal);
  if (PlaceOwn(0, layout::kEntryRow) && !entry.empty()) console_.Write(entry);
}

bool ScreenPresenter::ReadyForTake() { return PlaceAt(0, layout::kAnswerRow); }

void ScreenPresenter::ShowTake(const ItemOutcome& taken) {
  if (taken.handled) {
    PrintWrapped(taken.message);
  } else {
    console_.Write(std::string(said::kNothingTaken) + "\n");
  }
}

void ScreenPresenter::BeginUse() { MoveTo(0, layout::kUseAnswerRow); }

void ScreenPresenter::ShowUse(const ItemOutcome& used) { PrintWrapped(used.message); }

// A refusal goes under the frame in the colour in force; a thing used is
// told from the answer row.
bool ScreenPresenter::ShowSceneryUse(const SceneryUse& use) {
  if (!PlaceAt(0, kSceneryParkingRow)) return false;
  switch (use.kind) {
    case SceneryUse::Kind::kNothingUsable:
      SayBrief(said::kNothingToUse);
      return true;
    case SceneryUse::Kind::kNotListed:
      SayBrief(said::kCannotUse);
      return true;
    case SceneryUse::Kind::kListed:
      break;
  }
  return ShowSceneryAnswer(use);
}

// In bright blue, the "#" words in bright white. The colour is left as it
// is at the end: the next room screen sets its own.
void ScreenPresenter::ShowLook(const LookAnswer& answer) {
  using Kind = LookAnswer::Kind;
  switch (answer.kind) {
    case Kind::kNothing:
      return;
    case Kind::kNotListed:
      MoveOwn(0, layout::kAnswerRow);
      console_.Write(std::string(said::kNotHereToLook) + "\n");
      return;
    case Kind::kNoSection:
      console_.SetAttribute(kBrightBlue);
      MoveOwn(0, layout::kAnswerRow);
      console_.Write(said::kNoLookText);
      return;
    case Kind::kText:
      break;
  }
  console_.SetAttribute(kBrightBlue);
  if (!PlaceOwn(0, layout::kAnswerRow)) return;
  highlight::ForEachLookTextRun(answer.text, [&](std::string_view run, bool white, std::size_t) {
    console_.SetAttribute(white ? kBrightWhite : kBrightBlue);
    if (!run.empty()) console_.Write(run);
  });
}

// A full page in black on light grey; the player puts it down with Enter.
void ScreenPresenter::ShowNewspaper() {
  console_.ClearScreen();
  console_.SetAttribute(kBlackOnLightGrey);
  for (std::string_view line : Scenery::Newspaper()) {
    console_.Write(Padded(line, Scenery::kNewspaperWidth) + "\n");
  }
  console_.SetAttribute(kLightGrey);
  console_.Write("\n");
  console_.Write("Press <Enter> to put the paper down!");
  SkipLine();
  console_.ClearScreen();
}

// From the answer row in bright green (a {braced} part in bright white),
// then the thing's page: the newspaper as a full page put down with Enter,
// the bus schedule, what is left in the chest. Only the colour is set when
// the answer row cannot be placed.
bool ScreenPresenter::ShowSceneryAnswer(const SceneryUse& use) {
  console_.SetAttribute(kBrightGreen);
  if (!PlaceAt(0, layout::kAnswerRow)) return false;
  if (use.row == nullptr) return true;
  ForEachBracedPart(use.row->text, [this](std::string_view part, bool highlighted) {
    if (highlighted) console_.SetAttribute(kBrightWhite);
    console_.Write(part);
    if (highlighted) console_.SetAttribute(kBrightGreen);
  });
  switch (use.row->page) {
    case SceneryPage::kNone:
      break;
    case SceneryPage::kNewspaper:
      ShowNewspaper();
      break;
    case SceneryPage::kBusSchedule:
      for (std::string_view line : Scenery::BusSchedule()) {
        console_.Write(Padded(line, Scenery::kScheduleWidth) + "\n");
      }
      break;
    case SceneryPage::kChest:
      // The page's last line has no line end.
      for (ItemId thing : use.chest) {
        console_.Write(ItemName(thing));
        if (thing != Scenery::LastInChest()) console_.Write("\n");
      }
      break;
  }
  return true;
}

// A conversation on the telephone starts from the top of the screen.
void ScreenPresenter::BeginPhoneCall() { MoveTo(0, 0); }

}  // namespace tarrow
