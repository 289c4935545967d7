// Kinds of allowance each at its own value (exemption_kinds.h).
#include "platform/gross/states/exemption_kinds.h"

#include "platform/data/tables.h"
#include "platform/gross/figures.h"
#include "platform/gross/states/common.h"

namespace suite::pay {

using rt::Decimal;

Decimal exemptionKindsAnnual(const StateMethodInput& in) {
  const Decimal values[3] = {PRTT.Exemption1.value(), PRTT.Exemption2.value(), PRTT.Exemption3.value()};
  Decimal total;
  if (!in.certificate) return figureMax0(in.exemptionCount) * values[0];
  for (int k = 0; k < 3; ++k)
    if (in.certificate->allowances[k] > 0) total += Decimal(in.certificate->allowances[k]) * values[k];
  return total;
}

namespace {

Decimal exemptionKindsPeriodTax(const StateMethodInput& in) {
  if (in.periods <= 0 || in.annualBase.sign() <= 0 || !in.lines) return Decimal();
  std::vector<TaxBracket> brackets;
  for (const TaxBracket& l : *in.lines)
    if (l.type == kTaxLineBracket) brackets.push_back(l);
  const Decimal taxable = in.annualBase - exemptionKindsAnnual(in);
  if (taxable.sign() <= 0 || brackets.empty()) return Decimal();
  const Decimal annual = taxOverBrackets(brackets, taxable, PRS.Cumulative != 0);
  return statePeriodTax(annual / Decimal(in.periods));
}

}  // namespace

StateAnswer exemptionKindsTax(const StateMethodInput& in) {
  StateAnswer answer = exemptionKindsPeriodTax(in);
  answer.exemptions = exemptionKindsAnnual(in);
  return answer;
}

}  // namespace suite::pay
