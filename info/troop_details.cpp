#include "info/troop_details.h"

#include <vector>

namespace {
std::vector<int> g_troops;
int g_mode = TROOP_DETAIL_CLOSE_ONLY;
}  // namespace

// Stand-in until the troop detail dialog lands: records the troop and shows nothing; with the
// deploy button offered (mode 1) the player is taken to press it, so that a deployment goes on.
uint8_t ShowTroopDetails(win::Hwnd /*owner*/, int troop) {
  g_troops.push_back(troop);
  const int mode = g_mode;
  g_mode = TROOP_DETAIL_CLOSE_ONLY;
  return mode == TROOP_DETAIL_DEPLOY ? 1 : 0;
}

void SetTroopDetailMode(int mode) { g_mode = mode; }
int GetTroopDetailMode() { return g_mode; }

int GetTroopDetailCount() { return static_cast<int>(g_troops.size()); }
int GetTroopDetail(int i) { return g_troops.at(static_cast<size_t>(i)); }
void ClearTroopDetails() {
  g_troops.clear();
  g_mode = TROOP_DETAIL_CLOSE_ONLY;
}
