// Arkansas's withholding formula: Department of Finance and Administration, "Withholding Tax Formula"
// (2026, as revised for the 3.7 % top rate). The annual wages less the standard deduction (StDedAmt)
// are the net taxable income; below a level it is taken at the midpoint of its range of whole hundreds
// (the type 86 line); the formula's row holding it gives its rate of the whole income less a fixed
// amount; that annual tax is rounded to the dollar, less the credit of each exemption the employee
// claims on his AR4EC (Exemption1 each), never below 0; a period's share to the cent. Tests:
// `GrossArkansas`.
//
// The AR4EC's line 5 (the employee qualifies for the low income tax rates) asks the Department's low
// income tax tables in place of the formula. The program carries no such table (the Department's own
// tables of 2026 were not found, only one secondary transcription): an employee claiming line 5 is
// refused, naming the line, rather than withheld from by the formula it replaces.
//
// The table's bracket lines (type 0) are the formula's rows, each from its Minimum: Rate the percent of
// the whole net taxable income, BaseTax the amount the row takes off it (not a tax on the minimum).
// The line of Arkansas's own type:
#pragma once

#include <cstdint>
#include <optional>

#include "platform/gross/states/methods.h"

namespace suite::pay {

// The midpoint: below its Minimum of net taxable income the income is taken at the middle of its range
// of Amount dollars (the range's start plus half of Amount).
inline constexpr std::uint8_t kArkansasMidpoint = 86;
// Its kinds by name, as a table's "Edit Other Lines" offers them.
inline constexpr StateLineKind kArkansasLineKinds[] = {
    {kArkansasMidpoint, "Midpoint of income ranges"}};

// The period's Arkansas tax of the employee's table (in PRTT) and exemptions.
StateAnswer arkansasTax(const StateMethodInput& in);

}  // namespace suite::pay
