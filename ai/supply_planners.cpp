// Keeping the computer's troops supplied and loaded: aircraft take ground-attack arms when the
// enemy has no air force, thirsty or worn troops head back to buildings and transports that can
// resupply them, supply vehicles and helicopter carriers move towards the troops that need them,
// and troops board transports with room.
#include <algorithm>
#include <cstring>

#include "ai/ai_orders.h"
#include "ai/planners.h"
#include "ai/sector_evaluation.h"
#include "ai/troop_needs.h"
#include "model/building.h"
#include "model/country.h"
#include "model/map_hex.h"
#include "model/troop.h"
#include "rules/hex_info.h"
#include "rules/kept_ranges.h"
#include "rules/movement.h"
#include "rules/transport.h"

namespace {

// Every planner here thinks for this one country, so it must be set in the planner state before
// any of them is called.
int Analysed() { return GetAiPlannerState().analysed_country; }
bool Friendly(int country) { return country == Analysed() || AreAllied(Analysed(), country); }
// The route grid is shared and holds the costs of one troop at a time. A cost read here belongs to
// the troop of the last ComputeMoveRangeFrom call, so anything needed longer must be copied.
const RouteCell* Cell(int x, int y) { return RouteCellAt(GetRouteGrid(), x, y); }

bool HexFree(int x, int y) {
  MapHex hex;
  return hex.Attach(y * kMapGridSize + x) && hex.GetTroop() == TROOP_NONE;
}

bool InCorpsSlots(int country, int corps) {
  Country c;
  if (country < 1 || country > kCountryCount || !c.Attach(country)) return false;
  for (int s = 0; s < 3; ++s) {
    // 255 marks an empty slot and is excluded, so a corps numbered 255 never matches.
    if (c.GetCorpsSlot(s) != 255 && c.GetCorpsSlot(s) == corps) return true;
  }
  return false;
}

// A destination of the return planners.
struct Slot {
  bool used;
  int turns;
  int cost;
  int x, y;
  bool free;
};

// Whether the new destination replaces the slot's: fewer turns, or as many and free where the
// slot's is not, or equal on both and a cost at least the slot's.
void Offer(Slot& s, int turns, int cost, int x, int y, bool free) {
  // With a base move of 4, costs 8 and 11 are both 2 turns, so 11 replaces 8, while 12 is 3 turns
  // and does not. An unused slot takes whatever comes first.
  if (s.used && !(turns < s.turns || (turns == s.turns && free && !s.free) ||
                  (turns == s.turns && free == s.free && cost >= s.cost)))
    return;
  s = Slot{true, turns, cost, x, y, free};
}

// How a return planner judges destinations and distances: the budget of the route grid, the
// limits of steps 3 to 5, and the carrier slot of the seek planner.
struct ReturnRules {
  int grid_factor;   // the route grid is computed with this many times the movement points
  bool inclusive;    // step 3 takes a cost up to m inclusive
  bool half_budget;  // step 4 and 5 use m / 2 (fighters)
  bool approach;     // step 5 may approach the hex's sector
  bool carriers;     // the seek planner's third slot
};

// The carrier's unit class selects the one boarding flag the troop must have; a carrier of another
// class takes nobody.
bool CanBoardKind(uint16_t troop, uint16_t carrier) {
  const int flags = GetTroopBoardingFlags(troop);
  switch (GetTroopUnitClass(carrier)) {
    case 2:
      return (flags & 0x10) != 0;
    case 12:
      return (flags & 0x01) != 0;
    case 13:
      return (flags & 0x08) != 0;
    case 14:
      return (flags & 0x02) != 0;
    case 15:
      return (flags & 0x04) != 0;
    default:
      return false;
  }
}

// Looks for the best free and the best other destination, then tries them in falling order of
// preference: a free one within this turn's move, an occupied or unreached one through
// EvaluateMoveTarget, and last the one with fewer turns even if it is far. A result of -1 lets the
// caller go on to its next troop; 0 or more ends the caller's scan.
int PlanReturn(uint16_t t, const ReturnRules& rules) {
  const int m = GetTroopMovePoints(t);
  const int b = GetTroopBaseMove(t);
  ComputeMoveRangeFrom(GetTroopX(t), GetTroopY(t), t, static_cast<int16_t>(m * rules.grid_factor));
  // A troop without a base move cannot be rated in turns, and the divisions below would fail on
  // zero.
  if (b == 0) return -1;
  Slot free_slot{};
  Slot other{};
  const int flags = GetSupplyBuildingFlags(t);
  Building bd;
  for (int i = 0; i < kBuildingCount; ++i) {
    bd.Attach(i);
    if (bd.GetKind() == BUILDING_NONE || !Friendly(bd.GetOwner())) continue;
    const uint16_t pos = bd.GetPosition();
    const int x = pos & 0xFF;
    const int y = pos >> 8;
    if (!IsGridCell(x, y)) continue;
    // Only a building that serves the troop is a destination, reached or not: a tank short of
    // fuel has no business at a port.
    if (SupplyBuildingRank(flags, i) == 0) continue;
    const int cost = Cell(x, y)->cost;
    if (cost == ROUTE_COST_UNREACHED) {
      // An unreached building is rated one turn away, so it goes ahead of an occupied one that is
      // 2 or more turns off. It is never put in the free slot.
      Offer(other, 1, b, x, y, false);  // cost b, so b / b turns
      continue;
    }
    const bool free = HexFree(x, y);
    Offer(free ? free_slot : other, cost / b, cost, x, y, free);
  }
  Slot carrier{};
  // The carrier search is for air troops that are not transports themselves; a capacity of 255
  // means the troop carries nothing.
  if (rules.carriers && GetTroopCategory(t) <= 1 && TransportCapacity(t) == 255 &&
      GetTroopBoardingFlags(t) != 0) {
    for (int i = 0; i < kTroopCount; ++i) {
      const uint16_t c = static_cast<uint16_t>(i);
      if (c == t || CountryOfTroop(c) != Analysed() || IsTroopUndeployed(c) || !CanBoardKind(t, c))
        continue;
      const int x = GetTroopX(c);
      const int y = GetTroopY(c);
      if (!IsGridCell(x, y) || Cell(x, y)->cost == ROUTE_COST_UNREACHED) continue;
      if (GetCarriedCount(c) >= TransportCapacity(c)) continue;
      const int cost = Cell(x, y)->cost;
      Offer(carrier, cost / b, cost, x, y, true);
    }
  }
  // A carrier displaces a free building only when it is fewer turns away; on a tie the building
  // stays.
  if (carrier.used && (!free_slot.used || carrier.turns < free_slot.turns)) free_slot = carrier;
  // With 6 move points a cost of 6 is accepted under the inclusive rule and refused otherwise,
  // where 5 is the limit.
  if (free_slot.used && (rules.inclusive ? free_slot.cost <= m : free_slot.cost < m))
    return QueueAiOrder(t, ORDER_MOVE, 0, 0, free_slot.x, free_slot.y, 0, 0, 1);
  if (other.used && (rules.half_budget || other.cost < m)) {
    int x = other.x;
    int y = other.y;
    // EvaluateMoveTarget gets the coordinates by pointer and may move them, so the order uses x
    // and y and not the slot's own. Results below 3 are taken as usable.
    if (EvaluateMoveTarget(t, &x, &y, rules.half_budget ? m / 2 : m) < 3)
      return QueueAiOrder(t, ORDER_MOVE, 0, 0, x, y, 0, 0, 1);
    // Unlike the -1 elsewhere, this 0 also stops the caller from trying further troops.
    return 0;
  }
  const Slot* pick = nullptr;
  // On equal turns the free destination wins.
  if (free_slot.used && (!other.used || free_slot.turns <= other.turns)) {
    pick = &free_slot;
  } else if (other.used) {
    pick = &other;
  }
  if (pick == nullptr) return -1;
  const bool air = GetTroopCategory(t) <= 1;
  int x = pick->x;
  int y = pick->y;
  // Fighters and other air troops get half their move points as the budget, ground troops get 0.
  // The result r is looked at only when the approach branch below is not entered.
  const int r = EvaluateMoveTarget(t, &x, &y, (rules.half_budget || air) ? m / 2 : 0);
  // A target that cannot be reached with this turn's points is replaced by a hex that leads
  // towards its sector.
  if (rules.approach && IsGridCell(x, y) && Cell(x, y)->cost >= m) {
    int ax = 255;
    int ay = 255;
    if (ApproachSectorHex(t, SectorIndexOf(x, y), &ax, &ay))
      return QueueAiOrder(t, ORDER_MOVE, 0, 0, ax, ay, 0, 0, 1);
    return -1;
  }
  if (r < 3) return QueueAiOrder(t, ORDER_MOVE, 0, 0, x, y, 0, 0, 1);
  return -1;
}

// One shortage of the three is enough.
bool Needy(uint16_t t, int percent) {
  return (TroopNeeds(t, percent) & (NEED_FUEL | NEED_AMMO | NEED_STRENGTH)) != 0;
}

// The common filter for troops that can still be given an order: own, deployed, not yet done and
// not carried by another.
bool OwnActive(uint16_t t) {
  return GetTroopWeaponId(t) != WEAPON_NONE && CountryOfTroop(t) == Analysed() &&
         !IsTroopUndeployed(t) && !IsTroopDone(t) && !IsTroopAboard(t) &&
         GetTroopUnitClass(t) != UNIT_CLASS_NONE;
}

// Supply points and needy troops of AssignSupplyPoints.
struct Point {
  // 1 to 4 for buildings, as BuildingSupplyWeights gives it, and 8 for a transport.
  int cls;
  int flags;
  int x, y;
  // How many needy troops have this point in their list of four; it falls again when a nearer
  // point pushes this one out.
  int demand;
  // Starts at 1 and becomes 0 once a troop is sent here.
  int capacity;
};
// No reset (scratch): the points of one assignment, counted afresh by every call.
Point g_points[128];
int g_point_count = 0;

struct Needy4 {
  uint16_t troop;
  // Indices into g_points, nearest first, with the matching costs in the next array. Only the
  // first count entries are valid, and a count of 0 also marks a troop that has been served.
  int point[4];
  int cost[4];
  int count;
};
// No reset (scratch): the needy troops of one assignment, counted afresh by every call.
Needy4 g_needy[256];
int g_needy_count = 0;

// No reset (scratch): the demand map, cleared by every call before it is filled.
uint8_t g_demand[kMapHexCount];

}  // namespace

