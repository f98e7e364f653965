#pragma once

// A day in progress as a value: taken from the game, put back, saved and read.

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

// The saved-day file: one "key value" per line, the last line a checksum
// of everything before it.
std::string FormatDay(const DayState& day, std::uint32_t dataChecksum, std::string_view version);

enum class DayParse { kRead, kDamaged, kOtherFormat };

// Reads a saved-day file; anything cut short, changed or out of range is
// kDamaged, and `day` is then left alone.
DayParse ParseDay(std::string_view text, DayState& day, std::uint32_t& dataChecksum);

}  // namespace tarrow
