// The check's deductions: which, how much, before or after tax, and within what room.
#include "platform/gross/deductions.h"

#include <algorithm>

#include "platform/data/tables.h"
#include "platform/gross/figures.h"
#include "platform/rt/strings.h"

namespace suite::pay {

using rt::Decimal;

namespace {

// The taxes the deduction in the current PRD row is exempt from.
void deductionExemptions(DedCalc& d) {
  d.exFed = PRD.ExemptFedTax;
  d.exSS = PRD.ExemptSS;
  d.exMC = PRD.ExemptMC;
  d.exState = PRD.ExemptStateTax;
  d.exLocal = PRD.ExemptLocalTax;
  d.exFuta = PRD.ExemptFedUnemp;
  d.exSuta = PRD.ExemptStateUnemp;
  d.exWC = PRD.ExemptWorkComp;
  d.exLB = PRD.ExemptLiability;
  d.exSDI = PRD.ExemptDisability;
}

// The employee's deduction row in PRED, with its definition in PRD: its amount for this check
// within its limits (a percent of net is figured later, from net pay).
DedCalc employeeDeduction(const EntryContext& c) {
  const PayResult& r = c.r;
  DedCalc d;
  d.number = PRED.DedNumber;
  d.rate = PRED.Rate;
  const Decimal perCheck = PRED.NotToExceed.value();
  const Decimal rowLimit = PRED.Limit.value();
  const std::string type = rt::upper(PRD.Type.clip());
  const Decimal limit = rowLimit.isZero() ? PRD.Limit.value() : rowLimit;
  const bool limitOnGross = rt::upper(PRD.LimitBase.clip()) == "GROSS";
  d.accrual = PRD.SeparateAPLineItems == 1;
  deductionExemptions(d);
  if (type == "PERCENT OF NET") {
    d.ofNet = true;
    d.ofCheckAmount = PRED.PercentOfCurrentNet == 1;
  } else if (type == "PERCENT OF GROSS") {
    Decimal base = r.gross;
    if (limitOnGross && limit.sign() > 0) base = std::min(base, figureMax0(limit - c.ytd.fed));
    d.amount = figurePercent(base, d.rate);
  } else if (type == "AMOUNT PER HOUR") {
    d.amount = figureMoney(c.hours * Decimal::fromDouble(d.rate, 6));
  } else {
    d.amount = figureMoney(Decimal::fromDouble(d.rate, 6));
    if (limitOnGross && limit.sign() > 0 && c.ytd.fed >= limit) d.amount = Decimal();
  }
  if (perCheck.sign() > 0) {
    d.perCheckCap = perCheck;
    d.capped = true;
  }
  if (!limitOnGross && limit.sign() > 0) {
    d.yearRoom = figureMax0(limit - deductionTakenInYear(c.in.employee, d.number, c.year));
    if (!d.capped || d.yearRoom < d.perCheckCap) d.perCheckCap = d.yearRoom;
    d.capped = true;
  }
  if (!d.ofNet && d.capped) d.amount = std::min(d.amount, d.perCheckCap);
  return d;
}

}  // namespace

DedCalc fixedDeduction(std::uint16_t number, const Decimal& amount) {
  DedCalc d;
  d.number = number;
  d.amount = amount;
  PRD.DedNumber = number;
  if (db::get(PRD.KEYDEDNUMBER)) deductionExemptions(d);
  return d;
}

Decimal deductionTakenInYear(std::uint16_t employee, std::uint16_t ded, long year) {
  Decimal sum;
  db::clear(PRTRD.file());
  PRTRD.EmployeeID = employee;
  PRTRD.DedNumber = ded;
  if (db::set(PRTRD.KEYEMPLOYEEDED, PRTRD.KEYEMPLOYEEDED))
    while (db::next(PRTRD.file()) && PRTRD.EmployeeID == employee && PRTRD.DedNumber == ded)
      if (figureYearOf(long(PRTRD.CheckDate)) == year) sum += PRTRD.Amount.value();
  return sum;
}

void collectDeductions(EntryContext& c) {
  const EntryInput& in = c.in;
  // The employee's deductions and accruals in priority order, then the entry's one-time deductions.
  if (!in.handCheck) {
    db::clear(PRED.file());
    PRED.EmployeeID = in.employee;
    if (db::set(PRED.KEYEMPLOYEEPRIORITY, 1))
      while (db::next(PRED.file()) && PRED.EmployeeID == in.employee) {
        PRD.DedNumber = PRED.DedNumber;
        if (!db::get(PRD.KEYDEDNUMBER)) continue;
        c.deds.push_back(employeeDeduction(c));
      }
  }
  for (const DedCalc& d : c.oneTime) c.deds.push_back(d);
  c.fringeDeductionsAt = c.deds.size();
  for (const PayFringe& f : c.r.fringes) {
    if (!f.employee) continue;
    c.deds.push_back(fixedDeduction(f.dedNumber, f.amount));
  }
  // A hand check's deductions are as it was written, each exempt from the taxes its definition says.
  if (in.handCheck)
    for (const HandDeduction& h : in.hand.deductions) c.deds.push_back(fixedDeduction(h.dedNumber, h.amount));
}

void preTaxWages(EntryContext& c) {
  PayResult& r = c.r;
  // Pre-tax deductions lower the wages of the taxes they are exempt from; they never exceed gross.
  c.taxed = r.gross + r.txFringes;
  TaxWages& w = c.wages;
  w.fed = w.ss = w.mc = w.state = w.local = c.taxed;
  Decimal room = r.gross + r.nonTaxPay;
  for (DedCalc& d : c.deds) {
    if (d.ofNet || d.accrual) continue;
    if (!d.preTax()) continue;
    if (!c.in.handCheck) d.amount = std::min(d.amount, figureMax0(room));
    room -= d.amount;
    if (d.exFed) w.fed -= d.amount;
    if (d.exSS) w.ss -= d.amount;
    if (d.exMC) w.mc -= d.amount;
    if (d.exState) w.state -= d.amount;
    if (d.exLocal) w.local -= d.amount;
  }
  w.fed = figureMax0(w.fed);
  w.ss = figureMax0(w.ss);
  w.mc = figureMax0(w.mc);
  w.state = figureMax0(w.state);
  w.local = figureMax0(w.local);
  // Disability wages: every deduction is in them but those whose definition exempts them from disability.
  w.sdi = c.taxed;
  for (const DedCalc& d : c.deds)
    if (!d.ofNet && !d.accrual && d.exSDI) w.sdi -= d.amount;
  w.sdi = figureMax0(w.sdi);
  // The check's taxable wages, before the employer's side splits them over the lines.
  r.fedWages = w.fed;
  r.stateWages = w.state;
  r.localWages = w.local;
}

void takeDeductionsFromNet(EntryContext& c) {
  PayResult& r = c.r;
  std::vector<DedCalc>& deds = c.deds;
  // Net pay less the deductions taken after tax, none below zero: first every deduction but the
  // percents of net, in their order (the employee's in priority order, the entry's one-time
  // deductions, the employee's union fringes), then the percents of net in priority order, each within
  // what is left: a percent of the net after taxes, or, where the employee's row asks for a percent of
  // the net check amount, of the net the other deductions leave.
  Decimal net = r.gross + r.nonTaxPay + r.cashFringes - r.federal - r.ss - r.mc - r.state - r.local - r.sdi - r.sutaWithheld -
                r.wcWithheld - r.lbWithheld;
  for (const DedCalc& d : deds)
    if (!d.accrual && !d.ofNet && d.preTax()) net -= d.amount;
  const Decimal netAfterTaxes = figureMax0(net);
  for (DedCalc& d : deds) {
    if (d.accrual || d.ofNet || d.preTax()) continue;
    d.amount = std::min(d.amount, figureMax0(net));
    net -= d.amount;
  }
  const Decimal netOfOthers = figureMax0(net);
  for (DedCalc& d : deds) {
    if (d.accrual || !d.ofNet) continue;
    d.amount = figurePercent(d.ofCheckAmount ? netOfOthers : netAfterTaxes, d.rate);
    if (d.capped) d.amount = std::min(d.amount, d.perCheckCap);
    d.amount = std::min(d.amount, figureMax0(net));
    net -= d.amount;
  }
  // An employee's union fringe is what the check withheld for it: its union transaction and fringe
  // row never record more.
  r.frEmple = Decimal();
  for (std::size_t at = c.fringeDeductionsAt; PayFringe& f : r.fringes) {
    if (!f.employee) continue;
    f.amount = deds[at++].amount;
    r.frEmple += f.amount;
  }
  for (DedCalc& d : deds) {
    PayDeduction out;
    out.number = d.number;
    out.amount = d.amount;
    out.accrual = d.accrual;
    if (!d.accrual && d.amount.sign() > 0) {
      // The employer's match: a percent of the deduction, within the match limit of the definition.
      PRD.DedNumber = d.number;
      if (db::get(PRD.KEYDEDNUMBER) && PRD.EmployerMatch) {
        out.match = figurePercent(d.amount, PRD.MatchPercent.value());
        if (PRD.MatchLimit > 0) {
          const Decimal cap = PRD.MatchLimitBase == 1 ? figureMoney(Decimal::fromDouble(PRD.MatchLimit, 6))
                                                      : figurePercent(r.gross, PRD.MatchLimit);
          out.match = std::min(out.match, cap);
        }
      }
    }
    if (!d.accrual) r.totalDeductions += d.amount;
    r.deductions.push_back(out);
  }
  r.net = net;
}

}  // namespace suite::pay
