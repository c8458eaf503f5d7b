// The world of the turn, victory, capture, event and skill tests: the rules' small map with
// countries, corps, headquarters and a few weapon types, and the stand-in records cleared.
#pragma once

#include <cstring>

#include "campaign/talks/talk_dialogs.h"
#include "core/debug_flags.h"
#include "core/field.h"
#include "info/event_notice.h"
#include "info/game_message.h"
#include "info/rule_notices.h"
#include "info/weapon_details.h"
#include "map/order_code.h"
#include "model/campaign_progress.h"
#include "model/carry_over.h"
#include "model/game_image.h"
#include "model/turn_stats.h"
#include "rules/victory.h"
#include "rules_world.h"

namespace rules_test {

constexpr int kInfantry = 1;   // ground troop that captures, price 800
constexpr int kTank = 2;       // ground troop, price 1000
constexpr int kArtillery = 3;  // ground troop with an indirect range of 3
constexpr int kSupplyTruck = 4;

class TurnWorld : public RulesWorld {
 protected:
  void SetUp() override {
    RulesWorld::SetUp();
    MakeWeapon(kInfantry, 2, 9, 3);
    SetWeaponByte(kInfantry, WeaponRecord::kCaptureFlags, 1);
    Price(kInfantry, 800);
    MakeWeapon(kTank, 2, 5, 4);
    Price(kTank, 1000);
    MakeWeapon(kArtillery, 2, 7, 2);
    SetArm(kArtillery, 0, 0, ArmSpec{{0, 0, 30, 0, 0}, 3, 5, 5});
    Price(kArtillery, 1200);
    MakeWeapon(kSupplyTruck, 2, 10, 3);
    Price(kSupplyTruck, 500);
    for (int id : {kInfantry, kTank, kArtillery, kSupplyTruck})
      WeaponRow(id)[WeaponRecord::kTechLevel] = 1;
    // Only countries 1 and 2 take part unless a test says otherwise.
    Scenario scenario;
    SetHeaderByte(ScenarioHeader::kTurnLimit, 10);
    scenario.SetCurrentCountry(1);
  }

  static void Price(int id, int price) {
    model::SetU16(WeaponRow(id), WeaponRecord::kPrice, static_cast<uint16_t>(price));
  }
  static void SetHeaderByte(size_t off, int value) {
    GetScenarioBlock()[off] = static_cast<uint8_t>(value);
  }
  static void SetStageCode(int code) {
    model::SetU16(GetScenarioBlock(), ScenarioHeader::kStageCode, static_cast<uint16_t>(code));
  }
  static void SetControl(int country, int control) {
    SetCountryByte(country, CountryRecord::kControl, control);
  }
  static void SetKind(int country, int kind) {
    SetCountryByte(country, CountryRecord::kVictoryKind, kind);
  }
  static Country CountryOf(int c) {
    Country country;
    country.Attach(c);
    return country;
  }
  static void SetFunds(int c, int32_t funds) { CountryOf(c).SetFunds(funds); }
  static int32_t Funds(int c) { return CountryOf(c).GetFunds(); }
  static int State(int c) { return CountryOf(c).GetState(); }
  static int StateTurn(int c) { return CountryOf(c).GetStateTurn(); }
  static void SetTurn(int turn) { Scenario().SetTurn(turn); }
  static int Turn() { return Scenario().GetTurn(); }
  static int Current() { return Scenario().GetCurrentCountry(); }
  static void SetIncomePerCity(int32_t income) {
    uint8_t* image = GetGameImageBlock();
    std::memcpy(image + GameImageLayout::kIncomePerCity, &income, 4);
  }
  // A corps with a commander in the country's corps slot.
  static void GiveCorps(int country, int slot, int corps) {
    Lead(corps, corps);
    CountryOf(country).SetCorpsSlot(slot, corps);
  }
  // A building with its owner's count raised; an HQ gets the corps in commander slot 0.
  static void AddBuilding(int index, int kind, int owner, int x, int y, int corps = 255) {
    PlaceBuilding(index, kind, owner, x, y);
    Building b;
    b.Attach(index);
    b.ResetCapturePoints();
    b.SetCommanderSlot(0, corps);
    b.SetCommanderSlot(1, 255);
    b.SetCommanderSlot(2, 255);
    for (int p = 0; p < BuildingRecord::kTechPlaces; ++p)
      model::SetU16(b.GetRecord(), BuildingRecord::kTechs + 2 * p, 0xFFFF);
    if (owner >= 1 && owner <= 5) CountryOf(owner).AddBuildingCount(kind, 1);
  }
  static Building BuildingAt(int index) {
    Building b;
    b.Attach(index);
    return b;
  }
  // An undeployed troop of the country and corps.
  static uint16_t Reserve(int index, int country, int weapon, int corps) {
    Troop t;
    EXPECT_EQ(t.Create(index, country, corps, weapon), 1);
    return static_cast<uint16_t>(index);
  }
  static Troop TroopAt(int index) {
    Troop t;
    t.Attach(index);
    return t;
  }
  static uint16_t Pos(int x, int y) { return static_cast<uint16_t>(x | (y << 8)); }
  static void ClearScenarioEvents() {
    Scenario::Reset();
    std::memset(GetScenarioBlock() + ScenarioHeader::kSize, 0,
                ScenarioEventRecord::kSize * ScenarioEventRecord::kCount);
    for (int e = 0; e < ScenarioEventRecord::kCount; ++e) {
      uint8_t* row = EventRow(e);
      row[ScenarioEventRecord::kNextEvent] = 255;
      for (int p = 0; p < 6; ++p) model::SetU16(row, ScenarioEventRecord::kTechs + 2 * p, 0xFFFF);
    }
  }
  static uint8_t* EventRow(int e) {
    return GetScenarioBlock() + ScenarioHeader::kSize +
           static_cast<size_t>(e) * ScenarioEventRecord::kSize;
  }
  static void SetTechSlot(int slot, int tech) {
    model::SetU16(GetScenarioBlock(),
                  ScenarioHeader::kTechSlots + ScenarioHeader::kTechSlotSize * slot + 2,
                  static_cast<uint16_t>(tech));
  }

  // The usual two-sided map: country 1 (human, corps 0, HQ 0 at (5,5)) and country 2 (computer,
  // corps 1, HQ 1 at (30,30)), each with a deployed tank next to its HQ.
  void TwoSides() {
    GiveCorps(1, 0, 0);
    GiveCorps(2, 0, 1);
    AddBuilding(0, BUILDING_HEADQUARTERS, 1, 5, 5, 0);
    AddBuilding(1, BUILDING_HEADQUARTERS, 2, 30, 30, 1);
    Place(0, 1, kTank, 6, 5, 0);
    Place(1, 2, kTank, 31, 30, 1);
  }
};

}  // namespace rules_test
