// Whom the computer's troops attack: the best attacks on seen enemies by the combat rules' own
// forecast, weighted by where the enemy stands on the front; fire from where a troop stands with
// area and ranged arms; and moves to hexes from which more enemies are in range.
#include <algorithm>
#include <cstring>

#include "ai/ai_orders.h"
#include "ai/planners.h"
#include "ai/sector_evaluation.h"
#include "ai/troop_needs.h"
#include "model/map_hex.h"
#include "model/troop.h"
#include "rules/combat_record.h"
#include "rules/combat_resolution.h"
#include "rules/hex_distance.h"
#include "rules/hex_info.h"
#include "rules/movement.h"

namespace {

constexpr int kMaxEnemies = 60;
constexpr int kMaxOwn = 60;
constexpr int kMaxCandidates = 4;
constexpr int kMaxFire = 1024;

struct Candidate {
  uint16_t target;
  int enemy;
  int x, y;
  int cost;
  int kills;  // weighted
  int raw;
  int losses;
  int cls;
};

struct OwnEntry {
  uint16_t troop;
  int count;
  Candidate best[kMaxCandidates];
};

uint16_t g_enemies[kMaxEnemies];
int g_enemy_count = 0;
OwnEntry g_own[kMaxOwn];
int g_own_count = 0;

struct FireCandidate {
  uint16_t attacker;
  int enemy;  // index in the visible list
  int kills;
  int slot;
  bool open;
};
FireCandidate g_fire[kMaxFire];
int g_fire_count = 0;
uint16_t g_visible[kTroopCount];
int g_visible_count = 0;
int g_open_per_enemy[kTroopCount];
int g_open_per_attacker[kTroopCount];

uint8_t g_coverage[kMapHexCount];

CombatRecord g_scratch;

int Analysed() { return GetAiPlannerState().analysed_country; }

bool Hostile(uint16_t troop) {
  const int c = CountryOfTroop(troop);
  return c >= 1 && c <= 5 && c != Analysed() && !AreAllied(Analysed(), c);
}

// An enemy the analysed country may fire at: on the map, not carried, seen.
bool SeenEnemy(uint16_t troop) {
  return GetTroopWeaponId(troop) != WEAPON_NONE && !IsTroopUndeployed(troop) && Hostile(troop) &&
         !IsTroopAboard(troop) && IsTroopVisibleTo(troop, Analysed());
}

bool HexHoldsTroop(int x, int y) {
  MapHex hex;
  return hex.Attach(y * kMapGridSize + x) && hex.GetTroop() != TROOP_NONE;
}

int RouteCost(int x, int y) { return RouteCellAt(GetRouteGrid(), x, y)->cost; }

int SectorWeight(uint16_t enemy) {
  const SectorRecord* s = SectorAt(GetTroopX(enemy), GetTroopY(enemy));
  if (s == nullptr) return 50;
  if (s->front_flags & SECTOR_ASSAULT) return 200;
  if (s->front_flags & SECTOR_FRONT) return 120;
  if (s->dominant == Analysed()) return 100;
  return 50;
}

void BuildEnemyList() {
  g_enemy_count = 0;
  for (int i = 0; i < kTroopCount && g_enemy_count < kMaxEnemies; ++i) {
    const uint16_t t = static_cast<uint16_t>(i);
    if (GetTroopWeaponId(t) == WEAPON_NONE || IsTroopUndeployed(t)) continue;
    const int c = CountryOfTroop(t);
    if (c == Analysed() || AreAllied(Analysed(), c) || IsTroopAboard(t) || !IsTroopVisibleTo(t, Analysed())) continue;
    g_enemies[g_enemy_count++] = t;
  }
}

bool Skipped(int cls) { return cls == 4 || cls == 7 || cls == 8 || cls == 9 || cls == 10 || cls == 14 || cls == 15; }

// Whether a new candidate a goes before the stored b in a troop's best four, the weighted order
// of the targeting planner: more weighted kills; at 10 of them fewer losses, then lower cost;
// else more raw kills, then fewer losses, then lower cost. Equal ones keep the first found first.
bool BeforeWeighted(const Candidate& a, const Candidate& b) {
  if (a.kills != b.kills) return a.kills > b.kills;
  if (a.kills == 10) {
    if (a.losses != b.losses) return a.losses < b.losses;
    return a.cost < b.cost;
  }
  if (a.raw != b.raw) return a.raw > b.raw;
  if (a.losses != b.losses) return a.losses < b.losses;
  return a.cost < b.cost;
}

// The order of the approach planner: more kills, more raw kills, fewer losses, lower cost.
bool BeforeApproach(const Candidate& a, const Candidate& b) {
  if (a.kills != b.kills) return a.kills > b.kills;
  if (a.raw != b.raw) return a.raw > b.raw;
  if (a.losses != b.losses) return a.losses < b.losses;
  return a.cost < b.cost;
}

void Insert(OwnEntry& e, const Candidate& c, bool weighted) {
  int at = e.count;
  for (int i = 0; i < e.count; ++i) {
    if (weighted ? BeforeWeighted(c, e.best[i]) : BeforeApproach(c, e.best[i])) {
      at = i;
      break;
    }
  }
  if (at >= kMaxCandidates) return;
  const int last = std::min(e.count, kMaxCandidates - 1);
  for (int i = last; i > at; --i) e.best[i] = e.best[i - 1];
  e.best[at] = c;
  e.count = std::min(e.count + 1, kMaxCandidates);
}

int Classify(const Candidate& c) {
  if (c.kills >= 3 && c.losses <= c.kills / 2) return 1;
  if (c.losses >= 3 && c.kills <= c.losses / 2) return 3;
  if (c.losses <= c.kills) return 2;
  return 0;
}

// Fills the best four of every usable own troop; answers how many own troops were entered.
void GatherCandidates(int factor, bool weighted) {
  BuildEnemyList();
  g_own_count = 0;
  AiPlannerState& st = GetAiPlannerState();
  for (int i = 0; i < kTroopCount && g_own_count < kMaxOwn; ++i) {
    const uint16_t t = static_cast<uint16_t>(i);
    if (GetTroopWeaponId(t) == WEAPON_NONE || CountryOfTroop(t) != Analysed() || IsTroopUndeployed(t) || IsTroopDone(t)) continue;
    if (Skipped(GetTroopUnitClass(t))) continue;
    int px = 0;
    int py = 0;
    if (!GetTroopPlaceIfUsable(t, &px, &py)) continue;
    if (factor != 0 && (TroopNeeds(t, 30) & (NEED_FUEL | NEED_AMMO | NEED_STRENGTH))) continue;
    const int budget = GetTroopMovePoints(t) * (factor == 0 ? 1 : factor);
    ComputeMoveRangeFrom(px, py, t, static_cast<int16_t>(budget));
    st.fuel_check_kind = 0;
    if (GetTroopCategory(t) == 0 && GetSupplyLevel(t, 1) <= 40) {
      BuildReturnDistanceMap(CountryOfTroop(t), GetSupplyBuildingFlags(t), GetTroopBoardingFlags(t));
      if (HasSafeReachableHex(t)) st.fuel_check_kind = 1;
    }
    OwnEntry& e = g_own[g_own_count];
    e.troop = t;
    e.count = 0;
    for (int k = 0; k < g_enemy_count; ++k) {
      const uint16_t enemy = g_enemies[k];
      if (!IsTroopPresent(enemy)) continue;
      const int ex = GetTroopX(enemy);
      const int ey = GetTroopY(enemy);
      if (HexDistance(px, py, ex, ey) != 1 && CountFreeReachableNeighbours(ex, ey) == 0) continue;
      int ax = 0;
      int ay = 0;
      int kills = 0;
      int losses = 0;
      const int j = ChooseAttackHex(t, enemy, &ax, &ay, &kills, &losses, factor);
      if (j <= 0) continue;
      const int weighted_kills = weighted ? j * SectorWeight(enemy) / 100 : j;
      if (weighted_kills <= 0) continue;
      const int cost = RouteCost(ax, ay);
      if (cost > budget) continue;
      Insert(e, Candidate{enemy, k, ax, ay, cost, weighted_kills, kills, losses, 0}, weighted);
    }
    for (int c = 0; c < e.count; ++c) e.best[c].cls = Classify(e.best[c]);
    if (e.count > 0) ++g_own_count;
  }
}

// The first own troop with a favourable attack, and its best one.
bool PickFavourable(OwnEntry** entry, Candidate** pick) {
  for (int i = 0; i < g_own_count; ++i) {
    OwnEntry& e = g_own[i];
    Candidate* best = nullptr;
    for (int c = 0; c < e.count; ++c) {
      Candidate& k = e.best[c];
      if (k.cls != 1) continue;
      if (best == nullptr || k.kills > best->kills ||
          (k.kills == best->kills &&
           (k.losses < best->losses ||
            (k.losses == best->losses &&
             (k.cost < best->cost || (k.cost == best->cost && GetTroopPrice(k.target) > GetTroopPrice(best->target)))))))
        best = &k;
    }
    if (best != nullptr) {
      *entry = &e;
      *pick = best;
      return true;
    }
  }
  return false;
}

// The forecast kills of one slot of the troop at its hex against the enemy at its hex.
int ForecastSlot(uint16_t troop, uint16_t enemy, int slot, int* losses) {
  g_scratch.Begin(troop, GetTroopHex(troop));
  g_scratch.SetDefender(0, enemy);
  g_scratch.SetDefenderHex(0, GetTroopHex(enemy));
  ResolveCombat(&g_scratch, slot);
  if (losses != nullptr) *losses = g_scratch.GetDefenderKillsRaw(0);
  return g_scratch.GetAttackerKillsRaw();
}

void MarkRings(int x, int y, int rings, uint8_t* map) {
  static uint8_t scratch[kMapHexCount];
  std::memset(scratch, 255, sizeof scratch);
  StampDistanceRings(x, y, rings, scratch);
  for (int i = 0; i < kMapHexCount; ++i) {
    if (scratch[i] <= rings) ++map[i];
  }
}

}  // namespace

