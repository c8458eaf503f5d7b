// The weapon types of the sample set (unit.prm): one or more of every unit class, with made-up
// names and figures. The tanks list nine at the start, priced on both sides of the starting
// money (8000, prices are shown times ten).
#include <cstring>

#include "core/field.h"
#include "core/game_blocks.h"
#include "model/weapon.h"
#include "tools/sampledata/data_builders.h"

namespace {

using WR = WeaponRecord;

// One arm of a weapon type's set 0, in the order the braces of kWeapons give it. FillRow copies
// the figures unchanged into the slot of the same index, so the position in the list decides the
// slot.
struct ArmSpec {
  // Null ends the list. Slots from there on keep the empty marks EmptyRow gave them.
  const char* name;
  uint8_t attack[5];  // against aircraft, helicopters, ground, ships, submarines
  uint8_t type;
  // 1 for every arm but those of the two class 7 guns, which have 3.
  uint8_t range;
  // Stored as the arm's maximum, kArmMaxAmmo.
  uint8_t ammo;
  uint8_t picture;
};

// One row of kWeapons. The rows are filled by position, without field names, so a field added or
// moved here shifts the meaning of every number after it in all rows; many neighbours share the
// type uint8_t, and the compiler would accept the mix-up.
struct WeaponSpec {
  // Row number in the weapon block: BuildWeaponTypes writes to kSize * id, so the order of the
  // table doesn't matter. Two entries with one id would land on the same row, the later over the
  // earlier.
  int id;
  const char* name;
  // Chooses the terrain tables in FillRow: 0 aircraft, 1 helicopters, 3 ships, 4 submarines; 2
  // takes the ground tables through the default case.
  uint8_t category;
  // 0 to 16 here; 255 is kept for empty rows. Class 15 also picks the landing ship's movement
  // costs.
  uint8_t unit_class;
  // Equal to the unit class from class 4 up. Below that it differs: classes 0, 1, 2 and 3 have the
  // roles 1, 2, 3 and 2.
  uint8_t role;
  uint8_t tech_level;
  uint8_t supply_flags;
  // Bit 0x02 is set in exactly the rows whose capacity is not zero; a new type that carries units
  // should keep the two in step. The infantry rows and the infantry helicopter have 0x01.
  uint8_t capture_flags;
  // Every ground row has kBoardsShips; classes 8, 9 and 10 add 0x10. Both helicopter classes have
  // 0x08, and the carrier fighter alone has 0x01.
  uint8_t boarding_flags;
  uint8_t capacity;
  uint8_t ability_flags;
  uint8_t sight;
  uint8_t move;
  // Copied as a block of five to kDefence. The last entry is 99 in every row of categories 0 to 2;
  // the submarine has 99 in the first and third instead.
  uint8_t defence[5];
  uint16_t max_fuel;
  // A tenth of the price shown: 800 for W_TANK_14 reads as 8000, just the starting money, while
  // 900 for W_TANK_16 reads as 9000 and is beyond it.
  uint16_t price;
  uint16_t deploy;
  ArmSpec arms[4];  // set 0; a null name ends the list
};

// Supply flags: b0 needs fuel, b2 supply unit, b3 flight fuel rule, b4 field supply.
constexpr uint8_t kAirFuel = 0x01 | 0x08;
// 0x11 together. The supply vehicle adds 0x04 for its own duty and so stores 0x15.
constexpr uint8_t kGroundFuel = 0x01 | 0x10;
// Boarding flags of ground troops: transport ship, landing ship.
constexpr uint8_t kBoardsShips = 0x02 | 0x04;

// Arms left out of a row are zero-initialised, so their name is null and the list ends there
// without a written terminator. The air transport's empty braces mean no arms at all. A type that
// is to be on sale at the start must also be listed in IsStartingWeapon.
const WeaponSpec kWeapons[] = {
    {W_FIGHTER,
     "F-7 ｼﾙﾌｨｰﾄﾞ",
     0,
     0,
     1,
     2,
     kAirFuel,
     0,
     0,
     0,
     0x02,
     4,
     9,
     {30, 40, 25, 25, 99},
     80,
     620,
     8,
     {{"空対空ﾐｻｲﾙ", {45, 40, 0, 0, 0}, 1, 1, 4, 1}, {"機関砲", {20, 25, 10, 5, 0}, 5, 1, 8, 2}}},
    {W_CARRIER_FIGHTER,
     "FN-9 ｶﾓﾒ",
     0,
     0,
     1,
     3,
     kAirFuel,
     0,
     0x01,
     0,
     0,
     4,
     8,
     {28, 35, 22, 22, 99},
     70,
     680,
     8,
     {{"空対空ﾐｻｲﾙ", {42, 38, 0, 0, 0}, 3, 1, 4, 1}, {"対艦ﾐｻｲﾙ", {0, 0, 0, 45, 0}, 4, 1, 2, 3}}},
    {W_ATTACKER,
     "A-4 ﾊﾔﾌﾞｻ",
     0,
     1,
     2,
     2,
     kAirFuel,
     0,
     0,
     0,
     0,
     3,
     7,
     {20, 30, 25, 25, 99},
     90,
     700,
     9,
     {{"空対地ﾐｻｲﾙ", {0, 10, 50, 35, 0}, 2, 1, 4, 4}, {"爆弾", {0, 0, 45, 30, 0}, 6, 1, 2, 5}}},
    {W_AIR_TRANSPORT,
     "C-3 ｱﾙﾊﾞﾄﾛｽ",
     0,
     2,
     3,
     1,
     kAirFuel,
     0x02,
     0,
     2,
     0,
     3,
     7,
     {10, 15, 20, 20, 99},
     100,
     420,
     6,
     {}},
    {W_ATTACK_HELI,
     "AH-5 ｽｽﾞﾒﾊﾞﾁ",
     1,
     3,
     2,
     2,
     0x01,
     0,
     0x08,
     0,
     0x80,
     3,
     6,
     {15, 25, 30, 30, 99},
     60,
     520,
     7,
     {{"対地ﾐｻｲﾙ", {0, 5, 48, 30, 0}, 9, 1, 4, 6}, {"機関砲", {5, 15, 25, 10, 0}, 7, 1, 8, 7}}},
    {W_INFANTRY_HELI,
     "UH-2 ﾄﾝﾎﾞ",
     1,
     4,
     4,
     1,
     0x01,
     0x01,
     0x08,
     0,
     0x80,
     3,
     6,
     {10, 20, 25, 25, 99},
     60,
     380,
     5,
     {{"機関銃", {0, 10, 18, 5, 0}, 8, 1, 8, 8}}},
    {W_TANK,
     "T-8 ｲﾜｵ",
     2,
     5,
     5,
     1,
     kGroundFuel,
     0,
     kBoardsShips,
     0,
     0,
     2,
     5,
     {25, 30, 40, 35, 99},
     50,
     400,
     6,
     {{"戦車砲", {0, 5, 50, 25, 0}, 12, 1, 6, 9}, {"機関銃", {0, 15, 15, 5, 0}, 14, 1, 8, 10}}},
    {W_HEAVY_TANK,
     "T-10 ｸﾛｶﾞﾈ",
     2,
     5,
     5,
     3,
     kGroundFuel,
     0,
     kBoardsShips,
     0,
     0,
     2,
     4,
     {30, 35, 50, 40, 99},
     45,
     560,
     8,
     {{"重戦車砲", {0, 5, 62, 30, 0}, 12, 1, 6, 9}, {"機関銃", {0, 15, 15, 5, 0}, 14, 1, 8, 10}}},
    {W_ANTI_AIR,
     "AA-3 ﾔﾏｱﾗｼ",
     2,
     6,
     6,
     1,
     kGroundFuel,
     0,
     kBoardsShips,
     0,
     0,
     3,
     4,
     {35, 35, 25, 25, 99},
     50,
     360,
     5,
     {{"対空ﾐｻｲﾙ", {55, 50, 0, 0, 0}, 17, 1, 4, 11},
      {"対空機関砲", {30, 35, 10, 0, 0}, 14, 1, 8, 12}}},
    {W_SP_GUN,
     "SP-6 ｲｶﾂﾞﾁ",
     2,
     7,
     7,
     2,
     kGroundFuel,
     0,
     kBoardsShips,
     0,
     0,
     2,
     4,
     {15, 20, 25, 25, 99},
     50,
     480,
     7,
     {{"榴弾砲", {0, 0, 40, 30, 0}, 13, 3, 6, 13}}},
    {W_RECON,
     "RV-1 ﾐﾐｽﾞｸ",
     2,
     8,
     8,
     1,
     kGroundFuel,
     0,
     kBoardsShips | 0x10,
     0,
     0x02,
     6,
     7,
     {15, 20, 20, 20, 99},
     70,
     240,
     3,
     {{"機関銃", {0, 10, 15, 0, 0}, 14, 1, 8, 10}}},
    {W_INFANTRY,
     "IV-2 ｶﾌﾞﾄ",
     2,
     9,
     9,
     1,
     kGroundFuel,
     0x01,
     kBoardsShips | 0x10,
     0,
     0,
     2,
     5,
     {15, 20, 25, 20, 99},
     60,
     200,
     3,
     {{"機関砲", {0, 10, 20, 5, 0}, 14, 1, 8, 14}, {"対地ﾛｹｯﾄ", {0, 5, 30, 10, 0}, 15, 1, 3, 15}}},
    {W_SUPPLY,
     "SV-4 ﾆﾆﾝ",
     2,
     10,
     10,
     1,
     kGroundFuel | 0x04,
     0,
     kBoardsShips | 0x10,
     0,
     0,
     2,
     5,
     {10, 10, 15, 15, 99},
     90,
     260,
     4,
     {{"補給物資", {0, 0, 0, 0, 0}, 28, 1, 20, 16}}},
    {W_WARSHIP,
     "DD-11 ﾊﾔﾃ",
     3,
     11,
     11,
     2,
     0x01,
     0,
     0,
     0,
     0x08,
     4,
     6,
     {35, 35, 30, 40, 30},
     120,
     820,
     10,
     {{"艦砲", {0, 5, 35, 45, 0}, 18, 1, 6, 17},
      {"艦対空ﾐｻｲﾙ", {50, 45, 0, 0, 0}, 20, 1, 4, 18},
      {"対潜魚雷", {0, 0, 0, 0, 45}, 25, 1, 4, 19}}},
    {W_CARRIER,
     "CV-2 ｵｵﾄﾘ",
     3,
     12,
     12,
     3,
     0x01,
     0x02 | 0x04,
     0,
     4,
     0,
     4,
     5,
     {25, 30, 25, 30, 20},
     150,
     1050,
     12,
     {{"艦載機関砲", {25, 30, 0, 10, 0}, 19, 1, 8, 20}}},
    {W_HELI_CARRIER,
     "CVH-1 ﾋﾊﾞﾘ",
     3,
     13,
     13,
     2,
     0x01,
     0x02,
     0,
     3,
     0,
     4,
     5,
     {25, 30, 25, 30, 20},
     140,
     900,
     11,
     {{"艦載機関砲", {25, 30, 0, 10, 0}, 19, 1, 8, 20}}},
    {W_TRANSPORT_SHIP,
     "LST-5 ﾅｷﾞｻ",
     3,
     14,
     14,
     1,
     0x01,
     0x02,
     0,
     4,
     0,
     3,
     5,
     {15, 20, 20, 25, 15},
     130,
     450,
     6,
     {{"機関砲", {10, 15, 10, 10, 0}, 19, 1, 8, 20}}},
    {W_LANDING_SHIP,
     "LSD-3 ｼｵｻｲ",
     3,
     15,
     15,
     2,
     0x01,
     0x02,
     0,
     3,
     0,
     3,
     5,
     {15, 20, 25, 25, 15},
     120,
     520,
     7,
     {{"機関砲", {10, 15, 15, 10, 0}, 19, 1, 8, 20}}},
    {W_SUBMARINE,
     "SS-7 ﾌｶｳﾐ",
     4,
     16,
     16,
     2,
     0x01,
     0,
     0,
     0,
     0x04,
     3,
     5,
     {99, 30, 99, 30, 35},
     140,
     760,
     9,
     {{"魚雷", {0, 0, 0, 50, 45}, 27, 1, 6, 21}, {"潜対艦ﾐｻｲﾙ", {0, 0, 0, 45, 0}, 26, 1, 2, 22}}},
    {W_ENEMY_FIGHTER,
     "MF-3 ｶﾗｽ",
     0,
     0,
     1,
     1,
     kAirFuel,
     0,
     0,
     0,
     0,
     4,
     8,
     {25, 35, 22, 22, 99},
     70,
     520,
     7,
     {{"空対空ﾐｻｲﾙ", {38, 35, 0, 0, 0}, 1, 1, 4, 1}, {"機関砲", {18, 22, 10, 5, 0}, 5, 1, 8, 2}}},
    {W_ENEMY_TANK,
     "KT-5 ｸﾏ",
     2,
     5,
     5,
     1,
     kGroundFuel,
     0,
     kBoardsShips,
     0,
     0,
     2,
     5,
     {22, 28, 38, 32, 99},
     50,
     360,
     5,
     {{"戦車砲", {0, 5, 46, 22, 0}, 12, 1, 6, 9}, {"機関銃", {0, 12, 14, 5, 0}, 14, 1, 8, 10}}},
    {W_ENEMY_HELI,
     "KH-2 ﾊﾁ",
     1,
     3,
     2,
     1,
     0x01,
     0,
     0x08,
     0,
     0x80,
     3,
     6,
     {14, 22, 28, 28, 99},
     60,
     460,
     6,
     {{"対地ﾛｹｯﾄ", {0, 5, 42, 25, 0}, 10, 1, 4, 6}, {"機関砲", {5, 15, 22, 10, 0}, 7, 1, 8, 7}}},
    {W_ENEMY_SHIP,
     "KD-4 ｻﾒ",
     3,
     11,
     11,
     1,
     0x01,
     0,
     0,
     0,
     0x08,
     4,
     6,
     {30, 30, 28, 36, 28},
     120,
     740,
     9,
     {{"艦砲", {0, 5, 32, 40, 0}, 18, 1, 6, 17},
      {"対艦ﾐｻｲﾙ", {0, 0, 0, 48, 0}, 21, 1, 2, 23},
      {"対潜ﾛｹｯﾄ", {0, 0, 0, 0, 40}, 24, 1, 4, 19}}},
    {W_ENEMY_GUN,
     "KS-2 ｶﾐﾅﾘ",
     2,
     7,
     7,
     1,
     kGroundFuel,
     0,
     kBoardsShips,
     0,
     0,
     2,
     4,
     {14, 18, 22, 22, 99},
     50,
     440,
     6,
     {{"ﾛｹｯﾄ砲", {0, 0, 38, 26, 0}, 16, 3, 4, 24}}},
    {W_ENEMY_INFANTRY,
     "KI-1 ｱﾘ",
     2,
     9,
     9,
     1,
     kGroundFuel,
     0x01,
     kBoardsShips | 0x10,
     0,
     0,
     2,
     5,
     {14, 18, 22, 18, 99},
     60,
     180,
     3,
     {{"機関砲", {0, 10, 18, 5, 0}, 14, 1, 8, 14}}},
    {W_ENEMY_ANTI_AIR,
     "KA-4 ﾓｽﾞ",
     2,
     6,
     6,
     1,
     kGroundFuel,
     0,
     kBoardsShips,
     0,
     0,
     3,
     4,
     {30, 30, 22, 22, 99},
     50,
     320,
     5,
     {{"対空ﾐｻｲﾙ", {48, 45, 0, 0, 0}, 17, 1, 4, 11}}},
    {W_LIGHT_TANK,
     "T-4 ｺｸﾞﾏ",
     2,
     5,
     5,
     1,
     kGroundFuel,
     0,
     kBoardsShips,
     0,
     0,
     2,
     6,
     {20, 25, 32, 30, 99},
     55,
     300,
     4,
     {{"軽戦車砲", {0, 5, 40, 20, 0}, 12, 1, 6, 9}, {"機関銃", {0, 15, 15, 5, 0}, 14, 1, 8, 10}}},
    {W_MEDIUM_TANK,
     "T-9 ｲｼﾂﾞﾁ",
     2,
     5,
     5,
     2,
     kGroundFuel,
     0,
     kBoardsShips,
     0,
     0,
     2,
     5,
     {26, 31, 43, 36, 99},
     50,
     480,
     6,
     {{"戦車砲", {0, 5, 50, 25, 0}, 12, 1, 6, 9}, {"機関銃", {0, 15, 15, 5, 0}, 14, 1, 8, 10}}},
    {W_TANK_11,
     "T-11 ﾔﾏﾈｺ",
     2,
     5,
     5,
     2,
     kGroundFuel,
     0,
     kBoardsShips,
     0,
     0,
     2,
     5,
     {28, 32, 46, 38, 99},
     50,
     640,
     7,
     {{"戦車砲", {0, 5, 50, 25, 0}, 12, 1, 6, 9}, {"機関銃", {0, 15, 15, 5, 0}, 14, 1, 8, 10}}},
    {W_TANK_12,
     "T-12 ﾂﾁｸﾞﾓ",
     2,
     5,
     5,
     3,
     kGroundFuel,
     0,
     kBoardsShips,
     0,
     0,
     2,
     5,
     {30, 34, 48, 40, 99},
     50,
     760,
     8,
     {{"戦車砲", {0, 5, 50, 25, 0}, 12, 1, 6, 9}, {"機関銃", {0, 15, 15, 5, 0}, 14, 1, 8, 10}}},
    {W_TANK_14,
     "T-14 ﾋｸﾞﾏﾙ",
     2,
     5,
     5,
     3,
     kGroundFuel,
     0,
     kBoardsShips,
     0,
     0,
     2,
     4,
     {32, 36, 52, 42, 99},
     45,
     800,
     8,
     {{"重戦車砲", {0, 5, 62, 30, 0}, 12, 1, 6, 9}, {"機関銃", {0, 15, 15, 5, 0}, 14, 1, 8, 10}}},
    {W_TANK_16,
     "T-16 ｵﾛﾁﾏﾙ",
     2,
     5,
     5,
     4,
     kGroundFuel,
     0,
     kBoardsShips,
     0,
     0,
     2,
     4,
     {34, 38, 55, 44, 99},
     45,
     900,
     9,
     {{"重戦車砲", {0, 5, 66, 32, 0}, 12, 1, 6, 9}, {"機関銃", {0, 15, 15, 5, 0}, 14, 1, 8, 10}}},
    {W_TANK_20,
     "T-20 ﾀﾞｲﾀﾞﾗﾎﾞｯﾁ",
     2,
     5,
     5,
     5,
     kGroundFuel,
     0,
     kBoardsShips,
     0,
     0,
     2,
     3,
     {40, 42, 60, 50, 99},
     40,
     1050,
     12,
     {{"超重戦車砲", {0, 5, 75, 36, 0}, 12, 1, 6, 9}, {"機関銃", {0, 15, 15, 5, 0}, 14, 1, 8, 10}}},
    {W_HEAVY_INFANTRY,
     "IV-5 ｵﾆﾋﾞ",
     2,
     9,
     9,
     2,
     kGroundFuel,
     0x01,
     kBoardsShips | 0x10,
     0,
     0,
     2,
     5,
     {20, 25, 32, 26, 99},
     60,
     450,
     5,
     {{"機関砲", {0, 12, 24, 6, 0}, 14, 1, 8, 14}, {"対地ﾛｹｯﾄ", {0, 6, 36, 12, 0}, 15, 1, 4, 15}}},
    {W_HEAVY_RECON,
     "RV-4 ﾖﾀｶ",
     2,
     8,
     8,
     2,
     kGroundFuel,
     0,
     kBoardsShips | 0x10,
     0,
     0x02,
     7,
     7,
     {18, 24, 24, 24, 99},
     70,
     500,
     4,
     {{"機関砲", {0, 12, 20, 5, 0}, 14, 1, 8, 10}}},
};
// Stops the build when the table and the count of sample ids part, as when an id is added without
// its row. It compares numbers only: a repeated id that leaves another without a row would still
// pass.
static_assert(std::size(kWeapons) == SAMPLE_WEAPON_COUNT);

// Movement cost by category and terrain class 1 to 25 (0 = cannot enter). Classes 21 to 25 are the
// buildings (HQ, city, radar base, airport, port); 1 to 20 plain, waste, desert, snowfield, ice
// field, town, road, hill, wood, forest, mountains, river, shallows, sea, ice sea, snow wood, snow
// forest, snow mountains, snow hill, bridge.
//                                       1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19 20
//                                       21 22 23 24 25
constexpr uint8_t kAirCost[25] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                  1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1};
// No zero, so helicopters enter every class. The index is the class less one: entry 17 is class
// 18, snow mountains, the dearest at 3.
constexpr uint8_t kHeliCost[25] = {1, 1, 1, 2, 2, 1, 1, 2, 1, 1, 2, 1, 1,
                                   1, 1, 1, 1, 3, 2, 1, 1, 1, 1, 1, 1};
