#include "rules/hex_distance.h"
#include "rules/hex_distance_probe.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <vector>

#include "rules/facing.h"
#include "rules/hex_neighbour.h"

namespace hex_distance_test_cases {

struct NeighbourCase {
  int x, y;
  int expect[6][2];
};

TEST(HexNeighbourTest, ExamplesOfTheMap) {
  const NeighbourCase cases[] = {
      {10, 20, {{9, 20}, {10, 21}, {11, 21}, {11, 20}, {11, 19}, {10, 19}}},
      {5, 4, {{4, 4}, {4, 5}, {5, 5}, {6, 5}, {5, 3}, {4, 3}}},
      {3, 0, {{-1, -1}, {2, 0}, {3, 1}, {4, 0}, {-1, -1}, {-1, -1}}},
      {0, 0, {{-1, -1}, {-1, -1}, {0, 1}, {1, 0}, {-1, -1}, {-1, -1}}},
  };
  for (const auto& c : cases) {
    for (int d = 0; d < 6; ++d) {
      int nx = 0;
      int ny = 0;
      HexNeighbour(c.x, c.y, d, &nx, &ny);
      EXPECT_EQ(nx, c.expect[d][0]) << c.x << "," << c.y << " dir " << d;
      EXPECT_EQ(ny, c.expect[d][1]) << c.x << "," << c.y << " dir " << d;
    }
  }
}

// The facing code and the direction bit towards each neighbour follow its direction (0 or 5
// face 3, 1 faces 2, 2 or 3 face 1, 4 faces 0); a hex that is no neighbour, even one in the
// same column or row, gives 0 for both.
TEST(HexNeighbourTest, FacingAndDirectionBitTowardsEachNeighbour) {
  constexpr int kFacing[6] = {3, 2, 1, 1, 0, 3};
  for (const auto& c : {std::array<int, 2>{10, 20}, {5, 4}, {6, 4}, {7, 9}, {3, 0}}) {
    for (int d = 0; d < 6; ++d) {
      int nx = 0;
      int ny = 0;
      HexNeighbour(c[0], c[1], d, &nx, &ny);
      if (nx < 0) continue;
      EXPECT_EQ(NeighbourFacing(c[0], c[1], nx, ny), kFacing[d])
          << c[0] << "," << c[1] << " direction " << d;
      EXPECT_EQ(NeighbourDirectionBit(c[0], c[1], nx, ny), 1 << d)
          << c[0] << "," << c[1] << " direction " << d;
    }
    for (const auto& far : {std::array<int, 2>{c[0], c[1] + 5}, {c[0] + 5, c[1]}}) {
      EXPECT_EQ(NeighbourFacing(c[0], c[1], far[0], far[1]), 0) << c[0] << "," << c[1];
      EXPECT_EQ(NeighbourDirectionBit(c[0], c[1], far[0], far[1]), 0) << c[0] << "," << c[1];
    }
  }
}

TEST(HexNeighbourTest, RelationIsSymmetricAndKeepsTheRows) {
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 48; ++x) {
      for (int d = 0; d < 6; ++d) {
        int nx = 0;
        int ny = 0;
        HexNeighbour(x, y, d, &nx, &ny);
        if (nx < 0) continue;
        int bx = 0;
        int by = 0;
        HexNeighbour(nx, ny, (d + 3) % 6, &bx, &by);
        ASSERT_EQ(bx, x) << x << "," << y << " dir " << d;
        ASSERT_EQ(by, y) << x << "," << y << " dir " << d;
        const int row_step = HexRow(nx, ny) - HexRow(x, y);
        const int expected = (d == 0 || d == 3) ? 0 : (d == 1 || d == 2) ? 1 : -1;
        ASSERT_EQ(row_step, expected) << x << "," << y << " dir " << d;
      }
    }
  }
}

TEST(HexNeighbourTest, PlacesOffTheGridHaveNoNeighbours) {
  int nx = 0;
  int ny = 0;
  HexNeighbour(255, 255, 2, &nx, &ny);
  EXPECT_EQ(nx, -1);
  HexNeighbour(48, 3, 0, &nx, &ny);
  EXPECT_EQ(ny, -1);
  HexNeighbour(47, 47, 3, &nx, &ny);
  EXPECT_EQ(nx, -1);
}

