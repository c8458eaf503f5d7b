/*
 * Holds three corps numbers in one process-wide array, with 255 for an empty slot, and registers
 * the function that empties them as a reset of the kAreas stage.
 */
#include "campaign/commanders/sortie_commanders.h"

#include "core/state_resets.h"

namespace {

int g_sortie[3] = {255, 255, 255};

}  // namespace

int GetSortieCommander(int slot) { return slot >= 0 && slot < 3 ? g_sortie[slot] : 255; }

void SetSortieCommander(int slot, int corps) {
  if (slot >= 0 && slot < 3) g_sortie[slot] = corps;
}

void ResetSortieCommanders() {
  for (int& corps : g_sortie) corps = 255;
}

namespace {
const StateReset kCampaignCommandersSortieCommandersReset(ResetStage::kAreas,
                                                          ResetSortieCommanders);
}  // namespace
