#include "game/day_events.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "game/endings.h"
#include "game/game.h"
#include "story/day.h"
#include "world/rooms.h"

namespace tarrow {

namespace {

constexpr short kStatusRow = 35;
constexpr int kBeatMs = 400;
constexpr int kLastBreathMs = 2000;

// Status lines: plain parts in bright green, highlighted words in bright
// white. Each line blanks the rest of its row, so that nothing left there
// by an earlier answer runs on after it.
class StatusWriter {
 public:
  explicit StatusWriter(Console& console) : console_(console) {}

  void Text(std::string_view text) { Put(text); }
  void Highlight(std::string_view word) {
    console_.SetAttribute(kBrightWhite);
    Put(word);
    console_.SetAttribute(kBrightGreen);
  }
  // Ends a line left open by the last text.
  void Finish() {
    if (open_) BlankRestOfRow();
    open_ = false;
  }

 private:
  void Put(std::string_view text) {
    for (std::size_t nl = text.find('\n'); nl != std::string_view::npos; nl = text.find('\n')) {
      console_.Write(text.substr(0, nl));
      BlankRestOfRow();
      console_.Write("\n");
      open_ = false;
      text.remove_prefix(nl + 1);
    }
    if (text.empty()) return;
    console_.Write(text);
    open_ = true;
  }
  // In the plain colour, also after a highlighted word.
  void BlankRestOfRow() {
    Attribute attr = console_.CurrentAttribute();
    console_.SetAttribute(kBrightGreen);
    console_.ClearToEndOfRow();
    console_.SetAttribute(attr);
  }

