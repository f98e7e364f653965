#include "game/presenter.h"

#include <array>
#include <cstddef>

#include "console/screen_layout.h"
#include "story/clock.h"
#include "story/credits.h"
#include "story/passages.h"
#include "world/highlight.h"

namespace tarrow {

namespace {

constexpr int kBeatMs = 400;
constexpr int kLastBreathMs = 2000;

constexpr std::string_view kGameOver = "Press <ENTER> Your Game is now over...";

// The longest line a wrapped message is printed in.
constexpr std::size_t kWrapWidth = 75;
// The car's menu, and where the cursor waits after it; the longest answer
// to it that is kept.
constexpr short kDriveMenuRow = 2;
constexpr short kAfterDriveMenuRow = 16;
constexpr std::size_t kDriveAnswerLength = 99;
// Where the cursor waits while a use of a fixed thing is worked out.
constexpr short kSceneryParkingRow = 30;

// Where the player came from, by the direction he went (north, south,
// east, west).
constexpr std::array<std::string_view, 4> kCameFrom = {" from the south.", " from the north.",
                                                       " from the west.", " from the east."};

// Calls `run(part, highlighted)` for each part of `text` in turn: the
// plain part before each "{", then the part in braces, and the plain rest.
template <typename Run>
void ForEachBracedPart(std::string_view text, Run&& run) {
  while (!text.empty()) {
    std::size_t open = text.find('{');
    run(text.substr(0, open), false);
    if (open == std::string_view::npos) return;
    std::size_t close = text.find('}', open);
    run(text.substr(open + 1, close - open - 1), true);
    text = close == std::string_view::npos ? std::string_view{} : text.substr(close + 1);
  }
}

// Status lines: plain parts in bright green, highlighted words in bright
// white. Each line blanks the rest of its row, so that nothing left there
// by an earlier answer runs on after it.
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
      BlankRestOfRow();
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

// A full page in black on light grey; the player puts it down with Enter.
void ShowNewspaper(Console& console) {
  console.ClearScreen();
  console.SetAttribute(kBlackOnLightGrey);
  for (std::string_view line : Scenery::Newspaper()) {
    console.Write(Padded(line, Scenery::kNewspaperWidth) + "\n");
  }
  console.SetAttribute(kLightGrey);
  console.Write("\n");
  console.Write("Press <Enter> to put the paper down!");
  console.SkipLine();
  console.ClearScreen();
}

void ShowBusSchedule(Console& console) {
  for (std::string_view line : Scenery::BusSchedule()) {
    console.Write(Padded(line, Scenery::kScheduleWidth) + "\n");
  }
}

// Waiting for Enter takes one typed line, whatever it holds; once the input
// has ended it returns at once.
void WaitForEnter(Console& console) { console.SkipLine(); }

}  // namespace

void ShowShortAnswer(ConsoleTrio& trio, std::string_view text) {
  trio.MoveTo(0, layout::kShortAnswerRow);
  trio.console->Write(text);
}

void ShowAnswer(ConsoleTrio& trio, std::string_view text) {
  trio.MoveTo(0, layout::kAnswerRow);
  trio.console->Write(text);
}

void ShowUseAnswer(ConsoleTrio& trio, std::string_view text) {
  if (trio.TryPlaceAt(0, layout::kUseAnswerRow)) trio.console->Write(text);
}

void ShowEntryLine(ConsoleTrio& trio, std::string_view text) {
  trio.MoveTo(0, layout::kEntryRow);
  trio.console->Write(text);
}

// The typed line starts two rows under the frame's first rule.
static_assert(layout::kPromptRow == layout::kPromptTopRow + 2);

void ShowPromptFrame(ConsoleTrio& trio) {
  Console& console = *trio.console;
  trio.cursor = Coord{0, layout::kPromptTopRow};
  console.SetTitle(layout::kWindowTitle);
  console.SetAttribute(kYellow);
  trio.MoveTo(0, layout::kPromptTopRow);
  console.Write(layout::kRule);
  console.SetAttribute(kBrightWhite);
  console.Write("\n\n>> ");
  console.SetAttribute(kYellow);
  trio.MoveTo(0, layout::kPromptBottomRow);
  console.Write(layout::kRule);
  console.SetAttribute(kBrightWhite);
  trio.MoveTo(layout::kInputColumn, layout::kPromptRow);
}

void ShowStatusLines(ConsoleTrio& trio, const RoomStatus& status) {
  Console& console = *trio.console;
  StatusWriter out(console);
  trio.MoveTo(0, layout::kStatusRow);
  console.SetAttribute(kBrightGreen);
  for (const StatusRow* row : status.rows) out.Say(row->text);
  if (status.killer) {
    for (int beat = 0; beat < 3; ++beat) {
      console.Pause(kBeatMs);
      out.Text(status.killer->deathSound);
    }
    console.Pause(kLastBreathMs);
  }
  out.Finish();
}

void ShowDeathPassage(ConsoleTrio& trio, std::string_view passage) {
  Console& console = *trio.console;
  console.Write(passage);
  trio.MoveTo(0, layout::kUseAnswerRow);
  console.Write("You DIED!!!!\n");
  console.Write(layout::kPressEnter);
  console.DiscardTypeAhead();
  WaitForEnter(console);
}

void TellEnding(ConsoleTrio& trio, const Ending& ending) {
  Console& console = *trio.console;
  console.SetAttribute(kYellow);
  console.Write(ending.passage);
  switch (ending.then) {
    case Aftermath::kRestart:
      trio.MoveTo(trio.cursor.col, layout::kEndingEnterRow);
      console.Write(layout::kPressEnter);
      WaitForEnter(console);
      return;
    case Aftermath::kCredits:
      console.Write(kGameOver);
      WaitForEnter(console);
      RollCredits(console);
      return;
    case Aftermath::kNoCredits:
      console.Write(kGameOver);
      WaitForEnter(console);
      return;
    case Aftermath::kEpilogue:
      console.Write(layout::kPressEnter);
      WaitForEnter(console);
      console.ClearScreen();
      console.Write(passages::kEpilogue);
      console.Write(kGameOver);
      WaitForEnter(console);
      RollCredits(console);
      return;
  }
}

void HoldLastAnswer(ConsoleTrio& trio) {
  Console& console = *trio.console;
  short row = layout::kEndingEnterRow;
  Coord at = console.GetScreen().Cursor();
  if (at.row >= row) row = static_cast<short>(at.col > 0 ? at.row + 1 : at.row);
  if (row >= kScreenHeight) row = kScreenHeight - 1;
  trio.MoveTo(0, row);
  console.SetAttribute(kBrightWhite);
  console.Write(layout::kPressEnter);
  console.SkipLine();
}

void ShowWatch(ConsoleTrio& trio, const Clock& clock) {
  Console& console = *trio.console;
  if (!console.QueryScreen()) return;
  console.SetTitle(layout::kWindowTitle);
  trio.MoveTo(0, layout::kWatchRow);
  console.Write(" Your watch says: " + Clock::Text(clock.Hour(), clock.Minute()) + " ");
}

void PrintWrapped(Console& console, std::string_view message) {
  while (message.size() > kWrapWidth) {
    // Break at the right-most space that leaves at most 75 characters on
    // the line, the space staying at the end of the line. A text without
    // such a space is cut hard after 75 characters.
    std::size_t space = message.find_last_of(' ', kWrapWidth - 1);
    std::size_t cut = space == std::string_view::npos ? kWrapWidth : space + 1;
    console.Write(message.substr(0, cut));
    console.Write("\n");
    message.remove_prefix(cut);
  }
  console.Write(message);
}

void ShowMove(ConsoleTrio& trio, World& world, const MoveResult& move, int command) {
  Console& console = *trio.console;
  if (move.entered) {
    world.ShowRoom();
  } else if (move.showsRoomAgain) {
    console.ClearScreen();
    world.ShowRoom();
  }
  // A refusal that cannot be placed is left out; it stands all the same.
  if (!move.refusal.empty() && trio.TryPlaceAt(0, layout::kShortAnswerRow)) {
    console.Write(move.refusal);
  }
  if (!trio.TryPlaceAt(0, layout::kEntryRow)) return;
  if (!move.entered || command < 1 || command > 4) return;
  console.Write("You just entered the " + move.room +
                std::string(kCameFrom[static_cast<std::size_t>(command - 1)]) + "\n");
}

void ShowTake(ConsoleTrio& trio, const ItemOutcome& taken) {
  if (taken.handled) {
    PrintWrapped(*trio.console, taken.message);
  } else {
    trio.console->Write("What would that accomplish????\n");
  }
}

void ShowUse(ConsoleTrio& trio, const ItemOutcome& used) {
  PrintWrapped(*trio.console, used.message);
}

void ShowLook(ConsoleTrio& trio, const LookAnswer& answer) {
  Console& console = *trio.console;
  using Kind = LookAnswer::Kind;
  switch (answer.kind) {
    case Kind::kNothing:
      return;
    case Kind::kNotListed:
      ShowAnswer(trio, "That isn't here to look at!\n");
      return;
    case Kind::kNoSection:
      console.SetAttribute(kBrightBlue);
      ShowAnswer(trio, "Is that even here to look at?");
      return;
    case Kind::kText:
      break;
  }
  console.SetAttribute(kBrightBlue);
  if (!trio.TryPlaceAt(0, layout::kAnswerRow)) return;
  // The highlighted words in bright white. The colour is left as it is at
  // the end: the next room screen sets its own.
  highlight::ForEachLookTextRun(answer.text, [&](std::string_view run, bool white, std::size_t) {
    console.SetAttribute(white ? kBrightWhite : kBrightBlue);
    if (!run.empty()) console.Write(run);
  });
}

void ShowBackpackList(Console& console, const Inventory& inventory) {
  console.SetCursor(Coord{0, 0});
  console.Write("You set you backpack down, and open it up.\n");
  console.Write("You see...\n");
  short row = 2;
  for (const InventoryNode* node = inventory.First(); node; node = node->next.get(), ++row) {
    console.SetCursor(Coord{0, row});
    console.Write(std::to_string(row - 1) + ". " + node->name.data() + "\n");
  }
  console.SetCursor(Coord{0, row});
  if (inventory.First() == nullptr) console.Write("nothing.");
}

bool ShowSceneryUse(ConsoleTrio& trio, const SceneryUse& use) {
  if (!trio.TryPlaceAt(0, kSceneryParkingRow)) return false;
  switch (use.kind) {
    case SceneryUse::Kind::kNothingUsable:
      ShowShortAnswer(trio, "Their isn't anything here to use.");
      return false;
    case SceneryUse::Kind::kNotListed:
      ShowShortAnswer(trio, "You cannot use that!");
      return false;
    case SceneryUse::Kind::kListed:
      break;
  }
  return ShowSceneryAnswer(trio, use);
}

bool ShowSceneryAnswer(ConsoleTrio& trio, const SceneryUse& use) {
  Console& console = *trio.console;
  console.SetAttribute(kBrightGreen);
  if (!trio.TryPlaceAt(0, layout::kAnswerRow) || use.row == nullptr) return false;
  ForEachBracedPart(use.row->text, [&console](std::string_view part, bool highlighted) {
    if (highlighted) console.SetAttribute(kBrightWhite);
    console.Write(part);
    if (highlighted) console.SetAttribute(kBrightGreen);
  });
  switch (use.row->page) {
    case SceneryPage::kNone:
      break;
    case SceneryPage::kNewspaper:
      ShowNewspaper(console);
      break;
    case SceneryPage::kBusSchedule:
      ShowBusSchedule(console);
      break;
    case SceneryPage::kChest:
      for (std::string_view cartridge : use.chest) console.Write(cartridge);
      break;
  }
  return true;
}

std::optional<std::string> AskDestination(ConsoleTrio& trio, bool restaurantKnown) {
  Console& console = *trio.console;
  const bool menuShown = trio.TryPlaceAt(0, kDriveMenuRow);
  if (menuShown) console.Write(World::DriveMenu(restaurantKnown));
  std::string answer = console.ReadLine().substr(0, kDriveAnswerLength);
  console.ClearScreen();
  const bool placedAfter = trio.TryPlaceAt(0, kAfterDriveMenuRow);
  if (!menuShown || !placedAfter) return std::nullopt;
  return answer;
}

}  // namespace tarrow
