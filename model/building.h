// Buildings: the capturable places of a map (headquarters, cities, radar bases, airports,
// ports), 200 rows in block 1, saved with the map; and the five building-kind rows of block 0,
// which hold the fixed parameters of each kind and are set to defaults when an operation closes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/game_blocks.h"

// Byte layout of one building row; the rows are a file format.
struct BuildingRecord {
  static constexpr size_t kName = 0;
  static constexpr size_t kNameLen = 24;
  static constexpr size_t kPosition = 24;  // 0xFFFF = unused row
  static constexpr size_t kKind = 26;      // 255 = unused row
  static constexpr size_t kOwner = 27;     // 6 = none
  static constexpr size_t kCapturePoints = 28;
  static constexpr size_t kCorpsSlots = 29;  // 3 bytes; 255 = empty
  static constexpr size_t kVictoryTarget = 32;
  static constexpr size_t kTargetMark = 33;
  static constexpr size_t kGrantsRandomTech = 34;
  static constexpr size_t kGrantsAllTechs = 35;
  static constexpr size_t kTechs = 36;  // 6 words; 0xFFFF = none
  static constexpr size_t kSize = 48;
  static constexpr size_t kRows = 200;
  static constexpr int kCorpsSlotCount = 3;
  static constexpr int kTechPlaces = 6;
};
static_assert(BuildingRecord::kTechs + 2 * BuildingRecord::kTechPlaces == BuildingRecord::kSize);
static_assert(BuildingRecord::kSize * BuildingRecord::kRows == kGameBlockSize[BLOCK_BUILDING]);

// Byte layout of one building-kind row.
struct BuildingKindRecord {
  static constexpr size_t kSightRange = 0;
  static constexpr size_t kSupplyFlags = 1;  // supplies troops when bit 0 or bit 1 is set
  static constexpr size_t kCategories = 2;   // bit 1 << category for each category served
  static constexpr size_t kCapturePoints = 3;
  static constexpr size_t kSize = 8;
  static constexpr size_t kRows = 5;
};
static_assert(BuildingKindRecord::kSize * BuildingKindRecord::kRows ==
              kGameBlockSize[BLOCK_BUILDING_KIND]);

constexpr int kBuildingCount = 200;
// Building kinds.
constexpr int BUILDING_HEADQUARTERS = 0;
constexpr int BUILDING_CITY = 1;
constexpr int BUILDING_RADAR = 2;
constexpr int BUILDING_AIRPORT = 3;
constexpr int BUILDING_PORT = 4;
constexpr int BUILDING_NONE = 255;

class BuildingKind {
 public:
  BuildingKind();

  // Kinds 0 to 4 attach and answer 1; any other kind answers 0 and leaves the handle as it was
  // (callers map kinds above 4 to 4 first).
  int Attach(int kind);
  int GetSightRange() const;
  int GetSupplyFlags() const;
  int GetCategories() const;
  int GetCapturePoints() const;

  // Writes the default parameters of the five kinds (the reserved bytes stay).
  static void SetDefaults();

 private:
  uint8_t kind_ = 0;
  uint8_t* row_ = nullptr;
};

class Building {
 public:
  Building();

  // Rows 0 to 199 attach and answer 1; 200 or more answer 0 and leave the handle as it was.
  int Attach(int index);
  uint8_t* GetRecord() const { return row_; }

  uint16_t GetPosition() const;
  int GetKind() const;
  int SetKind(int kind);
  int GetOwner() const;
  int SetOwner(int country);
  int GetCapturePoints() const;
  int HasCapturePoints() const;
  void DecrementCapturePoints();
  // Restarts the capture counter from the kind's capture points.
  void ResetCapturePoints();
  // Corps slot 0 to 2 (255 = empty); other slots read 255 and are not written.
  int GetCommanderSlot(int slot) const;
  int SetCommanderSlot(int slot, int corps);
  int IsVictoryTarget() const;
  int SetVictoryTarget(int on);
  int GetTargetMark() const;
  void SetTargetMark(int mark);
  int GrantsRandomTech() const;
  int GrantsAllTechs() const;
  // Technology of place 0 to 5; 0xFFFF for other places.
  uint16_t GetTechId(int place) const;
  // The parameters of the building's kind; kinds above 4 (an unused row too) read the port row.
  int GetSightRange() const;
  // Category 0 to 4, or for a larger argument the category mask itself.
  int ServesCategory(int category) const;

  // Empties all 200 rows (the target marks stay); returns 1.
  static int ClearAll();

 private:
  // The kind row for this building's kind (above 4: the port row).
  BuildingKind KindRow() const;

  uint8_t index_ = 0;
  uint8_t* row_ = nullptr;
};