// Ground units are shut out of shallows, sea, ice sea and snow mountains (classes 13, 14, 15 and
// 18), but may ford a river at 3.
constexpr uint8_t kGroundCost[25] = {1, 2, 2, 2, 2, 1, 1, 2, 2, 3, 3, 3, 0,
                                     0, 0, 2, 3, 0, 2, 1, 1, 1, 1, 1, 1};
// Open to ships are only sea, ice sea and port (classes 14, 15 and 25).
constexpr uint8_t kShipCost[25] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                   1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
// The ships' table with shallows (class 13) opened as well, so that a landing ship can come closer
// to the shore.
constexpr uint8_t kLandingShipCost[25] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1,
                                          1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
// The same figures as kShipCost at present, but a table of its own, so submarines can be changed
// without touching ships.
constexpr uint8_t kSubmarineCost[25] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                        1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};

// Defence bonus of ground troops in percent by terrain class.
constexpr uint8_t kGroundDefence[25] = {0, 5, 0,  10, 10, 30, 0, 20, 20, 25, 30, 0, 0,
                                        0, 0, 20, 25, 0,  20, 0, 40, 30, 20, 10, 10};
// The helicopters' counterpart to kGroundDefence, mostly lower: 20 against 40 at an HQ, 15 against
// 30 in a city. Only snow mountains give them more, 15 against 0, since ground troops cannot enter
// there.
constexpr uint8_t kHeliDefence[25] = {0, 0, 0,  0,  0,  10, 0, 10, 10, 15, 15, 0, 0,
                                      0, 0, 10, 15, 15, 10, 0, 20, 15, 10, 10, 10};

