#pragma once

// The identifiers of the rooms that the program itself names.

#include <string_view>

// The rooms the program itself names, by the identifiers of their records
// in the world file: where the day starts, where gates and scenery lead,
// where people stand and where things happen. Every other room exists only
// in the world file.
namespace tarrow::room {

// The first screen shows StartofGame; from then on the player is on the
// porch.
inline constexpr std::string_view kStartofGame = "StartofGame";
inline constexpr std::string_view kPorch = "Porch";
inline constexpr std::string_view kLivingRoom = "LivingRoom";
inline constexpr std::string_view kKitchen = "Kitchen";
inline constexpr std::string_view kBedroom = "Bedroom";
inline constexpr std::string_view kTheAttic = "TheAttic";
inline constexpr std::string_view kDriveway = "Driveway";
inline constexpr std::string_view kMomHouse = "MomHouse";
inline constexpr std::string_view kCountryside = "Countryside";
inline constexpr std::string_view kDowntownMain = "DowntownMain";
inline constexpr std::string_view kDowntownEast = "DowntownEast";
inline constexpr std::string_view kDowntownWest = "DowntownWest";
inline constexpr std::string_view kRestaurant = "Restaurant";
inline constexpr std::string_view kRestaurantParkingLot = "RestaurantParkingLot";
inline constexpr std::string_view kPawnShop = "PawnShop";
inline constexpr std::string_view kBlackMarket = "BlackMarket";
inline constexpr std::string_view kAlley = "Alley";
inline constexpr std::string_view kBackOfAlley = "BackOfAlley";
inline constexpr std::string_view kHideout = "Hideout";
inline constexpr std::string_view kBusstop = "Busstop";
inline constexpr std::string_view kPolicestation = "Policestation";
inline constexpr std::string_view kBank = "Bank";
inline constexpr std::string_view kFairgroundsParkingLot = "FairgroundsParkingLot";
inline constexpr std::string_view kEvacuatedParkingLot = "EvacuatedParkingLot";
inline constexpr std::string_view kFairgroundsFront = "FairgroundsFront";
inline constexpr std::string_view kEvacuatedFairGroundsFront = "EvacuatedFairGroundsFront";
inline constexpr std::string_view kFairgroundsHideout = "FairgroundsHideout";
inline constexpr std::string_view kIndianBurialGrounds = "IndianBurialGrounds";
inline constexpr std::string_view kIndianGravesite = "IndianGravesite";

// All of them: the world file must hold a record for each.
inline constexpr std::string_view kNamed[] = {kStartofGame,
                                              kPorch,
                                              kLivingRoom,
                                              kKitchen,
                                              kBedroom,
                                              kTheAttic,
                                              kDriveway,
                                              kMomHouse,
                                              kCountryside,
                                              kDowntownMain,
                                              kDowntownEast,
                                              kDowntownWest,
                                              kRestaurant,
                                              kRestaurantParkingLot,
                                              kPawnShop,
                                              kBlackMarket,
                                              kAlley,
                                              kBackOfAlley,
                                              kHideout,
                                              kBusstop,
                                              kPolicestation,
                                              kBank,
                                              kFairgroundsParkingLot,
                                              kEvacuatedParkingLot,
                                              kFairgroundsFront,
                                              kEvacuatedFairGroundsFront,
                                              kFairgroundsHideout,
                                              kIndianBurialGrounds,
                                              kIndianGravesite};

}  // namespace tarrow::room
