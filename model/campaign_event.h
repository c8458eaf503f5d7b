// The campaign event table: block 11 (the data file camp.civ, or end.civ for the ending), 500
// events shown between operations followed by 500 conditions, condition e belonging to event e.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/game_blocks.h"

// Byte layout of one event; the table is a file format.
struct CampaignEventRecord {
  static constexpr size_t kMessageFlag = 0;
  static constexpr size_t kSpeaker = 2;  // corps + 1
  static constexpr size_t kText = 4;
  static constexpr size_t kTextLen = 512;
  static constexpr size_t kPicture = 516;
  static constexpr size_t kJoinFlag = 518;
  static constexpr size_t kJoiningCorps = 520;  // corps + 1
  static constexpr size_t kWeaponFlag = 522;
  static constexpr size_t kWeapons = 523;  // 4 weapon type ids + 1
  static constexpr size_t kTechFlag = 528;
  static constexpr size_t kTechs = 530;  // 6 technology ids, 0xFFFF = none
  static constexpr size_t kNext = 544;   // 0xFFFF = none
  static constexpr size_t kFlagToSet = 547;
  static constexpr size_t kFlagValue = 548;
  static constexpr size_t kSize = 552;
  static constexpr int kCount = 500;
  static constexpr int kTechPlaces = 6;
};

// Byte layout of one condition.
struct CampaignEventCondition {
  static constexpr size_t kTableStart = CampaignEventRecord::kSize * CampaignEventRecord::kCount;
  static constexpr size_t kRequiredMap = 2;
  static constexpr size_t kConditionValue = 4;
  static constexpr size_t kChapter = 6;
  static constexpr size_t kRequiredCorps = 10;  // 3 words, corps + 1, 0 = none
  static constexpr size_t kTrigger = 16;
  static constexpr size_t kDone = 18;
  static constexpr size_t kFlagNumber = 20;
  static constexpr size_t kSize = 22;
  static constexpr int kRequiredCorpsCount = 3;
};
static_assert(CampaignEventCondition::kTableStart +
                  CampaignEventCondition::kSize * CampaignEventRecord::kCount ==
              kGameBlockSize[BLOCK_CAMPAIGN_EVENT]);

class CampaignEvent {
 public:
  static constexpr int kNoNext = 0xFFFF;

  CampaignEvent();

  // Events 0 to 499 are selected (1); any other number (a chain link from the file) answers 0
  // and keeps the selection. The two select the event and its condition apart.
  int Attach(int event);
  int AttachCondition(int event);

  int GetMessageFlag() const;
  int GetSpeaker() const;
  // The message text with its length; it is not terminated in the record when it fills 512 bytes.
  std::string_view GetText() const;
  int GetPicture() const;
  int HasCommanderJoin() const;
  int GetJoiningCorps() const;
  int HasWeaponUnlock() const;
  int GetUnlockWeapon1() const { return EventU8(CampaignEventRecord::kWeapons); }
  int GetUnlockWeapon2() const { return EventU8(CampaignEventRecord::kWeapons + 1); }
  int GetUnlockWeapon3() const { return EventU8(CampaignEventRecord::kWeapons + 2); }
  int GetUnlockWeapon4() const { return EventU8(CampaignEventRecord::kWeapons + 3); }
  int HasTechGrant() const;
  // Technology 0 to 5; 0xFFFF (none) for other places.
  int GetTechId(int place) const;
  int GetNext() const;
  void SetNext(int event);
  int GetFlagToSet() const;
  int GetFlagValue() const;

  // The selected condition.
  int GetRequiredMap() const;
  int GetConditionValue() const;
  int GetChapter() const;
  int GetTrigger() const;
  int GetFlagNumber() const;
  // Required corps 0 to 2 (corps + 1, 0 = none); 0 for other places.
  int GetRequiredCorps(int i) const;
  int IsDone() const;
  void SetDone(int done);

  // Empties every condition (no corps required, not done) and every event's technologies;
  // texts, pictures and chains stay. Returns 1.
  static int ClearAll();

 private:
  int EventU8(size_t off) const;
  int EventU16(size_t off) const;
  int ConditionU16(size_t off) const;

  uint8_t* block_ = nullptr;
  uint8_t* event_ = nullptr;
  uint8_t* condition_ = nullptr;
};
