#include "story/endings.h"

#include <array>

#include "story/passages.h"
#include "story/rooms.h"

namespace tarrow {

namespace {

// What follows each ending, in the order of passages::kEndings: the bank
// first (neither, pills, gun, both), then home (the same order).
constexpr std::array<Aftermath, 8> kAftermaths = {
    Aftermath::kRestart, Aftermath::kRestart, Aftermath::kCredits,   Aftermath::kEpilogue,
    Aftermath::kRestart, Aftermath::kRestart, Aftermath::kNoCredits, Aftermath::kEpilogue,
};

}  // namespace

std::optional<Ending> EndingFor(std::string_view room, const StoryFlags& flags) {
  if (!flags.IsClear(flag::playerDied)) return std::nullopt;
  const bool inBank = room == room::kBank;
  const std::size_t ending = (inBank ? 0 : 4) + (flags.IsSet(flag::gunTaken) ? 2 : 0) +
                             (flags.IsSet(flag::pillsTaken) ? 1 : 0);
  return Ending{passages::kEndings[ending], kAftermaths[ending]};
}

}  // namespace tarrow
