// Nebraska's special withholding minimum over the common calculator (nebraska.h).
#include "platform/gross/states/nebraska.h"

#include <algorithm>

#include "platform/gross/states/common.h"

namespace suite::pay {

using rt::Decimal;

StateAnswer nebraskaTax(const StateMethodInput& in) {
  if (!in.lines || in.periods <= 0) return stateCommonTax(in);
  const auto line = std::find_if(in.lines->begin(), in.lines->end(),
                                 [](const TaxBracket& l) { return l.type == kNebraskaSpecialMinimum; });
  if (line == in.lines->end()) return stateCommonTax(in);
  // The W-4N's "Lower Withholding Justified": the employee's own allowances alone.
  if (in.certificate && in.certificate->allowances[1] > 0) return stateCommonTax(in);
  StateTaxInput own = stateTableInput(in);
  const Decimal tax = stateTableTax(*in.lines, own);
  StateTaxInput least = own;
  least.exemptionCount = line->minimum;
  least.exemptions = stateExemptions(line->minimum);
  const Decimal minimum = statePeriodTax(stateTableTax(*in.lines, least) * Decimal::fromDouble(line->rate, 6) / Decimal(100));
  return std::max(tax, minimum);
}

}  // namespace suite::pay
