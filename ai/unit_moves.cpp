// The computer's troops that have no attack to make: each moves towards the neighbouring sector
// where the enemy presses hardest, captures enemy and neutral buildings within reach, and under
// fog of war the reconnaissance vehicles go looking for hidden enemies.
#include <algorithm>
#include <cstring>

#include "ai/ai_orders.h"
#include "ai/planners.h"
#include "ai/sector_evaluation.h"
#include "ai/troop_needs.h"
#include "model/building.h"
#include "model/map_hex.h"
#include "model/troop.h"
#include "rules/hex_info.h"
#include "rules/movement.h"

namespace {

// Column and row steps to the eight neighbouring sectors, then to the four that lie two away in a
// straight line. The order decides ties in PlanSectorMove, where a later entry replaces an earlier
// one of equal value.
constexpr int kSectorOffsets[12][2] = {{-1, 0},  {0, -1}, {1, 0},  {0, 1},  {-1, 1}, {1, -1},
                                       {-1, -1}, {1, 1},  {-2, 0}, {0, -2}, {2, 0},  {0, 2}};

// No reset (scratch): the planners' work tables, filled by every call before they are read.
bool g_capture_list[kBuildingCount];
uint8_t g_threats[kMapHexCount];
RouteStep g_route[MAX_ROUTE_STEPS + 1];

int Analysed() { return GetAiPlannerState().analysed_country; }
bool Friendly(int country) { return country == Analysed() || AreAllied(Analysed(), country); }

// The grid is shared and holds the last range worked out. ComputeMoveRangeFrom must have run for
// the troop in question before this or any helper built on it is used, or the costs belong to
// another troop.
const RouteCell* Cell(int x, int y) { return RouteCellAt(GetRouteGrid(), x, y); }

// A hex that cannot be attached counts as not free, and so does the one the troop itself stands
// on.
bool HexFree(int x, int y) {
  MapHex hex;
  return hex.Attach(y * kMapGridSize + x) && hex.GetTroop() == TROOP_NONE;
}

// A hex the troop may end its move on: reached, free, outside a zone of control and, under the
// fuel check, one it can fly home from.
bool GoodStop(uint16_t troop, int x, int y) {
  const RouteCell* c = Cell(x, y);
  if (c->cost == ROUTE_COST_UNREACHED || !HexFree(x, y) || c->mark == ROUTE_MARK_ZOC) return false;
  // The answer depends on the planner state as well as the grid: with a kind of 0 the flight home
  // is not tested at all.
  return GetAiPlannerState().fuel_check_kind == 0 || CanReachAndReturn(troop, x, y);
}

// The value of a stop hex: its route cost, for ground troops near the front raised by the cover
// the terrain gives.
int StopValue(uint16_t troop, int x, int y, const SectorRecord& s) {
  // A higher value is better, so the cost works as distance gained: the troop prefers the farthest
  // stop. Near the front a stop of cost 10 with a terrain defence of 30 is worth 16 and beats a
  // bare one of cost 15.
  int value = Cell(x, y)->cost;
  if (GetTroopCategory(troop) == 2 &&
      (s.front_flags & (SECTOR_FRONT | SECTOR_ALERT | SECTOR_SUPPORT))) {
    HexInfo h;
    GetHexInfo(x, y, &h);
    if (h.terrain_class != 24) value += GetTroopTerrainDefence(troop, h.terrain_class) / 5;
  }
  return value;
}

// Such sectors are passed over as destinations, and a troop standing in one gives its own sector
// no weight.
bool Quiet(const SectorRecord& s) { return s.front_flags == 0 && !Friendly(s.dominant); }

// Counts by the tests of GoodStop without the fuel check, so MoveIntoSector may still find no stop
// in a sector that passed here. The sector must lie on the map, since its cells are read
// unchecked.
int CountGoodStops(int sector) {
  int n = 0;
  const int x0 = (sector % kSectorColumns) * 8;
  const int y0 = (sector / kSectorColumns) * 8;
  for (int y = y0; y < y0 + 8; ++y) {
    for (int x = x0; x < x0 + 8; ++x) {
      const RouteCell* c = Cell(x, y);
      if (c->cost != ROUTE_COST_UNREACHED && HexFree(x, y) && c->mark != ROUTE_MARK_ZOC) ++n;
    }
  }
  return n;
}

bool OnHostileBuilding(uint16_t troop, int* building) {
  HexInfo h;
  GetHexInfo(GetTroopX(troop), GetTroopY(troop), &h);
  if (h.building_kind == 255 || h.building_index >= kBuildingCount || Friendly(h.owner))
    return false;
  Building b;
  b.Attach(h.building_index);
  // The troop must stand on the building's own position; a hex that merely reports the building is
  // not enough. The output is written only when the answer is true.
  if (b.GetPosition() != GetTroopHex(troop)) return false;
  *building = h.building_index;
  return true;
}

}  // namespace

