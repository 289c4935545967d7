// Oregon's parts of a table: the federal tax each bracket line lets off the wages, the allowance
// credit's wage amounts, and the schedule a single employee with many allowances takes. The common
// calculator (states) calls them for any table; a table whose lines carry no federal amount, whose
// allowance wage amounts are 0 and which has no line of Oregon's own types is left as it is.
//
// Oregon's own lines of a table (a Single table's):
// - kOregonManyAllowances: Minimum, the allowances from which the employee takes the schedule of the
//   lines below (formula 150-206-436: a single employee claiming three or more allowances is figured by
//   the married rates and standard deduction); Amount, the standard deduction then, in place of the
//   table's; Rate unused.
// - kOregonManyAllowancesBracket: the bracket lines then (Minimum, Rate, BaseTax as a bracket line's).
// The table's own bracket lines keep the federal tax each lets off (the single phase-out), and the table
// its allowance wage amounts (the single limit): only the rates and the deduction change.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/gross/brackets.h"
#include "platform/gross/states/methods.h"

namespace suite::pay {

inline constexpr std::uint8_t kOregonManyAllowances = 150;
inline constexpr std::uint8_t kOregonManyAllowancesBracket = 151;
// Its kinds by name, as a table's "Edit Other Lines" offers them.
inline constexpr StateLineKind kOregonLineKinds[] = {
    {kOregonManyAllowances, "Many allowances: from, and its standard deduction"},
    {kOregonManyAllowancesBracket, "Many allowances: bracket"}};

// The schedule an employee with `allowances` takes where the table's kOregonManyAllowances line says so
// (its brackets and standard deduction); none otherwise (the table's own).
struct OregonSchedule {
  std::vector<TaxBracket> brackets;
  rt::Decimal standardDeduction;
};
std::optional<OregonSchedule> oregonManyAllowances(const std::vector<TaxBracket>& lines, const rt::Decimal& allowances);

// The federal tax the bracket line holding the annual wages lets the employee deduct (its
// PRTI:Amount): all of it (10000), none (0) or at most the line's amount.
rt::Decimal oregonFederalDeductible(const std::vector<TaxBracket>& lines, const rt::Decimal& annual,
                                    const rt::Decimal& annualFederal);

// The allowances' credit a table that takes exemptions from the tax takes off, by the table in PRTT:
// the value of the allowances, none above the table's allowance wage limit, less one allowance's credit
// (so added to the tax) at or below its allowance credit wages; each wage amount unused at 0.
rt::Decimal oregonAllowanceCredit(const rt::Decimal& allowances, const rt::Decimal& annual);

}  // namespace suite::pay
