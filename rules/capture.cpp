/*
 * Carries a capture from the eligibility test to its consequences, and takes troops and countries
 * off the map. CaptureBuilding notes what the building was, moves its ownership, then runs
 * experience, technology, events and the victory check in that order. Ownership is held by both
 * the building and its hex, and each country keeps its own building counts, so these have to
 * change together. RemoveCountry builds on the same pieces: troops go to the reserve, buildings
 * become ownerless and a statistics row is written.
 */
#include "rules/capture.h"

#include "core/window_registry.h"
#include "model/biorhythm.h"
#include "model/building.h"
#include "model/carry_over.h"
#include "model/country.h"
#include "model/map_hex.h"
#include "model/scenario.h"
#include "model/situation_talk.h"
#include "model/special_skill.h"
#include "model/troop.h"
#include "model/turn_stats.h"
#include "rules/campaign_queries.h"
#include "rules/event_triggers.h"
#include "rules/experience.h"
#include "rules/hex_info.h"
#include "rules/presentation.h"
#include "rules/troop_queries.h"
#include "rules/victory.h"

namespace {
constexpr int kActionCapture = 13;
constexpr int kTechOwned = 1;
// The sounds of a capture: a headquarters, another base taken by a person, or by the computer.
constexpr int kSoundHqTaken = 7;
constexpr int kSoundTakenByPerson = 8;
constexpr int kSoundTakenByComputer = 9;

bool IsHuman(int country) {
  Country c;
  return country >= 1 && country <= kCountryCount && c.Attach(country) &&
         c.GetControl() == CONTROL_HUMAN;
}

// Marks the technology as owned before showing it, so the list refreshed last already includes it.
// The callers test CanAcquire first, which keeps an owned technology from being announced again.
void AcquireTech(int tech) {
  CampaignCarryOver().SetTechAcquired(tech, kTechOwned);
  Presentation().ShowTechAcquired(PeekFrameWindow(), tech);
  Presentation().RefreshTechList();
}

// A technology id of the file that names a row of the technology table and is not yet owned.
bool CanAcquire(int tech) {
  return tech >= 0 && tech < CampaignCarryOverRecord::kTechCount &&
         !CampaignCarryOver().IsTechAcquired(tech);
}
}  // namespace

int CanCaptureBuilding(uint16_t hex_pos, uint16_t troop) {
  MapHex hex;
  if (!hex.AttachPos(hex_pos)) return 0;
  // Only terrain classes 21 to 25 can be taken; CaptureBuilding treats 21 as the headquarters.
  const int terrain_class = hex.GetTerrainClass();
  if (terrain_class < 21 || terrain_class > 25) return 0;
  const int country = CountryOfTroop(troop);
  const int owner = hex.GetOwner();
  if (country == owner || AreAllied(owner, country)) return 0;
  Troop t;
  if (!t.Attach(troop) || t.GetWeaponId() == TROOP_NONE) return 0;
  Weapon w;
  if (!w.Attach(t.GetWeaponId())) return 0;
  return w.CanCapture() ? 1 : 0;
}

