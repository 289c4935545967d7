// Oregon's withholding: Oregon's method (registered in methods.cpp for "OR") is the common method,
// whose table options keep most of formula 150-206-436 (each bracket line's federal tax subtraction in
// its amount, the allowance credit's wage amounts in the table's AllowanceCreditWages and
// AllowanceWageLimit, the state's "exemptions from the tax"), with Oregon's own schedule for a single
// employee with many allowances in place of the table's rates and deduction.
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

// Oregon's method: the common calculator, with the many allowances' schedule where the employee takes it.
StateAnswer oregonTax(const StateMethodInput& in);

}  // namespace suite::pay
