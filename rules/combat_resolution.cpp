#include "rules/combat_resolution.h"

#include <algorithm>

#include "ai/computer_player.h"
#include "core/debug_flags.h"
#include "core/random.h"
#include "core/window_registry.h"
#include "info/event_notice.h"
#include "map/order_selection.h"
#include "model/biorhythm.h"
#include "model/country.h"
#include "model/map_hex.h"
#include "model/scenario.h"
#include "model/troop.h"
#include "rules/campaign_queries.h"
#include "rules/combat_record.h"
#include "rules/hex_distance.h"
#include "rules/hex_info.h"
#include "rules/troop_queries.h"

namespace {

int g_attack_kind = ORDER_ATTACK;
int g_critical_allowed = 0;
int g_critical_hit = 0;
int g_return_fire_mode = 0;

// A troop row in use, with its weapon part attached.
bool AttachInUse(Troop& t, uint16_t troop) {
  return troop != TROOP_NONE && t.Attach(troop) && t.GetWeaponId() != WEAPON_NONE &&
         t.Weapon::Attach(t.GetWeaponId());
}

bool IsOffGrid(uint16_t hex) { return (hex & 0xFF) == 0xFF; }

uint16_t Distance(uint16_t a, uint16_t b) {
  return HexDistance(a & 0xFF, a >> 8, b & 0xFF, b >> 8);
}

// A kill quotient: 0 for a divisor of 0, and an overwhelming quotient counts as 255 (the most
// an 8-bit count holds) rather than wrapping round to a small number.
int KillQuotient(int dividend, int divisor) {
  if (divisor <= 0 || dividend <= 0) return 0;
  return std::min(dividend / divisor, 255);
}

// Machines of a side that fire after being shot at: the per-machine value times the survivors.
int SurvivorValue(int value, int strength, int survivors) {
  if (strength <= 0) return 0;
  return value / strength * survivors;
}

uint16_t ClampU16(int v) { return static_cast<uint16_t>(std::clamp(v, 0, 0xFFFF)); }

int TerrainClassAt(uint16_t hex) {
  MapHex h;
  return h.AttachPos(hex) ? h.GetTerrainClass() : 0;
}

}  // namespace

void SetCombatAttackKind(int kind) { g_attack_kind = kind; }
int GetCombatAttackKind() { return g_attack_kind; }
void AllowCriticalHits(int allowed) { g_critical_allowed = allowed ? 1 : 0; }
int AreCriticalHitsAllowed() { return g_critical_allowed; }
int IsCriticalHit() { return g_critical_hit; }

void ResetCombatResolution() {
  g_attack_kind = ORDER_ATTACK;
  g_critical_allowed = 0;
  g_critical_hit = 0;
  g_return_fire_mode = 0;
}

int RandomStep(int n) {
  SeedRandomFromClock();
  const int r = NextRandom() % 100;
  if (r < 20) return n == 0 ? 0 : n - 1;
  if (r > 80) return n + 1;
  return n;
}

uint8_t ChooseBestWeapon(uint16_t a, uint16_t a_hex, uint16_t t, uint16_t t_hex) {
  if (a == TROOP_NONE || t == TROOP_NONE) return COMBAT_SLOT_NONE;
  const int d = IsOffGrid(a_hex) || IsOffGrid(t_hex) ? 1 : Distance(a_hex, t_hex);
  const bool moved = HasSelectedTroopMoved() != 0;
  const bool selected = GetSelectedTroop() == a;
  Troop at;
  uint8_t mask = 0;
  int best_slot = COMBAT_SLOT_NONE;
  int best_value = 0;
  if (AttachInUse(at, a)) {
    const int set = at.GetArmamentSet();
    const int category = GetTroopCategory(t);
    const bool fixed_fire = at.CanAttackAfterMove() == 0;
    for (int slot = 0; slot < 4; ++slot) {
      int r = at.GetArmRange(set, slot);
      if (fixed_fire && moved && at.HasLongRangeAttack()) r = 1;
      if (fixed_fire && selected && moved && r > 1) continue;
      if (g_return_fire_mode && r > 1 && IsAreaArmType(at.GetArmType(set, slot))) continue;
      if (at.GetAmmo(slot) == 0 || d > r) continue;
      mask = static_cast<uint8_t>(mask | (1 << slot));
      const int value = at.GetAttackVs(category, set, slot);
      if (value > best_value) {
        best_value = value;
        best_slot = slot;
      }
    }
  }
  SetUsableWeaponSlots(mask);
  return best_value == 0 ? COMBAT_SLOT_NONE : static_cast<uint8_t>(best_slot);
}

uint16_t ComputeAttackValue(uint16_t a, uint16_t t, int slot, int count) {
  if (slot == COMBAT_SLOT_NONE || slot < 0 || slot > 3) return 0;
  Troop at;
  Troop target;
  if (!AttachInUse(at, a) || !AttachInUse(target, t)) return 0;
  const int category = target.Weapon::GetCategory();
  const int machines = count == kFullStrength ? at.GetStrength() : count;
  const int per_machine = at.GetAttackBreakdown(category, at.GetArmamentSet(), slot, 6);
  return ClampU16(per_machine * machines);
}

