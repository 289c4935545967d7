// Wisconsin's withholding formula (wisconsin.h): the figures are the table's fields and lines.
#include "platform/gross/states/wisconsin.h"

#include "platform/data/tables.h"
#include "platform/gross/figures.h"
#include "platform/gross/states/common.h"

namespace suite::pay {

using rt::Decimal;

Decimal wisconsinStandardDeduction(const std::vector<TaxBracket>& lines, const Decimal& annualWages) {
  Decimal deduction = PRTT.StDedAmt.value();
  for (const TaxBracket& l : lines)
    if (l.type == kWisconsinDeductionSlide && annualWages > l.minimum) {
      deduction -= (annualWages - l.minimum) * Decimal::fromDouble(l.rate, 6) / Decimal(100);
      break;
    }
  return figureMax0(deduction);
}

StateAnswer wisconsinTax(const StateMethodInput& in) {
  if (!in.lines || in.periods <= 0 || in.annualWages.sign() <= 0) return Decimal();
  const std::vector<TaxBracket>& lines = *in.lines;
  std::vector<TaxBracket> brackets;
  bool slide = false;
  for (const TaxBracket& l : lines) {
    if (l.type == kTaxLineBracket) brackets.push_back(l);
    slide = slide || l.type == kWisconsinDeductionSlide;
  }
  // A table without the deduction's fall would withhold too little, saying nothing: it stops.
  if (!slide) {
    return StateAnswer::lacking(
        "the Wisconsin table \"" + PRTT.TableName.clip() +
        "\" has no line of the standard deduction's fall (type 84), as the carried Wisconsin tables have");
  }
  const Decimal exemptions = figureMax0(in.exemptionCount) * PRTT.Exemption1.value();
  const Decimal taxable = in.annualBase - wisconsinStandardDeduction(lines, in.annualWages) - exemptions;
  if (taxable.sign() <= 0) return Decimal();
  return statePeriodTax(taxOverBrackets(brackets, taxable, PRS.Cumulative != 0) / Decimal(in.periods));
}

}  // namespace suite::pay
