// Stand-in until the battle viewer lands: the side descriptor fields the battle sounds read.
#pragma once

#include <cstdint>

struct BattleSide {
  int32_t weapon_slot = 0xFF;
  int32_t destroyed = 0;
  int32_t terrain_class = 0;
  int32_t range_class = 0;
  int32_t model = 0;            // selects the side's record of "index.xxt"
  int32_t projectile_type = 0;  // record of "anime.xxt"; negative or 0xFFFF: record 0
  int32_t altitude = 0;         // record of "explo.xxt"; negative: record 0
};

// Fills a side from a troop: the model (the base weapon type of a modified weapon), the fired
// slot replaced by its arm type (-1 for slot 0xFF), the category as altitude. 0 without filling
// when the troop or its weapon is 0xFFFF, else 1.
int FillBattleSideFromTroop(uint16_t troop, BattleSide* side);

// The wave slot the viewer wants sounded for the frame it shows (0xFFFF: none).
uint16_t& ViewerFrameSoundSlot();
