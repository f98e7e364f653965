#pragma once

// The saved days of one run: the slots, the kept day, and what is said of them.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/save_file.h"
#include "game/saved_day.h"

namespace tarrow {

// The saved days of one run: the save slots ("NAME.save"), the day kept
// when the game is left in the middle ("autosave"), and every message the
// player reads about them. Without a folder saving is off: the commands
// say so, and nothing is ever read or written.
//
// Several games may be started on one folder. A game notes which file it
// found as the kept day at its start (or wrote there itself); when the
// file there at its end is another one, another game kept its day there
// meanwhile, and that day is moved to the slot "other-N" (the first free
// N) rather than replaced. A kept day that cannot be continued is moved to
// "autosave.damaged", and the title says why.
class SavedDays {
 public:
  // Whether a day read fits the data files loaded (its rooms are rooms of
  // the world, its conversation node is in the conversations).
  using Fits = std::function<bool(const DayState&)>;

  // `gameFiles` is the folder of the data files the days are played with.
  SavedDays(std::optional<std::filesystem::path> folder, std::filesystem::path gameFiles);

  bool On() const { return folder_.has_value(); }
  // A slot name is letters, digits, '-' and '_' only, so it is never a
  // path, and none of the names Windows keeps for its devices (CON, NUL,
  // COM1, ...), so that a slot made anywhere opens on Windows too.
  static bool IsSlotName(std::string_view name);
  // Whether a file's name is that of a slot or of the kept day.
  static bool IsDayFileName(std::string_view name);
  // The file of a slot, and of the kept day.
  std::filesystem::path SlotFile(std::string_view slot) const;
  std::filesystem::path KeptFile() const;

  // The save command: keeps `day` in the slot (the default one when
  // `slot` is empty); what to answer.
  std::string Save(std::string_view slot, const DayState& day);
  // The restore command: the slot's day, when it can be played; none
  // otherwise. `message` is what to answer either way.
  std::optional<DayState> Restore(std::string_view slot, const Fits& fits, std::string& message);

  // The kept day at the start, when it can be continued. One that cannot
  // is moved aside, and `notice` says so in lines for the title page.
  std::optional<DayState> ReadKept(const Fits& fits, std::vector<std::string>& notice);
  // Keeps `day` as the kept day; false when that failed. What to tell the
  // player (why it failed, or where another game's day went) is added to
  // `told`.
  bool Keep(const DayState& day, std::vector<std::string>& told);
  // The day ended (a death or an ending): the kept day is forgotten when
  // it is still the one this game found or wrote.
  void Forget();

 private:
  // A day file read, and what it came to.
  struct Read;
  Read ReadFile(std::string_view name, const Fits& fits);
  std::uint32_t DataFilesChecksum();
  std::string FormatNow(const DayState& day);

  std::filesystem::path gameFiles_;
  std::optional<save_file::Folder> folder_;
  std::optional<std::uint32_t> dataChecksum_;
  // The kept day's file as this game last saw it (none: there was none),
  // once it has looked.
  bool keptSeen_ = false;
  std::optional<save_file::Identity> kept_;
};

}  // namespace tarrow
