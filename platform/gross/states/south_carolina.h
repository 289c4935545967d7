// South Carolina's withholding: the Department of Revenue's WH-1603F (2026), Formula for Computing South
// Carolina Withholding Tax. The annual wages less, for an employee claiming one allowance or more, each
// personal allowance and the standard deduction (a percent of the wages up to a maximum); none of
// either for an employee claiming none; the table's "$X plus Y % over" the rest; by the pay periods,
// to the cent.
//
// The table holds the figures: Exemption1 the personal allowance, StDedRate and StDedMax the standard
// deduction, its bracket lines the rates (with their published tax on each minimum).
#pragma once

#include <optional>

#include "platform/gross/states/methods.h"

namespace suite::pay {

StateAnswer southCarolinaTax(const StateMethodInput& in);

}  // namespace suite::pay
