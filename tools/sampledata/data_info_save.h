// The sample set's saved game of the information windows ("GData\INFO.VKG") and what it needs
// of the base data: 64 invented technologies and weapon types armed in more than one set.
#pragma once

#include <string>

// Technologies 12 to 63 after the campaign's own, with invented names, kinds, levels, effects
// and part icons; technology 63 has a name of 20 bytes, long enough for the smaller letters of
// the technology notice and no longer than its name box holds in them.
constexpr int kInventedTechnologyCount = 64;
void AddInventedTechnologies();
// The attacker gets a second armed set in set 2 (sets 0 and 2 only); the warship one in each of
// sets 1, 2 and 3 (all four).
void AddArmamentSets();
// The exercise at turn 6, built on the exercise map (BuildMap): three countries' statistics,
// country 3 allied with the player, 61 of the 64 technologies acquired, a transport carrying two
// of its four places, a modified weapon with three technologies, troops of the weapons armed in
// sets 0 and 2 and in all four, a troop with seven abilities and a skill, a troop on a supply
// base, fuel at 29 and 30 percent, levels 1 to 10, and a corps name of 19 bytes. Written with
// the game's own writer of saved games.
bool WriteInfoSave(const std::string& program_folder);

// The places the tests look for.
namespace info_save {
constexpr int kTurn = 6;
constexpr int kAlly = 3;
constexpr int kMissingTechs[3] = {7, 30, 55};
constexpr int kTransport = 700;  // troop rows of the save's own troops, from 700 on
constexpr int kCargo[2] = {701, 702};
constexpr int kModifiedTroop = 703;  // three technologies, seven abilities, a skill in force
constexpr int kTwoSetTroop = 704;    // the attacker, on the player's airport (a supply base)
constexpr int kFourSetTroop = 705;   // the warship
constexpr int kFuel29Troop = 706;
constexpr int kFuel30Troop = 707;
constexpr int kFirstLevelTroop = 708;  // 708 to 717: levels 1 to 10
constexpr int kLongNameCorps = 1;
}  // namespace info_save
