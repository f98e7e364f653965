#pragma once

// The state of one run and the turn that plays it.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/indexed_file.h"
#include "game/command_table.h"
#include "game/saved_day.h"
#include "game/saved_days.h"
#include "items/inventory.h"
#include "npc/npc_dialog.h"
#include "present/presenter.h"
#include "story/clock.h"
#include "story/story_flags.h"
#include "story/wallet.h"
#include "world/world.h"

namespace tarrow {

// All the state of one run: the data files searched during play, the clock,
// the world, the backpack, the story flags, the money and the saved days.
// Built once, before the title menu; a restart of the day resets parts of
// it in place. Everything the player is told goes through the presenter it
// is given, and everything he answers comes from it.
class Game {
 public:
  // `gameFiles` is the folder that holds the three data files; saved days
  // are kept in `saveFolder` (none: saving is off).
  Game(Presenter& presenter, std::filesystem::path gameFiles,
       std::optional<std::filesystem::path> saveFolder = std::nullopt);

  // Opens the world and command files and loads the first room.
  void LoadFiles();

  // Plays one turn; 1 when the program is to end, 0 otherwise.
  int PlayTurn();

  // Why PlayTurn last returned 1.
  enum class End { kNotYet, kGameOver, kQuit, kInputEnded };
  End HowItEnded() const { return end_; }

  // From now on the day is kept as the kept day at every prompt where it
  // differs from the day kept last, as KeepDay does at the end (where the
  // program can be stopped without warning).
  void KeepDayAtEveryPrompt() { keepEveryTurn_ = true; }

  // The day as it is now, and made the game's day again. ApplyDay reads
  // the room record and the conversation node first; when the day does not
  // fit the data files (see DayFits), nothing is changed and it is false.
  DayState CaptureDay() const;
  bool ApplyDay(const DayState& day);
  // Whether a day names only what the data files loaded hold: its rooms
  // are rooms of the world (not look sections, not missing), and its
  // conversation node is in the conversations.
  bool DayFits(const DayState& day);

  // The kept day, when there is one that can be continued; one that cannot
  // is set aside and `notice` says why, for the title page.
  std::optional<DayState> DayToContinue(std::vector<std::string>& notice);
  // Plays on from a kept day (the title menu's Continue).
  bool Resume(const DayState& day);
  // At the end of the game: keeps a day in progress as the kept day (one
  // written before the day ended is left alone). What to tell the player:
  // why it failed, or where another game's kept day went; nothing when all
  // went well or there was nothing to keep.
  std::vector<std::string> KeepDay();

 private:
  // What the turn does for a command number; none for a number that names
  // no command.
  using CommandHandler = void (Game::*)(const TypedCommand&);
  static CommandHandler HandlerFor(int command);
  void InvalidCommand(const TypedCommand&);
  void MoveCommand(const TypedCommand& command);
  void TakeCommand(const TypedCommand& command);
  void UseCommand(const TypedCommand& command);
  void WaitCommand(const TypedCommand& command);
  void QuitCommand(const TypedCommand&);
  void LookCommand(const TypedCommand& command);
  void BackpackCommand(const TypedCommand&);
  void RestartCommand(const TypedCommand&);
  void TalkCommand(const TypedCommand& command);
  void HelpCommand(const TypedCommand&);
  void SaveCommand(const TypedCommand& command);
  void RestoreCommand(const TypedCommand& command);
  void UndoCommand(const TypedCommand&);
  void VerboseCommand(const TypedCommand&);
  void BriefCommand(const TypedCommand&);
  void TimeCommand(const TypedCommand&);

  // The first step of a turn. When the day has ended the ending it earned
  // is told, and a losing one starts the day again. True when the game is
  // over; false when the day goes on (also when it has just been started
  // again).
  bool CheckEndOfDay();
  // The screen of the turn before its prompt: the room, the watch, who is
  // here (which may be a killer: the day then starts again) and the wallet.
  void ShowTurnScreen();
  // The top of the turn's screen: the room, read again, and the watch.
  void ShowScene();
  // Who and what is here; a killer's strike, the death and the day started
  // again.
  void ShowRoomStatus();
  // Starts the day again: 9:00 on the porch with $500.00, an empty backpack
  // and every story flag cleared except `restaurantKnown`.
  void RestartDay();
  // Called by every start of the day again, the restart command included.
  void NoteDayStart();
  // The day started again by a death or an ending: the kept day is gone,
  // and the day before can be taken back only at the first prompt (undo
  // then goes back to before the command that ended it).
  void ForgetEndedDay();
  // A day of before made the game's day again (by undo or restore), as
  // ApplyDay does; what the player learnt of the restaurant is not
  // forgotten: it lives as long as the game, through restarts too.
  bool BringBack(const DayState& day);
  // The prompt, and the command of the line typed there.
  TypedCommand ReadCommand();
  Completion CompleteCommandLine(std::string_view beforeCursor);
  // The car's menu at the stop street, asked until a place on offer is
  // chosen, and the trip there.
  void DriveCar();
  // The command that `again` repeats, read from the line it repeats.
  bool RepeatLastLine(TypedCommand& command);
  // Keeps the day as it was before a command that changed it, for undo.
  void RememberTurn(const DayState& beforeCommand, const TypedCommand& command);
  // Keeps the day at the prompt, when the game keeps it at every prompt.
  void KeepAtPrompt();
  // Keeps the day in progress as the kept day when there is one (a day
  // touched, not ended by the game's end): false when that failed, and
  // `told` gets what to tell.
  bool KeepIfTouched(std::vector<std::string>& told);

  Presenter& presenter_;
  std::filesystem::path gameFiles_;
  data_file::IndexedFile worldFile_;
  std::ifstream commandFile_;
  Clock clock_;
  World world_;
  Inventory inventory_;
  NpcDialog npcDialog_;
  StoryFlags flags_;
  float money_ = kStartingMoney;

  End end_ = End::kNotYet;
  // The day as this turn found it, before anything of the turn ran: what
  // undo goes back to, what save writes, what is kept at the end.
  DayState turnStart_;
  // The day just after the last start of the day again.
  DayState dayStart_;
  int dayStarts_ = 0;
  // The turns of this day that changed anything: the day before each, and
  // the line typed; the oldest goes first when there are too many.
  std::deque<std::pair<DayState, std::string>> history_;
  // Something happened in this day that would be lost without a save.
  bool dayTouched_ = false;
  std::string againLine_;
  // The words highlighted in the answer of the last command, still on the
  // screen at the next prompt.
  std::vector<std::string> answerWords_;
  SavedDays saves_;
  bool keepEveryTurn_ = false;
  // The day last kept at a prompt (keepEveryTurn_), and what keeping it
  // there had to tell (another game's day set aside), told at the end.
  std::optional<DayState> keptAtPrompt_;
  std::vector<std::string> toldAtPrompts_;
};

}  // namespace tarrow