  Console& console_;
  bool open_ = false;
};

bool IsOneOf(const std::string& room, std::initializer_list<std::string_view> rooms) {
  for (std::string_view r : rooms) {
    if (room == r) return true;
  }
  return false;
}

// A killer's two lines, the three beats of the weapon, a last pause; then
// the death scene, which starts the day again.
void Die(Game& game, StatusWriter& out, std::string_view first, std::string_view second,
         std::string_view sound) {
  Console& console = *game.trio.console;
  out.Text(first);
  out.Text(second);
  for (int beat = 0; beat < 3; ++beat) {
    console.Pause(kBeatMs);
    out.Text(sound);
  }
  console.Pause(kLastBreathMs);
  game.flags[flag::playerDied] = 1;
  ShowDeathScene(game);
}

}  // namespace

void UpdateTimeFlags(Game& game) {
  UpdateTimeFlags(game.clock.Hour(), game.clock.Minute(), game.flags);
}

void ShowRoomStatus(Game& game) {
  Console& console = *game.trio.console;
  const std::string room = game.world.CurrentRoom();
  // The flags are read afresh by every entry: a death on the way starts the
  // day again, and the entries after it then find nothing to show.
  const StoryFlags& f = game.flags;
  StatusWriter out(console);

  game.trio.MoveTo(0, kStatusRow);
  console.SetAttribute(kBrightGreen);

  if (f.IsSet(flag::phoneRinging) && f.IsClear(flag::phoneAnswered) && room == room::kLivingRoom) {
    out.Text("The phone is ringing.");
  }
  if (f.IsSet(flag::phoneRinging) && f.IsClear(flag::phoneAnswered) &&
      IsOneOf(room, {room::kTheAttic, room::kKitchen, room::kBedroom})) {
    out.Text("You here your phone ringing in the Living Room.");
  }
  if (f.IsSet(flag::scalperAtBusstop) && room == room::kBusstop) {
    out.Text("A shady looking ");
    out.Highlight("man");
    out.Text(" is here.\n");
  }
  if (f.IsSet(flag::friendAtRestaurant) && room == room::kRestaurant) {
    out.Text("Your ");
    out.Highlight("buddy ");
    out.Text("is quietly sitting in the booth.");
  }
  if (f.IsSet(flag::drunkInDowntownWest) && room == room::kDowntownWest) {
    out.Text("A drunk is here.");
  }
  if (f.IsSet(flag::drunkInDowntownMain) && room == room::kDowntownMain) {
    out.Text("A drunk is here.");
  }
  if (f.IsSet(flag::drunkInDowntownEast) && room == room::kDowntownEast) {
    out.Text("A drunk is here.");
  }
  if (f.IsSet(flag::knifeManWindow) && room == room::kHideout) {
    Die(game, out, "A dumb-looking man holding a knife is here.\n", "What the HELL!!\n",
        "STAB!\n");
  }
  if (f.IsSet(flag::shotgunManWindow) && room == room::kHideout) {
    Die(game, out, "A smart-looking man with a shotgun stands there.\n",
        "WHAT! How the hell did you get in here?\n", "HA HA HA!!! BOOM!!! CHIK-CHIK\n");
  }
  if (f.IsSet(flag::alleyGunmanWindow) && f.IsClear(flag::gunTaken) && room == room::kBackOfAlley) {
    Die(game, out, "A dumb-looking man pulls a sawed off out of the dumpster.\n", "DIE!!\n",
        "BANG!!! CHIK-CHIK\n\n");
  }
  if (f.IsSet(flag::froggerGivenToBroker) && f.IsSet(flag::vaseGivenToBroker) &&
      f.IsSet(flag::idolGivenToBroker) && room == room::kPawnShop) {
    out.Text("The owner gives you a very odd smirk. Then a buzzer goes\n");
    out.Text("off, and the owner opens the gate to the south, allowing\n");
    out.Text("you to enter the back of the pawn shop.");
  }
  if (room == room::kFairgroundsFront) {
    if (f.IsSet(flag::auctionOn)) {
      out.Text("You see an ");
      out.Highlight("auctioneer");
      out.Text(", rambling off items for the many patrons to\n");
      out.Text("to bid on... Maybe you should do some bidding.\n");
    }
    if (f.IsSet(flag::speakerAtFair)) {
      out.Text("You see a man on stage running back and forth giving everyone a pep talk.\n");
      out.Text("Everyone seems really happy and entertained by this man.  You see a ");
      out.Highlight("pamphlet\n");
      out.Text("saying that this is motivator of motivators, Bevan Sotto-Rille.\n");
    }
    if (f.IsSet(flag::waxDemoAtFair)) {
      out.Text("You walk into the room and see people gathered around a man.\n");
      out.Text("You see a ");
      out.Highlight("post ");
      out.Text("saying 'WAX-O-MATIC DEMO!'  The man the people\n");
      out.Text("are gathered around is apparently the local genius Vesh Marlo.\n");
      out.Text("There is a box of wax-o-matic samples on the table next to you.\n");
    }
    if (f.IsSet(flag::gameMakersAtFair)) {
      out.Text("There are all kinds of systems lined up in the room.  People of\n");
      out.Text("all types are playing games.  To your amazement, you see the two\n");
      out.Text("people who made your favorite game, Blimp Brawlz. You are excited\n");
      out.Text("as you walk up to Orvel Tamsin and Pell Durrow.  A game lies\n");
      out.Text("on the table next to them.\n");
    }
    if (f.IsSet(flag::juggleShowOn)) {
      out.Text("5 Jugglers are performing for the crowd. Flaming rings, dangerours\n");
      out.Text("knifes, and other forms of objects are getting thrown back and forth.\n");
      out.Text("You watch for a moment and wonder what would happen if they missed.\n");
    }
  }
  if ((f.IsSet(flag::onTheHour) || f.IsSet(flag::busBreakdownTime)) && room == room::kBusstop) {
    out.Text("A bus is there.");
  }
  if (f.IsSet(flag::keysOnTableWindow) && f.IsClear(flag::keysTaken) && room == room::kHideout) {
    out.Text("A set of keys lay on the table.\n");
  }
  if (f.IsSet(flag::officerAtBusstop) && room == room::kBusstop) {
    out.Text("\nThere is a police ");
    out.Highlight("officer ");
    out.Text("patroling up and down the busstop.\n");
  }
  out.Finish();
}

bool CheckEndOfDay(Game& game) {
  // Past 5:00 pm, past midnight, or a death under way.
  if (game.clock.DayIsOver() || game.flags.IsSet(flag::playerDied)) {
    game.trio.console->ClearScreen();
    return ChooseEnding(game);
  }
  return false;
}

}  // namespace tarrow
