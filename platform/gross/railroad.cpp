// A railroad employer's tier II and the monthly limit of its unemployment wages. The rates and limits
// are the company's setup of the check's year; no figure of any law is written here.
#include "platform/gross/railroad.h"

#include <algorithm>

#include "platform/data/tables.h"
#include "platform/gross/figures.h"

namespace suite::pay {

using rt::Decimal;

RailroadRates railroadRatesOf(long year) {
  RailroadRates out;
  const db::OpenTables opened({&PRRRY.file()});
  db::clear(PRRRY.file());
  if (year > 0 && year < 65536) {
    PRRRY.Year = static_cast<std::uint16_t>(year);
    if (db::get(PRRRY.KEYYEAR)) {
      out.employeeRate = PRRRY.T2EmployeeRate.value();
      out.employerRate = PRRRY.T2EmployerRate.value();
      out.employeeLimit = PRRRY.T2EmployeeLimit.value();
      out.employerLimit = PRRRY.T2EmployerLimit.value();
      out.source = "PRRRYear " + std::to_string(year);
      return out;
    }
  }
  out.employeeRate = SYS.T2EMPLERATE.value();
  out.employerRate = SYS.T2EMPLRRATE.value();
  out.employeeLimit = SYS.T2EMPLELIMIT.value();
  out.employerLimit = SYS.T2EMPLRLIMIT.value();
  out.source = "Systems";
  return out;
}

bool railroadPayroll() { return SYS.PayrollType == 1; }

bool railroadTierTwo(EntryContext& c) {
  PayResult& r = c.r;
  if (!c.company || c.province || !railroadPayroll()) return true;
  if (c.in.handCheck) r.t2Withheld = c.in.hand.tier2;
  if (PRE.FICA == 0) return true;
  const RailroadRates rates = railroadRatesOf(c.year);
  if (rates.employeeRate.sign() <= 0 || rates.employerRate.sign() <= 0) {
    r.missing = entryEmployeeWho() + ": the railroad setup (" + rates.source + ") has no tier II " +
                (rates.employeeRate.sign() <= 0 ? "employee" : "employer") + " rate";
    return false;
  }
  // The year's tier II wages so far are the year's tier I wages, counted within the tier I limit: a
  // tier II limit above it would be passed unseen.
  const Decimal ssLimit = c.rates.ssLimit;
  for (const Decimal* limit : {&rates.employeeLimit, &rates.employerLimit})
    if (ssLimit.sign() > 0 && (limit->sign() <= 0 || *limit > ssLimit)) {
      r.missing = entryEmployeeWho() + ": the tier II wage limit (" + rates.source +
                  ") is not within the tier I wage limit (" + c.rates.source + ")";
      return false;
    }
  const auto within = [&](const Decimal& limit) {
    if (limit.sign() <= 0) return figureMax0(c.wages.ss);
    return std::min(figureMax0(c.wages.ss), figureMax0(limit - c.ytd.ss));
  };
  if (!c.in.handCheck) r.t2Withheld = figurePercent(within(rates.employeeLimit), rates.employeeRate);
  r.t2Accrued = figurePercent(within(rates.employerLimit), rates.employerRate);
  return true;
}

Decimal railroadMonthUnemploymentWages(std::uint16_t employee, long checkDate) {
  long year, y;
  int month, m, d;
  rt::civilOf(checkDate, year, month, d);
  Decimal used;
  forEachPostedCheck(employee, [&](long day) {
    rt::civilOf(day, y, m, d);
    if (y == year && m == month) used += PRTR1.FUTAWages.value();
  });
  return used;
}

}  // namespace suite::pay
