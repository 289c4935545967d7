// New York State Department of Taxation and Finance, Publication NYS-50-T-NYS (1/26), New York State
// Withholding Tax Tables and Methods, Method II, the exact calculation method. The publication prints a
// table for each payroll period, and the employer figures on the period's wages:
// - Table A (the combined deduction and exemption allowance): the annual deduction allowance of the
//   status (single 7,400, married 7,950) and 1,000 each exemption, each made the period's to the
//   nearest 5 cents: weekly the annual / 52 (142.30, 152.90, 19.25), biweekly twice the weekly,
//   semimonthly the annual / 24 (308.35, 331.25, 41.65), monthly twice the semimonthly, daily the
//   annual / 260; the annual figures as they are;
// - Tables II-A to II-E: each line of the annual table made the period's, its "at least" the annual
//   minimum / periods to the whole dollar and its Column 5 the annual tax on the minimum / periods to
//   the cent, its rate the same; from the first threshold (single 1,077,550, married 2,155,350, then
//   5,000,000 and 25,000,000) one rate on the whole net wages;
// - the net wages less Column 3, times Column 4, plus Column 5: to the cent.
// Other payroll periods convert to a common one: quarterly wages / 3 on the monthly tables, times 3
// (semiannual / 6, four-weekly / 2 on the biweekly).
// New York City's resident tax (Publication NYS-50-T-NYC (7/17), Method II) prints its Table A the same
// way: the annual deduction allowance of the status (single 5,000, married 5,500) and 1,000 an
// exemption made the period's to the nearest 5 cents (weekly 96.15, 105.75, 19.25; biweekly 192.30,
// 211.50, 38.50; semimonthly 208.35, 229.15, 41.65; monthly 416.70, 458.30, 83.30; daily 19.25, 21.15,
// 3.85), the combined allowance the status's and the exemptions' sum (weekly married, 3: 163.50);
// the city's localities take their allowances from here (`newYorkPeriodAllowanceOf`, methods.cpp).
#include "platform/gross/states/new_york.h"

#include <algorithm>

#include "platform/data/tables.h"
#include "platform/gross/states/common.h"

namespace suite::pay {

using rt::Decimal;

std::optional<Decimal> newYorkWholeAmountTax(const std::vector<TaxBracket>& lines, const Decimal& taxable) {
  const TaxBracket* line = taxStepLine(lines, taxable, kTaxLineWholeRate);
  if (!line || taxable.sign() <= 0) return std::nullopt;
  return taxable * Decimal::fromDouble(line->rate, 6) / Decimal(100);
}

namespace {

// A payroll period the publication prints tables for, and how a check's period is figured on it.
struct NewYorkPeriod {
  long periods;  // of the check
  long table;    // the periods a year of the tables it is figured on
  long factor;   // the check's wages / factor on those tables, their tax times factor
};

constexpr NewYorkPeriod kNewYorkPeriods[] = {
    {52, 52, 1}, {26, 26, 1}, {24, 24, 1}, {12, 12, 1}, {260, 260, 1}, {1, 1, 1},
    {4, 12, 3},  {2, 12, 6},  {13, 26, 2},
};

// The payroll period of a check of `periods` a year as the publication figures it; null for a period
// it neither prints nor converts.
const NewYorkPeriod* newYorkPeriodOf(long periods) {
  const auto period = std::find_if(std::begin(kNewYorkPeriods), std::end(kNewYorkPeriods),
                                   [&](const NewYorkPeriod& p) { return p.periods == periods; });
  return period == std::end(kNewYorkPeriods) ? nullptr : period;
}

// An annual allowance of Table A made the period's: to the nearest 5 cents of a week's or a half
// month's, the biweekly and monthly figures twice those.
Decimal newYorkPeriodAllowance(const Decimal& annual, long periods) {
  const auto nickel = [](const Decimal& d) { return (d * Decimal(20)).round(0) / Decimal(20); };
  switch (periods) {
    case 1: return annual;
    case 26: return nickel(annual / Decimal(52)) * Decimal(2);
    case 12: return nickel(annual / Decimal(24)) * Decimal(2);
    default: return nickel(annual / Decimal(periods));
  }
}

// The period's exemption allowance for `count` exemptions: the table's first, second and further
// values (the first where the others are not set), each made the period's.
Decimal newYorkPeriodExemptions(const Decimal& count, long periods) {
  if (count.sign() <= 0) return {};
  const Decimal first = PRTT.Exemption1.value();
  const Decimal second = PRTT.Exemption2.value().isZero() ? first : PRTT.Exemption2.value();
  const Decimal further = PRTT.Exemption3.value().isZero() ? second : PRTT.Exemption3.value();
  const Decimal one = std::min(count, Decimal(1));
  const Decimal two = std::min(count - one, Decimal(1));
  const Decimal rest = count - one - two;
  return one * newYorkPeriodAllowance(first, periods) + two * newYorkPeriodAllowance(second, periods) +
         rest * newYorkPeriodAllowance(further, periods);
}

// The annual table's bracket and whole-amount lines made the period's: minimums to the whole dollar,
// each bracket line's tax on its minimum to the cent.
std::vector<TaxBracket> newYorkPeriodLines(const std::vector<TaxBracket>& lines, long periods) {
  std::vector<TaxBracket> brackets;
  for (const TaxBracket& l : lines)
    if (l.type == kTaxLineBracket) brackets.push_back(l);
  const Decimal n(periods);
  std::vector<TaxBracket> out;
  for (const TaxBracket& l : lines) {
    if (l.type != kTaxLineBracket && l.type != kTaxLineWholeRate) continue;
    TaxBracket p = l;
    p.minimum = (l.minimum / n).round(0);
    p.baseTax = l.type == kTaxLineBracket && l.minimum.sign() > 0
                    ? (taxOverBrackets(brackets, l.minimum, true) / n).round(2)
                    : Decimal();
    out.push_back(p);
  }
  return out;
}

}  // namespace

Decimal newYorkPeriodAllowanceOf(const Decimal& annual, long periods) {
  if (periods <= 0) return annual;
  const NewYorkPeriod* period = newYorkPeriodOf(periods);
  if (!period) return annual / Decimal(periods);
  return newYorkPeriodAllowance(annual, period->table) * Decimal(period->factor);
}

StateAnswer newYorkTax(const StateMethodInput& in) {
  const NewYorkPeriod* period = newYorkPeriodOf(in.periods);
  if (!period) {
    StateTaxInput year = stateTableInput(in);
    year.ownTax = &newYorkWholeAmountTax;
    return stateTableTax(*in.lines, year);
  }
  const std::vector<TaxBracket>& lines = *in.lines;
  if (in.annualBase.sign() <= 0) return Decimal();
  const long periods = period->table;
  const Decimal factor(period->factor);
  const Decimal wages = in.annualBase / Decimal(in.periods) / factor;
  const Decimal deduction = newYorkPeriodAllowance(stateStandardDeduction(in.annualWages), periods);
  const Decimal net = wages - deduction - newYorkPeriodExemptions(in.exemptionCount, periods);
  if (net.sign() <= 0) return Decimal();
  const std::vector<TaxBracket> table = newYorkPeriodLines(lines, periods);
  std::vector<TaxBracket> brackets;
  for (const TaxBracket& l : table)
    if (l.type == kTaxLineBracket) brackets.push_back(l);
  const std::optional<Decimal> whole = newYorkWholeAmountTax(table, net);
  const Decimal tax = whole ? *whole : taxOverBrackets(std::move(brackets), net, true);
  return statePeriodTax(tax) * factor;
}

}  // namespace suite::pay
