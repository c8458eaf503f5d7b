/*
 * Reads and writes the map's buildings, and the parameter rows of their kinds, directly inside two
 * shared game blocks. A Building or BuildingKind is only a pointer into its block: the constructor
 * puts it on row 0 and Attach moves it, so two handles on the same row see each other's writes.
 * Answers that depend on the kind go through KindRow, which reads the kind block at the moment of
 * the call. Changing a kind row therefore changes every building of that kind at once, except for
 * capture counters already running.
 */
#include "model/building.h"

#include <cstring>

#include "model/row_access.h"

using model::RowSetU8;
using model::RowU8;

namespace {

using B = BuildingRecord;
using K = BuildingKindRecord;

constexpr uint8_t kCountryNone = 6;
constexpr uint8_t kEmptySlot = 255;
constexpr uint16_t kNoTech = 0xFFFF;

struct KindDefaults {
  uint8_t sight_range, supply_flags, categories, capture_points;
};
// Indexed by kind number, so the order must follow BUILDING_HEADQUARTERS to BUILDING_PORT. In the
// category masks bit n stands for category n: 0x18 has bits 3 and 4 set, so a port serves
// categories 3 and 4.
constexpr KindDefaults kKindDefaults[K::kRows] = {
    {3, 3, 0x04, 1},  // headquarters: ground troops
    {2, 3, 0x04, 1},  // city: ground troops
    {5, 0, 0x00, 1},  // radar base: supplies nobody
    {2, 3, 0x03, 1},  // airport: aircraft and helicopters
    {2, 3, 0x18, 1},  // port: ships and submarines
};

}  // namespace

// --- building kinds ---

BuildingKind::BuildingKind() { row_ = GetBuildingKindBlock(); }

// The block is fetched again here, so a handle built before the block existed can still become
// usable.
int BuildingKind::Attach(int kind) {
  uint8_t* block = GetBuildingKindBlock();
  if (kind < 0 || kind >= static_cast<int>(K::kRows) || block == nullptr) return 0;
  kind_ = static_cast<uint8_t>(kind);
  row_ = block + K::kSize * static_cast<size_t>(kind);
  return 1;
}

int BuildingKind::GetSightRange() const { return RowU8(row_, K::kSightRange); }
int BuildingKind::GetSupplyFlags() const { return RowU8(row_, K::kSupplyFlags); }
int BuildingKind::GetCategories() const { return RowU8(row_, K::kCategories); }
int BuildingKind::GetCapturePoints() const { return RowU8(row_, K::kCapturePoints); }

// Each row is 8 bytes and only bytes 0 to 3 are written; kind 3, for example, starts at byte 24.
void BuildingKind::SetDefaults() {
  uint8_t* block = GetBuildingKindBlock();
  if (block == nullptr) return;
  for (size_t kind = 0; kind < K::kRows; ++kind) {
    uint8_t* row = block + kind * K::kSize;
    row[K::kSightRange] = kKindDefaults[kind].sight_range;
    row[K::kSupplyFlags] = kKindDefaults[kind].supply_flags;
    row[K::kCategories] = kKindDefaults[kind].categories;
    row[K::kCapturePoints] = kKindDefaults[kind].capture_points;
  }
}

// --- buildings ---

Building::Building() { row_ = GetBuildingBlock(); }

int Building::Attach(int index) {
  uint8_t* block = GetBuildingBlock();
  if (index < 0 || index >= kBuildingCount || block == nullptr) return 0;
  index_ = static_cast<uint8_t>(index);
  row_ = block + B::kSize * static_cast<size_t>(index);
  return 1;
}

// Without a row, position and kind read as they do in an unused row.
uint16_t Building::GetPosition() const { return row_ ? model::GetU16(row_, B::kPosition) : 0xFFFF; }
int Building::GetKind() const { return row_ ? RowU8(row_, B::kKind) : BUILDING_NONE; }
int Building::SetKind(int kind) {
  RowSetU8(row_, B::kKind, static_cast<uint8_t>(kind));
  return 1;
}
int Building::GetOwner() const { return RowU8(row_, B::kOwner); }
int Building::SetOwner(int country) {
  RowSetU8(row_, B::kOwner, static_cast<uint8_t>(country));
  return 1;
}
int Building::GetCapturePoints() const { return RowU8(row_, B::kCapturePoints); }
int Building::HasCapturePoints() const { return GetCapturePoints() != 0 ? 1 : 0; }
// Stops at 0, because the counter is one byte and a further step would wrap to 255.
void Building::DecrementCapturePoints() {
  const int points = GetCapturePoints();
  if (points > 0) RowSetU8(row_, B::kCapturePoints, static_cast<uint8_t>(points - 1));
}

