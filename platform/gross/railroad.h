// A railroad employer's check (the company's "Railroad Payroll" switch, SYS:PayrollType 1): tier II
// withheld and accrued, and the railroad unemployment wages within their monthly limit. Tier I is the
// check's Social Security and Medicare (social). Nothing here for any other company.
#pragma once

#include <cstdint>
#include <string>

#include "platform/gross/context.h"
#include "platform/rt/decimal.h"

namespace suite::pay {

// The tier II rates (percents) and wage limits (0: none) of a check's year: the company's railroad
// row of that year (PRRRYEAR), else the company record's tier II settings as they stand.
struct RailroadRates {
  rt::Decimal employeeRate, employerRate, employeeLimit, employerLimit;
  std::string source;  // "PRRRYear 2025", "Systems"
};
RailroadRates railroadRatesOf(long year);

// Whether the company record in SYS (as the caller positioned it) is a railroad employer's.
bool railroadPayroll();

// Tier II of the check: r.t2Withheld at the employee rate and r.t2Accrued at the employer rate, each on
// the check's tier I (Social Security) wages within its own limit less the year's tier I wages so far;
// a hand check keeps the tier II written on it and figures only the employer's. Nothing for a company
// that is not a railroad employer, an employee of a province or one not subject to the tiers
// (PRE:FICA 0). False with r.missing set when the setup has no tier II rate, or a tier II limit that
// does not lie within the tier I limit (the year's tier II wages so far are counted within the tier I
// wages). Reads SYS as positioned, PRE, PRRRYEAR.
bool railroadTierTwo(EntryContext& c);

// The railroad unemployment wages (PRTR:FUTAWages) of the employee's unvoided checks dated in the
// month of `checkDate`: what the monthly limit has used before this check.
rt::Decimal railroadMonthUnemploymentWages(std::uint16_t employee, long checkDate);

}  // namespace suite::pay
