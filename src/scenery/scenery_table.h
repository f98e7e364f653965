#pragma once

// What each fixed thing of a room does when used, one row per case.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "story/flag_condition.h"
#include "story/rooms.h"
#include "story/story_flags.h"

// What the fixed things of the rooms do when used: one row per case, tried
// top to bottom; the first row whose word, room and flags all match is the
// one that happens. A word with no matching row does nothing and says
// nothing. The words the things answer to are the words of these rows.
namespace tarrow {

// A page shown after the row's text.
enum class SceneryPage {
  kNone,
  kNewspaper,    // a full screen, put down with Enter
  kBusSchedule,  // the tour bus company's board
  kChest,        // the cartridges still in the attic's chest
};

struct SceneryRow {
  // The spellings the thing answers to (case matters), separated by spaces.
  std::string_view words;
  // The room the row applies in; any room when empty.
  std::string_view room = {};
  // Flags that must all hold.
  FlagIs when[3] = {};
  // Printed in bright green; a part in {braces} stands out in bright white.
  std::string_view text = {};
  SceneryPage page = SceneryPage::kNone;
  int minutes = 0;
  float cost = 0.0f;
  // The room the player ends up in, if the thing takes them somewhere.
  std::string_view leadsTo = {};
  // A flag the use sets to a value; none when its flag is -1.
  FlagIs sets = {};

  // The spelling at `index` of `words`; empty past the last one.
  constexpr std::string_view Spelling(std::size_t index) const {
    std::string_view rest = words;
    for (;;) {
      std::size_t space = rest.find(' ');
      if (index == 0) return rest.substr(0, space);
      if (space == std::string_view::npos) return {};
      rest.remove_prefix(space + 1);
      --index;
    }
  }

