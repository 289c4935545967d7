// The check's deductions: the employee's rows in priority order with their definitions and limits,
// the entry's one-time deductions, the employee's union fringes, a hand check's deductions; the
// wages the pre-tax ones lower; and the order and room in which they are taken from net pay.
#pragma once

#include <cstdint>

#include "platform/gross/context.h"

namespace suite::pay {

// A deduction of a fixed amount (a one-time deduction of the entry, an employee-paid fringe, a hand
// check's deduction) with the exemptions of its definition (PRD); an unknown number is exempt from nothing.
DedCalc fixedDeduction(std::uint16_t number, const rt::Decimal& amount);

// What the employee has had deducted under one deduction number in a year.
rt::Decimal deductionTakenInYear(std::uint16_t employee, std::uint16_t ded, long year);

// Every deduction of the check into c.deds, in the order they are taken (needs the lines' earnings,
// the fringes, c.hours and c.ytd).
void collectDeductions(EntryContext& c);

// The wages each tax is figured on: gross and taxable fringes less the pre-tax deductions exempt from
// it, none below zero (into c.taxed, c.wages and the result's federal, state and local wages).
void preTaxWages(EntryContext& c);

// Net pay less the deductions taken after tax (the taxes and the employee's shares already in c.r):
// fills r.deductions (with the employer's match), r.totalDeductions, the employee's fringes as
// withheld, and r.net.
void takeDeductionsFromNet(EntryContext& c);

}  // namespace suite::pay
