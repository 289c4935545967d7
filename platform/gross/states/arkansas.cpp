// Arkansas's withholding formula (arkansas.h): the figures are the table's fields and lines.
#include "platform/gross/states/arkansas.h"

#include "platform/data/tables.h"
#include "platform/gross/certificates.h"
#include "platform/gross/figures.h"
#include "platform/gross/states/common.h"
#include "platform/rt/strings.h"

namespace suite::pay {

using rt::Decimal;

StateAnswer arkansasTax(const StateMethodInput& in) {
  // Line 5: the low income tax tables, which the program does not carry; asked before the pay, so the
  // proof listing says it too.
  const StateCertificateForm& form = stateCertificateForm("AR");
  if (const CertificateEntry* line5 = form.entry(CertificateField::FilingStatus);
      line5 && in.certificate && !in.certificate->filingStatus.empty()) {
    std::string status = in.certificate->filingStatus;
    for (std::size_t i = 0; i < line5->choices.size(); ++i)
      if (rt::equalNoCase(line5->choices[i], status)) status = line5->choiceText(i);
    return StateAnswer::lacking("the employee's Arkansas AR4EC claims \"" + line5->caption + "\" (" + status +
                                "), whose tables the program does not carry: figure the employee's Arkansas tax by "
                                "the Department's low income tax tables on a hand check, or clear the line on the "
                                "employee's State tab");
  }
  if (!in.lines || in.periods <= 0 || in.annualWages.sign() <= 0) return Decimal();
  const std::vector<TaxBracket>& lines = *in.lines;
  bool midpoint = false;
  for (const TaxBracket& l : lines) midpoint = midpoint || l.type == kArkansasMidpoint;
  // A table without the formula's midpoint line would figure another income than the formula's: it stops.
  if (!midpoint) {
    return StateAnswer::lacking(
        "the Arkansas table \"" + PRTT.TableName.clip() +
        "\" has no line of the net taxable income's midpoint (type 86), as the carried Arkansas table has");
  }
  Decimal income = in.annualBase - PRTT.StDedAmt.value();
  if (income.sign() <= 0) return Decimal();
  for (const TaxBracket& l : lines)
    if (l.type == kArkansasMidpoint && income < l.minimum && l.amount.sign() > 0) {
      income = (income / l.amount).trunc(0) * l.amount + l.amount / Decimal(2);
      break;
    }
  const TaxBracket* row = taxStepLine(lines, income, kTaxLineBracket);
  if (!row) return Decimal();
  // The row's rate of the whole income less its amount, to the dollar; then each exemption's credit.
  const Decimal gross = figureMax0(income * Decimal::fromDouble(row->rate, 6) / Decimal(100) - row->baseTax).round(0);
  const Decimal tax = figureMax0(gross - figureMax0(in.exemptionCount) * PRTT.Exemption1.value());
  return statePeriodTax(tax / Decimal(in.periods));
}

}  // namespace suite::pay
