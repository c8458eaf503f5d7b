// Weapon types and modified weapons: the 600 weapon records of block 6 (the parameter file
// unit.prm) and the 100 modified-weapon rows of block 5. Ids 0 to 499 are weapon types; ids 500
// to 599 are modified weapons, which take every value from a base type and change some of them
// through the effect codes of their modification technologies. The `Weapon` handle reads both
// through one interface: the effective-value readers apply the modification sums, which are 0
// for weapon types.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/game_blocks.h"
#include "model/modified_weapon.h"

// Byte layout of one weapon record; the rows are a file format.
struct WeaponRecord {
  static constexpr size_t kName = 0;
  static constexpr size_t kNameLen = 24;
  static constexpr size_t kMoveCost = 24;        // 25 bytes, terrain class 1 to 25; 0 = no entry
  static constexpr size_t kTerrainDefence = 49;  // 25 bytes, percent by terrain class 1 to 25
  static constexpr size_t kCategory = 74;
  static constexpr size_t kRoleCode = 75;
  static constexpr size_t kUnitClass = 76;  // 255 = unused row
  static constexpr size_t kTechLevel = 77;
  static constexpr size_t kSupplyFlags = 78;
  static constexpr size_t kCaptureFlags = 79;
  static constexpr size_t kBoardingFlags = 80;
  static constexpr size_t kCapacity = 81;
  static constexpr size_t kModelFlags = 82;
  static constexpr size_t kAbilityFlags = 83;
  static constexpr size_t kSight = 84;
  static constexpr size_t kMove = 85;
  static constexpr size_t kDefaultSet = 86;
  static constexpr size_t kSets = 87;      // 4 armament sets
  static constexpr size_t kDefence = 591;  // 5 bytes, against categories 0 to 4
  static constexpr size_t kMaxFuel = 599;
  static constexpr size_t kPrice = 601;
  static constexpr size_t kDeployValue = 605;
  static constexpr size_t kSize = 607;
  static constexpr size_t kRows = 600;

  // An armament set: a name, a used marker and four arms.
  static constexpr size_t kSetName = 0;
  static constexpr size_t kSetNameLen = 16;
  static constexpr size_t kSetUsed = 16;  // 255 = the set is not used
  static constexpr size_t kSetArms = 18;
  static constexpr size_t kSetSize = 126;
  // An arm slot of a set.
  static constexpr size_t kArmName = 0;
  static constexpr size_t kArmNameLen = 16;
  static constexpr size_t kArmAttack = 16;  // 5 bytes, against categories 0 to 4
  static constexpr size_t kArmType = 22;    // 255 = none
  static constexpr size_t kArmRange = 24;   // 1 = adjacent only; more = indirect fire
  static constexpr size_t kArmMaxAmmo = 25;
  static constexpr size_t kArmPicture = 26;  // 255 = the slot holds no arm
  static constexpr size_t kArmSize = 27;

  static constexpr int kSetCount = 4;
  static constexpr int kSlotCount = 4;
  static constexpr int kCategoryCount = 5;
  static constexpr int kTerrainClassCount = 25;

  static constexpr size_t SetOffset(int set) { return kSets + kSetSize * static_cast<size_t>(set); }
  static constexpr size_t ArmOffset(int set, int slot) {
    return SetOffset(set) + kSetArms + kArmSize * static_cast<size_t>(slot);
  }
};
static_assert(WeaponRecord::kSetArms + WeaponRecord::kSlotCount * WeaponRecord::kArmSize ==
              WeaponRecord::kSetSize);
static_assert(WeaponRecord::SetOffset(WeaponRecord::kSetCount) == WeaponRecord::kDefence);
static_assert(WeaponRecord::kDeployValue + 2 == WeaponRecord::kSize);
static_assert(WeaponRecord::kSize * WeaponRecord::kRows == kGameBlockSize[BLOCK_WEAPON]);

