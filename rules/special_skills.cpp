/*
 * Keeps one pending order, made of a skill, a corps and a target troop, in shared variables and
 * carries it out. ConfirmSpecialSkill either runs a corps-wide skill at once or marks the hexes of
 * possible targets, from which TrySpecialAbility takes one. AiUseSpecialSkill fills the same
 * variables from a random choice. Both ways end in ExecuteSpecialSkill, which reads the variables,
 * records the turn of use and then forgets the order, so they must be set before it runs and are
 * empty afterwards.
 */
#include "rules/special_skills.h"

#include <cstdio>
#include <cstring>

#include "core/random.h"
#include "core/state_resets.h"
#include "model/commander.h"
#include "model/corps.h"
#include "model/country.h"
#include "model/game_image.h"
#include "model/map_hex.h"
#include "model/scenario.h"
#include "model/special_skill.h"
#include "model/troop.h"
#include "model/weapon.h"
#include "rules/event_triggers.h"
#include "rules/presentation.h"
#include "rules/sight.h"
#include "rules/troop_queries.h"
#include "rules/upper_calls.h"

namespace {

constexpr int kSkillCount = 200;
// PickSkillCandidate stops at this many, so when more troops qualify, those later in the table are
// not drawn.
constexpr int kCandidateLimit = 20;
constexpr int kListBytes = 12;
// The sound of a special skill taking effect.
constexpr int kSoundSkill = 69;

// The skill and corps are kept as bytes and the setters cut their argument to 8 bits: a corps of
// -1 becomes 255, which means no corps.
uint8_t g_skill = SKILL_NONE;
uint8_t g_corps = 255;
// The troop picked for a weapon exchange or a one-troop skill.
unsigned g_exchange_troop = TROOP_NONE;

bool InUse(Troop& t) { return t.GetWeaponId() != TROOP_NONE; }

bool Fits(Troop& t, int skill) {
  SpecialSkill s;
  Weapon w;
  if (!s.Attach(skill) || !w.Attach(t.GetWeaponId())) return false;
  const int category = w.GetCategory();
  // Bit n of the mask admits category n: a mask of binary 00101 admits categories 0 and 2. The
  // range test comes first because shifting by a negative category would be undefined.
  return category >= 0 && category <= 4 && (s.GetCategoryMasks() & (1 << category)) != 0;
}

// The special attack needs an indirect range of 3 or more, the range skills 2 or more.
bool PassesRangeTests(Troop& t, int skill) {
  SpecialSkill s;
  Weapon w;
  if (!s.Attach(skill) || !w.Attach(t.GetWeaponId())) return false;
  // Skills with other bonus codes pass whatever the weapon's range is.
  const int bonus = s.GetBonusCode();
  if (bonus == 51 && w.GetIndirectRange() < 3) return false;
  if (bonus >= 15 && bonus <= 19 && w.GetIndirectRange() < 2) return false;
  return true;
}

// Stricter than CanReceiveSkill: the troop must also be on the map and have its first effect slot
// free. The computer player's choice goes through this test.
bool IsCandidate(Troop& t, int country, int corps, int skill) {
  return InUse(t) && t.GetCountry() == country && t.GetCorps() == corps &&
         t.GetSkillEffect(0) == SKILL_NONE &&
         !(t.GetStatus() & (TROOP_UNDEPLOYED | TROOP_ABOARD)) && Fits(t, skill);
}

// ExecuteSpecialSkill hands over troops of the corps without checking their weapons, so the tests
// are made here for each one. The order of the terms matters: the row is attached before anything
// is read from it.
bool GrantTests(Troop& t, uint16_t troop) {
  return g_skill != SKILL_NONE && troop != TROOP_NONE && t.Attach(troop) && InUse(t) &&
         Fits(t, g_skill) && PassesRangeTests(t, g_skill);
}

// Gives the pending skill's effect to `troop` when it passes the tests, and attaches `hex` to
// the hex it stands on; false when it fails them or stands on no hex (undeployed or aboard).
bool ApplySkillOnMap(uint16_t troop, MapHex& hex) {
  Troop t;
  if (!GrantTests(t, troop)) return false;
  // The effect is given before the status is looked at, so a troop that is undeployed or aboard
  // receives it too; the false result only keeps the callers from flashing a hex.
  t.ApplySkillEffect(g_skill);
  if (t.GetStatus() & (TROOP_UNDEPLOYED | TROOP_ABOARD)) return false;
  return hex.AttachPos(t.GetPosition()) != 0;
}

// Unlike ResetSkillSelection this also drops the picked troop, so a finished or refused order
// leaves no target behind for the next one.
void ForgetPendingSkill() {
  g_skill = SKILL_NONE;
  SetWeaponExchangeTroop(TROOP_NONE);
  g_corps = 255;
}

int AskConfirmation() {
  if (g_skill == SKILL_NONE) return 0;
  SpecialSkill s;
  s.Attach(g_skill);
  char first[32];
  // A name too long for the buffer is cut by snprintf, which still ends the text with a zero.
  std::snprintf(first, sizeof first, "特殊能力%sを", s.GetName());
  return Presentation().Confirm(first, "設定します。よろしいで", "すか？", 0);
}

}  // namespace

