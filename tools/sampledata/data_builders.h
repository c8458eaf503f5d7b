// The builders of the sample game data: each fills game-data blocks through the game's own record
// handles and record layouts; data_samples.cpp writes the blocks with the game's file writers.
// Every name is invented, every figure made up; nothing reads the clock, so every run gives the
// same bytes.
#pragma once

#include <cstdint>
#include <string>

#include "core/stage_table.h"

// Weapon types of the sample set.
enum SampleWeapon : int {
  W_FIGHTER = 0,
  W_CARRIER_FIGHTER = 1,
  W_ATTACKER = 2,
  W_AIR_TRANSPORT = 3,
  W_ATTACK_HELI = 4,
  W_INFANTRY_HELI = 5,
  W_TANK = 6,
  W_HEAVY_TANK = 7,
  W_ANTI_AIR = 8,
  W_SP_GUN = 9,
  W_RECON = 10,
  W_INFANTRY = 11,
  W_SUPPLY = 12,
  W_WARSHIP = 13,
  W_CARRIER = 14,
  W_HELI_CARRIER = 15,
  W_TRANSPORT_SHIP = 16,
  W_LANDING_SHIP = 17,
  W_SUBMARINE = 18,
  W_ENEMY_FIGHTER = 19,
  W_ENEMY_TANK = 20,
  W_ENEMY_HELI = 21,
  W_ENEMY_SHIP = 22,
  W_ENEMY_GUN = 23,
  W_ENEMY_INFANTRY = 24,
  W_ENEMY_ANTI_AIR = 25,
  // The tank class lists nine weapons at the start, so that its list pages; infantry and scouts
  // have a second weapon of more than twice the first one's price.
  W_LIGHT_TANK = 26,
  W_MEDIUM_TANK = 27,
  W_TANK_11 = 28,
  W_TANK_12 = 29,
  W_TANK_14 = 30,
  W_TANK_16 = 31,
  W_TANK_20 = 32,
  W_HEAVY_INFANTRY = 33,
  W_HEAVY_RECON = 34,
  SAMPLE_WEAPON_COUNT = 35,
};

// Terrain types of the sample maps (1 to 20): the game's terrain classes, which its terrain names,
// terrain window icons, weapon tables and battle backgrounds all go by.
enum SampleTerrain : int {
  T_PLAIN = 1,
  T_WASTE = 2,
  T_DESERT = 3,
  T_SNOWFIELD = 4,
  T_ICE_FIELD = 5,
  T_URBAN = 6,
  T_ROAD = 7,
  T_HILL = 8,
  T_WOOD = 9,
  T_FOREST = 10,
  T_MOUNTAIN = 11,
  T_RIVER = 12,
  T_SHALLOWS = 13,
  T_SEA = 14,
  T_ICE_SEA = 15,
  T_SNOW_WOOD = 16,
  T_SNOW_FOREST = 17,
  T_SNOW_MOUNTAIN = 18,
  T_SNOW_HILL = 19,
  T_BRIDGE = 20,
};

// The corps the sample campaign uses: the player's 0 to 8, the advisors 17 to 19, the enemies 20
// to 39; rows 40 to 49 mirror 0 to 9.
constexpr int kStartingArmyCorps = 3;  // corps 0, 1 and 2 come with the exercise map
constexpr int kFirstEnemyCorps = 20;
constexpr int kIncomePerCity = 100;  // one value for every map: only whole reads take it

// The 28 stages of the campaign (kStageCount, the game's own) in the order of the stage table.
int StageCode(int stage_index);
// The stage's mark on the 608 x 300 campaign map: each chapter's operations on a grid of three by
// two, apart from each other, inside x 0 to 590 and y 0 to 280.
void StageMarkOf(int stage_index, int* x, int* y);
// The stage with two allied human sides (countries 1 and 4), each with a headquarters.
constexpr int kTwoHumanStageCode = 206;
// The first chapter's island: the enemy's HQ stands north of a sound no ground troop crosses, so
// the army carries its troops over, by sea from the coastal HQ or by air to its airfield there.
constexpr int kIslandStageCode = 106;

// The longest building name of the sample maps and saves, in bytes: the terrain window shows a
// building's name centred in a box 61 pixels wide in a 12-pixel font (full-width characters 12
// pixels, half-width 6), so ten bytes of CP932 text fit it whole.
inline constexpr int kBuildingNameFit = 10;

// Block 6: the weapon types.
void BuildWeaponTypes();
// True for the weapon types the player may produce from the start.
bool IsStartingWeapon(int weapon);
// Block 12: the commanders.
void BuildCommanders();
// Block 4: the modification technologies.
void BuildTechnologies();
// Block 21: the special skills; block 22: the situation talk.
void BuildSkills();
void BuildSituationTalk();
// The n-th technology a stage rewards (by an HQ's capture, a technology slot or an event), taken
// in turn from those the player sees listed and can fit to a weapon of the army's own; the
// weapon types must be in their block.
uint16_t CampaignRewardTech(int n);
// Block 11: the campaign events of "camp.civ", or of "end.civ" for the campaign's end.
void BuildCampaignEvents(bool ending);
// Every block of the game image for the map of a stage, and the image's own fields.
void BuildMap(int stage_index);
// The exercise's drill pieces, added to the exercise map just built (BuildMap(0)) before it is
// written: country 2's forward party two or three turns from the army's HQs, with a gun of the
// multi-attack and a tank in stealth beside the road north. The saved games built on the exercise
// leave them out. (The army's own pieces stay as they are: the exercise's corps are the campaign's
// starting army.)
void AddExerciseDrill();
namespace exercise_drill {
constexpr int kScatterWarheadTech = 8;                   // effect 41: multi-attack
constexpr int kCamouflageTech = 60;                      // effect 15: stealth
constexpr int kForwardPartyX = 16, kForwardPartyY = 28;  // around this hex
constexpr int kAmbushX = 10, kAmbushY = 21;              // on it, beside the road of row 20
}  // namespace exercise_drill
// A building or a troop added to the map just built, as the map's own are: the building's
// index, the troop's row (a troop that finds no hex, or `reserve`, waits undeployed; `exact`
// stands it on (x, y) or nowhere).
int AddMapBuilding(int x, int y, int kind, int owner, const char* name);
int AddMapTroop(int country, int corps, int weapon, int x, int y, int level, bool reserve,
                bool exact = false);
// Stands a waiting troop of the map on a hex as AddMapTroop does; false when it finds none.
bool DeployMapTroop(int index, int x, int y, bool exact = false);
// Fills no troop past its tank: a troop's maximum fuel falls as its corps grows (the
// commander's fuel ability weighs less over more troops), so a troop filled when its corps was
// small holds more than the maximum the game reads once the rest stand on the map. Called on
// the finished game before it is written.
void FitFuelToTanks();