// Does not repeat the tests of CanCaptureBuilding, so ownership, alliance and weapon have to be
// settled before the call. A hex without a building (index 255) changes nothing.
void CaptureBuilding(uint16_t troop, uint16_t hex_pos) {
  MapHex hex;
  if (!hex.AttachPos(hex_pos)) return;
  const int index = hex.GetBuildingIndex();
  Building b;
  if (index == 255 || !b.Attach(index)) return;
  const int c = CountryOfTroop(troop);
  b.DecrementCapturePoints();
  // While points remain, the action ends here with two windows refreshed. Ownership, experience
  // and events wait for the action that uses up the last point.
  if (b.HasCapturePoints()) {
    NotifyCountryInfoWindow();
    NotifySituationWindow();
    return;
  }
  const RulesPresentation& shown = Presentation();
  shown.PlaySound(0);
  if (b.GetKind() == BUILDING_HEADQUARTERS) {
    shown.PauseMusic();
    shown.PlaySound(kSoundHqTaken);
  } else {
    shown.PlaySound(IsHuman(c) ? kSoundTakenByPerson : kSoundTakenByComputer);
  }
  shown.ShowOccupation(PeekFrameWindow(), c, index);
  b.ResetCapturePoints();
  // The old owner is kept because SetOwner overwrites it below, while the reserve clearing, the
  // event trigger and the victory check still need it. An ownerless building (0) has no country
  // count to lower.
  const int o = b.GetOwner();
  if (o >= 1 && o <= kCountryCount) {
    Country owner;
    owner.Attach(o);
    owner.AddBuildingCount(b.GetKind(), -1);
  }
  // The trigger and the victory event follow the kind the building had when it was taken: an HQ
  // fires the HQ capture (5) although it becomes a city below.
  const int kind = b.GetKind() > BUILDING_PORT ? BUILDING_PORT : b.GetKind();
  // Stays 255 unless a headquarters with a commander falls; the talk further down depends on it.
  int d = 255;
  // Read before the hex's building kind is raised by one below, and kept apart from the building's
  // own kind, which changes later.
  const bool was_hq = hex.GetTerrainClass() == 21;
  if (was_hq) {
    d = b.GetCommanderSlot(0);
    if (d != 255) {
      Troop t;
      for (int i = 0; i < kTroopCount; ++i) {
        t.Attach(i);
        // Only the fallen commander's troops still in reserve are wiped; those already on the map
        // keep their rows and fight on.
        if (t.GetWeaponId() != TROOP_NONE && t.GetCountry() == o && t.GetCorps() == d &&
            (t.GetStatus() & TROOP_UNDEPLOYED))
          t.Clear(i);
      }
    }
    hex.SetBuildingKind(hex.GetBuildingKind() + 1);
  }
  hex.SetOwner(c);
  b.SetOwner(c);
  // The slot can be emptied only now, after d was read from it.
  b.SetCommanderSlot(0, 255);
  if (c >= 1 && c <= kCountryCount) {
    Country taker;
    taker.Attach(c);
    // Uses the kind from before the change to a city, the same one the old owner's count was
    // lowered by.
    taker.AddBuildingCount(b.GetKind(), 1);
  }
  GrantExperience(troop, kActionCapture, 0xFFFF, 0);
  if (b.GetKind() == BUILDING_HEADQUARTERS) b.SetKind(BUILDING_CITY);
  TryAcquireTechOnCapture(index, troop);
  Troop t;
  const int corps = t.Attach(troop) && t.GetWeaponId() != TROOP_NONE ? t.GetCorps() : 255;
  Scenario scenario;
  const int current = scenario.GetCurrentCountry();
  const int fired =
      FireEventTrigger(current, corps, o, 255, b.GetPosition(), TRIGGER_HQ_CAPTURED + kind);
  // The commander's talk is a fallback: it is queued only when no event fired, and shown only if
  // something was queued.
  if (!fired && d != 255) {
    ResetSituationTalk();
    if (QueueSituationTalk(d, SITUATION_CAPTURE) > 0) ShowSituationTalk();
  }
  // Runs after ownership and counts have moved, so the conditions are judged on the map as it
  // stands after the capture.
  CheckVictoryConditions(current, o, TRIGGER_HQ_CAPTURED + kind, index);
  NotifyCountryInfoWindow();
  NotifySituationWindow();
}

// Tries up to three sources in order: a building that grants all its technologies, one that grants
// a random one, then a chance draw from the scenario's slots. The first ends the attempt even if
// everything was already owned; the second falls through to the chance draw when its pick is empty
// or owned.
void TryAcquireTechOnCapture(int building, uint16_t troop) {
  Troop t;
  if (!t.Attach(troop) || t.GetWeaponId() == TROOP_NONE || !IsHuman(t.GetCountry())) return;
  Building b;
  if (!b.Attach(building)) return;
  if (b.GrantsAllTechs()) {
    for (int p = 0; p < BuildingRecord::kTechPlaces; ++p) {
      const int tech = b.GetTechId(p);
      if (tech != 0xFFFF && CanAcquire(tech)) AcquireTech(tech);
    }
    return;
  }
  if (b.GrantsRandomTech()) {
    const int tech = b.GetTechId(RandomBelow(6));
    if (tech != 0xFFFF && CanAcquire(tech)) {
      AcquireTech(tech);
      return;
    }
  }
  Scenario scenario;
  // The sum is a percentage. With a base of 20, a skill bonus of 5 and a rhythm bonus of 3 it is
  // 28, so draws 0 to 27 succeed and 28 to 99 fail.
  const int chance = scenario.GetTechBaseChance() + t.GetSkillBonus(SKILL_REQ_TECH_CHANCE, 2) +
                     IntellectualRhythmBonus(t.GetCorps());
  if (RandomBelow(100) >= chance) return;
  int slots[ScenarioHeader::kTechSlotCount];
  int count = 0;
  for (int s = 0; s < ScenarioHeader::kTechSlotCount; ++s) {
    if (!scenario.IsTechTaken(s) && scenario.GetTechId(s) != 0xFFFF) slots[count++] = s;
  }
  // Without this return RandomBelow(0) would give 0 and an unfilled element of slots would be
  // read.
  if (count == 0) return;
  const int slot = slots[RandomBelow(count)];
  const int tech = scenario.GetTechId(slot);
  if (!CanAcquire(tech)) return;
  // Takes the slot out of the candidates gathered by later captures.
  scenario.SetTechTaken(slot, 1);
  AcquireTech(tech);
}

