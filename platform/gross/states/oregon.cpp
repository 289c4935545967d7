// Oregon Department of Revenue, withholding formula 150-206-436 (2026): the federal tax subtracted
// from the wages, at most an amount that falls as the wages rise (each bracket line's amount); for
// annual wages of 50,000 or less the tax starts with one allowance's credit, which the allowances then
// take off; above 100,000 (single) or 200,000 (married) of wages the allowances count nothing. Both
// wage amounts are the table's (AllowanceCreditWages, AllowanceWageLimit), the credit its first
// exemption's value. A single employee claiming three or more allowances is figured by the married
// rates and standard deduction, keeping the single federal tax phase-out and allowance limit (the Single
// table's lines of Oregon's own types carry that schedule). The federal tax subtraction, the allowance
// credit and its wage amounts are options of the table the common calculator reads (common.h); the
// many allowances' schedule is Oregon's own. Tests: `GrossOregon`.
#include "platform/gross/states/oregon.h"

#include <algorithm>

#include "platform/gross/states/common.h"

namespace suite::pay {

using rt::Decimal;

std::optional<OregonSchedule> oregonManyAllowances(const std::vector<TaxBracket>& lines, const Decimal& allowances) {
  const auto from = std::find_if(lines.begin(), lines.end(), [](const TaxBracket& l) { return l.type == kOregonManyAllowances; });
  if (from == lines.end() || allowances < from->minimum) return std::nullopt;
  OregonSchedule schedule;
  schedule.standardDeduction = from->amount;
  for (const TaxBracket& l : lines)
    if (l.type == kOregonManyAllowancesBracket) schedule.brackets.push_back({l.minimum, l.rate, kTaxLineBracket, {}, l.baseTax});
  if (schedule.brackets.empty()) return std::nullopt;
  return schedule;
}

StateAnswer oregonTax(const StateMethodInput& in) {
  if (!in.lines) return Decimal();
  StateTaxInput year = stateTableInput(in);
  const std::optional<OregonSchedule> many = oregonManyAllowances(*in.lines, in.exemptionCount);
  if (many) {
    year.brackets = &many->brackets;
    year.standardDeduction = many->standardDeduction;
  }
  return stateTableTax(*in.lines, year);
}

}  // namespace suite::pay
