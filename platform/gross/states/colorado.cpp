// Colorado's worksheet (colorado.h).
#include "platform/gross/states/colorado.h"

#include "platform/data/tables.h"
#include "platform/gross/figures.h"
#include "platform/gross/states/common.h"

namespace suite::pay {

using rt::Decimal;

StateAnswer coloradoTax(const StateMethodInput& in) {
  if (!in.lines || in.periods <= 0) return stateCommonTax(in);
  std::vector<TaxBracket> brackets;
  for (const TaxBracket& l : *in.lines)
    if (l.type == kTaxLineBracket) brackets.push_back(l);
  if (brackets.empty()) return Decimal();
  // The DR 0004's own annual amount where he gave one, else the allowance of the federal W-4 status's
  // table. An amount of 0 is not given: the certificate keeps no blank apart from 0, and a clerk who
  // keys only the additional withholding (or "exempt") of a DR 0004 has not claimed a nil allowance.
  const Decimal given = in.certificate ? in.certificate->annualAmount : Decimal();
  const Decimal allowance = given.sign() > 0 ? given : PRTT.StDedAmt.value();
  const Decimal taxable = in.annualBase - allowance;
  if (taxable.sign() <= 0) return Decimal();
  return statePeriodTax(taxOverBrackets(brackets, taxable) / Decimal(in.periods));
}

}  // namespace suite::pay
