#include "game/game.h"

#include <algorithm>
#include <array>
#include <utility>

#include "data/build_info.h"
#include "data/data_file.h"
#include "game/completion.h"
#include "story/day.h"
#include "story/endings.h"
#include "story/room_status.h"
#include "story/rooms.h"

namespace tarrow {

Game::Game(Presenter& presenter, std::filesystem::path files,
           std::optional<std::filesystem::path> saveFolder)
    : presenter_(presenter),
      gameFiles_(std::move(files)),
      npcDialog_(gameFiles_ / build_info::kConversationFile),
      saves_(std::move(saveFolder), gameFiles_) {}

namespace {

// Turns of one day that undo can take back; more than a day has.
constexpr std::size_t kMostTurnsKept = 2000;

}  // namespace

void Game::LoadFiles() {
  clock_.Reset();
  data_file::Open(worldFile_, gameFiles_ / build_info::kWorldFile);
  data_file::Open(commandFile_, gameFiles_ / build_info::kCommandFile);
  if (!worldFile_) presenter_.SayFault("The Game File did not Open!!!!\n");
  if (!commandFile_) presenter_.SayFault("The CMDS File did not Open!!!!\n");
  // The title menu clears the screen: the player reads the news first.
  if (!worldFile_ || !commandFile_) presenter_.WaitForEnter();
  world_.LoadRoom(worldFile_);
}

int Game::PlayTurn() {
  turnStart_ = CaptureDay();
  const int dayStarts = dayStarts_;
  if (CheckEndOfDay()) {
    ForgetEndedDay();
    end_ = End::kGameOver;
    return 1;
  }
  ShowTurnScreen();
  // An ending or a death started the day again: this turn starts it.
  const bool endedDayBehind = dayStarts_ != dayStarts;
  if (endedDayBehind) {
    ForgetEndedDay();
    turnStart_ = dayStart_;
  }
  KeepAtPrompt();

  TypedCommand command = ReadCommand();
  // When the input has run out there is nobody left to play: the game ends
  // as quit ends it, the exit prompt on a clear screen.
  if (presenter_.InputEnded() && command.line.empty()) {
    end_ = End::kInputEnded;
    return 1;
  }
  if (command.number == command::kAgain) {
    if (!RepeatLastLine(command)) return 0;
  } else if (!command.line.empty()) {
    againLine_ = command.line;
  }
  // The ended day's turns can be taken back at the first prompt of the
  // day started again, and there only.
  if (endedDayBehind && command.number != command::kUndo) history_.clear();
  const DayState beforeCommand = CaptureDay();
  answerWords_.clear();
  if (CommandHandler handler = HandlerFor(command.number)) (this->*handler)(command);
  if (command.number == command::kQuit) return 1;
  RememberTurn(beforeCommand, command);
  // The next turn clears the screen for the ending; what this command
  // answered stays until the player has read it.
  if (clock_.DayIsOver()) presenter_.HoldLastAnswer(world_.CurrentRecord(), clock_, money_);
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
    handlers[command::kInventory] = &Game::BackpackCommand;
    handlers[command::kRestart] = &Game::RestartCommand;
    handlers[command::kTalk] = &Game::TalkCommand;
    handlers[command::kHelp] = &Game::HelpCommand;
    handlers[command::kSave] = &Game::SaveCommand;
    handlers[command::kRestore] = &Game::RestoreCommand;
    handlers[command::kUndo] = &Game::UndoCommand;
    handlers[command::kVerbose] = &Game::VerboseCommand;
    handlers[command::kBrief] = &Game::BriefCommand;
    handlers[command::kTime] = &Game::TimeCommand;
    return handlers;
  }();
  if (number < 0 || number > command::kHighest) return nullptr;
  return kHandlers[static_cast<std::size_t>(number)];
}

DayState Game::CaptureDay() const {
  DayState day;
  day.hour = clock_.Hour();
  day.minute = clock_.Minute();
  day.room = world_.CurrentRoom();
  day.recordRoom = world_.RecordRoom();
  day.flags = flags_;
  day.money = money_;
  day.backpack = inventory_.Items();
  day.talkNode = npcDialog_.NodeTag();
  day.talkChoice = npcDialog_.LastChoice();
  return day;
}