int PickUnitBySectorPriority(int mode) {
  AiPlannerState& st = GetAiPlannerState();
  // Picks again until a troop gets an order. It ends because every failed pick is struck out
  // below, leaving fewer rows for the next scan.
  for (;;) {
    int pick = -1;
    int best = 0;
    const int country = Analysed();
    for (int i = 0; i < kTroopCount; ++i) {
      const uint16_t t = static_cast<uint16_t>(i);
      if (st.attempts[i] > 1 || !MayBeUsable(t, country)) continue;
      // A troop acts from the hex its row holds: a row whose sector is valued below the best so
      // far cannot be picked, and is passed by before the checks of whether it can act (which
      // also refuse a row whose weapon is not there).
      const uint16_t pos = model::GetU16(
          GetTroopBlock() + TroopRecord::kSize * static_cast<size_t>(i), TroopRecord::kPosition);
      const SectorRecord* s = SectorAt(pos & 0xFF, pos >> 8);
      const int value = s != nullptr ? s->enemy_direction : 0;
      // Only a lower value is passed by, so among equal sectors the troop with the highest index
      // wins. A position without a sector counts as 0.
      if (pick >= 0 && value < best) continue;
      int x = 0;
      int y = 0;
      if (!GetTroopPlaceIfUsable(t, &x, &y)) continue;
      pick = i;
      best = value;
    }
    if (pick < 0) {
      // Marks the table as used up, which makes phase 18 skip its closing round of attacks.
      st.tried_count = kTroopCount;
      return 0;
    }
    if (PlanByUnitClass(static_cast<uint16_t>(pick), mode)) return 1;
    // Adding 2 puts the count above the limit of 1 tested in the scan, so the troop is not picked
    // here again until phase 0 clears the counts.
    st.attempts[pick] = static_cast<uint8_t>(st.attempts[pick] + 2);
  }
}

int PlanUnitsOnOwnBuildings() {
  for (int i = 0; i < kTroopCount; ++i) {
    const uint16_t t = static_cast<uint16_t>(i);
    if (TroopUsability(t, Analysed()) == 1 || IsTroopDone(t)) continue;
    int x = 0;
    int y = 0;
    if (!GetTroopPlaceIfUsable(t, &x, &y)) continue;
    bool wanted = IsTroopAboard(t) != 0;
    if (!wanted) {
      HexInfo h;
      GetHexInfo(x, y, &h);
      // Together with the carried troops, these are the ones that should clear the place they
      // occupy.
      wanted = h.building_kind <= 3 && Friendly(h.owner);
    }
    if (!wanted) continue;
    // The first two planners take no troop and may give the order to another one; only the last is
    // bound to this troop. The first result other than 0 ends the scan, so one call makes one
    // step.
    int r = ChooseUnitTargets(1);
    if (r == 0) r = PlanBuildingCapture(0);
    if (r == 0) r = PlanByUnitClass(t, 0);
    if (r != 0) return r;
  }
  return 0;
}

int PlanByUnitClass(uint16_t troop, int /*mode*/) {
  const int cls = GetTroopUnitClass(troop);
  // These classes are kept out of front sectors, both as a destination and as a reason to stay.
  const bool avoid = cls == 7 || cls == 10 || cls == 12 || cls == 13;
  return PlanSectorMove(troop, avoid ? 1 : 0);
}

