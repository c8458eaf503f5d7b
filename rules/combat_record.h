// The combat record: one attack (or one forecast) described whole. Entry 0 is the attacker,
// entries 1 to 7 are defender slots 0 to 6; every exchange's attack and defence values, the
// forecast and actual machines destroyed on both sides, the survivors that fire second and the
// hexes an area weapon hits around the target.
#pragma once

#include <cstdint>

constexpr int kCombatDefenderSlots = 7;
constexpr int kCombatAreaHits = 18;
constexpr uint8_t COMBAT_SLOT_NONE = 0xFF;    // fires no weapon / no return fire
constexpr uint16_t COMBAT_HEX_NONE = 0xFFFF;  // x and y 255
constexpr uint16_t SURVIVORS_FULL = 0;        // not reduced: fires at full strength
constexpr uint16_t SURVIVORS_NONE = 0xFFFF;   // none left to fire

struct AreaHit {
  uint16_t troop;  // 0xFFFF: no troop in the hex
  uint16_t hex;    // x low byte, y high byte
  uint8_t damage;  // machines that troop loses
};

struct CombatEntry {
  uint16_t troop;
  uint16_t hex;
  uint8_t weapon_slot;
  uint8_t critical;
  uint16_t attack_value;
  uint16_t defence_value;
  uint16_t kills;
  uint8_t kills_forecast;
  uint8_t kills_raw;
  uint16_t area_hits;
  uint32_t fired;
  uint8_t losses_forecast;
  uint8_t losses;
  uint16_t survivors;
  AreaHit area[kCombatAreaHits];
};

class CombatRecord {
 public:
  // A new record: every entry empty (troop 0xFFFF, hex (255, 255), slot 0xFF, values 0).
  CombatRecord();

  // Attacker entry.
  void SetAttacker(uint16_t troop) { entry_[0].troop = troop; }
  uint16_t GetAttacker() const { return entry_[0].troop; }
  void SetAttackerHex(uint16_t hex) { entry_[0].hex = hex; }
  uint16_t AttackerHex() const { return entry_[0].hex; }
  void SetAttackerSlot(int slot) { entry_[0].weapon_slot = static_cast<uint8_t>(slot); }
  int GetAttackerSlot() const { return entry_[0].weapon_slot; }
  void SetCritical(int on) { entry_[0].critical = static_cast<uint8_t>(on); }
  int GetCritical() const { return entry_[0].critical; }
  void SetAttackerAttackValue(int v) { entry_[0].attack_value = static_cast<uint16_t>(v); }
  int GetAttackerAttackValue() const { return entry_[0].attack_value; }
  void SetAttackerDefenceValue(int v) { entry_[0].defence_value = static_cast<uint16_t>(v); }
  int GetAttackerDefenceValue() const { return entry_[0].defence_value; }
  // Kills are written from an 8-bit value.
  void SetAttackerKills(int v) { entry_[0].kills = static_cast<uint8_t>(v); }
  int GetAttackerKills() const { return entry_[0].kills; }
  void SetAttackerKillsForecast(int v) { entry_[0].kills_forecast = static_cast<uint8_t>(v); }
  int GetAttackerKillsForecast() const { return entry_[0].kills_forecast; }
  void SetAttackerKillsRaw(int v) { entry_[0].kills_raw = static_cast<uint8_t>(v); }
  int GetAttackerKillsRaw() const { return entry_[0].kills_raw; }
  void SetAreaHitCount(int v) { entry_[0].area_hits = static_cast<uint16_t>(v); }
  int GetAreaHitCount() const { return entry_[0].area_hits; }
  void SetAttackerFired(int v) { entry_[0].fired = static_cast<uint32_t>(v); }
  void SetAttackerSurvivors(int v) { entry_[0].survivors = static_cast<uint16_t>(v); }
  int GetAttackerSurvivors() const { return entry_[0].survivors; }

  // Defender slots 0 to 6; another slot reads as an empty slot and is not written.
  void SetDefender(int d, uint16_t troop);
  uint16_t GetDefender(int d) const;
  void SetDefenderHex(int d, uint16_t hex);
  uint16_t DefenderHex(int d) const;
  void SetDefenderSlot(int d, int slot);
  int GetDefenderSlot(int d) const;
  void SetDefenderAttackValue(int d, int v);
  int GetDefenderAttackValue(int d) const;
  void SetDefenderDefenceValue(int d, int v);
  int GetDefenderDefenceValue(int d) const;
  void SetDefenderKills(int d, int v);
  int GetDefenderKills(int d) const;
  void SetDefenderKillsForecast(int d, int v);
  int GetDefenderKillsForecast(int d) const;
  void SetDefenderKillsRaw(int d, int v);
  int GetDefenderKillsRaw(int d) const;
  void SetDefenderAreaHitCount(int d, int v);
  int GetDefenderAreaHitCount(int d) const;
  void SetDefenderFired(int d, int v);
  void SetDefenderLossesForecast(int d, int v);
  int GetDefenderLossesForecast(int d) const;
  void SetDefenderLosses(int d, int v);
  int GetDefenderLosses(int d) const;
  void SetDefenderSurvivors(int d, int v);
  int GetDefenderSurvivors(int d) const;

  // Area-hit entries 0 to 17; another entry reads as a hex without a troop.
  void SetAreaTroop(int j, uint16_t troop);
  uint16_t GetAreaTroop(int j) const;
  void SetAreaHex(int j, uint16_t hex);
  void GetAreaHex(int j, uint16_t* hex) const;
  void SetAreaDamage(int j, int damage);
  int GetAreaDamage(int j) const;

  // Steps 1 and 2 of filling a record for a resolution: the attacker with its hex and
  // survivors 0, every defender slot empty (troop 0xFFFF, hex (255, 255), kills forecast 0,
  // survivors 0).
  void Begin(uint16_t attacker, uint16_t attacker_hex);

 private:
  static bool IsSlot(int d) { return d >= 0 && d < kCombatDefenderSlots; }
  static bool IsAreaEntry(int j) { return j >= 0 && j < kCombatAreaHits; }
  CombatEntry* Def(int d) { return IsSlot(d) ? &entry_[d + 1] : nullptr; }
  const CombatEntry* Def(int d) const { return IsSlot(d) ? &entry_[d + 1] : nullptr; }

  CombatEntry entry_[1 + kCombatDefenderSlots];
};

// The record of the attack being executed; null outside an attack.
extern CombatRecord* CurrentCombat;
