#include "scenery/scenery.h"

#include "console/screen_layout.h"

#include "story/clock.h"
#include "story/story_flags.h"
#include "world/rooms.h"
#include "world/word_lists.h"
#include "world/world.h"

namespace tarrow {

namespace {

constexpr short kAnswerRow = layout::kAnswerRow;
constexpr short kRefusalRow = layout::kShortAnswerRow;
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

bool Applies(const SceneryRow& row, std::string_view roomId, const StoryFlags& flags) {
  return (row.room.empty() || row.room == roomId) && AllHeldBy(row.when, flags);
}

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
  if (!trio_.TryPlaceAt(0, kParkingRow)) return;
  if (word_list::HoldsNothing(sceneryWords)) {
    trio_.MoveTo(0, kRefusalRow);
    console.Write("Their isn't anything here to use.");
    return;
  }
  // The list ends at its "end" entry; typing end itself therefore reaches
  // the marker, which uses nothing.
  int position = 0;
  while (position < static_cast<int>(sceneryWords.size()) &&
         sceneryWords[static_cast<std::size_t>(position)] != word &&
         sceneryWords[static_cast<std::size_t>(position)] != word_list::kEnd) {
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
  if (!trio_.TryPlaceAt(0, kAnswerRow)) return;
  if (position < 0 || position >= static_cast<int>(sceneryWords.size())) return;
  const std::string& word = sceneryWords[static_cast<std::size_t>(position)];
  const SceneryRow* found = nullptr;
  for (const SceneryRow& row : kSceneryRows) {
    if (row.AnswersTo(word) && Applies(row, roomId, flags)) {
      found = &row;
      break;
    }
  }
  if (found == nullptr) return;
  const SceneryRow& row = *found;
  Say(row.text);
  switch (row.page) {
    case SceneryPage::kNone:
      break;
    case SceneryPage::kNewspaper:
      ShowNewspaper();
      break;
    case SceneryPage::kBusSchedule:
      ShowBusSchedule();
      break;
    case SceneryPage::kChest:
      ShowChest(flags);
      break;
  }
  money -= row.cost;
  clock.AddMinutes(row.minutes);
  if (!row.leadsTo.empty()) world.SetRoom(row.leadsTo);
  if (row.sets.flag >= 0) flags[row.sets.flag] = row.sets.value;
}

void Scenery::Say(std::string_view text) {
  Console& console = *trio_.console;
  while (!text.empty()) {
    std::size_t open = text.find('{');
    console.Write(text.substr(0, open));
    if (open == std::string_view::npos) return;
    std::size_t close = text.find('}', open);
    console.SetAttribute(kBrightWhite);
    console.Write(text.substr(open + 1, close - open - 1));
    console.SetAttribute(kBrightGreen);
    text = close == std::string_view::npos ? std::string_view{} : text.substr(close + 1);
  }
}

void Scenery::ShowChest(const StoryFlags& flags) {
  Console& console = *trio_.console;
  if (flags.IsClear(flag::atariTakenFromBox)) console.Write("Atari\n");
  if (flags.IsClear(flag::froggerTakenFromBox)) console.Write("Frogger\n");
  if (flags.IsClear(flag::pongTakenFromBox)) console.Write("Pong\n");
  if (flags.IsClear(flag::pitfallTakenFromBox)) console.Write("Pitfall");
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
