// The 23 fixed-size game-data blocks: all game state lives in them for the whole run.
// They are obtained and zeroed once by the holder `GameBlocks`, made first thing at start-up.
#pragma once

#include <cstddef>
#include <cstdint>

enum GameBlockId : int {
  BLOCK_BUILDING_KIND = 0,
  BLOCK_BUILDING = 1,
  BLOCK_MAP_HEX = 2,
  BLOCK_MAP_HEX_DISPLAY = 3,
  BLOCK_TECHNOLOGY = 4,
  BLOCK_MODIFIED_WEAPON = 5,
  BLOCK_WEAPON = 6,
  BLOCK_TROOP = 7,
  BLOCK_COUNTRY = 8,
  BLOCK_TURN_STATS = 9,
  BLOCK_SCENARIO = 10,
  BLOCK_CAMPAIGN_EVENT = 11,
  BLOCK_COMMANDER = 12,
  BLOCK_CORPS = 13,
  BLOCK_CAMPAIGN_PROGRESS = 14,
  BLOCK_CAMPAIGN_CARRY_OVER = 15,
  BLOCK_OPTIONS = 16,
  BLOCK_GAME_IMAGE = 17,
  BLOCK_ATTACK_FORECAST = 18,
  BLOCK_SETTINGS = 19,
  BLOCK_BACKUP_IMAGE = 20,
  BLOCK_SKILL = 21,
  BLOCK_SITUATION_TALK = 22,
  GAME_BLOCK_COUNT = 23,
};

// Sizes in bytes. The records inside are file formats; each record's own header checks that its
// rows fill its block exactly.
constexpr size_t kGameBlockSize[GAME_BLOCK_COUNT] = {
    40,      // 0: 5 building kinds of 8 bytes
    9600,    // 1: 200 buildings of 48 bytes
    36864,   // 2: 48 x 48 hexes of 16 bytes
    36864,   // 3: 48 x 48 hex display cells of 16 bytes
    40960,   // 4: 1024 technologies of 40 bytes
    4800,    // 5: 100 modified weapons of 48 bytes
    364200,  // 6: 600 weapons of 607 bytes
    74400,   // 7: 1200 troops of 62 bytes
    726,     // 8: 6 countries of 121 bytes
    28000,   // 9: 5 countries x 100 turns of 56 bytes
    57464,   // 10: scenario header of 464 bytes, 100 events of 570 bytes
    287000,  // 11: 500 campaign events of 552 bytes, 500 conditions of 22 bytes
    48840,   // 12: 60 commanders of 814 bytes
    3720,    // 13: 60 corps of 62 bytes
    743,     // 14: campaign progress
    81447,   // 15: campaign carry-over store
    30,      // 16: options
    626836,  // 17: the game image
    18432,   // 18: 48 x 48 attack forecast cells of 8 bytes
    4808,    // 19: settings (the version text has 20 bytes, so "Version 1.01 R0.1" fits)
    626836,  // 20: the backup game image
    21200,   // 21: 200 special skills of 106 bytes
    78600,   // 22: 300 situation-talk rows of 262 bytes
};

// The holder: constructing it obtains and zeroes every block; destroying it gives them back.
class GameBlocks {
 public:
  GameBlocks();
  ~GameBlocks();
  GameBlocks(const GameBlocks&) = delete;
  GameBlocks& operator=(const GameBlocks&) = delete;

  int Allocate();
  int IsAllocated() const { return allocated_; }

 private:
  int allocated_ = 0;
};

void FreeGameBlocks();
// Zeroes every block but the options (16) and the settings (19). The whole pages of a block are
// given back to the system, which makes them anew as zeros when they are next touched, except in
// the blocks whose bit (1 << GameBlockId) is set in `refilled`: the caller writes those again at
// once, so their pages are zeroed where they are instead of being given back and made again.
void ClearGameBlocks(uint32_t refilled = 0);
// The bit of a block in the set that ClearGameBlocks keeps in place.
constexpr uint32_t GameBlockBit(GameBlockId id) { return uint32_t{1} << id; }
// Memory that is never null: when the heap is exhausted the program ends after its message.
void* AllocOrExit(size_t bytes);

// The start of a block, or null while the blocks are not held.
uint8_t* GetGameBlock(GameBlockId id);
inline size_t GetGameBlockSize(GameBlockId id) { return kGameBlockSize[id]; }

uint8_t* GetBuildingKindBlock();
uint8_t* GetBuildingBlock();
uint8_t* GetMapHexBlock();
uint8_t* GetMapHexDisplayBlock();
uint8_t* GetTechnologyBlock();
uint8_t* GetModifiedWeaponBlock();
uint8_t* GetWeaponBlock();
uint8_t* GetTroopBlock();
uint8_t* GetCountryBlock();
uint8_t* GetTurnStatsBlock();
uint8_t* GetScenarioBlock();
uint8_t* GetCampaignEventBlock();
uint8_t* GetCommanderBlock();
uint8_t* GetCorpsBlock();
uint8_t* GetCampaignProgressBlock();
uint8_t* GetCampaignCarryOverBlock();
uint8_t* GetOptionsBlock();
uint8_t* GetGameImageBlock();
uint8_t* GetAttackForecastBlock();
uint8_t* GetSettingsBlock();
uint8_t* GetBackupImageBlock();
uint8_t* GetSkillBlock();
uint8_t* GetSituationTalkBlock();
