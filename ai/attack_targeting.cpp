// Whom the computer's troops attack: the best attacks on seen enemies by the combat rules' own
// forecast, weighted by where the enemy stands on the front; fire from where a troop stands with
// area and ranged arms; and moves to hexes from which more enemies are in range.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "ai/ai_orders.h"
#include "ai/planners.h"
#include "ai/sector_evaluation.h"
#include "ai/troop_needs.h"
#include "core/state_resets.h"
#include "model/map_hex.h"
#include "map/order_selection.h"
#include "model/troop.h"
#include "rules/combat_record.h"
#include "rules/combat_resolution.h"
#include "rules/hex_distance.h"
#include "rules/hex_info.h"
#include "rules/kept_ranges.h"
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

// No reset (scratch): the planning pass's lists, filled by every pass before they are read.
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
// No reset (scratch): the shots, filled by every pass before they are read.
FireCandidate g_fire[kMaxFire];
int g_fire_count = 0;
int g_open_per_enemy[kTroopCount];
int g_open_per_attacker[kTroopCount];
// The seen enemies, kept from one pass to the next while the map's state is the one they were
// listed on (g_visible_stamp below): the kept shots index them.
uint16_t g_visible[kTroopCount];
int g_visible_count = 0;

// No reset (scratch): marked anew by every pass before it is read.
uint8_t g_coverage[kMapHexCount];

// No reset (scratch): the record of one weighing, written before it is read.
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
    if (c == Analysed() || AreAllied(Analysed(), c) || IsTroopAboard(t) ||
        !IsTroopVisibleTo(t, Analysed()))
      continue;
    g_enemies[g_enemy_count++] = t;
  }
}

bool Skipped(int cls) {
  return cls == 4 || cls == 7 || cls == 8 || cls == 9 || cls == 10 || cls == 14 || cls == 15;
}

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

// One own troop's best four, worked out from its range (left in the route grid, with the fuel
// check the planner state carries for it): false when the troop does not take part, being unusable
// where it stands or needing supply first. `live` tells that the fuel check read the
// return-distance map, which the map's state alone does not decide.
bool WorkOutOwn(uint16_t t, int factor, bool weighted, OwnEntry* e, int* px, int* py, int* budget,
                bool* live) {
  AiPlannerState& st = GetAiPlannerState();
  *live = false;
  if (!GetTroopPlaceIfUsable(t, px, py)) return false;
  if (factor != 0 && (TroopNeeds(t, 30) & (NEED_FUEL | NEED_AMMO | NEED_STRENGTH))) return false;
  *budget = GetTroopMovePoints(t) * (factor == 0 ? 1 : factor);
  ComputeMoveRangeFrom(*px, *py, t, static_cast<int16_t>(*budget));
  st.fuel_check_kind = 0;
  if (GetTroopCategory(t) == 0 && GetSupplyLevel(t, 1) <= 40) {
    *live = true;
    BuildReturnDistanceMap(CountryOfTroop(t), GetSupplyBuildingFlags(t), GetTroopBoardingFlags(t));
    if (HasSafeReachableHex(t)) st.fuel_check_kind = 1;
  }
  e->troop = t;
  e->count = 0;
  for (int k = 0; k < g_enemy_count; ++k) {
    const uint16_t enemy = g_enemies[k];
    if (!IsTroopPresent(enemy)) continue;
    const int ex = GetTroopX(enemy);
    const int ey = GetTroopY(enemy);
    if (HexDistance(*px, *py, ex, ey) != 1 && CountFreeReachableNeighbours(ex, ey) == 0) continue;
    int ax = 0;
    int ay = 0;
    int kills = 0;
    int losses = 0;
    const int j = ChooseAttackHex(t, enemy, &ax, &ay, &kills, &losses, factor);
    if (j <= 0) continue;
    const int weighted_kills = weighted ? j * SectorWeight(enemy) / 100 : j;
    if (weighted_kills <= 0) continue;
    const int cost = RouteCost(ax, ay);
    if (cost > *budget) continue;
    Insert(*e, Candidate{enemy, k, ax, ay, cost, weighted_kills, kills, losses, 0}, weighted);
  }
  for (int c = 0; c < e->count; ++c) e->best[c].cls = Classify(e->best[c]);
  return true;
}

