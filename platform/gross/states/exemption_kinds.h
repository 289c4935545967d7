// A state whose certificate counts kinds of allowance or exemption each worth its own amount (the
// Illinois IL-W-4's lines 1 and 2, the Indiana WH-4's exemptions, additional and first-time dependents,
// and adopted dependents): the annual wages less each count at its kind's value, taxed over the table's
// bracket lines. The kinds' values are the table's Exemption1, Exemption2 and Exemption3 (the first,
// second and third kind; in these states' tables they are not the first, second and further exemption
// of the common calculator). Without a certificate the employee's state exemptions are of the first kind.
#pragma once

#include "platform/gross/states/methods.h"

namespace suite::pay {

// The annual amount the certificate's kinds let off (count of each kind times its value).
rt::Decimal exemptionKindsAnnual(const StateMethodInput& in);

// The period's tax: the annual base less exemptionKindsAnnual, over the table's bracket lines
// (cumulative as the state says), divided by the periods, to the cent; with exemptionKindsAnnual as the
// exemptions it let off.
StateAnswer exemptionKindsTax(const StateMethodInput& in);

}  // namespace suite::pay
