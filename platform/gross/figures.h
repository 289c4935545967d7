// The small arithmetic the paycheck figures share (gross-to-net and the employer side): money rounded
// to the cent, rates as decimals of six places, percents of a base, the year of a day count.
#pragma once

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

}  // namespace suite::pay
