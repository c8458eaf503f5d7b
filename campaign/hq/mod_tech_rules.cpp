/*
 * Decides whether a technology fits a weapon and does the dialog's work on names and stored
 * troops, without any drawing. Each function takes ids and attaches its own handles, so no state
 * is kept between calls. CheckTechApplication is the centre: it asks FirstFreeTechSlot and
 * TechRepeatsAbility, which in turn compares against the list from CollectAbilityIcons.
 */
#include "campaign/hq/mod_tech_rules.h"

#include <cstdio>
#include <cstring>

#include "core/trimmed_text.h"
#include "model/carry_over.h"
#include "model/technology.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "ui/list_labels.h"
#include "ui/troop_collection.h"
#include "ui/whole_characters.h"

namespace {

constexpr int kAbilityCount = 19;
constexpr int kNeighbourAttackCode = 41;
// Technologies with this group value belong to none and never exclude each other.
constexpr int kNoGroup = 255;
constexpr int kNameField = 24;

// The abilities of the list and the effect kinds that give them again.
struct AbilityKind {
  int ability;
  int kind;
};
// Abilities without an entry, such as 5, never count as repeated.
constexpr AbilityKind kAbilityKinds[] = {{0, 7},  {1, 5},  {2, 6},   {3, 8},   {4, 9},
                                         {8, 16}, {9, 15}, {10, 17}, {11, 18}, {12, 22}};

bool HasTechInSlots(const Weapon& w, int tech) {
  for (int j = 0; j < kModTechSlots; ++j)
    if (w.GetTechId(j) == tech) return true;
  return false;
}

bool HasGroupInSlots(const Weapon& w, int group) {
  Technology other;
  for (int j = 0; j < kModTechSlots; ++j) {
    const uint16_t id = w.GetTechId(j);
    if (id != TECH_NONE && other.Attach(id) && other.GetGroup() == group) return true;
  }
  return false;
}

}  // namespace

int FirstFreeTechSlot(int weapon) {
  Weapon w;
  if (!w.Attach(weapon)) return -1;
  for (int j = 0; j < kModTechSlots; ++j)
    if (w.GetTechId(j) == TECH_NONE) return j;
  return -1;
}

// A weapon with abilities 2 and 8 gives 2, 8 and four times -1, and returns 2. With more than six,
// the lowest numbers win; an id that cannot be attached gives an empty list.
int CollectAbilityIcons(int weapon, int out[kModTechAbilityIcons]) {
  int n = 0;
  Weapon w;
  if (w.Attach(weapon)) {
    for (int a = 0; a < kAbilityCount && n < kModTechAbilityIcons; ++a)
      if (w.HasAbility(a)) out[n++] = a;
  }
  for (int i = n; i < kModTechAbilityIcons; ++i) out[i] = -1;
  return n;
}

int TechRepeatsAbility(int weapon, int tech) {
  Technology t;
  if (!t.Attach(tech)) return 0;
  int abilities[kModTechAbilityIcons];
  const int count = CollectAbilityIcons(weapon, abilities);
  for (int e = 0; e < 3; ++e) {
    const int code = t.GetEffectCode(e);
    // The first empty effect ends the scan.
    if (code == Technology::kNoEffect) break;
    const int kind = Weapon::EffectKind(code);
    for (int i = 0; i < count; ++i)
      for (const AbilityKind& ak : kAbilityKinds)
        if (ak.ability == abilities[i] && ak.kind == kind) return 1;
  }
  return 0;
}

int CheckTechApplication(int weapon, int tech, bool repeat_confirmed) {
  Weapon w;
  Technology t;
  // An invalid id is reported as already in a slot, which the dialog ignores silently.
  if (!w.Attach(weapon) || !t.Attach(tech)) return TECH_CHECK_IN_SLOT;
  if (HasTechInSlots(w, tech)) return TECH_CHECK_IN_SLOT;
  if (FirstFreeTechSlot(weapon) < 0) return TECH_CHECK_NO_FREE_SLOT;
  if (!repeat_confirmed && TechRepeatsAbility(weapon, tech)) return TECH_CHECK_REPEATS_ABILITY;
  if (t.GetGroup() != kNoGroup && HasGroupInSlots(w, t.GetGroup())) return TECH_CHECK_SAME_GROUP;
  const bool neighbours = t.HasEffect(kNeighbourAttackCode) != 0;
  // The order decides the message: a weapon that already hits several targets is told so before
  // its range is looked at.
  if (neighbours && (w.HasMultiAttack() || w.HasAreaArm())) return TECH_CHECK_SAME_MULTI_ATTACK;
  if (neighbours && w.GetIndirectRange() == 0) return TECH_CHECK_NO_INDIRECT_ARM;
  if (w.GetIndirectRange() != 0 && t.GrantsLongRange()) return TECH_CHECK_HAS_LONG_RANGE;
  if (CountArmamentSlots(weapon) == 0 && t.AffectsArms()) return TECH_CHECK_NO_ARMS;
  return TECH_CHECK_APPLY;
}

const char* TechCheckMessage(int check) {
  switch (check) {
    case TECH_CHECK_SAME_GROUP:
      return "既にこれと同じ種類の改造技術が施されています";
    case TECH_CHECK_SAME_MULTI_ATTACK:
      return "同じタイプの特性を持っています。効果はありません";
    case TECH_CHECK_NO_INDIRECT_ARM:
    case TECH_CHECK_NO_ARMS:
      return "有用な武器を持っていません。改造効果はありません。";
    case TECH_CHECK_HAS_LONG_RANGE:
      return "同じタイプの特性を持っています。改造できません。";
    default:
      return nullptr;
  }
}

void MakeModifiedDefaultName(int weapon, char out[25]) {
  static const char kMark[] = "改";
  const size_t mark = std::strlen(kMark);
  const char* base = TrimTrailingSpaces(WeaponDisplayName(BaseWeaponId(weapon)));
  // The name and its mark keep one byte of the field for the terminator.
  const size_t room = kNameField - 1 - mark;
  const size_t keep = WholeCharacterLength(base, room);
  std::memcpy(out, base, keep);
  std::memcpy(out + keep, kMark, mark);
  out[keep + mark] = '\0';
}

int CountTroopsOfWeapon(int weapon) {
  int n = 0;
  Troop t;
  for (int i = 0; i < kTroopCount; ++i)
    if (t.Attach(i) && t.GetWeaponId() == weapon && t.GetCountry() == COUNTRY_STORED_ARMY) ++n;
  return n;
}

int ClearTroopsOfWeapon(int weapon) {
  int n = 0;
  Troop t;
  for (int i = 0; i < kTroopCount; ++i) {
    if (!t.Attach(i) || t.GetWeaponId() != weapon || t.GetCountry() != COUNTRY_STORED_ARMY)
      continue;
    t.Clear(i);
    ++n;
  }
  return n;
}