uint16_t ComputeDefenceValue(uint16_t f, uint16_t t, uint16_t hex, int slot) {
  Troop firing;
  Troop target;
  if (!AttachInUse(firing, f) || !AttachInUse(target, t)) return 0;
  const int category = firing.Weapon::GetCategory();
  const int arm_type = firing.GetArmType(firing.GetArmamentSet(), slot);
  return ClampU16(target.GetDefenceBreakdown(category, TerrainClassAt(hex), arm_type, 6));
}

int RollCriticalHit(uint16_t troop) {
  Troop t;
  if (!AttachInUse(t, troop)) return 0;
  const int chance =
      t.GetLevel() / 2 + 5 + t.GetCriticalBonus() + PhysicalRhythmBonus(t.GetCorps());
  SeedRandomFromClock();
  int r = NextRandom() % 100;
  if (DebugFlags::GetAlwaysCritical()) r = 1;
  if (r > chance) return 0;
  if (!IsComputerTurn()) ShowSmallEventNotice(GetMapViewWindow(), troop, NOTICE_CRITICAL_HIT);
  return 1;
}

void ComputeCasualties(CombatRecord* r, int d) {
  const uint16_t defender = r->GetDefender(d);
  if (defender == TROOP_NONE) return;
  Troop at;
  Troop dt;
  if (!AttachInUse(at, r->GetAttacker()) || !AttachInUse(dt, defender)) return;
  const int aS = at.GetStrength();
  const int dS = dt.GetStrength();
  const int Aa = r->GetAttackerAttackValue();
  const int Da = r->GetAttackerDefenceValue();
  const int Ad = r->GetDefenderAttackValue(d);
  const int Dd = r->GetDefenderDefenceValue(d);
  const bool a_first = at.StrikesFirst() != 0;
  const bool d_first = dt.StrikesFirst() != 0;
  const bool a_yields = at.HasFiringOrderSkill() != 0;
  const bool d_yields = dt.HasFiringOrderSkill() != 0;
  // The critical roll belongs to this record (ResolveCombat made it), not to whichever attack
  // was resolved last.
  const bool critical = r->GetCritical() != 0;
  auto attacker_step = [critical](int n) { return critical ? n + 3 : RandomStep(n); };

  if ((d_first && !a_first && !d_yields) || (a_yields && !d_yields)) {
    // The defender fires first; the attacker answers with what is left.
    const int d_raw = KillQuotient(Ad, Da);
    r->SetDefenderKillsRaw(d, d_raw);
    r->SetDefenderKillsForecast(d, std::min(d_raw, aS));
    const int k = std::min(Ad != 0 ? RandomStep(d_raw) : d_raw, aS);
    r->SetDefenderKills(d, k);
    int a_raw = 0;
    if (aS > k) {
      a_raw = KillQuotient(SurvivorValue(Aa, aS, aS - k), Dd);
      r->SetAttackerSurvivors(aS - k);
    } else {
      r->SetAttackerSurvivors(SURVIVORS_NONE);
    }
    r->SetAttackerKillsRaw(a_raw);
    const int forecast = std::min(a_raw, dS);
    r->SetAttackerKillsForecast(forecast);
    r->SetDefenderLossesForecast(d, forecast);
    const int kills = std::min(a_raw != 0 ? attacker_step(a_raw) : 0, dS);
    r->SetAttackerKills(kills);
    r->SetDefenderLosses(d, kills);
    return;
  }
  if ((a_first && !d_first && !a_yields) || (d_yields && !a_yields)) {
    // The attacker fires first; the defender answers with what is left.
    const int a_raw = KillQuotient(Aa, Dd);
    r->SetAttackerKillsRaw(a_raw);
    const int f = std::min(a_raw, dS);
    r->SetAttackerKillsForecast(f);
    r->SetDefenderLossesForecast(d, f);
    if (dS > f) {
      r->SetDefenderSurvivors(d, dS - f);
      r->SetDefenderKillsForecast(d, KillQuotient(SurvivorValue(Ad, dS, dS - f), Da));
    } else {
      r->SetDefenderSurvivors(d, SURVIVORS_NONE);
    }
    const int k = std::min(Aa != 0 ? attacker_step(a_raw) : a_raw, dS);
    r->SetAttackerKills(k);
    r->SetDefenderLosses(d, k);
    int d_raw = 0;
    if (dS > k) {
      d_raw = KillQuotient(SurvivorValue(Ad, dS, dS - k), Da);
      r->SetDefenderSurvivors(d, dS - k);
    } else {
      // Wiped out before it could answer: none left to fire, as for an attacker shot first.
      r->SetDefenderSurvivors(d, SURVIVORS_NONE);
    }
    r->SetDefenderKillsRaw(d, d_raw);
    r->SetDefenderKills(d, std::min(d_raw != 0 ? RandomStep(d_raw) : 0, aS));
    return;
  }
  // Both fire at once.
  const int a_raw = KillQuotient(Aa, Dd);
  const int d_raw = KillQuotient(Ad, Da);
  r->SetAttackerKillsRaw(a_raw);
  r->SetDefenderKillsRaw(d, d_raw);
  r->SetAttackerKillsForecast(std::min(a_raw, dS));
  r->SetDefenderLossesForecast(d, std::min(a_raw, dS));
  r->SetDefenderKillsForecast(d, std::min(d_raw, aS));
  const int kills = std::min(Aa != 0 ? attacker_step(a_raw) : a_raw, dS);
  r->SetAttackerKills(kills);
  r->SetDefenderLosses(d, kills);
  r->SetDefenderKills(d, std::min(Ad != 0 ? RandomStep(d_raw) : d_raw, aS));
}

