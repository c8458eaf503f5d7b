/*
 * Stores and reads back the figures of one attack without computing any of them. Defender access
 * goes through Def, which maps slot d to entry d + 1 and gives null outside the range, so a bad
 * slot reads as empty and writes nothing. Setters narrow their int to the width of the field, so
 * callers have to cap values first.
 */
#include "rules/combat_record.h"

#include "core/state_resets.h"

// A plain pointer: the reset below sets it to null without deleting the record.
CombatRecord* CurrentCombat = nullptr;

namespace {

// Zeroing comes first, then the fields where 0 would be a real value get their empty marks: troop
// 0, hex (0, 0) and weapon slot 0 all exist.
void ClearEntry(CombatEntry& e) {
  e = CombatEntry{};
  e.troop = 0xFFFF;
  e.hex = COMBAT_HEX_NONE;
  e.weapon_slot = COMBAT_SLOT_NONE;
  for (AreaHit& a : e.area) a = AreaHit{0xFFFF, COMBAT_HEX_NONE, 0};
}

}  // namespace

CombatRecord::CombatRecord() {
  for (CombatEntry& e : entry_) ClearEntry(e);
}

// Clears less than the constructor does. Weapon slots, attack and defence values, actual kills and
// area hits keep their old contents, so a reused record needs those written again.
void CombatRecord::Begin(uint16_t attacker, uint16_t attacker_hex) {
  SetAttacker(attacker);
  SetAttackerHex(attacker_hex);
  SetAttackerSurvivors(SURVIVORS_FULL);
  for (int d = 0; d < kCombatDefenderSlots; ++d) {
    SetDefender(d, 0xFFFF);
    SetDefenderHex(d, COMBAT_HEX_NONE);
    SetDefenderKillsForecast(d, 0);
    SetDefenderSurvivors(d, SURVIVORS_FULL);
  }
}

// Defender fields: a slot outside 0 to 6 reads as an empty slot and writes nothing.
#define DEFENDER_FIELD(Name, field, type, empty)                  \
  void CombatRecord::SetDefender##Name(int d, int v) {            \
    if (CombatEntry* e = Def(d)) e->field = static_cast<type>(v); \
  }                                                               \
  int CombatRecord::GetDefender##Name(int d) const {              \
    const CombatEntry* e = Def(d);                                \
    return e ? static_cast<int>(e->field) : (empty);              \
  }

// The 8-bit fields keep only the low byte: 300 would be stored as 44.
DEFENDER_FIELD(Slot, weapon_slot, uint8_t, COMBAT_SLOT_NONE)
DEFENDER_FIELD(AttackValue, attack_value, uint16_t, 0)
DEFENDER_FIELD(DefenceValue, defence_value, uint16_t, 0)
DEFENDER_FIELD(KillsForecast, kills_forecast, uint8_t, 0)
DEFENDER_FIELD(KillsRaw, kills_raw, uint8_t, 0)
DEFENDER_FIELD(AreaHitCount, area_hits, uint16_t, 0)
DEFENDER_FIELD(LossesForecast, losses_forecast, uint8_t, 0)
DEFENDER_FIELD(Losses, losses, uint8_t, 0)
DEFENDER_FIELD(Survivors, survivors, uint16_t, 0)
#undef DEFENDER_FIELD

void CombatRecord::SetDefenderFired(int d, int v) {
  if (CombatEntry* e = Def(d)) e->fired = static_cast<uint32_t>(v);
}

// Kills are 16-bit fields written from an 8-bit value.
void CombatRecord::SetDefenderKills(int d, int v) {
  // The cast cuts to eight bits although the field holds sixteen, so 260 becomes 4.
  if (CombatEntry* e = Def(d)) e->kills = static_cast<uint8_t>(v);
}
int CombatRecord::GetDefenderKills(int d) const {
  const CombatEntry* e = Def(d);
  return e ? e->kills : 0;
}

void CombatRecord::SetDefender(int d, uint16_t troop) {
  if (CombatEntry* e = Def(d)) e->troop = troop;
}
uint16_t CombatRecord::GetDefender(int d) const {
  const CombatEntry* e = Def(d);
  return e ? e->troop : 0xFFFF;
}
void CombatRecord::SetDefenderHex(int d, uint16_t hex) {
  if (CombatEntry* e = Def(d)) e->hex = hex;
}
// A hex packs x in the low byte and y in the high one: (3, 5) is 5 * 256 + 3 = 1283.
uint16_t CombatRecord::DefenderHex(int d) const {
  const CombatEntry* e = Def(d);
  return e ? e->hex : COMBAT_HEX_NONE;
}

// Area hits live in the attacker's entry, one list for the whole record, so filling it for a
// second target replaces the first target's hits.
void CombatRecord::SetAreaTroop(int j, uint16_t troop) {
  if (IsAreaEntry(j)) entry_[0].area[j].troop = troop;
}
uint16_t CombatRecord::GetAreaTroop(int j) const {
  return IsAreaEntry(j) ? entry_[0].area[j].troop : 0xFFFF;
}
void CombatRecord::SetAreaHex(int j, uint16_t hex) {
  if (IsAreaEntry(j)) entry_[0].area[j].hex = hex;
}
// Writes through the pointer even for a bad index, so hex must not be null.
void CombatRecord::GetAreaHex(int j, uint16_t* hex) const {
  *hex = IsAreaEntry(j) ? entry_[0].area[j].hex : COMBAT_HEX_NONE;
}
void CombatRecord::SetAreaDamage(int j, int damage) {
  if (IsAreaEntry(j)) entry_[0].area[j].damage = static_cast<uint8_t>(damage);
}
int CombatRecord::GetAreaDamage(int j) const {
  return IsAreaEntry(j) ? entry_[0].area[j].damage : 0;
}

namespace {
const StateReset kRulesCombatRecordReset(ResetStage::kAreas, [] { CurrentCombat = nullptr; });
}  // namespace
