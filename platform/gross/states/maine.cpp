// Maine Revenue Services, Withholding Tables for Individual Income Tax, percentage method (the 2025
// edition carried): the annual wages less the standard deduction, reduced above its phase-out start by
// the ratio of what the wages leave below the phase-out's end to its divisor (to four decimal places),
// less the allowances, over the brackets, divided by the pay periods. The amounts are the table's.
#include "platform/gross/states/maine.h"

#include <algorithm>

#include "platform/data/tables.h"
#include "platform/gross/figures.h"
#include "platform/gross/states/common.h"

namespace suite::pay {

using rt::Decimal;

Decimal maineStandardDeduction(const std::vector<TaxBracket>& lines, const Decimal& annualWages) {
  const Decimal amount = PRTT.StDedAmt.value();
  const auto at = std::find_if(lines.begin(), lines.end(),
                               [](const TaxBracket& l) { return l.type == kTaxLineMaineStandardPhaseOut; });
  if (at == lines.end() || annualWages <= at->minimum || at->rate <= 0) return amount;
  Decimal ratio = ((at->baseTax - annualWages) / Decimal::fromDouble(at->rate, 2)).round(4);
  ratio = std::clamp(ratio, Decimal(), Decimal(1));
  return figureMoney(amount * ratio);
}

StateAnswer maineTax(const StateMethodInput& in) {
  const std::vector<TaxBracket>& lines = *in.lines;
  if (std::none_of(lines.begin(), lines.end(),
                   [](const TaxBracket& l) { return l.type == kTaxLineMaineStandardPhaseOut; }))
    return stateCommonTax(in);
  if (in.annualBase.sign() <= 0 || in.periods <= 0) return Decimal();
  std::vector<TaxBracket> brackets;
  for (const TaxBracket& l : lines)
    if (l.type == kTaxLineBracket) brackets.push_back(l);
  const Decimal taxable = in.annualBase - maineStandardDeduction(lines, in.annualWages) - stateExemptions(in.exemptionCount);
  if (taxable.sign() <= 0) return Decimal();
  return statePeriodTax(taxOverBrackets(std::move(brackets), taxable, PRS.Cumulative != 0) / Decimal(in.periods));
}

}  // namespace suite::pay
