/*
 * Works out what a troop can really do from its weapon's values, its corps and commander, its
 * skills, its level and its mode. The public methods first attach the weapon part, then correct
 * the weapon's value with GetModifier, which in turn sums skills through GetSkillBonus. Attack,
 * defence, fuel and cost treat the modifier as a percentage; move, range, sight, repair and
 * critical add it as plain points. Integer division cuts off fractions at each step, so the order
 * of the steps is part of the result.
 */
#include "model/troop_values.h"

#include "model/biorhythm.h"
#include "model/commander.h"
#include "model/corps.h"
#include "model/special_skill.h"
#include "model/troop.h"

// A percentage: level 1 gives 0, level 4 gives 30 and level 11 gives 100. Level 12 comes to 110,
// which is over the limit and gives 0.
int TroopLevelBonus(int level) {
  if (level == 0) level = 1;
  const uint8_t l = static_cast<uint8_t>(level * 10 - 10);
  return l > 100 ? 0 : l;
}

// Extra move points: none up to level 4, one for levels 5 to 9, two from level 10.
int TroopLevelMoveStep(int level) {
  if (level == 0) level = 1;
  if (level >= 10) return 2;
  if (level >= 5) return 1;
  return 0;
}

bool IsMissileArmType(int arm_type) {
  switch (arm_type) {
    case 1:
    case 2:
    case 4:
    case 11:
    case 17:
    case 20:
    case 21:
    case 23:
    case 26:
    case 29:
    case 32:
      return true;
    default:
      return false;
  }
}

// Used where a penalty could push a sum below zero or a bonus could push it past a byte: -3
// becomes 0 and 300 becomes 255, where a plain cast would give 253 and 44.
uint8_t ClampToByte(int value) {
  if (value < 0) return 0;
  if (value > 255) return 255;
  return static_cast<uint8_t>(value);
}

// ---- Derived values of the Troop handle ----

namespace {

uint16_t ClampToU16(int value) {
  if (value < 0) return 0;
  if (value > 0xFFFF) return 0xFFFF;
  return static_cast<uint16_t>(value);
}

}  // namespace

// The modifier with the skill bonuses taken at the given scope (2: every skill in force,
// 0: only the commander's permanent skills, as if no skill effect lay on the troop).
static int16_t ModifierAtScope(Troop& t, int type, int scope) {
  Corps corps;
  corps.Attach(t.GetCorps());
  // Ability tables are read by row from 0, so a corps of level 1 uses row 0.
  const int row = corps.GetLevel() - 1;
  auto s = [&](int code) { return static_cast<int>(t.GetSkillBonus(code, scope)); };
  int value = 0;
  // Attack and defence types are full percentages around 100, so a corps value of 15 and skills
  // worth 10 give 125. The types handled in the switch have no such base, except those with a
  // fixed value.
  if (type >= 0 && type <= 4) {
    value = 100 + corps.GetAttack(type, row) + s(SKILL_REQ_ATTACK);
  } else if (type >= 5 && type <= 9) {
    // The defence types follow the five attack types, so type 7 asks for the defence against
    // category 2.
    value = 100 + corps.GetDefence(type - 5, row) + s(SKILL_REQ_DEFENCE);
  } else {
    switch (type) {
      case MODIFIER_MOVE:
        // Move has no corps ability behind it; only skills change it.
        value = s(SKILL_REQ_MOVE);
        break;
      case MODIFIER_SIGHT:
        value = corps.GetSightAbility(row) + s(SKILL_REQ_SIGHT);
        break;
      case MODIFIER_FUEL:
        value = corps.GetFuelAbility(row) + s(SKILL_REQ_FUEL);
        break;
      case MODIFIER_REPAIR:
        value = corps.GetRepairAbility(row) + s(SKILL_REQ_REPAIR);
        break;
      case MODIFIER_DEPLOY_COST:
        value = corps.GetDeployCostAbility(row) + s(SKILL_REQ_DEPLOY_COST);
        break;
      case MODIFIER_RANGE:
        value = corps.GetRangeAbility(row) + s(SKILL_REQ_RANGE);
        break;
      case MODIFIER_EXPERIENCE:
        value = corps.GetExperienceAbility(row) + s(SKILL_REQ_EXPERIENCE);
        break;
      case MODIFIER_CRITICAL:
        value = corps.GetCriticalAbility(row) + s(SKILL_REQ_CRITICAL);
        break;
      case 18:
        value = 1;
        break;
      case 19:
      case 20:
        value = 100;
        break;
      default:
        value = 0;
        break;
    }
  }
  return static_cast<int16_t>(value);
}