  constexpr bool AnswersTo(std::string_view word) const {
    for (std::size_t i = 0; !Spelling(i).empty(); ++i) {
      if (Spelling(i) == word) return true;
    }
    return false;
  }
};

namespace scenery_text {

inline constexpr std::string_view kEmptyDumpster =
    "There is nothing of interest inside the dumpster.";

}  // namespace scenery_text

inline constexpr SceneryRow kSceneryRows[] = {
    {.words = "newspaper", .page = SceneryPage::kNewspaper},
    {.words = "Pipes pipes",
     .text = "Using these pipes... You only draw attention to yourself by\n"
             "pounding and kicking the pipes. Maybe you are an IDIOT!\n"},
    {.words = "booth",
     .when = {Off(flag::friendAtRestaurant)},
     .text = "You sit down and order a sandwiche and a cola. It takes you about 15\n"
             "minutes from begining to end. The check comes you pay the tab and begin\n"
             "to head to the exit.",
     .minutes = 15,
     .cost = 15.75f},
    {.words = "toilet",
     .text = "You would, but you went already this morning. And,\n"
             "going again might only lead to a medical problem\n"
             "that would make it uncomfortable to go later on."},
    {.words = "valve",
     .text = "You turn the valve of the pipe.  A strange gas suddenly begins\n"
             "to hiss out of it. You whistle, stuff your hands in your pockets and\n"
             "stroll away, hoping nobody noticed. The loudspeaker crackles: \"THE AIR\n"
             "IS NOW A HEALTH HAZARD. EVERYBODY MUST EVACUATE THE FAIR AT ONCE!\"\n"
             "Panic! A stampede of strollers and corn dogs nearly tramples you flat.",
     .leadsTo = room::kEvacuatedFairGroundsFront},
    {.words = "magazine",
     .text = "You start to flip through \"Big Uns\", and you\n"
             "come across the center fold. 15 minutes later, and\n"
             "a ziiipppp of the pants, you go about your day.",
     .minutes = 15},
    {.words = "mirror",
     .room = room::kFairgroundsHideout,
     .when = {Off(flag::pillsTaken)},
     .text = "The mirror opens, a bunch of various items are on the shelves.\n"
             "The epileptic {pills} rest on the top shelf next to the medical\n"
             "bracelet.\n",
     .sets = On(flag::pillsRevealed)},
    {.words = "bus",
     .room = room::kBusstop,
     .when = {Off(flag::onTheHour), Off(flag::busBreakdownTime)},
     .text = "There is no bus here!!!"},
    {.words = "bus",
     .room = room::kIndianBurialGrounds,
     .when = {On(flag::busFixed), On(flag::afterTwoPm)},
     .text = "The bus is fixed and you're finally back.\n",
     .minutes = 15,
     .leadsTo = room::kBusstop},
    {.words = "bus",
     .room = room::kIndianBurialGrounds,
     .when = {Off(flag::busFixed), On(flag::afterTwoPm)},
     .text = "The bus isn't fixed yet!!!"},
    {.words = "bus",
     .room = room::kIndianBurialGrounds,
     .when = {Off(flag::afterTwoPm)},
     .text = "You and your group arrive back at the station.\n"
             "You think to yourself there has to be away past that guard.\n",
     .minutes = 5,
     .leadsTo = room::kBusstop},
    {.words = "bus",
     .when = {On(flag::busTourPassOwned), On(flag::busBreakdownTime)},
     .text = "After the bus broke down, you wander to the Burial Grounds on your own.\n",
     .minutes = 15,
     .leadsTo = room::kIndianBurialGrounds,
     .sets = Off(flag::withTourGroup)},
    {.words = "bus",
     .when = {On(flag::busTourPassOwned), On(flag::onTheHour)},
     .text = "You and the group arrive at the Indian Burial Grounds.\n",
     .minutes = 5,
     .leadsTo = room::kIndianBurialGrounds,
     .sets = On(flag::withTourGroup)},
    {.words = "bus",
     .when = {Off(flag::busTourPassOwned)},
     .text = "Sorry, no ticket... Get a ticket to ride with us"},
    {.words = "ticketbooth", .when = {Off(flag::afterTwoPm)}, .page = SceneryPage::kBusSchedule},
    {.words = "ticketbooth",
     .when = {On(flag::afterTwoPm)},
     .text = "At 2pm today one of our buses broke down!!!   \n"
             "Everything is fixed and all the tours are     \n"
             "running smoothly now.\n"
             "\n",
     .page = SceneryPage::kBusSchedule},
    {.words = "that", .text = "\"That\" is not an object you can use..."},
    {.words = "phone",
     .when = {On(flag::phoneAnswered)},
     .text = "All you hear on the other end is the dial tone.\n"
             "And you think to yourself, that dull monotonus tone\n"
             "is a metaphor for your empty soulless life.\n"},
    {.words = "dumpster",
     .when = {On(flag::dumpsterUnlocked), Off(flag::gunTaken), Off(flag::pastQuarterToFive)},
     .text = "You root through the dumpster and come across a \nsawed off shot{gun}."},
    {.words = "dumpster",
     .when = {On(flag::dumpsterUnlocked), On(flag::pastQuarterToFive)},
     .text = scenery_text::kEmptyDumpster},
    {.words = "dumpster",
     .when = {On(flag::dumpsterUnlocked), On(flag::gunTaken)},
     .text = scenery_text::kEmptyDumpster},
    {.words = "dumpster",
     .when = {Off(flag::dumpsterUnlocked)},
     .text = "The dumpster won't open. It is locked."},
    {.words = "money",
     .text = "If you wanted to start an account, you shouldn't\n"
             "have brought pocket change. The teller slides you a\n"
             "brochure: the minimum opening deposit is more than\n"
             "your whole monthly budget, rent and noodles included.\n"
             "You nod wisely, trip over the velvet rope, and leave\n"
             "the bank in disgrace."},
    {.words = "phone",
     .when = {Off(flag::phoneRinging)},
     .text = "All you here on the other end is the dial tone.\n"
             "And you think to yourself, that dull monotonus tone\n"
             "is a metaphor for your empty soulless life.\n"},
    {.words = "xbox XBox Xbox",
     .text = "You have wasted 3 hrs of your life playing\n"
             "Halo, and NFL Fever 2003. Maybe you will\n"
             "get some work done tommorrow.",
     .minutes = 3 * 60},
    {.words = "tv TV",
     .text = "You enjoy a couple of hours of TV, as you relax\n"
             "on your La-Z-Boy.\n",
     .minutes = 2 * 60},
    {.words = "sign",
     .text = "You step closer to get a clear picture of the sign.\n"
             "\n"
             "ATTENTION CIVILIANS\n"
             "\n"
             "Police tours are available. Come one come all!\n"
             "Just talk to the tour {guide }to be a part of the tour."},
    {.words = "bed",
     .text = "You lay down and shut your eyes. When you awaken you realize\n"
             "it is 5 hours later, and you just wasted the whole day.",
     .minutes = 5 * 60},
    {.words = "fridge",
     .text = "You spend 10 minutes making and eating a sandwiche.\n"
             "You realized that the mayonaise was past date, and mold\n"
             "was growing on the bread. You shrug it off, and think\n"
             "whats the worst that will happen?\n",
     .minutes = 10},
    {.words = "chest", .text = "In the chest:\n------------\n", .page = SceneryPage::kChest},
};

namespace scenery_detail {

// Each { of a text is closed by a } before the next one opens.
constexpr bool BracesPair(std::string_view text) {
  bool open = false;
  for (char c : text) {
    if (c == '{' || c == '}') {
      if (open == (c == '{')) return false;
      open = !open;
    }
  }
  return !open;
}

constexpr bool AllBracesPair() {
  for (const SceneryRow& row : kSceneryRows) {
    if (!BracesPair(row.text)) return false;
  }
  return true;
}
static_assert(AllBracesPair());

// Whether the spelling at `index` of row `row` is that of an earlier row
// or an earlier spelling of the same row.
constexpr bool SeenBefore(std::size_t row, std::size_t index) {
  std::string_view word = kSceneryRows[row].Spelling(index);
  for (std::size_t r = 0; r < row; ++r) {
    if (kSceneryRows[r].AnswersTo(word)) return true;
  }
  for (std::size_t i = 0; i < index; ++i) {
    if (kSceneryRows[row].Spelling(i) == word) return true;
  }
  return false;
}

// Calls `visit` with every word of the table, each once, in order.
template <typename Visit>
constexpr void ForEachWord(Visit&& visit) {
  for (std::size_t row = 0; row < std::size(kSceneryRows); ++row) {
    for (std::size_t i = 0; !kSceneryRows[row].Spelling(i).empty(); ++i) {
      if (!SeenBefore(row, i)) visit(kSceneryRows[row].Spelling(i));
    }
  }
}

constexpr std::size_t CountWords() {
  std::size_t count = 0;
  ForEachWord([&count](std::string_view) { ++count; });
  return count;
}

template <std::size_t N>
constexpr std::array<std::string_view, N> Words() {
  std::array<std::string_view, N> words{};
  std::size_t next = 0;
  ForEachWord([&](std::string_view word) { words[next++] = word; });
  return words;
}

}  // namespace scenery_detail

// Every word that the fixed things answer to, each once, in the table's
// order.
inline constexpr auto kSceneryWords = scenery_detail::Words<scenery_detail::CountWords()>();

}  // namespace tarrow
