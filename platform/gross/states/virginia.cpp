// Virginia's formula (virginia.h).
#include "platform/gross/states/virginia.h"

#include <string>

#include "platform/data/tables.h"
#include "platform/gross/figures.h"
#include "platform/gross/states/common.h"

namespace suite::pay {

using rt::Decimal;

StateAnswer virginiaTax(const StateMethodInput& in) {
  if (!in.lines || in.periods <= 0) return stateCommonTax(in);
  std::vector<TaxBracket> brackets;
  std::optional<Decimal> ageBlindValue;
  for (const TaxBracket& l : *in.lines) {
    if (l.type == kTaxLineBracket) brackets.push_back(l);
    if (l.type == kVirginiaAgeBlindExemption) ageBlindValue = l.amount;
  }
  const long ageBlindCount = in.certificate ? std::max(0L, in.certificate->allowances[1]) : 0L;
  if (ageBlindCount > 0 && !ageBlindValue) {
    return StateAnswer::lacking("the employee's Virginia VA-4 claims " + std::to_string(ageBlindCount) +
                                " exemptions for age 65 and over or blindness, and the withholding table \"" +
                                PRTT.TableName.clip() + "\" has no value for them (a line of type " +
                                std::to_string(kVirginiaAgeBlindExemption) + " whose amount is one such exemption)");
  }
  if (brackets.empty()) return Decimal();
  const Decimal personal = figureMax0(in.exemptionCount);
  const Decimal ageBlind(ageBlindCount);
  const Decimal taxable = in.annualBase - PRTT.StDedAmt.value() - personal * PRTT.Exemption1.value() -
                          ageBlind * ageBlindValue.value_or(Decimal());
  if (taxable.sign() <= 0) return Decimal();
  return statePeriodTax(taxOverBrackets(brackets, taxable).round(0) / Decimal(in.periods));
}

}  // namespace suite::pay
