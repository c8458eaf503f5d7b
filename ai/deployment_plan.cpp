/*
 * Decides which waiting troop enters the map next and where, then pays for it and places it.
 * RunDeploymentStep rebuilds the demand per unit class when the country differs from the planned
 * one, and ChooseTroopToDeploy turns that demand into a troop and a site that CanDeployAt accepts.
 * The plan is kept between steps, so enemies sighted later do not change it until it is rebuilt.
 */
#include "ai/deployment_plan.h"

#include <cstring>

#include "ai/computer_player.h"
#include "ai/troop_needs.h"
#include "core/messages.h"
#include "core/state_resets.h"
#include "core/window_registry.h"
#include "map/deployment_dialog.h"
#include "map/troop_deployment.h"
#include "map/view_commands.h"
#include "model/building.h"
#include "model/country.h"
#include "model/map_hex.h"
#include "model/troop.h"
#include "platform/win/win.h"
#include "rules/hex_info.h"

namespace {

uint8_t g_undeployed[kUnitClassCount] = {};
uint8_t g_demand[kUnitClassCount] = {};
int g_plan_country = 6;

bool IsFreeHex(const HexInfo& h) {
  return h.x != 255 && h.x < GetMapSize() && h.y < GetMapSize() && h.troop == 0xFFFF;
}

// Room alone does not promise a deployment: the troop's corps and the terrain are checked only in
// CanDeployAt.
bool HasStationedCorpsWithRoom(int country) {
  Building b;
  for (int i = 0; i < kBuildingCount; ++i) {
    b.Attach(i);
    if (b.GetKind() == BUILDING_NONE || b.GetOwner() != country) continue;
    bool stationed = false;
    for (int s = 0; s < BuildingRecord::kCorpsSlotCount; ++s)
      stationed |= b.GetCommanderSlot(s) != 255;
    if (!stationed) continue;
    const uint16_t pos = b.GetPosition();
    // A free building hex is room too: the site search lets a troop enter on the building's own
    // hex.
    HexInfo here;
    GetHexInfo(pos & 0xFF, pos >> 8, &here);
    if (IsFreeHex(here)) return true;
    HexInfo around[6];
    GetHexNeighbours(pos & 0xFF, pos >> 8, around);
    for (const HexInfo& h : around) {
      if (IsFreeHex(h)) return true;
    }
  }
  return false;
}

// Stops at 255, since a sum wrapped at 256 would turn the strongest demand into 0.
uint8_t AddSaturated(uint8_t a, int b) { return static_cast<uint8_t>(a + b > 255 ? 255 : a + b); }

void RebuildPlan(int c) {
  std::memset(g_demand, 0, sizeof g_demand);
  std::memset(g_undeployed, 0, sizeof g_undeployed);
  Troop t;
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    if (t.GetWeaponId() == WEAPON_NONE || t.GetCountry() != c ||
        !(t.GetStatus() & TROOP_UNDEPLOYED))
      continue;
    const int cls = GetTroopUnitClass(static_cast<uint16_t>(i));
    if (cls < kUnitClassCount) g_undeployed[cls] = AddSaturated(g_undeployed[cls], 1);
  }
  // Each waiting troop is one demand for its own class, and a visible hostile troop adds one to
  // the class that counters it. The undeployed counts must be complete first, because
  // CounterClassFor reads them. With two class 5 troops waiting and three class 6 enemies in
  // sight, class 5 gets 2 + 3 = 5.
  std::memcpy(g_demand, g_undeployed, sizeof g_demand);
  const int bit = AllianceBit(c);
  MapHex hex;
  for (int i = 0; i < kMapHexCount; ++i) {
    hex.Attach(i);
    const uint16_t troop = hex.GetTroop();
    if (troop == TROOP_NONE || !(hex.GetSightBits() & bit)) continue;
    const int owner = CountryOfTroop(troop);
    if (owner == c || AreAllied(c, owner)) continue;
    const int counter = CounterClassFor(GetTroopUnitClass(troop));
    if (counter != 255) g_demand[counter] = AddSaturated(g_demand[counter], 1);
  }
  g_plan_country = c;
}

