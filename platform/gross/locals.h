// The local income taxes withheld from a paycheck.
#pragma once

#include <string>
#include <vector>

#include "platform/gross/context.h"

namespace suite::pay {

// The localities that tax the check: those its pay lines carry (PayLine::locality, locality2,
// locality3), in the order the lines name them.
std::vector<std::string> checkLocalities(const EntryContext& c);

// True when one of the check's localities says "Do Not Withhold State Taxes" (PRLO:NoStateTax) for the
// check's tax state: the check then withholds no state income tax.
bool localitiesStopStateTax(const EntryContext& c);

// Whether a locality marked "Do Not Withhold State Taxes" stops the tax of `taxState`: a locality is
// one state's (PRLO:StateID) and stops that state's tax only; one kept without a state stops any.
bool localityStopsStateTax(bool noStateTax, const std::string& localityState, const std::string& taxState);

// Into r.localities, r.local, r.localWages, r.localAccount and each line's localities and local
// figures: each of the check's localities over its own schedule (cumulative or not, as the locality
// says), on the local wages of the lines carrying it (their share of the check's local wages, by their
// wages) or its part of the federal or state tax, with the employee's additional local withholding
// (the employee's row of that locality). A hand check's written local tax, where it is what its
// localities would withhold on its lines, is each one's own; else it is shared over them by their
// wages. Each locality's tax is shared over its lines by their local wages.
void localTaxes(EntryContext& c);

}  // namespace suite::pay
