// The use and talk commands as a turn plays them, on the shipped data files:
// which of the telephone, the car, the items and the fixed things of a room
// answers, who can be talked to, and what it costs.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/game.h"
#include "present/screen_presenter.h"
#include "support/fixtures.h"
#include "support/game_day.h"

namespace tarrow {
namespace {

using testing::GameFilesDir;
using testing::MemoryConsole;
using testing::ProjectFile;
using testing::SetClock;

constexpr int kWholeScreenBlank = -1;
constexpr int kNoRowChecked = -2;

struct UseTalkCase {
  const char* name;
  const char* room;
  int h;
  int m;
  std::vector<int> flags;
  std::vector<std::string> typed;  // the command, then any answers it asks for
  bool asks;                       // a conversation or the driving menu waited for answers
  int minutes;                     // the time the turn cost
  const char* endRoom;
  int row;  // a row of the screen after the turn, or one of the constants above
  const char* text;
  int flagSet = -1;  // a flag the turn set
};

void PrintTo(const UseTalkCase& c, std::ostream* os) { *os << c.name; }

const char* const kDialTone = "All you here on the other end is the dial tone.";
const char* const kDialToneAfterTheCall = "All you hear on the other end is the dial tone.";

// Driving home: "use car", then e.
std::vector<std::string> DriveHome() { return {"use car", "e"}; }

std::vector<UseTalkCase> Cases() {
  return {
      // The telephone: while it rings (flag 9) and before it is answered
      // (flag 10), in the living room, any word starting with "phone".
      {"PhoneWhileRinging",
       "LivingRoom",
       9,
       30,
       {},
       {"use phone", "1", "1", ""},
       true,
       5,
       "LivingRoom",
       kNoRowChecked,
       "",
       flag::phoneAnswered},
      {"PhonebookCounts",
       "LivingRoom",
       9,
       40,
       {},
       {"use phonebook", "1", "1", ""},
       true,
       5,
       "LivingRoom",
       kNoRowChecked,
       "",
       flag::phoneAnswered},
      // Answered once: the word goes on to the items and the fixed things.
      {"SecondUseFallsThrough",
       "LivingRoom",
       9,
       35,
       {flag::phoneAnswered},
       {"use phone"},
       false,
       0,
       "LivingRoom",
       26,
       kDialToneAfterTheCall},
      {"PhoneBeforeItRings",
       "LivingRoom",
       9,
       25,
       {},
       {"use phone"},
       false,
       0,
       "LivingRoom",
       26,
       kDialTone},
      {"PhoneAfterItStopped",
       "LivingRoom",
       9,
       45,
       {},
       {"use phone"},
       false,
       0,
       "LivingRoom",
       26,
       kDialTone},
      {"PhoneHeardFromTheKitchen",
       "Kitchen",
       9,
       30,
       {},
       {"use phone"},
       false,
       0,
       "Kitchen",
       25,
       "You cannot use that!"},
      // The car, in each of the seven rooms where it stands, and elsewhere.
      {"CarOnTheDriveway",
       "Driveway",
       10,
       0,
       {},
       DriveHome(),
       true,
       10,
       "Driveway",
       kNoRowChecked,
       ""},
      {"CarDowntown",
       "DowntownMain",
       10,
       0,
       {},
       DriveHome(),
       true,
       25,
       "Driveway",
       kNoRowChecked,
       ""},
      {"CarAtTheFair",
       "FairgroundsParkingLot",
       10,
       0,
       {},
       DriveHome(),
       true,
       15,
       "Driveway",
       kNoRowChecked,
       ""},
      {"CarInTheCountry",
       "Countryside",
       10,
       0,
       {},
       DriveHome(),
       true,
       30,
       "Driveway",
       kNoRowChecked,
       ""},
      {"CarAtMothers", "MomHouse", 10, 0, {}, DriveHome(), true, 30, "Driveway", kNoRowChecked, ""},
      {"CarAtTheRestaurant",
       "RestaurantParkingLot",
       10,
       0,
       {},
       DriveHome(),
       true,
       15,
       "Driveway",
       kNoRowChecked,
       ""},
      {"CarAtTheEvacuatedLot",
       "EvacuatedParkingLot",
       10,
       0,
       {},
       DriveHome(),
       true,
       5,
       "Driveway",
       kNoRowChecked,
       ""},
      {"NoCarOnThePorch",
       "Porch",
       10,
       0,
       {},
       {"use car"},
       false,
       0,
       "Porch",
       25,
       "You cannot use that!"},
      {"NoCarInTheKitchen",
       "Kitchen",
       10,
       0,
       {},
       {"use car"},
       false,
       0,
       "Kitchen",
       25,
       "You cannot use that!"},
      // The officer walks the bus stop from eleven (flag 76).
      {"OfficerFromEleven",
       "Busstop",
       11,
       0,
       {},
       {"talk officer", ""},
       true,
       0,
       "Busstop",
       kNoRowChecked,
       ""},
      {"OfficerWordStartsTheTalk",
       "Busstop",
       12,
       0,
       {},
       {"talk officers", ""},
       true,
       0,
       "Busstop",
       kNoRowChecked,
       ""},
      // Once talked to, he refuses below the room, at no cost.
      {"OfficerOnlyOnce",
       "Busstop",
       11,
       0,
       {flag::officerTalked},
       {"talk officer"},
       false,
       0,
       "Busstop",
       26,
       "You have no reason to talk to him again."},
      {"NoOfficerBeforeEleven",
       "Busstop",
       10,
       55,
       {},
       {"talk officer"},
       false,
       0,
       "Busstop",
       kWholeScreenBlank,
       ""},
      {"NoOfficerElsewhere",
       "DowntownMain",
       12,
       0,
       {},
       {"talk officer"},
       false,
       0,
       "DowntownMain",
       kWholeScreenBlank,
       ""},
      // A wrong name: nothing said, no time.
      {"TalkToAWrongName",
       "Busstop",
       10,
       0,
       {},
       {"talk bob"},
       false,
       0,
       "Busstop",
       kWholeScreenBlank,
       ""},
      {"TalkToNobody", "Porch", 10, 0, {}, {"talk"}, false, 0, "Porch", kWholeScreenBlank, ""},
      // "None" stands for nobody in the world file; it is not a name.
      {"TalkToNoneWhileThePhoneRings",
       "LivingRoom",
       9,
       30,
       {},
       {"talk None"},
       false,
       0,
       "LivingRoom",
       kWholeScreenBlank,
       ""},
      {"TalkToNoneOnThePorch",
       "Porch",
       10,
       0,
       {},
       {"talk None"},
       false,
       0,
       "Porch",
       kWholeScreenBlank,
       ""},
      // A take that fails.
      {"TakeWhatIsNotHere",
       "Porch",
       10,
       0,
       {},
       {"take frogger"},
       false,
       0,
       "Porch",
       26,
       "What would that accomplish????"},
  };
}

class UseTalkTurnTest : public ::testing::TestWithParam<UseTalkCase> {
 protected:
  GameFilesDir files{ProjectFile("gamefiles/GameWorld.txt"), ProjectFile("gamefiles/Cmds.txt"),
                     ProjectFile("gamefiles/npc.txt")};
  MemoryConsole mc;
  ScreenPresenter presenter{mc.console};
  Game game{presenter, files.Path()};
};

TEST_P(UseTalkTurnTest, AnswersAndCosts) {
  const UseTalkCase& c = GetParam();
  game.LoadFiles();
  testing::StandIn(game, c.room);
  testing::SetTime(game, c.h, c.m);
  for (int number : c.flags) testing::SetFlags(game, {number}, 1);
  for (const std::string& line : c.typed) mc.io().Type(line + "\n");
  mc.io().Type("next turn\n");

  EXPECT_EQ(game.PlayTurn(), 0);

  // Everything typed for the turn was taken, and nothing more.
  EXPECT_EQ(mc.io().UnreadBursts(), 1);
  EXPECT_EQ(mc.io().Prompts().size() > 1, c.asks);
  const int minutes = c.h * 60 + c.m + c.minutes;
  EXPECT_EQ(game.CaptureDay().hour * 60 + game.CaptureDay().minute, minutes);
  EXPECT_EQ(game.CaptureDay().room, c.endRoom);
  if (c.row == kWholeScreenBlank) {
    for (int row = 0; row < kScreenHeight; ++row) {
      EXPECT_EQ(mc.screen().RowText(row), "") << "row " << row;
    }
  } else if (c.row >= 0) {
    EXPECT_EQ(mc.screen().RowText(c.row), c.text);
  }
  if (c.flagSet >= 0) {
    EXPECT_EQ(game.CaptureDay().flags[c.flagSet], 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Turns, UseTalkTurnTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarrow
