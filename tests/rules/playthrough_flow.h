// The game flow of a campaign as the frame and the headquarters run it, for the tests that play
// the sample set by the rules alone: a new campaign from the base data and the exercise map, the
// start of an operation from a stage of the campaign, and the carry-over after a won operation.
// The flow's own entry points belong to the shell, which has not landed; these helpers call the
// model and rules functions those entry points call, in the same order, and nothing of the
// screens (no title, no briefing, no map windows). Whatever is a rule (the stage table, building
// counts, whether a corps can deploy at an HQ, the maps cleared in a chapter) is the rules' own
// function, never a copy, so the helpers follow the rules wherever they change.
#pragma once

#include <cstdint>
#include <cstring>

#include "ai/computer_player.h"
#include "core/chosen_file.h"
#include "core/data_file_kind.h"
#include "core/data_paths.h"
#include "core/disk_file.h"
#include "core/game_blocks.h"
#include "core/stage_table.h"
#include "map/hex_geometry.h"
#include "model/building.h"
#include "model/campaign_event.h"
#include "model/campaign_progress.h"
#include "model/carry_over.h"
#include "model/commander.h"
#include "model/corps.h"
#include "model/country.h"
#include "model/data_file.h"
#include "model/game_image.h"
#include "model/map_hex.h"
#include "model/scenario.h"
#include "model/technology.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "rules/campaign_events.h"
#include "rules/campaign_queries.h"
#include "rules/combat_resolution.h"
#include "rules/special_skills.h"
#include "rules/turn_sequence.h"
#include "rules/victory.h"

namespace playthrough {

constexpr unsigned kTopMenuMessage = 1047;  // the campaign top menu of the headquarters

inline Country CountryRow(int c) {
  Country country;
  country.Attach(c);
  return country;
}

// The map file of a stage: the program folder first, then the Map folder.
inline void ChooseStageMap(int stage_index) {
  const char* name = StageMapName(stage_index);
  char path[kPathBytes];
  MakeProgramPath(name, path);
  if (!FileExists(path)) MakeMapPath(name, path);
  ClearChosenFile();
  SetChosenFile(path);
}

// The reset of the game before a new campaign.
inline void CloseOperation() {
  ClearGameBlocks();
  MapHex::ClearAll();
  BuildingKind::SetDefaults();
  Building::ClearAll();
  Weapon::ClearAll();
  Troop::ClearAll();
  Country::InitAll();
  Scenario::Reset();
  Commander::ClearAll();
  Technology::ClearAll();
  CampaignEvent::ClearAll();
  LoadScenarioDataFiles();
  SetDataFileKind(DATA_KIND_NONE);
}

inline void AssignEveryCommander() {
  Corps corps;
  for (int i = 0; i < 60; ++i) corps.AssignCommander(i, i);
  CampaignCarryOver().StoreCorpsTable();
}

// The exercise map becomes the player's army: the first human country's corps go into the store.
inline int PrepareCampaign() {
  ChooseStageMap(0);
  SetDataFileKind(DATA_KIND_MAP);
  ReadCurrentDataFile();
  LoadScenarioDataFiles();
  GameImage image;
  image.StoreCampaignEvents();
  image.Unpack();
  AssignEveryCommander();
  CampaignCarryOver store;
  for (int c = 1; c <= kCountryCount; ++c) {
    if (!HumanCountryOrZero(c)) continue;
    Country country = CountryRow(c);
    for (int s = 0; s < CountryRecord::kCorpsSlotCount; ++s) {
      const int corps = country.GetCorpsSlot(s);
      if (corps == 255) continue;
      store.StoreCorpsTroops(c, corps);
      Corps row;
      row.Attach(corps);
      row.SetState(CORPS_USER);
      store.StoreCorpsTable();
    }
    store.StoreModifiedWeapons(c);
    Troop t;
    for (int i = 0; i < kTroopCount; ++i) {
      t.Attach(i);
      if (t.GetWeaponId() == TROOP_NONE || t.GetCountry() != c) continue;
      t.SetCountry(COUNTRY_STORED_ARMY);
      store.SetWeaponState(t.GetWeaponId(), WEAPON_AVAILABLE);
    }
    break;
  }
  SetCampaignMoney(CountryRow(5).GetFunds());
  return 1;
}

inline int StartNewGame() {
  SetDataFileKind(DATA_KIND_WEAPONS);
  CloseOperation();
  LoadScenarioDataFiles();
  Corps corps;
  for (int i = 0; i < 60; ++i) corps.AssignCommander(i, 255);
  AssignEveryCommander();
  SetCampaignMoney(10000);
  PrepareCampaign();
  return 1;
}

// The hexes outside the map picture are emptied; building counts, skill slots and use turns are
// set up; the computer's available corps move up by 40.
inline void NormalizeMapAfterLoad() {
  for (int c = 0; c <= kCountryCount; ++c) {
    Country country = CountryRow(c);
    country.SetCityCount(0);
    country.SetAirportCount(0);
    country.SetPortCount(0);
    country.SetRadarCount(0);
  }
  MapHex hex;
  for (int y = 0; y < GetMapSize(); ++y) {
    for (int x = 0; x < GetMapSize(); ++x) {
      hex.Attach(y * kMapGridSize + x);
      int px = 0, py = 0;
      HexToPixelAtSize(x, y, &px, &py, 32);
      if (px > 1682 || py > 1682) {
        hex.SetTerrain(0);
        hex.SetBuildingKind(255);
        hex.SetOwner(6);
        hex.SetBuildingIndex(255);
        hex.SetTroop(0xFFFF);
        hex.SetTroopWeapon(0xFFFF);
        hex.ClearTroopStatus();
        hex.SetTroopCountry(6);
        hex.SetTroopStrength(0);
        hex.ClearSightBits();
        continue;
      }
      Building b;
      if (hex.GetBuildingIndex() == 255 || !b.Attach(hex.GetBuildingIndex())) continue;
      const int owner = b.GetOwner();
      if (owner < 0 || owner > kCountryCount) continue;
      CountryRow(owner).AddBuildingCount(b.GetKind(), 1);
    }
  }
  Troop t;
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    t.SetSkillEffect(0, SKILL_NONE);
    t.SetSkillEffect(1, SKILL_NONE);
  }
  GameImage image;
  for (int corps = 0; corps < 60; ++corps) {
    for (int skill = 0; skill < 200; ++skill) image.SetSkillUseTurn(corps, skill, 0);
  }
  for (int c = 1; c <= kCountryCount; ++c) {
    Country country = CountryRow(c);
    if (country.GetControl() != 3 && country.GetControl() != 4) continue;
    for (int s = 0; s < CountryRecord::kCorpsSlotCount; ++s) {
      const int corps = country.GetCorpsSlot(s);
      if (corps == 255 || !IsCorpsAvailable(corps)) continue;
      country.SetCorpsSlot(s, corps + 40);
      for (int i = 0; i < kTroopCount; ++i) {
        t.Attach(i);
        if (t.GetWeaponId() != TROOP_NONE && t.GetCountry() == c && t.GetCorps() == corps) t.SetCorps(corps + 40);
      }
    }
  }
}

