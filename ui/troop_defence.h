// A troop's defence against one target category, as the windows that compare troops show it.
#pragma once

#include <cstdint>

#include "model/troop.h"

// The defence against category 0 (aircraft) to 4 (submarines); any other reads as 4.
inline uint16_t TroopDefenceVs(Troop& t, int category) {
  switch (category) {
    case 0:
      return t.GetDefenceVsAircraft();
    case 1:
      return t.GetDefenceVsHelicopter();
    case 2:
      return t.GetDefenceVsGround();
    case 3:
      return t.GetDefenceVsShip();
    default:
      return t.GetDefenceVsSubmarine();
  }
}
