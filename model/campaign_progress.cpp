/*
 * Reads and writes the campaign's overall state in its shared block: chapter, mode, money, stage
 * entries and scenario flags. A CampaignProgress handle holds no copy, so short-lived handles, as
 * the free functions here use, see and change the same data. The entry getters and setters act on
 * the entry chosen last with SelectEntry, which is entry 0 in a new handle.
 */
#include "model/campaign_progress.h"

#include "core/field.h"

using namespace model;

CampaignProgress::CampaignProgress() {
  record_ = GetCampaignProgressBlock();
  if (record_) entry_ = record_ + CampaignProgressRecord::kEntries;
}

int CampaignProgress::GetChapter() const {
  return record_ ? GetU8(record_, CampaignProgressRecord::kChapter) : 0;
}
void CampaignProgress::SetChapter(int chapter) {
  if (record_) SetU8(record_, CampaignProgressRecord::kChapter, static_cast<uint8_t>(chapter));
}
int CampaignProgress::GetMode() const {
  return record_ ? GetU8(record_, CampaignProgressRecord::kMode) : 0;
}
void CampaignProgress::SetMode(int mode) {
  if (record_) SetU8(record_, CampaignProgressRecord::kMode, static_cast<uint8_t>(mode));
}
int32_t CampaignProgress::GetMoney() const {
  return record_ ? GetS32(record_, CampaignProgressRecord::kMoney) : 0;
}
void CampaignProgress::SetMoney(int32_t money) {
  if (record_) SetS32(record_, CampaignProgressRecord::kMoney, money);
}

// Pointer and index change together and only after the checks. Entry 3, for example, lies at 8 + 3
// * 8 = 32.
int CampaignProgress::SelectEntry(int entry) {
  if (record_ == nullptr || entry < 0 || entry >= static_cast<int>(CampaignMapEntry::kCount))
    return 0;
  entry_index_ = static_cast<uint16_t>(entry);
  entry_ = record_ + CampaignProgressRecord::kEntries +
           static_cast<size_t>(entry) * CampaignMapEntry::kSize;
  return 1;
}

int CampaignProgress::EntryWord(size_t off) const { return entry_ ? GetU16(entry_, off) : 0; }
// Values are cut to 16 bits, so turns, results and flags above 65535 lose their upper part.
void CampaignProgress::SetEntryWord(size_t off, int value) {
  if (entry_) SetU16(entry_, off, static_cast<uint16_t>(value));
}

int CampaignProgress::GetEntryChapter() const { return EntryWord(CampaignMapEntry::kChapter); }
void CampaignProgress::SetEntryChapter(int chapter) {
  SetEntryWord(CampaignMapEntry::kChapter, chapter);
}
int CampaignProgress::GetEntryTurns() const { return EntryWord(CampaignMapEntry::kTurns); }
void CampaignProgress::SetEntryTurns(int turns) { SetEntryWord(CampaignMapEntry::kTurns, turns); }
int CampaignProgress::GetEntryResult() const { return EntryWord(CampaignMapEntry::kResult); }
void CampaignProgress::SetEntryResult(int result) {
  SetEntryWord(CampaignMapEntry::kResult, result);
}
int CampaignProgress::GetEntryFlag() const { return EntryWord(CampaignMapEntry::kFlag); }
void CampaignProgress::SetEntryFlag(int flag) { SetEntryWord(CampaignMapEntry::kFlag, flag); }

// The argument is a byte index, one less than the flag number: flag 1 is read with i = 0 and flag
// 255 with i = 254.
int CampaignProgress::GetFlag(int i) const {
  if (record_ == nullptr || i < 0 || i >= static_cast<int>(CampaignProgressRecord::kFlagCount))
    return 0;
  return GetU8(record_, CampaignProgressRecord::kFlags + i);
}
void CampaignProgress::SetFlag(int i, int value) {
  if (record_ == nullptr || i < 0 || i >= static_cast<int>(CampaignProgressRecord::kFlagCount))
    return;
  SetU8(record_, CampaignProgressRecord::kFlags + i, static_cast<uint8_t>(value));
}

int32_t GetCampaignMoney() { return CampaignProgress().GetMoney(); }
void SetCampaignMoney(int32_t money) { CampaignProgress().SetMoney(money); }

// Returns the stored result word unchanged, so test it against 0 rather than against 1.
int IsMapCleared(int entry) {
  CampaignProgress progress;
  progress.SelectEntry(entry);
  return progress.GetEntryResult();
}

// Entries without a result add nothing, even when turns are recorded. If chapter 2 has one entry
// with 12 turns and result 1 and another with 8 turns and result 0, the answer is 12. Without a
// block every entry reads 0 and so does the sum.
int TurnsUsedInChapter(int chapter) {
  CampaignProgress p;
  int turns = 0;
  for (int e = 0; e < static_cast<int>(CampaignMapEntry::kCount); ++e) {
    p.SelectEntry(e);
    if (p.GetEntryChapter() == chapter && p.GetEntryResult() != 0) turns += p.GetEntryTurns();
  }
  return turns;
}
