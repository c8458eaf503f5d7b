#include "model/biorhythm.h"

#include <gtest/gtest.h>

#include "core/field.h"
#include "core/game_blocks.h"
#include "model/campaign_progress.h"
#include "model/commander.h"
#include "model/corps.h"
#include "model/scenario.h"
#include "platform/os/clock.h"

namespace biorhythm_test_cases {

constexpr int64_t kJan1st2000 = 946684800;  // 2000-01-01 00:00 UTC

struct DateCase {
  CalendarDate from;
  int years, months, days;
  CalendarDate to;
};

TEST(BiorhythmDateTest, AddsYearsMonthsAndDaysAcrossMonthAndYearEnds) {
  const DateCase cases[] = {
      {{1999, 12, 31}, 0, 0, 1, {2000, 1, 1}}, {{2000, 2, 28}, 0, 0, 1, {2000, 2, 29}},
      {{2001, 2, 28}, 0, 0, 1, {2001, 3, 1}},  {{1998, 11, 15}, 0, 14, 0, {2000, 1, 15}},
      {{2000, 1, 1}, 0, 0, 366, {2001, 1, 1}}, {{1999, 1, 31}, 1, 0, 0, {2000, 1, 31}},
      {{2000, 1, 20}, 0, 0, 45, {2000, 3, 5}},
  };
  for (const auto& c : cases) {
    CalendarDate d = c.from;
    BiorhythmDate(&d, c.years, c.months, c.days);
    EXPECT_EQ(d.year, c.to.year) << c.from.year << "-" << c.from.month << "-" << c.from.day;
    EXPECT_EQ(d.month, c.to.month) << c.from.year << "-" << c.from.month << "-" << c.from.day;
    EXPECT_EQ(d.day, c.to.day) << c.from.year << "-" << c.from.month << "-" << c.from.day;
  }
}

TEST(BiorhythmDateTest, LeapYearsAndMonthSums) {
  EXPECT_EQ(IsLeapYear(2000), 1);
  EXPECT_EQ(IsLeapYear(1900), 0);
  EXPECT_EQ(IsLeapYear(2004), 1);
  EXPECT_EQ(IsLeapYear(2001), 0);
  EXPECT_EQ(DaysBeforeMonth(2000, 2), 60);
  EXPECT_EQ(DaysBeforeMonth(2001, 2), 59);
  EXPECT_EQ(DaysBeforeMonth(2001, 12), 365);
  EXPECT_EQ(DaysBeforeMonth(2001, 0), 0);
}

TEST(BiorhythmDayCountTest, CountsDaysFromBirth) {
  EXPECT_EQ(BiorhythmDayCount({1970, 1, 1}, {2000, 1, 1}), 10957);
  EXPECT_EQ(BiorhythmDayCount({2000, 1, 1}, {2000, 3, 1}), 60);
  // Born on the date or after it: no rhythm yet, instead of a count that wraps to 65,000 days.
  EXPECT_EQ(BiorhythmDayCount({2000, 3, 1}, {2000, 3, 1}), 0);
  EXPECT_EQ(BiorhythmDayCount({2000, 5, 1}, {2000, 3, 1}), 0);
  EXPECT_EQ(BiorhythmDayCount({2003, 1, 1}, {2000, 3, 1}), 0);
}

TEST(ComputeBiorhythmTest, CrestUsesPiOf3141592AndFlagsTheTurn) {
  BiorhythmReading r{};
  r.birth = {2000, 1, 1};
  r.date = {2000, 1, 8};  // day 7: the crest of the 28-day cycle
  r.amplitude = 10;
  ComputeBiorhythm(&r);
  // 100 x sin(90 degrees with pi as 3.141592) is just below 100, so the value is 9, not 10.
  EXPECT_EQ(r.values[BIO_EMOTIONAL], 9);
  EXPECT_EQ(r.flags[BIO_EMOTIONAL], BIO_FALLING | BIO_HIGH);
  // Day 7 of the 23-day cycle: 100 sin(109.6 degrees) = 94, falling.
  EXPECT_EQ(r.values[BIO_PHYSICAL], 9);
  EXPECT_EQ(r.flags[BIO_PHYSICAL] & (BIO_FALLING | BIO_RISING), BIO_FALLING);
}

TEST(ComputeBiorhythmTest, DayZeroAndTheAxis) {
  BiorhythmReading r{};
  r.birth = {2000, 1, 1};
  r.date = {2000, 1, 1};
  r.amplitude = 10;
  ComputeBiorhythm(&r);
  for (int j = 0; j < BIO_CYCLE_COUNT; ++j) {
    EXPECT_EQ(r.values[j], 0);
    EXPECT_EQ(r.flags[j], BIO_RISING);
  }
  // Day 23: the physical cycle is back on the axis (raw 0): caution, rising, neither phase.
  r.date = {2000, 1, 24};
  ComputeBiorhythm(&r);
  EXPECT_EQ(r.values[BIO_PHYSICAL], 0);
  EXPECT_EQ(r.flags[BIO_PHYSICAL], BIO_RISING | BIO_CAUTION);
}

TEST(TodayDateTest, ComesFromTheProgramClock) {
  os::UseVirtualClock(0, kJan1st2000 + 59 * 86400 + 3600);
  const CalendarDate d = TodayDate();
  EXPECT_EQ(d.year, 2000);
  EXPECT_EQ(d.month, 2);
  EXPECT_EQ(d.day, 29);
}

// The day turns at midnight exactly, on both sides of the clock's zero, and across the ends of
// months, of a leap day and of a year.
TEST(TodayDateTest, TheDayTurnsAtMidnightExactly) {
  const struct {
    int64_t seconds;
    int year, month, day;
  } cases[] = {
      {0, 1970, 1, 1},
      {86399, 1970, 1, 1},
      {86400, 1970, 1, 2},
      {-1, 1969, 12, 31},
      {-86400, 1969, 12, 31},
      {-86401, 1969, 12, 30},
      {kJan1st2000 - 1, 1999, 12, 31},
      {kJan1st2000 + 59 * 86400 - 1, 2000, 2, 28},
      {kJan1st2000 + 60 * 86400, 2000, 3, 1},
      {kJan1st2000 + 365 * 86400, 2000, 12, 31},
  };
  for (const auto& c : cases) {
    os::UseVirtualClock(0, c.seconds);
    const CalendarDate d = TodayDate();
    EXPECT_EQ(d.year, c.year) << c.seconds;
    EXPECT_EQ(d.month, c.month) << c.seconds;
    EXPECT_EQ(d.day, c.day) << c.seconds;
  }
}

class RhythmBonusTest : public ::testing::Test {
 protected:
  void SetUp() override { os::UseVirtualClock(0, kJan1st2000); }

