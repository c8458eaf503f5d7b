/*
 * Reads a weapon through a handle bound to a row of the weapon type table and, for a modified
 * weapon, to that weapon's own row as well, and works out the values and abilities that result.
 * AttachOther sets the id, the rows and the name source that the getters then use. Base values
 * come straight from the type row. Effective values combine a base with the sums from
 * GetModificationSum, as a percentage for attack, defence, fuel and price and as an addition for
 * movement, sight, ammunition and range. Ability queries mix record bits with the same kind of
 * sums, and HasAbility and GetMapIcon build on those queries.
 */
#include "model/weapon.h"

#include <algorithm>

#include "core/random.h"
#include "model/row_access.h"
#include "model/technology.h"

using model::RowU16;
using model::RowU8;

namespace {

using R = WeaponRecord;

// Unit classes the map icon and the transport ability look at.
constexpr int kClassAirTransport = 2;
constexpr int kClassAntiAir = 6;
constexpr int kClassSelfPropelledGun = 7;
constexpr int kClassScout = 8;
constexpr int kClassInfantryVehicle = 9;
constexpr int kClassSupplyVehicle = 10;
// HasAbility treats the values from here to kClassLandingShip, 12 to 15, as one range, so a class
// numbered between them counts as a transport proper.
constexpr int kClassCarrier = 12;
constexpr int kClassLandingShip = 15;
// The one infantry vehicle type that has its own map icon.
constexpr int kInfantryIconType = 92;

// The percent rule of the effective values: base + base × s / 100, truncated toward zero. The
// product is taken in full (a price of 1,100 at -30 % is 770, not a wrapped 16-bit product), and
// the result stays within 0 to 65535.
uint16_t ApplyPercent(int base, int sum) {
  if (sum == 0) return static_cast<uint16_t>(std::clamp(base, 0, 0xFFFF));
  const int v = base + base * sum / 100;
  // Only the change is truncated, not the total: base 55 at -30 % is 55 + (-1650 / 100) = 55 - 16
  // = 39. A sum below -100 would turn a positive base negative, and the clamp makes that 0.
  return static_cast<uint16_t>(std::clamp(v, 0, 0xFFFF));
}

// An added modification: 0 or less gives 0; the byte fields never pass 255.
uint8_t ApplyAdd(int base, int sum) { return static_cast<uint8_t>(std::clamp(base + sum, 0, 255)); }

// Of the arm types up to 27, this leaves out 5, 7, 8, 13, 14, 16 and 19, as well as 0.
bool IsAntiAirIconArm(int t) {
  return (t >= 1 && t <= 4) || t == 6 || (t >= 9 && t <= 12) || t == 15 || t == 17 || t == 18 ||
         (t >= 20 && t <= 27);
}
// Turns the int answer into the bool signature that DefaultSetHasArmType expects of its predicate.
bool IsAreaArm(int t) { return IsAreaArmType(t) != 0; }

}  // namespace

int IsAreaArmType(int arm_type) {
  switch (arm_type) {
    case 13:
    case 16:
    case 29:
    case 31:
    case 32:
    case 34:
      return 1;
    default:
      return 0;
  }
}

// Binds the handle to the weapon with this id. The id and both tables are checked before anything
// is changed, so an answer of 0 leaves the handle on its previous weapon. A free modified row
// still answers 1, so callers that need a real weapon have to ask IsFreeModified as well.
int Weapon::AttachOther(int id) {
  uint8_t* types = GetWeaponBlock();
  uint8_t* mods = GetModifiedWeaponBlock();
  if (id < 0 || id >= kWeaponIdCount || types == nullptr || mods == nullptr) return 0;
  id_ = static_cast<uint16_t>(id);
  if (id < kWeaponTypeCount) {
    type_ = types + R::kSize * static_cast<size_t>(id);
    SetNameSource(type_ + R::kName);
    return 1;
  }
  // id_ and mod_ have to be set before IsFreeModified is called, because it reads both. Its answer
  // then guards the base number used to index the type table below.
  mod_ = mods + ModifiedWeaponRecord::kSize * static_cast<size_t>(id - kFirstModifiedWeapon);
  if (IsFreeModified()) {
    SetNameSource(nullptr);  // the type pointer keeps its old row; its values mean nothing here
  } else {
    type_ =
        types + R::kSize * static_cast<size_t>(model::GetU16(mod_, ModifiedWeaponRecord::kBase));
    SetNameSource(mod_ + ModifiedWeaponRecord::kName);
  }
  return 1;
}

