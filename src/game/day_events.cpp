#include "game/day_events.h"

#include <array>
#include <string>
#include <string_view>

#include "console/screen_layout.h"
#include "game/endings.h"
#include "game/game.h"
#include "story/day.h"
#include "story/flag_condition.h"
#include "world/rooms.h"

namespace tarrow {

namespace {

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

// One status line (or block of lines) of a room: shown when the player is
// in one of its rooms and its flags hold. A part in {braces} is
// highlighted. A row with a weapon's sound is a death: its text is the
// killer's two lines, then the sound beats three times.
struct StatusRow {
  std::array<std::string_view, 3> rooms{};
  std::array<FlagIs, 3> when{};
  // A second way for the row to hold, instead of `when`.
  FlagIs orWhen{};
  std::string_view text;
  std::string_view deathSound{};

  bool Holds(const std::string& room, const StoryFlags& flags) const {
    bool here = false;
    for (std::string_view r : rooms) here = here || (!r.empty() && room == r);
    if (!here) return false;
    return AllHeldBy(when, flags) || (orWhen.flag >= 0 && orWhen.HeldBy(flags));
  }
};

// In the order they are shown.
const StatusRow kStatusRows[] = {
    {.rooms = {room::kLivingRoom},
     .when = {On(flag::phoneRinging), Off(flag::phoneAnswered)},
     .text = "The phone is ringing."},
    {.rooms = {room::kTheAttic, room::kKitchen, room::kBedroom},
     .when = {On(flag::phoneRinging), Off(flag::phoneAnswered)},
     .text = "You here your phone ringing in the Living Room."},
    {.rooms = {room::kBusstop},
     .when = {On(flag::scalperAtBusstop)},
     .text = "A shady looking {man} is here.\n"},
    {.rooms = {room::kRestaurant},
     .when = {On(flag::friendAtRestaurant)},
     .text = "Your {buddy }is quietly sitting in the booth."},
    {.rooms = {room::kDowntownWest}, .when = {On(flag::drunkInDowntownWest)}, .text = "A drunk is here."},
    {.rooms = {room::kDowntownMain}, .when = {On(flag::drunkInDowntownMain)}, .text = "A drunk is here."},
    {.rooms = {room::kDowntownEast}, .when = {On(flag::drunkInDowntownEast)}, .text = "A drunk is here."},
    {.rooms = {room::kHideout},
     .when = {On(flag::knifeManWindow)},
     .text = "A dumb-looking man holding a knife is here.\nWhat the HELL!!\n",
     .deathSound = "STAB!\n"},
    {.rooms = {room::kHideout},
     .when = {On(flag::shotgunManWindow)},
     .text = "A smart-looking man with a shotgun stands there.\n"
             "WHAT! How the hell did you get in here?\n",
     .deathSound = "HA HA HA!!! BOOM!!! CHIK-CHIK\n"},
    {.rooms = {room::kBackOfAlley},
     .when = {On(flag::alleyGunmanWindow), Off(flag::gunTaken)},
     .text = "A dumb-looking man pulls a sawed off out of the dumpster.\nDIE!!\n",
     .deathSound = "BANG!!! CHIK-CHIK\n\n"},
    {.rooms = {room::kPawnShop},
     .when = kPawnGateOpen,
     .text = "The owner gives you a very odd smirk. Then a buzzer goes\n"
             "off, and the owner opens the gate to the south, allowing\n"
             "you to enter the back of the pawn shop."},
    {.rooms = {room::kFairgroundsFront},
     .when = {On(flag::auctionOn)},
     .text = "You see an {auctioneer}, rambling off items for the many patrons to\n"
             "to bid on... Maybe you should do some bidding.\n"},
    {.rooms = {room::kFairgroundsFront},
     .when = {On(flag::speakerAtFair)},
     .text = "You see a man on stage running back and forth giving everyone a pep talk.\n"
             "Everyone seems really happy and entertained by this man.  You see a {pamphlet\n}"
             "saying that this is motivator of motivators, Bevan Sotto-Rille.\n"},
    {.rooms = {room::kFairgroundsFront},
     .when = {On(flag::waxDemoAtFair)},
     .text = "You walk into the room and see people gathered around a man.\n"
             "You see a {post }saying 'WAX-O-MATIC DEMO!'  The man the people\n"
             "are gathered around is apparently the local genius Vesh Marlo.\n"
             "There is a box of wax-o-matic samples on the table next to you.\n"},
    {.rooms = {room::kFairgroundsFront},
     .when = {On(flag::gameMakersAtFair)},
     .text = "There are all kinds of systems lined up in the room.  People of\n"
             "all types are playing games.  To your amazement, you see the two\n"
             "people who made your favorite game, Blimp Brawlz. You are excited\n"
             "as you walk up to Orvel Tamsin and Pell Durrow.  A game lies\n"
             "on the table next to them.\n"},
    {.rooms = {room::kFairgroundsFront},
     .when = {On(flag::juggleShowOn)},
     .text = "5 Jugglers are performing for the crowd. Flaming rings, dangerours\n"
             "knifes, and other forms of objects are getting thrown back and forth.\n"
             "You watch for a moment and wonder what would happen if they missed.\n"},
    {.rooms = {room::kBusstop},
     .when = {On(flag::onTheHour)},
     .orWhen = On(flag::busBreakdownTime),
     .text = "A bus is there."},
    {.rooms = {room::kHideout},
     .when = {On(flag::keysOnTableWindow), Off(flag::keysTaken)},
     .text = "A set of keys lay on the table.\n"},
    {.rooms = {room::kBusstop},
     .when = {On(flag::officerAtBusstop)},
     .text = "\nThere is a police {officer }patroling up and down the busstop.\n"},
};

// Writes a row's text, its {braced} parts highlighted.
void Say(StatusWriter& out, std::string_view text) {
  while (!text.empty()) {
    std::size_t open = text.find('{');
    out.Text(text.substr(0, open));
    if (open == std::string_view::npos) return;
    std::size_t close = text.find('}', open);
    out.Highlight(text.substr(open + 1, close - open - 1));
    text = close == std::string_view::npos ? std::string_view{} : text.substr(close + 1);
  }
}

// The killer's lines, the three beats of the weapon, a last pause; then the
// death scene, which starts the day again.
void Die(Game& game, StatusWriter& out, const StatusRow& row) {
  Console& console = *game.trio.console;
  Say(out, row.text);
  for (int beat = 0; beat < 3; ++beat) {
    console.Pause(kBeatMs);
    out.Text(row.deathSound);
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

  game.trio.MoveTo(0, layout::kStatusRow);
  console.SetAttribute(kBrightGreen);
  for (const StatusRow& row : kStatusRows) {
    if (!row.Holds(room, f)) continue;
    if (row.deathSound.empty()) {
      Say(out, row.text);
    } else {
      Die(game, out, row);
    }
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
