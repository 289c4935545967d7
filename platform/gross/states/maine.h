// Maine's withholding: the annual wages less the standard deduction, which falls as the wages rise
// above the table's phase-out line, and the allowances, over the table's brackets. Registered in
// methods.cpp for "ME". Tests: `GrossMaine`.
//
// The state's own line of a Maine table (brackets.h, kTaxLineStateOwnFirst and above):
// kTaxLineMaineStandardPhaseOut: Minimum the annual wages above which the standard deduction falls,
// BaseTax the annual wages at which it is nothing, Rate the divisor of the fall: above the minimum the
// deduction is the table's StDedAmt times (BaseTax - the annual wages) / Rate, the ratio to four
// places, within 0 and 1.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/gross/states/methods.h"

namespace suite::pay {

inline constexpr std::uint8_t kTaxLineMaineStandardPhaseOut = 105;  // the standard deduction's phase-out
// Its kinds by name, as a table's "Edit Other Lines" offers them.
inline constexpr StateLineKind kMaineLineKinds[] = {
    {kTaxLineMaineStandardPhaseOut, "Standard deduction phase-out"}};

// The standard deduction of `annualWages` by the table's amount and its phase-out line (the whole
// amount where the table keeps no such line), to the cent.
rt::Decimal maineStandardDeduction(const std::vector<TaxBracket>& lines, const rt::Decimal& annualWages);

// The period's tax to the cent (the state's "round to the dollar" is the state's setting): the annual
// wages less the standard deduction and the allowances (the table's exemption value each) over the
// table's brackets. The common method's where the table keeps no phase-out line.
StateAnswer maineTax(const StateMethodInput& in);

}  // namespace suite::pay
