/*
 * Works out a commander's three sine cycles from the days between birth and a date, and turns one
 * cycle of a corps' commander into a bonus. The date is today's, moved on by the campaign days
 * played, so results change with both. GetBiorhythm gathers the two dates, ComputeBiorhythm counts
 * the days and takes the sines, and RhythmBonus compares the value with 6 and -6. A corps or
 * commander that cannot be attached gives 0.
 */
#include "model/biorhythm.h"

#include <cmath>
#include <cstdint>

#include "model/campaign_progress.h"
#include "model/commander.h"
#include "model/corps.h"
#include "model/scenario.h"
#include "platform/os/clock.h"

const int kBiorhythmPeriod[BIO_CYCLE_COUNT] = {23, 28, 33};
const double kBiorhythmStep[BIO_CYCLE_COUNT] = {360.0 / 23.0, 360.0 / 28.0, 360.0 / 33.0};

namespace {

constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// 23 x 28 x 33: a period common to the three cycles.
constexpr int kCommonPeriod = 21252;

int MonthLength(int year, int month) {
  if (month < 1 || month > 12) return 31;  // a garbled date from a data file
  if (month == 2 && IsLeapYear(year)) return 29;
  return kMonthDays[month - 1];
}

int DaysInYear(int year) { return IsLeapYear(year) ? 366 : 365; }

// The value of one cycle times the amplitude, truncated toward zero.
int RawValue(int amplitude, int cycle, int day) {
  // Each period divides 21252, so the remainder leaves the sine unchanged and keeps the angle
  // small.
  const double degrees = kBiorhythmStep[cycle] * (day % kCommonPeriod);
  return static_cast<int>(amplitude * std::sin(degrees * kBiorhythmRadiansPerDegree));
}

// Threshold rule of the three bonuses: high from 6, nothing from -6 down, a penalty between.
int RhythmBonus(int corps, int cycle, int high, int middle) {
  Corps c;
  if (corps == Corps::kNone || !c.Attach(corps)) return 0;
  const int commander = c.GetCommander();
  Commander k;
  if (!k.Attach(commander)) return 0;  // a corps without a commander has no rhythm
  const int v = GetBiorhythm(commander, cycle);
  if (v >= 6) return high;
  if (v <= -6) return 0;
  // Values from -5 to 5 end here, among them the 0 that GetBiorhythm gives for a commander born on
  // or after the date.
  return middle;
}

}  // namespace

int IsLeapYear(int year) { return ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0) ? 1 : 0; }

int DaysBeforeMonth(int year, int count) {
  int days = 0;
  for (int m = 1; m <= count && m <= 12; ++m) days += MonthLength(year, m);
  return days;
}

void BiorhythmDate(CalendarDate* date, int years, int months, int days) {
  int day = date->day + days;
  int month = date->month + months;
  // Months carry before days, since a month's length depends on the year reached: November plus 3
  // gives 14, which becomes February of the next year. Only forward moves are carried; a day below
  // 1 stays as it is.
  int year = date->year + (month - 1) / 12 + years;
  month = (month - 1) % 12 + 1;
  while (day > MonthLength(year, month)) {
    day -= MonthLength(year, month);
    if (++month > 12) {
      ++year;
      month = 1;
    }
  }
  date->year = static_cast<uint16_t>(year);
  date->month = static_cast<uint16_t>(month);
  date->day = static_cast<uint16_t>(day);
}

int BiorhythmDayCount(const CalendarDate& birth, const CalendarDate& date) {
  int32_t n = 0;
  // Whole years come first, then each date's place within its year. From 20 December 1999 to 10
  // January 2000: 365, less 334 + 20, plus 10, gives 21.
  for (int y = birth.year; y < date.year; ++y) n += DaysInYear(y);
  for (int y = date.year; y < birth.year; ++y) n -= DaysInYear(y);  // born in a later year
  n -= DaysBeforeMonth(birth.year, birth.month - 1) + birth.day;
  n += DaysBeforeMonth(date.year, date.month - 1) + date.day;
  // A commander born on or after the date has no rhythm yet (rather than a count that wraps).
  if (n <= 0) return 0;
  return n % 65536;
}

