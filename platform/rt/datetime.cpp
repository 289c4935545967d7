#include "platform/rt/datetime.h"

#include <atomic>
#include <ctime>
#include <sys/time.h>

namespace rt {

namespace {

// Days since 1 January 1970 of a proleptic Gregorian date (month 1..12, any day: it is added as an
// offset), in closed form, no loop over years.
constexpr long long daysFromCivil(long long y, long long m, long long d) {
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// The inverse of daysFromCivil.
constexpr void civilFromDays(long long z, long long& y, int& m, int& d) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = yoe + era * 400 + (m <= 2);
}

// Day count 4 is 1 January 1801.
constexpr long long kEpochShift = daysFromCivil(1801, 1, 1) - 4;

constexpr long long countOf(long long y, long long m, long long d) { return daysFromCivil(y, m, d) - kEpochShift; }

static_assert(countOf(1801, 1, 1) == 4);
static_assert(countOf(9999, 12, 31) == kLastDate);
static_assert(countOf(2018, 1, 1) == 79262);

// The last date a DateField can hold (year 65535).
constexpr long kLastStorable = static_cast<long>(countOf(65535, 12, 31));

std::atomic<bool> gTestClock{false};
std::atomic<long> gTestDate{0};
std::atomic<long> gTestTime{0};

void localNow(std::tm& tm, long& hundredths) {
  timespec ts{};
  ::clock_gettime(CLOCK_REALTIME, &ts);
  time_t secs = ts.tv_sec;
  ::localtime_r(&secs, &tm);
  hundredths = static_cast<long>(ts.tv_nsec / 10000000);
}

}  // namespace

long dayCountOf(long year, int month, int day) {
  return static_cast<long>(countOf(year, month, day));
}

void civilOf(long dayCount, long& year, int& month, int& day) {
  // Counts far beyond any date (some 5 million years) are taken at that bound, so the arithmetic
  // cannot overflow and the year still fits an int.
  constexpr long kBound = 1L << 31;
  if (dayCount > kBound) dayCount = kBound;
  if (dayCount < -kBound) dayCount = -kBound;
  long long y = 0;
  civilFromDays(static_cast<long long>(dayCount) + kEpochShift, y, month, day);
  year = static_cast<long>(y);
}

bool isLeapYear(long y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int m, long y) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (m < 1 || m > 12) return 0;
  return m == 2 && isLeapYear(y) ? 29 : kDays[m - 1];
}

long date(long m, long d, long y) {
  // Far outside the range nothing can come back into it: refuse before the arithmetic can overflow.
  if (y < 0 || y > 100000 || m < -1200000 || m > 1200000 || d < -4000000 || d > 4000000) return 0;
  if (y < 100) {
    // Two-digit year: the century that puts it within 80 years before to 19 years after now.
    const long now = year(today());
    const long low = (now > 0 ? now : 2000) - 80;
    long full = (low / 100) * 100 + y;
    if (full < low) full += 100;
    y = full;
  }
  long long months = static_cast<long long>(y) * 12 + (m - 1);
  long long yy = months >= 0 ? months / 12 : (months - 11) / 12;
  long long mm = months - yy * 12 + 1;
  long long c = countOf(yy, mm, 1) + (d - 1);
  if (c < kFirstDate || c > kLastDate) return 0;
  return static_cast<long>(c);
}

int day(long d) {
  if (d <= 0) return 0;
  long y; int m, dd;
  civilOf(d, y, m, dd);
  return dd;
}

int month(long d) {
  if (d <= 0) return 0;
  long y; int m, dd;
  civilOf(d, y, m, dd);
  return m;
}

int year(long d) {
  if (d <= 0) return 0;
  long y; int m, dd;
  civilOf(d, y, m, dd);
  return static_cast<int>(y);
}

int weekday(long d) {
  long w = d % 7;
  return static_cast<int>(w < 0 ? w + 7 : w);
}

