#pragma once

// The game's own words for what its presenters say, whoever says them: the
// screen at its rows, the plain stream as lines.

#include <string_view>

namespace tarrow::said {

// A take that took nothing.
inline constexpr std::string_view kNothingTaken = "What would that accomplish????";
// A use that reached the fixed things of a room and found none.
inline constexpr std::string_view kNothingToUse = "Their isn't anything here to use.";
inline constexpr std::string_view kCannotUse = "You cannot use that!";
// A look at what the room does not list, or lists with no text.
inline constexpr std::string_view kNotHereToLook = "That isn't here to look at!";
inline constexpr std::string_view kNoLookText = "Is that even here to look at?";
// The backpack's page.
inline constexpr std::string_view kBackpackOpened = "You set you backpack down, and open it up.";
inline constexpr std::string_view kBackpackShows = "You see...";
inline constexpr std::string_view kBackpackEmpty = "nothing.";
// The end of a death scene.
inline constexpr std::string_view kDied = "You DIED!!!!";
// A won game's last words, and the wait that comes with them.
inline constexpr std::string_view kPressEnterFirst = "Press <ENTER> ";
inline constexpr std::string_view kGameOver = "Your Game is now over...";

}  // namespace tarrow::said
