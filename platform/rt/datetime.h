// Dates and times as the runtime counts them.
//
// A date is a day count: 0 is "no date", day n is n days after 28 December 1800 (so 4 is
// 1 January 1801), and count % 7 is the weekday with 0 for Sunday. A time is hundredths of a
// second since midnight plus one: 1 is midnight, 8,640,000 is 23:59:59.99, and 0 is "no time".
//
// Records keep dates and times in 4-byte storage forms (DateField, TimeField); code converts them
// to counts for arithmetic and comparisons.
#pragma once

#include <cstdint>

namespace rt {

// The earliest and latest dates date() accepts: 1 January 1801 and 31 December 9999.
inline constexpr long kFirstDate = 4;
inline constexpr long kLastDate = 2994626;

// The runtime's DATE(month, day, year): the day count of that date, or 0 outside 1801..9999.
// Months outside 1..12 carry into the year (13 -> January of the next year, 0 -> December of the
// year before); days carry into the months (day 0 -> last day of the month before, 32 January ->
// 1 February, 31 February -> 3 or 2 March). Years 0..99 are two-digit years: they fall in the
// 100-year window from 80 years before to 19 years after the current year (today()).
long date(long month, long day, long year);

// Parts of a day count (0 for "no date" or a negative count).
int day(long d);
int month(long d);
int year(long d);
int weekday(long d);                 // d % 7 (taken into 0..6), 0 = Sunday

bool isLeapYear(long year);
int daysInMonth(int month, long year);   // 0 for a month outside 1..12

long today();                        // the local date as a day count
long clock();                        // local time of day: hundredths since midnight + 1

// Freeze today() and clock() at the given values (process-wide, for tests);
// clearTestClock() returns to the system clock.
void setTestClock(long date, long time);
void clearTestClock();

// Times: build one from its parts, and take one apart. Parts of 0 ("no time") are all 0.
long makeTime(int hours, int minutes, int seconds = 0, int hundredths = 0);
int timeHours(long t);
int timeMinutes(long t);
int timeSeconds(long t);
int timeHundredths(long t);

// Conversions without the 1801..9999 limit (used by the storage forms; no two-digit years).
long dayCountOf(long year, int month, int day);    // month 1..12, any day (carries)
void civilOf(long dayCount, long& year, int& month, int& day);

// A date field in a record: day (byte), month (byte), year (ushort, little endian).
// All-zero bytes are day count 0. Every count from 1 to beyond 16,777,215 round-trips (colour
// values are kept in date fields); a count past the last storable date (31 December 65535) is
// stored as that date, a negative count as 0.
struct DateField {
  unsigned char bytes[4];
  operator long() const;
  DateField& operator=(long dayCount);
};

// A time field in a record: hours, minutes, seconds, hundredths (one byte each).
// All-zero bytes are 0 (no time). Midnight (1) is stored with 255 in the hundredths byte so it
// stays distinct from "no time". Hours above 23 are kept (up to 255), so durations fit too.
struct TimeField {
  unsigned char bytes[4];
  operator long() const;
  TimeField& operator=(long time);
};

static_assert(sizeof(DateField) == 4 && sizeof(TimeField) == 4);

}  // namespace rt
