// The check's deductions: which, how much, before or after tax, and within what room.
#include "platform/gross/deductions.h"

#include <algorithm>

#include "platform/data/tables.h"
#include "platform/gross/employer.h"
#include "platform/gross/figures.h"
#include "platform/gross/lines.h"
#include "platform/gross/locals.h"
#include "platform/gross/setup_once.h"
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
  d.exStateBox = d.exState;
  d.exLocal = PRD.ExemptLocalTax;
  d.exFuta = PRD.ExemptFedUnemp;
  d.exSuta = PRD.ExemptStateUnemp;
  d.exWC = PRD.ExemptWorkComp;
  d.exLB = PRD.ExemptLiability;
  d.exSDI = PRD.ExemptDisability;
  d.box12 = rt::upper(PRD.Box12Code.clip());
}

// Each line's withholding state: its own, else the employee's tax state.
std::string deductionsLineState(const PayLine& l, const std::string& taxState) {
  return l.state.empty() ? taxState : l.state;
}

// Whether `code` is one of the blank- or comma-separated codes of `list`.
bool deductionsCodeListed(const std::string& list, const std::string& code) {
  std::string item;
  for (std::size_t at = 0; at <= list.size(); ++at) {
    const char ch = at < list.size() ? list[at] : ' ';
    if (ch == ' ' || ch == ',') {
      if (!item.empty() && rt::upper(item) == code) return true;
      item.clear();
    } else {
      item += ch;
    }
  }
  return false;
}

// The employee's deduction row in PRED, with its definition in PRD: its amount for this check
// within its limits (a percent of net is figured later, from net pay; its caps travel with it).
DedCalc employeeDeduction(const EntryContext& c) {
  const PayResult& r = c.r;
  DedCalc d;
  d.number = PRED.DedNumber;
  d.standard = true;
  d.rate = PRED.Rate;
  const Decimal perCheck = PRED.NotToExceed.value();
  const Decimal rowLimit = PRED.Limit.value();
  const std::string type = rt::upper(PRD.Type.clip());
  const std::string base = PRD.LimitBase.clip();
  const bool limitOnGross = rt::upper(base) == "GROSS";
  d.remainingBalance = deductionIsRemainingBalance(base, PRD.ReduceLimit != 0);
  // A remaining balance is the row's own, 0 included; another limit of 0 falls back to the definition's.
  const Decimal limit = d.remainingBalance || !rowLimit.isZero() ? rowLimit : PRD.Limit.value();
  const bool pastGross = limitOnGross && deductionPastGrossLimit(c.ytd.fed, limit);
  d.accrual = PRD.SeparateAPLineItems == 1;
  deductionExemptions(d);
  if (PRED.IgnoreExemptFlags) deductionIgnoreExemptions(d);
  d.minimumNet = figureMax0(PRED.NetLimit.value());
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
  }
  const auto cap = [&d](const Decimal& most) {
    if (!d.capped || most < d.perCheckCap) d.perCheckCap = most;
    d.capped = true;
  };
  if (pastGross) cap(Decimal());
  if (perCheck.sign() > 0) cap(perCheck);
  const Decimal monthLimit = PRED.MonthlyLimit.value();
  const bool yearlyDeductionLimit = !limitOnGross && !d.remainingBalance && limit.sign() > 0;
  if (yearlyDeductionLimit || monthLimit.sign() > 0) {
    Decimal year, month;
    deductionTakenInYearAndMonth(c.in.employee, d.number, c.in.checkDate, year, month);
    if (yearlyDeductionLimit) {
      d.yearRoom = figureMax0(limit - year);
      cap(d.yearRoom);
    }
    if (Decimal room; deductionMonthRoom(monthLimit, month, room)) cap(room);
  }
  if (d.remainingBalance) cap(deductionBalanceRoom(limit));
  if (!d.ofNet && d.capped) d.amount = std::min(d.amount, d.perCheckCap);
  return d;
}

}  // namespace

