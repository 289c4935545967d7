// Employment Development Department, California Withholding Schedules for 2026, Method B (exact
// calculation), Tables 1 to 5 and the tax rate tables of each payroll period; the California
// Employer's Guide (DE 44). The steps as the schedules give them: (1) wages of the period at or below
// the low income exemption withhold nothing; (2) less the estimated deduction for each estimated
// deduction allowance; (3) less the standard deduction; (4) the period's tax rate table; (5) less the
// exemption allowance credit of the regular allowances. Tests: `GrossCalifornia`.
#include "platform/gross/states/california.h"

#include <algorithm>

#include "platform/data/tables.h"
#include "platform/gross/figures.h"
#include "platform/gross/states/common.h"

namespace suite::pay {

using rt::Decimal;

namespace {

// The line of `type` for `periods` that applies to `allowances`: the one of the highest "from"
// (Rate) at or below them; null where the table has none.
const TaxBracket* californiaColumn(const std::vector<TaxBracket>& lines, std::uint8_t type, long periods,
                                   const Decimal& allowances) {
  const TaxBracket* at = nullptr;
  for (const TaxBracket& l : lines)
    if (l.type == type && l.minimum == Decimal(periods) && Decimal::fromDouble(l.rate) <= allowances &&
        (!at || at->rate <= l.rate))
      at = &l;
  return at;
}

}  // namespace

StateAnswer californiaTax(const StateMethodInput& in) {
  if (!in.lines) return stateCommonTax(in);
  const std::vector<TaxBracket>& lines = *in.lines;
  // A table keyed without California's own lines (a clerk's own, keyed before the program carried
  // California) stays the common calculator's, as it was figured before.
  const bool own = std::any_of(lines.begin(), lines.end(), [](const TaxBracket& l) {
    return l.type >= kTaxLineCaliforniaLowIncome && l.type <= kTaxLineCaliforniaPeriodRate;
  });
  if (!own) return stateCommonTax(in);
  if (in.periods <= 0) return Decimal();
  const long periods = in.periods;
  // The period's own tax rate table, else the annual table over the annual wages.
  std::vector<TaxBracket> rates;
  for (const TaxBracket& l : lines)
    if (l.type == kTaxLineCaliforniaPeriodRate && l.amount == Decimal(periods))
      rates.push_back({l.minimum, l.rate, kTaxLineBracket, {}, l.baseTax});
  const bool ownPeriod = !rates.empty();
  const long column = ownPeriod ? periods : 1;
  if (!ownPeriod)
    for (const TaxBracket& l : lines)
      if (l.type == kTaxLineBracket) rates.push_back(l);
  if (rates.empty()) return Decimal();
  const Decimal wages = ownPeriod ? in.annualBase / Decimal(periods) : in.annualBase;
  if (wages.sign() <= 0) return Decimal();

  // The regular allowances are the certificate's counted entry (else the employee's state exemptions);
  // the estimated deduction allowances its second count.
  const Decimal regular = figureMax0(in.exemptionCount);
  const Decimal estimated(in.certificate ? std::max(0L, in.certificate->allowances[1]) : 0L);
  const Decimal allowances = regular + estimated;

  // Step 1: the low income exemption of the period's column.
  if (const TaxBracket* low = californiaColumn(lines, kTaxLineCaliforniaLowIncome, column, allowances))
    if (wages <= low->amount) return Decimal();
  // Steps 2 and 3: the estimated deductions and the standard deduction.
  Decimal taxable = wages;
  if (const TaxBracket* est = californiaColumn(lines, kTaxLineCaliforniaEstimated, column, Decimal()))
    taxable -= estimated * est->amount;
  if (const TaxBracket* standard = californiaColumn(lines, kTaxLineCaliforniaStandard, column, allowances))
    taxable -= standard->amount;
  // Step 4: the tax rate table.
  Decimal tax = taxable.sign() > 0 ? taxOverBrackets(rates, taxable, true) : Decimal();
  // Step 5: the exemption allowance credit, the year's credit of the regular allowances over the
  // period (Table 4's figure for that count), to the cent.
  const Decimal credit = PRTT.Exemption1.value() * regular;
  if (ownPeriod) return statePeriodTax(figureMax0(tax - figureMoney(credit / Decimal(periods))));
  return statePeriodTax(figureMax0(tax - credit) / Decimal(periods));
}

}  // namespace suite::pay
