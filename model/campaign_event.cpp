/*
 * Gives access to the campaign events and their conditions through one handle with two separate
 * selections. Both start at row 0, and Attach moves only the event while AttachCondition moves
 * only the condition, so code that needs both for event e must call both. Getters read straight
 * from the block and fall back to a neutral value when there is none. SetNext, SetDone and
 * ClearAll write to the same block, so their changes are seen by every other handle.
 */
#include "model/campaign_event.h"

#include "core/field.h"

using namespace model;

namespace {

uint8_t* EventRow(uint8_t* block, int e) {
  return block + static_cast<size_t>(e) * CampaignEventRecord::kSize;
}
// The conditions start after all the events, at 500 * 552 = 276000; condition 2 is therefore at
// 276000 + 2 * 22 = 276044.
uint8_t* ConditionRow(uint8_t* block, int e) {
  return block + CampaignEventCondition::kTableStart +
         static_cast<size_t>(e) * CampaignEventCondition::kSize;
}
bool ValidEvent(int e) { return e >= 0 && e < CampaignEventRecord::kCount; }

}  // namespace

// The block pointer is taken once and kept. A handle built while there is no block refuses every
// later Attach.
CampaignEvent::CampaignEvent() {
  block_ = GetCampaignEventBlock();
  if (block_) {
    event_ = EventRow(block_, 0);
    condition_ = ConditionRow(block_, 0);
  }
}

// Check the answer before reading: after a refusal the getters still describe the event selected
// earlier.
int CampaignEvent::Attach(int event) {
  if (block_ == nullptr || !ValidEvent(event)) return 0;
  event_ = EventRow(block_, event);
  return 1;
}

int CampaignEvent::AttachCondition(int event) {
  if (block_ == nullptr || !ValidEvent(event)) return 0;
  condition_ = ConditionRow(block_, event);
  return 1;
}

int CampaignEvent::EventU8(size_t off) const { return event_ ? GetU8(event_, off) : 0; }
int CampaignEvent::EventU16(size_t off) const { return event_ ? GetU16(event_, off) : 0; }
int CampaignEvent::ConditionU16(size_t off) const {
  return condition_ ? GetU16(condition_, off) : 0;
}

int CampaignEvent::GetMessageFlag() const { return EventU16(CampaignEventRecord::kMessageFlag); }
int CampaignEvent::GetSpeaker() const { return EventU16(CampaignEventRecord::kSpeaker); }
// The namespace must be written out, because inside the class the plain name GetText finds this
// member instead.
std::string_view CampaignEvent::GetText() const {
  if (event_ == nullptr) return {};
  return model::GetText(event_, CampaignEventRecord::kText, CampaignEventRecord::kTextLen);
}
int CampaignEvent::GetPicture() const { return EventU16(CampaignEventRecord::kPicture); }
int CampaignEvent::HasCommanderJoin() const { return EventU16(CampaignEventRecord::kJoinFlag); }
int CampaignEvent::GetJoiningCorps() const { return EventU16(CampaignEventRecord::kJoiningCorps); }
int CampaignEvent::HasWeaponUnlock() const { return EventU8(CampaignEventRecord::kWeaponFlag); }
int CampaignEvent::HasTechGrant() const { return EventU16(CampaignEventRecord::kTechFlag); }

// Returns 0xFFFF rather than 0 on failure, since 0 is a usable technology number.
int CampaignEvent::GetTechId(int place) const {
  if (event_ == nullptr || place < 0 || place >= CampaignEventRecord::kTechPlaces) return 0xFFFF;
  return GetU16(event_, CampaignEventRecord::kTechs + 2 * static_cast<size_t>(place));
}

// Without a block this answers kNoNext, not 0: event 0 exists, and a caller following the chain
// would go on to it.
int CampaignEvent::GetNext() const {
  return event_ ? GetU16(event_, CampaignEventRecord::kNext) : kNoNext;
}
// The number is cut to 16 bits, so -1 is stored as 0xFFFF and ends the chain.
void CampaignEvent::SetNext(int event) {
  if (event_) SetU16(event_, CampaignEventRecord::kNext, static_cast<uint16_t>(event));
}
int CampaignEvent::GetFlagToSet() const { return EventU8(CampaignEventRecord::kFlagToSet); }
int CampaignEvent::GetFlagValue() const { return EventU8(CampaignEventRecord::kFlagValue); }

int CampaignEvent::GetRequiredMap() const {
  return ConditionU16(CampaignEventCondition::kRequiredMap);
}
int CampaignEvent::GetConditionValue() const {
  return ConditionU16(CampaignEventCondition::kConditionValue);
}
int CampaignEvent::GetChapter() const { return ConditionU16(CampaignEventCondition::kChapter); }
int CampaignEvent::GetTrigger() const { return ConditionU16(CampaignEventCondition::kTrigger); }
int CampaignEvent::GetFlagNumber() const {
  return condition_ ? GetU8(condition_, CampaignEventCondition::kFlagNumber) : 0;
}

// The range check matters because the words that follow belong to other fields: place 3 would read
// offset 10 + 6 = 16, the trigger.
int CampaignEvent::GetRequiredCorps(int i) const {
  if (i < 0 || i >= CampaignEventCondition::kRequiredCorpsCount) return 0;
  return ConditionU16(CampaignEventCondition::kRequiredCorps + 2 * static_cast<size_t>(i));
}

int CampaignEvent::IsDone() const { return ConditionU16(CampaignEventCondition::kDone); }
void CampaignEvent::SetDone(int done) {
  if (condition_) SetU16(condition_, CampaignEventCondition::kDone, static_cast<uint16_t>(done));
}

int CampaignEvent::ClearAll() {
  uint8_t* block = GetCampaignEventBlock();
  if (block == nullptr) return 1;
  for (int e = 0; e < CampaignEventRecord::kCount; ++e) {
    uint8_t* c = ConditionRow(block, e);
    // Clears the words at offsets 0, 2, 4, 6 and 8, which include the map, condition value and
    // chapter.
    for (size_t w = 0; w <= 8; w += 2) SetU16(c, w, 0);
    // Required corps hold corps + 1 with 0 for none, so a cleared condition requires no corps.
    for (int i = 0; i < CampaignEventCondition::kRequiredCorpsCount; ++i) {
      SetU16(c, CampaignEventCondition::kRequiredCorps + 2 * i, 0);
    }
    SetU16(c, CampaignEventCondition::kTrigger, 0);
    SetU16(c, CampaignEventCondition::kDone, 0);
    // Technologies are emptied with 0xFFFF, since a zero would name technology 0.
    uint8_t* ev = EventRow(block, e);
    for (int p = 0; p < CampaignEventRecord::kTechPlaces; ++p)
      SetU16(ev, CampaignEventRecord::kTechs + 2 * p, 0xFFFF);
  }
  return 1;
}
