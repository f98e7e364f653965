#pragma once

// The presenter: draws what the turn's rules decided, each kind of result
// at its place on the turn's screen. The rules never write to the console.

#include <optional>
#include <string>
#include <string_view>

#include "console/console_trio.h"
#include "game/day_events.h"
#include "game/endings.h"
#include "items/inventory.h"
#include "scenery/scenery.h"
#include "world/world.h"

namespace tarrow {

class Clock;

// A short answer under the prompt frame (a wrong command, waiting).
void ShowShortAnswer(ConsoleTrio& trio, std::string_view text);

// The answer of a command that keeps the screen (save, restore, undo).
void ShowAnswer(ConsoleTrio& trio, std::string_view text);

// The answer of restart, where use answers; nothing when the screen query
// fails.
void ShowUseAnswer(ConsoleTrio& trio, std::string_view text);

// What a restored day is told, where a move tells the room entered.
void ShowEntryLine(ConsoleTrio& trio, std::string_view text);

// The prompt frame, rules of "*" around ">> ", with the window's title; the
// cursor is left where the typed line is echoed, in bright white.
void ShowPromptFrame(ConsoleTrio& trio);

// Who and what is in the room, from the status row down in bright green,
// highlighted words in bright white; each line blanks the rest of its row.
// A killer's lines come last, then the three beats of his weapon and a
// last pause.
void ShowStatusLines(ConsoleTrio& trio, const RoomStatus& status);

// A death's last moments, in the colours in force, then "You DIED!!!!" and
// a wait for Enter (keys pressed while the killer struck do not answer it).
void ShowDeathPassage(ConsoleTrio& trio, std::string_view passage);

// An ending's passage in yellow and what follows it: a wait for Enter (at
// the ending's row before the day starts again), the epilogue, the credits.
void TellEnding(ConsoleTrio& trio, const Ending& ending);

// Keeps the screen until the player has read it: "Press <ENTER>..." under
// the last answer (at the ending's row when that is free), then a wait.
void HoldLastAnswer(ConsoleTrio& trio);

// " Your watch says: 9:00 am " at the start of the watch's row, in the
// colours set; every watch line also sets the window's title, as the
// prompt does.
void ShowWatch(ConsoleTrio& trio, const Clock& clock);

// Prints a message broken into lines of at most 75 characters, each line
// ending with the blank it was broken at; no line feed after the last.
void PrintWrapped(Console& console, std::string_view message);

// A move through an exit (command 1 to 4): the room entered, or the
// refusal under the frame (below the room drawn again when the refusal
// says so), then "You just entered the ..." for a room entered.
void ShowMove(ConsoleTrio& trio, World& world, const MoveResult& move, int command);

// The take command's answer, from where the cursor was placed: what was
// taken, or that nothing here answers to the word.
void ShowTake(ConsoleTrio& trio, const ItemOutcome& taken);

// A use of an item: its message, from where the use command placed the
// cursor.
void ShowUse(ConsoleTrio& trio, const ItemOutcome& used);

// The look command's answer, in bright blue with the "#" words in bright
// white.
void ShowLook(ConsoleTrio& trio, const LookAnswer& answer);

// Lists the backpack from the top of the screen: one numbered item a row,
// or "nothing."; the cursor is left under the list.
void ShowBackpackList(Console& console, const Inventory& inventory);

// A use of a room's fixed thing (a word that is not an item). A refusal
// goes under the frame in the colour in force; a thing used is drawn by
// ShowSceneryAnswer. False when the use did not happen: refused, or the
// screen could not be placed, so that it costs nothing and changes nothing.
bool ShowSceneryUse(ConsoleTrio& trio, const SceneryUse& use);

// What a fixed thing used does, from the answer row in bright green (a
// {braced} part in bright white), then its page: the newspaper as a full
// page put down with Enter, the bus schedule, what is left in the chest.
// False, with only the colour set, when the answer row cannot be placed or
// no row of the thing holds now.
bool ShowSceneryAnswer(ConsoleTrio& trio, const SceneryUse& use);

// The car's menu at the stop street, and the answer typed to it. No answer
// when the menu could not be shown or the cursor not be placed after it:
// the player may not have seen the menu.
std::optional<std::string> AskDestination(ConsoleTrio& trio, bool restaurantKnown);

}  // namespace tarrow