void SetWeaponExchangeTroop(unsigned troop) { g_exchange_troop = troop & 0xFFFF; }
unsigned GetWeaponExchangeTroop() { return g_exchange_troop; }

void SetSelectedSkill(int skill) { g_skill = static_cast<uint8_t>(skill); }
int GetSelectedSkill() { return g_skill; }
void SetSkillCorps(int corps) { g_corps = static_cast<uint8_t>(corps); }
int GetSkillCorps() { return g_corps; }

void ResetSkillSelection() {
  g_skill = SKILL_NONE;
  g_corps = 255;
}

// A troop that is undeployed, aboard or already under an effect still counts here; only owner,
// corps and weapon category decide.
int CanReceiveSkill(int country, int corps, uint16_t troop, int skill) {
  Troop t;
  if (troop == TROOP_NONE || skill == SKILL_NONE || !t.Attach(troop) || !InUse(t)) return 0;
  return t.GetCountry() == country && t.GetCorps() == corps && Fits(t, skill) ? 1 : 0;
}

int AnyTroopCanReceiveSkill(int country, int corps, int skill) {
  if (corps == 255 || skill == SKILL_NONE) return 0;
  for (int i = 0; i < kTroopCount; ++i) {
    if (CanReceiveSkill(country, corps, static_cast<uint16_t>(i), skill)) return 1;
  }
  return 0;
}

int HasSkillCandidate(int country, int corps, int skill) {
  Troop t;
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    if (IsCandidate(t, country, corps, skill)) return 1;
  }
  return 0;
}

uint16_t PickSkillCandidate(int country, int corps, int skill) {
  uint16_t found[kCandidateLimit];
  int count = 0;
  Troop t;
  for (int i = 0; i < kTroopCount && count < kCandidateLimit; ++i) {
    t.Attach(i);
    if (IsCandidate(t, country, corps, skill)) found[count++] = static_cast<uint16_t>(i);
  }
  if (count == 0) return TROOP_NONE;
  SeedRandomFromClock();
  // The remainder picks the entry: with 3 candidates a random value of 7 gives 7 % 3 = 1, the
  // second one found.
  return found[NextRandom() % count];
}

int CheckSpecialSkillUse(win::Hwnd owner, int corps, int skill, int show) {
  if (skill == SKILL_NONE) return 0;
  GameImage image;
  const char* text = nullptr;
  // A stored turn of 0 means the corps has not used the skill yet. Any other value refuses it for
  // good.
  if (image.GetSkillUseTurn(corps, skill) != 0) {
    text = "この特殊命令は1度使われています。";
  } else {
    const int turn = Scenario().GetTurn();
    for (int s = 0; s < kSkillCount && !text; ++s) {
      // This looks for any skill ordered in the current turn. If skill 8 was used in turn 5, skill
      // 9 is refused in turn 5 and allowed again in turn 6.
      if (image.GetSkillUseTurn(corps, s) == turn) text = "1ターンに1度しか命令できません。";
    }
  }
  if (!text) return 1;
  if (show) Presentation().ShowMessage(owner, -1, text);
  return 0;
}

