/*
 * Gives typed access to the rows of the country block. A Country points straight into the live
 * block, so a setter changes the game data at once; only the name is also held as a copy, taken on
 * attach and on rename. Attach chooses the row, and the number it stores is what FindHeadquarters
 * compares with the owners of buildings. InitAll needs no object and writes the rows directly.
 */
#include "model/country.h"

#include <cstring>

#include "model/building.h"
#include "model/row_access.h"

namespace {

using C = CountryRecord;

// Also the result of casting a corps of -1 to a byte, so SetCorpsSlot(slot, -1) empties a slot.
constexpr uint8_t kEmptySlot = 255;
constexpr uint8_t kKeptAllianceBits = 0x1F;
constexpr int32_t kStartFunds = 1000;

const char* const kCountryNames[kCountryCount] = {"青国", "赤国", "黄国", "緑国", "黒国"};

}  // namespace

// Country 3 gives 1 << 2 = 4. The 0 for other numbers is harmless as a mask: it adds and removes
// no ally, and IsAllied answers 0 for it.
int AllianceBit(int country) {
  return (country >= 1 && country <= kCountryCount) ? 1 << (country - 1) : 0;
}

// The row starts at the head of the block, row 0, so Attach must come before the fields stand for
// a country from 1 to 5.
Country::Country() {
  row_ = GetCountryBlock();
  model::RowCopyText(row_, C::kName, C::kNameLen, name_);
}

int Country::Attach(int country) {
  number_ = static_cast<uint8_t>(country);
  uint8_t* block = GetCountryBlock();
  // Leaving before row_ is touched keeps row_ and name_ a matching pair.
  if (country < 0 || country >= static_cast<int>(C::kRows) || block == nullptr) return 0;
  row_ = block + C::kSize * static_cast<size_t>(country);
  model::CopyText(row_, C::kName, C::kNameLen, name_);
  return 1;
}

void Country::SetName(std::string_view name) {
  model::RowSetText(row_, C::kName, C::kNameLen, name);
  // The copy is read back from the row, not taken from the argument, so GetName shows what the
  // 16-byte field really holds.
  model::RowCopyText(row_, C::kName, C::kNameLen, name_);
}

uint8_t Country::Byte(size_t off) const { return model::RowU8(row_, off); }
// Keeps the low 8 bits without clamping: 256 is stored as 0 and -1 as 255. The count, state and
// turn setters all pass through here.
void Country::SetByte(size_t off, int value) {
  model::RowSetU8(row_, off, static_cast<uint8_t>(value));
}

int32_t Country::GetFunds() const { return model::RowS32(row_, C::kFunds); }
void Country::SetFunds(int32_t funds) {
  model::RowSetS32(row_, C::kFunds, funds > kMaxFunds ? kMaxFunds : funds);
}

int Country::GetCorpsSlot(int slot) const {
  if (slot < 0 || slot >= C::kCorpsSlotCount || row_ == nullptr) return kEmptySlot;
  return model::GetU16(row_, C::kCorpsSlots + 2 * static_cast<size_t>(slot));
}

void Country::SetCorpsSlot(int slot, int corps) {
  if (slot < 0 || slot >= C::kCorpsSlotCount) return;
  model::RowSetU16(row_, C::kCorpsSlots + 2 * static_cast<size_t>(slot),
                   static_cast<uint8_t>(corps));
}

int Country::GetCityCount() const { return Byte(C::kCityCount); }
void Country::SetCityCount(int count) { SetByte(C::kCityCount, count); }
int Country::GetAirportCount() const { return Byte(C::kAirportCount); }
void Country::SetAirportCount(int count) { SetByte(C::kAirportCount, count); }
int Country::GetPortCount() const { return Byte(C::kPortCount); }
void Country::SetPortCount(int count) { SetByte(C::kPortCount, count); }
int Country::GetRadarCount() const { return Byte(C::kRadarCount); }
void Country::SetRadarCount(int count) { SetByte(C::kRadarCount, count); }