// The answer is a set of bits for SupplyBuildingRank: 1 accepts an airport, 4 a city or
// headquarters, 8 the kinds 4 to 7. Category 1, for example, gets 0x41 and so matches airports.
int GetSupplyBuildingFlags(uint16_t troop) {
  switch (GetTroopCategory(troop)) {
    case 0:
      return 3;
    case 1:
      return 0x41;
    case 2:
      return 0x44;
    default:
      return 8;
  }
}

// Mode 1 answers the class, mode 2 the class with the flags in the next byte, and other modes the
// flags alone. Kind 2 gives 2 in mode 1, 0x0602 in mode 2 and 6 in mode 0.
int BuildingSupplyWeights(int kind, int mode) {
  int flags = 0;
  int cls = 0;
  switch (kind) {
    case 0:
    case 1:
      flags = 4;
      cls = 3;
      break;
    case 2:
      flags = 6;
      cls = 2;
      break;
    case 3:
      flags = 3;
      cls = 1;
      break;
    default:
      flags = 8;
      cls = 4;
      break;
  }
  if (mode == 1) return cls;
  if (mode == 2) return cls | (flags << 8);
  return flags;
}

// 2 is a full match, 1 a headquarters for troops that accept cities, and 0 no use to the troop.
// PlanReturn tests for 0 only.
int SupplyBuildingRank(int flags, int building) {
  Building b;
  if (!b.Attach(building) || b.GetKind() == BUILDING_NONE) return 0;
  const int kind = b.GetKind();
  if (kind == BUILDING_AIRPORT && (flags & 1)) return 2;
  if (kind >= 4 && kind <= 7 && (flags & 8)) return 2;
  if (flags & 4) {
    if (kind == BUILDING_CITY) return 2;
    if (kind == BUILDING_HEADQUARTERS) return 1;
  }
  return 0;
}

