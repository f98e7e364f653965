/*
 * Turns a typed word into the table row that applies now, and carries out that row's effects as a
 * separate step. The lookup finds the word in the room's list, then takes the first row that
 * matches word, room and flags; it only reads the flags and changes nothing. The result points at
 * that row, and the apply step takes cost, minutes, destination and flag from it without testing
 * the conditions again, so a result should be applied before the flags or room change. The page
 * texts and the chest's contents are constant tables here.
 */
#include "scenery/scenery.h"

#include "story/clock.h"
#include "story/rooms.h"
#include "story/story_flags.h"
#include "world/word_lists.h"

namespace tarrow {

namespace {

// Counts bytes, not columns, so the two agree only while the texts stay plain ASCII. Shorter lines
// pass; one too long stops the build at the static_assert.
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

// What the chest in the attic holds at the start of the day, in the order
// its page lists it, and the flag that tells each taken out.
struct ChestThing {
  ItemId item;
  // Index of a story flag; the thing is still inside while that flag is clear.
  int taken;
};
constexpr ChestThing kChest[] = {
    {item::kAtari, flag::atariTakenFromBox},
    {item::kFrogger, flag::froggerTakenFromBox},
    {item::kPong, flag::pongTakenFromBox},
    {item::kPitfall, flag::pitfallTakenFromBox},
};

// An empty room matches everywhere, so a row for one room must stand above a general row for the
// same word to take precedence.
bool Applies(const SceneryRow& row, std::string_view roomId, const StoryFlags& flags) {
  return (row.room.empty() || row.room == roomId) && AllHeldBy(row.when, flags);
}

}  // namespace

SceneryUse Scenery::Use(std::string_view word, const SceneryWords& sceneryWords,
                        std::string_view roomId, const StoryFlags& flags) {
  if (word_list::HoldsNothing(sceneryWords)) return {.kind = SceneryUse::Kind::kNothingUsable};
  // The list ends at its "end" entry; typing end itself therefore reaches
  // the marker, which uses nothing.
  int position = 0;
  while (position < static_cast<int>(sceneryWords.size()) &&
         sceneryWords[static_cast<std::size_t>(position)] != word &&
         sceneryWords[static_cast<std::size_t>(position)] != word_list::kEnd) {
    ++position;
  }
  // The loop also stops at the marker or past the last entry, so the match has to be tested again
  // here.
  if (position < static_cast<int>(sceneryWords.size()) &&
      sceneryWords[static_cast<std::size_t>(position)] == word) {
    return UseObject(sceneryWords, position, roomId, flags);
  }
  return {.kind = SceneryUse::Kind::kNotListed};
}

SceneryUse Scenery::UseObject(const SceneryWords& sceneryWords, int position,
                              std::string_view roomId, const StoryFlags& flags) {
  // A position outside the list, or a word without a matching row, still comes back as kListed but
  // with a null row, so Happens() is false.
  SceneryUse use{.kind = SceneryUse::Kind::kListed};
  if (position < 0 || position >= static_cast<int>(sceneryWords.size())) return use;
  const std::string& word = sceneryWords[static_cast<std::size_t>(position)];
  for (const SceneryRow& row : kSceneryRows) {
    // Order decides: for "bus" at the bus stop with the pass owned, the breakdown row wins over
    // the on-the-hour row when both flags are set.
    if (row.AnswersTo(word) && Applies(row, roomId, flags)) {
      use.row = &row;
      break;
    }
  }
  if (use.row != nullptr && use.row->page == SceneryPage::kChest) {
    for (const ChestThing& thing : kChest) {
      // With only Pong taken, the list is Atari, Frogger, Pitfall; with all four taken it is
      // empty, though the row still happens.
      if (flags.IsClear(thing.taken)) use.chest.push_back(thing.item);
    }
  }
  return use;
}

void Scenery::Apply(const SceneryUse& use, Clock& clock, StoryFlags& flags, World& world,
                    float& money) {
  if (use.row == nullptr) return;
  const SceneryRow& row = *use.row;
  money -= row.cost;
  clock.AddMinutes(row.minutes);
  if (!row.leadsTo.empty()) world.SetRoom(row.leadsTo);
  // A row that sets nothing has flag -1, which must not be used as an index.
  if (row.sets.flag >= 0) flags[row.sets.flag] = row.sets.value;
}

std::span<const std::string_view> Scenery::Newspaper() { return kNewspaper; }

std::span<const std::string_view> Scenery::BusSchedule() { return kBusSchedule; }

// Goes by the table, not by what is left: it stays Pitfall even after Pitfall is taken and Pong
// ends the list.
ItemId Scenery::LastInChest() { return std::end(kChest)[-1].item; }

}  // namespace tarrow
