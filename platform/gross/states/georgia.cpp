// Georgia's percentage method (georgia.h).
#include "platform/gross/states/georgia.h"

#include <string>

#include "platform/data/tables.h"
#include "platform/gross/figures.h"
#include "platform/gross/states/common.h"
#include "platform/rt/strings.h"

namespace suite::pay {

using rt::Decimal;

namespace {

// The G-4 letter's place (A 1 .. E 5); 0 for none.
long georgiaStatusPlace(const StateCertificate* c) {
  if (!c) return 0;
  const std::string letter = rt::upper(rt::clip(c->filingStatus));
  return letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'Z' ? letter[0] - 'A' + 1 : 0;
}

}  // namespace

StateAnswer georgiaTax(const StateMethodInput& in) {
  if (!in.lines || in.periods <= 0) return stateCommonTax(in);
  std::vector<TaxBracket> brackets;
  std::optional<Decimal> statusDeduction;
  const long status = georgiaStatusPlace(in.certificate);
  for (const TaxBracket& l : *in.lines) {
    if (l.type == kTaxLineBracket) brackets.push_back(l);
    if (l.type == kGeorgiaStatusDeduction && status > 0 && l.minimum == Decimal(status)) statusDeduction = l.amount;
  }
  if (status > 0 && !statusDeduction) {
    return StateAnswer::lacking("the withholding table \"" + PRTT.TableName.clip() +
                                "\" has no standard deduction for the employee's Georgia G-4 marital status " +
                                rt::upper(rt::clip(in.certificate->filingStatus)) + " (a line of type " +
                                std::to_string(kGeorgiaStatusDeduction) + " whose minimum is " + std::to_string(status) +
                                ")");
  }
  const Decimal deduction = statusDeduction.value_or(PRTT.StDedAmt.value());
  if (brackets.empty()) return Decimal();
  const Decimal dependents = figureMax0(in.exemptionCount);
  const Decimal additional(in.certificate ? std::max(0L, in.certificate->allowances[1]) : 0L);
  const Decimal taxable = in.annualBase - deduction - (dependents + additional) * PRTT.Exemption1.value();
  if (taxable.sign() <= 0) return Decimal();
  return statePeriodTax(taxOverBrackets(brackets, taxable) / Decimal(in.periods));
}

}  // namespace suite::pay
