#include "scenery/scenery.h"

#include "story/clock.h"
#include "story/story_flags.h"
#include "world/rooms.h"
#include "world/world.h"

namespace tarrow {

namespace {

constexpr short kAnswerRow = 26;
constexpr short kRefusalRow = 25;
constexpr short kParkingRow = 30;

template <std::size_t N>
constexpr bool FitsWidth(const std::array<std::string_view, N>& lines, std::size_t width) {
  for (std::string_view line : lines) {
    if (line.size() > width) return false;
  }
  return true;
}

// The morning paper on the porch.
constexpr std::array<std::string_view, Scenery::kNewspaperLines> kNewspaper = {
    " Monday, Oct. 1st",
    "===================================================================",
    "                      DAILY GLOBAL NEWSPAPER",
    "         All the news that fits, and some that doesn't - 50c",
    "===================================================================",
    " BIG DAY ON BROADWAY: 14TH NATIONAL BANK OPENS TODAY",
    " After two years of scaffolding, detours and one very confused",
    " pigeon, the long anticipated 14th National Bank opens its doors",
    " on Broadway this afternoon. Mayor Watkins will cut the ribbon",
    " with the ceremonial scissors (\"the big ones\") and promises a free",
    " lollipop to every new saver. \"Your money will be safe as houses,\"",
    " the Mayor said, knocking twice on the vault for luck.",
    "-------------------------------------------------------------------",
    " ITALY AND FRANCE AT WAR          | LOTTERY",
    " What began as a quarrel over     | Saturday's winning numbers:",
    " who makes the better cheese has  |        4  15  7  30  19",
    " spread to bread, wine and opera. | Nobody won, so the jackpot",
    " Both armies stopped at noon for  | rolls over. Your odds are still",
    " a two-hour lunch. No casualties, | better than the MudHoles' odds",
    " only indigestion.                | of scoring a touchdown.",
    "-------------------------------------------------------------------",
    " SPORTS: MUDHOLES FIND A NEW WAY TO LOSE",
    " The EBF MudHoles dropped their ninth straight on Saturday, 41-3.",
    " Their lone field goal came when the other team's kicker slipped",
    " and the ball fell over the bar backwards. The coach says his boys",
    " \"showed heart\"; the fans found the exits by halftime. Next up:",
    " the Tri-County Retirees, average age 71. Vegas calls it a toss-up.",
    " WEATHER: Clear skies all day. Nothing could possibly go wrong.",
};
static_assert(FitsWidth(kNewspaper, Scenery::kNewspaperWidth));

// The board of the tour bus company at the bus stop.
constexpr std::array<std::string_view, Scenery::kScheduleLines> kBusSchedule = {
    "Ticket Booth is Closed Today!",
    "",
    "BUS SCHEDULE",
    "",
    "Monday thru Friday",
    "------------------",
    "Every Hour on the Hour...",
    "Begining at 12pm.",
    "",
    "Thank You, and Have a Nice Day!",
};
static_assert(FitsWidth(kBusSchedule, Scenery::kScheduleWidth));

// What the valve at the fair sets off.
constexpr std::string_view kEvacuation =
    "You turn the valve of the pipe.  A strange gas suddenly begins\n"
    "to hiss out of it. You whistle, stuff your hands in your pockets and\n"
    "stroll away, hoping nobody noticed. The loudspeaker crackles: \"THE AIR\n"
    "IS NOW A HEALTH HAZARD. EVERYBODY MUST EVACUATE THE FAIR AT ONCE!\"\n"
    "Panic! A stampede of strollers and corn dogs nearly tramples you flat.";

// Asking about an account at the bank.
constexpr std::string_view kBankAccount =
    "If you wanted to start an account, you shouldn't\n"
    "have brought pocket change. The teller slides you a\n"
    "brochure: the minimum opening deposit is more than\n"
    "your whole monthly budget, rent and noodles included.\n"
    "You nod wisely, trip over the velvet rope, and leave\n"
    "the bank in disgrace.";

constexpr std::string_view kDialTone =
    "And you think to yourself, that dull monotonus tone\n"
    "is a metaphor for your empty soulless life.\n";

std::string Padded(std::string_view line, std::size_t width) {
  std::string padded(line);
  padded.resize(width, ' ');
  return padded;
}

}  // namespace

void Scenery::Use(const std::string& word, Clock& clock, StoryFlags& flags,
                  const std::array<std::string, 10>& sceneryWords, const std::string& roomId,
                  World& world, float& money) {
  Console& console = *trio_.console;
  if (!trio_.PlaceAt(0, kParkingRow)) return;
  if (sceneryWords[0] == "None") {
    trio_.MoveTo(0, kRefusalRow);
    console.Write("Their isn't anything here to use.");
    return;
  }
  // The list ends at its "end" entry; typing end itself therefore reaches
  // the marker, which uses nothing.
  int position = 0;
  while (position < static_cast<int>(sceneryWords.size()) &&
         sceneryWords[static_cast<std::size_t>(position)] != word &&
         sceneryWords[static_cast<std::size_t>(position)] != "end") {
    ++position;
  }
  if (position < static_cast<int>(sceneryWords.size()) &&
      sceneryWords[static_cast<std::size_t>(position)] == word) {
    UseObject(sceneryWords, position, roomId, clock, flags, world, money);
    return;
  }
  trio_.MoveTo(0, kRefusalRow);
  console.Write("You cannot use that!");
}

void Scenery::UseObject(const std::array<std::string, 10>& sceneryWords, int position,
                        const std::string& roomId, Clock& clock, StoryFlags& flags,
                        World& world, float& money) {
  Console& console = *trio_.console;
  console.SetAttribute(kBrightGreen);
  if (!trio_.PlaceAt(0, kAnswerRow)) return;
  if (position < 0 || position >= static_cast<int>(sceneryWords.size())) return;
  const std::string& word = sceneryWords[static_cast<std::size_t>(position)];
  auto say = [&](std::string_view text) { console.Write(text); };

  if (word == "newspaper") {
    ShowNewspaper();
  } else if (word == "Pipes" || word == "pipes") {
    say("Using these pipes... You only draw attention to yourself by\n");
    say("pounding and kicking the pipes. Maybe you are an IDIOT!\n");
  } else if (word == "booth" && flags.Clear(flag::friendAtRestaurant)) {
    say("You sit down and order a sandwiche and a cola. It takes you about 15\n");
    say("minutes from begining to end. The check comes you pay the tab and begin\n");
    say("to head to the exit.");
    money -= 15.75f;
    clock.AddMinutes(15);
  } else if (word == "toilet") {
    say("You would, but you went already this morning. And,\n");
    say("going again might only lead to a medical problem\n");
    say("that would make it uncomfortable to go later on.");
  } else if (word == "valve") {
    world.SetRoom(room::kEvacuatedFairGroundsFront);
    say(kEvacuation);
  } else if (word == "magazine") {
    say("You start to flip through ");
    say("\"Big Uns\"");
    say(", and you\n");
    say("come across the center fold. 15 minutes later, and\n");
    say("a ziiipppp of the pants, you go about your day.");
    clock.AddMinutes(15);
  } else if (word == "mirror" && roomId == room::kFairgroundsHideout &&
             flags.Clear(flag::pillsTaken)) {
    say("The mirror opens, a bunch of various items are on the shelves.\n");
    say("The epileptic ");
    Highlight("pills");
    say(" rest on the top shelf next to the medical\n");
    say("bracelet.\n");
    flags[flag::pillsRevealed] = 1;
  } else if (word == "bus" && flags.Clear(flag::onTheHour) && flags.Clear(flag::busBreakdownTime) &&
             roomId == room::kBusstop) {
    say("There is no bus here!!!");
  } else if (word == "bus" && flags.Set(flag::busFixed) && flags.Set(flag::afterTwoPm) &&
             roomId == room::kIndianBurialGrounds) {
    say("The bus is fixed and you're finally back.\n");
    clock.AddMinutes(15);
    world.SetRoom(room::kBusstop);
  } else if (word == "bus" && flags.Clear(flag::busFixed) && flags.Set(flag::afterTwoPm) &&
             roomId == room::kIndianBurialGrounds) {
    say("The bus isn't fixed yet!!!");
  } else if (word == "bus" && flags.Clear(flag::afterTwoPm) &&
             roomId == room::kIndianBurialGrounds) {
    say("You and your group arrive back at the station.\n");
    say("You think to yourself there has to be away past that guard.\n");
    clock.AddMinutes(5);
    world.SetRoom(room::kBusstop);
  } else if (word == "bus" && flags.Set(flag::busTourPassOwned) &&
             flags.Set(flag::busBreakdownTime)) {
    say("After the bus broke down, you wander to the Burial Grounds on your own.\n");
    flags[flag::withTourGroup] = 0;
    clock.AddMinutes(15);
    world.SetRoom(room::kIndianBurialGrounds);
  } else if (word == "bus" && flags.Set(flag::busTourPassOwned) && flags.Set(flag::onTheHour)) {
    say("You and the group arrive at the Indian Burial Grounds.\n");
    flags[flag::withTourGroup] = 1;
    clock.AddMinutes(5);
    world.SetRoom(room::kIndianBurialGrounds);
  } else if (word == "bus" && flags.Clear(flag::busTourPassOwned)) {
    say("Sorry, no ticket... Get a ticket to ride with us");
  } else if (word == "ticketbooth" && flags.Clear(flag::afterTwoPm)) {
    ShowBusSchedule();
  } else if (word == "ticketbooth" && flags.Set(flag::afterTwoPm)) {
    say("At 2pm today one of our buses broke down!!!   \n");
    say("Everything is fixed and all the tours are     \n");
    say("running smoothly now.\n");
    say("\n");
    ShowBusSchedule();
  } else if (word == "that") {
    say("\"That\"");
    say(" is not an object you can use...");
  } else if (word == "phone" && flags.Set(flag::phoneAnswered)) {
    say("All you hear on the other end is the dial tone.\n");
    say(kDialTone);
  } else if (word == "dumpster" && flags.Set(flag::dumpsterUnlocked) &&
             flags.Clear(flag::gunTaken) && flags.Clear(flag::pastQuarterToFive)) {
    say("You root through the dumpster and come across a \nsawed off shot");
    Highlight("gun");
    say(".");
  } else if (word == "dumpster" && flags.Set(flag::dumpsterUnlocked) &&
             (flags.Set(flag::pastQuarterToFive) || flags.Set(flag::gunTaken))) {
    say("There is nothing of interest inside the dumpster.");
  } else if (word == "dumpster" && flags.Clear(flag::dumpsterUnlocked)) {
    say("The dumpster won't open. It is locked.");
  } else if (word == "money") {
    trio_.MoveTo(0, kAnswerRow);
    say(kBankAccount);
  } else if (word == "phone" && flags.Clear(flag::phoneRinging)) {
    say("All you here on the other end is the dial tone.\n");
    say(kDialTone);
  } else if (word == "xbox" || word == "XBox" || word == "Xbox") {
    say("You have wasted 3 hrs of your life playing\n");
    say("Halo, and NFL Fever 2003. Maybe you will\n");
    say("get some work done tommorrow.");
    clock.AddHours(3);
  } else if (word == "tv" || word == "TV") {
    say("You enjoy a couple of hours of TV, as you relax\n");
    say("on your La-Z-Boy.\n");
    clock.AddHours(2);
  } else if (word == "sign") {
    say("You step closer to get a clear picture of the sign.\n");
    say("\n");
    say("ATTENTION CIVILIANS\n");
    say("\n");
    say("Police tours are available. Come one come all!");
    say("\n");
    say("Just talk to the tour ");
    Highlight("guide ");
    say("to be a part of the tour.");
  } else if (word == "bed") {
    say("You lay down and shut your eyes. When you awaken you realize\n");
    say("it is 5 hours later, and you just wasted the whole day.");
    clock.AddHours(5);
  } else if (word == "fridge") {
    say("You spend 10 minutes making and eating a sandwiche.\n");
    say("You realized that the mayonaise was past date, and mold\n");
    say("was growing on the bread. You shrug it off, and think\n");
    say("whats the worst that will happen?\n");
    clock.AddMinutes(10);
  } else if (word == "chest") {
    trio_.MoveTo(0, kAnswerRow);
    say("In the chest:\n");
    say("------------\n");
    if (flags.Clear(flag::atariTakenFromBox)) say("Atari\n");
    if (flags.Clear(flag::froggerTakenFromBox)) say("Frogger\n");
    if (flags.Clear(flag::pongTakenFromBox)) say("Pong\n");
    if (flags.Clear(flag::pitfallTakenFromBox)) say("Pitfall");
  }
}

void Scenery::Highlight(std::string_view word) {
  Console& console = *trio_.console;
  console.SetAttribute(kBrightWhite);
  console.Write(word);
  console.SetAttribute(kBrightGreen);
}

// A full page in black on light grey; the player puts it down with Enter.
void Scenery::ShowNewspaper() {
  Console& console = *trio_.console;
  console.ClearScreen();
  console.SetAttribute(kBlackOnLightGrey);
  for (std::string_view line : kNewspaper) {
    console.Write(Padded(line, kNewspaperWidth) + "\n");
  }
  console.SetAttribute(kLightGrey);
  console.Write("\n");
  console.Write("Press <Enter> to put the paper down!");
  console.SkipLine();
  console.ClearScreen();
}

void Scenery::ShowBusSchedule() {
  Console& console = *trio_.console;
  for (std::string_view line : kBusSchedule) {
    console.Write(Padded(line, kScheduleWidth) + "\n");
  }
}

}  // namespace tarrow