int EvaluateAttack(uint16_t attacker, uint16_t target, int* slot, int* losses) {
  *slot = 255;
  *losses = 0;
  const int a = CountryOfTroop(attacker);
  const int b = CountryOfTroop(target);
  if (a == b || AreAllied(a, b) || IsTroopUndeployed(attacker) || IsTroopUndeployed(target) ||
      IsTroopAboard(attacker) || IsTroopAboard(target) || IsTroopDone(attacker))
    return 0;
  int best = 0;
  for (int s = 0; s < 4; ++s) {
    if (GetTroopAmmo(attacker, s) == 0) continue;
    int l = 0;
    const int k = ForecastSlot(attacker, target, s, &l);
    if (*slot == 255 || k > best) {
      best = k;
      *slot = s;
      *losses = l;
    }
  }
  return best;
}

int ChooseAttackHex(uint16_t attacker, uint16_t target, int* x, int* y, int* kills, int* losses, int factor) {
  *x = 0;
  *y = 0;
  *kills = 0;
  *losses = 0;
  int tx = 0;
  int ty = 0;
  if (!GetTroopPlaceIfUsable(target, &tx, &ty) || GetTroopStrength(target) == 0) return 0;
  const int budget = GetTroopMovePoints(attacker) * (factor == 0 ? 1 : factor);
  const bool fuel_check = GetAiPlannerState().fuel_check_kind != 0;
  // The forecast places the attacker at its own hex whatever hex it attacks from: once per
  // target is enough.
  int slot = 0;
  int l = 0;
  const int k = EvaluateAttack(attacker, target, &slot, &l);
  if (k <= 0) return 0;
  int best_cost = -1;
  for (int d = 0; d < 6; ++d) {
    int nx = 0;
    int ny = 0;
    HexNeighbour(tx, ty, d, &nx, &ny);
    if (nx < 0) continue;
    const int cost = RouteCost(nx, ny);
    if (cost == ROUTE_COST_UNREACHED) continue;
    if (cost != 0 && HexHoldsTroop(nx, ny)) continue;
    if (cost > budget) continue;
    if (fuel_check && !CanReachAndReturn(attacker, nx, ny)) continue;
    if (best_cost < 0 || cost <= best_cost) {
      best_cost = cost;
      *x = nx;
      *y = ny;
    }
  }
  if (best_cost < 0) return 0;
  *kills = std::min(k, 10);
  *losses = l;
  return *kills;
}

