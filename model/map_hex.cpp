/*
 * Gives typed access to one hex of the map through a light handle that holds pointers into two
 * shared memory blocks, one for content cells and one for display cells. Attaching turns an index
 * or a packed position into a pair of pointers; from then on getters and setters work directly on
 * the block bytes, so handles on the same hex see each other's writes at once. Content writes of
 * one byte go through SetCell, display bytes through SetDisplay, and the order marks share one
 * 16-bit word that is changed by read, modify and write. ClearAll bypasses handles and resets the
 * cells of the whole grid in place.
 */
#include "model/map_hex.h"

#include "model/row_access.h"
#include "model/troop.h"

using model::RowSetU16;
using model::RowSetU8;
using model::RowU16;
using model::RowU8;

namespace {

using C = MapHexRecord;
using D = MapHexDisplayRecord;

// Narrower than the 48-cell row of the grid, so it must not be used to compute an index: hex x 0,
// y 1 is index 48, not 40.
constexpr int kPlayableMapSize = 40;
// Serves both the building kind and the building index. Zero can't mean "none", because kind 0 is
// a headquarters.
constexpr uint8_t kNoBuilding = 255;
constexpr uint8_t kCountryNone = 6;
// Building kinds 0 to 3 are headquarters, city, radar base and airport; every higher kind is
// taken as a port.
constexpr int kFirstBuildingClass = 21;
// Four above the first class, which leaves 21 to 24 for kinds 0 to 3.
constexpr int kPortClass = 25;

}  // namespace

int GetMapSize() { return kPlayableMapSize; }

// Starts on hex 0 when both blocks exist; if either is absent both pointers stay null, so the two
// cells are never half set.
MapHex::MapHex() {
  uint8_t* cells = GetMapHexBlock();
  uint8_t* display = GetMapHexDisplayBlock();
  if (cells == nullptr || display == nullptr) return;
  cell_ = cells;
  display_ = display;  // so that a handle never attached still has a display cell
}

// A refused index leaves the handle on hex 0 and gives no sign of it. Where the index may be out
// of range, call Attach and test its answer.
MapHex::MapHex(int index) : MapHex() { Attach(index); }

// All checks come before the first write, which is what keeps the old hex on failure. The same
// index scales both blocks: index 50 lies 800 bytes into each.
int MapHex::Attach(int index) {
  uint8_t* cells = GetMapHexBlock();
  uint8_t* display = GetMapHexDisplayBlock();
  if (!IsValidIndex(index) || cells == nullptr || display == nullptr) return 0;
  index_ = static_cast<uint16_t>(index);
  cell_ = cells + C::kSize * static_cast<size_t>(index);
  display_ = display + D::kSize * static_cast<size_t>(index);
  return 1;
}

// 0x0205 is x 5, y 2 and gives index 2 × 48 + 5 = 101. Without the range check, x 48 in row 0
// would give index 48, the first hex of row 1.
int MapHex::AttachPos(uint16_t position) {
  const int x = position & 0xFF;
  const int y = position >> 8;
  if (x >= kMapGridSize || y >= kMapGridSize) return 0;  // never a hex of the next row
  return Attach(y * kMapGridSize + x);
}

// Keeps only the low byte: 256 is stored as 0 and -1 as 255. Callers keep values within 0 to 255.
int MapHex::SetCell(size_t off, int value) {
  RowSetU8(cell_, off, static_cast<uint8_t>(value));
  return 1;
}