// ---- The state the computer's kept results were worked out in ----
// The map's state (rules/kept_ranges.h), the order in hand (a forecast reads the selected troop,
// whether it has moved and the kind of attack) and the analysed country; meaningful while the
// computer thinks.
struct ThinkingStamp {
  uint32_t map_state = 0;
  uint16_t selected = 0;
  uint8_t moved = 0;
  uint8_t attack_kind = 0;
  uint8_t analysed = 0;
  bool operator==(const ThinkingStamp&) const = default;
};

ThinkingStamp CurrentThinkingStamp() {
  ThinkingStamp s;
  s.map_state = MapStateGeneration();
  s.selected = GetSelectedTroop();
  s.moved = static_cast<uint8_t>(HasSelectedTroopMoved());
  s.attack_kind = static_cast<uint8_t>(GetCombatAttackKind());
  s.analysed = static_cast<uint8_t>(Analysed());
  return s;
}

// ---- What GatherCandidates keeps of each own troop ----
// A troop's best four are the same while everything they come from is: the thinking state (its
// range, the enemies, the forecasts), the sector table (the weights) and the planner's question
// (the factor and the weighting). A troop whose fuel check reads the return-distance map is
// worked out every time, so that the map is built as often as before.
struct OwnStamp {
  ThinkingStamp thinking;
  uint32_t sectors = 0;
  bool operator==(const OwnStamp&) const = default;
};

struct KeptOwn {
  bool valid = false;
  OwnStamp stamp;
  bool usable = false;
  bool live = false;
  int px = 0, py = 0, budget = 0;
  uint8_t fuel_check_kind = 0;
  OwnEntry entry{};
};

// The table of one planner question (factor and weighting).
struct KeptOwnTable {
  int factor = -1;
  bool weighted = false;
  KeptOwn troops[kTroopCount];
};
KeptOwnTable g_kept_own[2];

KeptOwnTable& KeptOwnFor(int factor, bool weighted) {
  for (KeptOwnTable& t : g_kept_own) {
    if (t.factor == factor && t.weighted == weighted) return t;
  }
  // A third question takes the place of the second.
  KeptOwnTable& t = g_kept_own[g_kept_own[0].factor < 0 ? 0 : 1];
  t.factor = factor;
  t.weighted = weighted;
  for (KeptOwn& k : t.troops) k.valid = false;
  return t;
}

// A number that changes whenever the sector table did.
uint32_t SectorTableSerial() {
  // No reset (cache): the copy is checked against the sector table on every call.
  static SectorRecord seen[kSectorRecords];
  static uint32_t serial = 1;
  if (std::memcmp(seen, GetSectorTable(), sizeof seen) != 0) {
    std::memcpy(seen, GetSectorTable(), sizeof seen);
    ++serial;
  }
  return serial;
}

bool SameCandidates(const OwnEntry& a, const OwnEntry& b) {
  if (a.troop != b.troop || a.count != b.count) return false;
  for (int c = 0; c < a.count; ++c) {
    const Candidate& x = a.best[c];
    const Candidate& y = b.best[c];
    if (x.target != y.target || x.enemy != y.enemy || x.x != y.x || x.y != y.y ||
        x.cost != y.cost || x.kills != y.kills || x.raw != y.raw || x.losses != y.losses ||
        x.cls != y.cls)
      return false;
  }
  return true;
}