int ChooseUnitTargets(int factor) {
  GatherCandidates(factor, true);
  OwnEntry* e = nullptr;
  Candidate* c = nullptr;
  if (!PickFavourable(&e, &c)) return 0;
  int slot = 0;
  int losses = 0;
  if (EvaluateAttack(e->troop, c->target, &slot, &losses) <= 0) return 0;
  return QueueAiOrder(e->troop, ORDER_ATTACK, slot, c->target, c->x, c->y, GetTroopX(c->target), GetTroopY(c->target), 0);
}

int ApproachUnitTargets(int factor) {
  GatherCandidates(factor, false);
  OwnEntry* e = nullptr;
  Candidate* c = nullptr;
  if (!PickFavourable(&e, &c)) return 0;
  int x = 255;
  int y = 255;
  if (!ApproachSectorHex(e->troop, SectorIndexOf(GetTroopX(c->target), GetTroopY(c->target)), &x, &y)) return 0;
  return QueueAiOrder(e->troop, ORDER_MOVE, 0, 0, x, y, 0, 0, 0);
}

int AreaTargetScore(uint16_t troop, int slot, uint16_t* target) {
  *target = TROOP_NONE;
  const int range = ArmRangeOf(troop, slot);
  const int tx = GetTroopX(troop);
  const int ty = GetTroopY(troop);
  Troop t;
  t.Attach(troop);
  const int set = t.GetArmamentSet();
  int best_count = 0;
  int best_strength = 0;
  int best_attack = 0;
  for (int i = 0; i < g_visible_count; ++i) {
    const uint16_t enemy = g_visible[i];
    const int ex = GetTroopX(enemy);
    const int ey = GetTroopY(enemy);
    if (HexDistance(tx, ty, ex, ey) > range || !ArmCanHit(troop, slot, enemy)) continue;
    int count = 1;
    int strength = GetTroopStrength(enemy);
    int attack = t.GetAttackVs(GetTroopCategory(enemy), set, slot);
    for (int d = 0; d < 6; ++d) {
      int nx = 0;
      int ny = 0;
      HexNeighbour(ex, ey, d, &nx, &ny);
      if (nx < 0) continue;
      MapHex hex;
      hex.Attach(ny * kMapGridSize + nx);
      const uint16_t other = hex.GetTroop();
      if (other == TROOP_NONE || !ArmCanHit(troop, slot, other)) continue;
      const int oc = CountryOfTroop(other);
      if (oc == Analysed() || AreAllied(Analysed(), oc)) {
        --count;
        strength -= GetTroopStrength(other);
      } else {
        ++count;
        strength += GetTroopStrength(other);
        attack += t.GetAttackVs(GetTroopCategory(other), set, slot);
      }
    }
    if (*target == TROOP_NONE || count > best_count ||
        (count == best_count && (strength > best_strength || (strength == best_strength && attack > best_attack)))) {
      *target = enemy;
      best_count = count;
      best_strength = strength;
      best_attack = attack;
    }
  }
  return *target == TROOP_NONE ? 0 : best_count;
}

