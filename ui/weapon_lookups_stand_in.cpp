// Stand-in until the info-window helpers land: a modified weapon's base type, the usable set of
// a troop, the production panel's weapon, and the spec chart (drawn by the helpers only; the
// stand-in draws none).
#include "model/troop.h"
#include "model/weapon.h"
#include "ui/info_helpers_stand_in.h"

namespace {
int g_panel_weapon = 0;
int g_maxima[5] = {};
}  // namespace

uint16_t BaseWeaponId(int weapon) {
  if (weapon < kWeaponTypeCount) return static_cast<uint16_t>(weapon);
  Weapon w;
  if (!w.Attach(weapon)) return 0xFFFF;
  return w.GetModifiedBase();
}

void EnsureUsableArmament(int troop) {
  Troop t;
  if (!t.Attach(troop) || t.GetWeaponId() == 0xFFFF) return;
  if (t.HasArms(t.GetArmamentSet())) return;
  for (int set = 0; set < 4; ++set)
    if (t.HasArms(set)) t.SelectArmamentSet(set);
}

void SetProductionPanelWeapon(int weapon) { g_panel_weapon = weapon; }
int GetProductionPanelWeapon() { return g_panel_weapon; }

const int* ComputeWeaponMaxima(int weapon, int set) {
  Weapon w;
  for (int c = 0; c < 5; ++c) {
    g_maxima[c] = 0;
    if (!w.Attach(weapon)) continue;
    int best = -1;
    for (int slot = 0; slot < 4; ++slot) {
      if (!w.HasArm(set, slot)) continue;
      const int value = w.GetBaseAttackVs(set, slot, c);
      if (value > best) {
        best = value;
        g_maxima[c] = slot;
      }
    }
  }
  return g_maxima;
}

void DrawWeaponSpecChart(win::Hwnd, DibPicture*, int, int, int) {}