// Fills the best four of every usable own troop, up to kMaxOwn troops with an attack. While the
// computer thinks, a troop's four kept from the same state are taken as they are; the route
// grid and the fuel check are left as the last troop's own computation leaves them.
void GatherCandidates(int factor, bool weighted) {
  BuildEnemyList();
  g_own_count = 0;
  AiPlannerState& st = GetAiPlannerState();
  const bool keeping = KeepingRanges() && !AreCriticalHitsAllowed();
  KeptOwnTable* kept = keeping ? &KeptOwnFor(factor, weighted) : nullptr;
  OwnStamp stamp;
  if (keeping) stamp = OwnStamp{CurrentThinkingStamp(), SectorTableSerial()};
  const KeptOwn* last_kept = nullptr;  // the last troop ranged, when it was taken as kept
  uint16_t last_troop = 0;
  for (int i = 0; i < kTroopCount && g_own_count < kMaxOwn; ++i) {
    const uint16_t t = static_cast<uint16_t>(i);
    if (GetTroopWeaponId(t) == WEAPON_NONE || CountryOfTroop(t) != Analysed() ||
        IsTroopUndeployed(t) || IsTroopDone(t))
      continue;
    if (Skipped(GetTroopUnitClass(t))) continue;
    KeptOwn* k = kept != nullptr ? &kept->troops[i] : nullptr;
    const bool found = k != nullptr && k->valid && k->stamp == stamp && !k->live;
    if (found && !KeptResultsChecked()) {
      if (!k->usable) continue;
      last_kept = k;
      last_troop = t;
      g_own[g_own_count] = k->entry;
      if (k->entry.count > 0) ++g_own_count;
      continue;
    }
    OwnEntry& e = g_own[g_own_count];
    int px = 0;
    int py = 0;
    int budget = 0;
    bool live = false;
    const bool usable = WorkOutOwn(t, factor, weighted, &e, &px, &py, &budget, &live);
    if (found &&
        (usable != k->usable ||
         (usable && (px != k->px || py != k->py || budget != k->budget ||
                     st.fuel_check_kind != k->fuel_check_kind || !SameCandidates(e, k->entry)))))
      NoteKeptResultMismatch("the attack candidates of a troop");
    if (k != nullptr) {
      k->valid = true;
      k->stamp = stamp;
      k->usable = usable;
      k->live = live;
      k->px = px;
      k->py = py;
      k->budget = budget;
      k->fuel_check_kind = st.fuel_check_kind;
      if (usable) k->entry = e;
    }
    if (!usable) continue;
    last_kept = nullptr;
    if (e.count > 0) ++g_own_count;
  }
  if (last_kept != nullptr) {
    ComputeMoveRangeFrom(last_kept->px, last_kept->py, last_troop,
                         static_cast<int16_t>(last_kept->budget));
    st.fuel_check_kind = last_kept->fuel_check_kind;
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
             (k.cost < best->cost ||
              (k.cost == best->cost && GetTroopPrice(k.target) > GetTroopPrice(best->target)))))))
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

// Counts one more cover on every hex within `rings` steps of (x, y) (at most 16), the hexes
// StampDistanceRings reaches: a breadth-first walk over the neighbours that marks the hexes it
// meets instead of clearing and reading the whole map.
void MarkRings(int x, int y, int rings, uint8_t* map) {
  if (x < 0 || y < 0 || x >= kMapGridSize || y >= kMapGridSize) return;
  rings = std::min(rings, 16);
  // No reset (scratch): the walk's queue and distances, written by every walk before they are read.
  static uint16_t queue[kMapHexCount];
  static uint8_t distance[kMapHexCount];
  // No reset (cache): the walk's serial and the cells each walk stamped with it: a cell counts as
  // seen only when stamped by the walk under way, so what earlier walks left changes no walk.
  static uint32_t seen[kMapHexCount];
  static uint32_t walk = 0;
  if (++walk == 0) {
    std::memset(seen, 0, sizeof seen);
    walk = 1;
  }
  const int16_t* neighbours = HexNeighbourTable();
  int head = 0;
  int tail = 0;
  const int start = y * kMapGridSize + x;
  queue[tail++] = static_cast<uint16_t>(start);
  seen[start] = walk;
  distance[start] = 0;
  while (head < tail) {
    const int cell = queue[head++];
    ++map[cell];
    const int d = distance[cell];
    if (d >= rings) continue;
    for (int k = 0; k < 6; ++k) {
      const int n = neighbours[cell * 6 + k];
      if (n < 0 || seen[n] == walk) continue;
      seen[n] = walk;
      distance[n] = static_cast<uint8_t>(d + 1);
      queue[tail++] = static_cast<uint16_t>(n);
    }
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

int ChooseAttackHex(uint16_t attacker, uint16_t target, int* x, int* y, int* kills, int* losses,
                    int factor) {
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
  return QueueAiOrder(e->troop, ORDER_ATTACK, slot, c->target, c->x, c->y, GetTroopX(c->target),
                      GetTroopY(c->target), 0);
}

int ApproachUnitTargets(int factor) {
  GatherCandidates(factor, false);
  OwnEntry* e = nullptr;
  Candidate* c = nullptr;
  if (!PickFavourable(&e, &c)) return 0;
  int x = 255;
  int y = 255;
  if (!ApproachSectorHex(e->troop, SectorIndexOf(GetTroopX(c->target), GetTroopY(c->target)), &x,
                         &y))
    return 0;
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
        (count == best_count &&
         (strength > best_strength || (strength == best_strength && attack > best_attack)))) {
      *target = enemy;
      best_count = count;
      best_strength = strength;
      best_attack = attack;
    }
  }
  return *target == TROOP_NONE ? 0 : best_count;
}

