#pragma once

// Where the turn's screen puts things: the fixed rows and columns that the
// game draws at and the data checker measures texts against.

#include <string>
#include <string_view>

namespace tarrow::layout {

// The rules of "*" above and below the room and around the prompt, and
// the width that every text of the data files keeps to.
inline constexpr int kRuleWidth = 80;
inline const std::string kRule(kRuleWidth, '*');

// The room: header, rule, then the description down to the prompt frame.
inline constexpr short kRoomHeaderRow = 0;
inline constexpr short kRoomRuleRow = 1;
inline constexpr short kDescriptionRow = 3;

// The prompt frame: rules on its first and last rows, the watch and the
// wallet on the row under the first rule, the typed line under them, and
// the room entered by a move (or a restored day) just above the last rule.
inline constexpr short kPromptTopRow = 20;
inline constexpr short kWatchRow = 21;
inline constexpr short kWalletColumn = 63;
inline constexpr short kPromptRow = 22;
inline constexpr short kInputColumn = 3;
inline constexpr short kEntryRow = 23;
inline constexpr short kPromptBottomRow = 24;

// A description fills the rows between its first row and the prompt frame.
inline constexpr int kDescriptionRows = kPromptTopRow - kDescriptionRow;

// Answers under the frame: short ones (a wrong command, waiting, a refused
// move), then those of take, look, the fixed things and the save commands.
inline constexpr short kShortAnswerRow = 25;
inline constexpr short kAnswerRow = 26;
// Who and what is in the room.
inline constexpr short kStatusRow = 35;
// The "Press <ENTER>..." under the backpack listing.
inline constexpr short kBackpackEnterRow = 40;
// The answers of use and restart, and "You DIED!!!!".
inline constexpr short kUseAnswerRow = 42;
// The "Press <ENTER>..." of an ending that starts the day again, and of the
// last answer before 5:00 pm's ending.
inline constexpr short kEndingEnterRow = 45;
// The rule that closes the room screen.
inline constexpr short kClosingRuleRow = 49;

// What the player is asked at every page that waits to be read.
inline constexpr std::string_view kPressEnter = "Press <ENTER>...";

// The console window's title, set at every prompt and every watch line.
inline constexpr std::string_view kWindowTitle = "Tarrow";

}  // namespace tarrow::layout