// Breadth-first distances from one hex over the whole 48 x 48 neighbour graph.
std::array<int, 48 * 48> FloodFrom(int sx, int sy) {
  std::array<int, 48 * 48> dist;
  dist.fill(-1);
  std::vector<int> queue{sy * 48 + sx};
  dist[sy * 48 + sx] = 0;
  for (size_t i = 0; i < queue.size(); ++i) {
    const int c = queue[i];
    for (int d = 0; d < 6; ++d) {
      int nx = 0;
      int ny = 0;
      HexNeighbour(c % 48, c / 48, d, &nx, &ny);
      if (nx < 0 || dist[ny * 48 + nx] >= 0) continue;
      dist[ny * 48 + nx] = dist[c] + 1;
      queue.push_back(ny * 48 + nx);
    }
  }
  return dist;
}

TEST(HexDistanceTest, EqualsTheShortestChainOfNeighboursOnTheMap) {
  int pairs = 0;
  for (int source = 0; source < 1600; source += 7) {
    const int sx = source % 40;
    const int sy = source / 40;
    const auto dist = FloodFrom(sx, sy);
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) {
        ++pairs;
        ASSERT_EQ(HexDistance(sx, sy, x, y), dist[y * 48 + x])
            << "(" << sx << "," << sy << ")-(" << x << "," << y << ")";
        ASSERT_EQ(HexDistance(x, y, sx, sy), dist[y * 48 + x]);
      }
    }
  }
  EXPECT_EQ(pairs, 366400);
}

// The planners skip measuring a pair the cheap bound already puts out of range: the bound must
// never exceed the distance anywhere on the grid, and must be the distance along a row. (A step
// can move y by two, so |y1 - y2| is no such bound.)
TEST(HexDistanceTest, TheCheapBoundNeverExceedsTheDistance) {
  int equal = 0;
  bool y_is_no_bound = false;
  for (int a = 0; a < 48 * 48; ++a) {
    for (int b = 0; b < 48 * 48; b += 3) {
      const int x1 = a % 48, y1 = a / 48, x2 = b % 48, y2 = b / 48;
      const int d = HexDistance(x1, y1, x2, y2);
      const int bound = HexDistanceAtLeast(x1, y1, x2, y2);
      ASSERT_LE(bound, d) << "(" << x1 << "," << y1 << ")-(" << x2 << "," << y2 << ")";
      equal += bound == d;
      y_is_no_bound = y_is_no_bound || std::abs(y1 - y2) > d;
    }
  }
  EXPECT_GT(equal, 48 * 48 * 48 * 48 / 3 / 4);
  EXPECT_TRUE(y_is_no_bound);
  EXPECT_EQ(HexDistanceAtLeast(3, 10, 9, 12), HexDistance(3, 10, 9, 12));
}

TEST(HexDistanceTest, WalkThatWouldLeaveTheGridEndsWithTheShortestChain) {
  // Climbing from the bottom-left corner toward the far right column, the walk reaches the
  // grid's edge before the goal's row; it must neither loop nor index off the grid.
  int handled = 0;
  for (int x : {0, 1, 2, 45, 46, 47}) {
    for (int y : {0, 1, 46, 47}) {
      const auto dist = FloodFrom(x, y);
      for (int gy = 0; gy < 48; ++gy) {
        for (int gx = 0; gx < 48; ++gx) {
          ASSERT_EQ(HexDistance(gx, gy, x, y), dist[gy * 48 + gx]);
          ASSERT_EQ(HexDistance(x, y, gx, gy), dist[gy * 48 + gx]);
          ++handled;
        }
      }
    }
  }
  EXPECT_GT(handled, 0);
  EXPECT_EQ(HexDistanceByFlood(0, 0, 0, 0), 0);
  EXPECT_EQ(HexDistanceByFlood(0, 0, 48, 0), 0xFFFF);
}

TEST(HexDistanceTest, Examples) {
  EXPECT_EQ(HexDistance(0, 0, 39, 39), 57);
  EXPECT_EQ(HexDistance(39, 39, 0, 0), 57);
  EXPECT_EQ(HexDistance(12, 7, 12, 7), 0);
  EXPECT_EQ(HexDistance(3, 10, 9, 12), 6);  // same row: 10 - 1 = 12 - 3
  for (int d = 0; d < 6; ++d) {
    int nx = 0;
    int ny = 0;
    HexNeighbour(20, 20, d, &nx, &ny);
    EXPECT_EQ(HexDistance(20, 20, nx, ny), 1);
  }
  // A place off the grid in another row is out of every range.
  EXPECT_EQ(HexDistance(255, 255, 3, 3), 0xFFFF);
}

}  // namespace hex_distance_test_cases
