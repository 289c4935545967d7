// Alabama's withholding formula: Alabama Department of Revenue, "Withholding Tax Tables and
// Instructions for Employers and Withholding Agents" and its formula rule 810-3-71-.02, with the
// standard deduction, personal and dependent exemption amounts of tax years from 2023 on. The annual
// gross wages less the federal income tax withheld (the state's "deduct the federal tax" option), the
// standard deduction of the table's status, which falls by a set amount for each step of wages (or part
// of one) above a level down to its least amount, the status's personal exemption and each dependent's
// exemption, whose value falls as the wages rise; the brackets of the table; a period's share to the
// cent. One table a status of the employee's A-4 ("0" takes the single deduction and no exemption).
// Tests: `GrossAlabama`.
//
// The table's fields: StDedAmt the full standard deduction, StDedMin the least it falls to, Exemption1
// the personal exemption of the table's status. The lines of Alabama's own types:
#pragma once

#include <cstdint>
#include <optional>

#include "platform/gross/states/methods.h"

namespace suite::pay {

// The standard deduction's fall: Minimum the annual gross wages above which it falls, Amount the step
// of wages, BaseTax what each step, or part of one, above the Minimum takes off.
inline constexpr std::uint8_t kAlabamaDeductionSlide = 80;
// A dependent's exemption: Amount each dependent's exemption where the annual gross wages are above
// the line's Minimum (the line with the highest such Minimum; a line from 0 holds from the first cent).
inline constexpr std::uint8_t kAlabamaDependentExemption = 81;
// Its kinds by name, as a table's "Edit Other Lines" offers them.
inline constexpr StateLineKind kAlabamaLineKinds[] = {
    {kAlabamaDeductionSlide, "Standard deduction falling with wages"},
    {kAlabamaDependentExemption, "Dependent exemption by wages"}};

// The period's Alabama tax of the employee's table (in PRTT) and certificate.
StateAnswer alabamaTax(const StateMethodInput& in);

// The standard deduction of the table in PRTT for `annualWages`, by its slide line among `lines`.
rt::Decimal alabamaStandardDeduction(const std::vector<TaxBracket>& lines, const rt::Decimal& annualWages);

}  // namespace suite::pay
