// Mississippi's withholding (mississippi.h): the figures are the table's fields and lines.
#include "platform/gross/states/mississippi.h"

#include "platform/data/tables.h"
#include "platform/gross/figures.h"
#include "platform/gross/states/common.h"

namespace suite::pay {

using rt::Decimal;

StateAnswer mississippiTax(const StateMethodInput& in) {
  if (!in.lines || in.periods <= 0 || in.annualWages.sign() <= 0) return Decimal();
  std::vector<TaxBracket> brackets;
  for (const TaxBracket& l : *in.lines)
    if (l.type == kTaxLineBracket) brackets.push_back(l);
  // Form 89-350's exemption is claimed in dollars a year. Unlike Colorado's DR 0004, a certificate's
  // 0 is a claim of none: the total of item 6 is the employee's own (his status, spouse's share and
  // dependents), no table holds a figure to fall back on, and none withholds the more, not the less.
  const Decimal exemption = in.certificate ? figureMax0(in.certificate->annualAmount)
                                           : figureMax0(in.exemptionCount) * PRTT.Exemption1.value();
  const Decimal taxable = in.annualBase - PRTT.StDedAmt.value() - exemption;
  if (taxable.sign() <= 0) return Decimal();
  return statePeriodTax(taxOverBrackets(brackets, taxable, PRS.Cumulative != 0) / Decimal(in.periods));
}

}  // namespace suite::pay