bool Game::DayFits(const DayState& day) {
  Room record;
  NpcNode node;
  auto isRoom = [&](const std::string& room) {
    return !room.starts_with(kLookSectionPrefix) && ReadRoomRecord(worldFile_, room, record);
  };
  return isRoom(day.room) && (day.recordRoom.empty() || isRoom(day.recordRoom)) &&
         (day.talkNode.empty() || npcDialog_.FindNode(day.talkNode, node));
}

bool Game::ApplyDay(const DayState& day) {
  if (!DayFits(day)) return false;
  Room record;
  if (!day.recordRoom.empty()) ReadRoomRecord(worldFile_, day.recordRoom, record);
  NpcNode node;
  if (!day.talkNode.empty()) npcDialog_.FindNode(day.talkNode, node);
  clock_.Set(day.hour, day.minute);
  world_.Recall(day.room, std::move(record), day.recordRoom);
  flags_ = day.flags;
  money_ = day.money;
  inventory_.Clear();
  for (ItemId item : day.backpack) inventory_.AddItem(item);
  npcDialog_.Recall(day.talkNode, std::move(node), day.talkChoice);
  return true;
}

bool Game::CheckEndOfDay() {
  if (!DayHasEnded(clock_, flags_)) return false;
  const std::optional<Ending> ending = EndingFor(world_.CurrentRoom(), flags_);
  presenter_.TellEnding(ending);
  if (!ending) return false;
  if (ending->then != Aftermath::kRestart) return true;
  RestartDay();
  return false;
}

void Game::ShowTurnScreen() {
  ShowScene();
  UpdateTimeFlags(clock_.Hour(), clock_.Minute(), flags_);
  ShowRoomStatus();
  presenter_.ShowWallet(money_);
}

void Game::ShowScene() {
  world_.LoadRoom(worldFile_);
  world_.StepOntoPorch();
  presenter_.ShowRoom(world_.CurrentRecord());
  presenter_.ShowWatch(clock_);
}

void Game::ShowRoomStatus() {
  const RoomStatus status = RoomStatusAt(world_.CurrentRoom(), flags_);
  presenter_.ShowStatus(status);
  if (!status.killer) return;
  flags_[flag::playerDied] = 1;
  presenter_.ShowDeath(status.killer->deathPassage);
  RestartDay();
  ShowScene();
}

void Game::RestartDay() {
  // Only the restaurant tip, the last flag, is carried into the new day.
  static_assert(flag::restaurantKnown == StoryFlags::kCount - 1);
  for (int number = 0; number < flag::restaurantKnown; ++number) flags_[number] = 0;
  inventory_.Clear();
  money_ = kStartingMoney;
  world_.SetRoom(room::kStartofGame);
  clock_.Reset();
  NoteDayStart();
}

TypedCommand Game::ReadCommand() {
  const std::string typed = presenter_.AskCommand(
      [this](std::string_view beforeCursor) { return CompleteCommandLine(beforeCursor); },
      kLongestCommandLine);
  return CommandTable::Read(typed, commandFile_);
}

Completion Game::CompleteCommandLine(std::string_view beforeCursor) {
  const std::vector<std::string> slots = saves_.SlotNames();
  // The highlighted words on the screen: the room's, those of who and what
  // is here, and those of the last answer.
  std::vector<std::string> seen = DescriptionWords(world_.CurrentRecord().description);
  for (const StatusRow* row : RoomStatusAt(world_.CurrentRoom(), flags_).rows) {
    for (std::string& word : BracedWords(row->text)) seen.push_back(std::move(word));
  }
  seen.insert(seen.end(), answerWords_.begin(), answerWords_.end());
  return tarrow::CompleteCommandLine(
      {commandFile_, world_.CurrentRecord(), flags_, inventory_.Items(), slots, seen},
      beforeCursor);
}

void Game::RememberTurn(const DayState& beforeCommand, const TypedCommand& command) {
  if (command.number == command::kUndo || CaptureDay() == beforeCommand) return;
  if (history_.size() == kMostTurnsKept) history_.pop_front();
  history_.emplace_back(turnStart_, command.line);
  dayTouched_ = true;
}

void Game::InvalidCommand(const TypedCommand&) {
  presenter_.SayBrief("That is not a valid command!\n");
}

