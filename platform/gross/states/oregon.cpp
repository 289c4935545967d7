// Oregon Department of Revenue, withholding formula 150-206-436 (2026): the federal tax subtracted
// from the wages, at most an amount that falls as the wages rise (each bracket line's amount); for
// annual wages of 50,000 or less the tax starts with one allowance's credit, which the allowances then
// take off; above 100,000 (single) or 200,000 (married) of wages the allowances count nothing. Both
// wage amounts are the table's (AllowanceCreditWages, AllowanceWageLimit), the credit its first
// exemption's value. A single employee claiming three or more allowances is figured by the married
// rates and standard deduction, keeping the single federal tax phase-out and allowance limit (the Single
// table's lines of Oregon's own types carry that schedule). Tests: `GrossOregon`.
#include "platform/gross/states/oregon.h"

#include <algorithm>

#include "platform/data/tables.h"

namespace suite::pay {

using rt::Decimal;

Decimal oregonFederalDeductible(const std::vector<TaxBracket>& lines, const Decimal& annual, const Decimal& annualFederal) {
  const TaxBracket* line = taxStepLine(lines, annual);
  if (!line || line->amount.sign() <= 0 || annualFederal.sign() <= 0) return {};
  if (line->amount >= Decimal(10000)) return annualFederal;
  return std::min(annualFederal, line->amount);
}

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

Decimal oregonAllowanceCredit(const Decimal& allowances, const Decimal& annual) {
  const Decimal limit = PRTT.AllowanceWageLimit.value();
  Decimal credit = limit.sign() > 0 && annual > limit ? Decimal() : allowances;
  const Decimal creditWages = PRTT.AllowanceCreditWages.value();
  if (creditWages.sign() > 0 && annual <= creditWages) credit -= PRTT.Exemption1.value();
  return credit;
}

}  // namespace suite::pay