int PlanSectorMove(uint16_t troop, int avoid_front) {
  int x = 0;
  int y = 0;
  if (!GetTroopPlaceIfUsable(troop, &x, &y)) return 0;
  const int cat = GetTroopCategory(troop);
  // Aircraft and the other category up to 1 are not moved out of a carrier by this planner.
  if (cat <= 1 && IsTroopAboard(troop)) return 0;
  const int own = SectorIndexOf(x, y);
  const SectorRecord* table = GetSectorTable();
  int best = table[own].enemy_direction;
  // The own sector's value is the mark a neighbour has to reach. Dropping it to 0 makes leaving
  // easier for a troop in a quiet sector, or in a front sector it should avoid.
  if (Quiet(table[own]) || (avoid_front && (table[own].front_flags & SECTOR_FRONT))) best = 0;
  const int m = GetTroopMovePoints(troop);
  const int fuel = GetTroopFuel(troop);
  // Half a turn's movement is held back and at least 8 fuel must remain: with 10 move points, 12
  // fuel gives 7 / 8 = 0 and the troop stays, while 13 lets it go on.
  if ((fuel - m / 2) / 8 <= 0) return 0;
  // A troop low on fuel or ammunition stays where it can be supplied instead of marching off.
  if ((TroopNeeds(troop, 30) & (NEED_FUEL | NEED_AMMO)) && CanBeSuppliedAt(troop, 0xFFFF)) return 0;
  // The search looks past this turn for slow troops but never past the fuel: 6 move points and 50
  // fuel give 16, 40 points and 50 fuel give 32, and 9 fuel gives 9.
  const int budget = std::min({fuel, std::max(m, 16), 32});
  ComputeMoveRangeFrom(x, y, troop, static_cast<int16_t>(budget));
  // Range and fuel check must both be set before the loop and the final move, which read them
  // through the stop helpers.
  SetFuelCheckFor(troop, true);
  int chosen = own;
  const int col = own % kSectorColumns;
  const int row = own / kSectorColumns;
  for (const auto& d : kSectorOffsets) {
    const int c = col + d[0];
    const int r = row + d[1];
    if (c < 0 || c >= kUsedSectors || r < 0 || r >= kUsedSectors) continue;
    const int n = c + kSectorColumns * r;
    const SectorRecord& s = table[n];
    if (Quiet(s) || (avoid_front && (s.front_flags & SECTOR_FRONT))) continue;
    // Equal values replace the choice, so the last of them wins. Asking for three stops keeps the
    // troop from heading into a sector with hardly any room.
    if (s.enemy_direction >= best && CountGoodStops(n) >= 3) {
      chosen = n;
      best = s.enemy_direction;
    }
  }
  // When no neighbour qualified this is a move within the own sector, whose stops were not counted
  // beforehand.
  return MoveIntoSector(troop, chosen, 0, ORDER_MOVE);
}

// Relies on the caller having worked out the range for this troop. It keeps two candidates, the
// best stop within this turn's movement and the best at any cost, and uses the second only when
// the first is missing.
int MoveIntoSector(uint16_t troop, int sector, int inner, int command) {
  int tx = 0;
  int ty = 0;
  if (!GetTroopPlaceIfUsable(troop, &tx, &ty) || sector < 0 || sector >= kSectorRecords) return 0;
  const SectorRecord& s = GetSectorTable()[sector];
  // The inner part leaves a border of two hexes: a sector that starts at 16 is searched from 18 to
  // 21.
  const int x0 = (sector % kSectorColumns) * 8 + (inner ? 2 : 0);
  const int y0 = (sector / kSectorColumns) * 8 + (inner ? 2 : 0);
  const int side = inner ? 4 : 8;
  const int m = GetTroopMovePoints(troop);
  int best = 0;
  int bx = -1;
  int by = -1;
  int far_best = 0;
  int fx = -1;
  int fy = -1;
  for (int y = y0; y < y0 + side && y < kMapGridSize; ++y) {
    for (int x = x0; x < x0 + side && x < kMapGridSize; ++x) {
      if (!GoodStop(troop, x, y)) continue;
      const int value = StopValue(troop, x, y, s);
      // Values start from 0 and must rise above it, so a hex of cost 0 without cover is never
      // chosen.
      if (value > far_best) {
        far_best = value;
        fx = x;
        fy = y;
      }
      if (Cell(x, y)->cost <= m && value > best) {
        best = value;
        bx = x;
        by = y;
      }
    }
  }
  if (bx < 0) {
    if (fx < 0) return 0;
    int x = fx;
    int y = fy;
    // The target lies beyond this turn's movement. The coordinates go in by address and are read
    // back, so the order uses the hex they hold after the call; a result above 1 drops the move.
    if (EvaluateMoveTarget(troop, &x, &y, 0) > 1) return 0;
    bx = x;
    by = y;
    // The caller's command was meant for a stop within reach, so on this longer way it becomes a
    // plain move.
    command = ORDER_MOVE;
  }
  return QueueAiOrder(troop, command, 0, 0, bx, by, 0, 0, 1);
}