namespace {

// ---- What PlanAttacks keeps of each own troop ----
// An own troop's area scores and ranged shots are the same while the thinking state is: while
// the computer thinks they are kept, so that every pass does not forecast every troop against
// every seen enemy again.
using AttackStamp = ThinkingStamp;

struct Shot {
  uint16_t enemy;  // index in the visible list
  uint8_t slot;
  int kills;
  bool operator==(const Shot&) const = default;
};

struct TroopAttacks {
  bool valid = false;
  AttackStamp stamp;
  int area_score[4];  // -1: the slot fires no area arm beyond the neighbours
  uint16_t area_target[4];
  bool fires_far = false;  // a troop on the map with an arm that reaches beyond the neighbours
  std::vector<Shot> shots;
};

TroopAttacks g_kept_attacks[kTroopCount];
// The visible list of the state the kept shots index.
AttackStamp g_visible_stamp;
bool g_visible_kept = false;

// The troop's area scores and every ranged shot it has at the seen enemies, as PlanAttacks
// weighs them.
void WorkOutAttacks(uint16_t own, TroopAttacks* out) {
  Troop t;
  t.Attach(own);
  const int set = t.GetArmamentSet();
  for (int s = 0; s < 4; ++s) {
    out->area_score[s] = -1;
    out->area_target[s] = TROOP_NONE;
    if (t.GetAmmo(s) == 0) continue;
    const int type = t.GetArmType(set, s);
    if (type != 13 && type != 16 && type != 29 && type != 31 && type != 32 && type != 34) continue;
    if (t.GetArmRange(set, s) <= 1) continue;
    out->area_score[s] = AreaTargetScore(own, s, &out->area_target[s]);
  }
  out->shots.clear();
  out->fires_far = false;
  if (IsTroopAboard(own)) return;
  int r = 1;
  for (int s = 0; s < 4; ++s) {
    if (t.GetAmmo(s) == 0 || IsAreaArmType(t.GetArmType(set, s))) continue;
    r = std::max(r, static_cast<int>(t.GetArmRange(set, s)));
  }
  if (r == 1) return;
  out->fires_far = true;
  const int ox = GetTroopX(own);
  const int oy = GetTroopY(own);
  for (int k = 0; k < g_visible_count; ++k) {
    const uint16_t enemy = g_visible[k];
    const int ex = GetTroopX(enemy);
    const int ey = GetTroopY(enemy);
    // An enemy whose cheap distance bound is beyond the range is out of it without measuring.
    if (HexDistanceAtLeast(ox, oy, ex, ey) > r) continue;
    const int d = HexDistance(ox, oy, ex, ey);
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
    out->shots.push_back(Shot{static_cast<uint16_t>(k), static_cast<uint8_t>(slot), best_kills});
  }
}

bool SameAttacks(const TroopAttacks& a, const TroopAttacks& b) {
  for (int s = 0; s < 4; ++s) {
    if (a.area_score[s] != b.area_score[s] || a.area_target[s] != b.area_target[s]) return false;
  }
  return a.fires_far == b.fires_far && a.shots == b.shots;
}

// The own troop's attacks, kept from the same state or worked out.
const TroopAttacks& AttacksOf(uint16_t own, bool keeping, const AttackStamp& stamp) {
  // No reset (scratch): worked out before it is compared.
  static TroopAttacks fresh;
  TroopAttacks& kept = g_kept_attacks[own];
  if (keeping && kept.valid && kept.stamp == stamp) {
    if (!KeptResultsChecked()) return kept;
    WorkOutAttacks(own, &fresh);
    if (!SameAttacks(fresh, kept)) NoteKeptResultMismatch("the attacks of a troop");
    return kept;
  }
  TroopAttacks& out = keeping ? kept : fresh;
  WorkOutAttacks(own, &out);
  out.valid = keeping;
  out.stamp = stamp;
  return out;
}

}  // namespace