int IsOnSupplyBuilding(uint16_t troop) {
  if (IsTroopUndeployed(troop)) return 0;
  HexInfo h;
  GetHexInfo(GetTroopX(troop), GetTroopY(troop), &h);
  // The kind 255 means no building on the hex, and the index is checked before it is used to
  // attach.
  if (h.building_kind == 255 || h.building_index >= kBuildingCount ||
      !AreAllied(h.owner, CountryOfTroop(troop)))
    return 0;
  Building b;
  b.Attach(h.building_index);
  return b.ServesCategory(GetTroopCategory(troop)) ? 1 : 0;
}

// Works in two passes: the first leaves at once if a hostile air troop is found in its country's
// corps slots, the second changes the armament of the country's own troops. The change is made
// directly and not queued as an order. The answer is 1 either way.
int SwitchAirArmament() {
  for (int i = 0; i < kTroopCount; ++i) {
    const uint16_t t = static_cast<uint16_t>(i);
    const int c = CountryOfTroop(t);
    if (GetTroopWeaponId(t) == WEAPON_NONE || c < 1 || c > kCountryCount || c == Analysed() ||
        AreAllied(Analysed(), c))
      continue;
    Troop tr;
    tr.Attach(t);
    if (InCorpsSlots(c, tr.GetCorps()) && GetTroopCategory(t) <= 1) return 1;
  }
  for (int i = 0; i < kTroopCount; ++i) {
    const uint16_t t = static_cast<uint16_t>(i);
    if (GetTroopWeaponId(t) == WEAPON_NONE || CountryOfTroop(t) != Analysed() ||
        IsTroopUndeployed(t) || IsTroopAboard(t))
      continue;
    if (GetTroopCategory(t) != 0) continue;
    Troop tr;
    tr.Attach(t);
    if (!InCorpsSlots(Analysed(), tr.GetCorps()) || GetTroopX(t) >= 40 || GetTroopY(t) >= 40 ||
        !CanChangeArmament(t))
      continue;
    // The weapon part has to be attached to the troop's weapon before HasArms can be asked about
    // its sets.
    tr.Weapon::Attach(tr.GetWeaponId());
    // The lowest numbered set that has arms is taken: if set 1 has none and sets 2 and 3 do, the
    // troop gets set 2.
    for (int set = 1; set <= 3; ++set) {
      if (!tr.Weapon::HasArms(set)) continue;
      tr.SelectArmamentSet(set);
      // The thinking changed the map itself: what was kept of it is worked out again.
      ForgetKeptRanges();
      break;
    }
  }
  return 1;
}

