#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "items/catalogue.h"
#include "present/screen_presenter.h"
#include "story/clock.h"
#include "story/day.h"
#include "story/passages.h"
#include "story/room_status.h"
#include "support/fixtures.h"
#include "support/game_day.h"
#include "support/world_files.h"

namespace tarrow {
namespace {

using testing::GameFilesDir;
using testing::Lines;
using testing::MemoryConsole;
using testing::MorningRecord;
using testing::PlainRooms;
using testing::RoomRecord;
using testing::SetClock;
using testing::TrimRight;

// The first screen of the day and a room to stand in; every other room the
// tests name exists only as the player's current identifier.
const std::string kDayWorld = MorningRecord() +
                              RoomRecord({.name = "Porch",
                                          .exits = {"Hall", "None", "None", "None"},
                                          .description = "The porch.\n"}) +
                              PlainRooms({"Hideout", "BackOfAlley", "LivingRoom", "Driveway"});

constexpr std::string_view kDayCommands = "use 6\nwait 9\nquit 10\nrestart 13\n";

class DayTest : public ::testing::Test {
 protected:
  void SetUp() override { game.LoadFiles(); }

  void StandAt(const std::string& room, int h, int m) {
    testing::StandIn(game, room);
    testing::SetTime(game, h, m);
  }
  void SetFlags(const std::vector<int>& numbers) {
    for (int number : numbers) testing::SetFlags(game, {number}, 1);
  }
  testing::MemoryIo& io() { return mc.io(); }
  const Screen& screen() const { return mc.screen(); }