// The name is copied on first use and kept while name_copied_ stays set. The pointer returned is
// the handle's own buffer, so it is valid only as long as the handle and its current name.
const char* Weapon::GetName() const {
  if (!name_copied_) {
    // Type and modified-weapon names are both 24-byte fields.
    static_assert(ModifiedWeaponRecord::kNameLen == R::kNameLen);
    if (name_source_ != nullptr) {
      model::CopyText(name_source_, 0, R::kNameLen, name_);
    } else {
      name_[0] = '\0';
    }
    name_copied_ = true;
  }
  return name_;
}

// A base outside the weapon types (a garbled file) is treated as a free row, so the type values
// are never read from beyond the type table.
int Weapon::IsFreeModified() const {
  // The id test comes first so that mod_ is not read for a plain weapon type.
  return IsModifiedId() && RowU16(mod_, ModifiedWeaponRecord::kBase) >= kWeaponTypeCount;
}

// The row that defines this weapon: its type row, its modified row, or null for a free one. The
// two kinds of row have different layouts, so the caller has to know which kind the id stands for
// before using an offset.
const uint8_t* Weapon::GetRecordInUse() const {
  if (!IsModifiedId()) return type_;
  return IsFreeModified() ? nullptr : mod_;
}

uint8_t Weapon::TypeByte(size_t off) const { return RowU8(type_, off); }

// The caller passes the answer for a missing arm, because 0 does not mean absent in every field:
// GetArmType passes ARM_TYPE_NONE, GetArmPicture passes ARM_PICTURE_NONE, and the numeric getters
// pass 0.
uint8_t Weapon::ArmByte(int set, int slot, size_t off, uint8_t none) const {
  if (set < 0 || set >= R::kSetCount || slot < 0 || slot >= R::kSlotCount || type_ == nullptr) {
    return none;
  }
  return type_[R::ArmOffset(set, slot) + off];
}

int Weapon::GetCategory() const { return TypeByte(R::kCategory); }
int Weapon::GetRoleCode() const { return TypeByte(R::kRoleCode); }
int Weapon::GetTechLevel() const { return TypeByte(R::kTechLevel); }
int Weapon::GetCapacity() const { return TypeByte(R::kCapacity); }
int Weapon::GetBoardingFlags() const { return TypeByte(R::kBoardingFlags); }
// The three boarding tests return the masked bit itself, here 2 and below 4 or 16, so compare them
// with 0 and not with 1.
int Weapon::CanBoardTransportShip() const { return TypeByte(R::kBoardingFlags) & 0x02; }
int Weapon::CanBoardLandingShip() const { return TypeByte(R::kBoardingFlags) & 0x04; }
int Weapon::CanBoardAirTransport() const { return TypeByte(R::kBoardingFlags) & 0x10; }
int Weapon::IsSupplyUnit() const { return (TypeByte(R::kSupplyFlags) & 0x04) ? 1 : 0; }
int Weapon::NeedsFuel() const { return (TypeByte(R::kSupplyFlags) & 0x01) ? 1 : 0; }
int Weapon::IsTransport() const { return (TypeByte(R::kCaptureFlags) & 0x02) ? 1 : 0; }
int Weapon::LoadsAsCarrier() const { return (TypeByte(R::kCaptureFlags) & 0x04) ? 1 : 0; }
int Weapon::IsGroupModel() const { return (TypeByte(R::kModelFlags) & 0x02) ? 1 : 0; }
int Weapon::GetBaseMove() const { return TypeByte(R::kMove); }
int Weapon::GetBaseSight() const { return TypeByte(R::kSight); }
int Weapon::GetDefaultArmamentSet() const { return TypeByte(R::kDefaultSet); }
uint16_t Weapon::GetDeployValue() const { return RowU16(type_, R::kDeployValue); }

