// The sample set's hot-seat game ("GData\HOTSEAT.VKG"): the exercise at turn 1 played by two
// people at one machine, countries 1 and 4, each with its corps deployed round its own HQ, no
// computer country. Country 4's HQ lies a few turns from country 1's, so that capturing it wins
// the map. Country 1 also has the pieces the exercise itself cannot lend its army (its corps are
// the campaign's starting army): a gun with the multi-attack of the scatter warhead and an air
// transport on its airport, with an infantry troop beside it to board it, and a forward airfield
// across the river by country 4's HQ, where the transport may put it down. Written with the game's
// own writer of saved games.
#pragma once

#include <string>

bool WriteHotSeatSave(const std::string& program_folder);

// The places the tests look for.
namespace hotseat {
constexpr const char* kFileName = "HOTSEAT.VKG";
constexpr int kFirst = 1;
constexpr int kSecond = 4;
constexpr int kSecondCorps = 3;
constexpr int kSecondHqX = 17, kSecondHqY = 31;
constexpr int kSecondFunds = 2000;
constexpr int kForwardAirportX = 17, kForwardAirportY = 34;
}  // namespace hotseat
