#include "core/game_blocks.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game_blocks_test_cases {

bool AllZero(GameBlockId id) {
  const uint8_t* b = GetGameBlock(id);
  return std::all_of(b, b + GetGameBlockSize(id), [](uint8_t v) { return v == 0; });
}

TEST(GameBlocks, AllBlocksExistZeroedWhileTheHolderLives) {
  GameBlocks holder;
  for (int i = 0; i < GAME_BLOCK_COUNT; ++i) {
    ASSERT_NE(GetGameBlock(static_cast<GameBlockId>(i)), nullptr) << "block " << i;
    EXPECT_TRUE(AllZero(static_cast<GameBlockId>(i))) << "block " << i;
  }
  EXPECT_EQ(holder.IsAllocated(), 1);
}

TEST(GameBlocks, GettersAnswerNullAfterTheHolderIsGone) {
  { GameBlocks holder; }
  for (int i = 0; i < GAME_BLOCK_COUNT; ++i)
    EXPECT_EQ(GetGameBlock(static_cast<GameBlockId>(i)), nullptr);
  EXPECT_EQ(GetTroopBlock(), nullptr);
}

TEST(GameBlocks, ClearKeepsOptionsAndSettings) {
  GameBlocks holder;
  for (int i = 0; i < GAME_BLOCK_COUNT; ++i) GetGameBlock(static_cast<GameBlockId>(i))[0] = 0x5A;
  ClearGameBlocks();
  for (int i = 0; i < GAME_BLOCK_COUNT; ++i) {
    uint8_t expect = (i == BLOCK_OPTIONS || i == BLOCK_SETTINGS) ? 0x5A : 0;
    EXPECT_EQ(GetGameBlock(static_cast<GameBlockId>(i))[0], expect) << "block " << i;
  }
}

// The clear gives the whole pages inside a block back and writes the part-pages at its ends: a
// byte left on either side of a page edge, or at the block's last byte, would survive a clear
// that rounded the wrong way.
TEST(GameBlocks, ClearZerosEveryByteUpToThePageEdgesAndTheEnds) {
  GameBlocks holder;
  for (GameBlockId id :
       {BLOCK_GAME_IMAGE, BLOCK_WEAPON, BLOCK_TROOP, BLOCK_BUILDING, BLOCK_COUNTRY}) {
    uint8_t* b = GetGameBlock(id);
    const size_t size = GetGameBlockSize(id);
    std::fill(b, b + size, uint8_t{0xA5});
  }
  ClearGameBlocks();
  for (GameBlockId id :
       {BLOCK_GAME_IMAGE, BLOCK_WEAPON, BLOCK_TROOP, BLOCK_BUILDING, BLOCK_COUNTRY})
    EXPECT_TRUE(AllZero(id)) << "block " << id;
  // Written again after the clear, the block keeps what is written.
  GetGameBlock(BLOCK_GAME_IMAGE)[5000] = 7;
  EXPECT_EQ(GetGameBlock(BLOCK_GAME_IMAGE)[5000], 7);
}

TEST(GameBlocks, TableSizesMatchTheirRows) {
  EXPECT_EQ(kGameBlockSize[BLOCK_TURN_STATS], 500u * 56u);
  EXPECT_EQ(kGameBlockSize[BLOCK_CAMPAIGN_EVENT], 276000u + 11000u);
  EXPECT_EQ(kGameBlockSize[BLOCK_WEAPON], 600u * 607u);
  EXPECT_EQ(kGameBlockSize[BLOCK_TROOP], 1200u * 62u);
  EXPECT_EQ(kGameBlockSize[BLOCK_SCENARIO], 464u + 100u * 570u);
}

}  // namespace game_blocks_test_cases
