#include "rules/combat_resolution.h"

#include <algorithm>

#include "core/debug_flags.h"
#include "core/random.h"
#include "core/state_resets.h"
#include "model/biorhythm.h"
#include "model/country.h"
#include "model/map_hex.h"
#include "model/scenario.h"
#include "model/troop.h"
#include "rules/campaign_queries.h"
#include "rules/combat_record.h"
#include "rules/computer_turn.h"
#include "rules/hex_distance.h"
#include "rules/hex_info.h"
#include "rules/presentation.h"
#include "rules/troop_queries.h"
#include "rules/upper_calls.h"

namespace {

int g_attack_kind = ORDER_ATTACK;
int g_critical_allowed = 0;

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

// The attack of the attached troop's arm slot (0 to 3) against the category, times the machines.
uint16_t AttackWith(Troop& at, int slot, int category, int machines) {
  const int per_machine = at.GetAttackBreakdown(category, at.GetArmamentSet(), slot, 6);
  return ClampU16(per_machine * machines);
}

// The attached troop's defence on the hex against a firing troop of the category and arm type.
uint16_t DefenceOn(Troop& target, uint16_t hex, int category, int arm_type) {
  return ClampU16(target.GetDefenceBreakdown(category, TerrainClassAt(hex), arm_type, 6));
}

}  // namespace

void SetCombatAttackKind(int kind) { g_attack_kind = kind; }
int GetCombatAttackKind() { return g_attack_kind; }
void AllowCriticalHits(int allowed) { g_critical_allowed = allowed ? 1 : 0; }
int AreCriticalHitsAllowed() { return g_critical_allowed; }

void ResetCombatResolution() {
  g_attack_kind = ORDER_ATTACK;
  g_critical_allowed = 0;
}

int RandomStep(int n) {
  SeedRandomFromClock();
  const int r = NextRandom() % 100;
  if (r < 20) return n == 0 ? 0 : n - 1;
  if (r > 80) return n + 1;
  return n;
}

