// Troops: the 1200 rows of block 7, every troop of an operation. A troop is up to ten machines of
// one weapon, belonging to one country and one corps, with its fuel, ammunition, experience,
// level, status and cargo. Empty rows hold the weapon id 0xFFFF.
//
// The `Troop` handle is a `Weapon` handle too: every troop operation that needs weapon values
// first re-attaches that weapon part to the row's weapon id.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/game_blocks.h"
#include "model/row_access.h"
#include "model/weapon.h"

// Byte layout of one troop row; the rows are a file format.
struct TroopRecord {
  static constexpr size_t kName = 0;
  static constexpr size_t kNameLen = 16;
  static constexpr size_t kWeaponId = 16;  // 0xFFFF = empty row
  static constexpr size_t kFuel = 18;
  static constexpr size_t kPosition = 20;  // x low byte, y high byte; 0xFFFF = off the map
  static constexpr size_t kCorps = 22;     // 255 = none
  static constexpr size_t kCountry = 23;   // 1 to 5; 6 none; 7 kept between operations
  static constexpr size_t kStrength = 24;
  static constexpr size_t kStatus = 25;
  static constexpr size_t kExperience = 26;
  static constexpr size_t kLevel = 28;  // a stored 0 reads as 1
  static constexpr size_t kArmamentSet = 29;
  static constexpr size_t kCarriedCount = 30;
  static constexpr size_t kSkillEffect0 = 31;  // one-turn skill in force; 255 none
  static constexpr size_t kAmmo = 32;          // 4 bytes, arm slots of the set in use
  static constexpr size_t kCarried = 36;       // 8 words; 0xFFFF = free place
  static constexpr size_t kKills = 52;
  static constexpr size_t kSpareWord = 54;
  static constexpr size_t kExtraMoveUsed = 56;
  static constexpr size_t kMode = 57;
  static constexpr size_t kMultiAttack = 58;
  static constexpr size_t kSkillEffect1 = 59;  // continuing skill in force; 255 none
  static constexpr size_t kFirstActionUsed = 60;
  static constexpr size_t kForecastFlag = 61;
  static constexpr size_t kSize = 62;
  static constexpr size_t kRows = 1200;

  static constexpr int kAmmoSlots = 4;
  static constexpr int kCarriedPlaces = 8;
};
static_assert(TroopRecord::kCarried + 2 * TroopRecord::kCarriedPlaces == TroopRecord::kKills);
static_assert(TroopRecord::kForecastFlag + 1 == TroopRecord::kSize);
static_assert(TroopRecord::kSize * TroopRecord::kRows == kGameBlockSize[BLOCK_TROOP]);

constexpr int kTroopCount = 1200;
constexpr uint16_t TROOP_NONE = 0xFFFF;
constexpr uint16_t POSITION_NONE = 0xFFFF;
constexpr uint8_t SKILL_NONE = 255;

// Status bits.
constexpr uint8_t TROOP_DONE = 0x01;          // has acted this turn
constexpr uint8_t TROOP_TRANSPORTING = 0x02;  // has others aboard (with TROOP_CARRYING)
constexpr uint8_t TROOP_UNDEPLOYED = 0x04;    // not on the map
constexpr uint8_t TROOP_ABOARD = 0x08;        // carried by another troop
constexpr uint8_t TROOP_CARRYING = 0x10;
constexpr uint8_t TROOP_AI_MARK = 0x20;  // set by the computer player

// Troop modes.
constexpr int MODE_MANOEUVRE = 0;  // "[機動モード]"
constexpr int MODE_BATTLE = 1;     // "[戦闘モード]"
constexpr int MODE_MOVE = 2;       // "[移動モード]"

// The handle's constructor, attach and most read fields are made where they are called: the
// rules and the computer player make and attach troop handles by the hundred thousand a turn.
class Troop : public Weapon {
 public:
  Troop() {
    uint8_t* block = GetTroopBlock();
    if (block == nullptr) return;
    row_ = block;
    country_ = block[TroopRecord::kCountry];
  }

  // Rows 0 to 1199 attach (the country copied) and answer 1; any other index, 0xFFFF included,
  // answers 0 and leaves the handle as it was. The name is read from the row when asked.
  int Attach(int index) {
    uint8_t* block = GetTroopBlock();
    if (index < 0 || index >= kTroopCount || block == nullptr) return 0;
    index_ = static_cast<uint16_t>(index);
    row_ = block + TroopRecord::kSize * static_cast<size_t>(index);
    country_ = row_[TroopRecord::kCountry];
    return 1;
  }
  int GetIndex() const { return index_; }

