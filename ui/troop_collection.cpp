/*
 * Gathers the troop rows of a corps, 20 at most, into one shared list, and answers small questions
 * about a weapon's base type and armament sets. A collect call scans the troop table into a local
 * array, clearing the shared list on the way, then copies the rows over in the order asked for.
 * Readers see the result of the latest call until the next one or a reset.
 */
#include "ui/troop_collection.h"

#include <algorithm>

#include "core/state_resets.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "ui/corps_troops.h"

namespace {

constexpr int kTroopRows = 1200;
// One past the last unit class: the ordered collections run over 18 classes, the last of which
// no weapon has.
constexpr int kClassesScanned = 18;

// Every entry -1 from the start.
struct Collected {
  Collected() { std::fill(troops, troops + kCollectedTroopCount, -1); }
  int troops[kCollectedTroopCount];
};
Collected g_collection;
int* const g_collected = g_collection.troops;  // No reset (constant): the kept troops' alias.
int g_panel_weapon = 0;

// Gives -1 when the troop or its weapon does not attach; no scanned class equals that, so the
// class orders leave such a troop out.
int UnitClassOfTroop(int troop) {
  Troop t;
  Weapon w;
  if (!t.Attach(troop) || !w.Attach(t.GetWeaponId())) return -1;
  return w.GetUnitClass();
}

// `found` holds the corps' troops in row order; `count` of them are in use.
void Arrange(const int* found, int count, int corps, int order) {
  // With nothing found, the list stays as FindTroops cleared it, all -1.
  if (count == 0) return;
  // This counts by corps alone, so it can exceed `count` when a country narrowed the search; the
  // row order then copies the -1 entries that FindTroops put after the rows found.
  const int n = std::min(CountCorpsTroops(corps), kCollectedTroopCount);
  int next = 0;
  switch (order) {
    case COLLECT_ROW_ORDER:
      for (int i = 0; i < n; ++i) g_collected[next++] = found[i];
      break;
    case COLLECT_CLASS_ASCENDING:
    case COLLECT_CLASS_DESCENDING:
      // One pass per class keeps rows in order within it: rows 10, 11, 12 of classes 5, 2, 5 come
      // out as 11, 10, 12 ascending and 10, 12, 11 descending.
      for (int step = 0; step < kClassesScanned; ++step) {
        const int c = order == COLLECT_CLASS_ASCENDING ? step : kClassesScanned - 1 - step;
        for (int i = 0; i < count; ++i)
          if (UnitClassOfTroop(found[i]) == c) g_collected[next++] = found[i];
      }
      break;
    default:
      break;
  }
}

// The rows in use of the corps (and of the country, unless it is -1), at most 20.
int FindTroops(int country, int corps, int* found) {
  std::fill(found, found + kCollectedTroopCount, -1);
  std::fill(g_collected, g_collected + kCollectedTroopCount, -1);
  int count = 0;
  Troop t;
  for (int row = 0; row < kTroopRows && count < kCollectedTroopCount; ++row) {
    if (!t.Attach(row) || t.GetWeaponId() == WEAPON_NONE || t.GetCorps() != corps) continue;
    if (country >= 0 && t.GetCountry() != country) continue;
    found[count++] = row;
  }
  return count;
}

}  // namespace

void CollectCorpsTroops(int corps, int order) {
  int found[kCollectedTroopCount];
  const int count = FindTroops(-1, corps, found);
  Arrange(found, count, corps, order);
}

void CollectCountryCorpsTroops(int country, int corps, int order) {
  int found[kCollectedTroopCount];
  const int count = FindTroops(country, corps, found);
  Arrange(found, count, corps, order);
}

int CollectedTroopAt(int i) { return i >= 0 && i < kCollectedTroopCount ? g_collected[i] : -1; }

uint16_t BaseWeaponId(int weapon) {
  Weapon w;
  if (weapon < kWeaponTypeCount || weapon >= kWeaponIdCount || !w.Attach(weapon))
    return static_cast<uint16_t>(weapon);
  return w.GetModifiedBase();
}

int CountArmamentSlots(int weapon) {
  Weapon w;
  if (weapon < 0 || !w.Attach(weapon)) return 0;
  int n = 0;
  for (int set = 0; set < WeaponRecord::kSetCount; ++set) n += w.HasArms(set) ? 1 : 0;
  return n;
}

void EnsureUsableArmament(int troop) {
  Troop t;
  Weapon w;
  if (!t.Attach(troop) || t.GetWeaponId() == WEAPON_NONE || !w.Attach(t.GetWeaponId())) return;
  if (w.HasArms(t.GetArmamentSet())) return;
  // There is no break, so the last armed set wins: with sets 1 and 3 armed, 1 is selected first
  // and then 3.
  for (int set = 0; set < WeaponRecord::kSetCount; ++set)
    if (w.HasArms(set)) t.SelectArmamentSet(set);
}

void SetProductionPanelWeapon(int weapon) { g_panel_weapon = weapon; }
int GetProductionPanelWeapon() { return g_panel_weapon; }

void ResetTroopCollection() {
  std::fill(g_collection.troops, g_collection.troops + kCollectedTroopCount, -1);
  g_panel_weapon = 0;
}

namespace {
const StateReset kUiTroopCollectionReset(ResetStage::kAreas, ResetTroopCollection);
}  // namespace