long today() {
  if (gTestClock.load(std::memory_order_acquire)) return gTestDate.load(std::memory_order_relaxed);
  std::tm tm{};
  long hs;
  localNow(tm, hs);
  return static_cast<long>(countOf(tm.tm_year + 1900LL, tm.tm_mon + 1, tm.tm_mday));
}

long clock() {
  if (gTestClock.load(std::memory_order_acquire)) return gTestTime.load(std::memory_order_relaxed);
  std::tm tm{};
  long hs;
  localNow(tm, hs);
  int sec = tm.tm_sec > 59 ? 59 : tm.tm_sec;   // a leap second stays inside the day
  return makeTime(tm.tm_hour, tm.tm_min, sec, static_cast<int>(hs));
}

void setTestClock(long d, long t) {
  gTestDate.store(d, std::memory_order_relaxed);
  gTestTime.store(t, std::memory_order_relaxed);
  gTestClock.store(true, std::memory_order_release);
}

void clearTestClock() { gTestClock.store(false, std::memory_order_release); }

long makeTime(int h, int m, int s, int hs) {
  return static_cast<long>(h) * 360000 + static_cast<long>(m) * 6000 + static_cast<long>(s) * 100 + hs + 1;
}

int timeHours(long t) { return t <= 0 ? 0 : static_cast<int>((t - 1) / 360000); }
int timeMinutes(long t) { return t <= 0 ? 0 : static_cast<int>((t - 1) / 6000 % 60); }
int timeSeconds(long t) { return t <= 0 ? 0 : static_cast<int>((t - 1) / 100 % 60); }
int timeHundredths(long t) { return t <= 0 ? 0 : static_cast<int>((t - 1) % 100); }

DateField::operator long() const {
  if ((bytes[0] | bytes[1] | bytes[2] | bytes[3]) == 0) return 0;
  const long long y = bytes[2] | (bytes[3] << 8);
  // Month bytes outside 1..12 carry into the year, days into the months, as date() does.
  const long long months = y * 12 + (static_cast<long long>(bytes[1]) - 1);
  const long long yy = months >= 0 ? months / 12 : (months - 11) / 12;
  const long long c = countOf(yy, months - yy * 12 + 1, 1) + (static_cast<long long>(bytes[0]) - 1);
  return c > 0 ? static_cast<long>(c) : 0;
}

DateField& DateField::operator=(long c) {
  if (c <= 0) {
    bytes[0] = bytes[1] = bytes[2] = bytes[3] = 0;
    return *this;
  }
  if (c > kLastStorable) c = kLastStorable;
  long y; int m, d;
  civilOf(c, y, m, d);
  bytes[0] = static_cast<unsigned char>(d);
  bytes[1] = static_cast<unsigned char>(m);
  bytes[2] = static_cast<unsigned char>(y & 0xFF);
  bytes[3] = static_cast<unsigned char>((y >> 8) & 0xFF);
  return *this;
}

TimeField::operator long() const {
  if ((bytes[0] | bytes[1] | bytes[2] | bytes[3]) == 0) return 0;
  if (bytes[0] == 0 && bytes[1] == 0 && bytes[2] == 0 && bytes[3] == 255) return 1;
  return makeTime(bytes[0], bytes[1], bytes[2], bytes[3]);
}

TimeField& TimeField::operator=(long t) {
  if (t <= 0) {
    bytes[0] = bytes[1] = bytes[2] = bytes[3] = 0;
    return *this;
  }
  if (t == 1) {
    bytes[0] = bytes[1] = bytes[2] = 0;
    bytes[3] = 255;
    return *this;
  }
  const long kMax = makeTime(255, 59, 59, 99);
  if (t > kMax) t = kMax;
  bytes[0] = static_cast<unsigned char>(timeHours(t));
  bytes[1] = static_cast<unsigned char>(timeMinutes(t));
  bytes[2] = static_cast<unsigned char>(timeSeconds(t));
  bytes[3] = static_cast<unsigned char>(timeHundredths(t));
  return *this;
}

}  // namespace rt