int16_t Troop::GetModifier(int type) { return ModifierAtScope(*this, type, 2); }

// Adds up what the skills give for one code. Scope 0 takes the commander's permanent skills, scope
// 1 the skills lying on the troop, and scope 2 both. Without a valid weapon there is no category
// to match, and the sum is 0.
int16_t Troop::GetSkillBonus(int code, int scope) {
  if (!AttachWeaponPart()) return 0;
  const int category = Weapon::GetCategory();
  const int bonus_bit = 1 << category;
  // One mask word holds both kinds of category bits, the penalty bits 11 places above the bonus
  // bits. Category 2 tests bit 2 for the bonus and bit 13 for the penalty.
  const int penalty_bit = 1 << (category + 11);
  int sum = 0;
  SpecialSkill skill;
  if (scope != 1) {
    // Permanent skills the corps' commander learned up to the corps' level.
    Corps corps;
    corps.Attach(GetCorps());
    Commander commander;
    if (commander.Attach(corps.GetCommander())) {
      const int level = corps.GetLevel();
      // A corps of level 3 looks at rows 0, 1 and 2; skills in later rows do not count yet.
      for (int row = 0; row < level; ++row) {
        const int id = commander.GetLevelSkill(row);
        if (id == SKILL_NONE || !skill.Attach(id)) continue;
        // Other learned skills work only once they are put on the troop, and are then counted from
        // its skill slots below.
        if (skill.GetDuration() != SKILL_PERMANENT) continue;
        const int masks = skill.GetCategoryMasks();
        if (masks & bonus_bit) sum += skill.GetBonus(code);
        // Penalties are added, not subtracted, so the sign comes from the skill's own value. Here
        // a penalty counts even if the bonus bit is not set.
        if (masks & penalty_bit) sum += skill.GetPenalty(code);
      }
    }
  }
  if (scope == 0) return static_cast<int16_t>(sum);
  // The skills ordered onto the troop. A skill that does not help the troop's category ends
  // the search: the next one is not looked at.
  for (int slot = 0; slot < 2; ++slot) {
    const int id = GetSkillEffect(slot);
    // An empty slot only moves the search on, so a continuing skill in slot 1 still counts when
    // slot 0 is empty.
    if (id == SKILL_NONE || !skill.Attach(id)) continue;
    const int masks = skill.GetCategoryMasks();
    if (!(masks & bonus_bit)) return static_cast<int16_t>(sum);
    sum += skill.GetBonus(code);
    // Reached only with the bonus bit set, unlike the penalty of a permanent skill.
    if (masks & penalty_bit) sum += skill.GetPenalty(code);
  }
  return static_cast<int16_t>(sum);
}

// Takes the category first, while the Weapon method of the same name takes it last; all three are
// ints, so the compiler will not catch a mix-up.
uint16_t Troop::GetAttackVs(int category, int set, int slot) {
  switch (category) {
    case 0:
      return GetAttackVsAircraft(set, slot);
    case 1:
      return GetAttackVsHelicopter(set, slot);
    case 2:
      return GetAttackVsGround(set, slot);
    case 3:
      return GetAttackVsShip(set, slot);
    case 4:
      return GetAttackVsSubmarine(set, slot);
    default:
      return 0;
  }
}

// Attack of an arm against a category: weapon attack, commander and skills, level, mode.
static uint16_t TroopAttack(Troop& t, int category, int set, int slot) {
  // Reads the weapon part as it stands, so the caller must have attached it.
  const int a = t.Weapon::GetAttackVs(set, slot, category);
  // Weapon attack 50 with modifier 120 gives 60, and level 3 adds 20 percent for 72. Battle mode
  // then makes it 108, move mode 36, and manoeuvre mode leaves it at 72.
  int e = a * t.GetModifier(category) / 100;
  e = e + e * TroopLevelBonus(t.GetLevel()) / 100;
  if (t.GetMode() == MODE_BATTLE) {
    e = e + e / 2;
  } else if (t.GetMode() == MODE_MOVE) {
    e = e / 2;
  }
  return ClampToU16(e);
}