int PlanAttacks() {
  const bool keeping = KeepingRanges() && !AreCriticalHitsAllowed();
  AttackStamp stamp;
  if (keeping) stamp = CurrentThinkingStamp();
  // The seen enemies, listed again unless the map's state is the one they were listed on.
  const bool same_visible = keeping && g_visible_kept &&
                            g_visible_stamp.map_state == stamp.map_state &&
                            g_visible_stamp.analysed == stamp.analysed;
  if (!same_visible || KeptResultsChecked()) {
    const int kept_count = g_visible_count;
    // No reset (scratch): the visible list copied before it is compared.
    static uint16_t kept_list[kTroopCount];
    std::memcpy(kept_list, g_visible, sizeof kept_list);
    g_visible_count = 0;
    for (int i = 0; i < kTroopCount; ++i) {
      if (SeenEnemy(static_cast<uint16_t>(i)))
        g_visible[g_visible_count++] = static_cast<uint16_t>(i);
    }
    if (same_visible &&
        (kept_count != g_visible_count ||
         std::memcmp(kept_list, g_visible, sizeof(uint16_t) * g_visible_count) != 0))
      NoteKeptResultMismatch("the seen enemies");
    g_visible_kept = keeping;
    g_visible_stamp = stamp;
  }
  // Area fire: the troop and slot that hit the most enemies at once.
  int best_score = 1;
  uint16_t best_troop = TROOP_NONE;
  uint16_t best_target = TROOP_NONE;
  int best_slot = 0;
  for (int i = 0; i < kTroopCount; ++i) {
    const uint16_t own = static_cast<uint16_t>(i);
    if (GetTroopWeaponId(own) == WEAPON_NONE || CountryOfTroop(own) != Analysed() ||
        IsTroopUndeployed(own) || IsTroopDone(own))
      continue;
    const TroopAttacks& a = AttacksOf(own, keeping, stamp);
    for (int s = 0; s < 4; ++s) {
      if (a.area_score[s] < 0) continue;
      if (a.area_score[s] > best_score) {
        best_score = a.area_score[s];
        best_troop = own;
        best_target = a.area_target[s];
        best_slot = s;
      }
    }
  }
  if (best_troop != TROOP_NONE) {
    return QueueAiOrder(best_troop, ORDER_ATTACK, best_slot, best_target, GetTroopX(best_troop),
                        GetTroopY(best_troop), GetTroopX(best_target), GetTroopY(best_target), 0);
  }
  // Ranged fire: every troop that can hit a seen enemy beyond its neighbours, up to kMaxFire
  // shots in the order of the troops and then of the seen enemies.
  g_fire_count = 0;
  for (int i = 0; i < g_visible_count; ++i) g_open_per_enemy[i] = 0;
  for (int i = 0; i < kTroopCount; ++i) {
    const uint16_t own = static_cast<uint16_t>(i);
    g_open_per_attacker[i] = 0;
    if (GetTroopWeaponId(own) == WEAPON_NONE || CountryOfTroop(own) != Analysed() ||
        IsTroopUndeployed(own) || IsTroopDone(own) || IsTroopAboard(own))
      continue;
    const TroopAttacks& a = AttacksOf(own, keeping, stamp);
    if (!a.fires_far) continue;
    for (const Shot& shot : a.shots) {
      if (g_fire_count >= kMaxFire) break;
      g_fire[g_fire_count++] = FireCandidate{own, shot.enemy, shot.kills, shot.slot, true};
      ++g_open_per_attacker[i];
      ++g_open_per_enemy[shot.enemy];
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
    if (!QueueAiOrder(c.attacker, ORDER_ATTACK, c.slot, target, GetTroopX(c.attacker),
                      GetTroopY(c.attacker), GetTroopX(target), GetTroopY(target), 0))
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

namespace {

// ---- Arm coverage by reach and target categories ----
// An arm's coverage counts on every hex the seen enemies it could hit from there. Whether an arm
// hits an enemy depends only on the enemy's category, so for a reach and a set of categories the
// coverage is the same for every troop of the country: it is made once per planning pass, and
// while the computer thinks once per state of the map.
struct Coverage {
  int range;
  uint8_t categories;  // bit c: enemies of category c are hit
  int marked;
  uint8_t map[kMapHexCount];
};

struct CoverageCache {
  bool valid = false;
  uint32_t map_state = 0;
  uint32_t pass = 0;
  int analysed = 0;
  std::vector<uint16_t> seen;  // the seen enemies, in table order
  std::vector<std::unique_ptr<Coverage>> maps;
};
CoverageCache g_coverage_cache;
uint32_t g_planning_pass = 0;

void PrepareCoverage() {
  ++g_planning_pass;
  CoverageCache& c = g_coverage_cache;
  const bool keeping = KeepingRanges();
  if (c.valid && keeping && c.map_state == MapStateGeneration() && c.analysed == Analysed()) return;
  c.valid = true;
  c.map_state = keeping ? MapStateGeneration() : 0;
  c.pass = g_planning_pass;
  c.analysed = Analysed();
  c.seen.clear();
  c.maps.clear();
  for (int i = 0; i < kTroopCount; ++i) {
    if (SeenEnemy(static_cast<uint16_t>(i))) c.seen.push_back(static_cast<uint16_t>(i));
  }
}

// Adds the coverage of the troop's slot with the reach to the map, as MarkArmCoverage does, and
// answers the enemies it counted.
int AddArmCoverage(uint16_t troop, int slot, int range, uint8_t* map) {
  if (range < 1) return 0;
  range = std::min(range, 16);
  uint8_t categories = 0;
  for (int c = 0; c < 5; ++c) {
    Troop t;
    if (t.Attach(troop) && t.GetAttackVs(c, t.GetArmamentSet(), slot) != 0)
      categories |= static_cast<uint8_t>(1 << c);
  }
  CoverageCache& cache = g_coverage_cache;
  Coverage* found = nullptr;
  for (const auto& m : cache.maps) {
    if (m->range == range && m->categories == categories) found = m.get();
  }
  if (found != nullptr && KeptResultsChecked()) {
    // No reset (scratch): worked out before it is compared.
    static uint8_t fresh[kMapHexCount];
    std::memset(fresh, 0, sizeof fresh);
    const int marked =
        MarkArmCoverage(troop, GetTroopX(troop), GetTroopY(troop), slot, range, fresh);
    if (marked != found->marked || std::memcmp(fresh, found->map, sizeof fresh) != 0)
      NoteKeptResultMismatch("an arm's coverage");
  }
  if (found == nullptr) {
    auto made = std::make_unique<Coverage>();
    made->range = range;
    made->categories = categories;
    made->marked = 0;
    std::memset(made->map, 0, sizeof made->map);
    for (uint16_t enemy : cache.seen) {
      const int c = GetTroopCategory(enemy);
      if (c < 0 || c >= 5 || !(categories & (1 << c))) continue;
      MarkRings(GetTroopX(enemy), GetTroopY(enemy), range, made->map);
      ++made->marked;
    }
    found = made.get();
    cache.maps.push_back(std::move(made));
  }
  // The counts add up modulo 256, as counting each enemy into the byte does.
  for (int i = 0; i < kMapHexCount; ++i) map[i] = static_cast<uint8_t>(map[i] + found->map[i]);
  return found->marked;
}

}  // namespace

int PlanFiringPositions(int flag) {
  AiPlannerState& st = GetAiPlannerState();
  PrepareCoverage();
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
      if (range > 1) marked += AddArmCoverage(t, s, range, g_coverage);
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
        if (cell->cost == ROUTE_COST_UNREACHED || cell->cost > m || HexHoldsTroop(x, y) ||
            cell->mark == ROUTE_MARK_ZOC)
          continue;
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

namespace {
// Nothing kept: every result is worked out again, and the coverage maps are given back.
void ForgetKeptAttacks() {
  for (KeptOwnTable& t : g_kept_own) {
    t.factor = -1;
    t.weighted = false;
    for (KeptOwn& k : t.troops) k.valid = false;
  }
  for (TroopAttacks& a : g_kept_attacks) a = TroopAttacks{};
  g_visible_kept = false;
  g_visible_stamp = AttackStamp{};
  std::memset(g_visible, 0, sizeof g_visible);
  g_visible_count = 0;
  g_coverage_cache = CoverageCache{};
  g_planning_pass = 0;
}
const StateReset kAiAttackTargetingReset(ResetStage::kAreas, ForgetKeptAttacks);
}  // namespace