int ComputeAreaDamage(CombatRecord* r, uint16_t a, uint16_t target_hex, int slot) {
  if (slot == COMBAT_SLOT_NONE) return 0;
  Troop at;
  if (!AttachInUse(at, a)) return 0;
  const int d = Distance(r->AttackerHex(), target_hex);
  const bool multi = at.HasMultiAttack() != 0;
  const bool special = at.HasSpecialAttack() != 0;
  if ((multi && d < 2) || (special && d < 3)) return 0;
  if (!multi && !special && !IsAreaArmType(at.GetArmType(at.GetArmamentSet(), slot))) return 0;
  HexInfo around[kCombatAreaHits];
  for (HexInfo& h : around) GetHexInfo(255, 255, &h);
  GetHexesWithin2(target_hex & 0xFF, target_hex >> 8, around);
  for (int j = 0; j < kCombatAreaHits; ++j) {
    const uint16_t hex = static_cast<uint16_t>(around[j].x | around[j].y << 8);
    r->SetAreaHex(j, hex);
    const uint16_t u = around[j].troop;
    Troop ut;
    if (u == TROOP_NONE || !AttachInUse(ut, u)) {
      r->SetAreaTroop(j, TROOP_NONE);
      r->SetAreaDamage(j, 0);
      continue;
    }
    r->SetAreaTroop(j, u);
    const int v = ComputeAttackValue(a, u, slot, kFullStrength) / 2;
    // A troop without defence takes no quotient (0), as in the exchanges with the defenders.
    int n = KillQuotient(v, ComputeDefenceValue(a, u, hex, r->GetAttackerSlot()));
    n = v != 0 ? RandomStep(n) : 0;
    r->SetAreaDamage(j, std::min(n, ut.GetStrength()));
  }
  return 1;
}

void ResolveCombat(CombatRecord* r, int slot) {
  const uint16_t a = r->GetAttacker();
  const uint16_t a_hex = r->AttackerHex();
  int n = 0;
  for (int d = 0; d < 2; ++d) {
    if (r->GetDefender(d) != TROOP_NONE) ++n;
  }
  r->SetAttackerSlot(slot);
  g_critical_hit = 0;
  r->SetCritical(0);
  if (g_critical_allowed && ComputeAttackValue(a, r->GetDefender(0), slot, kFullStrength) != 0 &&
      RollCriticalHit(a)) {
    g_critical_hit = 1;
    r->SetCritical(1);
  }
  Troop at;
  const bool avoids = AttachInUse(at, a) && at.AvoidsCounterattack() != 0;
  for (int d = 0; d < 2; ++d) {
    const uint16_t def = r->GetDefender(d);
    Troop dt;
    if (def == TROOP_NONE || !AttachInUse(dt, def)) continue;
    const uint16_t d_hex = r->DefenderHex(d);
    r->SetAttackerAttackValue(ComputeAttackValue(a, def, slot, kFullStrength) / n);
    r->SetAreaHitCount(ComputeAreaDamage(r, a, d_hex, slot));
    g_return_fire_mode = 1;
    int answer = ChooseBestWeapon(def, d_hex, a, a_hex);
    g_return_fire_mode = 0;
    if (Distance(d_hex, a_hex) > 1) answer = COMBAT_SLOT_NONE;
    if (avoids && g_attack_kind != ORDER_FIRE) answer = COMBAT_SLOT_NONE;
    r->SetDefenderSlot(d, answer);
    r->SetAttackerDefenceValue(ComputeDefenceValue(def, a, a_hex, answer));
    r->SetDefenderAttackValue(d, ComputeAttackValue(def, a, answer, kFullStrength));
    r->SetDefenderDefenceValue(d, ComputeDefenceValue(a, def, d_hex, slot));
    r->SetDefenderAreaHitCount(d, 0);
    ComputeCasualties(r, d);
  }
}

int HumanCountryOrZero(int country) {
  if (country < 1 || country > kCountryCount) return 0;
  Country c;
  if (!c.Attach(country)) return 0;
  return c.GetControl() == CONTROL_HUMAN ? country : 0;
}