  // Commander n born so that the value date (game date + 14 days = 2000-01-15) is day `days`.
  void SetBirth(int commander, int days) {
    CalendarDate birth{2000, 1, 15};
    // Step back one day at a time through the calendar.
    for (int i = 0; i < days; ++i) {
      if (--birth.day == 0) {
        if (--birth.month == 0) {
          birth.month = 12;
          --birth.year;
        }
        birth.day = static_cast<uint16_t>(DaysBeforeMonth(birth.year, birth.month) -
                                          DaysBeforeMonth(birth.year, birth.month - 1));
      }
    }
    uint8_t* row = GetCommanderBlock() + commander * CommanderRecord::kSize;
    model::SetU16(row, CommanderRecord::kBirthYear, birth.year);
    model::SetU16(row, CommanderRecord::kBirthMonth, birth.month);
    model::SetU16(row, CommanderRecord::kBirthDay, birth.day);
  }

  GameBlocks blocks_;
};

TEST_F(RhythmBonusTest, ThresholdsOfTheThreeBonuses) {
  struct Case {
    int days;  // day count on the value date
    int cycle;
    int value;
    int bonus;
  } cases[] = {
      {9, BIO_PHYSICAL, 6, 30},        {2, BIO_PHYSICAL, 5, -10},     {21, BIO_PHYSICAL, -5, -10},
      {14, BIO_PHYSICAL, -6, 0},       {3, BIO_EMOTIONAL, 6, 3},      {2, BIO_EMOTIONAL, 4, -1},
      {17, BIO_EMOTIONAL, -6, 0},      {4, BIO_INTELLECTUAL, 6, 30},  {3, BIO_INTELLECTUAL, 5, -10},
      {30, BIO_INTELLECTUAL, -5, -10}, {20, BIO_INTELLECTUAL, -6, 0},
  };
  Corps corps;
  for (const auto& c : cases) {
    SetBirth(7, c.days);
    corps.AssignCommander(7, 7);
    ASSERT_EQ(GetBiorhythm(7, c.cycle), c.value) << "day " << c.days << " cycle " << c.cycle;
    const int bonus = c.cycle == BIO_PHYSICAL    ? PhysicalRhythmBonus(7)
                      : c.cycle == BIO_EMOTIONAL ? EmotionalRhythmBonus(7)
                                                 : IntellectualRhythmBonus(7);
    EXPECT_EQ(bonus, c.bonus) << "day " << c.days << " cycle " << c.cycle;
  }
}

TEST_F(RhythmBonusTest, BonusFollowsTheCommanderWhoLeadsTheCorps) {
  // Computer corps are numbered from 40 and any commander may lead any corps: the rhythm is the
  // leader's, not that of the commander row with the corps' number.
  SetBirth(3, 9);    // physical 6: bonus 30
  SetBirth(41, 14);  // physical -6: bonus 0
  Corps corps;
  corps.AssignCommander(41, 3);
  EXPECT_EQ(PhysicalRhythmBonus(41), 30);
  corps.AssignCommander(41, 41);
  EXPECT_EQ(PhysicalRhythmBonus(41), 0);
  // A corps without a commander, or no corps at all, gets no bonus either way.
  corps.AssignCommander(41, Commander::kNone);
  EXPECT_EQ(PhysicalRhythmBonus(41), 0);
  EXPECT_EQ(EmotionalRhythmBonus(Corps::kNone), 0);
  EXPECT_EQ(GetBiorhythm(60, BIO_PHYSICAL), 0);
  EXPECT_EQ(GetBiorhythm(3, 3), 0);
}

}  // namespace biorhythm_test_cases

namespace biorhythm_test_cases {

TEST(GameDateTest, MovesOnOneDayPerTurnOnlyWhileAnOperationRuns) {
  GameBlocks blocks;
  os::UseVirtualClock(0, kJan1st2000);
  CampaignProgress progress;
  Scenario scenario;
  scenario.SetTurn(5);
  progress.SetMode(1);  // at the headquarters
  CalendarDate d = GetGameDate();
  EXPECT_EQ(d.day, 1);
  progress.SetMode(2);  // an operation is running
  progress.SetChapter(0);
  d = GetGameDate();
  EXPECT_EQ(d.month, 1);
  EXPECT_EQ(d.day, 6);
}

}  // namespace biorhythm_test_cases
