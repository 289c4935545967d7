// Nebraska's special withholding procedures over the common calculator (nebraska.h).
#include "platform/gross/states/nebraska.h"

#include <algorithm>

#include "platform/data/tables.h"
#include "platform/gross/states/common.h"

namespace suite::pay {

using rt::Decimal;

namespace {

const TaxBracket* nebraskaLine(const std::vector<TaxBracket>& lines, std::uint8_t type) {
  const auto at = std::find_if(lines.begin(), lines.end(), [&](const TaxBracket& l) { return l.type == type; });
  return at == lines.end() ? nullptr : &*at;
}

}  // namespace

StateAnswer nebraskaTax(const StateMethodInput& in) {
  if (!in.lines || in.periods <= 0) return stateCommonTax(in);
  const TaxBracket* line = nebraskaLine(*in.lines, kNebraskaSpecialMinimum);
  if (!line) return stateCommonTax(in);
  const TaxBracket* rate = nebraskaLine(*in.lines, kNebraskaSpecialRate);
  if (!rate)
    return StateAnswer::lacking("the Nebraska table \"" + PRTT.TableName.clip() +
                                "\" has the special withholding minimum (type 130) but not the special withholding "
                                "rate below which it applies (type 131), as the carried Nebraska tables have");
  // The W-4N's "Lower Withholding Justified": the employee's own allowances alone.
  if (in.certificate && in.certificate->allowances[1] > 0) return stateCommonTax(in);
  StateTaxInput own = stateTableInput(in);
  const Decimal tax = stateTableTax(*in.lines, own);
  // At least the special withholding rate of the period's wages (less the tax-qualified deductions):
  // the formula's figure stands.
  const Decimal least = own.wages * Decimal::fromDouble(rate->rate, 6) / Decimal(100);
  if (tax >= least) return tax;
  StateTaxInput single = own;
  single.exemptionCount = line->minimum;
  single.exemptions = stateExemptions(line->minimum);
  const Decimal minimum =
      statePeriodTax(stateTableTax(*in.lines, single) * Decimal::fromDouble(line->rate, 6) / Decimal(100));
  return std::max(tax, minimum);
}

}  // namespace suite::pay
