// Federal income tax by IRS Publication 15-T (2026), Worksheet 1A (the employer's withholding worksheet
// for the percentage method tables for automated payroll systems), over the annual percentage method
// table the employee is given. The table's lines and its standard deduction field (line 1g), the
// allowance amount and the nonresident alien amounts are setup data of the year; only the worksheet's
// steps are here.
#include "platform/gross/federal.h"

#include "platform/data/tables.h"
#include "platform/gross/figures.h"

namespace suite::pay {

using rt::Decimal;

FederalFormW4 federalFormW4Of(std::uint16_t employee) {
  FederalFormW4 f;
  const db::OpenTables opened({&PRW4.file()});
  db::clear(PRW4.file());
  PRW4.EmployeeID = employee;
  if (!db::get(PRW4.KEYEMPLOYEEID)) return f;
  f.before2020 = PRW4.FormYear != 0 && PRW4.FormYear < 2020;
  f.credits = PRW4.Credits.value();
  f.otherIncome = PRW4.OtherIncome.value();
  f.deductions = PRW4.Deductions.value();
  return f;
}

Decimal federalWorksheet1A(const FederalWorksheet& w) {
  if (w.wages.sign() <= 0 || w.periods <= 0) return {};
  const Decimal periods(w.periods);
  // Line 1c, with the amount the publication's nonresident alien procedure adds to the wages.
  const Decimal annual = w.wages * periods + w.nonresidentAlien;
  // Lines 1d to 1i (a Form W-4 from 2020 or later) or 1j to 1l (2019 or earlier): the adjusted annual wage.
  const Decimal adjusted = figureMax0(w.form.before2020
                                          ? annual - w.allowances * w.allowanceAmount
                                          : annual + w.form.otherIncome - (w.form.deductions + w.tableAmount));
  // Step 2: the tentative annual withholding (lines 2b to 2g) over the table's brackets.
  const Decimal tentative = taxOverBrackets(w.brackets, adjusted);
  // Lines 2h, 3b and 3c: per period, less the Step 3 credits (a 2019 or earlier form has none).
  const Decimal credits = w.form.before2020 ? Decimal() : w.form.credits;
  return figureMoney(figureMax0((tentative - credits) / periods));
}

void federalIncomeTax(EntryContext& c) {
  PayResult& r = c.r;
  // The employee's table as in force on the check's date (its edition of that day).
  const std::uint16_t table = taxTableEditionOn(PRE.TaxTable, c.in.checkDate);
  if (c.company && taxTableRow(table)) {
    FederalWorksheet w;
    w.wages = c.wages.fed;
    w.periods = c.periods;
    w.tableAmount = PRTT.StDedAmt.value();
    w.brackets = taxTableLines(table);
    w.form = federalFormW4Of(PRE.EmployeeID);
    w.allowances = PRE.FedExempt.value();
    w.allowanceAmount = c.rates.allowance;
    if (PRE.NonresidentAlien == 1)
      w.nonresidentAlien = w.form.before2020 ? c.rates.nonresidentAlienBefore2020 : c.rates.nonresidentAlien;
    r.federal = federalWorksheet1A(w);
    if (SYS.ROUNDFEDERALTAX) r.federal = r.federal.round(0);
  }
  // Line 4a: Step 4(c), the employee's additional withholding (an amount, or a percent of gross).
  if (c.wages.fed.sign() > 0 && !PRE.AdditionalFederal.value().isZero())
    r.federal += PRE.AdditionalFederalType == 1 ? figurePercent(r.gross, PRE.AdditionalFederal.value())
                                                 : PRE.AdditionalFederal.value();
}

}  // namespace suite::pay
