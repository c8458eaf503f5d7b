// The operation being played: block 10, a header (map name, picture base name, mark on the
// campaign map, turn limit, turn and current country, fog of war, troop picture set, stage code,
// the technologies hidden on the map) followed by 100 scenario events with their conditions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/game_blocks.h"

// Byte layout of the header; it is a file format.
struct ScenarioHeader {
  static constexpr size_t kMapName = 0;
  static constexpr size_t kMapNameLen = 24;
  static constexpr size_t kBaseName = 24;
  static constexpr size_t kBaseNameLen = 260;
  static constexpr size_t kMarkX = 284;
  static constexpr size_t kMarkY = 288;
  static constexpr size_t kTurnLimit = 292;
  static constexpr size_t kTurn = 293;
  static constexpr size_t kCurrentCountry = 294;
  static constexpr size_t kFogOfWar = 296;
  static constexpr size_t kPictureSet = 297;
  static constexpr size_t kStageCode = 300;
  static constexpr size_t kTechBaseChance = 302;
  static constexpr size_t kTechSlots = 304;  // 40 slots: taken flag, reserved, technology id
  static constexpr size_t kTechSlotSize = 4;
  static constexpr int kTechSlotCount = 40;
  static constexpr size_t kSize = 464;
};
static_assert(ScenarioHeader::kTechSlots +
                  ScenarioHeader::kTechSlotSize * ScenarioHeader::kTechSlotCount ==
              ScenarioHeader::kSize);

// Byte layout of one scenario event.
struct ScenarioEventRecord {
  static constexpr size_t kTurn = 0;
  static constexpr size_t kTiming = 1;
  static constexpr size_t kCountryA = 2;
  static constexpr size_t kCorpsA = 3;  // corps + 1
  static constexpr size_t kCountryB = 4;
  static constexpr size_t kCorpsB = 5;  // corps + 1
  static constexpr size_t kTrigger = 6;
  static constexpr size_t kHex = 10;
  static constexpr size_t kFlagToTest = 12;
  static constexpr size_t kDone = 13;
  static constexpr size_t kDismissEffect = 14;
  static constexpr size_t kDismissCountry = 15;
  static constexpr size_t kDismissCorps = 16;
  static constexpr size_t kMessageEffect = 17;
  static constexpr size_t kMessageSpeaker = 18;
  static constexpr size_t kText = 23;
  static constexpr size_t kTextLen = 513;
  static constexpr size_t kWeaponEffect = 536;
  static constexpr size_t kWeapons = 537;  // 4 weapon type ids + 1
  static constexpr size_t kJoinEffect = 541;
  static constexpr size_t kJoinCorps = 542;
  static constexpr size_t kJoinKind = 543;
  static constexpr size_t kTechEffect = 544;
  static constexpr size_t kPicture = 545;
  static constexpr size_t kTechs = 551;      // 6 technology ids, 0xFFFF = none
  static constexpr size_t kNextEvent = 563;  // 255 = none
  static constexpr size_t kFlagToSet = 565;
  static constexpr size_t kFlagValue = 566;
  static constexpr size_t kSize = 570;
  static constexpr int kCount = 100;
  static constexpr int kTechPlaces = 6;
};
static_assert(ScenarioHeader::kSize + ScenarioEventRecord::kSize * ScenarioEventRecord::kCount ==
              kGameBlockSize[BLOCK_SCENARIO]);

struct MapMark {
  int32_t x;
  int32_t y;
};

class Scenario {
 public:
  static constexpr int kNoNextEvent = 255;

  Scenario();

  // Header.
  const char* GetMapName();
  // The file base name of the map (its pictures add ".bml" or ".bms"), terminated.
  const char* GetText();
  void SetText(std::string_view base_name);
  MapMark GetMapMark() const;
  int GetTurnLimit() const;
  int GetTurn() const;
  void SetTurn(int turn);
  int GetCurrentCountry() const;
  void SetCurrentCountry(int country);
  int GetFogOfWar() const;
  // The troop sprite sheets: 2 for the digit zero, 3 for a blank, otherwise 1.
  int GetUnitPictureSet() const;
  int GetStageCode() const;
  int GetTechBaseChance() const;
  int GetTechSlotCount() const { return ScenarioHeader::kTechSlotCount; }
  // Slots 0 to 39; another slot reads as an empty slot and is not written.
  int IsTechTaken(int slot) const;
  void SetTechTaken(int slot, int value);
  int GetTechId(int slot) const;
  // Empties the technology slots and the event chains and technologies. Returns 1.
  static int Reset();

  // Events. Events 0 to 99 are selected (1); any other number answers 0 and keeps the
  // selection (a chain link comes from the map file).
  int SelectEvent(int event);
  int GetSelectedEvent() const { return event_index_; }
  int GetEventTurn() const;
  int GetEventTiming() const;
  int GetEventTrigger() const;
  int GetEventCountryA() const;
  int GetEventCorpsA() const;
  int GetEventCountryB() const;
  int GetEventCorpsB() const;
  int GetEventHex() const;
  int GetEventFlag() const;
  int IsEventDone() const;
  void SetEventDone(int done);
  int GetDismissEffect() const;
  int GetDismissCountry() const;
  int GetDismissCorps() const;
  int GetMessageEffect() const;
  int GetMessageSpeaker() const;
  int GetEventPicture() const;
  // The message text with its length; it is not terminated in the record when it fills 513 bytes.
  std::string_view GetEventText() const;
  int GetWeaponEffect() const;
  int GetEffectWeapon1() const { return EventU8(ScenarioEventRecord::kWeapons); }
  int GetEffectWeapon2() const { return EventU8(ScenarioEventRecord::kWeapons + 1); }
  int GetEffectWeapon3() const { return EventU8(ScenarioEventRecord::kWeapons + 2); }
  int GetEffectWeapon4() const { return EventU8(ScenarioEventRecord::kWeapons + 3); }
  int GetJoinEffect() const;
  int GetJoinKind() const;
  int GetJoinCorps() const;
  int GetTechEffect() const;
  // Technology 0 to 5 of the event; 0xFFFF (none) for other places.
  int GetEffectTech(int place) const;
  int GetNextEvent() const;
  void SetNextEvent(int event);
  int GetFlagToSet() const;
  int GetFlagValue() const;

  // Scenario flags 1 to 255, kept in the campaign progress. Flag 0 is never set.
  int IsFlagSet(int flag) const;
  // Stores the value (flag 0 changes nothing). Answers 0 whatever happened, as the events'
  // runner expects.
  int SetFlag(int flag, int value);

 private:
  int EventU8(size_t off) const;

  uint8_t* header_ = nullptr;
  uint8_t* event_ = nullptr;
  uint8_t event_index_ = 0;
  char map_name_[ScenarioHeader::kMapNameLen + 1] = {};
  char base_name_[ScenarioHeader::kBaseNameLen + 1] = {};
};
