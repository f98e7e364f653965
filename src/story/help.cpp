/*
 * Draws the help screen as one string of framed rows, ready to print. The rows go through one
 * helper that keeps the right-hand border in place, and the title menu and the game share the
 * layout except for the restart and quit rows.
 */
#include "story/help.h"

#include <string_view>

namespace tarrow {

namespace {

constexpr int kBoxWidth = 79;

// Writes the text over a blank framed row instead of appending it, so the length stays 79 while
// the text ends before the last star. From the default column 25 there is room for 53 characters;
// a longer text would overwrite the border or stretch the row. With no text the row is just the
// frame.
std::string FramedRow(std::string_view text = "", std::size_t column = 25) {
  std::string row(kBoxWidth, ' ');
  row.front() = '*';
  row.back() = '*';
  if (!text.empty()) row.replace(column, text.size(), text);
  return row + "\n";
}

}  // namespace

std::string HelpBox(HelpBoxKind kind) {
  bool inGame = kind == HelpBoxKind::kInGame;
  // The 34 stars on each side and the 11 letters of the title add up to kBoxWidth, so a new title
  // needs new star counts.
  std::string box = std::string(34, '*') + "Help Screen" + std::string(34, '*') + "\n";
  box += FramedRow();
  box += FramedRow("Commands            Examples");
  box += FramedRow();
  box += FramedRow("north or N or n");
  box += FramedRow("south or S or s");
  box += FramedRow("east  or E or e");
  box += FramedRow("west  or W or w");
  box += FramedRow("inv");
  box += FramedRow("look               look phone");
  box += FramedRow("use                use phone or use frogger");
  box += FramedRow("take               take frogger");
  box += FramedRow("wait");
  box += FramedRow(inGame ? "restart" : "restart or sleep");
  box += FramedRow("talk               talk whino");
  box += FramedRow(inGame ? "quit Q" : "quit or Q or q");
  box += FramedRow("? or help          in game help menu");
  box += FramedRow() + FramedRow();
  // These 59 characters would run through the border from column 25 (25 + 59 = 84), so the row
  // starts at column 10, which also centres it.
  box += FramedRow("Stuck?  Try look, use, or take on a highlighted green item.", 10);
  box += FramedRow() + FramedRow();
  // Column 27 centres the 25 characters: (79 - 25) / 2 = 27.
  box += FramedRow("Press <Enter> to Continue", 27);
  box += FramedRow() + FramedRow();
  box += std::string(kBoxWidth, '*') + "\n";
  return box;
}

}  // namespace tarrow