// Makes a row that holds no weapon type. Zero cannot mark the absence, because 0 is a real unit
// class (the fighters') and is also what FillRow stores in kSetUsed for a set in use; such fields
// get 255. The memset has to come first, or it would wipe these marks.
void EmptyRow(uint8_t* row) {
  std::memset(row, 0, WR::kSize);
  row[WR::kUnitClass] = 255;
  // Every set is marked, not only set 0, since FillRow leaves the others as they are.
  for (int set = 0; set < WR::kSetCount; ++set) {
    row[WR::SetOffset(set) + WR::kSetUsed] = 255;
    for (int slot = 0; slot < WR::kSlotCount; ++slot) {
      uint8_t* arm = row + WR::ArmOffset(set, slot);
      arm[WR::kArmType] = 255;
      arm[WR::kArmPicture] = 255;
    }
  }
}

// Turns one table entry into a row of the block. It expects a row fresh from EmptyRow: it writes
// only set 0 and the slots that have an arm, so on a used row the old arms and sets would show
// through.
void FillRow(uint8_t* row, const WeaponSpec& w) {
  model::SetText(row, WR::kName, WR::kNameLen, w.name);
  // Category 2 has no case of its own and keeps these ground tables, as would a category the
  // switch does not know.
  const uint8_t* cost = kGroundCost;
  const uint8_t* defence = kGroundDefence;
  switch (w.category) {
    case 0:
      cost = kAirCost;
      // Null stands for no terrain bonus; the loop below then stores 0 for all classes. Ships and
      // submarines are treated the same way.
      defence = nullptr;
      break;
    case 1:
      cost = kHeliCost;
      defence = kHeliDefence;
      break;
    case 3:
      // The class decides within the category: W_LANDING_SHIP (15) gets cost 1 for shallows,
      // W_TRANSPORT_SHIP (14) gets 0 and cannot enter.
      cost = w.unit_class == 15 ? kLandingShipCost : kShipCost;
      defence = nullptr;
      break;
    case 4:
      cost = kSubmarineCost;
      defence = nullptr;
      break;
    default:
      break;
  }
  // c is the terrain class less one. The cost and defence tables have 25 entries each, so
  // kTerrainClassCount must not grow past that without longer tables.
  for (int c = 0; c < WR::kTerrainClassCount; ++c) {
    row[WR::kMoveCost + c] = cost[c];
    row[WR::kTerrainDefence + c] = defence ? defence[c] : 0;
  }
  row[WR::kCategory] = w.category;
  row[WR::kRoleCode] = w.role;
  row[WR::kUnitClass] = w.unit_class;
  row[WR::kTechLevel] = w.tech_level;
  row[WR::kSupplyFlags] = w.supply_flags;
  row[WR::kCaptureFlags] = w.capture_flags;
  row[WR::kBoardingFlags] = w.boarding_flags;
  row[WR::kCapacity] = w.capacity;
  row[WR::kAbilityFlags] = w.ability_flags;
  row[WR::kSight] = w.sight;
  row[WR::kMove] = w.move;
  // Set 0 is the only set filled here, so it is the one the type has to start with.
  row[WR::kDefaultSet] = 0;
  uint8_t* set0 = row + WR::SetOffset(0);
  model::SetText(set0, WR::kSetName, WR::kSetNameLen, "標準装備");
  // Replaces EmptyRow's 255, which marks a set as not in use. This happens even for a type without
  // arms, so the air transport has a named set 0 whose slots are all empty.
  set0[WR::kSetUsed] = 0;
  // Ends at the first null name or when the slots are used up. The slot number is tested first, so
  // a list that fills all its slots needs no null name behind it.
  for (int slot = 0; slot < WR::kSlotCount && w.arms[slot].name; ++slot) {
    const ArmSpec& a = w.arms[slot];
    uint8_t* arm = row + WR::ArmOffset(0, slot);
    model::SetText(arm, WR::kArmName, WR::kArmNameLen, a.name);
    // The length is that of ArmSpec::attack; the order of the five targets is kept as it stands in
    // the table.
    std::memcpy(arm + WR::kArmAttack, a.attack, 5);
    arm[WR::kArmType] = a.type;
    arm[WR::kArmRange] = a.range;
    arm[WR::kArmMaxAmmo] = a.ammo;
    arm[WR::kArmPicture] = a.picture;
  }
  std::memcpy(row + WR::kDefence, w.defence, 5);
  // Two-byte fields: prices go up to 1050, which one byte could not hold.
  model::SetU16(row, WR::kMaxFuel, w.max_fuel);
  model::SetU16(row, WR::kPrice, w.price);
  model::SetU16(row, WR::kDeployValue, w.deploy);
}

}  // namespace

