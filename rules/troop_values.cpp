/*
 * Turns a troop level into its bonuses, sorts missile arm types from the rest and limits values to
 * a byte.
 */
#include "rules/troop_values.h"

int TroopLevelBonus(int level) {
  if (level == 0) level = 1;
  // Level 1 gives 0 and level 11 gives 100; level 12 gives 110 and so falls to 0.
  const uint8_t l = static_cast<uint8_t>(level * 10 - 10);
  return l > 100 ? 0 : l;
}

int TroopLevelMoveStep(int level) {
  if (level == 0) level = 1;
  if (level >= 10) return 2;
  if (level >= 5) return 1;
  return 0;
}

bool IsMissileArmType(int arm_type) {
  switch (arm_type) {
    case 1: case 2: case 4: case 11: case 17: case 20: case 21: case 23: case 26: case 29: case 32:
      return true;
    default:
      return false;
  }
}

uint8_t ClampToByte(int value) {
  if (value < 0) return 0;
  if (value > 255) return 255;
  return static_cast<uint8_t>(value);
}