constexpr int kWeaponTypeCount = 500;  // ids 0 to 499
constexpr int kWeaponIdCount = 600;    // ids 500 to 599 are modified weapons
constexpr uint16_t WEAPON_NONE = 0xFFFF;
constexpr uint8_t UNIT_CLASS_NONE = 255;
constexpr uint8_t ARM_TYPE_NONE = 255;
constexpr uint8_t ARM_TYPE_SUPPLY = 28;  // "補給物資", the stock of a supply unit
constexpr uint8_t ARM_PICTURE_NONE = 255;

// Troop categories and unit classes of the weapon record.
enum TroopCategory : int {
  CATEGORY_AIRCRAFT = 0,
  CATEGORY_HELICOPTER = 1,
  CATEGORY_GROUND = 2,
  CATEGORY_SHIP = 3,
  CATEGORY_SUBMARINE = 4,
};

// The area arms (types 13, 16, 29, 31, 32, 34) also hit the hexes around their target.
int IsAreaArmType(int arm_type);

class Weapon {
 public:
  Weapon() {
    name_[0] = '\0';
    uint8_t* types = GetWeaponBlock();
    uint8_t* mods = GetModifiedWeaponBlock();
    if (types == nullptr || mods == nullptr) return;
    type_ = types;
    mod_ = mods;
    SetNameSource(type_ + WeaponRecord::kName);
  }

  // Ids 0 to 599 attach and answer 1 (a free modified weapon too); 600 and more answer 0 and
  // leave the handle as it was. The rules attach weapons very often, so a weapon type's attach
  // is made where it is called.
  int Attach(int id) {
    uint8_t* types = GetWeaponBlock();
    if (id < 0 || id >= kWeaponTypeCount || types == nullptr ||
        GetModifiedWeaponBlock() == nullptr) {
      return AttachOther(id);
    }
    id_ = static_cast<uint16_t>(id);
    type_ = types + WeaponRecord::kSize * static_cast<size_t>(id);
    SetNameSource(type_ + WeaponRecord::kName);
    return 1;
  }
  // The name copy: the type's name, a modified weapon's own name, empty for a free row. It is
  // taken from the record on the first call after attaching (attaching itself copies nothing:
  // the rules attach weapons far more often than anything shows a name).
  const char* GetName() const;
  // The record that holds the shown name; null for a free modified weapon.
  const uint8_t* GetRecordInUse() const;

  // Fields of the type record, without modifications.
  int GetCategory() const;
  int GetRoleCode() const;
  int GetTechLevel() const;
  int GetCapacity() const;
  int GetBoardingFlags() const;
  int CanBoardTransportShip() const;
  int CanBoardLandingShip() const;
  int CanBoardAirTransport() const;
  int IsSupplyUnit() const;
  int NeedsFuel() const;
  int IsTransport() const;
  int LoadsAsCarrier() const;
  int IsGroupModel() const;
  int GetBaseMove() const;
  int GetBaseSight() const;
  int GetDefaultArmamentSet() const;
  uint16_t GetDeployValue() const;
  // Terrain class 1 to 25; any other class reads 0.
  int GetMoveCost(int terrain_class) const;
  int GetTerrainDefence(int terrain_class) const;
  // Category 0 to 4; any other reads 0.
  uint16_t GetBaseDefenceVs(int category) const;
  // Set and slot 0 to 3, category 0 to 4. An arm outside the four sets and slots has no type
  // (255), no picture (255) and reads 0 for its values.
  uint16_t GetBaseAttackVs(int set, int slot, int category) const;
  int GetArmType(int set, int slot) const;
  int GetBaseArmRange(int set, int slot) const;
  int GetArmPicture(int set, int slot) const;
  int HasArm(int set, int slot) const;
  int HasArms(int set) const;
  // The 16-byte name, terminated in the handle's name buffer (valid until the next call).
  const char* GetArmName(int set, int slot);
  const char* GetArmamentSetName(int set);
  // 255 for a free modified weapon.
  int GetUnitClass() const;

  // Effective values, with the modification sums applied.
  uint16_t GetAttackVs(int set, int slot, int category) const;
  uint16_t GetDefenceVs(int category) const;
  uint16_t GetMaxFuel() const;
  uint16_t GetPrice() const;
  uint8_t GetMove() const;
  uint8_t GetSight() const;
  uint8_t GetMaxAmmo(int set, int slot) const;
  uint8_t GetArmRange(int set, int slot) const;
  uint8_t GetIndirectRange() const;

