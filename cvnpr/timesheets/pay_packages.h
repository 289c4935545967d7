// Pay packages applied to a timesheet.
//
//   SelectPayPak   "Apply Pay Package": pick a package, give the quantities of its units and, when
//                  wanted, a job; one line per item is written to the timesheet in PRTH (employee in PRE)
#pragma once

#include <atomic>
#include <string>

#include "platform/rt/decimal.h"

void SelectPayPak();

namespace cvnpr {

// What the last SelectPayPak wrote: 0 nothing, 1 only salary lines, 2 only other-pay lines, 3 both.
inline std::atomic<int> PayPakResult{0};

// Quantities and rates by unit: 0 hours, 1 days, 2 weeks, 3 miles.
struct PayPakQuantities {
  rt::Decimal quantity[4], rate[4];
  int items[4] = {};   // items of the package with that unit
};
// "Hour", "Day", "Week", "Mile" -> 0..3; -1 for any other unit.
int PayPakUnit(std::string_view unitName);
// Sums the items' rates by unit for the package `payPak`.
PayPakQuantities PayPakUnits(unsigned long payPak);
// Writes one line per item of package `payPak` to the timesheet in PRTH for the employee in PRE.
// A unit with one item pays the rate entered for it; an item whose other-pay type is gone is left out
// (and said so). Answers PayPakResult's value.
int ApplyPayPackage(unsigned long payPak, const PayPakQuantities& q, const std::string& jobID);

}  // namespace cvnpr
