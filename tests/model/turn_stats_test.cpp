/*
 * Checks the statistics kept per country and turn in a block of 500 rows. Attach picks the row
 * from turn and country; setters, adders and sums then work on it, and the tests compare the
 * results with the raw bytes. Outside the table the handle has no row: writes are refused and
 * reads give 0. Countries 0 and 6 differ, as at turn 0 they read the first row although Attach
 * returns 0.
 */
#include "model/turn_stats.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/field.h"

namespace turn_stats_test_cases {

class TurnStatsTest : public ::testing::Test {
 protected:
  uint8_t* Row(int index) { return GetTurnStatsBlock() + index * TurnStatsRecord::kSize; }
  std::vector<uint8_t> Snapshot() {
    // The two pointers select the vector's range constructor, which copies the whole block.
    return {GetTurnStatsBlock(), GetTurnStatsBlock() + GetGameBlockSize(BLOCK_TURN_STATS)};
  }
  GameBlocks blocks_;
};

TEST_F(TurnStatsTest, RowOfCountryAndTurn) {
  struct Case {
    int turn;
    int country;
    int row;
  } cases[] = {{0, 1, 0}, {7, 3, 207}, {99, 1, 99}, {0, 5, 400}, {99, 5, 499}};
  // The row is (country - 1) x 100 + turn, so turn 7 of country 3 gives 207. The remainder keeps
  // the marker within one byte: 499 becomes 249.
  for (const Case& k : cases) {
    TurnStats t;
    ASSERT_EQ(t.Attach(k.turn, k.country), 1);
    t.SetTroopCount(k.row % 250);
    EXPECT_EQ(Row(k.row)[52], k.row % 250) << k.turn << "/" << k.country;
  }
}

TEST_F(TurnStatsTest, NoCountryReadsTheFirstRow) {
  model::SetS32(Row(0), 0, 1234);
  for (int country : {0, 6}) {
    TurnStats t;
    // Starting from row 150 shows that the failed Attach goes to row 0 and does not keep the old
    // row.
    t.Attach(50, 2);
    EXPECT_EQ(t.Attach(0, country), 0);
    EXPECT_EQ(t.GetExperience(), 1234);
  }
}

// A map may allow more than 100 turns, and the turn end records every turn.
TEST_F(TurnStatsTest, TurnsAndCountriesOutsideTheTableGoNowhere) {
  // With a troop count of 3 in these rows, a result of 0 means that none was read. Unchecked, turn
  // 100 of country 1 would work out to row 100, which belongs to country 2.
  for (int i = 0; i < 500; ++i) model::SetU8(Row(i), 52, 3);
  auto before = Snapshot();
  struct Case {
    int turn;
    int country;
  } cases[] = {{100, 1}, {100, 5}, {255, 5}, {-1, 1}, {0, 7}, {3, 255}, {0, -1}};
  for (const Case& k : cases) {
    TurnStats t;
    EXPECT_EQ(t.Attach(k.turn, k.country), 0) << k.turn << "/" << k.country;
    EXPECT_EQ(t.SetExperience(5), 0);
    EXPECT_EQ(t.AddMachinesLost(0, 1), 0);
    EXPECT_EQ(t.SetTroopCount(9), 0);
    t.SetCityCount(1);
    EXPECT_EQ(t.GetTroopCount(), 0);
    EXPECT_EQ(t.SumBuildings(), 0);
  }
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(TurnStatsTest, CountsRoundTripAtTheirOffsets) {
  using Set = int (TurnStats::*)(int, int);
  using Sum = uint32_t (TurnStats::*)() const;
  struct Case {
    size_t offset;
    Set set;
    Set add;
    Sum sum;
  } cases[] = {
      {4, &TurnStats::SetMachinesDestroyed, &TurnStats::AddMachinesDestroyed,
       &TurnStats::SumMachinesDestroyed},
      {14, &TurnStats::SetTroopsDestroyed, &TurnStats::AddTroopsDestroyed,
       &TurnStats::SumTroopsDestroyed},
      {24, &TurnStats::SetMachinesLost, &TurnStats::AddMachinesLost, &TurnStats::SumMachinesLost},
      {34, &TurnStats::SetTroopsLost, &TurnStats::AddTroopsLost, &TurnStats::SumTroopsLost},
  };
  TurnStats t;
  t.Attach(12, 4);
  uint8_t* row = Row(312);
  for (const Case& k : cases) {
    for (int c = 0; c < 5; ++c) EXPECT_EQ((t.*k.set)(c, 60000 + c), 1);
    for (int c = 0; c < 5; ++c)
      EXPECT_EQ(model::GetU16(row, k.offset + 2 * c), 60000 + c) << k.offset;
    // 5 x 60000 + 10 = 300010 needs more than 16 bits, whereas the stored counts have only 16, so
    // 0xFFFF + 3 leaves 2 below.
    EXPECT_EQ((t.*k.sum)(), 300010u) << k.offset;  // the sum does not wrap
    (t.*k.set)(2, 0xFFFF);
    (t.*k.add)(2, 3);
    EXPECT_EQ(model::GetU16(row, k.offset + 4), 2) << k.offset;  // the addition wraps
    EXPECT_EQ((t.*k.set)(5, 1), 0);
    EXPECT_EQ((t.*k.add)(-1, 1), 0);
  }
  EXPECT_EQ(model::GetU16(row, 44), 0);  // nothing spilled past the last table
}

TEST_F(TurnStatsTest, ExperienceBuildingsAndTroops) {
  TurnStats t;
  t.Attach(1, 2);
  uint8_t* row = Row(101);
  EXPECT_EQ(t.SetExperience(-7), 1);
  EXPECT_EQ(model::GetS32(row, 0), -7);
  EXPECT_EQ(t.GetExperience(), -7);
  t.SetCityCount(200);
  t.SetAirportCount(100);
  t.SetPortCount(2);
  t.SetRadarCount(1);
  EXPECT_EQ(row[44], 200);
  EXPECT_EQ(row[45], 100);
  EXPECT_EQ(row[46], 2);
  EXPECT_EQ(row[47], 1);
  // 200 + 100 + 2 + 1 = 303 does not fit in one byte, so the sum has to be wider than its parts.
  EXPECT_EQ(t.SumBuildings(), 303);
  EXPECT_EQ(t.SetTroopCount(44), 1);
  EXPECT_EQ(row[52], 44);
  EXPECT_EQ(t.GetTroopCount(), 44);
}

}  // namespace turn_stats_test_cases
