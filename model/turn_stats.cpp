/*
 * Reads and writes one row of the statistics block in place through the pointer row_, keeping no
 * copy of its own. Attach picks the row, and the setters, additions and sums work on it until the
 * next Attach. The four category tables share SetCount, AddCount and SumCounts, which take the
 * byte offset of a table inside the row. Each access tests row_ first, since Attach can leave it
 * null.
 */
#include "model/turn_stats.h"

#include "core/field.h"

using namespace model;

namespace {

constexpr int kCategories = 5;

// The tables lie back to back in a row, so without this test category 5 of the first table would
// hit category 0 of the next: 4 + 2 * 5 = 14.
bool ValidCategory(int category) { return category >= 0 && category < kCategories; }

}  // namespace

// A new handle points at country 1, turn 0, so Attach has to come before a write meant for another
// row.
TurnStats::TurnStats() { row_ = GetTurnStatsBlock(); }

int TurnStats::Attach(int turn, int country) {
  uint8_t* block = GetTurnStatsBlock();
  // This answer of 0 still leaves a writable row, unlike the 0 below: a write after it lands in
  // country 1, turn 0.
  if (country == 0 || country == 6) {
    row_ = block;
    return 0;
  }
  // A turn or country outside the table must not reach another row: the turn limit of a map
  // can be above 100, and the turn end records every turn.
  if (block == nullptr || turn < 0 || turn >= TurnStatsRecord::kTurns || country < 1 ||
      country > TurnStatsRecord::kCountries) {
    row_ = nullptr;
    return 0;
  }
  // Country 3, turn 12 is row 2 * 100 + 12 = 212, at byte 212 * 56 = 11872. The last row, 499,
  // ends exactly at the block size, 28000.
  row_ = block + static_cast<size_t>((country - 1) * TurnStatsRecord::kTurns + turn) *
                     TurnStatsRecord::kSize;
  return 1;
}

int32_t TurnStats::GetExperience() const {
  return row_ ? GetS32(row_, TurnStatsRecord::kExperience) : 0;
}
int TurnStats::SetExperience(int32_t experience) {
  if (row_ == nullptr) return 0;
  SetS32(row_, TurnStatsRecord::kExperience, experience);
  return 1;
}

int TurnStats::SetCount(size_t table, int category, int value) {
  if (row_ == nullptr || !ValidCategory(category)) return 0;
  SetU16(row_, table + 2 * category, static_cast<uint16_t>(value));
  return 1;
}

int TurnStats::AddCount(size_t table, int category, int value) {
  if (row_ == nullptr || !ValidCategory(category)) return 0;
  // Only the low 16 bits are kept: 65530 plus 10 is stored as 4.
  SetU16(row_, table + 2 * category,
         static_cast<uint16_t>(GetU16(row_, table + 2 * category) + value));
  return 1;
}

uint32_t TurnStats::SumCounts(size_t table) const {
  uint32_t sum = 0;
  // Without a row the loop never starts. Five full words give 327675, which needs the 32-bit sum.
  for (int c = 0; row_ && c < kCategories; ++c) sum += GetU16(row_, table + 2 * c);
  return sum;
}

int TurnStats::SetMachinesDestroyed(int c, int v) {
  return SetCount(TurnStatsRecord::kMachinesDestroyed, c, v);
}
int TurnStats::AddMachinesDestroyed(int c, int v) {
  return AddCount(TurnStatsRecord::kMachinesDestroyed, c, v);
}
uint32_t TurnStats::SumMachinesDestroyed() const {
  return SumCounts(TurnStatsRecord::kMachinesDestroyed);
}
int TurnStats::SetTroopsDestroyed(int c, int v) {
  return SetCount(TurnStatsRecord::kTroopsDestroyed, c, v);
}
int TurnStats::AddTroopsDestroyed(int c, int v) {
  return AddCount(TurnStatsRecord::kTroopsDestroyed, c, v);
}
uint32_t TurnStats::SumTroopsDestroyed() const {
  return SumCounts(TurnStatsRecord::kTroopsDestroyed);
}
int TurnStats::SetMachinesLost(int c, int v) {
  return SetCount(TurnStatsRecord::kMachinesLost, c, v);
}
int TurnStats::AddMachinesLost(int c, int v) {
  return AddCount(TurnStatsRecord::kMachinesLost, c, v);
}
uint32_t TurnStats::SumMachinesLost() const { return SumCounts(TurnStatsRecord::kMachinesLost); }
int TurnStats::SetTroopsLost(int c, int v) { return SetCount(TurnStatsRecord::kTroopsLost, c, v); }
int TurnStats::AddTroopsLost(int c, int v) { return AddCount(TurnStatsRecord::kTroopsLost, c, v); }
uint32_t TurnStats::SumTroopsLost() const { return SumCounts(TurnStatsRecord::kTroopsLost); }

void TurnStats::SetCityCount(int count) {
  // The building counts are single bytes, so 300 would be stored as 44.
  if (row_) SetU8(row_, TurnStatsRecord::kCityCount, static_cast<uint8_t>(count));
}
void TurnStats::SetAirportCount(int count) {
  if (row_) SetU8(row_, TurnStatsRecord::kAirportCount, static_cast<uint8_t>(count));
}
void TurnStats::SetPortCount(int count) {
  if (row_) SetU8(row_, TurnStatsRecord::kPortCount, static_cast<uint8_t>(count));
}
void TurnStats::SetRadarCount(int count) {
  if (row_) SetU8(row_, TurnStatsRecord::kRadarCount, static_cast<uint8_t>(count));
}
int TurnStats::SumBuildings() const {
  if (row_ == nullptr) return 0;
  return GetU8(row_, TurnStatsRecord::kCityCount) + GetU8(row_, TurnStatsRecord::kAirportCount) +
         GetU8(row_, TurnStatsRecord::kPortCount) + GetU8(row_, TurnStatsRecord::kRadarCount);
}

int TurnStats::GetTroopCount() const {
  return row_ ? GetU8(row_, TurnStatsRecord::kTroopCount) : 0;
}
int TurnStats::SetTroopCount(int count) {
  if (row_ == nullptr) return 0;
  SetU8(row_, TurnStatsRecord::kTroopCount, static_cast<uint8_t>(count));
  return 1;
}