void RemoveTroopFromMap(uint16_t troop) {
  Troop t;
  if (troop == TROOP_NONE || !t.Attach(troop) || t.GetWeaponId() == TROOP_NONE) return;
  // A troop already in reserve shows on no hex, so only its own row is reset.
  if (!(t.GetStatus() & TROOP_UNDEPLOYED)) {
    MapHex hex;
    // Only the hex that shows this troop: a carried troop shares its carrier's hex.
    if (hex.AttachPos(t.GetPosition()) && hex.GetTroop() == troop) {
      hex.SetTroop(TROOP_NONE);
      hex.SetTroopWeapon(TROOP_NONE);
      hex.ClearTroopStatus();
      hex.SetTroopStrength(0);
      hex.SetTroopCountry(COUNTRY_NONE);
    }
  }
  // Status and position were needed above to find the hex, so they are cleared only now.
  // Undeployed is then the one status left.
  t.ClearStatus();
  t.AddStatus(TROOP_UNDEPLOYED);
  t.SetPosition(POSITION_NONE);
  t.SetCarriedCount(0);
  // Empties this troop's list only. The carried troops' own rows are untouched; RemoveCountry
  // reaches them by walking the whole table.
  for (int p = 0; p < TroopRecord::kCarriedPlaces; ++p) t.SetCarried(p, TROOP_NONE);
  const int set = t.GetArmamentSet();
  for (int s = 0; s < TroopRecord::kAmmoSlots; ++s) t.SetAmmo(s, t.GetMaxAmmo(set, s));
  t.SetStrength(10);
  t.SetFuel(t.GetMaxFuel());
}

void ReleaseCountryBuildings(int country) {
  Building b;
  Country c;
  // A number outside 1 to 5, such as 0, has no counts to lower, but buildings with that owner are
  // still processed.
  const bool known = country >= 1 && country <= kCountryCount && c.Attach(country);
  MapHex hex;
  for (int i = 0; i < kBuildingCount; ++i) {
    b.Attach(i);
    if (b.GetKind() == BUILDING_NONE || b.GetOwner() != country) continue;
    b.SetOwner(0);
    b.SetCommanderSlot(0, 255);
    if (known) c.AddBuildingCount(b.GetKind(), -1);
    if (hex.AttachPos(b.GetPosition())) hex.SetOwner(0);
  }
}

void WriteCountryStatistics(int turn, int country, int troop_count, bool zero_buildings) {
  TurnStats row;
  if (!row.Attach(turn, country)) return;
  Country c;
  c.Attach(country);
  row.SetTroopCount(troop_count);
  row.SetCityCount(zero_buildings ? 0 : c.GetCityCount());
  row.SetAirportCount(zero_buildings ? 0 : c.GetAirportCount());
  row.SetPortCount(zero_buildings ? 0 : c.GetPortCount());
  row.SetRadarCount(zero_buildings ? 0 : c.GetRadarCount());
}

// Troops leave before the statistics are written. As each is then undeployed, the count that skips
// undeployed troops comes to 0, and the building counts are written as 0 too.
void RemoveCountry(int country, int state) {
  if (country < 1 || country > kCountryCount) return;
  Troop t;
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    if (t.GetWeaponId() != TROOP_NONE && t.GetCountry() == country)
      RemoveTroopFromMap(static_cast<uint16_t>(i));
  }
  ReleaseCountryBuildings(country);
  Scenario scenario;
  Country c;
  c.Attach(country);
  c.SetState(state);
  c.SetStateTurn(scenario.GetTurn());
  WriteCountryStatistics(scenario.GetTurn(), country,
                         CountCommanderTroops(country, TROOP_UNDEPLOYED), true);
}

void EliminateCountry(int country) { RemoveCountry(country, COUNTRY_ELIMINATED); }

int CountCommanderTroops(int country, int status_mask) {
  Country c;
  if (country < 1 || country > kCountryCount || !c.Attach(country)) return 0;
  int slots[CountryRecord::kCorpsSlotCount];
  for (int s = 0; s < CountryRecord::kCorpsSlotCount; ++s) slots[s] = c.GetCorpsSlot(s);
  Troop t;
  int count = 0;
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    // A troop with any bit of the mask is skipped; a mask of 0 skips none for its status.
    if (t.GetWeaponId() == TROOP_NONE || t.GetCountry() != country || (t.GetStatus() & status_mask))
      continue;
    const int corps = t.GetCorps();
    for (int s : slots) {
      if (s != 255 && s == corps) {
        ++count;
        // Stops at the first match, so a corps listed in two slots does not count its troop twice.
        break;
      }
    }
  }
  return count;
}

void NotifyCountryInfoWindow() { Presentation().UpdateCountryInfo(); }
void NotifySituationWindow() { Presentation().UpdateSituation(); }
