// The local income taxes withheld from a paycheck.
#pragma once

#include "platform/gross/context.h"

namespace suite::pay {

// Into r.local and r.localAccount: each of the employee's localities over its own schedule, on its
// tax base (wages, the federal or the state tax), with the employee's additional local withholding.
void localTaxes(EntryContext& c);

}  // namespace suite::pay
