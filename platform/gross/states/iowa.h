// Iowa's withholding: Iowa Department of Revenue, "Iowa Withholding Formula For Taxable Wages Paid
// Beginning January 1, 2026", by the common method's steps (the annual wages less the status's standard
// deduction, the flat rate, the allowances off the tax), with the IA W-4 of 2024 and later, whose line 6
// gives the total allowances in dollars a year (lines 1 to 5 added), not a count: those dollars come off
// the annual tax as they are. A certificate of before 2024 gives a count, which the Department converts
// at its amount an allowance (the table's Exemption1, 40); so does an employee without a certificate
// (his state exemptions). Registered in methods.cpp for "IA". Tests: `GrossIowa`.
#pragma once

#include "platform/gross/states/methods.h"

namespace suite::pay {

StateAnswer iowaTax(const StateMethodInput& in);

}  // namespace suite::pay
