// Local income taxes, each locality over its own bracket lines.
#include "platform/gross/locals.h"

#include "platform/data/tables.h"
#include "platform/gross/brackets.h"
#include "platform/gross/figures.h"
#include "platform/rt/strings.h"

namespace suite::pay {

using rt::Decimal;

std::vector<std::string> checkLocalities(const EntryContext& c) {
  const std::uint16_t employee = c.in.employee;
  std::vector<std::string> locals;
  db::clear(PREL.file());
  PREL.EmployeeID = employee;
  if (db::set(PREL.KEYEMPLOYEEID, PREL.KEYEMPLOYEEID))
    while (db::next(PREL.file()) && PREL.EmployeeID == employee) locals.push_back(PREL.LocalityID.clip());
  return locals;
}

bool localitiesStopStateTax(const EntryContext& c) {
  for (const std::string& id : checkLocalities(c)) {
    PRLO.LocalID = id;
    if (db::get(PRLO.KEYLOCALID) && PRLO.NoStateTax) return true;
  }
  return false;
}

void localTaxes(EntryContext& c) {
  PayResult& r = c.r;
  const std::uint16_t employee = c.in.employee;
  for (const std::string& id : checkLocalities(c)) {
    PRLO.LocalID = id;
    if (!db::get(PRLO.KEYLOCALID)) continue;
    const std::string base = rt::upper(PRLO.TaxBase.clip());
    const Decimal amount = base == "F" ? r.federal : base == "S" ? r.state : c.wages.local;
    const bool cumulative = PRLO.Cumulative != 0;
    Decimal tax = taxWithholding(taxLocalLines(id), amount, c.periods, Decimal(), cumulative);
    PREL.EmployeeID = employee;
    PREL.LocalityID = id;
    if (db::get(PREL.KEYEMPLOYEELOCALITY) && !PREL.AdditionalLocal.value().isZero())
      tax += PREL.AdditionalLocalType == 1 ? figurePercent(r.gross, PREL.AdditionalLocal.value())
                                           : PREL.AdditionalLocal.value();
    if (r.localAccount.empty()) r.localAccount = PRLO.WithholdingAccount.clip();
    r.local += tax;
  }
}

}  // namespace suite::pay