int ListUsableSkills(win::Hwnd owner, int corps, uint8_t* list) {
  // Filled before the checks, so a caller gets a list of empty entries even when the corps or its
  // commander cannot be attached.
  std::memset(list, 0xFF, kListBytes);
  Corps c;
  Commander commander;
  if (corps < 0 || corps >= static_cast<int>(CorpsRecord::kRows) || !c.Attach(corps) ||
      !commander.Attach(c.GetCommander()))
    return 0;
  const int level = c.GetLevel();
  int count = 0;
  SpecialSkill s;
  // The level is the number of rows read: level 3 looks at rows 0 to 2. Once the corps has given
  // its order for the turn, the check below refuses the rest and the list comes out empty.
  for (int row = 0; row < level && count < kListBytes; ++row) {
    const int skill = commander.GetLevelSkill(row);
    if (skill == SKILL_NONE || !s.Attach(skill) || s.GetDuration() == SKILL_PERMANENT) continue;
    if (CheckSpecialSkillUse(owner, corps, skill, 0) == 1)
      list[count++] = static_cast<uint8_t>(skill);
  }
  return count;
}

// Flag 1 marks the troops that the pending skill suits, and flag 0 brings back the usual sight and
// deployment marks. Any other value just clears the marks and redraws.
void MarkSkillTargets(int flag) {
  Presentation().ClearMarks(0);
  if (flag == 1) {
    if (g_skill == SKILL_NONE) return;
    const int country = Scenario().GetCurrentCountry();
    MapHex hex;
    Troop t;
    for (int i = 0; i < kMapHexCount; ++i) {
      hex.Attach(i);
      const uint16_t troop = hex.GetTroop();
      if (troop == TROOP_NONE || !t.Attach(troop) || !InUse(t)) continue;
      // These are the tests of GrantTests plus country and corps. TrySpecialAbility accepts only
      // marked hexes, so a weaker test here would let an order be used up on a troop that gets no
      // effect.
      if (t.GetCountry() == country && t.GetCorps() == g_corps && Fits(t, g_skill) &&
          PassesRangeTests(t, g_skill))
        hex.SetSkillTargetMark();
    }
  } else if (flag == 0) {
    UpdateSightMap();
    Presentation().ClearMarks(0);
    Presentation().MarkDeployableHexes();
  }
  Presentation().RedrawMap();
}

int ConfirmSpecialAbility() { return AskConfirmation(); }

int ConfirmSpecialSkill() {
  if (g_skill == SKILL_NONE) return 0;
  SpecialSkill s;
  s.Attach(g_skill);
  // Scope 1 is a skill for the whole corps: it needs no target, so it is confirmed and executed
  // here. A refusal restores the marks and drops the order.
  if (s.GetScope() == 1) {
    if (!ConfirmSpecialAbility()) {
      MarkSkillTargets(0);
      ForgetPendingSkill();
      return 0;
    }
    ExecuteSpecialSkill(1);
  }
  // After a corps-wide order the skill is already forgotten, so this call only clears the marks.
  // For a one-troop skill it shows the possible targets.
  MarkSkillTargets(1);
  return 1;
}

int TrySpecialAbility(uint16_t place, uint16_t troop) {
  if (troop == TROOP_NONE) return 0;
  // While a skill is pending the result is 0 in every case, so the troop is not also selected for
  // an ordinary order. An unmarked hex or a refused confirmation leaves the skill pending for
  // another try.
  if (g_skill != SKILL_NONE) {
    MapHex hex;
    if (hex.AttachPos(place) && hex.HasSkillTargetMark() && AskConfirmation()) {
      // Scope 0 takes its target from this variable, so it must be set before the call.
      SetWeaponExchangeTroop(troop);
      ExecuteSpecialSkill(0);
    }
    return 0;
  }
  return GetUpperCalls().SelectTroopForOrder(place, troop);
}

void GrantSkillToTroop(uint16_t troop) {
  MapHex hex;
  if (!ApplySkillOnMap(troop, hex)) return;
  hex.SetFlashKind(2);
  hex.SetFlashFrame(0);
  hex.ClearHoverMark();
}

