// Mississippi's withholding: Mississippi Department of Revenue, Pub 89-700, "Withholding Income Tax
// Tables and Employer Instructions" (its percentage method), with the rate of 2026. The annual wages
// less the standard deduction of the table's status (StDedAmt) and the exemption the employee claims on
// Form 89-350 in dollars (item 6, the certificate's annual amount; an employee without a certificate:
// his state exemptions at the table's Exemption1 each); the table's brackets (nothing on the first
// 10,000 of taxable income); a period's share, to the dollar by the state's rounding option. The
// dollar amount of the certificate is what the common calculator cannot take. Tests: `GrossMississippi`.
#pragma once

#include <optional>

#include "platform/gross/states/methods.h"

namespace suite::pay {

// The period's Mississippi tax of the employee's table (in PRTT) and certificate.
StateAnswer mississippiTax(const StateMethodInput& in);

}  // namespace suite::pay
