// State income tax by the percentage method over the employee's state table, and disability, from the
// state's setup.
#include "platform/gross/states.h"

#include <algorithm>

#include "platform/data/tables.h"
#include "platform/gross/brackets.h"
#include "platform/gross/figures.h"

namespace suite::pay {

using rt::Decimal;

bool stateTaxes(EntryContext& c) {
  PayResult& r = c.r;
  PRS.StateID = r.taxState;
  if (r.taxState.empty() || !db::get(PRS.KEYSTATEID)) return true;
  PRES.EmployeeID = c.in.employee;
  PRES.StateID = r.taxState;
  const bool empState = db::get(PRES.KEYEMPLOYEESTATE);
  const Decimal stateWages = c.wages.state;
  Decimal base = stateWages;
  if (PRS.DeductFederal) base -= r.federal;
  if (PRS.DeductFICA) base -= r.ss + r.mc;
  base = figureMax0(base);
  if (PRS.Tax == 1 && empState && taxTableRow(PRES.TaxTable)) {
    const Decimal less = PRTT.StDedAmt.value() + PRE.StateExempt.value() * PRTT.Exemption1.value();
    r.state = taxWithholding(taxTableLines(PRES.TaxTable), base, c.periods, less);
    if (PRS.Rounding) r.state = r.state.round(0);
  }
  if (empState && !PRES.AdditionalState.value().isZero() && stateWages.sign() > 0)
    r.state += PRES.AdditionalStateType == 1 ? figurePercent(r.gross, PRES.AdditionalState.value())
                                              : PRES.AdditionalState.value();
  if (!PRS.SDIRate.value().isZero() || !PRS.SDIEmplrRate.value().isZero()) {
    if (PRS.SDIWageLimit.value().sign() <= 0) {
      r.missing = entryEmployeeWho() + ": the disability setup of state " + r.taxState +
                  " (PRState) has a rate but no wage limit";
      return false;
    }
    const Decimal sdiBase = std::min(figureMax0(stateWages - c.lineSdiExempt), figureMax0(PRS.SDIWageLimit.value() - c.ytd.sdi));
    r.sdiWages = sdiBase;
    r.sdi = figurePercent(sdiBase, PRS.SDIRate.value());
    r.sdiAccrued = figurePercent(sdiBase, PRS.SDIEmplrRate.value());
  }
  return true;
}

void handCheckDisability(EntryContext& c) {
  PayResult& r = c.r;
  PRS.StateID = r.taxState;
  if (!r.taxState.empty() && db::get(PRS.KEYSTATEID) &&
      (!PRS.SDIRate.value().isZero() || !PRS.SDIEmplrRate.value().isZero()) && PRS.SDIWageLimit.value().sign() > 0) {
    r.sdiWages = std::min(figureMax0(c.wages.state - c.lineSdiExempt), figureMax0(PRS.SDIWageLimit.value() - c.ytd.sdi));
    r.sdiAccrued = figurePercent(r.sdiWages, PRS.SDIEmplrRate.value());
  }
}

}  // namespace suite::pay