int PlanAttacks() {
  g_visible_count = 0;
  for (int i = 0; i < kTroopCount; ++i) {
    if (SeenEnemy(static_cast<uint16_t>(i))) g_visible[g_visible_count++] = static_cast<uint16_t>(i);
  }
  // Area fire: the troop and slot that hit the most enemies at once.
  int best_score = 1;
  uint16_t best_troop = TROOP_NONE;
  uint16_t best_target = TROOP_NONE;
  int best_slot = 0;
  Troop t;
  for (int i = 0; i < kTroopCount; ++i) {
    const uint16_t own = static_cast<uint16_t>(i);
    if (GetTroopWeaponId(own) == WEAPON_NONE || CountryOfTroop(own) != Analysed() || IsTroopUndeployed(own) || IsTroopDone(own)) continue;
    t.Attach(own);
    const int set = t.GetArmamentSet();
    for (int s = 0; s < 4; ++s) {
      if (t.GetAmmo(s) == 0) continue;
      const int type = t.GetArmType(set, s);
      if (type != 13 && type != 16 && type != 29 && type != 31 && type != 32 && type != 34) continue;
      if (t.GetArmRange(set, s) <= 1) continue;
      uint16_t target = TROOP_NONE;
      const int score = AreaTargetScore(own, s, &target);
      if (score > best_score) {
        best_score = score;
        best_troop = own;
        best_target = target;
        best_slot = s;
      }
    }
  }
  if (best_troop != TROOP_NONE) {
    return QueueAiOrder(best_troop, ORDER_ATTACK, best_slot, best_target, GetTroopX(best_troop), GetTroopY(best_troop),
                        GetTroopX(best_target), GetTroopY(best_target), 0);
  }
  // Ranged fire: every troop that can hit a seen enemy beyond its neighbours.
  g_fire_count = 0;
  for (int i = 0; i < g_visible_count; ++i) g_open_per_enemy[i] = 0;
  for (int i = 0; i < kTroopCount; ++i) {
    const uint16_t own = static_cast<uint16_t>(i);
    g_open_per_attacker[i] = 0;
    if (GetTroopWeaponId(own) == WEAPON_NONE || CountryOfTroop(own) != Analysed() || IsTroopUndeployed(own) ||
        IsTroopDone(own) || IsTroopAboard(own))
      continue;
    t.Attach(own);
    const int set = t.GetArmamentSet();
    int r = 1;
    for (int s = 0; s < 4; ++s) {
      if (t.GetAmmo(s) == 0 || IsAreaArmType(t.GetArmType(set, s))) continue;
      r = std::max(r, static_cast<int>(t.GetArmRange(set, s)));
    }
    if (r == 1) continue;
    const int ox = GetTroopX(own);
    const int oy = GetTroopY(own);
    for (int k = 0; k < g_visible_count && g_fire_count < kMaxFire; ++k) {
      const uint16_t enemy = g_visible[k];
      const int d = HexDistance(ox, oy, GetTroopX(enemy), GetTroopY(enemy));
      if (d <= 1 || d > r) continue;
      int best_kills = 0;
      int slot = -1;
      for (int s = 0; s < 4; ++s) {
        if (t.GetAmmo(s) == 0 || t.GetArmRange(set, s) < d) continue;
        const int kills = ForecastSlot(own, enemy, s, nullptr);
        if (slot < 0 || kills > best_kills) {
          best_kills = kills;
          slot = s;
        }
      }
      if (best_kills <= 0) continue;
      g_fire[g_fire_count++] = FireCandidate{own, k, best_kills, slot, true};
      ++g_open_per_attacker[i];
      ++g_open_per_enemy[k];
    }
  }
  int queued = 0;
  for (int round = 0; round < 4; ++round) {
    int enemy = -1;
    for (int k = 0; k < g_visible_count; ++k) {
      if (g_open_per_enemy[k] <= 0) continue;
      if (enemy < 0 || g_open_per_enemy[k] < g_open_per_enemy[enemy]) enemy = k;
    }
    if (enemy < 0) break;
    const int strength = GetTroopStrength(g_visible[enemy]);
    if (strength == 0) {
      g_open_per_enemy[enemy] = 0;
      continue;
    }
    int pick = -1;
    for (int pass = 0; pass < 2 && pick < 0; ++pass) {
      int best = -1;
      for (int f = 0; f < g_fire_count; ++f) {
        const FireCandidate& c = g_fire[f];
        if (!c.open || c.enemy != enemy) continue;
        if (pass == 0 && g_open_per_attacker[c.attacker] != 1) continue;
        const int value = std::min(120, c.kills * 100 / strength);
        if (value > best) {
          best = value;
          pick = f;
        }
      }
    }
    if (pick < 0) {
      g_open_per_enemy[enemy] = 0;
      continue;
    }
    const FireCandidate c = g_fire[pick];
    const uint16_t target = g_visible[enemy];
    if (!QueueAiOrder(c.attacker, ORDER_ATTACK, c.slot, target, GetTroopX(c.attacker), GetTroopY(c.attacker),
                      GetTroopX(target), GetTroopY(target), 0))
      return 0;
    ++queued;
    for (int f = 0; f < g_fire_count; ++f) {
      FireCandidate& o = g_fire[f];
      if (!o.open || o.attacker != c.attacker) continue;
      o.open = false;
      --g_open_per_attacker[o.attacker];
      --g_open_per_enemy[o.enemy];
    }
  }
  return queued;
}