// Terrain classes count from 1, so class 1 reads the first byte of the table. A class outside the
// range gives 0, which a caller cannot tell from a stored 0.
int Weapon::GetMoveCost(int terrain_class) const {
  if (terrain_class < 1 || terrain_class > R::kTerrainClassCount) return 0;
  return TypeByte(R::kMoveCost + static_cast<size_t>(terrain_class - 1));
}

int Weapon::GetTerrainDefence(int terrain_class) const {
  if (terrain_class < 1 || terrain_class > R::kTerrainClassCount) return 0;
  return TypeByte(R::kTerrainDefence + static_cast<size_t>(terrain_class - 1));
}

uint16_t Weapon::GetBaseDefenceVs(int category) const {
  if (category < 0 || category >= R::kCategoryCount) return 0;
  return TypeByte(R::kDefence + static_cast<size_t>(category));
}

uint16_t Weapon::GetBaseAttackVs(int set, int slot, int category) const {
  if (category < 0 || category >= R::kCategoryCount) return 0;
  return ArmByte(set, slot, R::kArmAttack + static_cast<size_t>(category), 0);
}

int Weapon::GetArmType(int set, int slot) const {
  return ArmByte(set, slot, R::kArmType, ARM_TYPE_NONE);
}
int Weapon::GetBaseArmRange(int set, int slot) const { return ArmByte(set, slot, R::kArmRange, 0); }
int Weapon::GetArmPicture(int set, int slot) const {
  return ArmByte(set, slot, R::kArmPicture, ARM_PICTURE_NONE);
}
int Weapon::HasArm(int set, int slot) const { return GetArmPicture(set, slot) != ARM_PICTURE_NONE; }

int Weapon::HasArms(int set) const {
  for (int slot = 0; slot < R::kSlotCount; ++slot) {
    if (HasArm(set, slot)) return 1;
  }
  return 0;
}

// Shares the buffer text_ with GetArmamentSetName: the next call of either one overwrites this
// result, so copy it if both are needed. A set or slot out of range gives an empty text.
const char* Weapon::GetArmName(int set, int slot) {
  text_[0] = '\0';
  if (set >= 0 && set < R::kSetCount && slot >= 0 && slot < R::kSlotCount) {
    model::RowCopyText(type_, R::ArmOffset(set, slot) + R::kArmName, R::kArmNameLen, text_);
  }
  return text_;
}

const char* Weapon::GetArmamentSetName(int set) {
  text_[0] = '\0';
  if (set >= 0 && set < R::kSetCount) {
    model::RowCopyText(type_, R::SetOffset(set) + R::kSetName, R::kSetNameLen, text_);
  }
  return text_;
}

// A free row is tested first because type_ may still point at the row of the weapon attached
// before.
int Weapon::GetUnitClass() const {
  return IsFreeModified() ? UNIT_CLASS_NONE : TypeByte(R::kUnitClass);
}

// --- effective values ---

uint16_t Weapon::GetAttackVs(int set, int slot, int category) const {
  // Categories 3 and 4 share one modification, the one against sea targets.
  static constexpr int kByCategory[R::kCategoryCount] = {
      MOD_ATTACK_VS_AIRCRAFT, MOD_ATTACK_VS_HELICOPTER, MOD_ATTACK_VS_GROUND, MOD_ATTACK_VS_SEA,
      MOD_ATTACK_VS_SEA};
  const int base = GetBaseAttackVs(set, slot, category);
  if (category < 0 || category >= R::kCategoryCount) return 0;
  // The general and the specific percentages are added before they are applied, not compounded:
  // base 50 with +10 and +20 gives 50 + 50 * 30 / 100 = 65, where two steps would give 66.
  const int sum = GetModificationSum(MOD_ATTACK) + GetModificationSum(kByCategory[category]);
  return ApplyPercent(base, sum);
}

uint16_t Weapon::GetDefenceVs(int category) const {
  static constexpr int kByCategory[R::kCategoryCount] = {
      MOD_DEFENCE_VS_AIRCRAFT, MOD_DEFENCE_VS_HELICOPTER, MOD_DEFENCE_VS_GROUND, MOD_DEFENCE_VS_SEA,
      MOD_DEFENCE_VS_SEA};
  const int base = GetBaseDefenceVs(category);
  // The base is already 0 for such a category; this test keeps the index into kByCategory in
  // range.
  if (category < 0 || category >= R::kCategoryCount) return 0;
  const int sum = GetModificationSum(MOD_DEFENCE) + GetModificationSum(kByCategory[category]);
  return ApplyPercent(base, sum);
}

