// Corps: the 60 rows of block 13. A corps is a group of troops led by one commander; it keeps
// its commander's name, its state, level and experience, and its record over the campaign. It
// also gives the abilities of its commander at the corps' level, raised for small corps.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/game_blocks.h"

// Byte layout of one corps row; the rows are a file format.
struct CorpsRecord {
  static constexpr size_t kName = 0;
  static constexpr size_t kNameLen = 24;
  static constexpr size_t kCommander = 24;  // 255 = empty corps slot
  static constexpr size_t kState = 26;
  static constexpr size_t kCommanderWord = 28;
  static constexpr size_t kLevel = 30;
  static constexpr size_t kExperience = 32;
  static constexpr size_t kTroopMode = 34;
  static constexpr size_t kTurnCounter = 36;
  static constexpr size_t kKills = 39;   // 5 words, by enemy category
  static constexpr size_t kLosses = 49;  // 5 words, by category
  static constexpr size_t kSorties = 60;
  static constexpr size_t kSize = 62;
  static constexpr size_t kRows = 60;
};
static_assert(CorpsRecord::kSize * CorpsRecord::kRows == kGameBlockSize[BLOCK_CORPS]);

// Corps states.
constexpr int CORPS_ASSIGNED = 6;   // a commander was assigned
constexpr int CORPS_USER = 7;       // belongs to the player
constexpr int CORPS_APPOINTED = 9;  // appointed to one of the final operations

class Corps {
 public:
  static constexpr int kNone = 255;  // "no corps"; Attach takes it as corps 0
  static constexpr int kMaxLevel = 10;

  Corps();

  // Corps 0 to 59 (255 counts as 0) attach and answer 1; any other number answers 0 and leaves
  // the handle as it was.
  int Attach(int corps);
  int GetNumber() const { return number_; }

  // The name (at most 23 bytes, cut at a character boundary) in a buffer shared by all corps,
  // valid until the next call; GetNameForDetail uses a second buffer.
  const char* GetName() const;
  const char* GetNameForDetail(int unused) const;
  int GetCommander() const;
  int GetState() const;
  void SetState(int state);
  // 1 to 10: a stored 0 reads as 1, a stored level above 10 as 10.
  int GetLevel() const;
  void SetLevel(int level);
  int GetExperience() const;
  void SetExperience(int experience);
  int GetTurnCounter() const;
  void SetTurnCounter(int counter);
  // Kills and losses by category 0 to 4; other categories read 0 and are not written.
  int GetKills(int category) const;
  void SetKills(int category, int value);
  int GetLosses(int category) const;
  void SetLosses(int category, int value);
  int GetSortieCount() const;
  void SetSortieCount(int count);

  // Puts a commander at the head of a corps (255: empties the slot and changes nothing else).
  // Answers 1, or 0 when the corps or the commander is no row of its table.
  int AssignCommander(int corps, int commander);

  // The commander's abilities at level row `row` (the corps level - 1), raised by the small-corps
  // bonus when not 0. A corps without a commander gives 0.
  int8_t GetAttack(int category, int row) const;
  int8_t GetDefence(int category, int row) const;
  int8_t GetSightAbility(int row) const;
  int8_t GetFuelAbility(int row) const;
  int8_t GetRepairAbility(int row) const;
  int8_t GetDeployCostAbility(int row) const;
  int8_t GetRangeAbility(int row) const;
  int8_t GetExperienceAbility(int row) const;
  int8_t GetCriticalAbility(int row) const;

 private:
  // Deployed troops of the corps over the whole troop table (any country, with a weapon, on the
  // map); the small-corps bonus depends on it.
  int CountDeployedTroops() const;
  int8_t WithSizeBonus(int commander_value, const int8_t (&bonus)[3]) const;

  uint8_t* row_ = nullptr;
  uint8_t number_ = 0;
};
