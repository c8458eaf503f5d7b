// Countries: the five sides of an operation (1 blue, 2 red, 3 yellow, 4 green, 5 black), six rows
// of block 8 with row 0 unused, saved with the map. Each holds the country's name, its corps,
// funds, building counts, control, alliances, music, state and victory condition.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/game_blocks.h"

// Byte layout of one country row; the rows are a file format.
struct CountryRecord {
  static constexpr size_t kName = 0;
  static constexpr size_t kNameLen = 16;
  static constexpr size_t kCorpsSlots = 88;  // 3 words holding a corps byte; 255 = empty
  static constexpr size_t kFunds = 94;       // signed
  static constexpr size_t kCityCount = 98;
  static constexpr size_t kAirportCount = 99;
  static constexpr size_t kPortCount = 100;
  static constexpr size_t kRadarCount = 101;
  static constexpr size_t kControl = 106;
  static constexpr size_t kReserved107 = 107;
  static constexpr size_t kAllianceMask = 108;
  static constexpr size_t kMusicTrack = 109;
  static constexpr size_t kStateTurn = 110;
  static constexpr size_t kState = 111;
  static constexpr size_t kReserved112 = 112;  // 2 bytes
  static constexpr size_t kReserved114 = 114;  // 4 bytes
  static constexpr size_t kVictoryKind = 118;
  static constexpr size_t kTroopSerial = 119;
  static constexpr size_t kSize = 121;
  static constexpr size_t kRows = 6;
  static constexpr int kCorpsSlotCount = 3;
};
static_assert(CountryRecord::kTroopSerial + 2 == CountryRecord::kSize);
static_assert(CountryRecord::kSize * CountryRecord::kRows == kGameBlockSize[BLOCK_COUNTRY]);

constexpr int kCountryCount = 5;
constexpr int COUNTRY_NONE = 6;
constexpr int32_t kMaxFunds = 999999;

// Control bytes.
constexpr int CONTROL_HUMAN = 2;     // 0 and 1: the country does not play the map
constexpr int CONTROL_COMPUTER = 3;  // 3 and 4 alike

// Country states.
constexpr int COUNTRY_IN_PLAY = 0;
constexpr int COUNTRY_WON = 1;
constexpr int COUNTRY_NO_FORCES = 2;
constexpr int COUNTRY_ELIMINATED = 3;
constexpr int COUNTRY_HQ_LOST = 4;

// The alliance-mask bit of a country 1 to 5; 0 for any other number.
int AllianceBit(int country);

class Country {
 public:
  Country();

  // Stores the number; rows 0 to 5 attach (name copied) and answer 1. A larger number answers 0
  // and keeps the row and name copy held before (only the stored number changes).
  int Attach(int country);
  int GetIndex() const { return number_; }
  const char* GetName() const { return name_; }
  void SetName(std::string_view name);

  int32_t GetFunds() const;
  // Stores at most 999999; negative funds are stored as they are.
  void SetFunds(int32_t funds);
  // Corps slot 0 to 2 (255 = empty); other slots read 255 and are not written.
  int GetCorpsSlot(int slot) const;
  void SetCorpsSlot(int slot, int corps);
  int GetCityCount() const;
  void SetCityCount(int count);
  int GetAirportCount() const;
  void SetAirportCount(int count);
  int GetPortCount() const;
  void SetPortCount(int count);
  int GetRadarCount() const;
  void SetRadarCount(int count);
  // Headquarters and cities count as cities; kinds 4 to 7 as ports; other kinds change nothing.
  void AddBuildingCount(int kind, int amount);
  int GetControl() const;
  // Bits 5 to 7 are never kept: when set they are cleared in the row first.
  int GetAllianceMask();
  void AddAllies(int mask);
  void RemoveAllies(int mask);
  int IsAllied(int country);
  int GetMusicTrack() const;
  int GetState() const;
  void SetState(int state);
  int GetStateTurn() const;
  void SetStateTurn(int turn);
  int GetVictoryKind() const;
  uint16_t GetTroopSerial() const;
  void SetTroopSerial(uint16_t serial);
  // The packed position of the country's main building, or 0xFFFF.
  uint16_t FindHeadquarters() const;

  // Resets countries 1 to 5 for a new operation; returns 1.
  static int InitAll();

 private:
  uint8_t Byte(size_t off) const;
  void SetByte(size_t off, int value);

  uint8_t number_ = 1;
  uint8_t* row_ = nullptr;
  char name_[CountryRecord::kNameLen + 1] = {};
};
