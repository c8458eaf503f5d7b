#include "map/order_executor_stand_in.h"

#include "model/map_hex.h"

// Stand-ins until the order executor and the order marks land.
namespace {
MultiAttackState g_multi = {{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF},
                            {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF},
                            0,
                            0xFF};
}  // namespace

MultiAttackState* GetMultiAttackState() { return &g_multi; }

void EmptyMultiAttack() {
  for (int i = 0; i < kMultiAttackEntries; ++i) {
    g_multi.troops[i] = 0xFFFF;
    g_multi.hexes[i] = 0xFFFF;
  }
  g_multi.selecting = 0;
  g_multi.pendingSlot = 0xFF;
}

int CountMultiAttackTargets() { return (g_multi.troops[0] != 0xFFFF) + (g_multi.troops[1] != 0xFFFF); }

bool IsDeployableHex(int country, uint16_t place) {
  if ((place & 0xFF) == 0xFF || (place >> 8) == 0xFF || country < 1 || country > 5) return false;
  MapHex hex;
  return hex.AttachPos(place) && hex.GetTroop() == 0xFFFF && hex.HasHighlightMark();
}
