/*
 * Reads and writes the scenario block in place through two pointers, one to the header and one to
 * the selected event. The constructor selects event 0, SelectEvent moves the event pointer, and
 * the event accessors then work on that row until the next selection. Handles share the block's
 * data, but each has its own selection and its own buffers for the map name and base name. Without
 * a block both pointers stay null, so reads give a neutral value and writes do nothing. Scenario
 * flags are the exception: they go through CampaignProgress and not through this block.
 */
#include "model/scenario.h"

#include "core/field.h"
#include "model/campaign_progress.h"

using namespace model;

namespace {

// The events follow the header directly, so event 2 starts at 464 + 2 * 570 = 1604. The number is
// not checked here; callers must pass 0 to 99.
uint8_t* EventRow(uint8_t* block, int event) {
  return block + ScenarioHeader::kSize + static_cast<size_t>(event) * ScenarioEventRecord::kSize;
}

bool ValidSlot(int slot) { return slot >= 0 && slot < ScenarioHeader::kTechSlotCount; }

// Slot 3 starts at 304 + 3 * 4 = 316, with its taken flag there and its technology id two bytes
// on, at 318. Callers test ValidSlot first.
size_t SlotOffset(int slot) {
  return ScenarioHeader::kTechSlots + static_cast<size_t>(slot) * ScenarioHeader::kTechSlotSize;
}

}  // namespace

Scenario::Scenario() {
  header_ = GetScenarioBlock();
  if (header_) event_ = EventRow(header_, 0);
}

// The text is copied into the handle's buffer, so the pointer lives as long as the handle and a
// later call refreshes the same buffer. Without a block the buffer keeps its initial empty text.
const char* Scenario::GetMapName() {
  if (header_) CopyText(header_, ScenarioHeader::kMapName, ScenarioHeader::kMapNameLen, map_name_);
  return map_name_;
}

const char* Scenario::GetText() {
  if (header_)
    CopyText(header_, ScenarioHeader::kBaseName, ScenarioHeader::kBaseNameLen, base_name_);
  return base_name_;
}

void Scenario::SetText(std::string_view base_name) {
  if (header_)
    model::SetText(header_, ScenarioHeader::kBaseName, ScenarioHeader::kBaseNameLen, base_name);
}

MapMark Scenario::GetMapMark() const {
  if (header_ == nullptr) return {0, 0};
  return {GetS32(header_, ScenarioHeader::kMarkX), GetS32(header_, ScenarioHeader::kMarkY)};
}

int Scenario::GetTurnLimit() const {
  return header_ ? GetU8(header_, ScenarioHeader::kTurnLimit) : 0;
}
int Scenario::GetTurn() const { return header_ ? GetU8(header_, ScenarioHeader::kTurn) : 0; }
void Scenario::SetTurn(int turn) {
  // The turn is stored in one byte, so 256 would be stored as 0.
  if (header_) SetU8(header_, ScenarioHeader::kTurn, static_cast<uint8_t>(turn));
}
int Scenario::GetCurrentCountry() const {
  return header_ ? GetU8(header_, ScenarioHeader::kCurrentCountry) : 0;
}
void Scenario::SetCurrentCountry(int country) {
  if (header_) SetU8(header_, ScenarioHeader::kCurrentCountry, static_cast<uint8_t>(country));
}
int Scenario::GetFogOfWar() const {
  return header_ ? GetU8(header_, ScenarioHeader::kFogOfWar) : 0;
}

// The stored byte is a character, not a number. Any value other than a blank or the digit zero
// gives 1, and so does a missing block, so the answer is never 0.
int Scenario::GetUnitPictureSet() const {
  int c = header_ ? GetU8(header_, ScenarioHeader::kPictureSet) : 0;
  if (c == ' ') return 3;
  if (c == 0x30) return 2;
  return 1;
}

int Scenario::GetStageCode() const {
  return header_ ? GetU16(header_, ScenarioHeader::kStageCode) : 0;
}
int Scenario::GetTechBaseChance() const {
  return header_ ? GetU16(header_, ScenarioHeader::kTechBaseChance) : 0;
}

int Scenario::IsTechTaken(int slot) const {
  return (header_ && ValidSlot(slot)) ? GetU8(header_, SlotOffset(slot)) : 0;
}
void Scenario::SetTechTaken(int slot, int value) {
  if (header_ && ValidSlot(slot)) SetU8(header_, SlotOffset(slot), static_cast<uint8_t>(value));
}
int Scenario::GetTechId(int slot) const {
  // A bad slot answers 0xFFFF and not 0, because 0xFFFF is the mark Reset writes for an empty
  // slot.
  return (header_ && ValidSlot(slot)) ? GetU16(header_, SlotOffset(slot) + 2) : 0xFFFF;
}

// Works on the block itself, so handles that already exist see the change. Turn, texts, event
// conditions and done marks keep their values.
int Scenario::Reset() {
  uint8_t* block = GetScenarioBlock();
  if (block == nullptr) return 1;
  for (int s = 0; s < ScenarioHeader::kTechSlotCount; ++s) {
    SetU8(block, SlotOffset(s), 0);
    SetU16(block, SlotOffset(s) + 2, 0xFFFF);
  }
  SetU16(block, ScenarioHeader::kTechBaseChance, 0);
  for (int e = 0; e < ScenarioEventRecord::kCount; ++e) {
    uint8_t* ev = EventRow(block, e);
    // The link needs an explicit 255, since 0 would chain every event to event 0.
    SetU8(ev, ScenarioEventRecord::kNextEvent, kNoNextEvent);
    for (int p = 0; p < ScenarioEventRecord::kTechPlaces; ++p)
      SetU16(ev, ScenarioEventRecord::kTechs + 2 * p, 0xFFFF);
  }
  return 1;
}

