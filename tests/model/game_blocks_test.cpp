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
// that rounded the wrong way. A block the caller refills is zeroed in place instead, every byte
// of it all the same, and the options and the settings are kept either way.
TEST(GameBlocks, ClearZerosEveryByteUpToThePageEdgesAndTheEnds) {
  GameBlocks holder;
  const uint32_t every_block = (uint32_t{1} << GAME_BLOCK_COUNT) - 1;
  for (uint32_t refilled :
       {uint32_t{0}, GameBlockBit(BLOCK_GAME_IMAGE) | GameBlockBit(BLOCK_TROOP), every_block}) {
    SCOPED_TRACE(refilled);
    for (int i = 0; i < GAME_BLOCK_COUNT; ++i) {
      uint8_t* b = GetGameBlock(static_cast<GameBlockId>(i));
      std::fill(b, b + GetGameBlockSize(static_cast<GameBlockId>(i)), uint8_t{0xA5});
    }
    ClearGameBlocks(refilled);
    for (int i = 0; i < GAME_BLOCK_COUNT; ++i) {
      const GameBlockId id = static_cast<GameBlockId>(i);
      if (i == BLOCK_OPTIONS || i == BLOCK_SETTINGS) {
        EXPECT_EQ(GetGameBlock(id)[GetGameBlockSize(id) - 1], 0xA5) << "block " << i;
      } else {
        EXPECT_TRUE(AllZero(id)) << "block " << i;
      }
    }
    // Written again after the clear, the block keeps what is written.
    GetGameBlock(BLOCK_GAME_IMAGE)[5000] = 7;
    EXPECT_EQ(GetGameBlock(BLOCK_GAME_IMAGE)[5000], 7);
  }
}

TEST(GameBlocks, TableSizesMatchTheirRows) {
  EXPECT_EQ(kGameBlockSize[BLOCK_TURN_STATS], 500u * 56u);
  EXPECT_EQ(kGameBlockSize[BLOCK_CAMPAIGN_EVENT], 276000u + 11000u);
  EXPECT_EQ(kGameBlockSize[BLOCK_WEAPON], 600u * 607u);
  EXPECT_EQ(kGameBlockSize[BLOCK_TROOP], 1200u * 62u);
  EXPECT_EQ(kGameBlockSize[BLOCK_SCENARIO], 464u + 100u * 570u);
}

}  // namespace game_blocks_test_cases
