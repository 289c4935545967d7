// The posting control's gross-to-net of one timesheet entry (a stand-in of the suite's own): it reads
// the employee (PRE), the company record, the federal figures of the check's year (PRFEDYEAR), the
// withholding tables and their lines, the states, localities and deduction definitions, and the
// employee's transactions of the year for the wage limits; it writes nothing. The caller writes the
// transaction from the result.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rt/decimal.h"

namespace suite::pay {

struct PayLine {
  int recordType = 1;  // 1 hourly, 2 hand-check distribution, 3/4 other pay, 5 one-time deduction, 6 salary
  rt::Decimal regHours, ovtHours, premiumHours, amount;
  double regRate = 0, ovtRate = 0, premiumRate = 0;  // 0: the employee's rate
  bool nonTaxable = false;
  std::uint16_t dedNumber = 0;
  // The line's codes and states; blank: the employee's defaults (PRE:WComp, WCompState, Liability,
  // LBState, UnempState), then the employee's tax state.
  std::string wcId, wcState, liabId, lbState, unempState, certId;
  std::uint16_t frTable = 0;  // the union wage table; 0: the employee's default (PRE:DefaultUnion)
  bool noFringes = false;
  rt::Decimal sutaWithheld, wcWithheld, lbWithheld;  // a hand check's lines: the employee's shares written
  // An other pay line's pay type (PROTHER record number, 0 none), the tips the employee kept, and its
  // special options: withholding "N" none, "C" on the projected annual wages, "S" the amounts given;
  // no standard deductions, no vacation, sick pay or pension accrual on this pay.
  std::uint32_t otherPayId = 0;
  rt::Decimal tips;
  std::string specialType;
  rt::Decimal projectedAnnual, fedWithholding, stateWithholding;
  bool noStandardDeductions = false, noVacation = false, noSickPay = false, noPension = false;
  // The localities whose local tax is on this line's wages (PRTD:Locality, Locality2, Locality3; blank:
  // none), given at entry from the employee, the pay type or the job, or typed on the line: a work city,
  // a residence city and a school district may all tax the same wages.
  std::string locality, locality2, locality3;
  // The line's withholding state (PRTD:State; blank: the employee's tax state): its state income tax
  // is figured by that state on the line's wages.
  std::string state;
};
struct HandDeduction {
  std::uint16_t dedNumber = 0;
  rt::Decimal amount;
};
// The taxes and deductions a hand check was written with (the posting takes them as they are).
struct HandFigures {
  rt::Decimal federal, state, local, ss, mc, sdi;
  std::vector<HandDeduction> deductions;
  rt::Decimal tier2;  // a railroad employer's tier II withheld
  // PRTH:FICAMatch: the employer's Social Security (tier I) and Medicare shares are the amounts
  // written on the check, not the rates of its wages.
  bool ficaMatch = false;
};
struct EntryInput {
  std::uint16_t employee = 0;
  long checkDate = 0;  // a day count; its year is the year of the limits
  // the pay period's last day (PRTH:EndDate): a weekly cap holds across the employee's checks of it; 0: not
  // known, the check's date stands for it and no other check counts against its weekly cap
  long periodEnd = 0;
  std::string lineState;  // the lines' state when the employee has no withholding state
  std::vector<PayLine> lines;
  bool handCheck = false;
  HandFigures hand;
  // A hand check's Retrieve: the employee's deduction rows are figured as on a paycheck, on the taxes
  // the hand check was written with (its written deductions count as they are). `hours`: the hours a
  // deduction per hour takes when the lines carry none (0: the lines').
  bool figureDeductions = false;
  rt::Decimal hours;
};

// What one pay line carries to its posted detail line: earnings, the share of each of the check's
// wages and taxes that falls on it, and the employer's costs figured on it. The check's figures are
// the sums of its lines' figures.
struct PayLineOut {
  double regRate = 0, ovtRate = 0, premiumRate = 0;
  rt::Decimal reg, ovt, premium, amount;
  rt::Decimal fedWages, ssWages, mcWages, futaWages, stateWages, stateWith, localWages, localWith;
  rt::Decimal ssAccrual, mcAccrual, futaAccrual;
  // `state` is the line's work state, whose wages and tax on the line are `stateWages` and `stateWith`;
  // on a line of another state, the residence state's (the tax state's) wages and tax on it: its tax on
  // all the wages, or the line's under a reciprocal agreement (the work state's wages then 0).
  rt::Decimal residentWages, residentWith;
  std::string state, locality, unempState;
  rt::Decimal sutaWages, sutaAccrual, sutaWithheld;  // sutaWages: 16 places
  std::string wcId, wcState, liabId, lbState, certId;
  double wcEmplrRate = 0, wcEmpleRate = 0, lbEmplrRate = 0, lbEmpleRate = 0;
  rt::Decimal wcGross, wcEmplr, wcEmple, addWcEmplr, addWcEmple;  // wcGross: 16 places
  rt::Decimal lbGross, lbEmplr, lbEmple;                          // lbGross: 16 places
  rt::Decimal sdiGross, sdiWithheld;                              // sdiGross: 16 places
  std::uint16_t frTable = 0;
  rt::Decimal frTotal, taxableFr;  // the employer's fringes of the line, and the taxable ones among them
  // The line's second and third localities, their wages on the line (each locality's tax base: the
  // line's gross, Medicare or state wages, less what that locality lets off) and their tax on them
  // (`locality`, `localWages`, `localWith`: the first's).
  std::string locality2, locality3;
  rt::Decimal localWages2, localWages3, localWith2, localWith3;
  // Whether `id` is one of the line's localities, and the line's tax of that locality.
  bool carriesLocality(const std::string& id) const {
    return !id.empty() && (locality == id || locality2 == id || locality3 == id);
  }
  rt::Decimal& localWithOf(const std::string& id) {
    return locality == id ? localWith : locality2 == id ? localWith2 : localWith3;
  }
  const rt::Decimal& localWithOf(const std::string& id) const {
    return locality == id ? localWith : locality2 == id ? localWith2 : localWith3;
  }
  // The line's wages of that locality.
  rt::Decimal& localWagesOf(const std::string& id) {
    return locality == id ? localWages : locality2 == id ? localWages2 : localWages3;
  }
  const rt::Decimal& localWagesOf(const std::string& id) const {
    return locality == id ? localWages : locality2 == id ? localWages2 : localWages3;
  }
  // The federal unemployment rate (percent) of the line's FUTA wages, by its unemployment state.
  rt::Decimal futaRate;
};
// One fringe of a paycheck: a fringe line of a wage table, summed over the check's lines paid under
// that table (one union transaction and one fringe row of the paycheck each).
struct PayFringe {
  std::uint16_t table = 0;
  std::uint32_t fringe = 0;
  std::string craft, paidBy;
  rt::Decimal regHours, ovtHours, premiumHours, amount;
  double regRate = 0, ovtRate = 0, premiumRate = 0;
  bool employee = false, cash = false, taxable = false, workersComp = false;
  std::uint16_t dedNumber = 0;
};
struct PayDeduction {
  std::uint16_t number = 0;
  rt::Decimal amount, match;
  bool accrual = false;
  bool remainingBalance = false;  // posting lowers the row's remaining balance by the amount
  bool standard = false;          // one of the employee's deduction rows (not a one-time, fringe or written one)
  bool afterTax = false;          // taken after every tax although its definition exempts it
};
// A kind's accrual on one check (vacation, sick pay, pension): what it added to the earned total
// (less where a reset started it again), and the next accrual date it moved from and to (0: not moved).
struct PayAccrual {
  rt::Decimal earned;
  long dateFrom = 0, dateTo = 0;
};
struct PayResult {
  rt::Decimal regHours, ovtHours, premiumHours, regEarnings, ovtEarnings, premiumEarnings, otherPay, nonTaxPay;
  // `mc` is the Medicare withheld, the additional Medicare tax included; `addMc` is that additional part.
  rt::Decimal gross, federal, ss, mc, addMc, state, local, sdi, totalDeductions, net;
  rt::Decimal fedWages, ssWages, mcWages, stateWages, localWages;
  // The employer's side and the employee's shares of workers compensation, liability and state
  // unemployment (the sums of the lines' figures), the insurance programs' employer shares and their
  // wages (`programs` below).
  rt::Decimal ssAccrued, mcAccrued, futa, futaWages, sutaWages, sutaAccrued, sutaWithheld;
  rt::Decimal wcWages, wcAccrued, wcWithheld, lbWages, lbAccrued, lbWithheld, sdiWages, sdiAccrued;
  // Union fringes: taxable employer fringes, the employer's and the employee's totals, the employer's
  // fringes paid in cash with the check.
  std::vector<PayFringe> fringes;
  rt::Decimal txFringes, frEmplr, frEmple, cashFringes;
  std::string taxState, localAccount;
  // Set when the company's setup lacks a row, a rate or a limit the entry needs: the posting stops
  // with this text and writes nothing.
  std::string missing;
  std::vector<PayLineOut> lines;  // one per input line, in order
  std::vector<PayDeduction> deductions;
  // Tips the employee reported and kept (those the employer collected and paid are pay), and those
  // among the Social Security wages; vacation, sick pay and pension accrued.
  rt::Decimal reportedTips, ssTips;
  PayAccrual vacation, sick, pension;
  // A railroad employer's tier II: withheld from the employee, accrued by the employer.
  rt::Decimal t2Withheld, t2Accrued;
  // Each locality that taxed the check, in the order the lines name them: the wages of the lines
  // carrying it, its tax, and its withholding account. `local` and `localWages` are their sums (a
  // line carrying two localities counts once in `localWages`).
  struct Local {
    std::string id, account;
    rt::Decimal wages, tax;
    rt::Decimal exact;  // its tax before the rounding to the cent (locals; the residence credit's base)
  };
  std::vector<Local> localities;
  // The check's pay of types exempt from federal income tax, Social Security, Medicare and federal
  // unemployment (PRO:Exempt...): in gross pay, not in that tax's wages. The returns take it off gross.
  rt::Decimal fedExemptPay, ssExemptPay, mcExemptPay, futaExemptPay;
  // A Canadian employee's second additional CPP contribution (CPP2): part of `ss` (and of `ssAccrued`).
  rt::Decimal cpp2;
  // Where the lines name withholding states other than the tax state: each state that taxes the check,
  // its wages and its tax (`state` is their sum). Empty: the tax state's on the whole check. A work state
  // taxes the wages of its lines; the employee's state of residence (the tax state) those of its lines
  // and, by its rules (residence.h), those of the lines of the states in `covers`: its tax on all the
  // wages, or on the lines of a state whose reciprocal agreement leaves them to it (that state has no share).
  struct StateShare {
    std::string id;
    rt::Decimal wages, tax;
    std::vector<std::string> covers;
  };
  std::vector<StateShare> stateShares;
  // Each insurance program the check bears (programs.h): its state and code, the wages of the
  // employee's and of the employer's share (each within its base), the two shares. `sdi` and
  // `sdiAccrued` are their sums, `sdiWages` the wages of each state's first program.
  struct Program {
    std::string state, code;
    rt::Decimal wages, employerWages, employee, employer;
  };
  std::vector<Program> programs;
};

// False when the employee does not exist, or (with `missing` set) when the setup lacks what the
// entry needs.
bool computeEntry(const EntryInput& in, PayResult& out);

// The first steps of computeEntry alone, figured by the same code: the lines' earnings (out.lines,
// out.gross before fringes) and their union fringes (out.fringes, out.txFringes: the taxable employer
// fringes the posting adds to the gross). Reads PRE and the wage tables only. False as computeEntry.
bool computeFringes(const EntryInput& in, PayResult& out);

// The pay line of the timesheet line in the PRTD buffer, as the posting reads it.
PayLine timesheetPayLine();

}  // namespace suite::pay