// The range check also ends a chain: GetNextEvent gives 255 for no successor, which is outside 0
// to 99, so passing it on answers 0.
int Scenario::SelectEvent(int event) {
  if (header_ == nullptr || event < 0 || event >= ScenarioEventRecord::kCount) return 0;
  event_ = EventRow(header_, event);
  event_index_ = static_cast<uint8_t>(event);
  return 1;
}

int Scenario::EventU8(size_t off) const { return event_ ? GetU8(event_, off) : 0; }

int Scenario::GetEventTurn() const { return EventU8(ScenarioEventRecord::kTurn); }
int Scenario::GetEventTiming() const { return EventU8(ScenarioEventRecord::kTiming); }
int Scenario::GetEventTrigger() const { return EventU8(ScenarioEventRecord::kTrigger); }
int Scenario::GetEventCountryA() const { return EventU8(ScenarioEventRecord::kCountryA); }
// The byte is returned as stored, corps + 1, so corps 4 reads as 5 and the caller must subtract 1.
// GetEventCorpsB does the same.
int Scenario::GetEventCorpsA() const { return EventU8(ScenarioEventRecord::kCorpsA); }
int Scenario::GetEventCountryB() const { return EventU8(ScenarioEventRecord::kCountryB); }
int Scenario::GetEventCorpsB() const { return EventU8(ScenarioEventRecord::kCorpsB); }
int Scenario::GetEventHex() const { return event_ ? GetU16(event_, ScenarioEventRecord::kHex) : 0; }
int Scenario::GetEventFlag() const { return EventU8(ScenarioEventRecord::kFlagToTest); }
int Scenario::IsEventDone() const { return EventU8(ScenarioEventRecord::kDone); }
void Scenario::SetEventDone(int done) {
  if (event_) SetU8(event_, ScenarioEventRecord::kDone, static_cast<uint8_t>(done));
}
int Scenario::GetDismissEffect() const { return EventU8(ScenarioEventRecord::kDismissEffect); }
int Scenario::GetDismissCountry() const { return EventU8(ScenarioEventRecord::kDismissCountry); }
int Scenario::GetDismissCorps() const { return EventU8(ScenarioEventRecord::kDismissCorps); }
int Scenario::GetMessageEffect() const { return EventU8(ScenarioEventRecord::kMessageEffect); }
int Scenario::GetMessageSpeaker() const { return EventU8(ScenarioEventRecord::kMessageSpeaker); }
int Scenario::GetEventPicture() const {
  return event_ ? GetU16(event_, ScenarioEventRecord::kPicture) : 0;
}

std::string_view Scenario::GetEventText() const {
  if (event_ == nullptr) return {};
  return model::GetText(event_, ScenarioEventRecord::kText, ScenarioEventRecord::kTextLen);
}

int Scenario::GetWeaponEffect() const { return EventU8(ScenarioEventRecord::kWeaponEffect); }
int Scenario::GetJoinEffect() const { return EventU8(ScenarioEventRecord::kJoinEffect); }
int Scenario::GetJoinKind() const { return EventU8(ScenarioEventRecord::kJoinKind); }
int Scenario::GetJoinCorps() const { return EventU8(ScenarioEventRecord::kJoinCorps); }
int Scenario::GetTechEffect() const { return EventU8(ScenarioEventRecord::kTechEffect); }

int Scenario::GetEffectTech(int place) const {
  if (event_ == nullptr || place < 0 || place >= ScenarioEventRecord::kTechPlaces) return 0xFFFF;
  return GetU16(event_, ScenarioEventRecord::kTechs + 2 * static_cast<size_t>(place));
}

int Scenario::GetNextEvent() const {
  // Falls back to 255 where most event getters give 0, because 0 is a valid event number.
  return event_ ? GetU8(event_, ScenarioEventRecord::kNextEvent) : kNoNextEvent;
}
void Scenario::SetNextEvent(int event) {
  // Narrowing to a byte turns -1 into 255, which reads back as no next event; 300 would become 44.
  if (event_) SetU8(event_, ScenarioEventRecord::kNextEvent, static_cast<uint8_t>(event));
}
int Scenario::GetFlagToSet() const { return EventU8(ScenarioEventRecord::kFlagToSet); }
int Scenario::GetFlagValue() const { return EventU8(ScenarioEventRecord::kFlagValue); }

// Flags count from 1 in the events but from 0 in the campaign progress, so flag 1 is stored at
// index 0 and flag 255 at 254. Flag 0 stands for no flag and must be caught before the
// subtraction.
int Scenario::IsFlagSet(int flag) const {
  if (flag == 0) return 0;
  return CampaignProgress().GetFlag(flag - 1);
}

int Scenario::SetFlag(int flag, int value) {
  if (flag != 0) CampaignProgress().SetFlag(flag - 1, value);
  return 0;
}
