// New York's withholding: the exact calculation method figured on the tables of the check's payroll
// period, as the state prints them (Tables II-A to II-E and the deduction and exemption allowances of
// each period), built from the annual table the state's setup carries. Registered in methods.cpp for
// "NY". Tests: `GrossNewYork`.
//
// The table's fields and lines: StDedAmt the annual deduction allowance of the status, Exemption1 (and
// Exemption2, Exemption3 where set) the annual exemption allowance; the bracket lines with their tax on
// the minimum (BaseTax, the "$X" of "$X plus Y %"); the whole-amount lines (kTaxLineWholeRate), from
// whose minimum one rate taxes the whole amount (the tax benefit recapture built into the tables).
#pragma once

#include <optional>
#include <vector>

#include "platform/gross/brackets.h"
#include "platform/gross/states/methods.h"

namespace suite::pay {

// The annual tax of `taxable` where the table's lines (every type) hold a whole-amount line
// (kTaxLineWholeRate) at or below it: the rate of the highest such line on the whole amount; none
// otherwise.
std::optional<rt::Decimal> newYorkWholeAmountTax(const std::vector<TaxBracket>& lines, const rt::Decimal& taxable);

// An annual allowance of Table A (a status's deduction allowance, one exemption's) made the check's
// payroll period's as the tables print it: to the nearest 5 cents of a week, a half month or a day
// (biweekly and monthly twice those, annual as it is); a converted period its common period's times
// the factor (quarterly 3 x the monthly); any other period the annual over the periods, unrounded.
// New York City's Table A (NYS-50-T-NYC) is made the same way: registered as New York's localities'
// allowance (`StateMethod::localAllowance`).
rt::Decimal newYorkPeriodAllowanceOf(const rt::Decimal& annual, long periods);

// The period's tax by the tables of the check's payroll period (weekly, biweekly, semimonthly,
// monthly, daily, annual; quarterly and semiannual by the monthly tables, four-weekly by the biweekly,
// as the state converts them); for any other period the common calculator's over the year, the
// whole-amount lines taxing the whole amount above their minimum.
StateAnswer newYorkTax(const StateMethodInput& in);

}  // namespace suite::pay