namespace {

// ChooseBestWeapon, also for a defender's return fire, which passes over the area arms of range
// above 1.
uint8_t ChooseArm(uint16_t a, uint16_t a_hex, uint16_t t, uint16_t t_hex, OrderedTroop ordered,
                  bool return_fire) {
  if (a == TROOP_NONE || t == TROOP_NONE) return COMBAT_SLOT_NONE;
  const int d = IsOffGrid(a_hex) || IsOffGrid(t_hex) ? 1 : Distance(a_hex, t_hex);
  const bool moved = ordered.moved;
  const bool selected = ordered.troop == a;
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
      if (return_fire && r > 1 && IsAreaArmType(at.GetArmType(set, slot))) continue;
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

}  // namespace

uint8_t ChooseBestWeapon(uint16_t a, uint16_t a_hex, uint16_t t, uint16_t t_hex,
                         OrderedTroop ordered) {
  return ChooseArm(a, a_hex, t, t_hex, ordered, false);
}

uint16_t ComputeAttackValue(uint16_t a, uint16_t t, int slot, int count) {
  if (slot == COMBAT_SLOT_NONE || slot < 0 || slot > 3) return 0;
  Troop at;
  Troop target;
  if (!AttachInUse(at, a) || !AttachInUse(target, t)) return 0;
  const int machines = count == kFullStrength ? at.GetStrength() : count;
  return AttackWith(at, slot, target.Weapon::GetCategory(), machines);
}

uint16_t ComputeDefenceValue(uint16_t f, uint16_t t, uint16_t hex, int slot) {
  Troop firing;
  Troop target;
  if (!AttachInUse(firing, f) || !AttachInUse(target, t)) return 0;
  const int category = firing.Weapon::GetCategory();
  const int arm_type = firing.GetArmType(firing.GetArmamentSet(), slot);
  return DefenceOn(target, hex, category, arm_type);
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
  if (!IsComputerTurn()) Presentation().ShowCriticalHit(troop);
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

namespace {

// The attack and defence values of one attacker's shots, kept through one resolution: the
// defenders and the areas round both defender slots mostly hold the same troops on the same
// hexes. The attack depends only on the category of the troop hit; a defence only on the troop,
// its hex and the arm type fired (the attacker's category being the same for every shot).
class AttackerShotValues {
 public:
  // The attached attacker's attack with the slot against the category, at full strength.
  uint16_t Attack(Troop& at, int slot, int category) {
    for (int k = 0; k < attacks_; ++k) {
      if (attack_category_[k] == category) return attack_[k];
    }
    const bool fires = slot >= 0 && slot <= 3;
    const uint16_t value = fires ? AttackWith(at, slot, category, at.GetStrength()) : 0;
    if (attacks_ < kKept) {
      attack_category_[attacks_] = category;
      attack_[attacks_++] = value;
    }
    return value;
  }
  // The attached target's defence on the hex against the attacker's category and arm type.
  uint16_t Defence(Troop& target, uint16_t hex, int category, int arm_type) {
    const uint16_t troop = static_cast<uint16_t>(target.GetIndex());
    for (int k = 0; k < defences_; ++k) {
      const Kept& e = defence_[k];
      if (e.troop == troop && e.hex == hex && e.arm_type == arm_type) return e.value;
    }
    const uint16_t value = DefenceOn(target, hex, category, arm_type);
    if (defences_ < kKept) defence_[defences_++] = Kept{troop, hex, arm_type, value};
    return value;
  }

 private:
  static constexpr int kKept = 2 * (kCombatAreaHits + 1);
  struct Kept {
    uint16_t troop;
    uint16_t hex;
    int arm_type;
    uint16_t value;
  };
  int attack_category_[kKept];
  uint16_t attack_[kKept];
  int attacks_ = 0;
  Kept defence_[kKept];
  int defences_ = 0;
};

int ComputeAreaDamage(CombatRecord* r, uint16_t a, uint16_t target_hex, int slot,
                      AttackerShotValues& values) {
  if (slot == COMBAT_SLOT_NONE) return 0;
  Troop at;
  if (!AttachInUse(at, a)) return 0;
  const int d = Distance(r->AttackerHex(), target_hex);
  const bool multi = at.HasMultiAttack() != 0;
  const bool special = at.HasSpecialAttack() != 0;
  if ((multi && d < 2) || (special && d < 3)) return 0;
  if (!multi && !special && !IsAreaArmType(at.GetArmType(at.GetArmamentSet(), slot))) return 0;
  HexPlace around[kCombatAreaHits];
  for (HexPlace& h : around) h = HexPlace{255, 255, TROOP_NONE};
  GetHexPlacesWithin2(target_hex & 0xFF, target_hex >> 8, around);
  // The defences are taken against the attacker's category and the arm type of the slot the
  // record fires.
  const int category = at.Weapon::GetCategory();
  const int arm_type = at.GetArmType(at.GetArmamentSet(), r->GetAttackerSlot());
  for (int j = 0; j < kCombatAreaHits; ++j) {
    const uint16_t hex = static_cast<uint16_t>(around[j].x | around[j].y << 8);
    r->SetAreaHex(j, hex);
    const uint16_t u = around[j].troop;
    r->SetAreaTroop(j, TROOP_NONE);
    r->SetAreaDamage(j, 0);
    if (u == TROOP_NONE) continue;
    Troop ut;
    if (!AttachInUse(ut, u)) continue;
    r->SetAreaTroop(j, u);
    const int v = values.Attack(at, slot, ut.Weapon::GetCategory()) / 2;
    // A troop without defence takes no quotient (0), as in the exchanges with the defenders.
    int n = KillQuotient(v, values.Defence(ut, hex, category, arm_type));
    n = v != 0 ? RandomStep(n) : 0;
    r->SetAreaDamage(j, std::min(n, ut.GetStrength()));
  }
  return 1;
}

}  // namespace

void ResolveCombat(CombatRecord* r, int slot) {
  const OrderedTroop ordered = GetUpperCalls().GetOrderedTroop();
  const uint16_t a = r->GetAttacker();
  const uint16_t a_hex = r->AttackerHex();
  int n = 0;
  for (int d = 0; d < 2; ++d) {
    if (r->GetDefender(d) != TROOP_NONE) ++n;
  }
  r->SetAttackerSlot(slot);
  r->SetCritical(0);
  if (g_critical_allowed && ComputeAttackValue(a, r->GetDefender(0), slot, kFullStrength) != 0 &&
      RollCriticalHit(a))
    r->SetCritical(1);
  Troop at;
  const bool attacker_in_use = AttachInUse(at, a);
  const bool avoids = attacker_in_use && at.AvoidsCounterattack() != 0;
  // The attacker, its slot and so its category and arm type stay the same for both defenders.
  AttackerShotValues shots;
  const int a_category = at.Weapon::GetCategory();
  const int a_arm_type = at.GetArmType(at.GetArmamentSet(), slot);
  for (int d = 0; d < 2; ++d) {
    const uint16_t def = r->GetDefender(d);
    Troop dt;
    if (def == TROOP_NONE || !AttachInUse(dt, def)) continue;
    const uint16_t d_hex = r->DefenderHex(d);
    const uint16_t attack = attacker_in_use ? shots.Attack(at, slot, dt.Weapon::GetCategory()) : 0;
    r->SetAttackerAttackValue(attack / n);
    r->SetAreaHitCount(ComputeAreaDamage(r, a, d_hex, slot, shots));
    int answer = ChooseArm(def, d_hex, a, a_hex, ordered, true);
    if (Distance(d_hex, a_hex) > 1) answer = COMBAT_SLOT_NONE;
    if (avoids && g_attack_kind != ORDER_FIRE) answer = COMBAT_SLOT_NONE;
    r->SetDefenderSlot(d, answer);
    r->SetAttackerDefenceValue(ComputeDefenceValue(def, a, a_hex, answer));
    r->SetDefenderAttackValue(d, ComputeAttackValue(def, a, answer, kFullStrength));
    const uint16_t defence = attacker_in_use ? shots.Defence(dt, d_hex, a_category, a_arm_type) : 0;
    r->SetDefenderDefenceValue(d, defence);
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

namespace {
const StateReset kRulesCombatResolutionReset(ResetStage::kAreas, ResetCombatResolution);
}  // namespace