// The mark says that no site was found for a troop under the current plan. Removing it when the
// country changes lets the troop be tried again.
void ClearMarks(int c) {
  Troop t;
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    if (t.GetWeaponId() != WEAPON_NONE && t.GetCountry() == c && (t.GetStatus() & TROOP_UNDEPLOYED))
      t.RemoveStatus(TROOP_AI_MARK);
  }
}

int Deployed(int c) { return CountDeployedTroops(c); }

// The corps stationed at the buildings of the country on the hex or, without one there, on its
// neighbours (at most three).
int CollectSlots(int c, int x, int y, int* slots) {
  int n = 0;
  HexInfo here;
  GetHexInfo(x, y, &here);
  Building b;
  auto take = [&](const HexInfo& h) {
    if (h.building_kind > 7 || h.owner != c || !b.Attach(h.building_index)) return;
    for (int s = 0; s < 3 && n < 3; ++s) {
      if (b.GetCommanderSlot(s) != 255) slots[n++] = b.GetCommanderSlot(s);
    }
  };
  // A corps at a building on the hex itself takes precedence, and the neighbours are then not
  // searched. The limit of three matches the array in CanDeployAt.
  take(here);
  if (n > 0) return n;
  HexInfo around[6];
  GetHexNeighbours(x, y, around);
  for (const HexInfo& h : around) {
    if (n >= 3) break;
    if (h.x != 255) take(h);
  }
  return n;
}

// Takes the class with the largest demand, the lowest number on a tie, and its first usable troop.
// Placing a troop leaves the demand as it is; it falls by one only when a pass finds no troop of
// the class. With class 5 at 5 and class 1 at 4, the class 5 troops that find a site go first,
// then one empty pass makes it 4 and class 1 wins the tie.
uint16_t ChooseTroopToDeploy(int c, uint16_t* site) {
  for (;;) {
    int cls = -1;
    for (int k = 0; k < kUnitClassCount; ++k) {
      if (g_demand[k] > 0 && (cls < 0 || g_demand[k] > g_demand[cls])) cls = k;
    }
    if (cls < 0) return TROOP_NONE;
    uint16_t found = TROOP_NONE;
    Troop t;
    for (int i = 0; i < kTroopCount && found == TROOP_NONE; ++i) {
      t.Attach(i);
      if (t.GetWeaponId() == WEAPON_NONE || t.GetCountry() != c) continue;
      const int status = t.GetStatus();
      if (!(status & TROOP_UNDEPLOYED) || (status & TROOP_AI_MARK)) continue;
      if (GetTroopUnitClass(static_cast<uint16_t>(i)) != cls ||
          GetTroopMaxFuel(static_cast<uint16_t>(i)) == 0)
        continue;
      found = static_cast<uint16_t>(i);
    }
    if (found == TROOP_NONE) {
      --g_demand[cls];
      continue;
    }
    const uint16_t place = FindDeploySite(found, c);
    if (place == 0xFFFF) {
      // The mark keeps the next pass from picking this troop again. A pass that does not return
      // either marks a troop or lowers a demand, so the loop ends.
      t.Attach(found);
      t.AddStatus(TROOP_AI_MARK);
      continue;
    }
    *site = place;
    return found;
  }
}

}  // namespace

void SetDeploymentPlanCountry(int country) { g_plan_country = country; }
void ResetDeploymentPlanCountry(int country) { g_plan_country = country; }

int PrepareDeploymentPlan(int country) {
  if (!HasStationedCorpsWithRoom(country)) return 0;
  if (country != g_plan_country) RebuildPlan(country);
  return 1;
}

// This is the live array: RebuildPlan refills it and ChooseTroopToDeploy lowers it.
uint8_t* GetDeploymentPlan() { return g_demand; }
uint8_t* DeploymentDemand() { return g_demand; }
const uint8_t* GetUndeployedPerClass() { return g_undeployed; }

