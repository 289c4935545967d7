// Indiana: Departmental Notice #1, How to Compute Withholding for State and County Income Tax (the
// edition the carried file names). The annual wages less the WH-4's exemptions, each kind at its own
// amount: line 5's total exemptions (the employee, the spouse, dependents, age 65 or blind; the notice's
// Table A), line 6's additional dependent exemptions and line 7's first-time dependent exemptions (both
// at the notice's Table B: the certificate's second count is their sum), line 8's adopted dependent
// exemptions (Table C); times the state's rate; divided by the pay periods. The three amounts are the
// table's Exemption1, Exemption2 and Exemption3 (exemption_kinds.h); the rate is the table's bracket
// line. No line of the state's own type.
//
// The county tax is the same wages less the same exemptions times the county's rate: a locality whose
// Tax Base is "State Wages less Exemptions" (locals.h) takes the state wages and the exemptions this
// unit figured.
#pragma once

#include "platform/gross/states/methods.h"

namespace suite::pay {

// The period's tax, with the exemptions its certificate's kinds let off (exemption_kinds.h).
StateAnswer indianaTax(const StateMethodInput& in);

}  // namespace suite::pay
