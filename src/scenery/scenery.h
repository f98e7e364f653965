#pragma once

#include "console/console_trio.h"

namespace tarrow {

// Using the fixed things of a room.
class Scenery {
 public:
  explicit Scenery(Console& console) : trio_(console) {}

 private:
  ConsoleTrio trio_;
};

}  // namespace tarrow