// The amount may be negative: a count of 3 with -1 becomes 2. The sum is cut to a byte by SetByte,
// so callers must keep the count within 0 to 255.
void Country::AddBuildingCount(int kind, int amount) {
  size_t off;
  if (kind == BUILDING_HEADQUARTERS || kind == BUILDING_CITY) {
    off = C::kCityCount;
  } else if (kind == BUILDING_RADAR) {
    off = C::kRadarCount;
  } else if (kind == BUILDING_AIRPORT) {
    off = C::kAirportCount;
  } else if (kind >= BUILDING_PORT && kind <= 7) {
    off = C::kPortCount;
  } else {
    return;
  }
  SetByte(off, Byte(off) + amount);
}

int Country::GetControl() const { return Byte(C::kControl); }

// Not const because reading may repair the row: a stored 0xE3 is rewritten as 0x03 and 3 is
// returned.
int Country::GetAllianceMask() {
  const uint8_t mask = Byte(C::kAllianceMask);
  if (mask & ~kKeptAllianceBits) SetByte(C::kAllianceMask, mask & kKeptAllianceBits);
  return mask & kKeptAllianceBits;
}

// Takes mask bits, not a country number. Only this country's row changes; an alliance that should
// hold both ways needs a second call on the other country.
void Country::AddAllies(int mask) { SetByte(C::kAllianceMask, Byte(C::kAllianceMask) | mask); }
void Country::RemoveAllies(int mask) { SetByte(C::kAllianceMask, Byte(C::kAllianceMask) & ~mask); }
int Country::IsAllied(int country) { return (GetAllianceMask() & AllianceBit(country)) ? 1 : 0; }

int Country::GetMusicTrack() const { return Byte(C::kMusicTrack); }
int Country::GetState() const { return Byte(C::kState); }
void Country::SetState(int state) { SetByte(C::kState, state); }
int Country::GetStateTurn() const { return Byte(C::kStateTurn); }
void Country::SetStateTurn(int turn) { SetByte(C::kStateTurn, turn); }
int Country::GetVictoryKind() const { return Byte(C::kVictoryKind); }
uint16_t Country::GetTroopSerial() const { return model::RowU16(row_, C::kTroopSerial); }
void Country::SetTroopSerial(uint16_t serial) { model::RowSetU16(row_, C::kTroopSerial, serial); }

// Searches twice so that an owned victory target of whatever kind wins over a plain headquarters,
// even one with a lower index. Within a pass the lowest building index wins.
uint16_t Country::FindHeadquarters() const {
  Building b;
  for (int i = 0; i < kBuildingCount; ++i) {
    b.Attach(i);
    if (b.GetKind() != BUILDING_NONE && b.GetOwner() == number_ && b.IsVictoryTarget()) {
      return b.GetPosition();
    }
  }
  for (int i = 0; i < kBuildingCount; ++i) {
    b.Attach(i);
    if (b.GetKind() == BUILDING_HEADQUARTERS && b.GetOwner() == number_) return b.GetPosition();
  }
  return 0xFFFF;
}

// Building counts, victory kind and troop serial are left as they were, and so is row 0. Country
// objects already attached keep their old name copy until they attach again.
int Country::InitAll() {
  uint8_t* block = GetCountryBlock();
  if (block == nullptr) return 1;
  for (int c = 1; c <= kCountryCount; ++c) {
    uint8_t* row = block + C::kSize * static_cast<size_t>(c);
    model::SetText(row, C::kName, C::kNameLen, kCountryNames[c - 1]);
    for (size_t s = 0; s < C::kCorpsSlotCount; ++s)
      model::SetU16(row, C::kCorpsSlots + 2 * s, kEmptySlot);
    model::SetS32(row, C::kFunds, kStartFunds);
    row[C::kControl] = 0;
    row[C::kReserved107] = 2;
    // Each country starts allied with itself alone: country 4 gets the mask 8.
    row[C::kAllianceMask] = static_cast<uint8_t>(AllianceBit(c));
    row[C::kMusicTrack] = 0;
    row[C::kStateTurn] = 0;
    row[C::kState] = COUNTRY_IN_PLAY;
    model::SetU16(row, C::kReserved112, 0);
    std::memset(row + C::kReserved114, 10, 4);
  }
  return 1;
}
