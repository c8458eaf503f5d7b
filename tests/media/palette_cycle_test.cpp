/*
 * Steps the palette cycle by hand and checks the colours it leaves after each step. Most cases run
 * on private arrays, so they start from known values and leave the game's shared palette alone;
 * the last one dirties that shared palette and resets it. Slot i of the animated entries is colour
 * 64 + i of the table, and both must agree after a step.
 */
#include "media/palette_cycle.h"

#include <array>

#include "core/game_blocks.h"
#include "media/game_palette.h"
#include "tests/support/shell_fixture.h"

namespace palette_cycle_test_cases {

class PaletteCycleTest : public ShellTest {
 protected:
  GameBlocks blocks_;
};

struct CycleFixture {
  // Zeroed entries start out climbing, so a case sets only the channels it needs.
  std::array<gdi::PaletteEntry, 8> animated{};
  std::array<gdi::RgbQuad, 256> table{};
  PaletteCycleColors colors() { return {animated.data(), table.data()}; }
};

TEST_F(PaletteCycleTest, GreenOfEntry64JoinsAtItsFloorThenClimbsAndFalls) {
  CycleFixture f;
  std::vector<int> seen;
  for (int i = 0; i < 12; ++i) {
    StepPaletteCycle(f.colors());
    seen.push_back(f.animated[0].green);
    EXPECT_EQ(f.table[64].green, f.animated[0].green) << "the colour table follows the entry";
  }
  // The first step lifts 0 straight to 120; the peak of 200 lasts two steps.
  std::vector<int> expected = {120, 130, 140, 150, 160, 170, 180, 190, 200, 200, 190, 180};
  EXPECT_EQ(seen, expected);
}

TEST_F(PaletteCycleTest, RedOfEntry65BouncesBetween120And250) {
  CycleFixture f;
  f.animated[1].red = 230;
  std::vector<int> seen;
  for (int i = 0; i < 5; ++i) {
    StepPaletteCycle(f.colors());
    seen.push_back(f.animated[1].red);
  }
  // Unlike the green of entry 64, the peak shows once.
  EXPECT_EQ(seen, (std::vector<int>{240, 250, 240, 230, 220}));
}

TEST_F(PaletteCycleTest, Entries70And71MoveHalfAPeriodApart) {
  CycleFixture f;
  f.animated[6] = {18, 44, 110, 0};
  f.animated[7] = {58, 84, 150, 0};
  int top70 = -1, top71 = -1;
  for (int i = 1; i <= 12; ++i) {
    StepPaletteCycle(f.colors());
    if (top70 < 0 && f.animated[6].red == 108) top70 = i;
    if (top71 < 0 && f.animated[7].red == 108) top71 = i;
  }
  // Red climbs by 10 a step: 18 + 9 * 10 = 108, and 58 + 5 * 10 = 108 for entry 71.
  EXPECT_EQ(top70, 9);
  EXPECT_EQ(top71, 5);
  // Green peaks at 84 + 50 = 134 on step 5, then falls for the other 7 of 12 steps to 64.
  EXPECT_EQ(f.animated[7].green, 134 - 10 * 7) << "falling with its own flag";
  EXPECT_EQ(f.table[71].blue, f.animated[7].blue);
}

TEST_F(PaletteCycleTest, ResetPaletteCyclePutsTheBlueGroupsBack) {
  GetAnimatedPaletteEntries()[6] = {1, 2, 3, 0};
  ResetPaletteCycle();
  // The expected flags are read from the entry itself, so only the three colours are compared.
  EXPECT_EQ(GetAnimatedPaletteEntries()[6],
            (gdi::PaletteEntry{18, 44, 110, GetAnimatedPaletteEntries()[6].flags}));
  EXPECT_EQ(GetGameColorTable()[71].red, 58);
  EXPECT_EQ(GetGameColorTable()[71].green, 84);
  EXPECT_EQ(GetGameColorTable()[71].blue, 150);
}

}  // namespace palette_cycle_test_cases