// Finds a stop in the sector however far away, then returns the hex on the way there that the
// troop can reach this turn. Both outputs stay 255 when it returns 0.
int ApproachSectorHex(uint16_t troop, int sector, int* out_x, int* out_y) {
  *out_x = 255;
  *out_y = 255;
  const int tx = GetTroopX(troop);
  const int ty = GetTroopY(troop);
  if (!IsGridCell(tx, ty) || sector < 0 || sector >= kSectorRecords) return 0;
  ComputeMoveRangeFrom(tx, ty, troop, 255);
  const SectorRecord& s = GetSectorTable()[sector];
  const int x0 = (sector % kSectorColumns) * 8;
  const int y0 = (sector / kSectorColumns) * 8;
  int best = 0;
  int bx = -1;
  int by = -1;
  for (int y = y0; y < y0 + 8 && y < kMapGridSize; ++y) {
    for (int x = x0; x < x0 + 8 && x < kMapGridSize; ++x) {
      if (!GoodStop(troop, x, y)) continue;
      const int value = StopValue(troop, x, y, s);
      // Unlike MoveIntoSector, this accepts the first stop even at value 0.
      if (bx < 0 || value > best) {
        best = value;
        bx = x;
        by = y;
      }
    }
  }
  if (bx < 0 || (bx == tx && by == ty)) return 0;
  const int steps = TraceRoute(g_route, bx, by);
  if (steps <= 0) return 0;
  const int m = GetTroopMovePoints(troop);
  // The hexes along the route, from the troop on.
  // No reset (scratch): the route's hexes, written by every call before they are read.
  static int px[MAX_ROUTE_STEPS + 1];
  static int py[MAX_ROUTE_STEPS + 1];
  px[0] = tx;
  py[0] = ty;
  for (int i = 0; i < steps; ++i) {
    // The route is stored as steps, so the hexes come from adding them up from the troop's place:
    // index 0 is the troop and index i the hex after i steps.
    px[i + 1] = px[i] + g_route[i].dx;
    py[i + 1] = py[i] + g_route[i].dy;
  }
  // With 6 move points and a route of 10 steps the search starts at step 6. It goes back from
  // there, because hexes that cost more than one point or are occupied can rule that one out.
  int k = std::min(m, steps);
  for (; k > 0; --k) {
    const int x = px[k];
    const int y = py[k];
    if (x >= 0 && x < 40 && y >= 0 && y < 40 && HexFree(x, y) && Cell(x, y)->cost <= m) {
      *out_x = x;
      *out_y = y;
      return 1;
    }
  }
  return 0;
}

// Lower is better, and 999 or more means no target. The cost comes from the route grid, so it
// holds for the troop whose range was worked out last.
int BuildingTargetCost(int building) {
  Building b;
  if (!b.Attach(building) || b.GetKind() == BUILDING_NONE) return 999;
  const uint16_t pos = b.GetPosition();
  const int x = pos & 0xFF;
  const int y = pos >> 8;
  const SectorRecord* s = SectorAt(x, y);
  if (s == nullptr || !IsGridCell(x, y)) return 999;
  int base = 0;
  switch (b.GetKind()) {
    case BUILDING_HEADQUARTERS:
      base = 0;
      break;
    case BUILDING_CITY:
      // A kind already held in the sector is worth less. A city at route cost 6, with no friendly
      // city there and the sector dominated by another country, scores 10 + 6 + 10 = 26.
      base = s->friendly_buildings[SB_CITIES] ? 30 : 10;
      break;
    case BUILDING_RADAR:
      base = 25;
      break;
    case BUILDING_AIRPORT:
      base = s->friendly_buildings[SB_AIRPORTS] ? 30 : 10;
      break;
    default:
      base = s->friendly_buildings[SB_PORTS] ? 80 : 30;
      break;
  }
  const int cost = Cell(x, y)->cost;
  // An unreached hex adds 999 by itself, which the caller's limit then rejects.
  return base + (cost == ROUTE_COST_UNREACHED ? 999 : cost) + (s->dominant != Analysed() ? 10 : 0);
}

