// What the dialogs around the map ask of the order executor and the order marks before those
// land: the multi-attack lists and whether a hex takes a waiting troop.
// Stand-in until the order executor and the order marks land.
#pragma once

#include <cstdint>

// The multi-attack lists: only entries 0 and 1 are ever filled.
constexpr int kMultiAttackEntries = 6;
struct MultiAttackState {
  uint16_t troops[kMultiAttackEntries];  // 0xFFFF empty
  uint16_t hexes[kMultiAttackEntries];   // x low byte, y high byte; 0xFFFF (255, 255) empty
  int32_t selecting;                     // 1 while at least one target is chosen
  uint8_t pendingSlot;                   // the weapon slot of the multi-attack, 0xFF none
};

MultiAttackState* GetMultiAttackState();
// All six entries empty, the selection flag 0 and no pending slot.
void EmptyMultiAttack();
// Filled entries among entries 0 and 1.
int CountMultiAttackTargets();

// True when a waiting troop of the country may be deployed on the place (x low byte, y high
// byte). The stand-in answers by the highlight mark that the deployment marks leave on the hex.
bool IsDeployableHex(int country, uint16_t place);
