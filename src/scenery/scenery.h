#pragma once

// The fixed things of a room and what using them does.

#include <array>
#include <string>
#include <string_view>

#include "console/console_trio.h"
#include "scenery/scenery_table.h"

namespace tarrow {

class Clock;
class World;
struct StoryFlags;

// Using the fixed things of a room: the newspaper, the tour bus, the
// mirror cabinet, the dumpster, the bed and the rest. Which of them a room
// has comes from the room's list of usable words in the world file; what
// each does is decided by the rows of kSceneryRows: the word, the room, the
// clock's time windows and the story flags. It keeps no state of its own.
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

  explicit Scenery(Console& console) : trio_(console) {}

  // The use command for a word that is not an item: finds the word in the
  // room's list of usable things and uses it. Every bit of time or money it
  // costs is taken here.
  void Use(const std::string& word, Clock& clock, StoryFlags& flags,
           const std::array<std::string, 10>& sceneryWords, const std::string& roomId,
           World& world, float& money);

  // Uses the thing at `position` of the room's list. A thing whose
  // conditions do not hold right now does nothing and says nothing.
  void UseObject(const std::array<std::string, 10>& sceneryWords, int position,
                 const std::string& roomId, Clock& clock, StoryFlags& flags, World& world,
                 float& money);

 private:
  // Writes a row's text: a part in {braces} stands out in bright white amid
  // the bright green.
  void Say(std::string_view text);
  void ShowChest(const StoryFlags& flags);
  void ShowNewspaper();
  void ShowBusSchedule();

  ConsoleTrio trio_;
};

}  // namespace tarrow
