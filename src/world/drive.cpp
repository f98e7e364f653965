// The car: a menu at the stop street, then the trip to the chosen part of
// town. A trip costs the leg from where the car stands to the stop street
// plus the leg from there to the destination.

#include <optional>
#include <string>
#include <string_view>

#include "story/rooms.h"
#include "world/world.h"

namespace tarrow {

namespace {

constexpr int kHoursAtMom = 2;

// A place the car reaches: its leg to the stop street (the same both ways),
// the menu letter that drives there and its line of the menu (none for the
// evacuated lot, where the car can only be started).
struct Place {
  std::string_view room;
  int leg;
  char choice;
  std::string_view menuLine = {};
};

constexpr Place kPlaces[] = {
    {room::kDriveway, 5, 'e', "(e) Drive back Home.\n"},
    {room::kDowntownMain, 20, 'd', "(d) Drive into town.\n"},
    {room::kFairgroundsParkingLot, 10, 'a', "(a) Drive to the fair grounds.\n"},
    {room::kCountryside, 25, 'c', "(c) Drive to the country for a moment of clarity.\n"},
    {room::kMomHouse, 25, 'b', "(b) Drive to your Mother's House\n"},
    {room::kRestaurantParkingLot, 10, 'f', "(f) Drive to the restaurant.\n"},
    {room::kEvacuatedParkingLot, 0, '\0'},
};

constexpr char kRestaurantChoice = 'f';

// The leg from a room to the stop street; 0 for a room the car is not at.
int StartingLeg(std::string_view room) {
  for (const Place& place : kPlaces) {
    if (place.room == room) return place.leg;
  }
  return 0;
}

// The place a menu letter drives to, if it is on offer.
const Place* Offered(char choice, bool restaurantKnown) {
  if (choice == '\0' || (choice == kRestaurantChoice && !restaurantKnown)) return nullptr;
  for (const Place& place : kPlaces) {
    if (place.choice == choice) return &place;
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

std::string World::DriveMenu(bool restaurantKnown) {
  std::string menu =
      "You drive down the road a ways, stopping at the\n"
      "stop street with a few choices to make before proceeding.\n\n";
  for (char choice = 'a'; choice <= kRestaurantChoice; ++choice) {
    if (const Place* place = Offered(choice, restaurantKnown)) menu += place->menuLine;
  }
  return menu + "\n>> ";
}

// Only the first character of the answer counts, lower case only.
std::optional<Trip> World::PlanTrip(std::string_view from, std::string_view answer,
                                    bool restaurantKnown) {
  const Place* place = answer.empty() ? nullptr : Offered(answer[0], restaurantKnown);
  if (place == nullptr) return std::nullopt;
  return Trip{.destination = place->room,
              .minutes = StartingLeg(from) + place->leg,
              .hours = place->room == room::kMomHouse ? kHoursAtMom : 0};
}

}  // namespace tarrow
