// Commander biorhythm: three sine cycles from the commander's birth date and the game date,
// physical (23 days), emotional (28) and intellectual (33), and the small bonuses they give the
// rules: critical hits, replenished machines and technology on capture.
#pragma once

#include <cstdint>

struct CalendarDate {
  uint16_t year;
  uint16_t month;  // 1 to 12
  uint16_t day;    // 1 to 31
};

enum BiorhythmCycle : int {
  BIO_PHYSICAL = 0,
  BIO_EMOTIONAL = 1,
  BIO_INTELLECTUAL = 2,
  BIO_CYCLE_COUNT = 3,
};

// Flag bits of one cycle.
constexpr uint8_t BIO_RISING = 0x01;
constexpr uint8_t BIO_FALLING = 0x02;
constexpr uint8_t BIO_CAUTION = 0x04;
constexpr uint8_t BIO_HIGH = 0x10;
constexpr uint8_t BIO_LOW = 0x20;

// One computation: the dates and amplitude in, the flags and values out.
struct BiorhythmReading {
  CalendarDate birth;
  CalendarDate date;
  uint8_t amplitude;  // the amplitude divided by 10; above 100 counts as 100
  uint8_t flags[BIO_CYCLE_COUNT];
  int16_t values[BIO_CYCLE_COUNT];  // today's value divided by 10
};

// Period in days and step per day in degrees of each cycle.
extern const int kBiorhythmPeriod[BIO_CYCLE_COUNT];
extern const double kBiorhythmStep[BIO_CYCLE_COUNT];
// Degrees to radians with pi taken as 3.141592.
constexpr double kBiorhythmRadiansPerDegree = 3.141592 / 180.0;

int IsLeapYear(int year);
// Days of the first `count` months of the year.
int DaysBeforeMonth(int year, int count);
// Adds years, months and days to the date in place.
void BiorhythmDate(CalendarDate* date, int years, int months, int days);
// Days from the birth date to the date, modulo 65536; 0 when the birth date is not before it.
int BiorhythmDayCount(const CalendarDate& birth, const CalendarDate& date);
void ComputeBiorhythm(BiorhythmReading* reading);

// Today's date of the program clock (UTC).
CalendarDate TodayDate();
// The days played in the campaign: while an operation runs, the turns used in the chapters
// before the current one plus the scenario's turn; 0 otherwise.
int PlayedCampaignDays();
// Today advanced by one day per turn played in the campaign while an operation runs.
CalendarDate GetGameDate();

// The value, -10 to 10, of cycle 0 to 2 of commander 0 to 59 fourteen days after the game date;
// 0 for any other cycle or commander.
int GetBiorhythm(int commander, int cycle);
// Bonuses of the commander who leads the corps (0 for a corps without a commander):
// a value of 6 or more gives the high bonus, -6 or less gives 0, anything between a penalty.
int PhysicalRhythmBonus(int corps);      // 30 / 0 / -10, critical-hit chance
int EmotionalRhythmBonus(int corps);     // 3 / 0 / -1, machines restored by a repair
int IntellectualRhythmBonus(int corps);  // 30 / 0 / -10, technology chance on capture