// Handles one troop per call: the first for which PlanReturn answers 0 or more ends the scan. The
// route grid reaches over two turns of movement, so a free building beyond this turn can still be
// compared by turns.
int ReturnTroopsForSupply(int percent) {
  const ReturnRules rules{2, false, false, true, false};
  for (int i = 0; i < kTroopCount; ++i) {
    const uint16_t t = static_cast<uint16_t>(i);
    if (!OwnActive(t) || !Needy(t, percent)) continue;
    const int r = PlanReturn(t, rules);
    if (r >= 0) return r;
  }
  return 0;
}

int ReturnFightersForSupply() {
  const ReturnRules rules{2, true, true, false, false};
  for (int i = 0; i < kTroopCount; ++i) {
    const uint16_t t = static_cast<uint16_t>(i);
    if (!OwnActive(t) || GetTroopUnitClass(t) != 0) continue;
    // Strength gets a second test at 40, while fuel and ammunition are tested at 30.
    if (!Needy(t, 30) && !(TroopNeeds(t, 40) & NEED_STRENGTH)) continue;
    const int r = PlanReturn(t, rules);
    if (r >= 0) return r;
  }
  return 0;
}

int SeekSupplyOrCarrier() {
  // The grid covers one turn's points here instead of two, and carriers with room compete with the
  // buildings.
  const ReturnRules rules{1, false, false, true, true};
  for (int i = 0; i < kTroopCount; ++i) {
    const uint16_t t = static_cast<uint16_t>(i);
    if (!OwnActive(t)) continue;
    const bool air = GetTroopCategory(t) <= 1;
    // The extra strength test at 40 applies to air troops alone.
    if (!Needy(t, 30) && !(air && (TroopNeeds(t, 40) & NEED_STRENGTH))) continue;
    const int r = PlanReturn(t, rules);
    if (r >= 0) return r;
  }
  return 0;
}