  // Abilities: a modification sum of exactly 1000 grants one, exactly -1000 removes one.
  int HasStealth() const;
  int DetectsStealth() const;
  int CanSubmerge() const;
  int DetectsSubmerged() const;
  int IgnoresSurprise() const;
  int StrikesFirst() const;
  int HasUnlimitedFuel() const;
  int CanCapture() const;
  int HasVtol() const;
  int CanLandOnCarrier() const;
  int CanLandOnHeliCarrier() const;
  int UsesFlightFuelRule() const;
  int AcceptsFieldSupply() const;
  int AvoidsCounterattack() const;
  int HasTwoActions() const;
  int HasMultiAttack() const;
  int HasCriticalBonus() const;
  int IgnoresZoc() const;
  int HasLongRangeAttack() const;
  int ExtendsRange() const;
  int CanAttackAfterMove() const;
  int CanSupplyAdjacent() const;
  int RecoversFuel() const;
  int RecoversAmmo() const;
  int RecoversStrength() const;
  int HasFullRepair() const;
  int HasAreaArm() const;
  // The 19 numbered abilities of the troop lists and the information windows; others give 0.
  int HasAbility(int ability) const;

  // The troop symbol 0 to 19 drawn on the map; 255 for a free modified weapon.
  int GetMapIcon() const;
  // Machines restored by one repair: 2 to 4, moved by the repair modifications.
  int RollRepairCount() const;

  // Modified weapons (model/modified_weapon.cpp).
  static int EffectKind(int code);
  static int16_t EffectValue(int code);
  // Sum of the values of every effect code of the kind over the modified weapon's
  // technologies; 0 for weapon types.
  int16_t GetModificationSum(int kind) const;
  // The base type; 0xFFFF for weapon types and for a free row.
  uint16_t GetModifiedBase() const;
  // Stores the base type (attach again to read the new base's values). The modified-weapon
  // setters write only while the handle holds a modified-weapon id.
  void SetModifiedBase(uint16_t type);
  // Technology of place 0 to 5; 0xFFFF for weapon types and other places.
  uint16_t GetTechId(int place) const;
  void SetTechId(int place, uint16_t technology);
  int GetOwner() const;
  // Stores the name (cut at a character boundary to 24 bytes) into the row and the name copy.
  void SetName(std::string_view name);
  // A new modified weapon of the owner (attached to the handle), or 0xFFFF.
  uint16_t AllocateModified(int owner);
  // 1 when the row was freed; 0 for another id or a row already free.
  int FreeModified(int id);
  // Resets every weapon type and every modified weapon; returns 1.
  static int ClearAll();

 private:
  int IsModifiedId() const { return id_ >= kWeaponTypeCount; }
  // A modified weapon whose row names no valid base type: its type values mean nothing.
  int IsFreeModified() const;
  uint8_t TypeByte(size_t off) const;
  // An arm's byte, or `none` for a set or slot outside 0 to 3.
  uint8_t ArmByte(int set, int slot, size_t off, uint8_t none) const;
  int DefaultSetHasArmType(bool (*match)(int)) const;
  // Attach for a modified weapon, an id outside the table or while the blocks are not held.
  int AttachOther(int id);
  // Points the name copy at a record's name field (null: empty), to be copied when asked.
  void SetNameSource(const uint8_t* text) {
    name_source_ = text;
    name_copied_ = false;
  }

  uint16_t id_ = 0;
  const uint8_t* type_ = nullptr;  // the type record supplying the type values
  uint8_t* mod_ = nullptr;         // the modified-weapon row
  // The record text the name copy is taken from (null: an empty name), and the copy once taken.
  const uint8_t* name_source_ = nullptr;
  mutable bool name_copied_ = true;
  // Both written before they are read (the name copy is empty until a name is taken).
  mutable char name_[WeaponRecord::kNameLen + 1];
  char text_[WeaponRecord::kArmNameLen + 1];
};
