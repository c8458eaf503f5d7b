// One side of a battle shown by the viewer: filled by the battle scene dialog (or the on-map
// combat animation, for the battle sounds), checked and completed by the viewer. The records
// must stay alive while the viewer runs.
#pragma once

#include <cstdint>

struct BattleSide {
  // Weapon type of the unit model, 0 to 499 (a modified weapon gives its base); record
  // model_number + 1 of "index.xxt".
  int32_t model_number = 0;
  // Arm-type code of the weapon that fires, -1 none: the projectile model, its animation, sounds
  // and the route class. Before FillBattleSideFromTroop it holds the fired weapon slot (255 none).
  int32_t projectile_type = -1;
  int32_t machines = 1;     // 1 to 10
  int32_t group_flag = 0;   // one visible model stands for the whole troop
  int32_t destroyed = 0;    // machines of this side destroyed in the battle
  int32_t terrain = 0;      // terrain class 0 to 25 of the side's hex: row of "tikei.xxv"
  int32_t range_class = 0;  // 0 adjacent, 1 at range, 2 an area hit
  int32_t experience = 0;
  int32_t altitude_class =
      0;  // troop category: 0 aircraft, 1 helicopter, 2 ground, 3 ship, 4 submarine
  int32_t placement_row = 0;      // 0 to 3
  int32_t camera[6] = {};         // camera x, y, z and three angles in degrees
  int32_t route_number = -1;      // battle script and camera file; -1 or 0xFFFF: chosen at open
  int32_t background_number = 0;  // "BACK%02d" of the side's backgrounds, set at open
  int32_t formation = 0;  // the troop's mode: 0 manoeuvre (wedge), 1 battle, 2 move (column)
};

// The wave slot the viewer wants sounded for the frame it shows (0xFFFF: none).
uint16_t& ViewerFrameSoundSlot();

// Fills the troop's part of a side: the model (the base type of a modified weapon), a random
// placement row, the arm type of the slot found in projectile_type (-1 for slot 255), machines,
// group flag, experience, category as altitude class and mode as formation; the route is left to
// the viewer. 0 without filling for troop 0xFFFF or a troop without weapon, else 1.
int FillBattleSideFromTroop(uint16_t troop, BattleSide* side);