// Matches needy troops with free buildings and transports so that no point is given to two troops.
// It gathers the points, lists up to four nearest ones for each needy troop, serves the points
// without rivals and then settles the contested ones by supply level. The answer is the number of
// orders queued; the first order that is refused ends the work.
int AssignSupplyPoints(int percent) {
  g_point_count = 0;
  Building b;
  for (int i = 0; i < kBuildingCount && g_point_count < 128; ++i) {
    b.Attach(i);
    if (b.GetKind() == BUILDING_NONE || b.GetOwner() != Analysed()) continue;
    const int flags = BuildingSupplyWeights(b.GetKind(), 0);
    const uint16_t pos = b.GetPosition();
    // A building with a troop on it is no point, since nobody else could move in.
    if (flags == 0 || !IsGridCell(pos & 0xFF, pos >> 8) || !HexFree(pos & 0xFF, pos >> 8)) continue;
    g_points[g_point_count++] =
        Point{BuildingSupplyWeights(b.GetKind(), 1), flags, pos & 0xFF, pos >> 8, 0, 1};
  }
  // Transports share the array with the buildings and fill what room is left of the 128 entries.
  for (int i = 0; i < kTroopCount && g_point_count < 128; ++i) {
    const uint16_t t = static_cast<uint16_t>(i);
    if (TroopUsability(t, Analysed()) != 0 || TransportCapacity(t) == 255) continue;
    g_points[g_point_count++] =
        Point{8, GetSupplyBuildingFlags(t), GetTroopX(t), GetTroopY(t), 0, 1};
  }
  g_needy_count = 0;
  for (int i = 0; i < kTroopCount && g_needy_count < 256; ++i) {
    const uint16_t t = static_cast<uint16_t>(i);
    if (TroopUsability(t, Analysed()) != 0) continue;
    if (!(TroopNeeds(t, percent) & (NEED_FUEL | NEED_AMMO))) continue;
    if (!(TroopNeeds(t, GetTroopCategory(t) <= 1 ? 40 : 30) & NEED_STRENGTH)) continue;
    if (IsOnSupplyBuilding(t)) continue;
    // Each troop overwrites the route grid, which is why the costs are copied into its list.
    ComputeMoveRangeFrom(GetTroopX(t), GetTroopY(t), t,
                         static_cast<int16_t>(GetTroopMovePoints(t)));
    const int flags = GetSupplyBuildingFlags(t);
    // The transports' points are matched against the troop's boarding flags.
    const int second = GetTroopBoardingFlags(t);
    const int fuel = GetTroopFuel(t);
    Needy4& n = g_needy[g_needy_count];
    n.troop = t;
    n.count = 0;
    for (int p = 0; p < g_point_count; ++p) {
      const Point& pt = g_points[p];
      const bool match = pt.cls == 8 ? (pt.flags & second) != 0 : (flags & pt.flags) != 0;
      if (!match) continue;
      const int cost = Cell(pt.x, pt.y)->cost;
      // The route may not cost more than the fuel on board, nor more than 100.
      if (cost == ROUTE_COST_UNREACHED || cost > 100 || cost > fuel) continue;
      // Insertion into a list sorted by cost. With 3, 5, 7, 9 stored, a cost of 6 goes to place 2,
      // 7 moves to the end and 9 falls out. An equal cost goes behind the one already stored.
      int at = n.count;
      for (int k = 0; k < n.count; ++k) {
        if (cost < n.cost[k]) {
          at = k;
          break;
        }
      }
      // The list is full and the new point is no nearer than the four in it.
      if (at >= 4) continue;
      // The farthest point is about to be overwritten, so its demand must be given back while its
      // index is still there.
      if (n.count == 4) --g_points[n.point[3]].demand;
      for (int k = std::min(n.count, 3); k > at; --k) {
        n.point[k] = n.point[k - 1];
        n.cost[k] = n.cost[k - 1];
      }
      n.point[at] = p;
      n.cost[at] = cost;
      n.count = std::min(n.count + 1, 4);
      ++g_points[p].demand;
    }
    if (n.count > 0 && n.cost[0] < 100) ++g_needy_count;
  }
  int queued = 0;
  for (int p = 0; p < g_point_count; ++p) {
    // With a demand of 1 no other list holds the point, so it can be given away without removing
    // it from anywhere. It must also be that troop's nearest.
    if (g_points[p].demand != 1) continue;
    for (int k = 0; k < g_needy_count; ++k) {
      Needy4& n = g_needy[k];
      if (n.count == 0 || n.point[0] != p) continue;
      if (!QueueAiOrder(n.troop, ORDER_MOVE, 0, 0, g_points[p].x, g_points[p].y, 0, 0, 1))
        return queued;
      ++queued;
      n.count = 0;
      // Keeps the second pass from giving the point away again.
      g_points[p].capacity = 0;
      break;
    }
  }
  for (int p = 0; p < g_point_count; ++p) {
    Point& pt = g_points[p];
    if (pt.demand == 0 || pt.capacity == 0) continue;
    int pick = -1;
    int level = 0;
    for (int k = 0; k < g_needy_count; ++k) {
      const Needy4& n = g_needy[k];
      if (n.count == 0 || n.point[0] != p) continue;
      // The troop with the lowest supply level gets a contested point; on a tie the earlier one in
      // the list keeps it.
      const int l = GetSupplyLevel(n.troop, 0x1F);
      if (pick < 0 || l < level) {
        pick = k;
        level = l;
      }
    }
    if (pick < 0) continue;
    if (!QueueAiOrder(g_needy[pick].troop, pt.cls == 8 ? ORDER_JOIN : ORDER_MOVE, 0, 0, pt.x, pt.y,
                      0, 0, 1))
      return queued;
    ++queued;
    g_needy[pick].count = 0;
    if (--pt.capacity == 0) {
      // The point is used up: it leaves every list and the scan starts again.
      for (int k = 0; k < g_needy_count; ++k) {
        Needy4& n = g_needy[k];
        int w = 0;
        for (int r = 0; r < n.count; ++r) {
          if (n.point[r] == p) continue;
          n.point[w] = n.point[r];
          n.cost[w] = n.cost[r];
          ++w;
        }
        n.count = w;
      }
      // The loop's increment turns this into 0. The restarts come to an end because each one
      // follows a point whose capacity has dropped to 0.
      p = -1;
    }
  }
  return queued;
}

