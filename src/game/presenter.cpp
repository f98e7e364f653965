#include "game/presenter.h"

#include "console/screen_layout.h"

namespace tarrow {

void ShowShortAnswer(ConsoleTrio& trio, std::string_view text) {
  trio.MoveTo(0, layout::kShortAnswerRow);
  trio.console->Write(text);
}

void ShowAnswer(ConsoleTrio& trio, std::string_view text) {
  trio.MoveTo(0, layout::kAnswerRow);
  trio.console->Write(text);
}

void ShowUseAnswer(ConsoleTrio& trio, std::string_view text) {
  if (trio.TryPlaceAt(0, layout::kUseAnswerRow)) trio.console->Write(text);
}

void ShowEntryLine(ConsoleTrio& trio, std::string_view text) {
  trio.MoveTo(0, layout::kEntryRow);
  trio.console->Write(text);
}

// The typed line starts two rows under the frame's first rule.
static_assert(layout::kPromptRow == layout::kPromptTopRow + 2);

void ShowPromptFrame(ConsoleTrio& trio) {
  Console& console = *trio.console;
  trio.cursor = Coord{0, layout::kPromptTopRow};
  console.SetTitle(layout::kWindowTitle);
  console.SetAttribute(kYellow);
  trio.MoveTo(0, layout::kPromptTopRow);
  console.Write(layout::kRule);
  console.SetAttribute(kBrightWhite);
  console.Write("\n\n>> ");
  console.SetAttribute(kYellow);
  trio.MoveTo(0, layout::kPromptBottomRow);
  console.Write(layout::kRule);
  console.SetAttribute(kBrightWhite);
  trio.MoveTo(layout::kInputColumn, layout::kPromptRow);
}

void HoldLastAnswer(ConsoleTrio& trio) {
  Console& console = *trio.console;
  short row = layout::kEndingEnterRow;
  Coord at = console.GetScreen().Cursor();
  if (at.row >= row) row = static_cast<short>(at.col > 0 ? at.row + 1 : at.row);
  if (row >= kScreenHeight) row = kScreenHeight - 1;
  trio.MoveTo(0, row);
  console.SetAttribute(kBrightWhite);
  console.Write(layout::kPressEnter);
  console.SkipLine();
}

}  // namespace tarrow
