// Campaign progress: block 14, the state of the campaign as a whole (chapter, headquarters or
// operation, money, the result of every stage played and the 255 scenario flags).
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/game_blocks.h"

// Byte layout of the record; it is a file format.
struct CampaignProgressRecord {
  static constexpr size_t kChapter = 0;
  static constexpr size_t kMode = 3;
  static constexpr size_t kMoney = 4;
  static constexpr size_t kEntries = 8;  // 60 stage entries
  static constexpr size_t kFlags = 488;  // flags 1 to 255 are bytes 0 to 254
  static constexpr size_t kFlagCount = 255;
  static constexpr size_t kSize = 743;
};

// One stage entry.
struct CampaignMapEntry {
  static constexpr size_t kChapter = 0;
  static constexpr size_t kTurns = 2;   // 0 = not played
  static constexpr size_t kResult = 4;  // non-zero = cleared
  static constexpr size_t kFlag = 6;
  static constexpr size_t kSize = 8;
  static constexpr size_t kCount = 60;
};
static_assert(CampaignProgressRecord::kEntries +
                  CampaignMapEntry::kSize * CampaignMapEntry::kCount ==
              CampaignProgressRecord::kFlags);
static_assert(CampaignProgressRecord::kFlags + CampaignProgressRecord::kFlagCount ==
              CampaignProgressRecord::kSize);
static_assert(CampaignProgressRecord::kSize == kGameBlockSize[BLOCK_CAMPAIGN_PROGRESS]);

class CampaignProgress {
 public:
  CampaignProgress();

  int GetChapter() const;
  void SetChapter(int chapter);
  int GetMode() const;
  void SetMode(int mode);
  int32_t GetMoney() const;
  void SetMoney(int32_t money);

  // Entries below 60 are selected (1); any other answers 0 and keeps the selection.
  int SelectEntry(int entry);
  int GetSelectedEntry() const { return entry_index_; }
  int GetEntryChapter() const;
  void SetEntryChapter(int chapter);
  int GetEntryTurns() const;
  void SetEntryTurns(int turns);
  int GetEntryResult() const;
  void SetEntryResult(int result);
  int GetEntryFlag() const;
  void SetEntryFlag(int flag);

  // Flag byte i (0 to 254); other bytes read 0 and are not written.
  int GetFlag(int i) const;
  void SetFlag(int i, int value);

 private:
  int EntryWord(size_t off) const;
  void SetEntryWord(size_t off, int value);

  uint8_t* record_ = nullptr;
  uint8_t* entry_ = nullptr;
  uint16_t entry_index_ = 0;
};

int32_t GetCampaignMoney();
void SetCampaignMoney(int32_t money);
// The result of a stage entry (entry 0's for an entry of 60 or more).
int IsMapCleared(int entry);

// The turns of the campaign map entries of the chapter whose result is not 0.
int TurnsUsedInChapter(int chapter);