// Each pass builds a map of how much supply is wanted around the country's low troops, then sends
// the supply troops of that pass to the free hex with the highest value in reach. The answer is
// the number of orders queued.
int MoveSupplyUnits() {
  // Helicopter carriers for fuel, supply vehicles for fuel and ammunition, and a third pass
  // whose unit class no troop has.
  constexpr int kPassClass[3] = {13, 10, -1};
  // Tested against the flags of BuildingSupplyWeights: 1 is found in kind 3, 4 in kinds 0 to 2,
  // and 8 in the remaining kinds.
  constexpr int kPassFlag[3] = {1, 4, 8};
  int queued = 0;
  for (int pass = 0; pass < 3; ++pass) {
    std::memset(g_demand, 0, sizeof g_demand);
    const int level_flags = pass == 0 ? 1 : 3;
    for (int i = 0; i < kTroopCount; ++i) {
      const uint16_t t = static_cast<uint16_t>(i);
      if (GetTroopWeaponId(t) == WEAPON_NONE || CountryOfTroop(t) != Analysed() ||
          IsTroopUndeployed(t) || IsTroopAboard(t) || IsSupplyTroop(t) || IsOnSupplyBuilding(t))
        continue;
      if (GetSupplyLevel(t, level_flags) > 50) continue;
      const bool air = GetTroopCategory(t) <= 1;
      // A ground troop at 20 or less weighs 2 and an air troop 4; above 20 they weigh 1 and 2.
      int weight = GetSupplyLevel(t, 1) <= 20 ? (air ? 3 : 2) : 1;
      if (air) ++weight;
      for (int d = 0; d < 6; ++d) {
        int nx = 0;
        int ny = 0;
        HexNeighbour(GetTroopX(t), GetTroopY(t), d, &nx, &ny);
        // A negative coordinate stands for a neighbour outside the map and must not be used as an
        // index.
        if (nx < 0) continue;
        int w = weight;
        HexInfo h;
        GetHexInfo(nx, ny, &h);
        // A hex with an own building that suits this pass is worth one more than its neighbours.
        if (h.building_kind != 255 && h.owner == Analysed() &&
            (BuildingSupplyWeights(h.building_kind, 0) & kPassFlag[pass]))
          ++w;
        // The sum is held at 255, since a byte would wrap round and turn the busiest hex into one
        // of the least wanted.
        g_demand[ny * kMapGridSize + nx] =
            static_cast<uint8_t>(std::min(255, g_demand[ny * kMapGridSize + nx] + w));
      }
    }
    for (int i = 0; i < kTroopCount; ++i) {
      const uint16_t t = static_cast<uint16_t>(i);
      if (GetTroopWeaponId(t) == WEAPON_NONE || CountryOfTroop(t) != Analysed() ||
          IsTroopUndeployed(t) || IsTroopAboard(t) || IsSupplyTroop(t) ||
          GetSupplyLevel(t, level_flags) > 30)
        continue;
      for (int d = 0; d < 6; ++d) {
        int nx = 0;
        int ny = 0;
        HexNeighbour(GetTroopX(t), GetTroopY(t), d, &nx, &ny);
        // The counter is unsigned, so lowering a 0 would make it 255 and draw every supply troop
        // there.
        if (nx >= 0 && g_demand[ny * kMapGridSize + nx] > 0) --g_demand[ny * kMapGridSize + nx];
      }
    }
    for (int i = 0; i < kTroopCount; ++i) {
      const uint16_t t = static_cast<uint16_t>(i);
      if (GetTroopWeaponId(t) == WEAPON_NONE || CountryOfTroop(t) != Analysed() ||
          IsTroopUndeployed(t) || IsTroopAboard(t) || IsTroopDone(t) ||
          GetTroopUnitClass(t) != kPassClass[pass] || !IsSupplyTroop(t))
        continue;
      // A supply troop that is itself low stays out of the distribution.
      if (GetSupplyLevel(t, 0x11) < 30) continue;
      const int m = GetTroopMovePoints(t);
      const int tx = GetTroopX(t);
      const int ty = GetTroopY(t);
      if (!IsGridCell(tx, ty)) continue;
      ComputeMoveRangeFrom(tx, ty, t, static_cast<int16_t>(m));
      // Starting from the demand where the troop stands means it moves only for a strictly higher
      // value.
      int best = g_demand[ty * kMapGridSize + tx];
      int bx = -1;
      int by = -1;
      // The square is cut off at the map's edges; the route grid then decides which of its hexes
      // can really be reached.
      for (int y = std::max(0, ty - m); y <= std::min(47, ty + m); ++y) {
        for (int x = std::max(0, tx - m); x <= std::min(47, tx + m); ++x) {
          const RouteCell* c = Cell(x, y);
          // Hexes marked as enemy or as under enemy control are passed over even when the cost
          // would allow them.
          if (c->cost == ROUTE_COST_UNREACHED || !HexFree(x, y) || c->mark == ROUTE_MARK_ZOC ||
              c->mark == ROUTE_MARK_ENEMY)
            continue;
          if (g_demand[y * kMapGridSize + x] > best) {
            best = g_demand[y * kMapGridSize + x];
            bx = x;
            by = y;
          }
        }
      }
      if (bx < 0 || (bx == tx && by == ty)) continue;
      if (!QueueAiOrder(t, ORDER_MOVE, 0, 0, bx, by, 0, 0, 1)) return queued;
      ++queued;
      // The neighbours of the chosen hex count as served, so the next supply troop of this pass
      // looks elsewhere.
      for (int d = 0; d < 6; ++d) {
        int nx = 0;
        int ny = 0;
        HexNeighbour(bx, by, d, &nx, &ny);
        if (nx >= 0) g_demand[ny * kMapGridSize + nx] = 0;
      }
    }
  }
  return queued;
}