DedCalc fixedDeduction(std::uint16_t number, const Decimal& amount) {
  DedCalc d;
  d.number = number;
  d.amount = amount;
  PRD.DedNumber = number;
  if (getDeductionRow()) {
    deductionExemptions(d);
    d.remainingBalance = deductionIsRemainingBalance(PRD.LimitBase.clip(), PRD.ReduceLimit != 0);
  }
  return d;
}

bool deductionStateExemptionRule(int stateRow, bool definitionExempt, const std::string& box12,
                                 const std::string& taxedCodes) {
  if (stateRow >= 0) return stateRow != 0;
  if (!definitionExempt || box12.empty()) return definitionExempt;
  return !deductionsCodeListed(taxedCodes, rt::upper(rt::clip(box12)));
}

bool deductionExemptFromStateTax(std::uint16_t number, bool definitionExempt, const std::string& box12,
                                 const std::string& state) {
  if (state.empty()) return definitionExempt;
  const std::string id = rt::upper(state);
  int row = -1;
  if (PRDS.file().isOpen()) {
    db::clear(PRDS.file());
    PRDS.DedNumber = number;
    PRDS.StateID = id;
    if (db::get(PRDS.KEYDEDSTATE)) row = PRDS.ExemptStateTax != 0 ? 1 : 0;
  }
  std::string taxedCodes;
  if (row < 0 && definitionExempt && !box12.empty()) {
    const PRSTATE_Record kept = PRS.record();
    PRS.StateID = id;
    if (getStateRow()) taxedCodes = PRS.TaxedBox12Codes.clip();
    PRS.record() = kept;
  }
  return deductionStateExemptionRule(row, definitionExempt, box12, taxedCodes);
}

void deductionStateExemptions(EntryContext& c) {
  // The check's withholding states: those of the lines that are state wages, else the tax state.
  std::vector<std::string> states;
  for (std::size_t i = 0; i < c.in.lines.size(); ++i) {
    if (!lineTakesStateWages(c.in.lines[i], i < c.terms.size() ? c.terms[i] : LineTerms{})) continue;
    const std::string s = deductionsLineState(c.in.lines[i], c.r.taxState);
    if (std::find(states.begin(), states.end(), s) == states.end()) states.push_back(s);
  }
  if (states.empty()) states.push_back(c.r.taxState);
  db::OpenTables open{&PRDS.file()};
  const std::vector<std::string> localities = checkLocalities(c);
  for (DedCalc& d : c.deds) {
    d.exStates.clear();
    if (d.accrual || d.ignoresExemptions) continue;
    for (const std::string& s : states)
      if (deductionExemptFromStateTax(d.number, d.exState, d.box12, s)) d.exStates.push_back(s);
    d.exState = !d.exStates.empty();
    // Its own rule exempting it from a locality of the check takes it before tax too.
    d.exSomeLocality = std::any_of(localities.begin(), localities.end(),
                                   [&](const std::string& id) { return localityOwnRule("D", d.number, id) == 1; });
  }
}

bool deductionExemptFromLocality(const DedCalc& d, const LocalityBase& l) {
  if (d.accrual || d.ofNet || d.ignoresExemptions || !d.preTax()) return false;
  if (const int own = localityOwnRule("D", d.number, l.id); own >= 0) return own == 1;
  switch (l.base) {
    case 'M': return d.exMC;
    case 'W':
    case 'E':
      // the state's rule, as the check's withholding states took it, else as the state says it
      if (std::find(d.exStates.begin(), d.exStates.end(), rt::upper(l.state)) != d.exStates.end()) return true;
      return deductionExemptFromStateTax(d.number, d.exStateBox, d.box12, rt::upper(l.state));
    default: return d.exLocal;
  }
}

Decimal deductionsExemptFromLocality(const EntryContext& c, const LocalityBase& l) {
  Decimal off;
  const db::OpenTables open{&PRDS.file()};
  for (const DedCalc& d : c.deds)
    if (deductionExemptFromLocality(d, l)) off += d.amount;
  return off;
}

Decimal deductionTakenInYear(std::uint16_t employee, std::uint16_t ded, long year) {
  Decimal sum, month;
  deductionTakenInYearAndMonth(employee, ded, rt::date(1, 1, year), sum, month);
  return sum;
}