int PlanBuildingCapture(int flag) {
  Building b;
  for (int i = 0; i < kBuildingCount; ++i) {
    g_capture_list[i] = false;
    b.Attach(i);
    if (b.GetKind() == BUILDING_NONE || Friendly(b.GetOwner())) continue;
    const uint16_t pos = b.GetPosition();
    HexInfo h;
    GetHexInfo(pos & 0xFF, pos >> 8, &h);
    // Only buildings on an empty hex are listed. The list is built once, then entries are struck
    // out as troops are given them.
    g_capture_list[i] = h.x != 255 && h.troop == TROOP_NONE && h.building_index == i;
  }
  int count = 0;
  for (int i = 0; i < kTroopCount; ++i) {
    const uint16_t t = static_cast<uint16_t>(i);
    if (TroopUsability(t, Analysed()) == 1 || !CanTroopCapture(t) || GetTroopFuel(t) <= 0) continue;
    int x = 0;
    int y = 0;
    if (!GetTroopPlaceIfUsable(t, &x, &y)) continue;
    const int needs = TroopNeeds(t, 30);
    // With the flag 0 troops of strength 3 or less are left out; phase 9 passes 1 and lets them
    // capture as well.
    if (flag == 0 && (needs & NEED_STRENGTH)) continue;
    const int m = GetTroopMovePoints(t);
    ComputeMoveRangeFrom(x, y, t, static_cast<int16_t>(m));
    int standing = -1;
    // Comes before the fuel test, since a troop already on the building needs no fuel to get
    // there.
    if (!IsTroopAboard(t) && OnHostileBuilding(t, &standing)) {
      g_capture_list[standing] = false;
      if (!QueueAiOrder(t, ORDER_CAPTURE, 0, 0, x, y, 0, 0, 0)) return count;
      ++count;
      // Captures on the spot do not end the call, so several can be queued, while the first order
      // to travel returns at once.
      continue;
    }
    if ((needs & NEED_FUEL) || IsTroopDone(t)) continue;
    SetFuelCheckFor(t, true);
    int pick = -1;
    int pick_cost = 0;
    for (int k = 0; k < kBuildingCount; ++k) {
      if (!g_capture_list[k]) continue;
      b.Attach(k);
      if (Friendly(b.GetOwner())) continue;
      const uint16_t pos = b.GetPosition();
      const int bx = pos & 0xFF;
      const int by = pos >> 8;
      if (!IsGridCell(bx, by)) continue;
      const int cost = Cell(bx, by)->cost;
      // Cost 0 is the hex the troop starts from, which the case above deals with.
      if (cost == ROUTE_COST_UNREACHED || cost == 0) continue;
      if (cost <= m && !HexFree(bx, by)) continue;
      if (GetAiPlannerState().fuel_check_kind && !CanReachAndReturn(t, bx, by)) continue;
      int ex = bx;
      int ey = by;
      const int r = EvaluateMoveTarget(t, &ex, &ey, 0);
      if (r != 0 && r != 2) continue;
      const int target_cost = BuildingTargetCost(k);
      if (target_cost >= 999) continue;
      if (pick < 0 || target_cost < pick_cost) {
        pick = k;
        pick_cost = target_cost;
      }
    }
    if (pick < 0) continue;
    b.Attach(pick);
    int ex = b.GetPosition() & 0xFF;
    int ey = b.GetPosition() >> 8;
    // Evaluated again because the loop's coordinates belonged to whichever building it looked at
    // last, not to the pick.
    const int r = EvaluateMoveTarget(t, &ex, &ey, 0);
    if (r < 4) {
      g_capture_list[pick] = false;
      // An odd result only brings the troop closer and an even one captures. Returning after one
      // order lets the phase run again on the map as it then is.
      if (QueueAiOrder(t, (r & 1) ? ORDER_MOVE : ORDER_CAPTURE, 0, 0, ex, ey, 0, 0, 0))
        return count + 1;
      return count;
    }
  }
  return count;
}

