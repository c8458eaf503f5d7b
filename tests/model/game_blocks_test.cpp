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
  for (int i = 0; i < GAME_BLOCK_COUNT; ++i) EXPECT_EQ(GetGameBlock(static_cast<GameBlockId>(i)), nullptr);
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

TEST(GameBlocks, TableSizesMatchTheirRows) {
  EXPECT_EQ(kGameBlockSize[BLOCK_TURN_STATS], 500u * 56u);
  EXPECT_EQ(kGameBlockSize[BLOCK_CAMPAIGN_EVENT], 276000u + 11000u);
  EXPECT_EQ(kGameBlockSize[BLOCK_WEAPON], 600u * 607u);
  EXPECT_EQ(kGameBlockSize[BLOCK_TROOP], 1200u * 62u);
  EXPECT_EQ(kGameBlockSize[BLOCK_SCENARIO], 464u + 100u * 570u);
}

}  // namespace game_blocks_test_cases
