#pragma once

// What the plain stream says: each thing once, as lines of text.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "items/catalogue.h"
#include "items/inventory.h"
#include "present/presenter.h"
#include "scenery/scenery.h"
#include "story/clock.h"
#include "story/endings.h"
#include "story/help.h"
#include "story/room_status.h"
#include "world/world.h"

namespace tarrow {

// Text for a reader who takes the game line by line (a screen reader, a
// braille display, a log): no frames, rules, colours or places on a
// screen. Prose comes as one line a paragraph; a list, a menu, a
// conversation's answers as a line each; a run of blank lines never.
namespace plain {

// `text` as plain lines. A paragraph (lines up to a blank line) becomes one
// line; a line that is indented or starts an item ("1. ", "(a) ") stands
// on its own, and so does a heading (capitals only) of a page whose
// headings stand apart (`headingsApart`); rules of "*", "=", "-" and the
// blanks at either end of a line are left out. Each line ends "\n".
std::string Prose(std::string_view text, bool headingsApart = false);

// The line that names what the highlighted words of the room answer to,
// "You can: look phone, use phone, talk whino.", in the order of `words`;
// empty when none answers.
std::string YouCan(const Room& room, const std::vector<std::string>& words);

}  // namespace plain

// What the plain stream says for each thing a presenter is told: each text
// is whole lines, each ending "\n", or empty when there is nothing new to
// say. It says each thing once: it remembers the rooms it described, where
// it last said the player was, the watch and the wallet it told and who was
// in each room, and tells only what changed. Waiting and asking are its
// presenter's: a presenter says kEnterToGoOn at each wait for Enter and
// kPrompt before each line it asks for.
class PlainNarrator {
 public:
  static constexpr std::string_view kPrompt = ">> ";
  static constexpr std::string_view kEnterToGoOn = "(Enter to go on)";
  static constexpr std::string_view kEnterToExit = "(Enter to exit the program)";

  // The program's pages: the title menu with its choices a line each (and,
  // the first time, how the plain text is played), a help page, the
  // credits, the last words.
  std::string TitleMenu(const tarrow::TitleMenu& menu);
  static std::string Help(HelpBoxKind kind);
  static std::string Credits();
  static std::string Goodbye(const std::vector<std::string>& notes);

  // Any text of the game as it stands (an answer, a fault, a page of a
  // conversation).
  static std::string Text(std::string_view text) { return plain::Prose(text); }

  // The room where the player stands: told when he stands somewhere new,
  // by its name, with its description and what answers there when it was
  // not described before (or always, when verbose).
  std::string Room(const tarrow::Room& room);
  // The room described again in full, and who and what is in it.
  std::string RoomInFull(const tarrow::Room& room);
  std::string Move(const MoveResult& move, const tarrow::Room& room);
  // The watch and the wallet when they changed.
  std::string Watch(const Clock& clock);
  std::string Wallet(float money);
  // Both, asked for.
  std::string Time(const Clock& clock, float money);
  // The status lines of the room that were not told at the last look at it
  // (and what their highlighted words answer to); a killer's beats.
  std::string Status(const RoomStatus& status);
  // The last moments: the passage and the death.
  std::string Death(std::string_view passage);
  // The day started again or brought back: where the player stands is told
  // again at the next turn.
  std::string DayStarted(std::string_view text);

  static std::string Take(const ItemOutcome& taken);
  // What a use of a fixed thing comes to, and its page.
  std::string SceneryUse(const tarrow::SceneryUse& use);
  static std::string Look(const LookAnswer& answer);
  static std::string Backpack(const std::vector<ItemId>& items);
  // The car's menu, its choices a line each.
  static std::string DriveMenu(std::string_view menu);

  // An ending's pages, each read until Enter: the passage, then the day
  // again, or the epilogue, the last words and the credits.
  std::vector<std::string> EndingPages(const tarrow::Ending& ending);

  // How rooms are told from now on, and the answer that says so.
  std::string SetDescriptions(RoomDescriptions how);

 private:
  // The room's name and, when not described before or verbose, the rest.
  std::string Enter(const tarrow::Room& room);
  std::string Described(const tarrow::Room& room);
  // A status line or a use's answer, its {braced} words named after it.
  std::string Row(std::string_view text) const;

  RoomDescriptions descriptions_ = RoomDescriptions::kBrief;
  bool introduced_ = false;
  // The rooms described, and the one where the player was said to stand
  // (by their names: the first screen is the porch's).
  std::set<std::string> described_;
  std::string here_;
  tarrow::Room room_;
  // The status lines told at the last look at each room.
  std::map<std::string, std::vector<std::string_view>> statusTold_;
  // The watch (minutes from midnight) and the wallet as last told.
  std::optional<int> watch_;
  std::optional<float> wallet_;
};

}  // namespace tarrow
