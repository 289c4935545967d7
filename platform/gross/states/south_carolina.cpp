// South Carolina's formula (south_carolina.h).
#include "platform/gross/states/south_carolina.h"

#include <algorithm>

#include "platform/data/tables.h"
#include "platform/gross/figures.h"
#include "platform/gross/states/common.h"

namespace suite::pay {

using rt::Decimal;

StateAnswer southCarolinaTax(const StateMethodInput& in) {
  if (!in.lines || in.periods <= 0) return stateCommonTax(in);
  std::vector<TaxBracket> brackets;
  for (const TaxBracket& l : *in.lines)
    if (l.type == kTaxLineBracket) brackets.push_back(l);
  if (brackets.empty()) return Decimal();
  const Decimal allowances = figureMax0(in.exemptionCount);
  Decimal taxable = in.annualBase;
  if (allowances.sign() > 0) {
    Decimal deduction = figurePercent(in.annualWages, double(PRTT.StDedRate));
    if (PRTT.StDedMax.value().sign() > 0) deduction = std::min(deduction, PRTT.StDedMax.value());
    taxable -= deduction + allowances * PRTT.Exemption1.value();
  }
  if (taxable.sign() <= 0) return Decimal();
  return statePeriodTax(taxOverBrackets(brackets, taxable) / Decimal(in.periods));
}

}  // namespace suite::pay