// Collects up to ten deployed transports with room, then gives each free troop the first one that
// accepts it and can be reached. The answer is a flag and not a count.
int PlanBoarding() {
  uint16_t transports[10];
  int loads[10];
  int n = 0;
  for (int i = 0; i < kTroopCount && n < 10; ++i) {
    const uint16_t t = static_cast<uint16_t>(i);
    if (GetTroopWeaponId(t) == WEAPON_NONE || CountryOfTroop(t) != Analysed() ||
        IsTroopUndeployed(t))
      continue;
    const int cap = TransportCapacity(t);
    if (cap == 255 || GetCarriedCount(t) >= cap || !CanUnloadAt(GetTroopHex(t), TROOP_NONE, 0))
      continue;
    transports[n] = t;
    loads[n] = GetCarriedCount(t);
    ++n;
  }
  if (n == 0) return 0;
  int queued = 0;
  for (int i = 0; i < kTroopCount; ++i) {
    const uint16_t t = static_cast<uint16_t>(i);
    if (!OwnActive(t)) continue;
    bool routed = false;
    for (int k = 0; k < n; ++k) {
      const uint16_t c = transports[k];
      if (c == t) continue;
      Troop tr;
      tr.Attach(t);
      tr.Weapon::Attach(tr.GetWeaponId());
      int kind = GetTroopUnitClass(c);
      Troop ct;
      ct.Attach(c);
      // A weapon that loads as a carrier is treated as class 12 whatever the unit class says, so
      // the carrier landing test applies to it.
      if (ct.Weapon::Attach(ct.GetWeaponId()) && ct.Weapon::LoadsAsCarrier()) kind = 12;
      bool allowed = true;
      switch (kind) {
        case 2:
          allowed = tr.Weapon::CanBoardAirTransport() != 0;
          break;
        case 12:
          allowed = tr.Weapon::CanLandOnCarrier() != 0;
          break;
        case 13:
          allowed = tr.Weapon::CanLandOnHeliCarrier() != 0;
          break;
        case 14:
          allowed = tr.Weapon::CanBoardTransportShip() != 0;
          break;
        case 15:
          allowed = tr.Weapon::CanBoardLandingShip() != 0;
          break;
        // Other classes have no boarding test of their own, so allowed stays true and the checks
        // below decide.
        default:
          break;
      }
      if (!allowed || !CanUnloadAt(GetTroopHex(c), t, 0) || loads[k] >= TransportCapacity(c))
        continue;
      // The range is worked out at most once per troop, and only when a transport passes the
      // cheaper tests.
      if (!routed) {
        ComputeMoveRangeFrom(GetTroopX(t), GetTroopY(t), t,
                             static_cast<int16_t>(GetTroopMovePoints(t)));
        routed = true;
      }
      const RouteCell* cell = Cell(GetTroopX(c), GetTroopY(c));
      // A cost of 0 is the troop's own hex, so there is no way to travel.
      if (cell->cost == ROUTE_COST_UNREACHED || cell->cost == 0) continue;
      if (!QueueAiOrder(t, ORDER_BOARD, 0, c, GetTroopX(c), GetTroopY(c), 0, 0, 0)) return 1;
      // Boarding is only queued, so the place is counted here; otherwise later troops could be
      // promised the same one.
      ++loads[k];
      queued = 1;
      break;
    }
  }
  return queued;
}