uint16_t Weapon::GetMaxFuel() const {
  return ApplyPercent(RowU16(type_, R::kMaxFuel), GetModificationSum(MOD_FUEL));
}

// Technology additions join the type price before the percentage, so the modification scales them
// too: 1000 plus additions of 200 and 100 at -10 % is 1300 - 130 = 1170. A place whose technology
// does not attach adds nothing.
uint16_t Weapon::GetPrice() const {
  int price = RowU16(type_, R::kPrice);
  if (IsModifiedId()) {
    for (int place = 0; place < ModifiedWeaponRecord::kTechPlaces; ++place) {
      Technology tech;
      if (tech.Attach(GetTechId(place))) price += tech.GetPriceAddition();
    }
  }
  return ApplyPercent(price, GetModificationSum(MOD_PRICE));
}

uint8_t Weapon::GetMove() const {
  return ApplyAdd(TypeByte(R::kMove), GetModificationSum(MOD_MOVE));
}
uint8_t Weapon::GetSight() const {
  return ApplyAdd(TypeByte(R::kSight), GetModificationSum(MOD_SIGHT));
}

uint8_t Weapon::GetMaxAmmo(int set, int slot) const {
  const int base = ArmByte(set, slot, R::kArmMaxAmmo, 0);
  // An arm with no ammunition of its own, or a missing arm, gains none from the modification.
  if (base == 0) return 0;
  return ApplyAdd(base, GetModificationSum(MOD_AMMO));
}

uint8_t Weapon::GetArmRange(int set, int slot) const {
  int r = GetBaseArmRange(set, slot);
  // The step from 1 to 2 has to come first, because the range addition applies only above 1. With
  // base 1, a long-range modification and +1 range the result is 3; without the long-range one it
  // stays 1.
  if (r == 1 && GetModificationSum(MOD_LONG_RANGE) != 0) r = 2;
  if (r > 1 && IsModifiedId()) return ApplyAdd(r, GetModificationSum(MOD_RANGE));
  return static_cast<uint8_t>(r);
}

// Returns the first range above 1 in set and slot order, not the largest: ranges 1, 3 and 5 give
// 3. Sets whose used byte is 255 are skipped, and 0 means that no arm reaches beyond 1.
uint8_t Weapon::GetIndirectRange() const {
  for (int set = 0; set < R::kSetCount; ++set) {
    if (type_ == nullptr || type_[R::SetOffset(set) + R::kSetUsed] == 255) continue;
    for (int slot = 0; slot < R::kSlotCount; ++slot) {
      if (GetArmType(set, slot) == ARM_TYPE_NONE) continue;
      const uint8_t r = GetArmRange(set, slot);
      if (r > 1) return r;
    }
  }
  return 0;
}

// --- abilities ---

namespace {
// A record bit that a modification may grant (sum 1000) and, where allowed, remove (sum -1000).
int Granted(int16_t sum, int bit) { return (sum == MOD_GRANT || bit) ? 1 : 0; }
// MOD_REMOVE clears a bit that is set here, while Granted ignores it and keeps the bit. Any sum
// other than these two exact values leaves the record bit to decide. The masked bit, such as 0x80,
// is reduced to 1.
int GrantedOrKept(int16_t sum, int bit) {
  return (sum == MOD_GRANT || (bit && sum != MOD_REMOVE)) ? 1 : 0;
}
}  // namespace