void deductionTakenInYearAndMonth(std::uint16_t employee, std::uint16_t ded, long checkDate, Decimal& year,
                                  Decimal& month) {
  year = month = Decimal();
  long y = 0, dy = 0;
  int m = 0, dm = 0, dd = 0;
  rt::civilOf(checkDate, y, m, dd);
  db::clear(PRTRD.file());
  PRTRD.EmployeeID = employee;
  PRTRD.DedNumber = ded;
  if (db::set(PRTRD.KEYEMPLOYEEDED, PRTRD.KEYEMPLOYEEDED))
    while (db::next(PRTRD.file()) && PRTRD.EmployeeID == employee && PRTRD.DedNumber == ded) {
      rt::civilOf(long(PRTRD.CheckDate), dy, dm, dd);
      if (dy != y) continue;
      year += PRTRD.Amount.value();
      if (dm == m) month += PRTRD.Amount.value();
    }
}

namespace {

// A hand check's employee fringes record what it wrote on the deduction lines of their deduction
// numbers: each fringe of a number takes its figured amount while the written amount lasts, the
// number's last fringe whatever is left of it.
void deductionsHandFringes(const EntryInput& in, PayResult& r) {
  std::vector<std::uint16_t> done;
  for (const PayFringe& f : r.fringes) {
    if (!f.employee || std::find(done.begin(), done.end(), f.dedNumber) != done.end()) continue;
    const std::uint16_t number = f.dedNumber;
    done.push_back(number);
    Decimal left;
    for (const HandDeduction& h : in.hand.deductions)
      if (h.dedNumber == number) left += h.amount;
    std::vector<PayFringe*> ofNumber;
    for (PayFringe& g : r.fringes)
      if (g.employee && g.dedNumber == number) ofNumber.push_back(&g);
    for (std::size_t k = 0; k < ofNumber.size(); ++k) {
      PayFringe& g = *ofNumber[k];
      g.amount = k + 1 == ofNumber.size() ? left : std::min(g.amount, figureMax0(left));
      left -= g.amount;
    }
  }
}

}  // namespace

void collectDeductions(EntryContext& c) {
  const EntryInput& in = c.in;
  // The employee's deductions and accruals in priority order (a hand check takes none of them: its
  // deductions are as it was written), then the entry's one-time deductions. The numbers whose row
  // ignores the definition's exemptions are noted: any deduction of that number on the check (a
  // one-time deduction's, a fringe's, a hand check's) is taken after tax too.
  std::vector<std::uint16_t> ignoring;
  db::clear(PRED.file());
  PRED.EmployeeID = in.employee;
  if (db::set(PRED.KEYEMPLOYEEPRIORITY, 1))
    while (db::next(PRED.file()) && PRED.EmployeeID == in.employee) {
      if (PRED.IgnoreExemptFlags) ignoring.push_back(static_cast<std::uint16_t>(PRED.DedNumber));
      if (in.handCheck && !in.figureDeductions) continue;
      PRD.DedNumber = PRED.DedNumber;
      if (!getDeductionRow()) continue;
      if (const std::string problem = deductionRowProblem(PRED.record(), PRD.LimitBase.clip(), PRD.ReduceLimit != 0);
          !problem.empty()) {
        c.r.missing = entryEmployeeWho() + ", deduction " + std::to_string(PRED.DedNumber) + " (" +
                      PRD.Description.clip() + "): " + problem;
        return;
      }
      c.deds.push_back(employeeDeduction(c));
    }
  const std::size_t rowsEnd = c.deds.size();
  for (const DedCalc& d : c.oneTime) c.deds.push_back(d);
  c.fringeDeductionsAt = c.deds.size();
  for (const PayFringe& f : c.r.fringes) {
    if (!f.employee || in.handCheck) continue;   // a hand check wrote them among its deductions
    c.deds.push_back(fixedDeduction(f.dedNumber, f.amount));
  }
  // A hand check's deductions are as it was written, each exempt from the taxes its definition says.
  if (in.handCheck)
    for (const HandDeduction& h : in.hand.deductions) c.deds.push_back(fixedDeduction(h.dedNumber, h.amount));
  for (std::size_t i = rowsEnd; i < c.deds.size(); ++i)
    if (std::find(ignoring.begin(), ignoring.end(), c.deds[i].number) != ignoring.end())
      deductionIgnoreExemptions(c.deds[i]);
}