void UnmarkSkillTroop(uint16_t troop) {
  MapHex hex;
  if (!ApplySkillOnMap(troop, hex)) return;
  hex.SetFlashKind(0);
  hex.SetFlashFrame(0);
}

void ExecuteSpecialSkill(int scope) {
  ResetSituationTalk();
  if (QueueSituationTalk(g_corps, g_skill) > 0) ShowSituationTalk();
  const int country = Scenario().GetCurrentCountry();
  Troop t;
  // Runs a step on every troop of the pending corps for scope 1, otherwise on the one picked
  // troop.
  auto for_each_target = [&](void (*step)(uint16_t)) {
    if (scope == 1) {
      for (int i = 0; i < kTroopCount; ++i) {
        t.Attach(i);
        if (InUse(t) && t.GetCountry() == country && t.GetCorps() == g_corps)
          step(static_cast<uint16_t>(i));
      }
    } else {
      step(static_cast<uint16_t>(GetWeaponExchangeTroop()));
    }
  };
  for_each_target(GrantSkillToTroop);
  Presentation().PlaySound(kSoundSkill);
  // The redraws must stand between the two passes, because the second pass sets the flash kind
  // back to 0.
  for (int k = 0; k < 4; ++k) Presentation().RedrawMap();
  for_each_target(UnmarkSkillTroop);
  // This needs the pending corps and skill, so it comes before ForgetPendingSkill. The use counts
  // even if no troop passed the tests.
  GameImage().SetSkillUseTurn(g_corps, g_skill, Scenario().GetTurn());
  MarkSkillTargets(0);
  ForgetPendingSkill();
}

int AiUseSpecialSkill(win::Hwnd owner, int country) {
  const int turn = Scenario().GetTurn();
  if (turn < 3) return 0;
  SeedRandomFromClock();
  const int roll = NextRandom() % 100;
  // In turn 3 the rolls 30 to 99 go on, a 70 in 100 chance; from turn 4 on it is 50 in 100.
  if (roll < (turn == 3 ? 30 : 50)) return 0;
  Country c;
  if (country < 1 || country > kCountryCount || !c.Attach(country)) return 0;
  for (int slot = 0; slot < CountryRecord::kCorpsSlotCount; ++slot) {
    const int corps = c.GetCorpsSlot(slot);
    if (corps == 255 || CountUndeployedTroops(country, corps) == 0) continue;
    uint8_t list[kListBytes];
    const int count = ListUsableSkills(owner, corps, list);
    if (count == 0) continue;
    SeedRandomFromClock();
    const int skill = list[NextRandom() % count];
    SpecialSkill s;
    s.Attach(skill);
    uint16_t target = TROOP_NONE;
    // When the drawn skill finds no target, the search moves to the next corps slot and draws no
    // second skill for this one. The first order that works ends the call.
    if (s.GetScope() == 1) {
      if (!HasSkillCandidate(country, corps, skill)) continue;
    } else {
      target = PickSkillCandidate(country, corps, skill);
      if (target == TROOP_NONE) continue;
    }
    g_skill = static_cast<uint8_t>(skill);
    SetWeaponExchangeTroop(target);
    g_corps = static_cast<uint8_t>(corps);
    ExecuteSpecialSkill(s.GetScope());
    return 1;
  }
  return 0;
}

void ClearAllSkillSlots() {
  Troop t;
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    if (!InUse(t)) continue;
    t.SetSkillEffect(0, SKILL_NONE);
    t.SetSkillEffect(1, SKILL_NONE);
  }
}

// Only slot 0 is emptied, the one IsCandidate wants free, so these troops can be chosen again;
// slot 1 keeps its effect.
void ClearCountrySkillSlot(int country) {
  Troop t;
  for (int i = 0; i < kTroopCount; ++i) {
    t.Attach(i);
    if (InUse(t) && t.GetCountry() == country) t.SetSkillEffect(0, SKILL_NONE);
  }
}

namespace {
// The static object registers the reset, which puts the three pending values back to none.
const StateReset kRulesSpecialSkillsReset(ResetStage::kAreas, [] {
  ResetSkillSelection();
  SetWeaponExchangeTroop(0xFFFF);
});
}  // namespace