// Offers PlanAirlift the usable class 2 transports that carry at least one troop of category 2,
// and stops at the first that gets an order.
int PlanSeaTransport() {
  for (int i = 0; i < kTroopCount; ++i) {
    const uint16_t t = static_cast<uint16_t>(i);
    if (TroopUsability(t, Analysed()) != 0 || GetTroopUnitClass(t) != 2) continue;
    int x = 0;
    int y = 0;
    if (!GetTroopPlaceIfUsable(t, &x, &y)) continue;
    Troop tr;
    tr.Attach(t);
    bool ground = false;
    for (int p = 0; p < TroopRecord::kCarriedPlaces; ++p) {
      const uint16_t c = tr.GetCarried(p);
      if (c != TROOP_NONE && GetTroopWeaponId(c) != WEAPON_NONE && GetTroopCategory(c) == 2)
        ground = true;
    }
    if (!ground) continue;
    const int r = PlanAirlift(t);
    if (r > 0) return r;
  }
  return 0;
}

// Chooses the nearest front or support sector with an airport, then the cheapest free airport hex
// inside it. If no sector qualifies, the transport's own sector is searched.
int PlanAirlift(uint16_t troop) {
  int x = 0;
  int y = 0;
  if (!GetTroopPlaceIfUsable(troop, &x, &y)) return 0;
  const int sc = x / 8;
  const int sr = y / 8;
  const SectorRecord* table = GetSectorTable();
  int target = sc + kSectorColumns * sr;
  int best = -1;
  for (int i = 0; i < kSectorRecords; ++i) {
    const SectorRecord& s = table[i];
    if (!(s.front_flags & (SECTOR_FRONT | SECTOR_SUPPORT))) continue;
    if (s.friendly_buildings[SB_AIRPORTS] + s.hostile_buildings[SB_AIRPORTS] == 0) continue;
    // Distance is counted in sectors along both axes: from column 2, row 1 to column 4, row 2 it
    // is 3. On a tie the lower index stays.
    const int d = std::abs(i % kSectorColumns - sc) + std::abs(i / kSectorColumns - sr);
    if (best < 0 || d < best) {
      best = d;
      target = i;
    }
  }
  ComputeMoveRangeFrom(x, y, troop, static_cast<int16_t>(GetTroopMovePoints(troop)));
  const int x0 = (target % kSectorColumns) * 8;
  const int y0 = (target / kSectorColumns) * 8;
  int bx = -1;
  int by = -1;
  int best_cost = 0;
  // A sector at the edge may extend past the grid, so both loops stop at the map size as well.
  for (int yy = y0; yy < y0 + 8 && yy < kMapGridSize; ++yy) {
    for (int xx = x0; xx < x0 + 8 && xx < kMapGridSize; ++xx) {
      const int cost = Cell(xx, yy)->cost;
      if (cost == ROUTE_COST_UNREACHED || !HexFree(xx, yy)) continue;
      HexInfo h;
      GetHexInfo(xx, yy, &h);
      if (h.building_kind != BUILDING_AIRPORT) continue;
      if (bx < 0 || cost < best_cost) {
        bx = xx;
        by = yy;
        best_cost = cost;
      }
    }
  }
  // No free airport in reach; the 0 lets PlanSeaTransport go on to its next transport.
  if (bx < 0) return 0;
  // A result of 3 is still accepted here, whereas PlanReturn takes only lower ones. The call may
  // also move the destination.
  if (EvaluateMoveTarget(troop, &bx, &by, 0) > 3) return 0;
  GetAiPlannerState().requeue_request = true;
  return QueueAiOrder(troop, ORDER_MOVE, 0, 0, bx, by, 0, 0, 1);
}