int MarkArmCoverage(uint16_t troop, int, int, int slot, int range, uint8_t* map) {
  if (range < 1) return 0;
  range = std::min(range, 16);
  int marked = 0;
  for (int i = 0; i < kTroopCount; ++i) {
    const uint16_t enemy = static_cast<uint16_t>(i);
    if (!SeenEnemy(enemy) || !ArmCanHit(troop, slot, enemy)) continue;
    MarkRings(GetTroopX(enemy), GetTroopY(enemy), range, map);
    ++marked;
  }
  return marked;
}

int PlanFiringPositions(int flag) {
  AiPlannerState& st = GetAiPlannerState();
  for (int i = st.tried_count; i < kTroopCount; ++i) {
    const uint16_t t = static_cast<uint16_t>(i);
    if (TroopUsability(t, Analysed()) != 0) continue;
    const int m = GetTroopMovePoints(t);
    if (m == 0) continue;
    if (!flag) {
      const int needs = TroopNeeds(t, 30);
      if (needs & (NEED_FUEL | NEED_AMMO)) continue;
      if (TroopNeeds(t, GetTroopCategory(t) == 0 ? 40 : 30) & NEED_STRENGTH) continue;
    }
    std::memset(g_coverage, 0, sizeof g_coverage);
    int marked = 0;
    int last_range = 0;
    for (int s = 0; s < 4; ++s) {
      if (GetTroopAmmo(t, s) == 0) continue;
      const int range = ArmRangeOf(t, s);
      last_range = range;
      if (range > 1) marked += MarkArmCoverage(t, GetTroopX(t), GetTroopY(t), s, range, g_coverage);
    }
    const int tx = GetTroopX(t);
    const int ty = GetTroopY(t);
    if (marked == 0 || !IsGridCell(tx, ty) || g_coverage[ty * kMapGridSize + tx] >= 3) continue;
    ComputeMoveRangeFrom(tx, ty, t, static_cast<int16_t>(m));
    const int r = std::clamp(last_range, 0, 48);
    int best = 0;
    int best_cost = 0;
    int bx = -1;
    int by = -1;
    for (int y = std::max(0, ty - r); y <= std::min(47, ty + r); ++y) {
      for (int x = std::max(0, tx - r); x <= std::min(47, tx + r); ++x) {
        const int cover = g_coverage[y * kMapGridSize + x];
        if (cover < 1) continue;
        const RouteCell* cell = RouteCellAt(GetRouteGrid(), x, y);
        if (cell->cost == ROUTE_COST_UNREACHED || cell->cost > m || HexHoldsTroop(x, y) || cell->mark == ROUTE_MARK_ZOC) continue;
        const SectorRecord* s = SectorAt(x, y);
        if (s == nullptr || s->dominant != Analysed()) continue;
        if (cover > best || (cover == best && cell->cost <= best_cost)) {
          best = cover;
          best_cost = cell->cost;
          bx = x;
          by = y;
        }
      }
    }
    if (bx < 0 || (bx == tx && by == ty) || best <= g_coverage[ty * kMapGridSize + tx]) continue;
    if (!QueueAiOrder(t, ORDER_MOVE, 0, 0, bx, by, 0, 0, 0)) return 0;
    st.tried_count = i;
    return 1;
  }
  return 0;
}
