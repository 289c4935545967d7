// The local income taxes withheld from a paycheck.
#pragma once

#include <string>
#include <vector>

#include "platform/gross/context.h"

namespace suite::pay {

// The localities that tax the check: the employee's locality rows (PREL), in their order.
std::vector<std::string> checkLocalities(const EntryContext& c);

// True when one of the check's localities says "Do Not Withhold State Taxes" (PRLO:NoStateTax): the
// check then withholds no state income tax.
bool localitiesStopStateTax(const EntryContext& c);

// Into r.local and r.localAccount: each of the check's localities over its own schedule (cumulative or
// not, as the locality says), on its tax base (wages, the federal or the state tax), with the
// employee's additional local withholding.
void localTaxes(EntryContext& c);

}  // namespace suite::pay