int Weapon::HasStealth() const {
  return Granted(GetModificationSum(MOD_STEALTH), TypeByte(R::kAbilityFlags) & 0x01);
}
int Weapon::DetectsStealth() const {
  return Granted(GetModificationSum(MOD_DETECT_STEALTH), TypeByte(R::kAbilityFlags) & 0x02);
}
int Weapon::CanSubmerge() const {
  return Granted(GetModificationSum(MOD_SUBMERGE), TypeByte(R::kAbilityFlags) & 0x04);
}
int Weapon::DetectsSubmerged() const {
  return Granted(GetModificationSum(MOD_DETECT_SUBMERGED), TypeByte(R::kAbilityFlags) & 0x08);
}
int Weapon::IgnoresSurprise() const {
  return Granted(GetModificationSum(MOD_NO_SURPRISE), TypeByte(R::kAbilityFlags) & 0x10);
}
int Weapon::StrikesFirst() const {
  return Granted(GetModificationSum(MOD_FIRST_STRIKE), TypeByte(R::kAbilityFlags) & 0x20);
}
int Weapon::HasUnlimitedFuel() const {
  return Granted(GetModificationSum(MOD_UNLIMITED_FUEL), TypeByte(R::kAbilityFlags) & 0x40);
}
int Weapon::CanCapture() const {
  return GrantedOrKept(GetModificationSum(MOD_CAPTURE), TypeByte(R::kCaptureFlags) & 0x01);
}
// MOD_VTOL drives four queries: this one, CanLandOnHeliCarrier, UsesFlightFuelRule and
// AcceptsFieldSupply. One modification therefore grants or removes all four together, though their
// record bits are separate.
int Weapon::HasVtol() const {
  return GrantedOrKept(GetModificationSum(MOD_VTOL), TypeByte(R::kAbilityFlags) & 0x80);
}
int Weapon::CanLandOnCarrier() const {
  return GrantedOrKept(GetModificationSum(MOD_CARRIER_LANDING), TypeByte(R::kBoardingFlags) & 0x01);
}
int Weapon::CanLandOnHeliCarrier() const {
  return GrantedOrKept(GetModificationSum(MOD_VTOL), TypeByte(R::kBoardingFlags) & 0x08);
}
int Weapon::UsesFlightFuelRule() const {
  return GrantedOrKept(GetModificationSum(MOD_VTOL), TypeByte(R::kSupplyFlags) & 0x08);
}
int Weapon::AcceptsFieldSupply() const {
  return GrantedOrKept(GetModificationSum(MOD_VTOL), TypeByte(R::kSupplyFlags) & 0x10);
}
// From here to HasFullRepair the record has no say: these abilities come from modifications alone.
int Weapon::AvoidsCounterattack() const {
  return GetModificationSum(MOD_NO_COUNTERATTACK) == MOD_GRANT;
}
int Weapon::HasTwoActions() const { return GetModificationSum(MOD_TWO_ACTIONS) == MOD_GRANT; }
int Weapon::HasMultiAttack() const { return GetModificationSum(MOD_MULTI_ATTACK) == MOD_GRANT; }
int Weapon::HasCriticalBonus() const { return GetModificationSum(MOD_CRITICAL) == MOD_GRANT; }
int Weapon::IgnoresZoc() const { return GetModificationSum(MOD_IGNORE_ZOC) == MOD_GRANT; }
int Weapon::HasLongRangeAttack() const { return GetModificationSum(MOD_LONG_RANGE) == MOD_GRANT; }
// Accepts any sum but 0, as GetArmRange does when it raises a range of 1 to 2, while
// HasLongRangeAttack needs exactly MOD_GRANT. A weapon can thus extend its range without having
// the long-range attack.
int Weapon::ExtendsRange() const { return GetModificationSum(MOD_LONG_RANGE) != 0; }
int Weapon::CanAttackAfterMove() const {
  return GetModificationSum(MOD_ATTACK_AFTER_MOVE) == MOD_GRANT;
}
int Weapon::CanSupplyAdjacent() const {
  return GetModificationSum(MOD_SUPPLY_ADJACENT) == MOD_GRANT;
}
int Weapon::RecoversFuel() const { return GetModificationSum(MOD_RECOVER_FUEL) == MOD_GRANT; }
int Weapon::RecoversAmmo() const { return GetModificationSum(MOD_RECOVER_AMMO) == MOD_GRANT; }
int Weapon::RecoversStrength() const {
  return GetModificationSum(MOD_RECOVER_STRENGTH) == MOD_GRANT;
}
int Weapon::HasFullRepair() const { return GetModificationSum(MOD_FULL_REPAIR) == MOD_GRANT; }