void ComputeBiorhythm(BiorhythmReading* r) {
  for (int j = 0; j < BIO_CYCLE_COUNT; ++j) {
    r->flags[j] = BIO_RISING;
    r->values[j] = 0;
  }
  // The sines are taken at ten times the amplitude, so that direction and caution are judged in
  // tenths. For amplitude 10 on day 6 of the 23-day cycle, today is 99 and tomorrow 94: the value
  // is 9, falling.
  const int amplitude = 10 * (r->amplitude > 100 ? 100 : r->amplitude);
  const int n = BiorhythmDayCount(r->birth, r->date);
  if (n == 0) return;
  for (int j = 0; j < BIO_CYCLE_COUNT; ++j) {
    const int today = RawValue(amplitude, j, n);
    const int tomorrow = RawValue(amplitude, j, n + 1);
    r->values[j] = static_cast<int16_t>(today / 10);
    uint8_t flags = today > tomorrow ? BIO_FALLING : BIO_RISING;
    if (today > -10 && today < 10) flags |= BIO_CAUTION;
    if (today > 0) flags |= BIO_HIGH;
    if (today < 0) flags |= BIO_LOW;
    r->flags[j] = flags;
  }
}

CalendarDate TodayDate() {
  // Civil date of the day count since 1970-01-01 (proleptic Gregorian calendar).
  int64_t seconds = os::TimeInSeconds();
  // Counts days from 1 March of year 0, so that a leap day ends its year; the subtraction makes
  // the division round down before 1970. Zero seconds gives era 4, yoe 369, doy 306 and mp 10,
  // which is 1 January 1970.
  int64_t z = (seconds >= 0 ? seconds : seconds - 86399) / 86400 + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t d = doy - (153 * mp + 2) / 5 + 1;
  const int64_t m = mp < 10 ? mp + 3 : mp - 9;
  const int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
  return CalendarDate{static_cast<uint16_t>(y), static_cast<uint16_t>(m), static_cast<uint16_t>(d)};
}

int PlayedCampaignDays() {
  CampaignProgress progress;
  if (progress.GetMode() != 2) return 0;  // only while an operation is running
  int days = 0;
  for (int chapter = 0; chapter < progress.GetChapter(); ++chapter)
    days += TurnsUsedInChapter(chapter);
  Scenario scenario;
  return days + scenario.GetTurn();
}

CalendarDate GetGameDate() {
  CalendarDate date = TodayDate();
  BiorhythmDate(&date, 0, 0, PlayedCampaignDays());
  return date;
}

int GetBiorhythm(int commander, int cycle) {
  if (cycle < 0 || cycle >= BIO_CYCLE_COUNT) return 0;
  Commander c;
  if (!c.Attach(commander)) return 0;
  BiorhythmReading r{};
  r.birth = CalendarDate{static_cast<uint16_t>(c.GetBirthYear()),
                         static_cast<uint16_t>(c.GetBirthMonth()),
                         static_cast<uint16_t>(c.GetBirthDay())};
  r.date = TodayDate();
  // This lies 14 days past the date GetGameDate returns, so the two do not describe the same day.
  BiorhythmDate(&r.date, 0, 0, PlayedCampaignDays() + 14);
  r.amplitude = 10;
  ComputeBiorhythm(&r);
  return r.values[cycle];
}

int PhysicalRhythmBonus(int corps) { return RhythmBonus(corps, BIO_PHYSICAL, 30, -10); }
int EmotionalRhythmBonus(int corps) { return RhythmBonus(corps, BIO_EMOTIONAL, 3, -1); }
int IntellectualRhythmBonus(int corps) { return RhythmBonus(corps, BIO_INTELLECTUAL, 30, -10); }
