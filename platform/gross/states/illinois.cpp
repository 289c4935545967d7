// Illinois's automated payroll method (illinois.h).
#include "platform/gross/states/illinois.h"

#include "platform/gross/states/exemption_kinds.h"

namespace suite::pay {

StateAnswer illinoisTax(const StateMethodInput& in) { return exemptionKindsTax(in); }

}  // namespace suite::pay