// Attach refuses kinds above 4 and would leave the new handle on row 0, the headquarters, so
// larger kinds are mapped to 4 first.
BuildingKind Building::KindRow() const {
  BuildingKind kind;
  const int k = GetKind();
  kind.Attach(k > BUILDING_PORT ? BUILDING_PORT : k);
  return kind;
}

// Set the kind before calling this, since the count comes from the kind the row holds now.
void Building::ResetCapturePoints() {
  RowSetU8(row_, B::kCapturePoints, static_cast<uint8_t>(KindRow().GetCapturePoints()));
}

// A bad slot or a missing row looks the same as an empty slot to the caller.
int Building::GetCommanderSlot(int slot) const {
  if (slot < 0 || slot >= B::kCorpsSlotCount || row_ == nullptr) return kEmptySlot;
  return row_[B::kCorpsSlots + static_cast<size_t>(slot)];
}

int Building::SetCommanderSlot(int slot, int corps) {
  if (slot < 0 || slot >= B::kCorpsSlotCount) return 0;
  RowSetU8(row_, B::kCorpsSlots + static_cast<size_t>(slot), static_cast<uint8_t>(corps));
  return 1;
}

int Building::IsVictoryTarget() const { return RowU8(row_, B::kVictoryTarget); }
int Building::SetVictoryTarget(int on) {
  RowSetU8(row_, B::kVictoryTarget, static_cast<uint8_t>(on));
  return 1;
}
int Building::GetTargetMark() const { return RowU8(row_, B::kTargetMark); }
void Building::SetTargetMark(int mark) {
  RowSetU8(row_, B::kTargetMark, static_cast<uint8_t>(mark));
}
int Building::GrantsRandomTech() const { return RowU8(row_, B::kGrantsRandomTech); }
int Building::GrantsAllTechs() const { return RowU8(row_, B::kGrantsAllTechs); }

uint16_t Building::GetTechId(int place) const {
  if (place < 0 || place >= B::kTechPlaces || row_ == nullptr) return kNoTech;
  return model::GetU16(row_, B::kTechs + 2 * static_cast<size_t>(place));
}

int Building::GetSightRange() const { return KindRow().GetSightRange(); }

// Arguments 0 to 4 become a bit, so 3 tests mask 0x08, while 5 is itself the mask 0x05 for
// categories 0 and 2. The category bit alone is not enough: the kind must also have supply bit 0
// or 1 set, which the default radar row lacks.
int Building::ServesCategory(int category) const {
  const BuildingKind kind = KindRow();
  const int mask = (category >= 0 && category <= 4) ? (1 << category) : category;
  return ((kind.GetCategories() & mask) && (kind.GetSupplyFlags() & 0x03)) ? 1 : 0;
}

int Building::ClearAll() {
  uint8_t* block = GetBuildingBlock();
  if (block == nullptr) return 1;
  for (size_t i = 0; i < B::kRows; ++i) {
    uint8_t* row = block + i * B::kSize;
    std::memset(row + B::kName, 0, B::kNameLen);
    row[B::kKind] = BUILDING_NONE;
    model::SetU16(row, B::kPosition, 0xFFFF);
    row[B::kOwner] = kCountryNone;
    row[B::kCapturePoints] = 0;
    row[B::kVictoryTarget] = 0;
    row[B::kGrantsRandomTech] = 0;
    row[B::kGrantsAllTechs] = 0;
    for (size_t p = 0; p < B::kTechPlaces; ++p) model::SetU16(row, B::kTechs + 2 * p, kNoTech);
    // The slots are single bytes, so a byte fill with 255 marks all three empty.
    std::memset(row + B::kCorpsSlots, kEmptySlot, B::kCorpsSlotCount);
  }
  return 1;
}
