/*
 * Checks the seeded generator and the range draw, which takes its bounds in either order, includes
 * both and clamps them to 0..32767.
 */
#include "core/random.h"

#include <gtest/gtest.h>

namespace random_test_cases {

TEST(Random, SeedOneGivesTheKnownSequence) {
  SeedRandom(1);
  // These are the first two values the Microsoft C runtime's rand gives after srand(1).
  EXPECT_EQ(NextRandom(), 41);
  EXPECT_EQ(NextRandom(), 18467);
}

TEST(Random, RangeDrawsStayInsideTheirBounds) {
  struct Case {
    int a, b, lo, hi;
  } cases[] = {
      {7, 3, 3, 7},
      {3, 7, 3, 7},
      {0, 0, 0, 0},
      {5, 5, 5, 5},
      {0, 32767, 0, 32767},
      {1, 1, 1, 1},
      // Outside the generator's range: clamped, and the draw still ends.
      {-5, 2, 0, 2},
      {40000, 50000, 32767, 32767},
      {-9, -3, 0, 0},
  };
  for (const Case& c : cases) {
    SeedRandom(12345);
    for (int i = 0; i < 200; ++i) {
      int v = RandomInRange(c.a, c.b);
      ASSERT_GE(v, c.lo) << c.a << "," << c.b;
      ASSERT_LE(v, c.hi) << c.a << "," << c.b;
    }
  }
}

TEST(Random, RangeReachesBothEnds) {
  // The fixed seed makes the outcome repeatable, and 500 draws over five values give ample room to
  // hit both ends.
  SeedRandom(7);
  bool seen3 = false, seen7 = false;
  for (int i = 0; i < 500; ++i) {
    int v = RandomInRange(7, 3);
    seen3 |= v == 3;
    seen7 |= v == 7;
  }
  EXPECT_TRUE(seen3 && seen7);
}

}  // namespace random_test_cases
