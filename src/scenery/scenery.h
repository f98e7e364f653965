#pragma once

// The fixed things of a room and what using them does.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "items/catalogue.h"
#include "scenery/scenery_table.h"
#include "world/world.h"

namespace tarrow {

class Clock;
struct StoryFlags;

// What a use of a word that is not an item comes to.
struct SceneryUse {
  enum class Kind {
    kNothingUsable,  // the room has no usable things at all
    kNotListed,      // the word is not among the room's usable things
    kListed,         // the word is listed: `row` happens, if there is one
  };
  Kind kind = Kind::kNotListed;
  // What happens: its text, page, time, cost, destination and flag. None
  // when no row's conditions hold right now: nothing happens and nothing
  // is said.
  const SceneryRow* row = nullptr;
  // For the chest's page: the things still inside, in the page's order.
  std::vector<ItemId> chest = {};

  // Whether the use happens: a listed thing with a row that holds now.
  bool Happens() const { return kind == Kind::kListed && row != nullptr; }
};

// Using the fixed things of a room: the newspaper, the tour bus, the
// mirror cabinet, the dumpster, the bed and the rest. Which of them a room
// has comes from the room's list of usable words in the world file; what
// each does is decided by the rows of kSceneryRows: the word, the room, the
// clock's time windows and the story flags. It keeps no state of its own
// and draws nothing: the presenter draws what a use comes to.
class Scenery {
 public:
  // Every word that the fixed things of a room answer to, spelled as the
  // world file must spell them (case matters): the words of the table of
  // what they do.
  static constexpr auto kKnownWords = kSceneryWords;

  // Lines of the pages shown by some of the things, and their widths.
  static constexpr int kNewspaperLines = 28;
  static constexpr int kNewspaperWidth = 67;
  static constexpr int kScheduleLines = 10;
  static constexpr int kScheduleWidth = 46;

  // The use command for a word that is not an item: finds the word in the
  // room's list of usable things and what using it does now.
  static SceneryUse Use(std::string_view word, const SceneryWords& sceneryWords,
                        std::string_view roomId, const StoryFlags& flags);

  // What using the thing at `position` of the room's list does now. A
  // thing whose conditions do not hold right now does nothing.
  static SceneryUse UseObject(const SceneryWords& sceneryWords, int position,
                              std::string_view roomId, const StoryFlags& flags);

  // Takes the time and money a use costs and makes its changes: where the
  // player is, the flag it sets.
  static void Apply(const SceneryUse& use, Clock& clock, StoryFlags& flags, World& world,
                    float& money);

  // The pages' lines, unpadded.
  static std::span<const std::string_view> Newspaper();
  static std::span<const std::string_view> BusSchedule();
  // The last thing the chest's page can list: its line has no line end.
  static ItemId LastInChest();
};

}  // namespace tarrow