  MemoryConsole mc;
  GameFilesDir files{kDayWorld, kDayCommands};
  ScreenPresenter presenter{mc.console};
  Game game{presenter, files.Path()};
};

// ---------------------------------------------------------------------------
// The time windows at each turn (the windows themselves are tested on the
// clock's hour and minute alone, in time_windows_test)

TEST_F(DayTest, TimeWindowsFollowTheGamesClock) {
  StandAt("Porch", 9, 30);
  testing::SetFlags(game, {flag::scalperGone}, 1);
  io().Type("look\n");
  game.PlayTurn();
  EXPECT_EQ(game.CaptureDay().flags[flag::phoneRinging], 1);
  EXPECT_EQ(game.CaptureDay().flags[flag::scalperGone], 1);
  StandAt("Porch", 10, 30);
  io().Type("look\n");
  game.PlayTurn();
  EXPECT_EQ(game.CaptureDay().flags[flag::phoneRinging], 0);
  EXPECT_EQ(game.CaptureDay().flags[flag::scalperAtBusstop], 0) << "the scalper stays gone";
}

// ---------------------------------------------------------------------------
// ShowRoomStatus

struct Span {
  int row;
  int col;
  int length;
};

struct StatusCase {
  const char* name;
  const char* room;
  int h;
  int m;
  std::vector<int> flags;
  std::vector<std::pair<int, std::string>> rows;  // every other row stays empty
  std::vector<Span> highlights = {};
};

void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }

const std::string kDrunk = "A drunk is here.";
const std::string kBus = "A bus is there.";
const std::string kOfficer = "There is a police officer patroling up and down the busstop.";
const std::string kPhoneElsewhere = "You here your phone ringing in the Living Room.";
const std::vector<int> kAllThreeGiven = {flag::froggerGivenToBroker, flag::vaseGivenToBroker,
                                         flag::idolGivenToBroker};

std::vector<StatusCase> StatusCases() {
  return {
      {"PhoneAt930", "LivingRoom", 9, 30, {}, {{35, "The phone is ringing."}}},
      {"PhoneAt940", "LivingRoom", 9, 40, {}, {{35, "The phone is ringing."}}},
      {"PhoneSilentAt929", "LivingRoom", 9, 29, {}, {}},
      {"PhoneSilentAt941", "LivingRoom", 9, 41, {}, {}},
      {"PhoneAnswered", "LivingRoom", 9, 35, {flag::phoneAnswered}, {}},
      {"PhoneHeardInAttic", "TheAttic", 9, 35, {}, {{35, kPhoneElsewhere}}},
      {"PhoneHeardInKitchen", "Kitchen", 9, 30, {}, {{35, kPhoneElsewhere}}},
      {"PhoneHeardInBedroom", "Bedroom", 9, 40, {}, {{35, kPhoneElsewhere}}},
      {"PhoneAnsweredNotHeardInKitchen", "Kitchen", 9, 35, {flag::phoneAnswered}, {}},
      {"PhoneNotHeardOnPorch", "Porch", 9, 35, {}, {}},
      {"RoomNamesAreCaseSensitive", "livingroom", 9, 35, {}, {}},
      {"ScalperAndBusAtTen",
       "Busstop",
       10,
       0,
       {},
       {{35, "A shady looking man is here."}, {36, kBus}},
       {{35, 16, 3}}},
      {"ScalperAlone", "Busstop", 10, 5, {}, {{35, "A shady looking man is here."}}, {{35, 16, 3}}},
      {"ScalperGone", "Busstop", 10, 5, {flag::scalperGone}, {}},
      {"ScalperSoldThePass", "Busstop", 10, 5, {flag::busTourPassOwned}, {}},
      {"BusBreakdownAndOfficerAt1400",
       "Busstop",
       14,
       0,
       {},
       {{35, kBus}, {36, kOfficer}},
       {{36, 18, 8}}},
      {"OfficerOnlyAt1405", "Busstop", 14, 5, {}, {{36, kOfficer}}, {{36, 18, 8}}},
      {"OfficerFromEleven", "Busstop", 11, 0, {}, {{35, kBus}, {36, kOfficer}}, {{36, 18, 8}}},
      {"BusOnTheHourBeforeEleven", "Busstop", 9, 0, {}, {{35, kBus}}},
      {"EmptyBusstop", "Busstop", 9, 5, {}, {}},
      {"BuddyAt1100",
       "Restaurant",
       11,
       0,
       {},
       {{35, "Your buddy is quietly sitting in the booth."}},
       {{35, 5, 6}}},
      {"BuddyAt1130",
       "Restaurant",
       11,
       30,
       {},
       {{35, "Your buddy is quietly sitting in the booth."}},
       {{35, 5, 6}}},
      {"BuddyGoneAt1131", "Restaurant", 11, 31, {}, {}},
      {"DrunkWestAt905", "DowntownWest", 9, 5, {}, {{35, kDrunk}}},
      {"DrunkWestAt1355", "DowntownWest", 13, 55, {}, {{35, kDrunk}}},
      {"NoDrunkWestAt1000", "DowntownWest", 10, 0, {}, {}},
      {"DrunkMainAt1000", "DowntownMain", 10, 0, {}, {{35, kDrunk}}},
      {"DrunkMainAt1230", "DowntownMain", 12, 30, {}, {{35, kDrunk}}},
      {"DrunkMainAt1410", "DowntownMain", 14, 10, {}, {{35, kDrunk}}},
      {"DrunkMainAt1620", "DowntownMain", 16, 20, {}, {{35, kDrunk}}},
      {"NoDrunkMainAt1100", "DowntownMain", 11, 0, {}, {}},
      {"DrunkEastAt1100", "DowntownEast", 11, 0, {}, {{35, kDrunk}}},
      {"DrunkEastAt1520", "DowntownEast", 15, 20, {}, {{35, kDrunk}}},
      {"NoDrunkEastAt1200", "DowntownEast", 12, 0, {}, {}},
      {"PawnGateOpens",
       "PawnShop",
       12,
       10,
       kAllThreeGiven,
       {{35, "The owner gives you a very odd smirk. Then a buzzer goes"},
        {36, "off, and the owner opens the gate to the south, allowing"},
        {37, "you to enter the back of the pawn shop."}}},
      {"PawnGateWithoutFrogger",
       "PawnShop",
       12,
       10,
       {flag::vaseGivenToBroker, flag::idolGivenToBroker},
       {}},
      {"PawnGateWithoutVase",
       "PawnShop",
       12,
       10,
       {flag::froggerGivenToBroker, flag::idolGivenToBroker},
       {}},
      {"PawnGateWithoutIdol",
       "PawnShop",
       12,
       10,
       {flag::froggerGivenToBroker, flag::vaseGivenToBroker},
       {}},
      {"AuctionAtNoon",
       "FairgroundsFront",
       12,
       0,
       {},
       {{35, "You see an auctioneer, rambling off items for the many patrons to"},
        {36, "to bid on... Maybe you should do some bidding."}},
       {{35, 11, 10}}},
      {"AuctionAttended", "FairgroundsFront", 12, 0, {flag::auctionAttended}, {}},
      {"JugglersAtOne",
       "FairgroundsFront",
       13,
       0,
       {},
       {{35, "5 Jugglers are performing for the crowd. Flaming rings, dangerours"},
        {36, "knifes, and other forms of objects are getting thrown back and forth."},
        {37, "You watch for a moment and wonder what would happen if they missed."}}},
      {"SpeakerAtTwo",
       "FairgroundsFront",
       14,
       0,
       {},
       {{35, "You see a man on stage running back and forth giving everyone a pep talk."},
        {36, "Everyone seems really happy and entertained by this man.  You see a pamphlet"},
        {37, "saying that this is motivator of motivators, Bevan Sotto-Rille."}},
       {{36, 68, 8}}},
      {"WaxDemoAtThree",
       "FairgroundsFront",
       15,
       59,
       {},
       {{35, "You walk into the room and see people gathered around a man."},
        {36, "You see a post saying 'WAX-O-MATIC DEMO!'  The man the people"},
        {37, "are gathered around is apparently the local genius Vesh Marlo."},
        {38, "There is a box of wax-o-matic samples on the table next to you."}},
       {{36, 10, 5}}},
      {"GameMakersAtFour",
       "FairgroundsFront",
       16,
       20,
       {},
       {{35, "There are all kinds of systems lined up in the room.  People of"},
        {36, "all types are playing games.  To your amazement, you see the two"},
        {37, "people who made your favorite game, Blimp Brawlz. You are excited"},
        {38, "as you walk up to Orvel Tamsin and Pell Durrow.  A game lies"},
        {39, "on the table next to them."}}},
      {"QuietFairAtEleven", "FairgroundsFront", 11, 0, {}, {}},
      {"KeysOnTheTable", "Hideout", 16, 0, {}, {{35, "A set of keys lay on the table."}}},
      {"KeysTaken", "Hideout", 16, 20, {flag::keysTaken}, {}},
      {"HideoutEmptyBeforeTheShotgun", "Hideout", 15, 39, {}, {}},
      {"HideoutEmptyAfterTheKnife", "Hideout", 16, 41, {}, {}},
      {"AlleyQuietAt1644", "BackOfAlley", 16, 44, {}, {}},
      {"AlleyGunmanFindsNoGun", "BackOfAlley", 16, 50, {flag::gunTaken}, {}},
  };
}

// Who and what is in the room, as the turn finds it and the screen shows it.
class StatusTest : public DayTest, public ::testing::WithParamInterface<StatusCase> {
 protected:
  void ShowStatus(const StatusCase& c) {
    StoryFlags flags;
    for (int number : c.flags) flags[number] = 1;
    UpdateTimeFlags(c.h, c.m, flags);
    presenter.ShowStatus(RoomStatusAt(c.room, flags));
  }
};

TEST_P(StatusTest, ShowsTheRoomsLinesFromRow35) {
  const StatusCase& c = GetParam();
  ShowStatus(c);

  for (int row = 30; row < kScreenHeight; ++row) {
    auto it =
        std::find_if(c.rows.begin(), c.rows.end(), [row](const auto& r) { return r.first == row; });
    std::string expected = it == c.rows.end() ? "" : it->second;
    ASSERT_EQ(screen().RowText(row), expected) << "row " << row;
    for (int col = 0; col < static_cast<int>(expected.size()); ++col) {
      bool highlighted = std::any_of(c.highlights.begin(), c.highlights.end(), [&](Span s) {
        return s.row == row && col >= s.col && col < s.col + s.length;
      });
      EXPECT_EQ(screen().At(col, row).attr, highlighted ? kBrightWhite : kBrightGreen)
          << "row " << row << " column " << col;
    }
  }
  // Nobody died: no pause, nothing read.
  EXPECT_TRUE(io().Pauses().empty());
  EXPECT_TRUE(io().Prompts().empty());
}

// The rows below the prompt may still hold an earlier answer: each status
// line blanks the rest of its row (in the status colour), so nothing of it
// runs on after the line.
TEST_P(StatusTest, EachLineBlanksTheRestOfItsRow) {
  const StatusCase& c = GetParam();
  mc.console.SetAttribute(kYellow);
  for (int row = 35; row < 45; ++row) {
    mc.console.SetCursor(Coord{0, static_cast<short>(row)});
    mc.console.Write(std::string(kScreenWidth - 1, '#'));
  }
  ShowStatus(c);
  for (const auto& [row, text] : c.rows) {
    EXPECT_EQ(screen().RowText(row), text) << "row " << row;
    EXPECT_EQ(screen().At(kScreenWidth - 2, row), (Cell{' ', kBrightGreen})) << "row " << row;
  }
  if (c.rows.empty()) {
    // Nothing to show: the rows are left as they were.
    EXPECT_EQ(screen().RowText(35), std::string(kScreenWidth - 1, '#'));
  }
}

INSTANTIATE_TEST_SUITE_P(Rooms, StatusTest, ::testing::ValuesIn(StatusCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DayTest, StatusLinesLeaveTheAttributeGreen) {
  StoryFlags flags;
  UpdateTimeFlags(10, 0, flags);
  presenter.ShowStatus(RoomStatusAt("Busstop", flags));
  EXPECT_EQ(mc.console.CurrentAttribute(), kBrightGreen);
}

// ---------------------------------------------------------------------------
// Deaths

struct DeathCase {
  const char* name;
  const char* room;
  int h;
  int m;
  std::string first;
  std::string second;
  std::string sound;
  std::string_view passage;
};

void PrintTo(const DeathCase& c, std::ostream* os) { *os << c.name; }

std::vector<DeathCase> DeathCases() {
  const std::string knife1 = "A dumb-looking man holding a knife is here.\n";
  const std::string knife2 = "What the HELL!!\n";
  const std::string shotgun1 = "A smart-looking man with a shotgun stands there.\n";
  const std::string shotgun2 = "WHAT! How the hell did you get in here?\n";
  const std::string alley1 = "A dumb-looking man pulls a sawed off out of the dumpster.\n";
  const std::string alley2 = "DIE!!\n";
  return {
      {"KnifeAt1630", "Hideout", 16, 30, knife1, knife2, "STAB!\n", passages::kDeathKnife},
      {"KnifeAt1635", "Hideout", 16, 35, knife1, knife2, "STAB!\n", passages::kDeathKnife},
      {"KnifeAt1640", "Hideout", 16, 40, knife1, knife2, "STAB!\n", passages::kDeathKnife},
      {"ShotgunAt1540", "Hideout", 15, 40, shotgun1, shotgun2, "HA HA HA!!! BOOM!!! CHIK-CHIK\n",
       passages::kDeathShotgun},
      {"ShotgunAt1545", "Hideout", 15, 45, shotgun1, shotgun2, "HA HA HA!!! BOOM!!! CHIK-CHIK\n",
       passages::kDeathShotgun},
      {"ShotgunAt1559", "Hideout", 15, 59, shotgun1, shotgun2, "HA HA HA!!! BOOM!!! CHIK-CHIK\n",
       passages::kDeathShotgun},
      {"AlleyAt1645", "BackOfAlley", 16, 45, alley1, alley2, "BANG!!! CHIK-CHIK\n\n",
       passages::kDeathBackOfAlley},
      {"AlleyAt1650", "BackOfAlley", 16, 50, alley1, alley2, "BANG!!! CHIK-CHIK\n\n",
       passages::kDeathBackOfAlley},
      {"AlleyAt1655", "BackOfAlley", 16, 55, alley1, alley2, "BANG!!! CHIK-CHIK\n\n",
       passages::kDeathBackOfAlley},
  };
}

class DeathTest : public DayTest, public ::testing::WithParamInterface<DeathCase> {
 protected:
  void SetUp() override {
    DayTest::SetUp();
    io().RecordFrames(true);
    // A day's worth of progress that the death wipes out.
    SetFlags({flag::froggerTakenFromBox, flag::keysTaken, flag::pillsTaken, flag::scalperGone,
              flag::restaurantKnown});
    testing::Carry(game, {1});
    testing::Carry(game, {2});
    testing::SetMoney(game, 73.25f);
    io().Type("\n");
    io().Type("look\n");
    io().Type("after\n");
  }
};

// The turn's screen finds the killer: his beats, the death, and the
// morning's screen before the prompt.
TEST_P(DeathTest, KillerBeatsPassageDiedAndMorningAgain) {
  const DeathCase& c = GetParam();
  StandAt(c.room, c.h, c.m);
  game.PlayTurn();

  // Three beats of 400 ms, each followed by the sound, then two seconds.
  ASSERT_EQ(io().Pauses(), (std::vector<int>{400, 400, 400, 2000}));
  // Four pauses, the wait for Enter and the morning's prompt.
  ASSERT_EQ(io().Frames().size(), 6u);
  const std::string soundText = TrimRight(Lines(c.sound)[0]);
  const int soundStep = static_cast<int>(std::count(c.sound.begin(), c.sound.end(), '\n'));
  for (int beat = 0; beat < 4; ++beat) {
    const Screen& frame = io().Frames()[static_cast<std::size_t>(beat)];
    EXPECT_EQ(frame.RowText(35), TrimRight(Lines(c.first)[0])) << "pause " << beat;
    EXPECT_EQ(frame.RowText(36), TrimRight(Lines(c.second)[0])) << "pause " << beat;
    EXPECT_EQ(frame.At(0, 35).attr, kBrightGreen);
    for (int sound = 0; sound < 3; ++sound) {
      int row = 37 + sound * soundStep;
      EXPECT_EQ(frame.RowText(row), sound < beat ? soundText : "")
          << "pause " << beat << " sound " << sound;
      if (sound < beat) {
        EXPECT_EQ(frame.At(0, row).attr, kBrightGreen);
      }
    }
  }

  // The death scene: the passage from the top, in green; the prompt at 42.
  ASSERT_EQ(io().Prompts().size(), 2u);
  const Screen& scene = io().Prompts()[0];
  const std::vector<std::string> lines = Lines(c.passage);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(scene.RowText(static_cast<int>(i)), TrimRight(lines[i])) << "line " << i;
    EXPECT_EQ(scene.At(0, static_cast<int>(i)).attr, kBrightGreen) << "line " << i;
  }
  for (int row = static_cast<int>(lines.size()); row < 42; ++row) {
    EXPECT_EQ(scene.RowText(row), "") << "row " << row;
  }
  EXPECT_EQ(scene.RowText(42), "You DIED!!!!");
  EXPECT_EQ(scene.RowText(43), "Press <ENTER>...");

  // Enter was taken, and only that.
  EXPECT_EQ(io().UnreadBursts(), 1);

  // The morning again, drawn with the watch.
  const Screen& morning = io().Prompts()[1];
  EXPECT_EQ(game.CaptureDay().hour, 9);
  EXPECT_EQ(game.CaptureDay().minute, 0);
  EXPECT_EQ(morning.RowText(0), "[ Porch ]");
  EXPECT_EQ(morning.RowText(3), "Morning on the porch. The day starts over.");
  EXPECT_EQ(morning.Text(0, 21, 26), " Your watch says: 9:00 am ");
  EXPECT_EQ(morning.At(0, 21).attr, kBlackOnRed);
  EXPECT_EQ(game.CaptureDay().room, "Porch");
  for (int n = 0; n < flag::restaurantKnown; ++n) {
    EXPECT_EQ(game.CaptureDay().flags[n], 0) << "flag " << n;
  }
  EXPECT_EQ(game.CaptureDay().flags[flag::restaurantKnown], 1);
  EXPECT_EQ(game.CaptureDay().backpack.empty(), true);
  EXPECT_EQ(game.CaptureDay().money, 500.0f);
  // Nothing more of the dead man's room is shown.
  for (int row = 35; row < 49; ++row) {
    EXPECT_EQ(morning.RowText(row), "") << "row " << row;
  }
}

INSTANTIATE_TEST_SUITE_P(Killers, DeathTest, ::testing::ValuesIn(DeathCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The keys still lie on the table at 16:30, but the knife comes first and
// the morning after has no keys to show.
TEST_F(DayTest, KnifeAt1630HidesTheKeys) {
  io().RecordFrames(true);
  io().Type("\n");
  StandAt("Hideout", 16, 30);
  game.PlayTurn();
  std::vector<Screen> seen = io().Frames();
  seen.push_back(screen());
  ASSERT_GT(seen.size(), 1u);  // the death did run
  for (const Screen& shown : seen) {
    for (int row = 0; row < kScreenHeight; ++row) {
      EXPECT_EQ(shown.RowText(row).find("A set of keys"), std::string::npos) << row;
    }
  }
}

TEST_F(DayTest, DeathWhenTheInputHasEndedStillStartsTheDayAgain) {
  io().Type("");  // the input ends
  StandAt("BackOfAlley", 16, 55);
  EXPECT_EQ(game.PlayTurn(), 1);
  EXPECT_TRUE(mc.console.InputEnded());
  EXPECT_EQ(game.CaptureDay().hour, 9);
  EXPECT_EQ(game.CaptureDay().room, "Porch");
  EXPECT_EQ(game.CaptureDay().flags[flag::playerDied], 0);
}

// Enter pressed while the killer strikes is not taken for the death
// scene's Enter: the scene waits for a fresh one.
TEST_F(DayTest, EnterTypedDuringTheBeatsIsNotTheDeathScenesAnswer) {
  struct Killer {
    const char* room;
    int h;
    int m;  // five minutes before he strikes
  };
  for (const Killer& k :
       {Killer{"Hideout", 16, 25}, Killer{"Hideout", 15, 35}, Killer{"BackOfAlley", 16, 40}}) {
    MemoryConsole console;
    ScreenPresenter screen(console.console);
    Game fresh(screen, files.Path());
    fresh.LoadFiles();
    testing::StandIn(fresh, k.room);
    testing::SetTime(fresh, k.h, k.m);
    console.io().Type("wait\n\n");  // the wait, then Enter while the beats run
    console.io().Type("\n");
    console.io().Type("look\n");
    fresh.PlayTurn();
    fresh.PlayTurn();
    ASSERT_EQ(console.io().Prompts().size(), 3u) << k.room;
    EXPECT_EQ(console.io().Prompts()[1].RowText(42), "You DIED!!!!") << k.room;
    EXPECT_EQ(console.io().UnreadBursts(), 0) << k.room;
    EXPECT_EQ(fresh.CaptureDay().hour, 9);
  }
}

// A transcript holds what the player saw while the killer struck, though
// the screen was cleared without a wait.
TEST_F(DayTest, TranscriptOfADeathHoldsTheKillerAndEveryBeat) {
  testing::TranscriptConsole tc("\n");
  ScreenPresenter screen(tc.console());
  Game fresh(screen, files.Path());
  fresh.LoadFiles();
  testing::StandIn(fresh, "Hideout");
  testing::SetTime(fresh, 15, 40);
  fresh.PlayTurn();
  tc.End();
  const std::string out = tc.Output();
  const std::string killer =
      "A smart-looking man with a shotgun stands there.\n"
      "WHAT! How the hell did you get in here?\n"
      "HA HA HA!!! BOOM!!! CHIK-CHIK\n"
      "HA HA HA!!! BOOM!!! CHIK-CHIK\n"
      "HA HA HA!!! BOOM!!! CHIK-CHIK\n";
  const std::size_t at = out.find(killer);
  ASSERT_NE(at, std::string::npos) << out;
  EXPECT_EQ(out.find("A smart-looking man", at + 1), std::string::npos);  // once
  const std::size_t died = out.find("You DIED!!!!");
  ASSERT_NE(died, std::string::npos);
  EXPECT_LT(at, died);
  EXPECT_NE(out.find(TrimRight(Lines(passages::kDeathShotgun)[0])), std::string::npos);
}

// The whole turn: the death runs inside it, and the turn goes on with the
// new morning's wallet and prompt.
TEST_F(DayTest, DeathInsideATurnGoesOnToTheMorningPrompt) {
  StandAt("Hideout", 16, 35);
  testing::SetMoney(game, 10.0f);
  io().Type("\n");
  io().Type("wait\n");
  EXPECT_EQ(game.PlayTurn(), 0);
  ASSERT_EQ(io().Prompts().size(), 2u);
  EXPECT_EQ(io().Prompts()[0].RowText(42), "You DIED!!!!");
  const Screen& prompt = io().Prompts()[1];
  EXPECT_EQ(prompt.RowText(0), "[ Porch ]");
  EXPECT_EQ(prompt.Text(0, 21, 26), " Your watch says: 9:00 am ");
  EXPECT_EQ(prompt.Text(63, 21, 17), " Wallet: $500.00 ");
  EXPECT_EQ(prompt.Text(0, 22, 3), ">> ");
  EXPECT_EQ(game.CaptureDay().hour, 9);
  EXPECT_EQ(game.CaptureDay().minute, 5);
}

// ---------------------------------------------------------------------------
// CheckEndOfDay

struct EndOfDayCase {
  const char* name;
  int h;
  int m;
  bool died;
  bool endingTold;
};

void PrintTo(const EndOfDayCase& c, std::ostream* os) { *os << c.name; }

std::vector<EndOfDayCase> EndOfDayCases() {
  std::vector<EndOfDayCase> cases = {
      {"FivePm", 17, 0, false, true},       {"SixPm", 18, 5, false, true},
      {"Midnight", 24, 0, false, true},     {"PastMidnight", 1, 0, false, true},
      {"EarlyMorning", 8, 55, false, true}, {"DyingAtNoon", 12, 0, true, false},
      {"DyingAtFive", 17, 0, true, false},
  };
  static const char* const kHours[] = {"Nine", "Ten", "Eleven", "Twelve",
                                       "One",  "Two", "Three",  "Four"};
  for (int h = 9; h <= 16; ++h) {
    cases.push_back({kHours[h - 9], h, 0, false, false});
    cases.push_back({kHours[h - 9], h, 59, false, false});
  }
  return cases;
}

class EndOfDayTest : public DayTest, public ::testing::WithParamInterface<EndOfDayCase> {};

// The first step of a turn: at the ending's hours the ending is told (here
// the porch's, which starts the day again) before the turn's screen; a
// dying player only has the screen cleared.
TEST_P(EndOfDayTest, EndingOnlyPastFiveOrPastMidnight) {
  const EndOfDayCase& c = GetParam();
  StandAt("Porch", c.h, c.m);
  if (c.died) testing::SetFlags(game, {flag::playerDied}, 1);
  mc.console.SetCursor(Coord{0, 30});
  mc.console.Write("before the check");
  io().Type("\n");

  game.PlayTurn();

  const bool cleared = c.h >= 17 || c.h < 9 || c.died;
  const std::size_t told = c.endingTold ? 1 : 0;
  ASSERT_GE(io().Prompts().size(), told + 1);
  // The turn's prompt.
  EXPECT_EQ(io().Prompts()[told].RowText(30), cleared ? "" : "before the check");
  if (c.endingTold) {
    // The porch, nothing taken: the evening news of two robbers.
    EXPECT_EQ(io().Prompts()[0].RowText(0), TrimRight(Lines(passages::kEndings[4])[0]));
    EXPECT_EQ(game.CaptureDay().hour, 9);
    EXPECT_EQ(game.CaptureDay().minute, 0);
    EXPECT_EQ(game.CaptureDay().room, "Porch");
  } else {
    // Nothing told, nothing changed: the Enter was the turn's command (and,
    // past five, the answer is held for the ending at the next turn).
    EXPECT_EQ(io().Prompts().size(), c.h >= 17 ? 2u : 1u);
    EXPECT_EQ(io().Prompts()[0].RowText(0), "[ Porch ]");
    EXPECT_EQ(game.CaptureDay().hour, c.h);
    EXPECT_EQ(game.CaptureDay().minute, c.m);
    EXPECT_EQ(game.CaptureDay().flags[flag::playerDied], c.died ? 1 : 0);
    EXPECT_EQ(game.CaptureDay().room, "Porch");
  }
}

INSTANTIATE_TEST_SUITE_P(Clock, EndOfDayTest, ::testing::ValuesIn(EndOfDayCases()),
                         [](const auto& info) {
                           return std::string(info.param.name) + "_" + std::to_string(info.param.m);
                         });

// ---------------------------------------------------------------------------
// The turn loop and the end of the day

// How the clock gets past five: by a last five-minute command, or by a
// command that costs hours at once (the drive to mother's house and the
// visit there).
struct PastFiveCase {
  const char* name;
  const char* room;
  int h;
  int m;
  std::vector<std::string> typed;  // the lines of the day's last command
  int endH;
  int endM;
  int answerRow;       // where the command's answer stands, or -1
  const char* answer;  // what it says
};

void PrintTo(const PastFiveCase& c, std::ostream* os) { *os << c.name; }

class PastFiveTest : public DayTest, public ::testing::WithParamInterface<PastFiveCase> {};

TEST_P(PastFiveTest, TheTurnFinishesAndTheEndingStartsTheNextOne) {
  const PastFiveCase& c = GetParam();
  StandAt(c.room, c.h, c.m);
  for (const std::string& line : c.typed) io().Type(line + "\n");
  io().Type("\n");      // Enter after reading the command's answer
  io().Type("\n");      // Enter after the ending
  io().Type("wait\n");  // the first command of the new day
  const std::string endingFirstLine = TrimRight(Lines(passages::kEndings[4])[0]);

  EXPECT_EQ(game.PlayTurn(), 0);
  // The command ran to its end, and its answer was held on screen until
  // Enter; nothing of the ending yet.
  EXPECT_EQ(game.CaptureDay().hour, c.endH);
  EXPECT_EQ(game.CaptureDay().minute, c.endM);
  ASSERT_EQ(io().Prompts().size(), c.typed.size() + 1);
  const Screen& held = io().Prompts()[c.typed.size()];
  if (c.answerRow >= 0) {
    EXPECT_EQ(held.RowText(c.answerRow), c.answer);
  }
  EXPECT_EQ(held.RowText(45), "Five o'clock has come. Press <ENTER>...");
  EXPECT_EQ(held.At(0, 45).attr, kBrightWhite);
  // The watch stands beside the answer, at the time the command took it to.
  EXPECT_EQ(held.Text(0, 21, 26), " Your watch says: " + Clock::Text(c.endH, c.endM) + " ");
  for (int row = 0; row < kScreenHeight; ++row) {
    EXPECT_NE(held.RowText(row), endingFirstLine) << "row " << row;
    EXPECT_NE(screen().RowText(row), endingFirstLine) << "row " << row;
  }

  EXPECT_EQ(game.PlayTurn(), 0);
  // The next wait after the command was the ending's, before any prompt.
  ASSERT_EQ(io().Prompts().size(), c.typed.size() + 3);
  const Screen& ending = io().Prompts()[c.typed.size() + 1];
  EXPECT_EQ(ending.RowText(0), endingFirstLine);
  EXPECT_EQ(ending.Text(0, 45, 16), "Press <ENTER>...");
  EXPECT_NE(ending.Text(0, 22, 3), ">> ");
  const Screen& morning = io().Prompts()[c.typed.size() + 2];
  EXPECT_EQ(morning.RowText(0), "[ Porch ]");
  EXPECT_EQ(morning.Text(0, 21, 26), " Your watch says: 9:00 am ");
  EXPECT_EQ(game.CaptureDay().hour, 9);
  EXPECT_EQ(game.CaptureDay().minute, 5);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, PastFiveTest,
    ::testing::Values(
        PastFiveCase{"LastWait", "Porch", 16, 55, {"wait"}, 17, 0, 25, "5 minutes have passed."},
        PastFiveCase{"HoursAtOnce", "Driveway", 14, 40, {"use car", "b"}, 17, 10, -1, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The status lines come after the watch, the wallet after them.
TEST_F(DayTest, TurnShowsStatusBetweenWatchAndWallet) {
  StandAt("LivingRoom", 9, 30);
  io().Type("wait\n");
  EXPECT_EQ(game.PlayTurn(), 0);
  ASSERT_EQ(io().Prompts().size(), 1u);
  const Screen& prompt = io().Prompts()[0];
  EXPECT_EQ(prompt.RowText(35), "The phone is ringing.");
  EXPECT_EQ(prompt.At(0, 35).attr, kBrightGreen);
  EXPECT_EQ(prompt.Text(0, 21, 26), " Your watch says: 9:30 am ");
  EXPECT_EQ(prompt.Text(63, 21, 17), " Wallet: $500.00 ");
  EXPECT_EQ(game.CaptureDay().flags[flag::phoneRinging], 1);
}

// ---------------------------------------------------------------------------
// The rules alone, without a console: who is in the room, who killed the
// player, whether the day has ended.

StoryFlags FlagsAt(int h, int m, std::initializer_list<int> set = {}) {
  StoryFlags flags;
  for (int number : set) flags[number] = 1;
  UpdateTimeFlags(h, m, flags);
  return flags;
}

std::vector<std::string_view> Texts(const RoomStatus& status) {
  std::vector<std::string_view> texts;
  for (const StatusRow* row : status.rows) texts.push_back(row->text);
  return texts;
}

TEST(RoomStatusRule, RowsInTheirOrderAndAKillerLast) {
  const RoomStatus bus = RoomStatusAt("Busstop", FlagsAt(14, 0));
  ASSERT_EQ(bus.rows.size(), 2u);
  EXPECT_EQ(bus.rows[0]->text, "A bus is there.");
  EXPECT_NE(bus.rows[1]->text.find("police {officer }"), std::string_view::npos);
  EXPECT_EQ(bus.killer, nullptr);

  // At 16:30 the keys lie on the table, but the knife comes first.
  const RoomStatus knife = RoomStatusAt("Hideout", FlagsAt(16, 30));
  ASSERT_NE(knife.killer, nullptr);
  EXPECT_EQ(Texts(knife), std::vector<std::string_view>{knife.killer->text});
  EXPECT_EQ(knife.killer->deathSound, "STAB!\n");
  EXPECT_EQ(knife.killer->deathPassage, passages::kDeathKnife);

  EXPECT_TRUE(RoomStatusAt("Hideout", FlagsAt(16, 41)).rows.empty());
  EXPECT_EQ(RoomStatusAt("BackOfAlley", FlagsAt(16, 50, {flag::gunTaken})).killer, nullptr);
  EXPECT_EQ(RoomStatusAt("BackOfAlley", FlagsAt(16, 50)).killer->deathPassage,
            passages::kDeathBackOfAlley);
  EXPECT_EQ(RoomStatusAt("Hideout", FlagsAt(15, 40)).killer->deathPassage, passages::kDeathShotgun);
}

// The alley gunman waits up to five; at five the ending comes first.
TEST(RoomStatusRule, TheAlleyGunmanWaitsUntilFive) {
  ASSERT_NE(RoomStatusAt("BackOfAlley", FlagsAt(17, 0)).killer, nullptr);
  EXPECT_EQ(RoomStatusAt("BackOfAlley", FlagsAt(17, 0)).killer->deathPassage,
            passages::kDeathBackOfAlley);
  EXPECT_EQ(RoomStatusAt("Hideout", FlagsAt(12, 0)).killer, nullptr);  // nobody there at noon
}

TEST(DayHasEndedRule, FivePmPastMidnightOrADeath) {
  Clock clock;
  EXPECT_FALSE(DayHasEnded(clock, StoryFlags{}));
  EXPECT_TRUE(DayHasEnded(clock, FlagsAt(9, 0, {flag::playerDied})));
  ASSERT_TRUE(SetClock(clock, 16, 55));
  EXPECT_FALSE(DayHasEnded(clock, StoryFlags{}));
  clock.AddMinutes(5);
  EXPECT_TRUE(DayHasEnded(clock, StoryFlags{}));
  ASSERT_TRUE(SetClock(clock, 1, 0));
  EXPECT_TRUE(DayHasEnded(clock, StoryFlags{}));
}

}  // namespace
}  // namespace tarrow