inline void AssignComputerHqCommanders() {
  for (int c = 1; c <= kCountryCount; ++c) {
    Country country = CountryRow(c);
    if (country.GetControl() != 3 && country.GetControl() != 4) continue;
    for (int s = 0; s < CountryRecord::kCorpsSlotCount; ++s) {
      const int corps = country.GetCorpsSlot(s);
      if (corps == 255) continue;
      Building b;
      for (int i = 0; i < kBuildingCount; ++i) {
        b.Attach(i);
        if (b.GetKind() != BUILDING_HEADQUARTERS || b.GetOwner() != c || b.GetCommanderSlot(0) != 255) continue;
        if (!CanDeployReserve(c, corps, b.GetPosition())) continue;
        b.SetCommanderSlot(0, corps);
        break;
      }
    }
  }
}

// An operation of the campaign on a stage with the corps of the sortie slots (255 for none):
// the army is put aside, the map read, and the army brought back for the one human country.
// 0 when the map has no human country.
inline int StartOperationFromStage(int stage_index, const int (&sortie)[3]) {
  ChooseStageMap(stage_index);
  SetDataFileKind(DATA_KIND_MAP);
  CampaignCarryOver store;
  store.StoreCorpsTable();
  store.StoreProgress();
  store.StoreModifiedWeapons(COUNTRY_STORED_ARMY);
  for (int corps = 0; corps < 60; ++corps) {
    store.ClearStoredCorps(corps);
    store.StoreCorpsTroops(COUNTRY_STORED_ARMY, corps);
  }
  if (!ReadOperationMap()) return 0;
  store.RestoreCorpsTable();
  store.RestoreProgress();
  int humans = 0;
  for (int c = 1; c <= kCountryCount; ++c) humans += CountryRow(c).GetControl() == CONTROL_HUMAN;
  if (humans != 1) return 0;  // none refuses; two or more need the commander dialog
  int h = 6;
  for (int c = 1; c <= kCountryCount && h == 6; ++c) {
    if (HumanCountryOrZero(c)) h = c;
  }
  store.RestoreModifiedWeapons(h);
  for (int s = 0; s < 3; ++s) {
    const int corps = sortie[s];
    if (corps == 255) continue;
    Corps row;
    row.Attach(corps);
    row.SetSortieCount(row.GetSortieCount() + 1);
    CountryRow(h).SetCorpsSlot(s, corps);
    Troop t;
    for (int i = 0; i < kTroopCount; ++i) {
      t.Attach(i);
      if (t.GetWeaponId() != TROOP_NONE && t.GetCountry() == h && t.GetCorps() == corps) t.Clear(i);
    }
    store.RestoreCorpsTroops(h, corps);
  }
  GameImage image;
  Country player = CountryRow(1);
  image.SetRewardMoney(player.GetFunds());
  player.SetFunds(GetCampaignMoney());
  if (CampaignProgress().GetChapter() != 0) player.SetName(image.GetArmyName());
  NormalizeMapAfterLoad();
  AssignComputerHqCommanders();
  CampaignProgress().SetMode(2);
  return 1;
}

