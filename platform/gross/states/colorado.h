// Colorado's withholding: the Department of Revenue's DR 1098, Colorado Withholding Worksheet for
// Employers (2026). The annual wages less the annual withholding allowance, at the state's rate, by the
// pay periods, to the cent. The allowance is the amount the employee wrote on line 2 of his DR 0004
// (Colorado Employee Withholding Certificate); an employee without a DR 0004, or whose DR 0004 row
// gives no amount (0: the row keeps no blank apart from it, and a clerk keying only the additional
// withholding has claimed no nil allowance), takes the worksheet's allowance for the filing status of
// his federal Form W-4: the table of that status, whose StDedAmt holds it.
//
// The table holds the figures: StDedAmt the allowance without a DR 0004, its bracket line the rate.
#pragma once

#include <optional>

#include "platform/gross/states/methods.h"

namespace suite::pay {

StateAnswer coloradoTax(const StateMethodInput& in);

}  // namespace suite::pay
