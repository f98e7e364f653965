#include "game/game.h"


#include "data/data_file.h"
#include "data/save_file.h"
#include "game/command_table.h"
#include "game/day_events.h"
#include "game/endings.h"
#include "story/help.h"
#include "story/wallet.h"
#include "world/rooms.h"

#ifndef TARROW_VERSION
#define TARROW_VERSION "unknown"
#endif

namespace tarrow {

Game::Game(Console& console, std::filesystem::path files)
    : gameFiles(std::move(files)),
      trio(console),
      clock(console),
      world(console),
      inventory(console),
      scenery(console),
      npcDialog(console, gameFiles / "npc.txt") {}

namespace {

constexpr short kDayOverPromptRow = 45;
// Where the save, restore and undo commands answer; a restored day is told
// where a move tells the room entered.
constexpr short kAnswerRow = 26;
constexpr short kRestoredRow = 23;
constexpr std::string_view kDefaultSlot = "default";
constexpr std::string_view kSlotExtension = ".save";
constexpr std::string_view kAutosaveName = "autosave";
constexpr std::size_t kLongestSlotName = 32;
// Turns of one day that undo can take back; more than a day has.
constexpr std::size_t kMostTurnsKept = 2000;

// The whole of a data file as the game opens it (a regular file only), up
// to far more than any data file holds; "-" when it cannot be opened.
std::string FileText(const std::filesystem::path& path) {
  constexpr std::size_t kMostBytes = 16 * 1024 * 1024;
  std::ifstream in;
  if (!data_file::Open(in, path)) return "-";
  std::string text;
  char buffer[8192];
  while (text.size() < kMostBytes && in.read(buffer, sizeof buffer).gcount() > 0) {
    text.append(buffer, static_cast<std::size_t>(in.gcount()));
  }
  return text;
}

}  // namespace

void Game::LoadFiles() {
  clock.Reset();
  data_file::Open(worldFile, gameFiles / "GameWorld.txt");
  data_file::Open(commandFile, gameFiles / "Cmds.txt");
  Console& console = *trio.console;
  if (!worldFile) console.Write("The Game File did not Open!!!!\n");
  if (!commandFile) console.Write("The CMDS File did not Open!!!!\n");
  // The title menu clears the screen: the player reads the news first.
  if (!worldFile || !commandFile) {
    console.Write("Press <ENTER>...");
    console.SkipLine();
  }
  world.LoadRoom(worldFile);
}

int Game::PlayTurn() {
  Console& console = *trio.console;
  turnStart_ = CaptureDay(*this);
  const int dayStarts = dayStarts_;
  if (CheckEndOfDay(*this)) {
    DayEnded();
    end_ = End::kGameOver;
    return 1;
  }
  world.LoadRoom(worldFile);
  world.ShowRoom();
  console.SetAttribute(kBlackOnRed);
  clock.ShowWatch();
  UpdateTimeFlags(*this);
  ShowRoomStatus(*this);
  ShowWallet(trio, money);
  // An ending or a death started the day again: this turn starts it.
  if (dayStarts_ != dayStarts) {
    DayEnded();
    turnStart_ = dayStart_;
  }

  lastCommand = CommandTable::ReadCommand(*this);
  // When the input has run out there is nobody left to play: the game ends
  // as quit ends it, the exit prompt on a clear screen.
  if (console.InputEnded() && line.empty()) {
    console.ClearScreen();
    end_ = End::kInputEnded;
    return 1;
  }
  console.ClearScreen();
  if (lastCommand == command::kAgain) {
    if (!RepeatLastLine()) return 0;
  } else if (!line.empty()) {
    againLine_ = line;
  }
  const DayState beforeCommand = CaptureDay(*this);

  switch (lastCommand) {
    case command::kInvalid:
      trio.MoveTo(0, 25);
      console.Write("That is not a valid command!\n");
      break;
    case command::kNorth:
    case command::kSouth:
    case command::kEast:
    case command::kWest:
      world.Move(worldFile, lastCommand, flags);
      world.ShowEntry(lastCommand);
      clock.AddMinutes(world.Moved() ? 5 : 0);
      break;
    case command::kTake:
      if (!trio.TryPlaceAt(0, 26)) break;
      if (inventory.TakeItem(object, world.CurrentRoom(), flags)) {
        clock.AddMinutes(5);
      } else {
        console.Write("What would that accomplish????\n");
      }
      break;
    case command::kUse:
      UseCommand();
      break;
    case command::kLook:
      world.Look(worldFile, object);
      break;
    case command::kTalk:
      TalkCommand();
      break;
    case command::kWait:
      trio.MoveTo(0, 25);
      console.Write("5 minutes have passed.");
      clock.AddMinutes(5);
      break;
    case command::kQuit:
      end_ = End::kQuit;
      return 1;
    case command::kInventory:
      ShowBackpack();
      break;
    case command::kRestart:
      RestartDay(*this);
      if (trio.TryPlaceAt(0, 42)) console.Write("You just restarted the game!!!");
      break;
    case command::kHelp:
      ShowHelp(*trio.console);
      break;
    case command::kSave:
      SaveCommand();
      break;
    case command::kRestore:
      RestoreCommand();
      break;
    case command::kUndo:
      UndoCommand();
      break;
    default:
      break;
  }
  if (lastCommand != command::kUndo && !(CaptureDay(*this) == beforeCommand)) {
    if (history_.size() == kMostTurnsKept) history_.erase(history_.begin());
    history_.emplace_back(turnStart_, line);
    dayTouched_ = true;
  }
  // The next turn clears the screen for the ending; what this command
  // answered stays until the player has read it.
  if (clock.DayIsOver()) HoldLastAnswer();
  return 0;
}

bool Game::RepeatLastLine() {
  if (againLine_.empty()) {
    trio.MoveTo(0, 25);
    trio.console->Write("There is no command to do again.");
    return false;
  }
  line = againLine_;
  CommandTable::Split(line, verb, object);
  CommandTable::ApplySingleLetterRule(verb);
  lastCommand = CommandTable::Lookup(commandFile, verb);
  return true;
}

void Game::NoteDayStart() {
  ++dayStarts_;
  dayStart_ = CaptureDay(*this);
}

void Game::DayEnded() {
  history_.clear();
  dayTouched_ = false;
  if (saveFolder) save_file::Remove(AutosaveFile());
}

bool Game::IsSlotName(std::string_view name) {
  if (name.empty() || name.size() > kLongestSlotName) return false;
  for (char ch : name) {
    bool letter = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
    bool digit = ch >= '0' && ch <= '9';
    if (!letter && !digit && ch != '-' && ch != '_') return false;
  }
  return true;
}

std::filesystem::path Game::SlotFile(std::string_view slot) const {
  return *saveFolder / (std::string(slot) + std::string(kSlotExtension));
}

std::filesystem::path Game::AutosaveFile() const { return *saveFolder / std::string(kAutosaveName); }

std::uint32_t Game::DataFilesChecksum() {
  if (!dataChecksum_) {
    dataChecksum_ = DataChecksum(FileText(gameFiles / "GameWorld.txt"),
                                 FileText(gameFiles / "Cmds.txt"), FileText(gameFiles / "npc.txt"));
  }
  return *dataChecksum_;
}

bool Game::ReadSavedDay(const std::filesystem::path& file, std::string_view name, DayState& day,
                        std::string& message) {
  const std::string called = "The saved day " + std::string(name);
  std::string text;
  switch (save_file::Read(file, text)) {
    case save_file::ReadResult::kMissing:
      message = "There is no saved day called " + std::string(name) + ".";
      return false;
    case save_file::ReadResult::kUnreadable:
      message = called + " could not be read.";
      return false;
    case save_file::ReadResult::kTooLarge:
      message = called + " is damaged; it was not restored.";
      return false;
    case save_file::ReadResult::kRead:
      break;
  }
  DayState read;
  std::uint32_t data = 0;
  switch (ParseDay(text, read, data)) {
    case DayParse::kDamaged:
      message = called + " is damaged; it was not restored.";
      return false;
    case DayParse::kOtherFormat:
      message = called + " is from another version of the game; it was not restored.";
      return false;
    case DayParse::kRead:
      break;
  }
  if (data != DataFilesChecksum()) {
    message = called + " was played with other data files; it was not restored.";
    return false;
  }
  day = std::move(read);
  return true;
}

std::optional<DayState> Game::KeptDay() {
  if (!saveFolder) return std::nullopt;
  DayState day;
  std::string message;
  if (!ReadSavedDay(AutosaveFile(), kAutosaveName, day, message)) return std::nullopt;
  return day;
}

bool Game::Resume(const DayState& day) {
  if (!ApplyDay(*this, day)) return false;
  history_.clear();
  dayTouched_ = true;
  return true;
}

bool Game::KeepDay(std::string& message) {
  if (!saveFolder || end_ == End::kGameOver) return true;
  if (!dayTouched_ && flags.IsClear(flag::restaurantKnown)) return true;
  std::string error;
  const std::filesystem::path file = AutosaveFile();
  if (save_file::WriteAtomically(*saveFolder, kAutosaveName,
                                 FormatDay(turnStart_, DataFilesChecksum(), TARROW_VERSION),
                                 error)) {
    return true;
  }
  message = "Could not keep the day in " + file.string() + ": " + error;
  return false;
}

void Game::SaveCommand() {
  Console& console = *trio.console;
  trio.MoveTo(0, kAnswerRow);
  const std::string_view slot = object.empty() ? kDefaultSlot : std::string_view(object);
  if (!saveFolder) {
    console.Write("Saving is off: start the game with --save-dir DIR to keep days.");
    return;
  }
  if (!IsSlotName(slot)) {
    console.Write("A save name is letters, digits, - and _ only.");
    return;
  }
  const std::filesystem::path file = SlotFile(slot);
  std::string error;
  if (save_file::WriteAtomically(*saveFolder, file.filename().string(),
                                 FormatDay(turnStart_, DataFilesChecksum(), TARROW_VERSION),
                                 error)) {
    console.Write("Saved in " + file.string());
  } else {
    console.Write("Could not save in " + file.string() + ": " + error);
  }
}

void Game::RestoreCommand() {
  Console& console = *trio.console;
  const std::string_view slot = object.empty() ? kDefaultSlot : std::string_view(object);
  std::string message;
  DayState day;
  if (!saveFolder) {
    message = "Saving is off: start the game with --save-dir DIR to keep days.";
  } else if (!IsSlotName(slot)) {
    message = "A save name is letters, digits, - and _ only.";
  } else if (ReadSavedDay(SlotFile(slot), slot, day, message) && !ApplyDay(*this, day)) {
    message = "The saved day " + std::string(slot) +
              " was played with other data files; it was not restored.";
  }
  if (!message.empty()) {
    trio.MoveTo(0, kAnswerRow);
    console.Write(message);
    return;
  }
  trio.MoveTo(0, kRestoredRow);
  console.Write("Restored " + std::string(slot) + ": " + DayLabel(day) + ".");
}

void Game::UndoCommand() {
  Console& console = *trio.console;
  trio.MoveTo(0, kAnswerRow);
  if (history_.empty() || !ApplyDay(*this, history_.back().first)) {
    console.Write("Nothing to take back.");
    return;
  }
  console.Write("Taken back: " + history_.back().second);
  history_.pop_back();
}

void Game::HoldLastAnswer() {
  Console& console = *trio.console;
  short row = kDayOverPromptRow;
  Coord at = console.GetScreen().Cursor();
  if (at.row >= row) row = static_cast<short>(at.col > 0 ? at.row + 1 : at.row);
  if (row >= kScreenHeight) row = kScreenHeight - 1;
  trio.MoveTo(0, row);
  console.SetAttribute(kBrightWhite);
  console.Write("Press <ENTER>...");
  console.SkipLine();
}

// The telephone while it rings, the car where it stands, a carried item or
// one lying here, and last the fixed things of the room.
void Game::UseCommand() {
  const std::string room = world.CurrentRoom();
  trio.MoveTo(0, 42);
  std::uint8_t& restaurantKnown = flags[flag::restaurantKnown];
  if (flags.IsSet(flag::phoneRinging) && object.starts_with("phone") &&
      flags.IsClear(flag::phoneAnswered) && room == kPhoneRoom) {
    trio.MoveTo(0, 0);
    npcDialog.Talk(room, flags, money, restaurantKnown, inventory);
    clock.AddMinutes(5);
    flags[flag::phoneAnswered] = 1;
  } else if (object.starts_with("car") && World::CarIsHere(room)) {
    world.Drive(restaurantKnown, clock);
  } else {
    int minutes = 0;
    if (inventory.UseItem(object, room, flags, minutes, money)) {
      clock.AddMinutes(minutes);
    } else {
      scenery.Use(object, clock, flags, world.SceneryWords(), room, world, money);
    }
  }
  // A use may have taken the player somewhere else.
  world.LoadRoom(worldFile);
}

void Game::TalkCommand() {
  const std::string room = world.CurrentRoom();
  bool officer =
      flags.IsSet(flag::officerAtBusstop) && object.starts_with("officer") && room == room::kBusstop;
  if (officer || (world.HasCharacter() && object == world.CharacterName())) {
    npcDialog.Talk(room, flags, money, flags[flag::restaurantKnown], inventory);
  }
}

void Game::ShowBackpack() {
  Console& console = *trio.console;
  console.ClearScreen();
  inventory.Show();
  trio.MoveTo(trio.cursor.col, 40);
  console.Write("\nPress <ENTER>...");
  console.ReadChar();
  console.DiscardTypeAhead();
  console.ClearScreen();
}

}  // namespace tarrow
