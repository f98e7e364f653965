#pragma once

// The markers of a room record's words: "None" for nothing (a list that
// holds nothing starts with it, an exit that leads nowhere and a room with
// nobody to talk to are it); the room's words in a list are followed by
// "end", which also fills the slots left over.

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

namespace tarrow::word_list {

// The world file's word for nothing: no words, no way, nobody.
inline constexpr std::string_view kNone = "None";
inline constexpr std::string_view kEnd = "end";

// Whether the list says that nothing is here.
inline bool HoldsNothing(std::span<const std::string> list) {
  return !list.empty() && list.front() == kNone;
}

// The room's words: those before the first "end"; none when the list holds
// nothing.
inline std::span<const std::string> Words(std::span<const std::string> list) {
  if (HoldsNothing(list)) return {};
  return list.first(
      static_cast<std::size_t>(std::find(list.begin(), list.end(), kEnd) - list.begin()));
}

// Whether a word is a marker, which nobody means to type.
inline bool IsMarker(std::string_view word) { return word == kNone || word == kEnd; }

}  // namespace tarrow::word_list