int MapHex::GetTerrain() const { return RowU8(cell_, C::kTerrain); }
int MapHex::SetTerrain(int terrain) { return SetCell(C::kTerrain, terrain); }
int MapHex::GetBuildingKind() const { return RowU8(cell_, C::kBuildingKind); }
int MapHex::SetBuildingKind(int kind) { return SetCell(C::kBuildingKind, kind); }
int MapHex::GetOwner() const { return RowU8(cell_, C::kOwner); }
int MapHex::SetOwner(int country) { return SetCell(C::kOwner, country); }
int MapHex::GetBuildingIndex() const { return RowU8(cell_, C::kBuildingIndex); }
int MapHex::SetBuildingIndex(int building) { return SetCell(C::kBuildingIndex, building); }
// With no cell the answer is TROOP_NONE, the value ClearAll stores for an empty hex, so one test
// covers both cases.
uint16_t MapHex::GetTroop() const { return cell_ ? model::GetU16(cell_, C::kTroop) : TROOP_NONE; }
// Writes the troop number alone. Weapon, status, country, strength and facing are separate fields
// of the cell, and each has to be set by its own call.
int MapHex::SetTroop(uint16_t troop) {
  RowSetU16(cell_, C::kTroop, troop);
  return 1;
}
uint16_t MapHex::GetTroopWeapon() const {
  return cell_ ? model::GetU16(cell_, C::kTroopWeapon) : WEAPON_NONE;
}
int MapHex::SetTroopWeapon(uint16_t weapon) {
  RowSetU16(cell_, C::kTroopWeapon, weapon);
  return 1;
}
uint16_t MapHex::GetTroopStatus() const { return RowU16(cell_, C::kTroopStatus); }
// Bits accumulate across calls; ClearTroopStatus drops them all together.
int MapHex::AddTroopStatus(int bits) {
  RowSetU16(cell_, C::kTroopStatus, static_cast<uint16_t>(GetTroopStatus() | bits));
  return 1;
}
int MapHex::ClearTroopStatus() {
  RowSetU16(cell_, C::kTroopStatus, 0);
  return 1;
}
int MapHex::GetTroopCountry() const { return RowU8(cell_, C::kTroopCountry); }
int MapHex::SetTroopCountry(int country) { return SetCell(C::kTroopCountry, country); }
int MapHex::SetTroopStrength(int strength) { return SetCell(C::kTroopStrength, strength); }
int MapHex::GetSightBits() const { return RowU8(cell_, C::kSightBits); }
int MapHex::AddSightBits(int bits) { return SetCell(C::kSightBits, GetSightBits() | bits); }
// The complement also sets bits above the low byte, but the AND with a byte value removes them:
// 0x60 without 0x20 leaves 0x40.
int MapHex::RemoveSightBits(int bits) { return SetCell(C::kSightBits, GetSightBits() & ~bits); }
int MapHex::ClearSightBits() { return SetCell(C::kSightBits, 0); }
int MapHex::GetTroopFacing() const { return RowU8(cell_, C::kTroopFacing); }
int MapHex::SetTroopFacing(int facing) { return SetCell(C::kTroopFacing, facing); }
int MapHex::GetIdleCounter() const { return RowU8(cell_, C::kIdleCounter); }
int MapHex::SetIdleCounter(int counter) { return SetCell(C::kIdleCounter, counter); }

// A building hides the terrain under it. Kind 1 gives 21 + 1 = 22, kind 3 gives 24, and kind 4 or
// higher gives 25; only kind 255 falls through to the stored terrain.
int MapHex::GetTerrainClass() const {
  const int kind = GetBuildingKind();
  if (kind == kNoBuilding) return GetTerrain();
  return kind < kPortClass - kFirstBuildingClass ? kFirstBuildingClass + kind : kPortClass;
}

// --- display cell ---

uint16_t MapHex::Marks() const { return RowU16(display_, D::kMarks); }
void MapHex::SetMark(uint16_t bits) { RowSetU16(display_, D::kMarks, Marks() | bits); }
void MapHex::ClearMark(uint16_t bits) {
  RowSetU16(display_, D::kMarks, static_cast<uint16_t>(Marks() & ~bits));
}
// The old code is cleared first, since ORing 0x40 over 0x20 would leave 0x60. The value is neither
// shifted nor masked, so it must already lie in bits 5 to 7; other bits would switch on unrelated
// marks. Marks 0x0061 with value 0x40 become 0x0041.
void MapHex::SetTargetCode(int value) {
  RowSetU16(display_, D::kMarks, static_cast<uint16_t>((Marks() & ~MARK_TARGET_CODE) | value));
}
// Zeroes the whole mark word, target code included; trails and combat effects are separate bytes
// and stay.
void MapHex::ClearDisplayFlags() { RowSetU16(display_, D::kMarks, 0); }

int MapHex::Display(size_t off) const { return RowU8(display_, off); }
void MapHex::SetDisplay(size_t off, int value) {
  RowSetU8(display_, off, static_cast<uint8_t>(value));
}

int MapHex::GetAirTrail() const { return Display(D::kAirTrail); }
void MapHex::ClearAirTrail() { SetDisplay(D::kAirTrail, 0); }
int MapHex::GetLandTrail() const { return Display(D::kLandTrail); }
void MapHex::ClearLandTrail() { SetDisplay(D::kLandTrail, 0); }
int MapHex::GetSeaTrail() const { return Display(D::kSeaTrail); }
void MapHex::ClearSeaTrail() { SetDisplay(D::kSeaTrail, 0); }
int MapHex::GetUnderseaTrail() const { return Display(D::kUnderseaTrail); }
void MapHex::ClearUnderseaTrail() { SetDisplay(D::kUnderseaTrail, 0); }

