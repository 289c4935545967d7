// Iowa's withholding formula, step by step in the pay period, with the IA W-4's total allowances in
// dollars (iowa.h).
#include "platform/gross/states/iowa.h"

#include <vector>

#include "platform/gross/certificates.h"
#include "platform/gross/figures.h"
#include "platform/gross/states/common.h"

namespace suite::pay {

using rt::Decimal;

namespace {

// The pay periods whose deductions the formula's chart prints.
bool iowaChartPeriod(long periods) {
  return periods == 260 || periods == 52 || periods == 26 || periods == 24 || periods == 12 || periods == 1;
}

}  // namespace

StateAnswer iowaTax(const StateMethodInput& in) {
  if (!in.lines || in.periods <= 0) return stateCommonTax(in);
  StateTaxInput t = stateTableInput(in);
  // Line 6 of an IA W-4 of 2024 or later: its dollars in place of the count's value.
  const StateCertificateForm& form = stateCertificateForm("IA");
  if (in.certificate && form.has(CertificateField::AnnualAmount) && in.certificate->annualAmount.sign() > 0) {
    t.exemptionCount = Decimal();
    t.exemptions = in.certificate->annualAmount;
  }
  if (!iowaChartPeriod(in.periods)) return stateTableTax(*in.lines, t);
  std::vector<TaxBracket> brackets;
  for (const TaxBracket& l : *in.lines)
    if (l.type == kTaxLineBracket) brackets.push_back(l);
  if (brackets.empty() || t.base.sign() <= 0) return Decimal();
  const Decimal periods(in.periods);
  const Decimal deduction = figureMoney(stateStandardDeduction(in.annualWages) / periods);
  const Decimal t1 = figureMax0(t.base - deduction);
  // the table's rate of T1 (its lines are the year's: T1 made annual and the tax brought back)
  const Decimal t2 = figureMoney(stateOverBrackets(brackets, t1 * periods) / periods);
  const Decimal t3 = figureMax0(t2 - figureMoney(t.exemptions / periods));
  return statePeriodTax(t3);
}

}  // namespace suite::pay
