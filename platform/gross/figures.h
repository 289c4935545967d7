// The small arithmetic the paycheck figures share (gross-to-net and the employer side): money rounded
// to the cent, rates as decimals of six places, percents of a base, the year of a day count.
#pragma once

#include <algorithm>

#include "platform/rt/datetime.h"
#include "platform/rt/decimal.h"

namespace suite::pay {

inline rt::Decimal figureMoney(const rt::Decimal& d) { return d.round(2); }
inline rt::Decimal figureMax0(const rt::Decimal& d) { return d.sign() < 0 ? rt::Decimal() : d; }
inline rt::Decimal figureRate(double percent) { return rt::Decimal::fromDouble(percent, 6); }
inline rt::Decimal figurePercent(const rt::Decimal& base, const rt::Decimal& percent) {
  return figureMoney(base * percent / rt::Decimal(100));
}
inline rt::Decimal figurePercent(const rt::Decimal& base, double percent) { return figurePercent(base, figureRate(percent)); }

inline long figureYearOf(long day) {
  long y;
  int m, d;
  rt::civilOf(day, y, m, d);
  return y;
}

// The first day of the pay period ending `periodEnd` for an employee paid `periods` times a year: a
// week or two weeks back; the 1st or the 16th of its month (semimonthly); the day after the same day
// one, three, six or twelve months back (the 1st of the month where the period ends on the month's last
// day); other counts, the period's share of a year back. 0 stays 0.
inline long figurePeriodStart(long periodEnd, long periods) {
  if (periodEnd <= 0 || periods <= 0) return periodEnd;
  if (periods == 52) return periodEnd - 6;
  if (periods == 26) return periodEnd - 13;
  long y;
  int m, d;
  rt::civilOf(periodEnd, y, m, d);
  if (periods == 24) return rt::dayCountOf(y, m, d <= 15 ? 1 : 16);
  if (periods == 12 || periods == 4 || periods == 2 || periods == 1) {
    const int back = static_cast<int>(12 / periods);
    long py = y;
    int pm = m - back;
    while (pm < 1) pm += 12, --py;
    // a period ending on its month's last day began on the 1st of the month after `back` months back
    if (d == rt::daysInMonth(m, y)) return rt::dayCountOf(py, pm, rt::daysInMonth(pm, py)) + 1;
    return rt::dayCountOf(py, pm, std::min(d, rt::daysInMonth(pm, py))) + 1;
  }
  return periodEnd - std::max(0L, 365 / periods - 1);
}

}  // namespace suite::pay
