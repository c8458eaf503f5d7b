// Turn statistics: block 9, one row per country and turn of an operation (experience gained,
// machines and troops destroyed and lost by category, buildings owned, troop count). The rows
// feed the situation graph and the map-clear report.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/game_blocks.h"

// Byte layout of one row; row index = (country - 1) * 100 + turn. The rows are a file format.
struct TurnStatsRecord {
  static constexpr size_t kExperience = 0;
  static constexpr size_t kMachinesDestroyed = 4;  // 5 words, by enemy category
  static constexpr size_t kTroopsDestroyed = 14;
  static constexpr size_t kMachinesLost = 24;
  static constexpr size_t kTroopsLost = 34;
  static constexpr size_t kCityCount = 44;
  static constexpr size_t kAirportCount = 45;
  static constexpr size_t kPortCount = 46;
  static constexpr size_t kRadarCount = 47;
  static constexpr size_t kTroopCount = 52;
  static constexpr size_t kSize = 56;
  static constexpr int kTurns = 100;
  static constexpr int kCountries = 5;
};
static_assert(TurnStatsRecord::kSize * TurnStatsRecord::kTurns * TurnStatsRecord::kCountries ==
              kGameBlockSize[BLOCK_TURN_STATS]);

class TurnStats {
 public:
  TurnStats();

  // Country 1 to 5 and turn 0 to 99 attach that row and answer 1. Country 0 or 6 (none) points
  // at the first row and answers 0. Any other turn or country answers 0 and leaves the handle
  // without a row: its reads give 0 and its writes go nowhere.
  int Attach(int turn, int country);

  int32_t GetExperience() const;
  int SetExperience(int32_t experience);

  // By category 0 to 4; the additions wrap in 16 bits, the sums are over the five categories.
  int SetMachinesDestroyed(int category, int value);
  int AddMachinesDestroyed(int category, int value);
  uint32_t SumMachinesDestroyed() const;
  int SetTroopsDestroyed(int category, int value);
  int AddTroopsDestroyed(int category, int value);
  uint32_t SumTroopsDestroyed() const;
  int SetMachinesLost(int category, int value);
  int AddMachinesLost(int category, int value);
  uint32_t SumMachinesLost() const;
  int SetTroopsLost(int category, int value);
  int AddTroopsLost(int category, int value);
  uint32_t SumTroopsLost() const;

  void SetCityCount(int count);
  void SetAirportCount(int count);
  void SetPortCount(int count);
  void SetRadarCount(int count);
  int SumBuildings() const;

  int GetTroopCount() const;
  int SetTroopCount(int count);

 private:
  int SetCount(size_t table, int category, int value);
  int AddCount(size_t table, int category, int value);
  uint32_t SumCounts(size_t table) const;

  uint8_t* row_ = nullptr;
};