namespace {

// The part of a pre-tax deduction that lowers the check's state wages: all of it where every state of
// the lines that are state wages exempts it (or no line is), else its share on the lines of the states
// that exempt it, the deduction shared over the lines by their wages; `lineWeights` lose those shares,
// and `partial` is set when some line's state taxes it.
Decimal deductionsStateWagesOff(const EntryContext& c, const DedCalc& d, const std::vector<Decimal>& lineBase,
                                std::vector<Decimal>& lineWeights, bool& partial) {
  const std::vector<Decimal> share = splitByWeights(d.amount, lineBase);
  Decimal off;
  bool any = false, taxedSomewhere = false;
  for (std::size_t i = 0; i < lineBase.size(); ++i) {
    if (lineBase[i].isZero()) continue;
    any = true;
    const std::string s = deductionsLineState(c.in.lines[i], c.r.taxState);
    if (std::find(d.exStates.begin(), d.exStates.end(), s) == d.exStates.end()) {
      taxedSomewhere = true;
      continue;
    }
    off += share[i];
    lineWeights[i] -= share[i];
  }
  if (!any) return d.amount;
  partial = partial || taxedSomewhere;
  return off;
}

}  // namespace

void preTaxWages(EntryContext& c) {
  PayResult& r = c.r;
  // Pre-tax deductions lower the wages of the taxes they are exempt from; they never exceed gross.
  c.taxed = r.gross + r.txFringes;
  TaxWages& w = c.wages;
  w.fed = w.ss = w.mc = w.state = w.local = c.taxed;
  Decimal room = r.gross + r.nonTaxPay;
  // The lines that are state wages, by their wages: a deduction exempt from the tax of only some of
  // their states lowers the wages of those states' lines alone.
  std::vector<Decimal> lineBase = employerLineBase(c);
  lineBase.resize(c.in.lines.size());
  for (std::size_t i = 0; i < lineBase.size(); ++i)
    if (!lineTakesStateWages(c.in.lines[i], i < c.terms.size() ? c.terms[i] : LineTerms{})) lineBase[i] = Decimal();
  std::vector<Decimal> lineWeights = lineBase;
  bool partial = false;
  for (DedCalc& d : c.deds) {
    if (d.ofNet || d.accrual) continue;
    if (!d.preTax()) continue;
    if (!c.in.handCheck) d.amount = std::min(d.amount, figureMax0(room));
    room -= d.amount;
    if (d.exFed) w.fed -= d.amount;
    if (d.exSS) w.ss -= d.amount;
    if (d.exMC) w.mc -= d.amount;
    if (d.exState) w.state -= d.exStates.empty() ? d.amount : deductionsStateWagesOff(c, d, lineBase, lineWeights, partial);
    if (d.exLocal) w.local -= d.amount;
  }
  c.stateLineWeights.clear();
  if (partial) {
    for (Decimal& x : lineWeights) x = figureMax0(x);
    c.stateLineWeights = lineWeights;
  }
  w.fed = figureMax0(w.fed);
  w.ss = figureMax0(w.ss);
  w.mc = figureMax0(w.mc);
  w.state = figureMax0(w.state);
  w.local = figureMax0(w.local);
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
  net -= r.t2Withheld;  // a railroad employer's tier II
  for (const DedCalc& d : deds)
    if (!d.accrual && !d.ofNet && d.preTax()) net -= d.amount;
  const Decimal netAfterTaxes = figureMax0(net);
  for (DedCalc& d : deds) {
    if (d.accrual || d.ofNet || d.preTax()) continue;
    d.amount = deductionWithinMinimumNet(std::min(d.amount, figureMax0(net)), net, d.minimumNet);
    net -= d.amount;
  }
  const Decimal netOfOthers = figureMax0(net);
  for (DedCalc& d : deds) {
    if (d.accrual || !d.ofNet) continue;
    d.amount = figurePercent(d.ofCheckAmount ? netOfOthers : netAfterTaxes, d.rate);
    if (d.capped) d.amount = std::min(d.amount, d.perCheckCap);
    d.amount = deductionWithinMinimumNet(std::min(d.amount, figureMax0(net)), net, d.minimumNet);
    net -= d.amount;
  }
  // An employee's union fringe is what the check withheld for it: its union transaction and fringe
  // row never record more.
  r.frEmple = Decimal();
  if (c.in.handCheck) deductionsHandFringes(c.in, r);
  for (std::size_t at = c.fringeDeductionsAt; PayFringe& f : r.fringes) {
    if (!f.employee) continue;
    if (!c.in.handCheck) f.amount = deds[at++].amount;
    r.frEmple += f.amount;
  }
  for (DedCalc& d : deds) {
    PayDeduction out;
    out.number = d.number;
    out.amount = d.amount;
    out.accrual = d.accrual;
    out.remainingBalance = d.remainingBalance;
    out.standard = d.standard;
    out.afterTax = d.afterTax;
    if (!d.accrual && d.amount.sign() > 0) {
      // The employer's match: a percent of the deduction, within the match limit of the definition.
      PRD.DedNumber = d.number;
      if (getDeductionRow() && PRD.EmployerMatch) {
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

bool deductionIsRemainingBalance(const std::string& limitBase, bool reduceLimit) {
  return reduceLimit && rt::upper(rt::clip(limitBase)) != "GROSS";
}

Decimal deductionBalanceRoom(const Decimal& balance) { return figureMax0(balance); }

Decimal deductionWithinBalance(const Decimal& amount, const Decimal& balance) {
  return std::min(amount, deductionBalanceRoom(balance));
}

bool deductionPastGrossLimit(const Decimal& yearGross, const Decimal& limit) {
  return limit.sign() > 0 && yearGross >= limit;
}

bool deductionMonthRoom(const Decimal& limit, const Decimal& takenInMonth, Decimal& room) {
  if (limit.sign() <= 0) return false;
  room = figureMax0(limit - takenInMonth);
  return true;
}

Decimal deductionWithinMinimumNet(const Decimal& amount, const Decimal& net, const Decimal& minimum) {
  if (minimum.sign() <= 0) return amount;
  return std::min(amount, figureMax0(net - minimum));
}

void deductionIgnoreExemptions(DedCalc& d) {
  // All ten of the definition's exemptions, disability insurance's too. Noted on the check so that
  // the returns do not take it off the wages again.
  if (d.preTax() || d.exFuta || d.exSuta || d.exWC || d.exLB || d.exSDI) d.afterTax = true;
  d.ignoresExemptions = true;
  d.exFed = d.exSS = d.exMC = d.exState = d.exLocal = false;
  d.exFuta = d.exSuta = d.exWC = d.exLB = d.exSDI = false;
  d.exStateBox = d.exSomeLocality = false;
}

std::string deductionLimitCaption(const std::string& limitBase, bool reduceLimit) {
  if (rt::clip(limitBase) != "Deduction") return "Annual Gross Limit";
  return reduceLimit ? "Remaining Balance" : "Deduction Limit";
}

std::string deductionRowProblem(const PREMPD_Record& row, const std::string& limitBase, bool reduceLimit,
                                std::string* field) {
  const struct {
    const char* field;
    std::string caption;
    Decimal value;
  } amounts[] = {
      {"NotToExceed", "Limit Per Pay Period", row.NotToExceed.value()},
      {"MonthlyLimit", "Monthly Deduction Limit", row.MonthlyLimit.value()},
      {"Limit", deductionLimitCaption(limitBase, reduceLimit), row.Limit.value()},
      {"NetLimit", "Minimum Net Pay", row.NetLimit.value()},
  };
  for (const auto& a : amounts)
    if (a.value.sign() < 0) {
      if (field) *field = a.field;
      return "\"" + a.caption + "\" is below 0.00";
    }
  return {};
}

}  // namespace suite::pay