// The category comes from the troop's own record by way of its weapon, not from the weapon stored
// in this hex, so the troop need not stand here. Aircraft and helicopters share the air trail.
void MapHex::AddTrail(uint16_t troop, int bits) {
  Troop t;
  if (!t.Attach(troop)) return;
  Weapon weapon;
  if (t.GetWeaponId() == WEAPON_NONE || !weapon.Attach(t.GetWeaponId())) return;
  size_t off;
  switch (weapon.GetCategory()) {
    case CATEGORY_AIRCRAFT:
    case CATEGORY_HELICOPTER:
      off = D::kAirTrail;
      break;
    case CATEGORY_GROUND:
      off = D::kLandTrail;
      break;
    case CATEGORY_SHIP:
      off = D::kSeaTrail;
      break;
    case CATEGORY_SUBMARINE:
      off = D::kUnderseaTrail;
      break;
    default:
      // An unlisted category leaves here, so the write below never runs with an unset offset.
      return;
  }
  SetDisplay(off, Display(off) | bits);
}

void MapHex::AddMoveTrail(int bits) { SetDisplay(D::kMoveTrail, GetMoveTrail() | bits); }
void MapHex::ClearMoveTrail() { SetDisplay(D::kMoveTrail, 0); }
int MapHex::GetMoveTrail() const { return Display(D::kMoveTrail); }
void MapHex::AddCombatMarks(int bits) { SetDisplay(D::kCombatMarks, GetCombatMarks() | bits); }
void MapHex::ClearCombatMarks() { SetDisplay(D::kCombatMarks, 0); }
int MapHex::GetCombatMarks() const { return Display(D::kCombatMarks); }
void MapHex::SetEffect(int effect) { SetDisplay(D::kEffect, effect); }
int MapHex::GetEffect() const { return Display(D::kEffect); }
void MapHex::SetEffectFrame(int frame) { SetDisplay(D::kEffectFrame, frame); }
int MapHex::GetEffectFrame() const { return Display(D::kEffectFrame); }
void MapHex::SetDamageMark(int mark) { SetDisplay(D::kDamageMark, mark); }
int MapHex::GetDamageMark() const { return Display(D::kDamageMark); }
void MapHex::SetDestroyedMark(int mark) { SetDisplay(D::kDestroyedMark, mark); }
int MapHex::GetDestroyedMark() const { return Display(D::kDestroyedMark); }
void MapHex::SetFlashKind(int kind) { SetDisplay(D::kFlashKind, kind); }
int MapHex::GetFlashKind() const { return Display(D::kFlashKind); }
void MapHex::SetFlashFrame(int frame) { SetDisplay(D::kFlashFrame, frame); }
int MapHex::GetFlashFrame() const { return Display(D::kFlashFrame); }
// Has no upper limit of its own: after 255 the byte wraps to 0, so the caller decides when the
// sequence ends.
void MapHex::NextFlashFrame() { SetDisplay(D::kFlashFrame, GetFlashFrame() + 1); }

// Covers all 2,304 cells, including those outside the played area. If either block is absent
// nothing is changed, yet the answer is still 1. Fields are written one by one because several
// empty values aren't zero: 255 for buildings, 6 for countries.
int MapHex::ClearAll() {
  uint8_t* cells = GetMapHexBlock();
  uint8_t* display = GetMapHexDisplayBlock();
  if (cells == nullptr || display == nullptr) return 1;
  for (size_t i = 0; i < static_cast<size_t>(kMapHexCount); ++i) {
    uint8_t* c = cells + i * C::kSize;
    c[C::kTerrain] = 0;
    c[C::kBuildingKind] = kNoBuilding;
    c[C::kOwner] = kCountryNone;
    c[C::kBuildingIndex] = kNoBuilding;
    model::SetU16(c, C::kTroop, TROOP_NONE);
    model::SetU16(c, C::kTroopWeapon, WEAPON_NONE);
    model::SetU16(c, C::kTroopStatus, 0);
    c[C::kTroopCountry] = kCountryNone;
    c[C::kTroopStrength] = 0;
    c[C::kSightBits] = 0;
    c[C::kTroopFacing] = 0;
    uint8_t* d = display + i * D::kSize;
    model::SetU16(d, D::kMarks, 0);
    d[D::kAirTrail] = 0;
    d[D::kLandTrail] = 0;
    d[D::kSeaTrail] = 0;
    d[D::kUnderseaTrail] = 0;
    d[D::kCombatMarks] = 0;
    d[D::kEffect] = 0;
    d[D::kDamageMark] = 0;
    d[D::kDestroyedMark] = 0;
    d[D::kFlashKind] = 0;
    d[D::kFlashFrame] = 0;
  }
  return 1;
}
