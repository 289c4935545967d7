// Illinois: Booklet IL-700-T, Illinois Withholding Tax Tables, the automated payroll method (the
// edition the carried file names). The annual wages less the IL-W-4's Line 1 basic allowances and its
// Line 2 additional allowances, each kind at its own amount, times the rate; divided by the pay periods.
// The Line 1 amount is the table's Exemption1, the Line 2 amount its Exemption2 (exemption_kinds.h);
// the rate is the table's bracket line. No line of the state's own type.
#pragma once

#include "platform/gross/states/methods.h"

namespace suite::pay {

// The period's tax, with the exemptions its certificate's kinds let off (exemption_kinds.h).
StateAnswer illinoisTax(const StateMethodInput& in);

}  // namespace suite::pay
