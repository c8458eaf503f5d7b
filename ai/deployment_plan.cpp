#include "ai/deployment_plan.h"

#include <cstring>

#include "model/building.h"
#include "model/map_hex.h"
#include "rules/hex_info.h"

namespace {
uint8_t g_plan[kUnitClassCount] = {};
int g_plan_country = 6;

bool IsFreeHex(const HexInfo& h) { return h.x != 255 && h.x < GetMapSize() && h.y < GetMapSize() && h.troop == 0xFFFF; }

bool HasStationedCorpsWithRoom(int country) {
  Building b;
  for (int i = 0; i < kBuildingCount; ++i) {
    b.Attach(i);
    if (b.GetKind() == BUILDING_NONE || b.GetOwner() != country) continue;
    bool stationed = false;
    for (int s = 0; s < BuildingRecord::kCorpsSlotCount; ++s) stationed |= b.GetCommanderSlot(s) != 255;
    if (!stationed) continue;
    const uint16_t pos = b.GetPosition();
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
}  // namespace

void SetDeploymentPlanCountry(int country) { g_plan_country = country; }

// The test for room is the planner's; the counts themselves are a stand-in until the planner
// lands: the plan keeps the counts it holds.
int PrepareDeploymentPlan(int country) {
  if (!HasStationedCorpsWithRoom(country)) return 0;
  g_plan_country = country;
  return 1;
}

uint8_t* GetDeploymentPlan() { return g_plan; }

void ResetDeploymentPlan() {
  std::memset(g_plan, 0, sizeof g_plan);
  g_plan_country = 6;
}
