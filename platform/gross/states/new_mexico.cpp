// New Mexico Taxation and Revenue Department, FYI-104, New Mexico Withholding Tax (effective January 1,
// 2026): the percentage method tables of each payroll period. Tests: `GrossNewMexico`.
#include "platform/gross/states/new_mexico.h"

#include "platform/gross/figures.h"
#include "platform/gross/states/common.h"

namespace suite::pay {

using rt::Decimal;

StateAnswer newMexicoTax(const StateMethodInput& in) {
  if (!in.lines || in.periods <= 0) return stateCommonTax(in);
  if (in.annualBase.sign() <= 0) return Decimal();
  const Decimal periods(in.periods);
  std::vector<TaxBracket> own;
  for (const TaxBracket& l : *in.lines)
    if (l.type == kTaxLineNewMexicoPeriodRate && l.amount == periods)
      own.push_back({l.minimum, l.rate, kTaxLineBracket, {}, l.baseTax});
  if (!own.empty()) return statePeriodTax(taxOverBrackets(own, in.annualBase / periods, true));
  // No table of the pay period: the common calculator figures the annual table over the year, as it
  // figures a table keyed by the clerk.
  return stateCommonTax(in);
}

}  // namespace suite::pay
