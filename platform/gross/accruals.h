// Vacation, sick and pension accruals of one check: each kind's rule of the employee (PRE:Vac...,
// Sick..., Pen...: how much, per which interval, how often, from which date, reset and limit), on the
// pay of the lines not marked to skip it (PRTD:NoVacation, NoSickPay, NoPension). Figures only; the
// posting writes what a check accrued to the employee and a void gives it back.
#pragma once

#include <string>

#include "platform/gross/context.h"
#include "platform/rt/decimal.h"

namespace suite::pay {

// One kind's rule as the employee record keeps it.
struct AccrualRule {
  double rate = 0;             // "Accrue": the amount accrued each time; 0: no accrual
  rt::Decimal frequency;       // "every" so many intervals; 0 reads as 1
  std::string interval;        // "$", "Hour", "Reg. Hour", "Pay Period", "Month", "Year"
  long nextDate = 0;           // "Next Accrual Date" (Month and Year)
  bool reset = false;          // the earned total starts again at each accrual ($, Month, Year)
  rt::Decimal limit;           // the earned total's limit; 0: none
  rt::Decimal earned;          // earned and not yet taken
};

// What the check's lines give a kind to accrue on: the pay, all hours and regular hours of the lines
// that do not skip it, and whether any line does not skip it.
struct AccrualBasis {
  rt::Decimal pay, hours, regHours;
  bool any = false;
};

// The rule applied to one check of `checkDate`: the new earned total (within the limit, or started
// again on reset), and the next accrual date after the intervals passed (Month, Year).
PayAccrual accrueOne(const AccrualRule& rule, const AccrualBasis& basis, long checkDate);

// The rules of the employee in PRE applied to the check's lines (r.lines' earnings, the lines'
// marks): r.vacation, r.sick, r.pension. A hand check accrues as a paycheck does.
void accruals(EntryContext& c);

}  // namespace suite::pay
