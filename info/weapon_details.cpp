#include "info/weapon_details.h"

#include <vector>

namespace {
std::vector<int> g_weapons;
int g_mode = 0;
}  // namespace

// Stand-in until the weapon detail dialog lands: records the weapon and shows nothing.
void ShowWeaponDetails(win::Hwnd /*owner*/, int weapon) {
  g_weapons.push_back(weapon);
  g_mode = 0;
}
void SetWeaponDetailMode(int mode) { g_mode = mode; }

int GetWeaponDetailCount() { return static_cast<int>(g_weapons.size()); }
int GetWeaponDetail(int i) { return g_weapons.at(static_cast<size_t>(i)); }
void ClearWeaponDetails() {
  g_weapons.clear();
  g_mode = 0;
}