void Game::MoveCommand(const TypedCommand& command) {
  const MoveResult move = world_.Move(command.number, flags_);
  if (move.entered) world_.LoadRoom(worldFile_);
  if (move.entered || move.showsRoomAgain) world_.StepOntoPorch();
  presenter_.ShowMove(move, world_.CurrentRecord(), EntryLine(move, command.number));
  clock_.AddMinutes(move.entered ? Clock::kStepMinutes : 0);
}

// Nothing is taken when the answer cannot be shown.
void Game::TakeCommand(const TypedCommand& command) {
  if (!presenter_.ReadyForTake()) return;
  const ItemOutcome taken = inventory_.TakeItem(command.object, world_.CurrentRoom(), flags_);
  presenter_.ShowTake(taken);
  clock_.AddMinutes(taken.minutes);
}

namespace {

// The waits asked for by `wait N`: N when the object is a whole number from
// 1 on, at most a working day of them; one for anything else.
int WaitsAskedFor(std::string_view object) {
  constexpr int kMostWaits = (Clock::kClosingHour - Clock::kFirstHour) * 60 / Clock::kStepMinutes;
  if (object.empty() || object.find_first_not_of("0123456789") != std::string_view::npos) {
    return 1;
  }
  int waits = 0;
  for (char digit : object) {
    waits = std::min(kMostWaits, waits * 10 + (digit - '0'));
  }
  return std::max(1, waits);
}

}  // namespace

// A wait of several turns stops early when something happens; the next
// turn's screen shows what.
void Game::WaitCommand(const TypedCommand& command) {
  const int asked = WaitsAskedFor(command.object);
  const int waits = WaitsBeforeSomethingHappens(clock_, world_.CurrentRoom(), flags_, asked);
  const std::string passed = std::to_string(waits * Clock::kStepMinutes) + " minutes have passed";
  presenter_.SayBrief(waits < asked ? passed + "; you stop waiting." : passed + ".");
  clock_.AddMinutes(waits * Clock::kStepMinutes);
}

void Game::QuitCommand(const TypedCommand&) { end_ = End::kQuit; }

// A look around (no object) is the room again where it is not on show,
// then the answer a bare look has.
void Game::LookCommand(const TypedCommand& command) {
  if (command.object.empty()) presenter_.RetellRoom(world_.CurrentRecord());
  const LookAnswer answer = world_.Look(worldFile_, command.object);
  presenter_.ShowLook(answer);
  if (answer.kind == LookAnswer::Kind::kText) answerWords_ = LookTextWords(answer.text);
}

void Game::VerboseCommand(const TypedCommand&) {
  presenter_.SetRoomDescriptions(RoomDescriptions::kVerbose);
}

void Game::BriefCommand(const TypedCommand&) {
  presenter_.SetRoomDescriptions(RoomDescriptions::kBrief);
}

void Game::TimeCommand(const TypedCommand&) { presenter_.TellTime(clock_, money_); }

void Game::RestartCommand(const TypedCommand&) {
  RestartDay();
  presenter_.SayRestarted("You just restarted the game!!!");
}

void Game::HelpCommand(const TypedCommand&) { presenter_.ShowHelp(HelpBoxKind::kInGame); }

void Game::BackpackCommand(const TypedCommand&) { presenter_.ShowBackpack(inventory_.Items()); }

bool Game::RepeatLastLine(TypedCommand& command) {
  if (againLine_.empty()) {
    presenter_.SayBrief("There is no command to do again.");
    return false;
  }
  command = CommandTable::Read(againLine_, commandFile_);
  return true;
}

void Game::NoteDayStart() {
  ++dayStarts_;
  dayStart_ = CaptureDay();
}

