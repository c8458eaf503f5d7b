#include "core/game_blocks.h"

#include <sanitizer/asan_interface.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/route_grids.h"
#include "core/window_registry.h"
#include "platform/win/message_box.h"

namespace {

// The table the holder works on, and the copy of its pointers that the getters read; the copy is
// published only after the holder has finished, so a getter answers null before and after.
// No reset (lifetime): the blocks are held from start to end; the game clears their contents.
uint8_t* g_table[GAME_BLOCK_COUNT];
// No reset (lifetime): the getters' copy of the table, published by the holder.
uint8_t* g_published[GAME_BLOCK_COUNT];

// The blocks live in one mapping of their own, apart from the heap, each from the start of a
// page. Their pages are made only where a map or a save writes, and the mapping keeps ordinary
// pages: the heap is given large pages (see the program's start), where one byte written would
// make a whole 2 MB page of a block. Each block is followed by at least kGap bytes up to the next
// page, which the sanitizer build marks as no one's, so that a write past a block's end is still
// caught there as it was on the heap.
constexpr size_t kPage = 4096;
constexpr size_t kGap = 64;
// No reset (lifetime): the blocks' mapping, made and given back by the holder.
uint8_t* g_region = nullptr;

constexpr size_t SpanOf(size_t size) { return (size + kGap + kPage - 1) / kPage * kPage; }

constexpr size_t kRegionSize = [] {
  size_t total = 0;
  for (size_t size : kGameBlockSize) total += SpanOf(size);
  return total;
}();

// The mapping, or null when the system has no memory for it.
uint8_t* MapRegion() {
  void* p = mmap(nullptr, kRegionSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) return nullptr;
  madvise(p, kRegionSize, MADV_NOHUGEPAGE);  // also where the system gives large pages to all
  g_region = static_cast<uint8_t*>(p);
  uint8_t* at = g_region;
  for (int i = 0; i < GAME_BLOCK_COUNT; ++i) {
    g_table[i] = at;
    ASAN_POISON_MEMORY_REGION(at + kGameBlockSize[i],
                              SpanOf(kGameBlockSize[i]) - kGameBlockSize[i]);
    at += SpanOf(kGameBlockSize[i]);
  }
  return g_region;
}

void PublishPointers() {
  for (int i = 0; i < GAME_BLOCK_COUNT; ++i) g_published[i] = g_table[i];
}

[[noreturn]] void ExitOutOfMemory() {
  win::MessageBox(nullptr, "メモリ又はハードディスクの領域が足りません。終了します。",
                  GetProgramTitle(), win::MB_OK);
  std::_Exit(0);
}

// Zeros the block. The whole pages inside it are given back to the system, which makes them
// anew as zeros only when they are next touched: a clear costs no writing and no reading, and the
// pages no map fills stay unmade (the new game's clear at start-up wrote, and later compared,
// every page of every block). A part-page at either end is written (a block starts on a page, and
// the page it ends on holds the gap after it).
void ZeroBlock(uint8_t* block, size_t size) {
  const uintptr_t start = reinterpret_cast<uintptr_t>(block);
  const uintptr_t first = (start + kPage - 1) & ~(kPage - 1);
  const uintptr_t last = (start + size) & ~(kPage - 1);
  if (last <= first || madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED) != 0) {
    std::memset(block, 0, size);
    return;
  }
  std::memset(block, 0, first - start);
  std::memset(reinterpret_cast<uint8_t*>(last), 0, start + size - last);
}

}  // namespace

GameBlocks::GameBlocks() { Allocate(); }
GameBlocks::~GameBlocks() {
  FreeGameBlocks();
  allocated_ = 0;
}