uint16_t Troop::GetAttackVsAircraft(int set, int slot) {
  return AttachWeaponPart() ? TroopAttack(*this, 0, set, slot) : 0;
}
uint16_t Troop::GetAttackVsHelicopter(int set, int slot) {
  return AttachWeaponPart() ? TroopAttack(*this, 1, set, slot) : 0;
}
uint16_t Troop::GetAttackVsGround(int set, int slot) {
  return AttachWeaponPart() ? TroopAttack(*this, 2, set, slot) : 0;
}
uint16_t Troop::GetAttackVsShip(int set, int slot) {
  return AttachWeaponPart() ? TroopAttack(*this, 3, set, slot) : 0;
}
uint16_t Troop::GetAttackVsSubmarine(int set, int slot) {
  return AttachWeaponPart() ? TroopAttack(*this, 4, set, slot) : 0;
}

// Defence against attackers of a category; the mode does not change it.
static uint16_t TroopDefence(Troop& t, int category) {
  // Defence 40 with modifier 110 gives 44; level 2 adds 10 percent, cut to 4, for 48. Terrain is
  // not included here, only in GetDefenceBreakdown.
  const int d = t.Weapon::GetDefenceVs(category);
  const int e = d * t.GetModifier(MODIFIER_DEFENCE + category) / 100;
  return ClampToU16(e + e * TroopLevelBonus(t.GetLevel()) / 100);
}

uint16_t Troop::GetDefenceVsAircraft() { return AttachWeaponPart() ? TroopDefence(*this, 0) : 0; }
uint16_t Troop::GetDefenceVsHelicopter() { return AttachWeaponPart() ? TroopDefence(*this, 1) : 0; }
uint16_t Troop::GetDefenceVsGround() { return AttachWeaponPart() ? TroopDefence(*this, 2) : 0; }
uint16_t Troop::GetDefenceVsShip() { return AttachWeaponPart() ? TroopDefence(*this, 3) : 0; }
uint16_t Troop::GetDefenceVsSubmarine() { return AttachWeaponPart() ? TroopDefence(*this, 4) : 0; }

// Splits an attack value into the shares of its sources. Base 50, commander modifier 110, full
// modifier 130 and level 3 give 50, 5, 11 and 13, in all 79, and battle mode adds 39 for 118.
// GetAttackVs applies the whole modifier before the level and gets 117 from the same numbers, so
// the two totals need not agree.
int Troop::GetAttackBreakdown(int category, int set, int slot, int part) {
  if (!AttachWeaponPart()) return 0;
  const int base = Weapon::GetAttackVs(set, slot, category);
  // The commander's share is the modifier without the skills put on the troop.
  const int m0 = ModifierAtScope(*this, category, 0);
  const int commander = base * m0 / 100 - base;
  const int level = (base + commander) * TroopLevelBonus(GetLevel()) / 100;
  const int m1 = GetModifier(category);
  // Only the difference between the two modifiers belongs to the skills on the troop; the
  // commander's permanent skills are already in his share.
  const int skill = (base + commander + level) * (m1 - m0) / 100;
  const int sum = base + commander + level + skill;
  int mode = 0;
  if (GetMode() == MODE_BATTLE) {
    mode = sum / 2;
  } else if (GetMode() == MODE_MOVE) {
    // Negative, so that adding it leaves half: a sum of 79 gives -40, and the total is 39.
    mode = sum / 2 - sum;
  }
  // Part numbers are shared with GetDefenceBreakdown. Part 5, terrain, has no meaning for an
  // attack and gives 0, as part 3, the mode, does for a defence.
  switch (part) {
    case 0:
      return base;
    case 1:
      return commander;
    case 2:
      return level;
    case 3:
      return mode;
    case 4:
      return skill;
    case 6:
      return sum + mode;
    default:
      return 0;
  }
}

