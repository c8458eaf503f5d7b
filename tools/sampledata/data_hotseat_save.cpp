#include "tools/sampledata/data_hotseat_save.h"

#include <cstdio>

#include "core/game_blocks.h"
#include "model/building.h"
#include "model/campaign_progress.h"
#include "model/country.h"
#include "model/data_file.h"
#include "model/map_hex.h"
#include "model/scenario.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "rules/capture.h"
#include "rules/sight.h"
#include "rules/turn_sequence.h"
#include "rules/victory.h"
#include "tools/sampledata/data_builders.h"

namespace {

using namespace hotseat;

Country CountryRow(int c) {
  Country country;
  country.Attach(c);
  return country;
}

// Country 2 leaves the map: its troops go, its buildings stand empty for whoever takes them,
// its headquarters as a city.
void ClearCountryTwo() {
  Troop t;
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    if (t.GetWeaponId() == TROOP_NONE || t.GetCountry() != 2) continue;
    RemoveTroopFromMap(static_cast<uint16_t>(i));
    t.Clear(i);
  }
  Building b;
  MapHex hex;
  Country red = CountryRow(2);
  for (int i = 0; i < kBuildingCount; ++i) {
    b.Attach(i);
    if (b.GetKind() == BUILDING_NONE || b.GetOwner() != 2) continue;
    red.AddBuildingCount(b.GetKind(), -1);
    if (b.GetKind() == BUILDING_HEADQUARTERS) b.SetKind(BUILDING_CITY);
    b.SetOwner(COUNTRY_NONE);
    if (hex.AttachPos(b.GetPosition())) {
      hex.SetBuildingKind(b.GetKind());
      hex.SetOwner(COUNTRY_NONE);
    }
  }
  GetCountryBlock()[CountryRecord::kSize * 2 + CountryRecord::kControl] = 0;
  for (int s = 0; s < CountryRecord::kCorpsSlotCount; ++s) red.SetCorpsSlot(s, 255);
}

// The set-up turn as the players ended it: each of country 1's HQs holds the commander of its
// corps, and the corps stand round it, all but the transport ship, which no inland HQ can put
// to sea, and corps 2's supply vehicle, left waiting so that there is a troop to deploy.
void DeployCountryOne() {
  Building b;
  for (int i = 0; i < kBuildingCount; ++i) {
    b.Attach(i);
    if (b.GetKind() != BUILDING_HEADQUARTERS || b.GetOwner() != kFirst) continue;
    const int corps = i;  // the exercise's HQs are buildings 0 to 2, in corps order
    b.SetCommanderSlot(0, corps);
    Troop t;
    for (int row = 0; row < kTroopCount; ++row) {
      t.Attach(row);
      if (t.GetWeaponId() == TROOP_NONE || t.GetCountry() != kFirst || t.GetCorps() != corps)
        continue;
      if (t.GetWeaponId() == W_TRANSPORT_SHIP || (corps == 2 && t.GetWeaponId() == W_SUPPLY))
        continue;
      DeployMapTroop(row, b.GetPosition() & 0xFF, b.GetPosition() >> 8);
    }
  }
  // The gun with the scatter warhead, beside corps 0; the air transport of corps 1 on the
  // army's airport.
  Weapon gun;
  const int scatter_gun = gun.AllocateModified(kFirst);
  gun.SetModifiedBase(W_SP_GUN);
  gun.SetTechId(0, exercise_drill::kScatterWarheadTech);
  gun.SetName("SP-6 ｲｶﾂﾞﾁ改");
  b.Attach(0);
  AddMapTroop(kFirst, 0, scatter_gun, b.GetPosition() & 0xFF, b.GetPosition() >> 8, 1, false);
  for (int i = 0; i < kBuildingCount; ++i) {
    b.Attach(i);
    if (b.GetKind() == BUILDING_AIRPORT && b.GetOwner() == kFirst) {
      AddMapTroop(kFirst, 1, W_AIR_TRANSPORT, b.GetPosition() & 0xFF, b.GetPosition() >> 8, 1,
                  false, true);
      AddMapTroop(kFirst, 1, W_INFANTRY, b.GetPosition() & 0xFF, b.GetPosition() >> 8, 1, false);
      break;
    }
  }
  AddMapBuilding(kForwardAirportX, kForwardAirportY, BUILDING_AIRPORT, kFirst, "渡河飛行場");
}

// Country 4 plays beside country 1 but against it: its HQ with the commander of corps 3 a few
// turns away, its corps round it and two troops waiting to be deployed.
void AddCountryFour() {
  uint8_t* row = GetCountryBlock() + CountryRecord::kSize * kSecond;
  row[CountryRecord::kControl] = CONTROL_HUMAN;
  row[CountryRecord::kVictoryKind] = VICTORY_CAPTURE_HQS;
  Country green = CountryRow(kSecond);
  green.SetFunds(kSecondFunds);
  green.SetCorpsSlot(0, kSecondCorps);
  const int hq = AddMapBuilding(kSecondHqX, kSecondHqY, BUILDING_HEADQUARTERS, kSecond, "緑林基地");
  Building b;
  b.Attach(hq);
  b.SetCommanderSlot(0, kSecondCorps);
  const int kDeployed[] = {W_TANK,  W_TANK,     W_INFANTRY,    W_INFANTRY,
                           W_RECON, W_ANTI_AIR, W_ATTACK_HELI, W_SUPPLY};
  for (int w : kDeployed) AddMapTroop(kSecond, kSecondCorps, w, kSecondHqX, kSecondHqY, 1, false);
  for (int w : {W_TANK, W_INFANTRY})
    AddMapTroop(kSecond, kSecondCorps, w, kSecondHqX, kSecondHqY, 1, true);
}

}  // namespace

bool WriteHotSeatSave(const std::string& program_folder) {
  BuildMap(0);
  ClearCountryTwo();
  DeployCountryOne();
  AddCountryFour();
  CampaignProgress().SetMode(2);  // an operation in play
  Scenario scenario;
  scenario.SetTurn(1);
  scenario.SetCurrentCountry(kFirst);
  // What the end of the set-up turn leaves: the victory targets marked, the statistics begun,
  // country 1 seeing what its troops and buildings see.
  MarkVictoryTargets();
  ResetMapStatistics();
  RebuildSight();
  FitFuelToTanks();
  const std::string path = program_folder + "GData/" + kFileName;
  if (WriteDataFile(DATA_KIND_SAVE, path.c_str()) == 1) return true;
  std::fprintf(stderr, "sampledata: cannot write %s\n", path.c_str());
  return false;
}
