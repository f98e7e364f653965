/*
 * Writes a day in progress to a file, reads it back, and words the answers the player gets about
 * it. Restore and ReadKept both go through ReadFile, which boils the folder's, the parser's and
 * the data files' verdicts down to one outcome; Save and Keep both format through FormatNow, so
 * the checksum written is the one compared later. keptSeen_ and kept_ carry the kept file's
 * identity from ReadKept or Keep to the next Keep or Forget, which use it to tell their own file
 * from another game's. The private helpers dereference folder_ unchecked, so callers test On()
 * first.
 */
#include "game/saved_days.h"

#include <array>
#include <fstream>

#include "data/build_info.h"
#include "data/data_file.h"
#include "data/letters.h"

namespace tarrow {

namespace {

constexpr std::string_view kDefaultSlot = "default";
constexpr std::string_view kSlotExtension = ".save";
constexpr std::string_view kKeptName = "autosave";
constexpr std::string_view kDamagedName = "autosave.damaged";
// Where a day kept by another game goes: the slot "other-1", "other-2", ...
constexpr std::string_view kOtherGameSlot = "other-";
constexpr std::size_t kLongestSlotName = 32;

constexpr std::string_view kSavingIsOff =
    "Saving is off: start the game with --save-dir DIR to keep days.";
constexpr std::string_view kNotASlotName = "A save name is letters, digits, - and _ only.";

// The names Windows keeps for its devices, in any case and with any
// extension: a file of that name is the device, not a file.
constexpr std::array<std::string_view, 4> kDeviceNames = {"CON", "PRN", "AUX", "NUL"};
constexpr std::array<std::string_view, 2> kNumberedDevices = {"COM", "LPT"};

// A numbered device is the prefix and exactly one digit: "com7" is refused, while "COM10" is an
// ordinary name. The extension needs no look here, since IsSlotName refuses every dot.
bool IsDeviceName(std::string_view name) {
  for (std::string_view device : kDeviceNames) {
    if (SameLetters(name, device)) return true;
  }
  for (std::string_view device : kNumberedDevices) {
    if (name.size() == device.size() + 1 && SameLetters(name.substr(0, device.size()), device) &&
        name.back() >= '0' && name.back() <= '9') {
      return true;
    }
  }
  return false;
}

std::string SlotFileName(std::string_view slot) {
  return std::string(slot) + std::string(kSlotExtension);
}

// The whole of a data file as the game opens it (a regular file only), up
// to far more than any data file holds; "-" when it cannot be opened.
std::string FileText(const std::filesystem::path& path) {
  constexpr std::size_t kMostBytes = 16 * 1024 * 1024;
  std::ifstream in;
  if (!data_file::Open(in, path)) return "-";
  std::string text;
  char buffer[8192];
  // The last block is usually short: read() then fails, yet gcount() still tells how many bytes
  // came, so the loop tests the count and not the stream. A file of 10000 bytes arrives as 8192,
  // then 1808, then 0.
  while (text.size() < kMostBytes && in.read(buffer, sizeof buffer).gcount() > 0) {
    text.append(buffer, static_cast<std::size_t>(in.gcount()));
  }
  return text;
}

// The slots there are, said after a slot that is not there: as many names
// as the answer's rows hold, and how many more.
std::string SlotsThere(const std::vector<std::string>& slots) {
  constexpr std::size_t kLongestList = 200;
  if (slots.empty()) return "There are no saved days.";
  std::string list = "Saved days:";
  std::size_t named = 0;
  for (; named < slots.size(); ++named) {
    const bool last = named + 1 == slots.size();
    // The last name is added even past the limit, so the text never ends in "and 1 more". With
    // eight names of 32 characters the list grows from 11 to 180 after five; a sixth would make
    // 214, so it stops and says "and 3 more".
    if (list.size() + slots[named].size() + 2 > kLongestList && !last) break;
    list += (named == 0 ? " " : ", ") + slots[named];
  }
  if (named < slots.size()) list += " and " + std::to_string(slots.size() - named) + " more";
  return list + ".";
}

}  // namespace

// What reading a day file came to: the day, or why there is none.
struct SavedDays::Read {
  // Only kDay means that `day` may be played: with kOtherData it is filled in as well, so look at
  // the outcome and not at the day.
  enum class Outcome { kDay, kMissing, kUnreadable, kDamaged, kOtherVersion, kOtherData };
  Outcome outcome = Outcome::kMissing;
  DayState day;
  // Why it could not be read, as the system says it.
  std::string reason;
  std::optional<save_file::Identity> identity;

