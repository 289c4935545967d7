// Indiana's state withholding (indiana.h).
#include "platform/gross/states/indiana.h"

#include "platform/gross/states/exemption_kinds.h"

namespace suite::pay {

StateAnswer indianaTax(const StateMethodInput& in) { return exemptionKindsTax(in); }

}  // namespace suite::pay
