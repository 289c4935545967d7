#include "platform/rt/datetime.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

struct ClockGuard {
  ClockGuard(long d, long t) { rt::setTestClock(d, t); }
  ~ClockGuard() { rt::clearTestClock(); }
};

TEST(Date, KnownDayCounts) {
  struct Case {
    long m, d, y, count;
  } cases[] = {
      {1, 1, 1801, 4},           {1, 1, 2018, 79262},       {10, 11, 2074, 99999},
      {12, 31, 9999, 2994626},   {2, 29, 2000, 72746},      {1, 1, 2000, 72687},
      {12, 31, 1800, 0},         {1, 1, 10000, 0},          {12, 31, 10000, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(rt::date(c.m, c.d, c.y), c.count) << c.m << "/" << c.d << "/" << c.y;
}

TEST(Date, NormalisesMonthsAndDays) {
  // 29 February 1900 does not exist (1900 is not a leap year): it carries to 1 March.
  EXPECT_EQ(rt::date(2, 29, 1900), rt::date(3, 1, 1900));
  struct Case {
    long m, d, y, em, ed, ey;
  } cases[] = {
      {13, 1, 2020, 1, 1, 2021},  {0, 15, 2020, 12, 15, 2019}, {3, 0, 2024, 2, 29, 2024},
      {3, 0, 2023, 2, 28, 2023},  {1, 32, 2020, 2, 1, 2020},   {2, 31, 2015, 3, 3, 2015},
      {2, 31, 2016, 3, 2, 2016},  {25, 1, 2020, 1, 1, 2022},   {-1, 1, 2020, 11, 1, 2019},
      {1, 0, 2020, 12, 31, 2019}, {1, 366, 2020, 12, 31, 2020}, {12, 32, 2020, 1, 1, 2021},
      {1, -30, 2020, 12, 1, 2019},
  };
  for (const auto& c : cases) {
    long d = rt::date(c.m, c.d, c.y);
    EXPECT_EQ(d, rt::date(c.em, c.ed, c.ey)) << c.m << "/" << c.d << "/" << c.y;
    EXPECT_EQ(rt::month(d), c.em);
    EXPECT_EQ(rt::day(d), c.ed);
    EXPECT_EQ(rt::year(d), c.ey);
  }
}

TEST(Date, TwoDigitYearsUseAWindowAroundToday) {
  ClockGuard g(rt::date(6, 1, 2026), rt::makeTime(12, 0));
  // From 80 years back (1946) to 19 years ahead (2045).
  EXPECT_EQ(rt::year(rt::date(1, 1, 17)), 2017);
  EXPECT_EQ(rt::year(rt::date(1, 1, 45)), 2045);
  EXPECT_EQ(rt::year(rt::date(1, 1, 46)), 1946);
  EXPECT_EQ(rt::year(rt::date(1, 1, 99)), 1999);
  EXPECT_EQ(rt::year(rt::date(1, 1, 0)), 2000);
  EXPECT_EQ(rt::date(12, 31, 1800), 0);
  EXPECT_EQ(rt::date(1, 1, 100), 0);
}

TEST(Date, PartsAndWeekdays) {
  EXPECT_EQ(rt::weekday(rt::date(1, 1, 2000)), 6);   // Saturday
  EXPECT_EQ(rt::weekday(rt::date(1, 1, 1801)), 4);   // Thursday
  EXPECT_EQ(rt::weekday(rt::date(3, 6, 2015)), 5);   // Friday
  EXPECT_EQ(rt::weekday(rt::date(12, 25, 2022)), 0); // Sunday
  EXPECT_EQ(rt::day(0), 0);
  EXPECT_EQ(rt::month(0), 0);
  EXPECT_EQ(rt::year(0), 0);
  EXPECT_EQ(rt::year(1), 1800);   // 29 December 1800 (day n is n days after 28 December 1800)
  EXPECT_EQ(rt::day(1), 29);
  EXPECT_EQ(rt::daysInMonth(2, 2000), 29);
  EXPECT_EQ(rt::daysInMonth(2, 1900), 28);
  EXPECT_EQ(rt::daysInMonth(13, 2000), 0);
}

TEST(Date, EveryDayOfTheRangeRoundTripsThroughItsParts) {
  long prevWeekday = rt::weekday(3);
  for (long d = 4; d <= rt::kLastDate; ++d) {
    const int y = rt::year(d), m = rt::month(d), dd = rt::day(d);
    ASSERT_EQ(rt::date(m, dd, y), d) << d;
    ASSERT_EQ(rt::weekday(d), (prevWeekday + 1) % 7);
    prevWeekday = rt::weekday(d);
  }
}

TEST(Date, PartsOfAnyCountAreDefined) {
  // DAY/MONTH/YEAR take whatever a LONG holds (a garbage field, an expression): counts far
  // beyond any date give the parts at a fixed bound, never an overflow.
  const long bound = 1L << 31;
  for (long d : {LONG_MAX, LONG_MAX - 5, bound + 1}) {
    EXPECT_EQ(rt::year(d), rt::year(bound)) << d;
    EXPECT_EQ(rt::month(d), rt::month(bound)) << d;
    EXPECT_EQ(rt::day(d), rt::day(bound)) << d;
  }
  EXPECT_GT(rt::year(bound), 5000000);
  EXPECT_EQ(rt::year(LONG_MIN), 0);
}

TEST(Date, TestClockFreezesTodayAndClock) {
  {
    ClockGuard g(rt::date(3, 6, 2015), rt::makeTime(13, 45, 30, 12));
    EXPECT_EQ(rt::today(), rt::date(3, 6, 2015));
    EXPECT_EQ(rt::clock(), 13 * 360000 + 45 * 6000 + 30 * 100 + 12 + 1);
  }
  const long t = rt::today();
  EXPECT_GT(t, rt::date(1, 1, 2020));
  EXPECT_GE(rt::clock(), 1);
  EXPECT_LE(rt::clock(), 8640000);
}

TEST(Time, PartsOfATime) {
  const long t = rt::makeTime(23, 59, 59, 99);
  EXPECT_EQ(t, 8640000);
  EXPECT_EQ(rt::timeHours(t), 23);
  EXPECT_EQ(rt::timeMinutes(t), 59);
  EXPECT_EQ(rt::timeSeconds(t), 59);
  EXPECT_EQ(rt::timeHundredths(t), 99);
  EXPECT_EQ(rt::makeTime(0, 0), 1);
  EXPECT_EQ(rt::timeHours(0), 0);
}

TEST(DateField, StorageFormAndRoundTrips) {
  rt::DateField f;
  f = rt::date(2, 29, 2024);
  EXPECT_EQ(f.bytes[0], 29);
  EXPECT_EQ(f.bytes[1], 2);
  EXPECT_EQ(f.bytes[2], 2024 & 0xFF);
  EXPECT_EQ(f.bytes[3], 2024 >> 8);
  EXPECT_EQ(static_cast<long>(f), rt::date(2, 29, 2024));

  f = 0;
  EXPECT_EQ(f.bytes[0] | f.bytes[1] | f.bytes[2] | f.bytes[3], 0);
  EXPECT_EQ(static_cast<long>(f), 0);

  // Colour values are kept in date fields: every number up to 2^24-1 must come back.
  for (long v = 1; v <= 16777215; v += (v < 100000 ? 1 : 997)) {
    f = v;
    ASSERT_EQ(static_cast<long>(f), v) << v;
  }
  for (long v : {16777214L, 16777215L, 0xD7FFD7L, 0x8000L, 1L, 2L, 3L}) {
    f = v;
    EXPECT_EQ(static_cast<long>(f), v);
  }
}

TEST(DateField, BeyondTheLastStorableDateStaysLatest) {
  rt::DateField f;
  f = 9999999999L;
  const long stored = f;
  EXPECT_GT(stored, 16777215);
  EXPECT_GT(stored, rt::kLastDate);
  f = -5;
  EXPECT_EQ(static_cast<long>(f), 0);
}

TEST(DateField, BytesOutsideTheCalendarCarryLikeDate) {
  rt::DateField f{{31, 2, 2015 & 0xFF, 2015 >> 8}};   // 31 February 2015
  EXPECT_EQ(static_cast<long>(f), rt::date(3, 3, 2015));
  rt::DateField g{{1, 13, 2020 & 0xFF, 2020 >> 8}};
  EXPECT_EQ(static_cast<long>(g), rt::date(1, 1, 2021));
}

TEST(TimeField, StorageFormAndRoundTrips) {
  rt::TimeField f;
  f = rt::makeTime(13, 5, 7, 42);
  EXPECT_EQ(f.bytes[0], 13);
  EXPECT_EQ(f.bytes[1], 5);
  EXPECT_EQ(f.bytes[2], 7);
  EXPECT_EQ(f.bytes[3], 42);
  f = 0;
  EXPECT_EQ(f.bytes[0] | f.bytes[1] | f.bytes[2] | f.bytes[3], 0);
  EXPECT_EQ(static_cast<long>(f), 0);
  // Midnight is a time, not "no time".
  f = 1;
  EXPECT_EQ(static_cast<long>(f), 1);
  for (long t = 1; t <= 8640000; t += 7) {
    f = t;
    ASSERT_EQ(static_cast<long>(f), t);
  }
  f = rt::makeTime(30, 0);   // a duration above a day
  EXPECT_EQ(static_cast<long>(f), rt::makeTime(30, 0));
}

}  // namespace
