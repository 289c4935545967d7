// Alabama's withholding formula (alabama.h): the figures are the table's fields and lines.
#include "platform/gross/states/alabama.h"

#include <algorithm>

#include "platform/data/tables.h"
#include "platform/gross/figures.h"
#include "platform/gross/states/common.h"

namespace suite::pay {

using rt::Decimal;

Decimal alabamaStandardDeduction(const std::vector<TaxBracket>& lines, const Decimal& annualWages) {
  Decimal deduction = PRTT.StDedAmt.value();
  for (const TaxBracket& l : lines) {
    if (l.type != kAlabamaDeductionSlide || annualWages <= l.minimum || l.amount.sign() <= 0) continue;
    // Each step of wages above the level, or part of one, takes its amount off.
    const Decimal above = annualWages - l.minimum;
    Decimal steps = (above / l.amount).trunc(0);
    if (steps * l.amount < above) steps += Decimal(1);
    deduction -= steps * l.baseTax;
    break;
  }
  return std::max(deduction, PRTT.StDedMin.value());
}

StateAnswer alabamaTax(const StateMethodInput& in) {
  if (!in.lines || in.periods <= 0 || in.annualWages.sign() <= 0) return Decimal();
  const std::vector<TaxBracket>& lines = *in.lines;
  std::vector<TaxBracket> brackets;
  bool slide = false;
  for (const TaxBracket& l : lines) {
    if (l.type == kTaxLineBracket) brackets.push_back(l);
    slide = slide || l.type == kAlabamaDeductionSlide;
  }
  // Each dependent's exemption: the line of the highest minimum below the wages (1,000 up to 50,000,
  // 500 above it).
  const TaxBracket* dependent = nullptr;
  for (const TaxBracket& l : lines)
    if (l.type == kAlabamaDependentExemption && (l.minimum < in.annualWages || l.minimum.isZero()) &&
        (!dependent || dependent->minimum < l.minimum))
      dependent = &l;
  // A table without the lines of the formula would withhold too little, saying nothing: it stops.
  const std::string table = "the Alabama table \"" + PRTT.TableName.clip() + "\" has no line of ";
  if (!slide) {
    return StateAnswer::lacking(table + "the standard deduction's fall (type 80), as the carried Alabama tables have");
  }
  if (!dependent && in.exemptionCount.sign() > 0) {
    return StateAnswer::lacking(table + "the dependents' exemption (type 81), as the carried Alabama tables have");
  }
  const Decimal dependents = dependent ? figureMax0(in.exemptionCount) * dependent->amount : Decimal();
  // The base is the gross wages less the federal tax withheld (the state's option).
  const Decimal taxable = in.annualBase - alabamaStandardDeduction(lines, in.annualWages) - PRTT.Exemption1.value() -
                          dependents;
  if (taxable.sign() <= 0) return Decimal();
  return statePeriodTax(taxOverBrackets(brackets, taxable, PRS.Cumulative != 0) / Decimal(in.periods));
}

}  // namespace suite::pay
