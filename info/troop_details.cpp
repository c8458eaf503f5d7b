#include "info/troop_details.h"

#include <vector>

namespace {
std::vector<int> g_troops;
}  // namespace

// Stand-in until the troop detail dialog lands: records the troop and shows nothing (closed
// without deploying).
uint8_t ShowTroopDetails(win::Hwnd /*owner*/, int troop) {
  g_troops.push_back(troop);
  return 0;
}

int GetTroopDetailCount() { return static_cast<int>(g_troops.size()); }
int GetTroopDetail(int i) { return g_troops.at(static_cast<size_t>(i)); }
void ClearTroopDetails() { g_troops.clear(); }
