// Vacation, sick and pension accruals of one check, by the employee's rules.
#include "platform/gross/accruals.h"

#include <algorithm>

#include "platform/data/tables.h"
#include "platform/gross/figures.h"
#include "platform/rt/datetime.h"

namespace suite::pay {

using rt::Decimal;

namespace {

// The day `count` months after `day`: the same day of the month, or the month's last day.
long accrualMonthsAfter(long day, long count) {
  long y;
  int m, d;
  rt::civilOf(day, y, m, d);
  const long months = y * 12 + (m - 1) + count;
  const long ny = months / 12;
  const int nm = int(months % 12) + 1;
  return rt::date(nm, std::min(d, rt::daysInMonth(nm, ny)), ny);
}

}  // namespace

PayAccrual accrueOne(const AccrualRule& rule, const AccrualBasis& basis, long checkDate) {
  PayAccrual out;
  if (rule.rate <= 0 || !basis.any) return out;
  const Decimal rate = Decimal::fromDouble(rule.rate, 6);
  const Decimal every = rule.frequency.sign() > 0 ? rule.frequency : Decimal(1);
  Decimal add;
  bool accrued = false;
  if (rule.interval == "$") {
    add = basis.pay * rate / every;
    accrued = true;
  } else if (rule.interval == "Hour") {
    add = basis.hours * rate / every;
    accrued = true;
  } else if (rule.interval == "Reg. Hour") {
    add = basis.regHours * rate / every;
    accrued = true;
  } else if (rule.interval == "Pay Period") {
    add = rate;
    accrued = true;
  } else if (rule.interval == "Month" || rule.interval == "Year") {
    // Each interval passed by the check date accrues once; the next date moves on past it.
    if (rule.nextDate <= 0) return out;
    const long step = (rule.interval == "Year" ? 12 : 1) * std::max(1L, long(every.trunc(0).toInt()));
    // Counted from the date itself, so that a month's last day stays the last day of the months after.
    long next = rule.nextDate;
    for (long k = 1; next <= checkDate && k <= 1200; ++k) {
      add += rate;
      next = accrualMonthsAfter(rule.nextDate, step * k);
      accrued = true;
    }
    if (accrued) {
      out.dateFrom = rule.nextDate;
      out.dateTo = next;
    }
  }
  if (!accrued) return out;
  add = figureMoney(add);
  // A reset starts the earned total again ($, Month and Year only); a limit caps it, but never takes
  // off what was earned before the limit was lowered.
  const bool resets = rule.reset && (rule.interval == "$" || rule.interval == "Month" || rule.interval == "Year");
  Decimal earned = resets ? add : rule.earned + add;
  if (rule.limit.sign() > 0 && earned > rule.limit) earned = std::max(resets ? Decimal() : rule.earned, rule.limit.round(2));
  out.earned = earned - rule.earned;
  return out;
}

void accruals(EntryContext& c) {
  const EntryInput& in = c.in;
  PayResult& r = c.r;
  AccrualBasis vac, sick, pen;
  for (std::size_t i = 0; i < in.lines.size() && i < r.lines.size(); ++i) {
    const PayLine& l = in.lines[i];
    const PayLineOut& o = r.lines[i];
    // Pay of the line: hourly and salary earnings and other pay (non-taxable pay too); a one-time
    // deduction and a Social Security adjustment are no pay.
    if (l.recordType == 5) continue;
    if (i < c.terms.size() && c.terms[i].ssAdjustment) continue;
    const Decimal pay = l.recordType == 1 || l.recordType == 2 ? o.reg + o.ovt + o.premium : o.amount;
    const Decimal hours = l.regHours + l.ovtHours + l.premiumHours;
    for (auto [basis, skip] : {std::pair{&vac, l.noVacation}, std::pair{&sick, l.noSickPay}, std::pair{&pen, l.noPension}}) {
      if (skip) continue;
      basis->pay += pay;
      basis->hours += hours;
      basis->regHours += l.regHours;
      basis->any = true;
    }
  }
  const auto rule = [](double rate, const Decimal& frequency, const std::string& interval, long date, bool reset,
                       const Decimal& limit, const Decimal& earned) {
    AccrualRule a;
    a.rate = rate;
    a.frequency = frequency;
    a.interval = interval;
    a.nextDate = date;
    a.reset = reset;
    a.limit = limit;
    a.earned = earned;
    return a;
  };
  r.vacation = accrueOne(rule(PRE.VacRate, PRE.VacFrequency.value(), PRE.VacInterval.clip(), long(PRE.VacDate),
                              PRE.VacReset != 0, PRE.VacLimit.value(), PRE.VacEarned.value()),
                         vac, in.checkDate);
  r.sick = accrueOne(rule(PRE.SickRate, PRE.SickFrequency.value(), PRE.SickInterval.clip(), long(PRE.SickDate),
                          PRE.SickReset != 0, PRE.SickLimit.value(), PRE.SickEarned.value()),
                     sick, in.checkDate);
  r.pension = accrueOne(rule(PRE.PenRate, PRE.PenFrequency.value(), PRE.PenInterval.clip(), long(PRE.PenDate),
                             PRE.PenReset != 0, PRE.PenLimit.value(), PRE.PenEarned.value()),
                        pen, in.checkDate);
}

}  // namespace suite::pay
