// Utah State Tax Commission, Publication 14, Withholding Tax Guide (revised 4/26, for pay periods
// beginning on or after 1 June 2026): the percentage formula, keyed a year at a time into the table's
// "Tax Formula" fields: the rate (GAPercent1), the amount per allowance (Exemption1), the base
// allowance (Exemption2), the wages above which the allowance is reduced (StdTaxCredit) and the
// reduction rate (GAPercent2). Tests: `GrossUtah`.
#include "platform/gross/states/utah.h"

#include "platform/data/tables.h"
#include "platform/gross/figures.h"
#include "platform/gross/states/common.h"
#include "platform/rt/strings.h"

namespace suite::pay {

using rt::Decimal;

bool utahFormulaTable() { return utahFormulaTableOf(PRS.StateID.clip()); }

bool utahFormulaTableOf(const std::string& state) {
  return rt::upper(state) == "UT" && !PRTT.GAPercent1.value().isZero();
}

Decimal utahTax(const Decimal& annual, const Decimal& allowances) {
  const Decimal line2 = annual * PRTT.GAPercent1.value() / Decimal(100);
  const Decimal line6 = allowances * PRTT.Exemption1.value() + PRTT.Exemption2.value();
  const Decimal line7 = figureMax0(annual - PRTT.StdTaxCredit.value());
  const Decimal line8 = line7 * PRTT.GAPercent2.value() / Decimal(100);
  const Decimal line9 = figureMax0(line6 - line8);
  return figureMax0(line2 - line9);
}

StateAnswer utahTax(const StateMethodInput& in) {
  if (!utahFormulaTable()) return stateCommonTax(in);
  if (in.annualBase.sign() <= 0 || in.periods <= 0) return Decimal();
  return statePeriodTax(utahTax(in.annualBase, in.exemptionCount) / Decimal(in.periods));
}

}  // namespace suite::pay
