// Wisconsin's withholding formula: Wisconsin Department of Revenue, Publication W-166, "Withholding Tax
// Guide" (the formula for withholding periods beginning on or after January 1, 2022). The annual wages
// less the standard deduction of the table's status, which from a level of wages falls by a percent of
// the wages above it until nothing is left, and less the exemptions of the employee's WT-4 at the
// table's value each (Exemption1); the brackets of the table with their published tax on each minimum;
// a period's share to the cent. One table a status ("Married, but withhold at higher Single rate" takes
// the single table). Tests: `GrossWisconsin`.
//
// The table's StDedAmt is the full standard deduction. The line of Wisconsin's own type:
#pragma once

#include <cstdint>
#include <optional>

#include "platform/gross/states/methods.h"

namespace suite::pay {

// The standard deduction's fall: Minimum the annual wages from which it falls, Rate the percent of the
// wages above the Minimum it falls by (never below 0).
inline constexpr std::uint8_t kWisconsinDeductionSlide = 84;
// Its kinds by name, as a table's "Edit Other Lines" offers them.
inline constexpr StateLineKind kWisconsinLineKinds[] = {
    {kWisconsinDeductionSlide, "Standard deduction falling with wages"}};

// The period's Wisconsin tax of the employee's table (in PRTT) and exemptions.
StateAnswer wisconsinTax(const StateMethodInput& in);

// The standard deduction of the table in PRTT for `annualWages`, by its slide line among `lines`.
rt::Decimal wisconsinStandardDeduction(const std::vector<TaxBracket>& lines, const rt::Decimal& annualWages);

}  // namespace suite::pay