// Rebuilds the whole weapon block. All rows are emptied first, so ids without a table entry read
// as no weapon and nothing from an earlier build remains; then each entry fills the row of its id.
// As this clears every set of every row, it has to run before anything that adds to the block:
// GenerateGameData calls it ahead of AddArmamentSets and before unit.prm is written.
void BuildWeaponTypes() {
  uint8_t* block = GetWeaponBlock();
  for (size_t id = 0; id < WR::kRows; ++id) EmptyRow(block + WR::kSize * id);
  for (const WeaponSpec& w : kWeapons) FillRow(block + WR::kSize * w.id, w);
}

// A fixed list, independent of price and tech level. An id that isn't named here gives false, so a
// new type stays out until it is added; none of the W_ENEMY types is in it.
bool IsStartingWeapon(int weapon) {
  switch (weapon) {
    case W_FIGHTER:
    case W_ATTACK_HELI:
    case W_INFANTRY_HELI:
    case W_TANK:
    case W_ANTI_AIR:
    case W_RECON:
    case W_INFANTRY:
    case W_SUPPLY:
    case W_TRANSPORT_SHIP:
    // With W_TANK above, the types from here to W_TANK_20 are the nine tanks of the starting list.
    // Their stored prices run from 300 to 1050, seven of them within the starting money and two
    // above it.
    case W_HEAVY_TANK:
    case W_LIGHT_TANK:
    case W_MEDIUM_TANK:
    case W_TANK_11:
    case W_TANK_12:
    case W_TANK_14:
    case W_TANK_16:
    case W_TANK_20:
    case W_HEAVY_INFANTRY:
    case W_HEAVY_RECON:
      return true;
    default:
      return false;
  }
}
