#include "ai/computer_reset.h"

#include "model/troop.h"

namespace {
int g_step = 160;
int g_resets = 0;
}  // namespace

// Stand-in until the computer player lands: it keeps no country, phase or queue yet.
void ResetComputerPlayer() { ++g_resets; }

void ResetThinkingStep(int country) {
  Troop t;
  int deployed = 0;
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    if (t.GetWeaponId() != TROOP_NONE && t.GetCountry() == country && !(t.GetStatus() & TROOP_UNDEPLOYED))
      ++deployed;
  }
  g_step = deployed ? 160 / deployed : 160;
}

int GetThinkingStep() { return g_step; }
int GetComputerResetCount() { return g_resets; }

void ClearComputerResets() {
  g_step = 160;
  g_resets = 0;
}
