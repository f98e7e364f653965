// The car: a menu at the stop street, then the trip to the chosen part of
// town. A trip costs the leg from where the car stands to the stop street
// plus the leg from there to the destination.

#include <cstddef>
#include <string>
#include <string_view>

#include "story/clock.h"
#include "world/rooms.h"
#include "world/world.h"

namespace tarrow {

namespace {

constexpr short kMenuRow = 2;
constexpr short kAfterMenuRow = 16;
// The longest answer kept; the rest of a longer line is dropped.
constexpr std::size_t kAnswerLength = 99;
constexpr int kHoursAtMom = 2;

// A place the car reaches: its leg to the stop street (the same both ways)
// and the menu letter that drives there (none for the evacuated lot, where
// the car can only be started).
struct Place {
  std::string_view room;
  int leg;
  char choice;
};

constexpr Place kPlaces[] = {
    {room::kDriveway, 5, 'e'},
    {room::kDowntownMain, 20, 'd'},
    {room::kFairgroundsParkingLot, 10, 'a'},
    {room::kCountryside, 25, 'c'},
    {room::kMomHouse, 25, 'b'},
    {room::kRestaurantParkingLot, 10, 'f'},
    {room::kEvacuatedParkingLot, 0, '\0'},
};

constexpr char kRestaurantChoice = 'f';

// The leg from a room to the stop street; 0 for a room the car is not at.
int StartingLeg(const std::string& room) {
  for (const Place& place : kPlaces) {
    if (place.room == room) return place.leg;
  }
  return 0;
}

// The place an answer chooses: its first character, lower case only; the
// restaurant only once the player has been invited there.
const Place* Chosen(const std::string& answer, bool restaurantKnown) {
  if (answer.empty() || answer[0] == '\0') return nullptr;
  char ch = answer[0];
  if (ch == kRestaurantChoice && !restaurantKnown) return nullptr;
  for (const Place& place : kPlaces) {
    if (place.choice == ch) return &place;
  }
  return nullptr;
}

}  // namespace

std::vector<std::string_view> World::CarRooms() {
  std::vector<std::string_view> rooms;
  for (const Place& place : kPlaces) rooms.push_back(place.room);
  return rooms;
}

bool World::CarIsHere(std::string_view room) {
  for (const Place& place : kPlaces) {
    if (place.room == room) return true;
  }
  return false;
}

std::vector<std::string_view> World::DriveDestinations() {
  std::vector<std::string_view> rooms;
  for (const Place& place : kPlaces) {
    if (place.choice != '\0') rooms.push_back(place.room);
  }
  return rooms;
}

void World::Drive(std::uint8_t& restaurantKnown, Clock& clock) {
  Console& console = *trio_.console;
  console.SetAttribute(kBrightGreen);
  const int startingLeg = StartingLeg(room_.identifier);
  const bool invited = restaurantKnown == 1;

  console.ClearScreen();
  clock.ShowWatch();

  const Place* destination = nullptr;
  while (destination == nullptr) {
    const bool menuShown = trio_.TryPlaceAt(0, kMenuRow);
    if (menuShown) {
      console.Write("You drive down the road a ways, stopping at the\n");
      console.Write("stop street with a few choices to make before proceeding.\n\n");
      console.Write("(a) Drive to the fair grounds.\n");
      console.Write("(b) Drive to your Mother's House\n");
      console.Write("(c) Drive to the country for a moment of clarity.\n");
      console.Write("(d) Drive into town.\n");
      console.Write("(e) Drive back Home.\n");
      if (invited) console.Write("(f) Drive to the restaurant.\n");
      console.Write("\n>> ");
    }
    driveAnswer_ = console.ReadLine().substr(0, kAnswerLength);
    console.ClearScreen();
    const bool placedAfter = trio_.TryPlaceAt(0, kAfterMenuRow);
    // An answer given while the screen could not be read is not taken:
    // the player may not have seen the menu.
    if (menuShown && placedAfter) destination = Chosen(driveAnswer_, invited);
    if (destination == nullptr && console.InputEnded()) {
      // Nobody is left to answer: the menu is left without driving, the
      // car stays where it is and no time passes.
      console.SetAttribute(kBrightWhite);
      return;
    }
  }

  SetRoom(std::string(destination->room));
  clock.AddMinutes(startingLeg + destination->leg);
  if (destination->room == room::kMomHouse) clock.AddHours(kHoursAtMom);
  console.SetAttribute(kBrightWhite);
}

}  // namespace tarrow