int Troop::GetDefenceBreakdown(int category, int terrain_class, int attacker_arm_type, int part) {
  if (!AttachWeaponPart()) return 0;
  int base = Weapon::GetDefenceVs(category);
  const int missile = GetModificationSum(14);
  // Raises the base itself, so part 0 includes it and all later shares grow with it. A base of 40
  // with a sum of 20 becomes 48.
  if (IsMissileArmType(attacker_arm_type) && missile != 0) { base = base + base * missile / 100; }
  const int m0 = ModifierAtScope(*this, MODIFIER_DEFENCE + category, 0);
  const int commander = base * m0 / 100 - base;
  const int level = (base + commander) * TroopLevelBonus(GetLevel()) / 100;
  const int skill =
      (base + commander + level) * (GetModifier(MODIFIER_DEFENCE + category) - m0) / 100;
  // Terrain comes last and works on everything before it: 60 points on terrain worth 30 percent
  // gain 18.
  const int terrain =
      (base + commander + level + skill) * Weapon::GetTerrainDefence(terrain_class) / 100;
  switch (part) {
    case 0:
      return base;
    case 1:
      return commander;
    case 2:
      return level;
    case 4:
      return skill;
    case 5:
      return terrain;
    case 6:
      return base + commander + level + skill + terrain;
    default:
      return 0;
  }
}

uint8_t Troop::GetMovePoints(int no_fuel_cap) {
  if (!AttachWeaponPart()) return 0;
  const int w = Weapon::GetMove();
  // A movement penalty takes points away but never wraps into a huge move.
  int e = ClampToByte(w + TroopLevelMoveStep(GetLevel()) + GetModifier(MODIFIER_MOVE));
  // The mode changes the already corrected move: 5 points become 7 in move mode and 2 in battle
  // mode.
  if (GetMode() == MODE_MOVE) {
    e = ClampToByte(e + e / 2);
  } else if (GetMode() == MODE_BATTLE) {
    e = e / 2;
  }
  // The cap comes after the mode, so the mode cannot lift the move above the fuel left. A non-zero
  // argument gives the move regardless of fuel.
  if (no_fuel_cap == 0 && GetFuel() < e) e = GetFuel();
  return static_cast<uint8_t>(e);
}

uint8_t Troop::GetArmType(int set, int slot) {
  if (!AttachWeaponPart()) return 0;
  return static_cast<uint8_t>(Weapon::GetArmType(set, slot));
}

uint8_t Troop::GetArmRange(int set, int slot) {
  if (!AttachWeaponPart()) return 0;
  int r = Weapon::GetArmRange(set, slot);
  // A range of 0 or 1 is left alone, so a bonus cannot turn an arm for adjacent targets into a
  // ranged one.
  if (r > 1) r = ClampToByte(r + GetModifier(MODIFIER_RANGE));
  return static_cast<uint8_t>(r);
}

uint8_t Troop::GetSightRange() {
  if (!AttachWeaponPart()) return 0;
  return ClampToByte(Weapon::GetSight() + GetModifier(MODIFIER_SIGHT));
}

uint16_t Troop::GetMaxFuel() {
  if (!AttachWeaponPart()) return 0;
  const int f = Weapon::GetMaxFuel();
  // Create fills a new troop's tank with the same formula; change both together, or new troops
  // will not start with exactly a full tank.
  return ClampToU16(f + f * GetModifier(MODIFIER_FUEL) / 100);
}

uint16_t Troop::GetDeployCost() {
  if (!AttachWeaponPart()) return 0;
  // The weapon holds the cost in tens: a value of 25 means 250, and a modifier of -20 brings it to
  // 200.
  const int d = 10 * Weapon::GetDeployValue();
  return ClampToU16(d + d * GetModifier(MODIFIER_DEPLOY_COST) / 100);
}

uint8_t Troop::GetRepairCount() {
  if (!AttachWeaponPart()) return 0;
  // Full repair brings back exactly the missing machines, so strength 7 gives 3, and the modifiers
  // play no part. The rolled count below is not limited to the missing machines.
  if (Weapon::HasFullRepair()) return ClampToByte(10 - GetStrength());
  const int roll = Weapon::RollRepairCount();
  // A repair penalty restores fewer machines, never a wrapped full repair.
  return ClampToByte(roll + GetModifier(MODIFIER_REPAIR) + EmotionalRhythmBonus(GetCorps()));
}

