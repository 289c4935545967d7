// California's withholding: the Employment Development Department's Method B (exact calculation) of the
// California Withholding Schedules (2026). A whole method (methods.h): the low income exemption by the
// pay period and the employee's allowances, the estimated deduction allowances and the standard
// deduction taken from the period's wages, the period's tax rate table, and the exemption allowance
// credit of the regular allowances. Tests: `GrossCalifornia`.
//
// The figures are the California table's (PRTT) and its lines:
// - PRTT.Exemption1: the exemption allowance credit a year for each regular allowance (Table 4).
// - Bracket lines (type 0): the annual tax rate table (Table 5), with each line's "$X plus" in BaseTax,
//   for a pay period that has no table of its own (its wages made annual, the tax brought back to it, as
//   DE 44 lets an employer figure Method B for the year and prorate it to the period).
// - The state's own lines below. "Periods" is the pay periods a year of the column (1: annual); a line
//   "from N allowances" applies where the employee's allowances, regular and estimated deduction
//   together (the DE 4's total), are N or more, the line of the highest N so reached.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/gross/brackets.h"
#include "platform/gross/states/methods.h"

namespace suite::pay {

// Table 1, the low income exemption: Minimum the periods, Rate the allowances from which it applies,
// Amount the wages of the period at or below which nothing is withheld.
inline constexpr std::uint8_t kTaxLineCaliforniaLowIncome = kTaxLineStateOwnFirst;      // 20
// Table 3, the standard deduction: Minimum the periods, Rate the allowances from which it applies,
// Amount the deduction of the period.
inline constexpr std::uint8_t kTaxLineCaliforniaStandard = kTaxLineStateOwnFirst + 1;   // 21
// Table 2, the estimated deduction: Minimum the periods, Amount the deduction of the period for each
// estimated deduction allowance.
inline constexpr std::uint8_t kTaxLineCaliforniaEstimated = kTaxLineStateOwnFirst + 2;  // 22
// A line of a pay period's tax rate table: Minimum the taxable income over which, Rate, BaseTax the
// tax on the minimum, Amount the periods of the table.
inline constexpr std::uint8_t kTaxLineCaliforniaPeriodRate = kTaxLineStateOwnFirst + 3; // 23
// Its kinds by name, as a table's "Edit Other Lines" offers them.
inline constexpr StateLineKind kCaliforniaLineKinds[] = {
    {kTaxLineCaliforniaLowIncome, "Low income exemption (Table 1)"},
    {kTaxLineCaliforniaStandard, "Standard deduction (Table 3)"},
    {kTaxLineCaliforniaEstimated, "Estimated deduction (Table 2)"},
    {kTaxLineCaliforniaPeriodRate, "Pay period's tax rate table"}};

// The period's tax by Method B, to the cent; the common method's for a table without any of
// California's own lines, as a clerk keyed one before the program carried California's.
StateAnswer californiaTax(const StateMethodInput& in);

}  // namespace suite::pay
