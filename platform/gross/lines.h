// The pay lines of an entry: each line's earnings from its hours and rates (the employee's rates where
// the line has none), salary, other pay and one-time deductions.
#pragma once

#include <vector>

#include "platform/gross/context.h"

namespace suite::pay {

// The earnings of the entry's lines into r.lines and the check's earnings and gross (PRE holds the
// employee); the one-time deductions go to `oneTime` when given.
void lineEarnings(const EntryInput& in, PayResult& r, std::vector<DedCalc>* oneTime);

// The employee's pay periods a year (PRE), 52 when none is set.
long employeePayPeriods();

}  // namespace suite::pay
