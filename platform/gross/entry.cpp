// The stand-in posting control's gross-to-net of one entry, as a sequence of named steps over the
// units of this folder (each reads its own settings; docs/POSTING_FIGURES.md names them). Computed
// only from the company's own setup: no figure of any tax law is written here.
#include "platform/gross/entry.h"

#include <algorithm>

#include "platform/data/setup_rules.h"
#include "platform/data/tables.h"
#include "platform/gross/accruals.h"
#include "platform/gross/canada.h"
#include "platform/gross/context.h"
#include "platform/gross/deductions.h"
#include "platform/gross/employer.h"
#include "platform/gross/federal.h"
#include "platform/gross/figures.h"
#include "platform/gross/lines.h"
#include "platform/gross/locals.h"
#include "platform/gross/programs.h"
#include "platform/gross/railroad.h"
#include "platform/gross/residence.h"
#include "platform/gross/setup_once.h"
#include "platform/gross/social.h"
#include "platform/gross/states.h"
#include "platform/gross/withholding_entries.h"
#include "platform/rt/errors.h"
#include "platform/rt/strings.h"

namespace suite::pay {

using rt::Decimal;

// The employee's unvoided transactions of `year`: gross, Social Security and Medicare wages, and the
// state wages of `state`.
void forEachPostedCheck(std::uint16_t employee, const std::function<void(long day)>& each) {
  db::clear(PRTR1.file());
  PRTR1.EmployeeID = employee;
  if (db::set(PRTR1.KEYEMPLOYEEID, PRTR1.KEYEMPLOYEEID))
    while (db::next(PRTR1.file()) && PRTR1.EmployeeID == employee)
      if (!PRTR1.Voided) each(long(PRTR1.CheckDate) ? long(PRTR1.CheckDate) : long(PRTR1.PeriodEndDate));
}

std::vector<EntryYearCheck> entryChecksOfYear(std::uint16_t employee, long year) {
  // kept for the living EmployeeReadOnce: its number, the employee and year read
  thread_local struct {
    std::uint64_t scope = 0;
    std::uint16_t employee = 0;
    long year = 0;
    std::vector<EntryYearCheck> checks;
  } kept;
  const std::uint64_t scope = employeeReadOnceScope();
  if (scope && kept.scope == scope && kept.employee == employee && kept.year == year) return kept.checks;
  std::vector<EntryYearCheck> checks;
  forEachPostedCheck(employee, [&](long day) {
    if (figureYearOf(day) != year) return;
    checks.push_back({static_cast<std::int32_t>(PRTR1.TransID), PRTR1.TaxState.clip(), PRTR1.GrossPay.value(),
                      PRTR1.SSWages.value(), PRTR1.MCWages.value(), PRTR1.SSWithheld.value(), PRTR1.MCWithheld.value(),
                      PRTR1.CPP2Withheld.value(), PRTR1.StateWages.value(), PRTR1.Federal.value(),
                      PRTR1.SDIWages.value(), PRTR1.SDIWithheld.value(), long(PRTR1.PeriodEndDate),
                      PRTR1.FUTAWages.value()});
  });
  // a read that failed is not kept
  const int e = rt::errorCode();
  if (scope && (e == 0 || e == rt::err::RecordNotAvailable || e == rt::err::RecordNotFound)) {
    kept.scope = scope;
    kept.employee = employee;
    kept.year = year;
    kept.checks = checks;
  }
  return checks;
}

YearToDate entryYearToDate(std::uint16_t employee, long year, const std::string& state) {
  YearToDate y;
  for (const EntryYearCheck& k : entryChecksOfYear(employee, year)) {
    y.fed += k.gross;
    y.ss += k.ssWages;
    y.mc += k.mcWages;
    y.ssWithheld += k.ssWithheld;
    y.mcWithheld += k.mcWithheld;
    y.cpp2Withheld += k.cpp2Withheld;
    if (k.taxState == state) {
      y.state += k.stateWages;
      y.stateFederal += k.federal;
      y.stateFica += k.ssWithheld + k.mcWithheld;
    }
  }
  return y;
}

namespace {

// The company record into SYS and the federal rates of the check's year. False with r.missing set
// when the company keeps federal figures by year but none for this one.
bool entryCompanyAndRates(EntryContext& c) {
  c.company = readCompanyRecord();
  c.province = c.r.taxState.size() == 2 && data::IsProvinceCode(c.r.taxState.c_str());
  if (c.company && !federalRatesOf(c.year, c.province, c.rates, c.r.missing)) {
    c.r.missing = entryEmployeeWho() + ": " + c.r.missing;
    return false;
  }
  return true;
}

// The employee's own withholding entries the check takes (withholding_entries.h): his own, and those of
// his rows of the check's states and localities. One no check can be figured by (an older company's
// negative additional state tax) stops the entry, naming the employee and the entry, rather than be
// withheld.
bool entryWithholdingEntries(EntryContext& c) {
  PayResult& r = c.r;
  WithholdingEntryProblem p = withholdingEntriesProblem("PRE", c.province);
  if (!p && !c.province) {
    const db::OpenTables opened({&PRW4.file()});
    db::clear(PRW4.file());
    PRW4.EmployeeID = c.in.employee;
    if (db::get(PRW4.KEYEMPLOYEEID)) p = withholdingEntriesProblem("PRW4", false);
  }
  if (p) {
    r.missing = withholdingEntryRefusal(entryEmployeeWho(), p, "");
    return false;
  }
  std::vector<std::string> states{r.taxState};
  for (const PayLine& l : c.in.lines)
    if (const std::string s = rt::upper(l.state); !s.empty() && std::find(states.begin(), states.end(), s) == states.end())
      states.push_back(s);
  const PREMPS_Record keptState = PRES.record();
  const PREMPL_Record keptLocal = PREL.record();
  for (const std::string& state : states) {
    PRES.EmployeeID = c.in.employee;
    PRES.StateID = state;
    if (state.empty() || !getEmployeeStateRow()) continue;
    if ((p = withholdingEntriesProblem("PRES", c.province))) {
      r.missing = withholdingEntryRefusal(entryEmployeeWho(), p, (c.province ? " of province " : " of state ") + state);
      break;
    }
  }
  const db::OpenTables localities({&PRLO.file()});
  const PRLOCAL_Record keptLocality = PRLO.record();
  for (const std::string& id : r.missing.empty() ? checkLocalities(c) : std::vector<std::string>{}) {
    // A locality a line names that State Setup does not keep would withhold nothing without a word.
    PRLO.LocalID = id;
    if (!getLocalityRow()) {
      r.missing = entryEmployeeWho() + ": a pay line's locality " + id +
                  " is not set up (State Setup, a state's Local Taxes): add it there, or take it off the line";
      break;
    }
    PREL.EmployeeID = c.in.employee;
    PREL.LocalityID = id;
    if (!getEmployeeLocalityRow()) continue;
    if ((p = withholdingEntriesProblem("PREL", c.province))) {
      r.missing = withholdingEntryRefusal(entryEmployeeWho(), p, " of locality " + id);
      break;
    }
  }
  PRES.record() = keptState;
  PREL.record() = keptLocal;
  PRLO.record() = keptLocality;
  return r.missing.empty();
}

// A hand check keeps the taxes it was written with; only the wages and the employer's shares are figured.
void entryHandCheckTaxes(EntryContext& c) {
  PayResult& r = c.r;
  const HandFigures& hand = c.in.hand;
  r.federal = hand.federal;
  r.state = hand.state;
  r.local = hand.local;
  r.ss = hand.ss;
  r.mc = hand.mc;
  r.sdi = hand.sdi;
  // The additional tax the check's Medicare wages owe, within the Medicare written on the check.
  r.addMc = std::min(c.addMc, figureMax0(r.mc));
}

}  // namespace

std::string entryEmployeeWho() {
  std::string name = PRE.FirstName.clip();
  if (!PRE.LastName.clip().empty()) name += (name.empty() ? "" : " ") + PRE.LastName.clip();
  return "Employee " + std::to_string(PRE.EmployeeID) + (name.empty() ? "" : " (" + name + ")");
}

bool computeFringes(const EntryInput& in, PayResult& r) {
  r = PayResult{};
  PRE.EmployeeID = in.employee;
  if (!db::get(PRE.KEYEMPLOYEEID)) return false;
  lineEarnings(in, r, nullptr);
  return fringeFigures(in, r);
}

bool computeEntry(const EntryInput& in, PayResult& r) {
  r = PayResult{};
  PRE.EmployeeID = in.employee;
  if (!getEmployeeRow()) return false;
  EntryContext c(in, r);
  c.periods = employeePayPeriods();
  c.year = figureYearOf(in.checkDate);
  c.periodStart = figurePeriodStart(in.periodEnd, c.periods);

  // The lines' earnings, then the union fringes of their wage tables: taxable employer fringes are
  // wages for the taxes (and join gross pay once net is figured), an employee's fringe is a deduction.
  c.terms = lineTermsOf(in);
  for (std::size_t i = 0; i < in.lines.size(); ++i) {
    const PayLine& l = in.lines[i];
    if (l.recordType < 2 || l.recordType > 4) continue;  // only other pay and hand-check lines carry the option
    if (const std::string problem =
            lineSpecifiedWithholdingProblem(l.specialType, l.amount, l.fedWithholding, l.stateWithholding);
        !problem.empty()) {
      r.missing = entryEmployeeWho() + ", pay line " + std::to_string(i + 1) + ": " + problem;
      return false;
    }
  }
  lineEarnings(in, r, &c.oneTime, &c.terms);
  if (!fringeFigures(in, r)) return false;
  c.hours = r.regHours + r.ovtHours + r.premiumHours;
  if (c.hours.isZero() && in.hours.sign() > 0) c.hours = in.hours;
  r.taxState = rt::upper(PRE.TaxState.clip());
  if (r.taxState.empty()) r.taxState = in.lineState;
  c.residenceLocality = employeeResidenceLocality();
  c.ytd = entryYearToDate(in.employee, c.year, r.taxState);

  collectDeductions(c);
  if (!r.missing.empty()) return false;
  lineStandardDeductions(c);
  deductionStateExemptions(c);
  preTaxWages(c);
  lineTaxWages(c);
  if (!entryCompanyAndRates(c)) return false;
  if (!in.handCheck && !entryWithholdingEntries(c)) return false;
  socialSecurityAndMedicare(c);
  // A Canadian employee: CPP and EI in place of Social Security and Medicare.
  if (!canadaPensionAndInsurance(c)) return false;
  if (!railroadTierTwo(c)) return false;
  lineSocialSecurityAdjustment(c);
  if (in.handCheck) {
    entryHandCheckTaxes(c);
    handCheckStateShares(c);
    if (!statePrograms(c, true)) return false;
    localTaxes(c);
  } else if (c.province) {
    // A Canadian employee: federal and provincial tax by the CRA's formulas (canada.h).
    if (!canadaIncomeTax(c)) return false;
    lineSpecialWithholding(c);
  } else {
    r.addMc = c.addMc;
    r.mc += c.addMc;
    federalIncomeTax(c);
    if (!stateTaxes(c)) return false;
    if (!statePrograms(c, false)) return false;
    localTaxes(c);
    lineSpecialWithholding(c);
  }
  if (!employerSide(c)) return false;
  stateLineTaxes(c);
  accruals(c);
  takeDeductionsFromNet(c);
  // The employer's fringes paid through the check are pay of the check: a taxable one is gross pay
  // (and is withheld again, so net is as figured above), a non-taxable cash one non-taxable pay.
  r.gross += r.txFringes;
  r.nonTaxPay += r.cashFringes;
  return true;
}

}  // namespace suite::pay