int Troop::GetCriticalBonus() {
  if (!AttachWeaponPart()) return 0;
  return GetModifier(MODIFIER_CRITICAL) + (Weapon::HasCriticalBonus() ? 10 : 0);
}

// Like the other questions of this form, it needs the Weapon:: prefix to reach the base method
// instead of calling itself, and the attach on the left so that the right weapon answers.
int Troop::HasStealth() { return AttachWeaponPart() && Weapon::HasStealth() ? 1 : 0; }
int Troop::CanSubmerge() { return AttachWeaponPart() && Weapon::CanSubmerge() ? 1 : 0; }
int Troop::IgnoresSurprise() { return AttachWeaponPart() && Weapon::IgnoresSurprise() ? 1 : 0; }
int Troop::StrikesFirst() {
  if (!AttachWeaponPart()) return 0;
  // Either source is enough. Any sum other than zero counts as having the skill, whatever its size
  // or sign.
  return Weapon::StrikesFirst() || GetSkillBonus(SKILL_REQ_FIRST_STRIKE, 2) != 0 ? 1 : 0;
}
int Troop::HasFiringOrderSkill() {
  if (!AttachWeaponPart()) return 0;
  return GetSkillBonus(SKILL_REQ_FIRING_PENALTY, 2) != 0 ? 1 : 0;
}
int Troop::HasSpecialAttack() {
  if (!AttachWeaponPart()) return 0;
  return GetSkillBonus(SKILL_REQ_SPECIAL_ATTACK, 2) != 0 ? 1 : 0;
}
int Troop::IgnoresZoc() {
  if (!AttachWeaponPart()) return 0;
  return Weapon::IgnoresZoc() || GetSkillBonus(SKILL_REQ_IGNORE_ZOC, 2) != 0 ? 1 : 0;
}
int Troop::AvoidsCounterattack() {
  return AttachWeaponPart() && Weapon::AvoidsCounterattack() ? 1 : 0;
}
int Troop::HasTwoActions() { return AttachWeaponPart() && Weapon::HasTwoActions() ? 1 : 0; }
int Troop::HasMultiAttack() { return AttachWeaponPart() && Weapon::HasMultiAttack() ? 1 : 0; }
int Troop::HasUnlimitedFuel() { return AttachWeaponPart() && Weapon::HasUnlimitedFuel() ? 1 : 0; }
int Troop::HasLongRangeAttack() {
  return AttachWeaponPart() && Weapon::HasLongRangeAttack() ? 1 : 0;
}
int Troop::CanAttackAfterMove() {
  return AttachWeaponPart() && Weapon::CanAttackAfterMove() ? 1 : 0;
}
int Troop::CanSupplyAdjacent() { return AttachWeaponPart() && Weapon::CanSupplyAdjacent() ? 1 : 0; }
int Troop::RecoversFuel() { return AttachWeaponPart() && Weapon::RecoversFuel() ? 1 : 0; }
int Troop::RecoversAmmo() { return AttachWeaponPart() && Weapon::RecoversAmmo() ? 1 : 0; }
int Troop::RecoversStrength() { return AttachWeaponPart() && Weapon::RecoversStrength() ? 1 : 0; }
int Troop::CanToggleMultiAttack() { return 1; }

// Some ability numbers go to the troop's own methods, so that number 11 also sees first strike
// gained from a skill. The rest of 0 to 18 is answered by the weapon, and numbers outside that
// range give 0.
int Troop::HasAbility(int ability) {
  if (!AttachWeaponPart()) return 0;
  switch (ability) {
    case 6: {
      // Transport: by the unit class alone; a weapon that loads as a carrier does not count.
      const int unit_class = Weapon::GetUnitClass();
      return Weapon::IsTransport() && (unit_class == 2 || (unit_class >= 12 && unit_class <= 15))
                 ? 1
                 : 0;
    }
    case 11:
      return StrikesFirst();
    case 16:
      return RecoversAmmo();
    case 17:
      return AvoidsCounterattack();
    case 18:
      return CanSupplyAdjacent();
    default:
      if (ability < 0 || ability > 18) return 0;
      return Weapon::HasAbility(ability) ? 1 : 0;
  }
}