int MarkHiddenThreats(uint16_t troop, uint8_t* map) {
  // Without fog nothing is hidden, and the count of 0 leaves PlanReconnaissance without work.
  if (!IsFogOfWarOn()) return 0;
  int count = 0;
  for (int i = 0; i < kTroopCount; ++i) {
    const uint16_t e = static_cast<uint16_t>(i);
    if (GetTroopWeaponId(e) == WEAPON_NONE || IsTroopAboard(e) || IsTroopDone(e) ||
        IsTroopUndeployed(e))
      continue;
    const int c = CountryOfTroop(e);
    if (Friendly(c) || IsTroopVisibleTo(e, Analysed())) continue;
    const int h = HexesBeyondSight(troop, e);
    const SectorRecord* s = SectorAt(GetTroopX(e), GetTroopY(e));
    // Enemies up to two hexes beyond sight are left out, as are those outside an assault sector.
    if (h <= 2 || s == nullptr || !(s->front_flags & SECTOR_ASSAULT)) continue;
    // No reset (scratch): cleared by every pass before it is stamped.
    static uint8_t rings[kMapHexCount];
    std::memset(rings, 255, sizeof rings);
    const int n = std::min(h, 16);
    StampDistanceRings(GetTroopX(e), GetTroopY(e), n, rings);
    for (int k = 0; k < kMapHexCount; ++k) {
      // Unstamped hexes hold 255 and fail the test. An enemy 5 hexes beyond sight adds 1 to the
      // hexes within 5 of it, so the map counts how many hidden enemies a hex would bring closer.
      // It only adds, so the caller must clear it first.
      if (rings[k] <= n) ++map[k];
    }
    ++count;
  }
  // Runs after all the counting, or later additions would fill these hexes again. It clears the
  // surroundings of seen and unseen enemies alike, to keep the scout from stopping right beside
  // one.
  for (int i = 0; i < kTroopCount; ++i) {
    const uint16_t e = static_cast<uint16_t>(i);
    if (GetTroopWeaponId(e) == WEAPON_NONE || IsTroopAboard(e) || IsTroopDone(e) ||
        IsTroopUndeployed(e))
      continue;
    if (Friendly(CountryOfTroop(e))) continue;
    const SectorRecord* s = SectorAt(GetTroopX(e), GetTroopY(e));
    if (s == nullptr || !(s->front_flags & SECTOR_ASSAULT)) continue;
    // No reset (scratch): cleared by every pass before it is stamped.
    static uint8_t rings[kMapHexCount];
    std::memset(rings, 255, sizeof rings);
    StampDistanceRings(GetTroopX(e), GetTroopY(e), 2, rings);
    for (int k = 0; k < kMapHexCount; ++k) {
      if (rings[k] <= 2) map[k] = 0;
    }
  }
  // The second pass does not lower the count, so a positive result can come with a map that is all
  // 0.
  return count;
}

int PlanReconnaissance() {
  for (int i = 0; i < kTroopCount; ++i) {
    const uint16_t t = static_cast<uint16_t>(i);
    if (GetTroopWeaponId(t) == WEAPON_NONE || CountryOfTroop(t) != Analysed() ||
        IsTroopUndeployed(t) || IsTroopDone(t) || !IsReconTroop(t))
      continue;
    int x = 0;
    int y = 0;
    if (!GetTroopPlaceIfUsable(t, &x, &y)) continue;
    if (TroopNeeds(t, 30) & (NEED_FUEL | NEED_AMMO)) continue;
    // Category 0 holds back at a strength of 4 already, the others at 3.
    if (TroopNeeds(t, GetTroopCategory(t) == 0 ? 40 : 30) & NEED_STRENGTH) continue;
    const int m = GetTroopMovePoints(t);
    ComputeMoveRangeFrom(x, y, t, static_cast<int16_t>(m));
    std::memset(g_threats, 0, sizeof g_threats);
    if (MarkHiddenThreats(t, g_threats) == 0) continue;
    int best = 0;
    int best_cost = 0;
    int bx = -1;
    int by = -1;
    // The square around the troop is only a bound on the search; the route cost decides what is
    // really in reach.
    for (int yy = std::max(0, y - m); yy <= std::min(47, y + m); ++yy) {
      for (int xx = std::max(0, x - m); xx <= std::min(47, x + m); ++xx) {
        const RouteCell* c = Cell(xx, yy);
        if (c->cost == ROUTE_COST_UNREACHED || c->cost > m || !HexFree(xx, yy)) continue;
        const int mark = g_threats[yy * kMapGridSize + xx];
        // The highest count wins and the cheaper hex breaks a tie: of two hexes marked 2, one of
        // cost 3 replaces one of cost 5. A mark of 0 is never taken.
        if (mark > best || (mark == best && bx >= 0 && c->cost < best_cost)) {
          best = mark;
          best_cost = c->cost;
          bx = xx;
          by = yy;
        }
      }
    }
    if (bx < 0 || best <= 0) continue;
    // Ends the scan whatever the queue answers, so further scouts wait for the next call.
    return QueueAiOrder(t, ORDER_MOVE, 0, 0, bx, by, 0, 0, 0);
  }
  return 0;
}
