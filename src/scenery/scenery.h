#pragma once

#include <array>
#include <string_view>

#include "console/console_trio.h"

namespace tarrow {

// Using the fixed things of a room.
class Scenery {
 public:
  // Every word that the fixed things of a room answer to, spelled as the
  // world file must spell them (case matters).
  static constexpr std::array<std::string_view, 23> kKnownWords = {
      "newspaper", "Pipes", "pipes", "booth",  "toilet", "valve", "magazine", "mirror",
      "bus",       "ticketbooth", "that", "phone", "dumpster", "money", "xbox", "XBox",
      "Xbox",      "tv",    "TV",   "sign",  "bed",    "fridge", "chest"};

  explicit Scenery(Console& console) : trio_(console) {}

 private:
  ConsoleTrio trio_;
};

}  // namespace tarrow
