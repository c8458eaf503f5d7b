// Map hexes: 48 × 48 cells, of which the top-left 40 × 40 are played. Each hex has a content
// cell in block 2 (terrain, building, the troop standing there, sight; saved with the map) and a
// display cell in block 3 (order marks, trails, combat effects; never saved).
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/game_blocks.h"

// Byte layout of one content cell; the cells are a file format.
struct MapHexRecord {
  static constexpr size_t kTerrain = 0;
  static constexpr size_t kBuildingKind = 1;   // 255 = no building
  static constexpr size_t kOwner = 2;          // 6 = none
  static constexpr size_t kBuildingIndex = 3;  // 255 = none
  static constexpr size_t kTroop = 4;          // 0xFFFF = none
  static constexpr size_t kTroopWeapon = 6;
  static constexpr size_t kTroopStatus = 8;
  static constexpr size_t kTroopCountry = 10;
  static constexpr size_t kTroopStrength = 11;
  static constexpr size_t kSightBits = 12;
  static constexpr size_t kTroopFacing = 13;
  static constexpr size_t kIdleCounter = 14;
  static constexpr size_t kSize = 16;
};

// Byte layout of one display cell.
struct MapHexDisplayRecord {
  static constexpr size_t kMarks = 0;  // 16 bits
  static constexpr size_t kAirTrail = 2;
  static constexpr size_t kLandTrail = 3;
  static constexpr size_t kSeaTrail = 4;
  static constexpr size_t kUnderseaTrail = 5;
  static constexpr size_t kMoveTrail = 6;
  static constexpr size_t kCombatMarks = 7;
  static constexpr size_t kEffect = 8;
  static constexpr size_t kEffectFrame = 9;
  static constexpr size_t kDamageMark = 10;
  static constexpr size_t kDestroyedMark = 11;
  static constexpr size_t kFlashKind = 12;
  static constexpr size_t kFlashFrame = 13;
  static constexpr size_t kSize = 16;
};

constexpr int kMapGridSize = 48;  // cells per row and per column
constexpr int kMapHexCount = kMapGridSize * kMapGridSize;
static_assert(MapHexRecord::kSize * kMapHexCount == kGameBlockSize[BLOCK_MAP_HEX]);
static_assert(MapHexDisplayRecord::kSize * kMapHexCount == kGameBlockSize[BLOCK_MAP_HEX_DISPLAY]);

// Sight bits of the content cell.
constexpr uint8_t SIGHT_STEALTH = 0x20;    // a stealth troop stands here
constexpr uint8_t SIGHT_SUBMERGED = 0x40;  // a submerged troop stands here
constexpr uint8_t SIGHT_MOVE_SEEN = 0x80;  // seen during the move in progress

// Mark bits of the display cell.
constexpr uint16_t MARK_REACH = 0x0001;
constexpr uint16_t MARK_BOARD = 0x0002;
constexpr uint16_t MARK_ATTACK = 0x0004;
constexpr uint16_t MARK_CAPTURE = 0x0008;
constexpr uint16_t MARK_SUPPLY = 0x0010;
constexpr uint16_t MARK_TARGET_CODE = 0x00E0;  // a 3-bit value kept in place
constexpr uint16_t MARK_BLOCKED = 0x0100;
constexpr uint16_t MARK_SKILL_TARGET = 0x0200;
constexpr uint16_t MARK_MULTI_TARGET = 0x0400;
constexpr uint16_t MARK_HIGHLIGHT = 0x0800;
constexpr uint16_t MARK_HOVER = 0x1000;

// The width and the height of the playable map in hexes (40 on every map).
int GetMapSize();

class MapHex {
 public:
  MapHex();
  explicit MapHex(int index);

  // Index y × 48 + x below 2304: both cells attach and 1 is answered; otherwise 0 and the handle
  // stays as it was.
  int Attach(int index);
  // A packed position (x low byte, y high byte); x or y of 48 or more is refused (0xFFFF too).
  int AttachPos(uint16_t position);
  static int IsValidIndex(int index) { return index >= 0 && index < kMapHexCount; }

  // Content cell (setters answer 1).
  int GetTerrain() const;
  int SetTerrain(int terrain);
  int GetBuildingKind() const;
  int SetBuildingKind(int kind);
  int GetOwner() const;
  int SetOwner(int country);
  int GetBuildingIndex() const;
  int SetBuildingIndex(int building);
  uint16_t GetTroop() const;
  int SetTroop(uint16_t troop);
  uint16_t GetTroopWeapon() const;
  int SetTroopWeapon(uint16_t weapon);
  uint16_t GetTroopStatus() const;
  int AddTroopStatus(int bits);
  int ClearTroopStatus();
  int GetTroopCountry() const;
  int SetTroopCountry(int country);
  int SetTroopStrength(int strength);
  int GetSightBits() const;
  int AddSightBits(int bits);
  int RemoveSightBits(int bits);
  int ClearSightBits();
  int GetTroopFacing() const;
  int SetTroopFacing(int facing);
  int GetIdleCounter() const;
  int SetIdleCounter(int counter);
  // The terrain type, or 21 to 25 for a headquarters, city, radar base, airport or port.
  int GetTerrainClass() const;

