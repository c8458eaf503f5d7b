// What the map-clear report records and tells the rest of the game: the blueprint levels of the
// unit classes when it opened (a weapon above them is a new blueprint) and which country's corps
// it reports. Whether it is running is the rules' flag (rules/clear_report_flag.h).
#include "campaign/hq_services.h"
#include "campaign/report/clear_report.h"
#include "core/state_resets.h"
#include "model/carry_over.h"
#include "model/country.h"
#include "model/weapon.h"

namespace {

int g_levels[kBlueprintClassCount] = {};

bool Plays(const Country& c) { return c.GetControl() != 0 && c.GetControl() != 1; }

}  // namespace

int GetBlueprintLevel(int unit_class) {
  CampaignCarryOver store;
  Weapon w;
  int level = 0;
  for (int id = 0; id < kWeaponTypeCount; ++id) {
    if (store.GetWeaponState(id) != WEAPON_AVAILABLE || !w.Attach(id)) continue;
    if (w.GetBaseSight() == 0 || w.GetUnitClass() != unit_class) continue;
    if (w.GetTechLevel() > level) level = w.GetTechLevel();
  }
  return level;
}

void RecordBlueprintLevels() {
  for (int c = 0; c < kBlueprintClassCount; ++c) g_levels[c] = GetBlueprintLevel(c);
}

int GetRecordedBlueprintLevel(int unit_class) {
  return unit_class >= 0 && unit_class < kBlueprintClassCount ? g_levels[unit_class] : 0;
}

bool IsAboveBlueprintLevel(uint16_t weapon) {
  if (weapon == 0xFFFF) return false;
  Weapon w;
  if (!w.Attach(weapon)) return false;
  return w.GetTechLevel() > GetRecordedBlueprintLevel(w.GetUnitClass());
}

int GetReportCountry() {
  Country c;
  int humans = 0, only_human = 6;
  for (int n = 1; n <= kCountryCount; ++n) {
    if (c.Attach(n) && c.GetControl() == CONTROL_HUMAN) {
      ++humans;
      only_human = n;
    }
  }
  if (humans == 1) return only_human;
  if (humans > 1) {
    for (int n = 1; n <= kCountryCount; ++n)
      if (c.Attach(n) && c.GetControl() == CONTROL_HUMAN && c.GetState() == COUNTRY_WON) return n;
  }
  for (int n = 1; n <= kCountryCount; ++n)
    if (c.Attach(n) && Plays(c)) return n;
  return 6;
}

void ResetClearReport() {
  for (int& level : g_levels) level = 0;
}

namespace {
const StateReset kCampaignReportBlueprintLevelsReset(ResetStage::kAreas, ResetClearReport);
}  // namespace
