#pragma once

// What the game says to the player and asks of him, whoever shows it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/line_editor.h"
#include "items/catalogue.h"
#include "items/inventory.h"
#include "npc/talk_view.h"
#include "scenery/scenery.h"
#include "story/clock.h"
#include "story/endings.h"
#include "story/help.h"
#include "story/room_status.h"
#include "world/world.h"

namespace tarrow {

// How the title page and the credits come on screen: sliding down from the
// top, or at once (for players who prefer no motion).
enum class TitleMotion { kSlideIn, kStill };

// How a room the player enters is told where it is not on show all the
// time (the plain stream): by its name and what changed when it was seen
// before, or in full every time.
enum class RoomDescriptions { kBrief, kVerbose };

// The title menu: New Game, Help Screen, Credits, Quit, and Continue when
// a kept day can be continued ("2:35 pm, Bank"); below them a notice (why
// a kept day could not be continued), a line or two.
struct TitleMenu {
  TitleMotion motion = TitleMotion::kSlideIn;
  std::string continueWith = {};
  std::vector<std::string> notice = {};

  // The highest choice on offer.
  int LastChoice() const { return continueWith.empty() ? 4 : 5; }
};

// Everything the game says and asks, told as what is said: a room, its
// watch and wallet, who is here, the answer of a command, a page that waits
// for Enter, a menu, a conversation. The rules decide what happened and
// return it; the game hands it to the one presenter it was given, which
// shows it in its own way (the screen presenter at the fixed rows of the
// 100 x 50 screen) and brings back what the player types. No rule knows
// which presenter listens, and a presenter changes nothing of the game.
//
// A few answers can only be given when the presenter can show them (a
// Windows console's screen can fail to answer its query): those calls say
// whether they were shown, and what the player would not have seen does
// not happen.
class Presenter : public TalkView {
 public:
  // ---- The program

  // The game begins: the window gets its name and size, and the whole of it.
  virtual void Open() = 0;
  // (SayFault, of TalkView, also tells the faults found at start-up: a data
  // file that cannot be opened.)
  // Keeps what was said until the player presses Enter.
  virtual void WaitForEnter() = 0;
  // The title menu; returns the choice, 1 to the menu's last (4, Quit,
  // when the input has ended).
  virtual int AskTitleChoice(const TitleMenu& menu) = 0;
  // A help page, read until Enter.
  virtual void ShowHelp(HelpBoxKind kind) = 0;
  // The credits of the title menu, read until Enter.
  virtual void ShowCredits() = 0;
  // The last words of the program (`notes`: what came of keeping the day,
  // a line each, or nothing), then a wait for Enter.
  virtual void SayGoodbye(const std::vector<std::string>& notes) = 0;

  // ---- The turn's screen

  // The room the player stands in: its name and its description.
  virtual void ShowRoom(const Room& room) = 0;
  // The room again, in full, as the player asked for it (a look around);
  // who and what is here was told by the last ShowStatus.
  virtual void RetellRoom(const Room& room) = 0;
  // The time of day, as the player's watch tells it.
  virtual void ShowWatch(const Clock& clock) = 0;
  // Who and what is in the room; a killer strikes with his weapon's beats.
  virtual void ShowStatus(const RoomStatus& status) = 0;
  // The player's last moments (`passage`) and his death, read until Enter.
  virtual void ShowDeath(std::string_view passage) = 0;
  // The money the player holds.
  virtual void ShowWallet(float money) = 0;
  // The watch and the wallet, as the player asked for them.
  virtual void TellTime(const Clock& clock, float money) = 0;
  // How rooms are to be told from now on, as the player asked.
  virtual void SetRoomDescriptions(RoomDescriptions how) = 0;
  // The prompt; returns the line typed (whole, whatever its length). Tab
  // completes as `completer` proposes; at a keyboard the line cannot grow
  // past `longest` characters.
  virtual std::string AskCommand(const Completer& completer, std::size_t longest) = 0;

  // ---- Answers

  // A short answer: a command not understood, a wait, nothing to repeat.
  virtual void SayBrief(std::string_view text) = 0;
  // The answer of a command that keeps the screen: the saved days' and a
  // refused talk.
  virtual void SayAnswer(std::string_view text) = 0;
  // The day started again on the player's word.
  virtual void SayRestarted(std::string_view text) = 0;
  // A saved day brought back, said where a room entered is told.
  virtual void SayRestored(std::string_view text) = 0;
  // A move through an exit: the room entered (`room`) or the refusal, and
  // how the player came in (`entry`, empty for none).
  virtual void ShowMove(const MoveResult& move, const Room& room, std::string_view entry) = 0;
  // Whether the answer of a take can be shown: a take the player could not
  // see is not made.
  virtual bool ReadyForTake() = 0;
  virtual void ShowTake(const ItemOutcome& taken) = 0;
  // The use command is under way; its answer comes next.
  virtual void BeginUse() = 0;
  virtual void ShowUse(const ItemOutcome& used) = 0;
  // What a use of a fixed thing comes to: its refusal, or what it does and
  // its page. False when it could not be shown: it then does not happen.
  virtual bool ShowSceneryUse(const SceneryUse& use) = 0;
  virtual void ShowLook(const LookAnswer& answer) = 0;
  // The backpack's items, read until a key is pressed.
  virtual void ShowBackpack(const std::vector<ItemId>& items) = 0;
  // The telephone is answered: its conversation follows.
  virtual void BeginPhoneCall() = 0;

  // ---- The car's menu

  // The menu is opened: the time it is before the trip.
  virtual void BeginDrive(const Clock& clock) = 0;
  // The menu (`menu`, as worded) and the answer typed to it; none when the
  // menu could not be shown, so that the player may not have seen it.
  virtual std::optional<std::string> AskDestination(std::string_view menu) = 0;
  virtual void EndDrive() = 0;

  // ---- The end of the day

  // The working day is over: the ending the player earned (none while he
  // is dying), and what follows it: a wait for Enter, the epilogue, the
  // credits.
  virtual void TellEnding(const std::optional<Ending>& ending) = 0;
  // Five o'clock has come with the answer of the day's last turn: it stays,
  // with the room, the watch and the wallet (`room`, `clock`, `money`, as
  // the turn left them), until the player has read it.
  virtual void HoldLastAnswer(const Room& room, const Clock& clock, float money) = 0;
};

}  // namespace tarrow
