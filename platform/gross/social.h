// Social Security and Medicare withheld from the employee: wages within the year's wage bases, the
// rates of the check's year, and the additional Medicare tax over its threshold.
#pragma once

#include "platform/gross/context.h"

namespace suite::pay {

// Fills r.ssWages, r.mcWages, r.ss, r.mc (without the additional tax) and c.addMc, from c.wages,
// c.ytd and c.rates; nothing for an employee not subject to FICA or a company without its record.
void socialSecurityAndMedicare(EntryContext& c);

}  // namespace suite::pay