// Walks the preference list for the enemy's class and returns the first class that had a troop
// waiting at the last rebuild. Against class 5 the order is 1, then 7: with no class 1 and two
// class 7 troops waiting it returns 7.
int CounterClassFor(int enemy_class) {
  static constexpr int kNone = -1;
  static constexpr int kAir[] = {6, 0, kNone};
  static constexpr int kAircraft[] = {0, 1, 6, kNone};
  static constexpr int kTank[] = {1, 7, kNone};
  static constexpr int kAntiAir[] = {5, 7, 8, 9, kNone};
  static constexpr int kGround[] = {1, 3, 7, 5, 7, 8, 9, kNone};
  static constexpr int kShips[] = {11, 1, kNone};
  static constexpr int kSub[] = {16, kNone};
  const int* order = nullptr;
  if (enemy_class == 0) {
    order = kAir;
  } else if (enemy_class >= 1 && enemy_class <= 4) {
    order = kAircraft;
  } else if (enemy_class == 5) {
    order = kTank;
  } else if (enemy_class == 6) {
    order = kAntiAir;
  } else if (enemy_class >= 7 && enemy_class <= 10) {
    order = kGround;
  } else if (enemy_class >= 11 && enemy_class <= 15) {
    order = kShips;
  } else if (enemy_class == 16) {
    order = kSub;
  } else {
    return 255;
  }
  for (; *order != kNone; ++order) {
    if (g_undeployed[*order] > 0) return *order;
  }
  return 255;
}

int CanDeployAt(int c, uint16_t place, uint16_t troop) {
  const int x = place & 0xFF;
  const int y = place >> 8;
  HexInfo h;
  GetHexInfo(x, y, &h);
  if (!IsFreeHex(h)) return 0;
  int slots[3];
  const int n = CollectSlots(c, x, y, slots);
  if (n == 0) return 0;
  Troop t;
  if (!t.Attach(troop) || t.GetWeaponId() == WEAPON_NONE || t.GetCountry() != c ||
      !(t.GetStatus() & TROOP_UNDEPLOYED))
    return 0;
  bool corps = false;
  for (int i = 0; i < n; ++i) corps |= slots[i] == t.GetCorps();
  if (!corps || !t.Weapon::Attach(t.GetWeaponId())) return 0;
  return t.Weapon::GetMoveCost(h.terrain_class) != 0 ? 1 : 0;
}

uint16_t FindDeploySite(uint16_t troop, int c) {
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      const uint16_t place = static_cast<uint16_t>(x | (y << 8));
      if (CanDeployAt(c, place, troop)) return place;
    }
  }
  // Cannot be mistaken for a place: the largest one tried is (39, 39), or 0x2727.
  return 0xFFFF;
}

int DeployOneTroop(int c) {
  uint16_t site = 0xFFFF;
  const uint16_t troop = ChooseTroopToDeploy(c, &site);
  if (troop == TROOP_NONE) return 0;
  Troop t;
  t.Attach(troop);
  const int price = t.GetDeployCost();
  Country country;
  // The price may exceed the funds by up to 10000: with 2000, a price of 11000 passes and 13000 is
  // refused. A refusal ends the deployment, because StepComputerPlayer and AutoDeployIdleStep read
  // 0 as nothing left to place.
  if (!country.Attach(c) || country.GetFunds() + 10000 < price) return 0;
  country.SetFunds(country.GetFunds() - price);
  PlaceTroopOnHex(troop, site);
  MarkTroopDone(troop);
  // The announcement is for the player's own automatic deployment, not for the computer
  // deploying country 1's reinforcements.
  if (c == 1 && IsAutoDeploying() && !IsComputerTurn()) AnnounceCorpsDeployed(c, t.GetCorps());
  RedrawMapView();
  if (win::Hwnd view = GetMapViewWindow())
    win::SendMessage(view, UM_VIEW_COMMAND, VIEWCMD_REDRAW, 0);
  return 1;
}

int RunDeploymentStep(int c) {
  if (!HasStationedCorpsWithRoom(c)) return 0;
  if (Deployed(c) >= 60) return 0;
  if (c != g_plan_country) {
    // Old marks go before the rebuild, which sets g_plan_country and so keeps this branch from
    // running again for the same country.
    ClearMarks(c);
    RebuildPlan(c);
  }
  return DeployOneTroop(c);
}

void ResetDeploymentPlan() {
  std::memset(g_demand, 0, sizeof g_demand);
  std::memset(g_undeployed, 0, sizeof g_undeployed);
  g_plan_country = 6;
}

namespace {
const StateReset kAiDeploymentPlanReset(ResetStage::kAreas, ResetDeploymentPlan);
}  // namespace
