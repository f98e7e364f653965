#include "game/game.h"

#include <array>

#include "console/screen_layout.h"
#include "data/build_info.h"
#include "data/data_file.h"
#include "data/save_file.h"
#include "game/command_table.h"
#include "game/day_events.h"
#include "game/endings.h"
#include "game/presenter.h"
#include "story/help.h"
#include "story/wallet.h"
#include "world/rooms.h"

namespace tarrow {

Game::Game(Console& console, std::filesystem::path files)
    : gameFiles(std::move(files)),
      trio(console),
      world(console),
      inventory(console),
      npcDialog(console, gameFiles / build_info::kConversationFile) {}

namespace {

constexpr std::string_view kDefaultSlot = "default";
constexpr std::string_view kSavingIsOff =
    "Saving is off: start the game with --save-dir DIR to keep days.";
constexpr std::string_view kNotASlotName = "A save name is letters, digits, - and _ only.";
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
  data_file::Open(worldFile, gameFiles / build_info::kWorldFile);
  data_file::Open(commandFile, gameFiles / build_info::kCommandFile);
  Console& console = *trio.console;
  if (!worldFile) console.Write("The Game File did not Open!!!!\n");
  if (!commandFile) console.Write("The CMDS File did not Open!!!!\n");
  // The title menu clears the screen: the player reads the news first.
  if (!worldFile || !commandFile) {
    console.Write(layout::kPressEnter);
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
  ShowTurnScreen();
  // An ending or a death started the day again: this turn starts it.
  if (dayStarts_ != dayStarts) {
    DayEnded();
    turnStart_ = dayStart_;
  }
  if (keepEveryTurn && keptAtPrompt_ != turnStart_) {
    // A failure is told when the game is left (KeepDay at the end).
    std::string failure;
    if (KeepDay(failure)) keptAtPrompt_ = turnStart_;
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
  if (CommandHandler handler = HandlerFor(lastCommand)) (this->*handler)();
  if (lastCommand == command::kQuit) return 1;
  RememberTurn(beforeCommand);
  // The next turn clears the screen for the ending; what this command
  // answered stays until the player has read it.
  if (clock.DayIsOver()) HoldLastAnswer(trio);
  return 0;
}

Game::CommandHandler Game::HandlerFor(int number) {
  static constexpr std::array<CommandHandler, command::kHighest + 1> kHandlers = [] {
    std::array<CommandHandler, command::kHighest + 1> handlers{};
    handlers[command::kInvalid] = &Game::InvalidCommand;
    handlers[command::kNorth] = &Game::MoveCommand;
    handlers[command::kSouth] = &Game::MoveCommand;
    handlers[command::kEast] = &Game::MoveCommand;
    handlers[command::kWest] = &Game::MoveCommand;
    handlers[command::kTake] = &Game::TakeCommand;
    handlers[command::kUse] = &Game::UseCommand;
    handlers[command::kWait] = &Game::WaitCommand;
    handlers[command::kQuit] = &Game::QuitCommand;
    handlers[command::kLook] = &Game::LookCommand;
    handlers[command::kInventory] = &Game::ShowBackpack;
    handlers[command::kRestart] = &Game::RestartCommand;
    handlers[command::kTalk] = &Game::TalkCommand;
    handlers[command::kHelp] = &Game::HelpCommand;
    handlers[command::kSave] = &Game::SaveCommand;
    handlers[command::kRestore] = &Game::RestoreCommand;
    handlers[command::kUndo] = &Game::UndoCommand;
    return handlers;
  }();
  if (number < 0 || number > command::kHighest) return nullptr;
  return kHandlers[static_cast<std::size_t>(number)];
}

void Game::ShowTurnScreen() {
  world.LoadRoom(worldFile);
  world.ShowRoom();
  trio.console->SetAttribute(kBlackOnRed);
  ShowWatch(trio, clock);
  UpdateTimeFlags(*this);
  ShowRoomStatus(*this);
  ShowWallet(trio, money);
}

void Game::RememberTurn(const DayState& beforeCommand) {
  if (lastCommand == command::kUndo || CaptureDay(*this) == beforeCommand) return;
  if (history_.size() == kMostTurnsKept) history_.erase(history_.begin());
  history_.emplace_back(turnStart_, line);
  dayTouched_ = true;
}

void Game::InvalidCommand() { ShowShortAnswer(trio, "That is not a valid command!\n"); }

void Game::MoveCommand() {
  const MoveResult move = world.Move(lastCommand, flags);
  if (move.entered) world.LoadRoom(worldFile);
  ShowMove(trio, world, move, lastCommand);
  clock.AddMinutes(move.entered ? Clock::kStepMinutes : 0);
}

// Nothing is taken when the answer cannot be placed.
void Game::TakeCommand() {
  if (!trio.TryPlaceAt(0, layout::kAnswerRow)) return;
  const ItemOutcome taken = inventory.TakeItem(object, world.CurrentRoom(), flags);
  ShowTake(trio, taken);
  clock.AddMinutes(taken.minutes);
}

void Game::WaitCommand() {
  ShowShortAnswer(trio, "5 minutes have passed.");
  clock.AddMinutes(Clock::kStepMinutes);
}

void Game::QuitCommand() { end_ = End::kQuit; }

void Game::LookCommand() { ShowLook(trio, world.Look(worldFile, object)); }

void Game::RestartCommand() {
  RestartDay(*this);
  ShowUseAnswer(trio, "You just restarted the game!!!");
}

void Game::HelpCommand() { ShowHelp(*trio.console); }

bool Game::RepeatLastLine() {
  if (againLine_.empty()) {
    ShowShortAnswer(trio, "There is no command to do again.");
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
  keptAtPrompt_.reset();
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

std::filesystem::path Game::AutosaveFile() const {
  return *saveFolder / std::string(kAutosaveName);
}

std::uint32_t Game::DataFilesChecksum() {
  if (!dataChecksum_) {
    dataChecksum_ = DataChecksum(FileText(gameFiles / build_info::kWorldFile),
                                 FileText(gameFiles / build_info::kCommandFile),
                                 FileText(gameFiles / build_info::kConversationFile));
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
                                 FormatDay(turnStart_, DataFilesChecksum(), build_info::kVersion),
                                 error)) {
    return true;
  }
  message = "Could not keep the day in " + file.string() + ": " + error;
  return false;
}

void Game::SaveCommand() {
  const std::string_view slot = object.empty() ? kDefaultSlot : std::string_view(object);
  if (!saveFolder) {
    ShowAnswer(trio, kSavingIsOff);
    return;
  }
  if (!IsSlotName(slot)) {
    ShowAnswer(trio, kNotASlotName);
    return;
  }
  const std::filesystem::path file = SlotFile(slot);
  std::string error;
  if (save_file::WriteAtomically(*saveFolder, file.filename().string(),
                                 FormatDay(turnStart_, DataFilesChecksum(), build_info::kVersion),
                                 error)) {
    ShowAnswer(trio, "Saved in " + file.string());
  } else {
    ShowAnswer(trio, "Could not save in " + file.string() + ": " + error);
  }
}

void Game::RestoreCommand() {
  const std::string_view slot = object.empty() ? kDefaultSlot : std::string_view(object);
  std::string message;
  DayState day;
  if (!saveFolder) {
    message = kSavingIsOff;
  } else if (!IsSlotName(slot)) {
    message = kNotASlotName;
  } else if (ReadSavedDay(SlotFile(slot), slot, day, message) && !ApplyDay(*this, day)) {
    message = "The saved day " + std::string(slot) +
              " was played with other data files; it was not restored.";
  }
  if (!message.empty()) {
    ShowAnswer(trio, message);
    return;
  }
  ShowEntryLine(trio, "Restored " + std::string(slot) + ": " + DayLabel(day) + ".");
}

void Game::UndoCommand() {
  if (history_.empty() || !ApplyDay(*this, history_.back().first)) {
    ShowAnswer(trio, "Nothing to take back.");
    return;
  }
  ShowAnswer(trio, "Taken back: " + history_.back().second);
  history_.pop_back();
}

// The telephone while it rings, the car where it stands, a carried item or
// one lying here, and last the fixed things of the room.
void Game::UseCommand() {
  const std::string room = world.CurrentRoom();
  trio.MoveTo(0, layout::kUseAnswerRow);
  std::uint8_t& restaurantKnown = flags[flag::restaurantKnown];
  if (AllHeldBy(kPhoneUnanswered, flags) && object.starts_with(kPhoneWord) && room == kPhoneRoom) {
    trio.MoveTo(0, 0);
    npcDialog.Talk(room, flags, money, restaurantKnown, inventory);
    clock.AddMinutes(Clock::kStepMinutes);
    flags[flag::phoneAnswered] = 1;
  } else if (object.starts_with("car") && World::CarIsHere(room)) {
    DriveCar();
  } else if (const ItemOutcome used = inventory.UseItem(object, room, flags, money); used.handled) {
    ShowUse(trio, used);
    clock.AddMinutes(used.minutes);
  } else {
    const SceneryUse use = Scenery::Use(object, world.SceneryWords(), room, flags);
    if (ShowSceneryUse(trio, use)) Scenery::Apply(use, clock, flags, world, money);
  }
  // A use may have taken the player somewhere else.
  world.LoadRoom(worldFile);
}

void Game::DriveCar() {
  Console& console = *trio.console;
  console.SetAttribute(kBrightGreen);
  console.ClearScreen();
  ShowWatch(trio, clock);
  const bool restaurantKnown = flags.IsSet(flag::restaurantKnown);
  std::optional<Trip> trip;
  while (!trip) {
    const std::optional<std::string> answer = AskDestination(trio, restaurantKnown);
    if (answer) trip = World::PlanTrip(world.CurrentRoom(), *answer, restaurantKnown);
    // Nobody is left to answer: the menu is left without driving, the car
    // stays where it is and no time passes.
    if (!trip && console.InputEnded()) break;
  }
  if (trip) {
    world.SetRoom(trip->destination);
    clock.AddMinutes(trip->minutes);
    if (trip->hours != 0) clock.AddHours(trip->hours);
  }
  console.SetAttribute(kBrightWhite);
}

void Game::TalkCommand() {
  const std::string room = world.CurrentRoom();
  bool officer = flags.IsSet(flag::officerAtBusstop) && object.starts_with(kOfficerWord) &&
                 room == room::kBusstop;
  if (officer || (world.HasCharacter() && object == world.CharacterName())) {
    const TalkResult talk =
        npcDialog.Talk(room, flags, money, flags[flag::restaurantKnown], inventory);
    if (!talk.refusal.empty()) ShowAnswer(trio, talk.refusal);
  }
}

void Game::ShowBackpack() {
  Console& console = *trio.console;
  console.ClearScreen();
  ShowBackpackList(console, inventory);
  trio.MoveTo(trio.cursor.col, layout::kBackpackEnterRow);
  console.Write("\n");
  console.Write(layout::kPressEnter);
  console.ReadChar();
  console.DiscardTypeAhead();
  console.ClearScreen();
}

}  // namespace tarrow
