// Iowa's withholding: Iowa Department of Revenue, "Iowa Withholding Formula For Taxable Wages Paid
// Beginning January 1, 2026" (released November 2025), with the IA W-4 of 2024 and later, whose line 6
// gives the total allowances in dollars a year (lines 1 to 5 added), not a count. A certificate of before
// 2024 gives a count, which the Department converts at its amount an allowance (the table's Exemption1,
// 40); so does an employee without a certificate (his state exemptions).
//
// The formula works in the pay period, each step to the cent: T1, the period's wages less the period's
// deduction of the filing status (the table's annual standard deduction over the periods, to the cent:
// the formula's chart prints 250.00 weekly, 541.67 semimonthly, 1,083.33 monthly of the 13,000); T2, T1
// at the table's rate; T3, T2 less the allowances over the periods (to the cent, "$40 / 26 = $1.54" in
// its Example 1), not below 0. A pay period the chart does not print (other than daily of 260, weekly,
// biweekly, semimonthly, monthly and annual) is figured on the year and divided ("pay period not
// provided"): the common calculator. Registered in methods.cpp for "IA". Tests: `GrossIowa`.
#pragma once

#include "platform/gross/states/methods.h"

namespace suite::pay {

StateAnswer iowaTax(const StateMethodInput& in);

}  // namespace suite::pay