void Game::ForgetEndedDay() {
  dayTouched_ = false;
  keptAtPrompt_.reset();
  saves_.Forget();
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

void Game::KeepAtPrompt() {
  if (!keepEveryTurn_ || keptAtPrompt_ == turnStart_) return;
  // A failure is told when the game is left (KeepDay at the end), and so
  // is where another game's day went.
  std::vector<std::string> told;
  if (!KeepIfTouched(told)) return;
  keptAtPrompt_ = turnStart_;
  toldAtPrompts_.insert(toldAtPrompts_.end(), told.begin(), told.end());
}

bool Game::KeepIfTouched(std::vector<std::string>& told) {
  if (end_ == End::kGameOver) return true;
  if (!dayTouched_ && flags_.IsClear(flag::restaurantKnown)) return true;
  return saves_.Keep(turnStart_, told);
}

std::vector<std::string> Game::KeepDay() {
  std::vector<std::string> told = std::exchange(toldAtPrompts_, {});
  KeepIfTouched(told);
  return told;
}

void Game::SaveCommand(const TypedCommand& command) {
  presenter_.SayAnswer(saves_.Save(command.object, turnStart_));
}

bool Game::BringBack(const DayState& day) {
  const bool restaurantKnown = flags_.IsSet(flag::restaurantKnown);
  if (!ApplyDay(day)) return false;
  if (restaurantKnown) flags_[flag::restaurantKnown] = 1;
  return true;
}

void Game::RestoreCommand(const TypedCommand& command) {
  std::string message;
  const std::optional<DayState> day = saves_.Restore(
      command.object, [this](const DayState& d) { return DayFits(d); }, message);
  if (day && BringBack(*day)) {
    presenter_.SayRestored(message);
  } else {
    presenter_.SayAnswer(message);
  }
}

void Game::UndoCommand(const TypedCommand&) {
  if (history_.empty() || !BringBack(history_.back().first)) {
    presenter_.SayAnswer("Nothing to take back.");
    return;
  }
  presenter_.SayAnswer("Taken back: " + history_.back().second);
  history_.pop_back();
  // Back in a day that a death or an ending had closed, the day is one to
  // keep again.
  dayTouched_ = true;
}

// The telephone while it rings, the car where it stands, a carried item or
// one lying here, and last the fixed things of the room.
void Game::UseCommand(const TypedCommand& command) {
  const std::string room = world_.CurrentRoom();
  const std::string& object = command.object;
  presenter_.BeginUse();
  std::uint8_t& restaurantKnown = flags_[flag::restaurantKnown];
  if (UseHoldsTalk(object, room, flags_)) {
    presenter_.BeginPhoneCall();
    npcDialog_.Talk(presenter_, room, flags_, money_, restaurantKnown, inventory_);
    clock_.AddMinutes(Clock::kStepMinutes);
    flags_[flag::phoneAnswered] = 1;
  } else if (object.starts_with("car") && World::CarIsHere(room)) {
    DriveCar();
  } else if (const ItemOutcome used = inventory_.UseItem(object, room, flags_, money_);
             used.handled) {
    presenter_.ShowUse(used);
    clock_.AddMinutes(used.minutes);
  } else {
    const SceneryUse use = Scenery::Use(object, world_.UsableWords(), room, flags_);
    if (presenter_.ShowSceneryUse(use) && use.Happens()) {
      answerWords_ = BracedWords(use.row->text);
      Scenery::Apply(use, clock_, flags_, world_, money_);
    }
  }
  // A use may have taken the player somewhere else.
  world_.LoadRoom(worldFile_);
}

void Game::DriveCar() {
  presenter_.BeginDrive(clock_);
  const bool restaurantKnown = flags_.IsSet(flag::restaurantKnown);
  const std::string menu = World::DriveMenu(restaurantKnown);
  std::optional<Trip> trip;
  while (!trip) {
    const std::optional<std::string> answer = presenter_.AskDestination(menu);
    if (answer) trip = World::PlanTrip(world_.CurrentRoom(), *answer, restaurantKnown);
    // Nobody is left to answer: the menu is left without driving, the car
    // stays where it is and no time passes.
    if (!trip && presenter_.InputEnded()) break;
  }
  if (trip) {
    world_.SetRoom(trip->destination);
    clock_.AddMinutes(trip->minutes);
    if (trip->hours != 0) clock_.AddHours(trip->hours);
  }
  presenter_.EndDrive();
}

void Game::TalkCommand(const TypedCommand& command) {
  const std::string room = world_.CurrentRoom();
  const std::string& object = command.object;
  const std::string character = world_.HasCharacter() ? world_.CharacterName() : "";
  if (TalkReaches(object, room, character, flags_)) {
    const TalkResult talk = npcDialog_.Talk(presenter_, room, flags_, money_,
                                            flags_[flag::restaurantKnown], inventory_);
    if (!talk.refusal.empty()) presenter_.SayAnswer(talk.refusal);
  }
}

}  // namespace tarrow
