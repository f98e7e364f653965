/*
 * Turns a room and the current flags into the status lines to show there, and tells whether the
 * day is over. One constant table pairs each text with its rooms and flag conditions; RoomStatusAt
 * walks it from top to bottom and collects pointers to the rows that hold. The order of the table
 * therefore matters twice: it is the order of display, and a killer that holds cuts off the rows
 * below him. Nothing here changes a flag, so the flags must already match the time of day when
 * these functions are called.
 */
#include "story/room_status.h"

#include "story/clock.h"
#include "story/passages.h"
#include "story/rooms.h"

namespace tarrow {

namespace {

// In the order they are shown.
const StatusRow kStatusRows[] = {
    {.rooms = {room::kLivingRoom}, .when = kPhoneUnanswered, .text = "The phone is ringing."},
    {.rooms = {room::kTheAttic, room::kKitchen, room::kBedroom},
     .when = kPhoneUnanswered,
     .text = "You here your phone ringing in the Living Room."},
    {.rooms = {room::kBusstop},
     .when = {On(flag::scalperAtBusstop)},
     .text = "A shady looking {man} is here.\n"},
    {.rooms = {room::kRestaurant},
     .when = {On(flag::friendAtRestaurant)},
     .text = "Your {buddy }is quietly sitting in the booth."},
    {.rooms = {room::kDowntownWest},
     .when = {On(flag::drunkInDowntownWest)},
     .text = "A drunk is here."},
    {.rooms = {room::kDowntownMain},
     .when = {On(flag::drunkInDowntownMain)},
     .text = "A drunk is here."},
    {.rooms = {room::kDowntownEast},
     .when = {On(flag::drunkInDowntownEast)},
     .text = "A drunk is here."},
    {.rooms = {room::kHideout},
     .when = {On(flag::knifeManWindow)},
     .text = "A dumb-looking man holding a knife is here.\nWhat the HELL!!\n",
     .deathSound = "STAB!\n",
     .deathPassage = passages::kDeathKnife},
    {.rooms = {room::kHideout},
     .when = {On(flag::shotgunManWindow)},
     .text = "A smart-looking man with a shotgun stands there.\n"
             "WHAT! How the hell did you get in here?\n",
     .deathSound = "HA HA HA!!! BOOM!!! CHIK-CHIK\n",
     .deathPassage = passages::kDeathShotgun},
    {.rooms = {room::kBackOfAlley},
     .when = {On(flag::alleyGunmanWindow), Off(flag::gunTaken)},
     .text = "A dumb-looking man pulls a sawed off out of the dumpster.\nDIE!!\n",
     .deathSound = "BANG!!! CHIK-CHIK\n\n",
     .deathPassage = passages::kDeathBackOfAlley},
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

}  // namespace

// The room is a precondition for both ways of holding: orWhen replaces the flags in `when`, not
// the room test. The bus row, for example, holds at Busstop when either onTheHour or
// busBreakdownTime does, and in no other room.
bool StatusRow::Holds(std::string_view room, const StoryFlags& flags) const {
  bool here = false;
  // A row that names fewer than three rooms leaves the other slots as empty views. Skipping those
  // keeps an empty room name from matching such a row.
  for (std::string_view r : rooms) here = here || (!r.empty() && room == r);
  if (!here) return false;
  // A negative flag number marks a row without a second way. It is tested first, so HeldBy is not
  // asked about a flag that does not exist.
  return AllHeldBy(when, flags) || (orWhen.flag >= 0 && orWhen.HeldBy(flags));
}

// The pointers returned lead into the constant table, so they stay good after the call and the
// caller must not free them.
RoomStatus RoomStatusAt(std::string_view room, const StoryFlags& flags) {
  RoomStatus status;
  for (const StatusRow& row : kStatusRows) {
    if (!row.Holds(room, flags)) continue;
    status.rows.push_back(&row);
    // The killer is already in `rows` by now, so his text is listed as well as pointed to by
    // `killer`. If knifeManWindow and shotgunManWindow were both set in the Hideout, only the
    // knife man would be reported, since his row comes first.
    if (row.Kills()) {
      status.killer = &row;
      break;
    }
  }
  return status;
}

// Either cause is enough: a set playerDied ends the day even while the clock is still within
// working hours.
bool DayHasEnded(const Clock& clock, const StoryFlags& flags) {
  return clock.DayIsOver() || flags.IsSet(flag::playerDied);
}

}  // namespace tarrow
