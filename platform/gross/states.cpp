// State income tax and disability, from the state's setup (PRS), the employee's state row (PRES) and
// the table it names (PRTT and its bracket lines). The common calculator of every state that withholds
// by a table: what each option of the state and its table does is one small function below.
#include "platform/gross/states.h"

#include <algorithm>

#include "platform/data/tables.h"
#include "platform/gross/brackets.h"
#include "platform/gross/figures.h"
#include "platform/gross/locals.h"
#include "platform/rt/strings.h"

namespace suite::pay {

using rt::Decimal;

Decimal stateSubtraction(const Decimal& amount, const Decimal& yearlyLimit, const Decimal& subtractedSoFar) {
  if (amount.sign() <= 0) return {};
  if (yearlyLimit.sign() <= 0) return amount;
  return std::min(amount, figureMax0(yearlyLimit - subtractedSoFar));
}

Decimal stateTaxBase(const EntryContext& c) {
  const PayResult& r = c.r;
  Decimal base = rt::upper(PRS.TaxBase.clip()) == "T" ? r.federal : c.wages.state;
  if (PRS.DeductFederal)
    base -= stateSubtraction(r.federal, Decimal(static_cast<long>(PRS.AnnualFedLimit)), c.ytd.stateFederal);
  if (PRS.DeductFICA) base -= stateSubtraction(r.ss + r.mc, PRS.FICADeductLimit.value(), c.ytd.stateFica);
  return figureMax0(base);
}

Decimal stateStandardDeduction(const Decimal& annual) {
  if (rt::upper(PRS.StandardDed.clip()) != "P") return PRTT.StDedAmt.value();
  Decimal d = figurePercent(annual + PRTT.AdditiveAmount.value(), double(PRTT.StDedRate));
  if (PRTT.StDedMin.value().sign() > 0) d = std::max(d, PRTT.StDedMin.value());
  if (PRTT.StDedMax.value().sign() > 0) d = std::min(d, PRTT.StDedMax.value());
  return d;
}

Decimal stateExemptions(const Decimal& count) {
  if (count.sign() <= 0) return {};
  const Decimal first = PRTT.Exemption1.value();
  const Decimal second = PRTT.Exemption2.value().isZero() ? first : PRTT.Exemption2.value();
  const Decimal further = PRTT.Exemption3.value().isZero() ? second : PRTT.Exemption3.value();
  Decimal total;
  Decimal left = count;
  for (int n = 1; left.sign() > 0; ++n) {
    const Decimal value = n == 1 ? first : n == 2 ? second : further;
    const Decimal part = std::min(left, Decimal(1));
    total += part * value;
    left -= part;
    if (n > 2) {  // every further exemption is worth the same: the rest at once
      total += left * further;
      break;
    }
  }
  return figureMoney(total);
}

namespace {

// One row of a table's three-row adjustment or surcharge table: the row whose minimum is the highest
// at or below the amount, among the rows that hold anything.
struct StateRow {
  Decimal minimum, percent, add;
  bool used() const { return !percent.isZero() || !add.isZero(); }
};

const StateRow* stateRowFor(const std::vector<StateRow>& rows, const Decimal& amount) {
  const StateRow* at = nullptr;
  for (const StateRow& row : rows)
    if (row.used() && row.minimum <= amount && (!at || at->minimum <= row.minimum)) at = &row;
  return at;
}

}  // namespace

Decimal stateGrossAdjusted(const Decimal& annual) {
  const std::vector<StateRow> rows{{PRTT.GAMinimum1.value(), PRTT.GAPercent1.value(), PRTT.GAAdd1.value()},
                                   {PRTT.GAMinimum2.value(), PRTT.GAPercent2.value(), PRTT.GAAdd2.value()},
                                   {PRTT.GAMinimum3.value(), PRTT.GAPercent3.value(), PRTT.GAAdd3.value()}};
  const StateRow* row = stateRowFor(rows, annual);
  if (!row) return annual;
  return annual + figurePercent(annual, row->percent) + row->add;
}

Decimal stateSurcharge(const Decimal& tax, const Decimal& annual) {
  const std::vector<StateRow> rows{{PRTT.TSMinimum1.value(), PRTT.TSSurcharge1.value(), {}},
                                   {PRTT.TSMinimum2.value(), PRTT.TSSurcharge2.value(), {}},
                                   {PRTT.TSMinimum3.value(), PRTT.TSSurcharge3.value(), {}}};
  const StateRow* row = stateRowFor(rows, annual);
  if (!row || tax.sign() <= 0) return tax;
  return tax + tax * row->percent / Decimal(100);
}

Decimal stateTableTax(const std::vector<TaxBracket>& lines, const Decimal& base, long periods, const Decimal& exemptions) {
  if (lines.empty() || base.sign() <= 0 || periods <= 0) return {};
  const Decimal annual = base * Decimal(periods);
  const Decimal adjusted = stateGrossAdjusted(annual);
  const bool fromTax = rt::upper(PRS.Exemptions.clip()) == "T";
  const Decimal taxable = adjusted - stateStandardDeduction(adjusted) - (fromTax ? Decimal() : exemptions);
  Decimal tax = taxable.sign() > 0 ? taxOverBrackets(lines, taxable, PRS.Cumulative != 0) : Decimal();
  if (fromTax) tax -= exemptions;
  tax -= PRTT.StdTaxCredit.value();
  tax = stateSurcharge(figureMax0(tax), annual);
  return figureMoney(tax / Decimal(periods));
}

namespace {

// Disability withheld and the employer's share, on the check's disability wages within the state's
// yearly wage limit: percents of those wages, or, where the state's calculation type is an amount,
// the amounts as set (on a check with disability wages).
bool stateDisability(EntryContext& c, bool handCheck) {
  PayResult& r = c.r;
  if (PRS.SDIRate.value().isZero() && PRS.SDIEmplrRate.value().isZero()) return true;
  if (PRS.SDIWageLimit.value().sign() <= 0) {
    if (handCheck) return true;
    r.missing = entryEmployeeWho() + ": the disability setup of state " + r.taxState +
                " (PRState) has a rate but no wage limit";
    return false;
  }
  const Decimal sdiBase = std::min(c.wages.sdi, figureMax0(PRS.SDIWageLimit.value() - c.ytd.sdi));
  r.sdiWages = sdiBase;
  const bool amount = PRS.SDIType == 1;
  const Decimal employee = amount ? (sdiBase.sign() > 0 ? PRS.SDIRate.value() : Decimal()) : figurePercent(sdiBase, PRS.SDIRate.value());
  const Decimal employer =
      amount ? (sdiBase.sign() > 0 ? PRS.SDIEmplrRate.value() : Decimal()) : figurePercent(sdiBase, PRS.SDIEmplrRate.value());
  if (!handCheck) r.sdi = employee;
  r.sdiAccrued = employer;
  return true;
}

}  // namespace

bool stateTaxes(EntryContext& c) {
  PayResult& r = c.r;
  PRS.StateID = r.taxState;
  if (r.taxState.empty() || !db::get(PRS.KEYSTATEID)) return true;
  PRES.EmployeeID = c.in.employee;
  PRES.StateID = r.taxState;
  const bool empState = db::get(PRES.KEYEMPLOYEESTATE);
  const bool withheld = !localitiesStopStateTax(c);
  if (withheld && PRS.Tax == 1 && empState && taxTableRow(PRES.TaxTable)) {
    const Decimal exemptions = stateExemptions(PRE.StateExempt.value());
    r.state = stateTableTax(taxTableLines(PRES.TaxTable), stateTaxBase(c), c.periods, exemptions);
    if (PRS.Rounding) r.state = r.state.round(0);
  }
  if (withheld && empState && !PRES.AdditionalState.value().isZero() && c.wages.state.sign() > 0)
    r.state += PRES.AdditionalStateType == 1 ? figurePercent(r.gross, PRES.AdditionalState.value())
                                              : PRES.AdditionalState.value();
  return stateDisability(c, false);
}

void handCheckDisability(EntryContext& c) {
  PayResult& r = c.r;
  PRS.StateID = r.taxState;
  if (!r.taxState.empty() && db::get(PRS.KEYSTATEID)) stateDisability(c, true);
}

}  // namespace suite::pay
