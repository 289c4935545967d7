// Federal income tax by the percentage method over the employee's federal table: the period's wages
// made annual, less the table's standard deduction and the exemptions, over the table's brackets.
#include "platform/gross/federal.h"

#include "platform/data/tables.h"
#include "platform/gross/brackets.h"
#include "platform/gross/figures.h"

namespace suite::pay {

using rt::Decimal;

void federalIncomeTax(EntryContext& c) {
  PayResult& r = c.r;
  if (c.company && taxTableRow(PRE.TaxTable)) {
    const Decimal less = PRTT.StDedAmt.value() + PRE.FedExempt.value() * SYS.EXEMPTIONAMT.value();
    r.federal = taxWithholding(taxTableLines(PRE.TaxTable), c.wages.fed, c.periods, less);
    if (SYS.ROUNDFEDERALTAX) r.federal = r.federal.round(0);
  }
  if (c.wages.fed.sign() > 0 && !PRE.AdditionalFederal.value().isZero())
    r.federal += PRE.AdditionalFederalType == 1 ? figurePercent(r.gross, PRE.AdditionalFederal.value())
                                                 : PRE.AdditionalFederal.value();
}

}  // namespace suite::pay