// After a won operation: the army is carried over; the exercise registers it (chapter 1), and a
// chapter of 1 to 4 ends once enough of its maps are cleared. Answers the chapter that follows.
inline int StartNextOperation() {
  ResetTroopsForTurn();
  SetComputerTurn(0);
  ClearAllSkillSlots();
  RunCampaignEvents(nullptr, 2);
  CampaignCarryOver store;
  Country player = CountryRow(1);
  for (int s = 0; s < CountryRecord::kCorpsSlotCount; ++s) {
    store.StoreModifiedWeapons(1);
    const int corps = player.GetCorpsSlot(s);
    if (corps == 255) continue;
    store.ClearStoredCorps(corps);
    store.StoreCorpsTroops(1, corps);
  }
  SetCampaignMoney(player.GetFunds());
  store.StoreCorpsTable();
  store.StoreProgress();
  Troop t;
  Corps row;
  for (int corps = 0; corps < 60; ++corps) {
    row.Attach(corps);
    if (row.GetState() != CORPS_USER) continue;
    for (int i = 0; i < kTroopCount; ++i) {
      t.Attach(i);
      if (t.GetWeaponId() != TROOP_NONE && t.GetCorps() == corps) t.Clear(i);
    }
    store.RestoreCorpsTroops(COUNTRY_STORED_ARMY, corps);
  }
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    if (t.GetWeaponId() == TROOP_NONE || t.GetCountry() != 1) continue;
    t.SetCountry(COUNTRY_STORED_ARMY);
    t.ClearStatus();
    t.AddStatus(TROOP_UNDEPLOYED);
  }
  CampaignProgress progress;
  if (progress.GetChapter() == 0) {
    progress.SetChapter(1);
    RunStageEvents(nullptr, kTopMenuMessage);
    progress.SetMode(1);
    GameImage().UpdateAdvisorCorps(0);
    return progress.GetChapter();
  }
  const int chapter = progress.GetChapter();
  if (chapter < 1 || chapter > 4) return chapter;
  const int cleared = CountMapsClearedInChapter();
  const int target = ChapterTurnTarget(chapter);
  const int used = TurnsUsedInChapter(chapter);
  progress.SelectEntry(StageIndexOfCode(static_cast<uint16_t>(chapter * 100 + 6)));
  if (cleared == 3 && target > used) progress.SetEntryFlag(1);
  const int bonus = progress.GetEntryFlag();
  const bool finished = cleared >= 3 && (target <= used || (bonus == 0 && cleared >= 5) || (bonus != 0 && cleared >= 6));
  if (finished) {
    RunCampaignEvents(nullptr, CAMPAIGN_TYPE_NEW_CHAPTER);
    progress.SetChapter(chapter + 1);
    GameImage().UpdateAdvisorCorps(0);
  }
  progress.SetMode(1);
  return progress.GetChapter();
}

}  // namespace playthrough
