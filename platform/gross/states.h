// The state income tax and disability withheld from a paycheck.
#pragma once

#include "platform/gross/context.h"

namespace suite::pay {

// Into r.state, r.sdi, r.sdiWages, r.sdiAccrued: the tax state's setup (PRS) and the employee's
// state row (PRES) with its table. False with r.missing set when the setup lacks what the check needs.
bool stateTaxes(EntryContext& c);

// A hand check's disability wages and the employer's share (the tax as written on the check).
void handCheckDisability(EntryContext& c);

}  // namespace suite::pay