  // What is wrong with it, after "The saved day NAME " or "The kept day
  // could not be read: it ".
  std::string Fault() const {
    // The default wording also covers outcomes that are no fault of the contents, so callers deal
    // with kDay, kMissing and kUnreadable before they ask.
    switch (outcome) {
      case Outcome::kOtherVersion:
        return "is from another version of the game";
      case Outcome::kOtherData:
        return "was played with other data files";
      default:
        return "is damaged";
    }
  }
};

// The files of saved days: the kept day, and the slots.
bool SavedDays::IsDayFileName(std::string_view name) {
  // The extension is tested first, so the subtraction cannot wrap around on a short name. A bare
  // ".save" leaves an empty slot name and is refused. A slot called "autosave" becomes
  // "autosave.save" and does not clash with the kept day.
  return name == kKeptName || (name.ends_with(kSlotExtension) &&
                               IsSlotName(name.substr(0, name.size() - kSlotExtension.size())));
}

SavedDays::SavedDays(std::optional<std::filesystem::path> folder, std::filesystem::path gameFiles)
    : gameFiles_(std::move(gameFiles)) {
  if (folder) folder_.emplace(std::move(*folder), &IsDayFileName);
}

bool SavedDays::IsSlotName(std::string_view name) {
  if (name.empty() || name.size() > kLongestSlotName || IsDeviceName(name)) return false;
  // Plain ranges instead of the library's letter tests keep the locale out of it: the bytes of an
  // accented letter are refused everywhere.
  for (char ch : name) {
    bool letter = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
    bool digit = ch >= '0' && ch <= '9';
    if (!letter && !digit && ch != '-' && ch != '_') return false;
  }
  return true;
}

std::filesystem::path SavedDays::SlotFile(std::string_view slot) const {
  return folder_->FileOf(SlotFileName(slot));
}

std::filesystem::path SavedDays::KeptFile() const { return folder_->FileOf(kKeptName); }

// The three files are read at the first call only and the result holds for the whole run, so days
// saved early and late carry the same checksum even if a file is edited meanwhile.
std::uint32_t SavedDays::DataFilesChecksum() {
  if (!dataChecksum_) {
    dataChecksum_ = DataChecksum(FileText(gameFiles_ / build_info::kWorldFile),
                                 FileText(gameFiles_ / build_info::kCommandFile),
                                 FileText(gameFiles_ / build_info::kConversationFile));
  }
  return *dataChecksum_;
}

std::string SavedDays::FormatNow(const DayState& day) {
  return FormatDay(day, DataFilesChecksum(), build_info::kVersion);
}

SavedDays::Read SavedDays::ReadFile(std::string_view name, const Fits& fits) {
  Read read;
  std::string text;
  switch (folder_->Read(name, text, read.reason, &read.identity)) {
    case save_file::ReadResult::kMissing:
      read.outcome = Read::Outcome::kMissing;
      return read;
    case save_file::ReadResult::kUnreadable:
      read.outcome = Read::Outcome::kUnreadable;
      return read;
    case save_file::ReadResult::kTooLarge:
      // Too large counts as damaged, not unreadable, because no system reason goes with it in the
      // message.
      read.outcome = Read::Outcome::kDamaged;
      return read;
    case save_file::ReadResult::kRead:
      break;
  }
  std::uint32_t data = 0;
  switch (ParseDay(text, read.day, data)) {
    case DayParse::kDamaged:
      read.outcome = Read::Outcome::kDamaged;
      return read;
    case DayParse::kOtherFormat:
      read.outcome = Read::Outcome::kOtherVersion;
      return read;
    case DayParse::kRead:
      break;
  }
  // `fits` is asked only once the checksums agree. A day it refuses is reported as played with
  // other data files, even though its checksum matched.
  const bool sameData = data == DataFilesChecksum() && fits(read.day);
  read.outcome = sameData ? Read::Outcome::kDay : Read::Outcome::kOtherData;
  return read;
}

std::string SavedDays::Save(std::string_view slot, const DayState& day) {
  // The default name goes in before the check, as IsSlotName refuses an empty one.
  if (slot.empty()) slot = kDefaultSlot;
  if (!On()) return std::string(kSavingIsOff);
  if (!IsSlotName(slot)) return std::string(kNotASlotName);
  const std::filesystem::path file = SlotFile(slot);
  std::string error;
  if (folder_->Write(SlotFileName(slot), FormatNow(day), error)) {
    return "Saved in " + file.string();
  }
  return "Could not save in " + file.string() + ": " + error;
}

std::vector<std::string> SavedDays::SlotNames() {
  std::vector<std::string> slots;
  if (!On()) return slots;
  for (const std::string& file : folder_->KeptNames()) {
    if (file != kKeptName) slots.push_back(file.substr(0, file.size() - kSlotExtension.size()));
  }
  return slots;
}

std::optional<DayState> SavedDays::Restore(std::string_view slot, const Fits& fits,
                                           std::string& message) {
  if (slot.empty()) slot = kDefaultSlot;
  if (!On()) {
    message = kSavingIsOff;
    return std::nullopt;
  }
  if (!IsSlotName(slot)) {
    message = kNotASlotName;
    return std::nullopt;
  }
  const std::string name(slot);
  const Read read = ReadFile(SlotFileName(slot), fits);
  switch (read.outcome) {
    case Read::Outcome::kDay:
      message = "Restored " + name + ": " + DayLabel(read.day) + ".";
      return read.day;
    case Read::Outcome::kMissing:
      // An empty request was already turned into "default", so the message names that slot. The
      // list after it is read from the folder afresh.
      message = "There is no saved day called " + name + ". " + SlotsThere(SlotNames());
      break;
    case Read::Outcome::kUnreadable:
      message = "The saved day " + name + " could not be read: " + read.reason + ".";
      break;
    default:
      message = "The saved day " + name + " " + read.Fault() + "; it was not restored.";
      break;
  }
  return std::nullopt;
}

std::optional<DayState> SavedDays::ReadKept(const Fits& fits, std::vector<std::string>& notice) {
  if (!On()) return std::nullopt;
  Read read = ReadFile(kKeptName, fits);
  // Set whatever the outcome, so that a later Keep takes the careful path. With kept_ empty, that
  // path treats any file it finds there as another game's.
  keptSeen_ = true;
  if (read.outcome == Read::Outcome::kDay) {
    kept_ = read.identity;
    return read.day;
  }
  // Whatever stays there is not this game's to replace: a day kept later
  // sets it aside.
  kept_.reset();
  if (read.outcome == Read::Outcome::kMissing) return std::nullopt;
  const bool unreadable = read.outcome == Read::Outcome::kUnreadable;
  notice.push_back(
      "The kept day could not be read: " + (unreadable ? read.reason : "it " + read.Fault()) + ".");
  // Not there to be moved: the folder itself could not be read.
  if (!read.identity) return std::nullopt;
  std::string error;
  // The identity makes sure that the file moved is the one just judged, not one another game has
  // put there since. When nothing was moved and there is no error either, no second line is added.
  if (folder_->MoveIfSame(kKeptName, *read.identity, kDamagedName, error)) {
    notice.push_back("It was moved aside to " + folder_->FileOf(kDamagedName).string() + ".");
  } else if (!error.empty()) {
    notice.push_back("It could not be moved aside: " + error + ".");
  }
  return std::nullopt;
}

bool SavedDays::Keep(const DayState& day, std::vector<std::string>& told) {
  // With saving off there is nothing to keep, which is not a failure.
  if (!On()) return true;
  std::string error;
  save_file::Replaced replaced;
  const bool kept =
      keptSeen_
          ? folder_->WriteOver(
                kKeptName, FormatNow(day), kept_,
                [](int n) { return SlotFileName(std::string(kOtherGameSlot) + std::to_string(n)); },
                replaced, error)
          : folder_->Write(kKeptName, FormatNow(day), error, &replaced.written);
  // A failure leaves keptSeen_ and kept_ as they were, so another try compares with the same file
  // as before.
  if (!kept) {
    told.push_back("Could not keep the day in " + KeptFile().string() + ": " + error);
    return false;
  }
  keptSeen_ = true;
  kept_ = replaced.written;
  if (!replaced.setAside.empty()) {
    // Cuts "other-2.save" down to "other-2", the name the restore command takes.
    const std::string slot =
        replaced.setAside.substr(0, replaced.setAside.size() - kSlotExtension.size());
    told.push_back("Another game kept its day in " + KeptFile().string() +
                   " meanwhile; it is now the saved day " + slot + ".");
  }
  return true;
}

std::vector<std::string> SavedDays::ReplaceQuestion(const DayState& kept) {
  return {"A day is kept (" + DayLabel(kept) + "): a new game replaces it.",
          "Choose 1 again for a new game, or 5 to continue the kept day."};
}

void SavedDays::Forget() {
  // A game that never looked, or found no day it could continue and wrote none, has nothing of its
  // own to remove.
  if (!On() || !keptSeen_ || !kept_) return;
  std::string ignored;
  folder_->RemoveIfSame(kKeptName, *kept_, ignored);
  // Dropped even when the removal failed, while keptSeen_ stays set: a later Keep then no longer
  // claims whatever file is there.
  kept_.reset();
}

}  // namespace tarrow