// Asks the predicate about each slot of the default set and stops at the first match. An empty
// slot or a default set out of range reaches the predicate as ARM_TYPE_NONE, so a predicate has to
// answer false for that value.
int Weapon::DefaultSetHasArmType(bool (*match)(int)) const {
  const int set = GetDefaultArmamentSet();
  for (int slot = 0; slot < R::kSlotCount; ++slot) {
    if (match(GetArmType(set, slot))) return 1;
  }
  return 0;
}

int Weapon::HasAreaArm() const { return DefaultSetHasArmType(IsAreaArm); }

// Maps an ability number to its query and always answers 0 or 1; unknown numbers give 0. Some
// queries, such as HasTwoActions and IgnoresZoc, have no number here and have to be called
// directly.
int Weapon::HasAbility(int ability) const {
  switch (ability) {
    case 0:
      return CanSubmerge();
    case 1:
      return HasStealth();
    case 2:
      return DetectsStealth();
    case 3:
      return DetectsSubmerged();
    case 4:
      return CanCapture();
    case 5:
      return IsSupplyUnit();
    case 6: {
      // A transport proper: the air transport and the carrier classes; the carrier-loading bit
      // counts as a carrier.
      if (!IsTransport()) return 0;
      int cls = GetUnitClass();
      // Replacing the class puts any transport with the carrier-loading bit inside the range
      // tested next, whatever its own class is.
      if (cls != UNIT_CLASS_NONE && LoadsAsCarrier()) cls = kClassCarrier;
      return (cls == kClassAirTransport || (cls >= kClassCarrier && cls <= kClassLandingShip)) ? 1
                                                                                               : 0;
    }
    case 7:
      return CanBoardAirTransport() ? 1 : 0;
    case 8:
      // Either kind of carrier is enough, so a VTOL modification alone gives this ability.
      return (CanLandOnCarrier() || CanLandOnHeliCarrier()) ? 1 : 0;
    case 9:
      return HasVtol();
    case 10:
      return IgnoresSurprise();
    case 11:
      return StrikesFirst();
    case 12:
      return HasUnlimitedFuel();
    case 13:
      return RecoversStrength();
    case 14:
      return ExtendsRange();
    case 15:
      return RecoversFuel();
    case 16:
      return RecoversAmmo();
    case 17:
      return AvoidsCounterattack();
    case 18:
      return CanSupplyAdjacent();
    default:
      return 0;
  }
}

// Classes 0 to 5 are their own icon, and 11 to 16 become 14 to 19. The classes between them fill 6
// to 13, where anti-aircraft units and self-propelled guns choose between two icons by the arms of
// their default set. A free row gives 255 and any other class 0.
int Weapon::GetMapIcon() const {
  if (IsFreeModified()) return 255;
  const int cls = GetUnitClass();
  if (cls >= 0 && cls <= 5) return cls;
  switch (cls) {
    case kClassAntiAir:
      return DefaultSetHasArmType(IsAntiAirIconArm) ? 9 : 8;
    case kClassSelfPropelledGun:
      return DefaultSetHasArmType(IsAreaArm) ? 7 : 6;
    case kClassScout:
      return 13;
    case kClassInfantryVehicle: {
      // A modified weapon has an id of its own, so its base type is compared; this way it keeps
      // the special icon of the type it was made from.
      const int type = IsModifiedId() ? GetModifiedBase() : id_;
      return type == kInfantryIconType ? 11 : 10;
    }
    case kClassSupplyVehicle:
      return 12;
    default:
      return (cls >= 11 && cls <= 16) ? cls + 3 : 0;
  }
}

// Draws a new count on each call, so a caller that shows the count and then applies it has to keep
// the result. Remainders 0 to 2 give 2 to 4; MOD_GRANT shifts that to 4 to 6 and MOD_REMOVE to 1
// to 3. Other sums change nothing.
int Weapon::RollRepairCount() const {
  SeedRandomFromClock();
  int count = NextRandom() % 3 + 2;
  const int16_t sum = GetModificationSum(MOD_REPAIR);
  if (sum == MOD_GRANT) {
    count += 2;
  } else if (sum == MOD_REMOVE) {
    count -= 1;
  }
  return count;
}