  // Display cell: the mark queries answer the bit itself.
  void SetReachMark() { SetMark(MARK_REACH); }
  void ClearReachMark() { ClearMark(MARK_REACH); }
  int HasReachMark() const { return Marks() & MARK_REACH; }
  void SetBoardMark() { SetMark(MARK_BOARD); }
  void ClearBoardMark() { ClearMark(MARK_BOARD); }
  int HasBoardMark() const { return Marks() & MARK_BOARD; }
  void SetAttackMark() { SetMark(MARK_ATTACK); }
  void ClearAttackMark() { ClearMark(MARK_ATTACK); }
  int HasAttackMark() const { return Marks() & MARK_ATTACK; }
  void SetCaptureMark() { SetMark(MARK_CAPTURE); }
  void ClearCaptureMark() { ClearMark(MARK_CAPTURE); }
  int HasCaptureMark() const { return Marks() & MARK_CAPTURE; }
  void SetSupplyMark() { SetMark(MARK_SUPPLY); }
  void ClearSupplyMark() { ClearMark(MARK_SUPPLY); }
  int HasSupplyMark() const { return Marks() & MARK_SUPPLY; }
  void SetBlockedMark() { SetMark(MARK_BLOCKED); }
  void ClearBlockedMark() { ClearMark(MARK_BLOCKED); }
  int HasBlockedMark() const { return Marks() & MARK_BLOCKED; }
  void SetSkillTargetMark() { SetMark(MARK_SKILL_TARGET); }
  void ClearSkillTargetMark() { ClearMark(MARK_SKILL_TARGET); }
  int HasSkillTargetMark() const { return Marks() & MARK_SKILL_TARGET; }
  void SetMultiTargetMark() { SetMark(MARK_MULTI_TARGET); }
  void ClearMultiTargetMark() { ClearMark(MARK_MULTI_TARGET); }
  int HasMultiTargetMark() const { return Marks() & MARK_MULTI_TARGET; }
  void SetHighlightMark() { SetMark(MARK_HIGHLIGHT); }
  void ClearHighlightMark() { ClearMark(MARK_HIGHLIGHT); }
  int HasHighlightMark() const { return Marks() & MARK_HIGHLIGHT; }
  void SetHoverMark() { SetMark(MARK_HOVER); }
  void ClearHoverMark() { ClearMark(MARK_HOVER); }
  int HasHoverMark() const { return Marks() & MARK_HOVER; }
  // The target code stays in bits 5 to 7 as stored (values 0x20, 0x40 ... 0xE0).
  void SetTargetCode(int value);
  int GetTargetCode() const { return Marks() & MARK_TARGET_CODE; }
  void ClearTargetCode() { ClearMark(MARK_TARGET_CODE); }
  void ClearDisplayFlags();

  int GetAirTrail() const;
  void ClearAirTrail();
  int GetLandTrail() const;
  void ClearLandTrail();
  int GetSeaTrail() const;
  void ClearSeaTrail();
  int GetUnderseaTrail() const;
  void ClearUnderseaTrail();
  // ORs the bits into the trail of the troop's category; nothing for no troop or an empty row.
  void AddTrail(uint16_t troop, int bits);
  void AddMoveTrail(int bits);
  void ClearMoveTrail();
  int GetMoveTrail() const;
  void AddCombatMarks(int bits);
  void ClearCombatMarks();
  int GetCombatMarks() const;
  void SetEffect(int effect);
  int GetEffect() const;
  void SetEffectFrame(int frame);
  int GetEffectFrame() const;
  void SetDamageMark(int mark);
  int GetDamageMark() const;
  void SetDestroyedMark(int mark);
  int GetDestroyedMark() const;
  void SetFlashKind(int kind);
  int GetFlashKind() const;
  void SetFlashFrame(int frame);
  int GetFlashFrame() const;
  void NextFlashFrame();

  // Resets the whole grid (idle counters, move trails and effect frames stay); returns 1.
  static int ClearAll();

 private:
  uint16_t Marks() const;
  void SetMark(uint16_t bits);
  void ClearMark(uint16_t bits);
  int SetCell(size_t off, int value);
  void SetDisplay(size_t off, int value);
  int Display(size_t off) const;

  uint16_t index_ = 0;
  uint8_t* cell_ = nullptr;     // content cell, block 2
  uint8_t* display_ = nullptr;  // display cell, block 3
};
