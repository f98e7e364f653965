#include "game/game.h"

#include <array>
#include <utility>

#include "console/screen_layout.h"
#include "data/build_info.h"
#include "data/data_file.h"
#include "game/command_table.h"
#include "game/day_events.h"
#include "game/endings.h"
#include "game/presenter.h"
#include "story/help.h"
#include "story/wallet.h"
#include "world/rooms.h"

namespace tarrow {

Game::Game(Console& console, std::filesystem::path files,
           std::optional<std::filesystem::path> saveFolder)
    : gameFiles(std::move(files)),
      trio(console),
      world(console),
      inventory(console),
      npcDialog(console, gameFiles / build_info::kConversationFile),
      saves_(std::move(saveFolder), gameFiles) {}

namespace {

// Turns of one day that undo can take back; more than a day has.
constexpr std::size_t kMostTurnsKept = 2000;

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
  turnStart_ = CaptureDay();
  const int dayStarts = dayStarts_;
  if (CheckEndOfDay(*this)) {
    ForgetEndedDay();
    end_ = End::kGameOver;
    return 1;
  }
  ShowTurnScreen();
  // An ending or a death started the day again: this turn starts it.
  if (dayStarts_ != dayStarts) {
    ForgetEndedDay();
    turnStart_ = dayStart_;
  }
  if (keepEveryTurn && keptAtPrompt_ != turnStart_) {
    // A failure is told when the game is left (KeepDay at the end), and so
    // is where another game's day went.
    std::vector<std::string> told;
    if (KeepIfTouched(told)) {
      keptAtPrompt_ = turnStart_;
      toldAtPrompts_.insert(toldAtPrompts_.end(), told.begin(), told.end());
    }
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
  const DayState beforeCommand = CaptureDay();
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
  if (lastCommand == command::kUndo || CaptureDay() == beforeCommand) return;
  if (history_.size() == kMostTurnsKept) history_.pop_front();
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
  dayStart_ = CaptureDay();
}

void Game::ForgetEndedDay() {
  history_.clear();
  dayTouched_ = false;
  keptAtPrompt_.reset();
  saves_.Forget();
}

DayState Game::CaptureDay() const {
  DayState day;
  day.hour = clock.Hour();
  day.minute = clock.Minute();
  day.room = world.CurrentRoom();
  day.recordRoom = world.RecordRoom();
  day.flags = flags;
  day.money = money;
  for (const InventoryNode* node = inventory.First(); node != nullptr; node = node->next.get()) {
    day.backpack.push_back(node->item);
  }
  day.talkNode = npcDialog.NodeTag();
  day.talkChoice = npcDialog.LastChoice();
  return day;
}

bool Game::DayFits(const DayState& day) {
  Room record;
  NpcNode node;
  auto isRoom = [&](const std::string& room) {
    return !room.starts_with(kLookSectionPrefix) && ReadRoomRecord(worldFile, room, record);
  };
  return isRoom(day.room) && (day.recordRoom.empty() || isRoom(day.recordRoom)) &&
         (day.talkNode.empty() || npcDialog.FindNode(day.talkNode, node));
}

bool Game::ApplyDay(const DayState& day) {
  if (!DayFits(day)) return false;
  Room record;
  if (!day.recordRoom.empty()) ReadRoomRecord(worldFile, day.recordRoom, record);
  NpcNode node;
  if (!day.talkNode.empty()) npcDialog.FindNode(day.talkNode, node);
  clock.Set(day.hour, day.minute);
  world.Recall(day.room, std::move(record), day.recordRoom);
  flags = day.flags;
  money = day.money;
  inventory.Clear();
  for (ItemId item : day.backpack) inventory.AddItem(item);
  npcDialog.Recall(day.talkNode, std::move(node), day.talkChoice);
  return true;
}

std::optional<DayState> Game::DayToContinue(std::vector<std::string>& notice) {
  return saves_.ReadKept([this](const DayState& day) { return DayFits(day); }, notice);
}

bool Game::Resume(const DayState& day) {
  if (!ApplyDay(day)) return false;
  history_.clear();
  dayTouched_ = true;
  return true;
}

bool Game::KeepIfTouched(std::vector<std::string>& told) {
  if (end_ == End::kGameOver) return true;
  if (!dayTouched_ && flags.IsClear(flag::restaurantKnown)) return true;
  return saves_.Keep(turnStart_, told);
}

std::vector<std::string> Game::KeepDay() {
  std::vector<std::string> told = std::exchange(toldAtPrompts_, {});
  KeepIfTouched(told);
  return told;
}

void Game::SaveCommand() { ShowAnswer(trio, saves_.Save(object, turnStart_)); }

void Game::RestoreCommand() {
  std::string message;
  const std::optional<DayState> day = saves_.Restore(
      object, [this](const DayState& d) { return DayFits(d); }, message);
  if (day && ApplyDay(*day)) {
    ShowEntryLine(trio, message);
  } else {
    ShowAnswer(trio, message);
  }
}

void Game::UndoCommand() {
  if (history_.empty() || !ApplyDay(history_.back().first)) {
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