  uint16_t GetWeaponId() const {
    return row_ ? model::GetU16(row_, TroopRecord::kWeaponId) : WEAPON_NONE;
  }
  void SetWeaponId(uint16_t weapon);
  uint16_t GetFuel() const;
  void SetFuel(uint16_t fuel);
  uint16_t GetPosition() const { return model::RowU16(row_, TroopRecord::kPosition); }
  void SetPosition(uint16_t position);
  int GetCorps() const { return model::RowU8(row_, TroopRecord::kCorps); }
  void SetCorps(int corps);
  int GetCountry() const { return model::RowU8(row_, TroopRecord::kCountry); }
  // The handle's country copy is not refreshed.
  void SetCountry(int country);
  int GetStrength() const { return model::RowU8(row_, TroopRecord::kStrength); }
  void SetStrength(int strength);
  int GetStatus() const { return model::RowU8(row_, TroopRecord::kStatus); }
  void AddStatus(int bits);
  void RemoveStatus(int bits);
  void ClearStatus();
  uint16_t GetExperience() const;
  void SetExperience(uint16_t experience);
  int GetLevel() const;
  void SetLevel(int level);
  int GetArmamentSet() const { return model::RowU8(row_, TroopRecord::kArmamentSet); }
  // Leaves the ammunition as it is (SelectArmamentSet refills it).
  void SetArmamentSet(int set);
  // Arm slot 0 to 3; other slots read 0 and are not written.
  int GetAmmo(int slot) const {
    if (slot < 0 || slot >= TroopRecord::kAmmoSlots) return 0;
    return model::RowU8(row_, TroopRecord::kAmmo + static_cast<size_t>(slot));
  }
  void SetAmmo(int slot, int value);
  // Carried place 0 to 7; other places read 0xFFFF and are not written.
  uint16_t GetCarried(int place) const;
  void SetCarried(int place, uint16_t troop);
  int GetCarriedCount() const;
  void SetCarriedCount(int count);
  // Slot 0: the one-turn skill; any other slot: the continuing skill.
  int GetSkillEffect(int slot) const;
  void SetSkillEffect(int slot, int skill);
  uint16_t GetKills() const;
  void SetKills(uint16_t kills);
  void SetSpareWord(uint16_t value);
  int GetExtraMoveUsed() const;
  void SetExtraMoveUsed(int distance);
  int GetMode() const;
  void SetMode(int mode);
  int GetMultiAttack() const;
  void SetMultiAttack(int on);
  int IsFirstActionUsed() const;
  void SetFirstActionUsed(int used);
  void SetForecastFlag(int on);
  // Kills are not carried over between operations: the stored count is dropped.
  void SetStoredKills(uint16_t) {}

  // The name, refreshed from the row, terminated in the handle's copy.
  const char* GetName();
  void SetName(std::string_view name);
  // The weapon's name without trailing blanks (handle buffer); null for an empty row.
  const char* GetWeaponName();
  // The corps' name in a 32-byte buffer shared by all troops, valid until the next call.
  const char* GetCorpsName();
  const char* GetCorpsNameCopy();
  const char* GetStatusText() const;
  // The troop's running number within its corps: rows 0 up to its own of that country and corps.
  int GetNumberInCorps(int country, int corps);

  // 255 clears the one-turn skill; a skill that lasts one turn goes to slot 0, others to slot 1.
  void ApplySkillEffect(int skill);
  int GetActiveSkillEffect() const;
  // The name of the skill in force (shared buffer), or null when none is.
  const char* GetSkillEffectName();

  // Stores the set and refills the four ammunition slots to the weapon's maximum.
  void SelectArmamentSet(int set);
  uint8_t GetMaxAmmo(int set, int slot);
  int CanUseArm(int slot);
  // The supply stock of a supply unit (ammunition of its first supply arm of the set in use).
  int GetSupplyStock();
  int UseSupplyStock();

  // Fills the row as a new undeployed troop; answers 1, or 0 for an index or weapon outside
  // the tables. 0xFFFF fills the row already held.
  int Create(int index, int country, int corps, int weapon);
  // Empties the row; 0xFFFF empties the row already held. Answers 0 for other bad indexes.
  int Clear(int index);
  static int ClearAll();

  // Derived values: defined in model/troop_values.cpp.
  int16_t GetModifier(int type);
  int16_t GetSkillBonus(int code, int scope);
  uint16_t GetAttackVs(int category, int set, int slot);
  uint16_t GetAttackVsAircraft(int set, int slot);
  uint16_t GetAttackVsHelicopter(int set, int slot);
  uint16_t GetAttackVsGround(int set, int slot);
  uint16_t GetAttackVsShip(int set, int slot);
  uint16_t GetAttackVsSubmarine(int set, int slot);
  uint16_t GetDefenceVsAircraft();
  uint16_t GetDefenceVsHelicopter();
  uint16_t GetDefenceVsGround();
  uint16_t GetDefenceVsShip();
  uint16_t GetDefenceVsSubmarine();
  int GetAttackBreakdown(int category, int set, int slot, int part);
  int GetDefenceBreakdown(int category, int terrain_class, int attacker_arm_type, int part);
  uint8_t GetMovePoints(int no_fuel_cap);
  uint8_t GetArmType(int set, int slot);
  uint8_t GetArmRange(int set, int slot);
  uint8_t GetSightRange();
  uint16_t GetMaxFuel();
  uint16_t GetDeployCost();
  uint8_t GetRepairCount();
  int GetCriticalBonus();
  int HasAbility(int ability);
  int HasStealth();
  int CanSubmerge();
  int IgnoresSurprise();
  int StrikesFirst();
  int HasFiringOrderSkill();
  int HasSpecialAttack();
  int IgnoresZoc();
  int AvoidsCounterattack();
  int HasTwoActions();
  int HasMultiAttack();
  int HasUnlimitedFuel();
  int HasLongRangeAttack();
  int CanAttackAfterMove();
  int CanSupplyAdjacent();
  int RecoversFuel();
  int RecoversAmmo();
  int RecoversStrength();
  int CanToggleMultiAttack();

 protected:
  // Points the weapon part at the row's weapon; 0 (weapon part unchanged) for an empty row or
  // a weapon id outside the table.
  int AttachWeaponPart();

 private:
  // The slot (0 to 3) of the set in use that holds the supply stock, or -1.
  int FindSupplySlot();

  uint16_t index_ = 0;
  uint8_t* row_ = nullptr;
  uint8_t country_ = 0;
  // Both written before they are read.
  char name_[TroopRecord::kNameLen + 1];
  char weapon_name_[WeaponRecord::kNameLen + 1];
};
