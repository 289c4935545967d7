// The common method of a state's withholding and its steps (common.h): what each option of the state's
// setup and its table does is one small function below.
#include "platform/gross/states/common.h"

#include <algorithm>
#include <string>

#include "platform/data/tables.h"
#include "platform/gross/figures.h"
#include "platform/rt/strings.h"

namespace suite::pay {

using rt::Decimal;

namespace {

// The standard deduction of the federal marital status the table in PRTT names ("S" or "M"); none
// where it names none.
std::optional<Decimal> stateStatusDeduction() {
  const std::string marital = rt::upper(PRTT.FederalMaritalStatus.clip());
  if (marital != "S" && marital != "M") return std::nullopt;
  if (!PRTT.StDedAmt.value().isZero()) return PRTT.StDedAmt.value();
  return marital == "S" ? SYS.SINGLESTDDEDUCTION.value() : SYS.MARRIEDSTDDEDUCTION.value();
}

// The annual tax of `taxable` where the table in PRTT has a cutoff and the amount passes it: the lines
// up to the cutoff and its percentage of what lies above; none otherwise.
std::optional<Decimal> stateCutoffTax(const std::vector<TaxBracket>& brackets, const Decimal& taxable, bool cumulative) {
  // "Tax Table Cutoff Amount" and "Percentage for Wages Over Cutoff".
  const Decimal cutoff = PRTT.AddTableMaximum.value();
  if (cutoff.sign() <= 0 || taxable <= cutoff) return std::nullopt;
  return taxOverBrackets(brackets, cutoff, cumulative) + (taxable - cutoff) * PRTT.AddPercentOverMax.value() / Decimal(100);
}

// The federal tax the bracket line holding the annual wages lets the employee deduct (its
// PRTI:Amount): all of it (10000), none (0) or at most the line's amount.
Decimal stateFederalDeductible(const std::vector<TaxBracket>& lines, const Decimal& annual, const Decimal& annualFederal) {
  const TaxBracket* line = taxStepLine(lines, annual);
  if (!line || line->amount.sign() <= 0 || annualFederal.sign() <= 0) return {};
  if (line->amount >= Decimal(10000)) return annualFederal;
  return std::min(annualFederal, line->amount);
}

// The allowances' credit a table that takes exemptions from the tax takes off, by the table in PRTT:
// the value of the allowances, none above the table's allowance wage limit, less one allowance's credit
// (so added to the tax) at or below its allowance credit wages; each wage amount unused at 0.
Decimal stateAllowanceCredit(const Decimal& allowances, const Decimal& annual) {
  const Decimal limit = PRTT.AllowanceWageLimit.value();
  Decimal credit = limit.sign() > 0 && annual > limit ? Decimal() : allowances;
  const Decimal creditWages = PRTT.AllowanceCreditWages.value();
  if (creditWages.sign() > 0 && annual <= creditWages) credit -= PRTT.Exemption1.value();
  return credit;
}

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

Decimal stateStandardDeduction(const Decimal& annualWages) {
  // A table that names a federal marital status takes that status's deduction.
  if (const std::optional<Decimal> status = stateStatusDeduction()) return *status;
  if (rt::upper(PRS.StandardDed.clip()) != "P") return PRTT.StDedAmt.value();
  Decimal d = figurePercent(annualWages + PRTT.AdditiveAmount.value(), double(PRTT.StDedRate));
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

Decimal stateGrossAdjusted(const Decimal& annual) {
  const std::vector<StateRow> rows{{PRTT.GAMinimum1.value(), PRTT.GAPercent1.value(), PRTT.GAAdd1.value()},
                                   {PRTT.GAMinimum2.value(), PRTT.GAPercent2.value(), PRTT.GAAdd2.value()},
                                   {PRTT.GAMinimum3.value(), PRTT.GAPercent3.value(), PRTT.GAAdd3.value()}};
  const StateRow* row = stateRowFor(rows, annual);
  if (!row) return annual;
  return annual + figurePercent(annual, row->percent) + row->add;
}

Decimal stateSurcharge(const Decimal& tax, const Decimal& annualWages) {
  const std::vector<StateRow> rows{{PRTT.TSMinimum1.value(), PRTT.TSSurcharge1.value(), {}},
                                   {PRTT.TSMinimum2.value(), PRTT.TSSurcharge2.value(), {}},
                                   {PRTT.TSMinimum3.value(), PRTT.TSSurcharge3.value(), {}}};
  const StateRow* row = stateRowFor(rows, annualWages);
  if (!row || tax.sign() <= 0) return tax;
  return tax + tax * row->percent / Decimal(100);
}

Decimal stateOverBrackets(const std::vector<TaxBracket>& brackets, const Decimal& taxable) {
  const bool cumulative = PRS.Cumulative != 0;
  if (const std::optional<Decimal> cut = stateCutoffTax(brackets, taxable, cumulative)) return *cut;
  return taxOverBrackets(brackets, taxable, cumulative);
}

Decimal statePeriodTax(const Decimal& exact) { return exact.round(PRS.Rounding ? 0 : 2); }

StateTaxInput stateTableInput(const StateMethodInput& in) {
  const Decimal periods(in.periods);
  StateTaxInput t;
  t.base = in.annualBase / periods;
  t.wages = in.annualWages / periods;
  t.federal = in.annualFederal / periods;
  t.periods = in.periods;
  t.exemptionCount = in.exemptionCount;
  t.exemptions = stateExemptions(in.exemptionCount);
  return t;
}

Decimal stateTableTax(const std::vector<TaxBracket>& lines, const StateTaxInput& in) {
  if (in.base.sign() <= 0 || in.periods <= 0) return {};
  const Decimal periods(in.periods);
  const Decimal annual = in.base * periods;
  std::vector<TaxBracket> brackets;
  for (const TaxBracket& l : lines)
    if (l.type == kTaxLineBracket) brackets.push_back(l);
  // A schedule a state's own method takes in place of the table's rates.
  if (in.brackets) brackets = *in.brackets;
  if (brackets.empty()) return {};
  const Decimal adjusted = stateGrossAdjusted(annual);
  // The exemption: a state's own exemption of the wages where its method gives one; else the employee's
  // exemptions at the table's values.
  const std::optional<Decimal> lineExemption = in.ownExemption ? in.ownExemption(lines, adjusted) : std::nullopt;
  Decimal exemptions = lineExemption.value_or(in.exemptions);
  const bool fromTax = rt::upper(PRS.Exemptions.clip()) == "T" && !lineExemption;
  if (fromTax) exemptions = stateAllowanceCredit(exemptions, adjusted);
  // Exemptions off the wages count nothing above the table's allowance wage limit.
  else if (!lineExemption && PRTT.AllowanceWageLimit.value().sign() > 0 && adjusted > PRTT.AllowanceWageLimit.value())
    exemptions = Decimal();
  const Decimal fedOff = stateFederalDeductible(lines, adjusted, in.federal * periods);
  // A standard deduction in percent of gross is the part of the annual state wages ("the part of gross"),
  // before the federal tax and FICA the state subtracts and before the taxable gross adjustment, which
  // changes what the table taxes, not the gross; in a state taxing the federal tax, of the wages too.
  const Decimal standard = in.standardDeduction ? *in.standardDeduction : stateStandardDeduction(in.wages * periods);
  const Decimal taxable = adjusted - standard - fedOff - (fromTax ? Decimal() : exemptions);
  // A state's own tax of the amount where it gives one, in place of the brackets'.
  const std::optional<Decimal> own = in.ownTax ? in.ownTax(lines, taxable) : std::nullopt;
  Decimal tax = taxable.sign() <= 0 ? Decimal() : own ? *own : stateOverBrackets(brackets, taxable);
  // An allowance credit added to the tax (a negative credit, stateAllowanceCredit) starts the tax only
  // where there is a taxable amount: wages below the deductions owe nothing.
  if (fromTax && (taxable.sign() > 0 || exemptions.sign() > 0)) tax -= exemptions;
  if (in.ownTaxAdjusted) tax = in.ownTaxAdjusted(lines, adjusted, tax);
  tax -= PRTT.StdTaxCredit.value();
  // The surcharge's row is chosen by the annual gross wages ("Gross Wage Min. of Range"), whatever the
  // base: a state taxing the federal tax, or subtracting it, chooses by the wages all the same.
  tax = stateSurcharge(figureMax0(tax), in.wages * periods);
  return statePeriodTax(tax / periods);
}

StateAnswer stateCommonTax(const StateMethodInput& in) {
  if (!in.lines) return Decimal();
  return stateTableTax(*in.lines, stateTableInput(in));
}

}  // namespace suite::pay
