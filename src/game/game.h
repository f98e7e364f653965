#pragma once

// The state of one run and the turn that plays it.

#include <cstdint>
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
#include "items/inventory.h"
#include "npc/npc_dialog.h"
#include "present/presenter.h"
#include "story/clock.h"
#include "story/story_flags.h"
#include "world/world.h"

namespace tarrow {

// All the state of one run: the data files searched during play, the clock,
// the world, the backpack, the story flags and the money. Built once, before
// the title menu; a restart of the day resets parts of it in place.
// Everything the player is told goes through the presenter it is given,
// and everything he answers comes from it.
class Game {
 public:
  static constexpr float kStartingMoney = 500.0f;

  // `gameFiles` is the folder that holds the three data files.
  Game(Presenter& presenter, std::filesystem::path gameFiles);

  // Opens the world and command files and loads the first room.
  void LoadFiles();

  // Plays one turn; 1 when the program is to end, 0 otherwise.
  int PlayTurn();

  // Why PlayTurn last returned 1.
  enum class End { kNotYet, kGameOver, kQuit, kInputEnded };
  End HowItEnded() const { return end_; }

  // The day in progress, as a value.
  DayState CaptureDay() const;
  // Makes `day` the day in progress. The room record and the conversation
  // node are read from the data files first; when either is not there
  // nothing is changed and false is returned.
  bool ApplyDay(const DayState& day);

  // Saved days. Without a folder, saving is off: the save and restore
  // commands say so, and nothing is ever read or written.
  std::optional<std::filesystem::path> saveFolder;
  // Keeps the day in the automatic slot at every prompt where it differs
  // from the day kept last, as KeepDay does at the end.
  bool keepEveryTurn = false;
  // The file of a save slot, and of the day kept when the game is left.
  std::filesystem::path SlotFile(std::string_view slot) const;
  std::filesystem::path AutosaveFile() const;
  // A slot name is letters, digits, '-' and '_' only, so it is never a path.
  static bool IsSlotName(std::string_view name);
  // Reads a saved day made with these data files; false, with the reason
  // in one line of `message`, when there is none or it cannot be used.
  bool ReadSavedDay(const std::filesystem::path& file, std::string_view name, DayState& day,
                    std::string& message);
  // The automatic slot's day, when there is one that can be played.
  std::optional<DayState> KeptDay();
  // Plays on from a kept day (the title menu's Continue).
  bool Resume(const DayState& day);
  // At the end of the game: keeps a day in progress in the automatic slot
  // (one written before the day ended is left alone). False, with the
  // reason in `message`, when the write failed.
  bool KeepDay(std::string& message);
  // The day started again by a death or an ending: nothing of the day
  // before can be taken back, and the kept day is gone.
  void DayEnded();
  // How many turns of this day undo can still take back.
  std::size_t TurnsToTakeBack() const { return history_.size(); }

 private:
  // What the turn does for a command number; none for a number that names
  // no command.
  using CommandHandler = void (Game::*)(const TypedCommand&);
  static CommandHandler HandlerFor(int command);
  void InvalidCommand(const TypedCommand&);
  void MoveCommand(const TypedCommand& command);
  void TakeCommand(const TypedCommand& command);
  void UseCommand(const TypedCommand& command);
  void WaitCommand(const TypedCommand&);
  void QuitCommand(const TypedCommand&);
  void LookCommand(const TypedCommand& command);
  void BackpackCommand(const TypedCommand&);
  void RestartCommand(const TypedCommand&);
  void TalkCommand(const TypedCommand& command);
  void HelpCommand(const TypedCommand&);
  void SaveCommand(const TypedCommand& command);
  void RestoreCommand(const TypedCommand& command);
  void UndoCommand(const TypedCommand&);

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
  std::uint32_t DataFilesChecksum();
  // Called by every start of the day again, the restart command included.
  void NoteDayStart();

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
  // the line typed.
  std::vector<std::pair<DayState, std::string>> history_;
  // Something happened in this day that would be lost without a save.
  bool dayTouched_ = false;
  std::string againLine_;
  std::optional<std::uint32_t> dataChecksum_;
  // The day last kept at a prompt (keepEveryTurn).
  std::optional<DayState> keptAtPrompt_;
};

}  // namespace tarrow