int GameBlocks::Allocate() {
  // Zeroed as it is made: the pages of the large blocks (the two game images alone take 1.2 MB)
  // are not written at start-up, only when a map or a save fills them.
  if (g_region == nullptr) {
    if (MapRegion() == nullptr) ExitOutOfMemory();
  } else {
    for (int i = 0; i < GAME_BLOCK_COUNT; ++i) std::memset(g_table[i], 0, kGameBlockSize[i]);
  }
  AllocRouteGrids();
  PublishPointers();
  allocated_ = 1;
  return 1;
}

void FreeGameBlocks() {
  if (g_region != nullptr) {
    ASAN_UNPOISON_MEMORY_REGION(g_region, kRegionSize);
    munmap(g_region, kRegionSize);
  }
  g_region = nullptr;
  for (uint8_t*& block : g_table) block = nullptr;
  FreeRouteGrids();
  PublishPointers();
}

void ClearGameBlocks(uint32_t refilled) {
  for (int i = 0; i < GAME_BLOCK_COUNT; ++i) {
    if (i == BLOCK_OPTIONS || i == BLOCK_SETTINGS || g_table[i] == nullptr) continue;
    if (refilled & GameBlockBit(static_cast<GameBlockId>(i))) {
      std::memset(g_table[i], 0, kGameBlockSize[i]);
    } else {
      ZeroBlock(g_table[i], kGameBlockSize[i]);
    }
  }
}

void* AllocOrExit(size_t bytes) {
  void* p = std::malloc(bytes == 0 ? 1 : bytes);
  if (p == nullptr) ExitOutOfMemory();
  return p;
}

uint8_t* GetGameBlock(GameBlockId id) {
  return (id >= 0 && id < GAME_BLOCK_COUNT) ? g_published[id] : nullptr;
}

uint8_t* GetBuildingKindBlock() { return g_published[BLOCK_BUILDING_KIND]; }
uint8_t* GetBuildingBlock() { return g_published[BLOCK_BUILDING]; }
uint8_t* GetMapHexBlock() { return g_published[BLOCK_MAP_HEX]; }
uint8_t* GetMapHexDisplayBlock() { return g_published[BLOCK_MAP_HEX_DISPLAY]; }
uint8_t* GetTechnologyBlock() { return g_published[BLOCK_TECHNOLOGY]; }
uint8_t* GetModifiedWeaponBlock() { return g_published[BLOCK_MODIFIED_WEAPON]; }
uint8_t* GetWeaponBlock() { return g_published[BLOCK_WEAPON]; }
uint8_t* GetTroopBlock() { return g_published[BLOCK_TROOP]; }
uint8_t* GetCountryBlock() { return g_published[BLOCK_COUNTRY]; }
uint8_t* GetTurnStatsBlock() { return g_published[BLOCK_TURN_STATS]; }
uint8_t* GetScenarioBlock() { return g_published[BLOCK_SCENARIO]; }
uint8_t* GetCampaignEventBlock() { return g_published[BLOCK_CAMPAIGN_EVENT]; }
uint8_t* GetCommanderBlock() { return g_published[BLOCK_COMMANDER]; }
uint8_t* GetCorpsBlock() { return g_published[BLOCK_CORPS]; }
uint8_t* GetCampaignProgressBlock() { return g_published[BLOCK_CAMPAIGN_PROGRESS]; }
uint8_t* GetCampaignCarryOverBlock() { return g_published[BLOCK_CAMPAIGN_CARRY_OVER]; }
uint8_t* GetOptionsBlock() { return g_published[BLOCK_OPTIONS]; }
uint8_t* GetGameImageBlock() { return g_published[BLOCK_GAME_IMAGE]; }
uint8_t* GetAttackForecastBlock() { return g_published[BLOCK_ATTACK_FORECAST]; }
uint8_t* GetSettingsBlock() { return g_published[BLOCK_SETTINGS]; }
uint8_t* GetBackupImageBlock() { return g_published[BLOCK_BACKUP_IMAGE]; }
uint8_t* GetSkillBlock() { return g_published[BLOCK_SKILL]; }
uint8_t* GetSituationTalkBlock() { return g_published[BLOCK_SITUATION_TALK]; }
