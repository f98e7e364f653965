#pragma once

// A day in progress as a value, and its file.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "items/catalogue.h"
#include "story/story_flags.h"

namespace tarrow {

// Everything of a day in progress that decides what happens next: the
// clock, where the player stands (and whose room record is loaded, which
// differs on the first screen and behind a gate that leads nowhere), the
// story flags, the money, the backpack, and the node and answer that the
// last conversation left behind (the pawn broker's offers look at how the
// player came to a node). The driving menu keeps nothing between turns.
struct DayState {
  int hour = 9;
  int minute = 0;
  std::string room;
  std::string recordRoom;
  StoryFlags flags;
  float money = 0.0f;
  std::vector<ItemId> backpack;
  std::string talkNode;
  std::string talkChoice;

  bool operator==(const DayState&) const = default;
};

// What the title menu and the messages call a day: "2:35 pm, Bank".
std::string DayLabel(const DayState& day);

// The checksum of the three data files of a folder, as a saved day records
// it: a day saved with other data files would not be the same day.
std::uint32_t DataChecksum(const std::string& world, const std::string& commands,
                           const std::string& conversations);

// The most money a day can hold, either way: the starting money and, for
// every step of the working day, the sum of every amount the game pays or
// charges (the pawn broker's prices, the conversations' prices, what the
// scenery costs). More is not a day that was played.
float MostMoney();

// The longest room name, conversation node and version a saved day holds.
inline constexpr std::size_t kLongestName = 64;

// The saved-day file: one "key value" per line, the last line a checksum
// of everything before it.
std::string FormatDay(const DayState& day, std::uint32_t dataChecksum, std::string_view version);

enum class DayParse { kRead, kDamaged, kOtherFormat };

// Reads a saved-day file, with line ends "\n" or "\r\n". Only what the
// game writes is read: printable ASCII, a time within the working day,
// money within MostMoney(), names no longer than kLongestName, known
// items; anything else (cut short, changed, out of range) is kDamaged, and
// `day` is then left alone. Whether the rooms and the conversation node
// are in the data files is for the game to check (they are not known here).
DayParse ParseDay(std::string_view text, DayState& day, std::uint32_t& dataChecksum);

}  // namespace tarrow
