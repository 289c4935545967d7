// The federal income tax withheld from a paycheck.
#pragma once

#include "platform/gross/context.h"

namespace suite::pay {

// Into r.federal: the employee's federal table (PRE:TaxTable) over c.wages.fed, and the employee's
// additional federal withholding.
void federalIncomeTax(EntryContext& c);

}  // namespace suite::pay
