// The one-page custom check: its figures (run, hand check, alignment sample), its layout hook and
// the installation's choice of it for the format "Custom".
#include "cvnpr/checks/check_custom_variant.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "cvnpr/checks/check_print.h"
#include "cvnpr/checks/paycheck_run.h"
#include "cvnpr/frame/amount_in_words.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/report/engine.h"
#include "platform/report/template.h"
#include "platform/rt/datetime.h"
#include "platform/rt/files.h"
#include "platform/rt/ini.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"

CVN_USE_REPORT_TEMPLATES(cvnprcheck_custom);

namespace cvnpr {
namespace {

using rt::Decimal;
using checkprint::DeductionEntry;

// The tables the figures are read from, opened for the job when the caller has not opened them.
struct OnePageTables {
  std::vector<db::File*> opened;
  OnePageTables() {
    for (db::File* f : {&PRE.file(), &PRES.file(), &PRED.file(), &PREL.file(), &PRTR.file(), &PRTRD.file(),
                        &PRDET.file(), &PRD.file(), &PRP.file(), &PRPD.file(), &PRTH.file(), &PRTD.file(),
                        &PRHCD.file()})
      if (!f->isOpen() && db::open(*f)) opened.push_back(f);
  }
  ~OnePageTables() {
    for (db::File* f : opened) db::close(*f);
  }
  OnePageTables(const OnePageTables&) = delete;
  OnePageTables& operator=(const OnePageTables&) = delete;
};

DeductionEntry& onePageEntry(CustomCheckFigures& f, const std::string& type, int id, const std::string& name) {
  for (auto& d : f.DQ)
    if (d.type == type && d.id == id) return d;
  f.DQ.push_back({type, id, name, Decimal(), Decimal()});
  return f.DQ.back();
}

std::string onePageAbbreviation(std::uint16_t number) {
  PRD.DedNumber = number;
  return db::get(PRD.KEYDEDNUMBER) ? PRD.Abbreviation.clip() : std::string();
}

// Name and address lines of the employee in PRE: "First M. Last, Suffix" (30 characters), address
// line 1, then address line 2 and the city line, or the city line and a blank line.
void onePageNameLines(CustomCheckFigures& f) {
  std::string name = PRE.FirstName.clip() + " ";
  const std::string middle = PRE.Middle.clip();
  if (!middle.empty()) name += middle.substr(0, 1) + ". ";
  name += PRE.LastName.clip();
  if (!PRE.Suffix.clip().empty()) name += ", " + PRE.Suffix.clip();
  f.fullName = name.substr(0, std::min<std::size_t>(30, name.size()));
  const std::string a1 = PRE.Address1.clip();
  f.address1 = a1.substr(0, std::min<std::size_t>(40, a1.size()));
  const std::string city = checkprint::CityLine(PRE.City.clip(), PRE.State.clip(), PRE.Zip.clip());
  if (!PRE.Address2.clip().empty()) {
    f.address2 = PRE.Address2.clip();
    f.address3 = city;
  } else {
    f.address2 = city;
    f.address3.clear();
  }
}

std::string onePagePadded(const std::string& digits) {
  return digits.size() >= 1 && digits.size() < 5 ? std::string(5 - digits.size(), '0') + digits : digits;
}

Decimal onePageReal(double v) { return Decimal::fromDouble(v, 2); }

// One check of the pay list's row in a paycheck run: the employee's unpaid transactions combined and
// stamped with the number and date of the check.
CustomCheckFigures onePageRunCheck(const PayQueueRow& row, bool withDollars) {
  PaycheckRunState& run = PaycheckRun();
  CustomCheckFigures f;
  const std::uint16_t emp = row.PAYEmpID;
  PRE.EmployeeID = emp;
  if (!db::get(PRE.KEYEMPLOYEEID)) {
    db::clear(PRE.file());
    PRE.EmployeeID = emp;
  }
  onePageNameLines(f);
  const std::string digits = run.FirstCheck.round(0).toString(0);
  f.checkNo = onePagePadded(digits);
  f.checkDate = run.CheckDate;
  const auto year = static_cast<std::uint16_t>(run.EarningsYear);

  // Year figures before the check: the employee's running state figures.
  std::vector<std::string> states;
  PRES.EmployeeID = emp;
  if (db::set(PRES.KEYEMPLOYEEID, PRES.KEYEMPLOYEEID))
    while (db::next(PRES.file()) && PRES.EmployeeID == emp) {
      f.stateYd += PRES.YTDStateTax.value();
      const double wc = double(PRES.YTDWCEmployee) + double(PRES.YTDAddWCEmployee);
      if (double(PRES.YTDWCEmployee) != 0 || double(PRES.YTDAddWCEmployee) != 0)
        onePageEntry(f, "P", 1, "WCDed").ytd += onePageReal(wc);
      if (double(PRES.YTDUnempEmployee) != 0)
        onePageEntry(f, "P", 2, "Unemp").ytd += onePageReal(double(PRES.YTDUnempEmployee));
      if (double(PRES.YTDLiabEmployee) != 0)
        onePageEntry(f, "P", 3, "Liab").ytd += onePageReal(double(PRES.YTDLiabEmployee));
      if (!PRES.YTDDisability.value().isZero()) onePageEntry(f, "P", 4, "SDI").ytd += PRES.YTDDisability.value();
      states.push_back(PRES.StateID.clip());
    }
  // the state's insurance programs of the year, by name
  for (const std::string& st : states) checkprint::AddYearProgramEntries(f.DQ, emp, st, year, nullptr);
  // The employee's standard deductions, each with the year's amount so far.
  std::vector<std::uint16_t> deds;
  PRED.EmployeeID = emp;
  if (db::set(PRED.KEYEMPLOYEEID, PRED.KEYEMPLOYEEID))
    while (db::next(PRED.file()) && PRED.EmployeeID == emp) deds.push_back(PRED.DedNumber);
  for (std::uint16_t n : deds) {
    bool have = false;
    for (const auto& d : f.DQ) have = have || (d.type == "T" && d.id == n);
    if (have) continue;
    PRPD.EmployeeID = emp;
    PRPD.DedNumber = n;
    PRPD.EarningsYear = year;
    const Decimal ytd = db::get(PRPD.KEYEMPLOYEEDEDYEAR) ? PRPD.YearUser.value() : Decimal();
    f.DQ.push_back({"T", n, onePageAbbreviation(n), Decimal(), ytd});
  }

  // The unpaid transactions and their deduction lines.
  checkprint::ForEachUnpaidCheckTransaction(
      emp, f.DQ, onePageAbbreviation,
      [&] {
        if (run.MarkLost) return;
        const std::int32_t transId = PRTR.TransID;
        f.net += PRTR.NetPay.value();
        f.regHours += PRTR.RegHours.value();
        f.ovtHours += PRTR.OvtHours.value();
        f.premHours += PRTR.PremiumHours.value();
        f.gross += PRTR.GrossPay.value();
        f.nonTax += PRTR.NonTaxPay.value() + PRTR.EICPaid.value();
        f.fedWk += PRTR.Federal.value();
        f.ficaWk += PRTR.SSWithheld.value() + PRTR.MCWithheld.value() + PRTR.T2Withheld.value();
        f.stateWk += PRTR.State.value();
        f.local += PRTR.Local.value();
        checkprint::AddProgramEntries(f.DQ, PRTR.TransID, PRTR.SDIWithheld.value(), true);
        // Earnings by kind from the detail lines.
        PRDET.TransID = PRTR.TransID;
        if (db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID))
          while (db::next(PRDET.file()) && PRDET.TransID == PRTR.TransID) {
            f.regEarn += PRDET.RegEarnings.value();
            f.ovtEarn += PRDET.OvtEarnings.value();
            f.premEarn += PRDET.PremiumEarnings.value();
          }
        // The stamp: printed, not yet posted; the number without any prefix.
        PRTR.TransID = transId;
        if (!db::get(PRTR.KEYTRANSID)) return;
        PRTR.Paid = 2;
        PRTR.CheckNo = digits;
        PRTR.CheckDate = run.CheckDate;
        if (!db::put(PRTR.file())) checkprint::StampRefused(run);
      });

  // Year figures after the check.
  PRP.EmployeeID = emp;
  PRP.EarningsYear = year;
  if (!db::get(PRP.KEYEMPLOYEEYEAR)) db::clear(PRP.file());
  f.totalWk = f.gross + f.nonTax;
  f.totalYd = PRP.YTDFedGrossUser.value() + PRP.YTDOtherPayUser.value() + f.totalWk;
  f.fedYd = PRP.YTDFedTaxUser.value() + f.fedWk;
  f.ficaYd = PRP.YTDSocialSecurityUser.value() + PRP.YTDMedicareUser.value() + PRP.YTDTier2EmpleUser.value() + f.ficaWk;
  f.stateYd += f.stateWk;
  f.totDedWk = f.fedWk + f.ficaWk + f.stateWk + f.local;
  f.periodEnd = run.PayPeriodEnd;
  FinishCustomCheck(f, withDollars);
  return f;
}

// The hand check of the run state's timesheet, printed from its batch entry; false when it is gone.
bool onePageHandCheck(CustomCheckFigures& f, bool withDollars) {
  PaycheckRunState& run = PaycheckRun();
  PRTH.TimesheetID = static_cast<std::uint32_t>(run.HandCheckTimesheetID);
  if (!db::get(PRTH.KEYTIMESHEETID)) return false;
  long y;
  int m, d;
  rt::civilOf(long(PRTH.CheckDate), y, m, d);
  run.EarningsYear = y;
  run.CheckDate = long(PRTH.CheckDate);
  const auto year = static_cast<std::uint16_t>(y);
  const std::uint16_t emp = PRTH.EmployeeID;
  PRE.EmployeeID = emp;
  if (!db::get(PRE.KEYEMPLOYEEID)) db::clear(PRE.file());
  onePageNameLines(f);
  f.checkNo = onePagePadded(PRTH.CheckNo.clip());
  f.checkDate = run.CheckDate;
  f.periodEnd = long(PRTH.EndDate);
  // Year figures before the check: the yearly tables as the user corrected them.
  std::vector<std::string> states;
  PRES.EmployeeID = emp;
  if (db::set(PRES.KEYEMPLOYEEID, PRES.KEYEMPLOYEEID))
    while (db::next(PRES.file()) && PRES.EmployeeID == emp) states.push_back(PRES.StateID.clip());
  for (const std::string& st : states) {
    PRPS.EmployeeID = emp;
    PRPS.StateID = st;
    PRPS.EarningsYear = year;
    if (!db::get(PRPS.KEYEMPLOYEESTATEYEAR)) continue;
    f.stateYd += PRPS.YTDStateTaxUser.value();
    const Decimal wc = rt::Decimal::fromDouble(PRPS.YTDWCEmployeeUser, 2) + rt::Decimal::fromDouble(PRPS.YTDAddWCEmployeeUser, 2);
    if (!wc.isZero()) onePageEntry(f, "P", 1, "WCDed").ytd += wc;
    if (!rt::Decimal::fromDouble(PRPS.YTDUnempEmployeeUser, 2).isZero()) onePageEntry(f, "P", 2, "Unemp").ytd += rt::Decimal::fromDouble(PRPS.YTDUnempEmployeeUser, 2);
    if (!rt::Decimal::fromDouble(PRPS.YTDLiabEmployeeUser, 2).isZero()) onePageEntry(f, "P", 3, "Liab").ytd += rt::Decimal::fromDouble(PRPS.YTDLiabEmployeeUser, 2);
    const Decimal disability = PRPS.YTDDisabilityUser.value();
    checkprint::AddYearProgramEntries(f.DQ, emp, st, year, &disability);
  }
  std::vector<std::uint16_t> deds;
  PRED.EmployeeID = emp;
  if (db::set(PRED.KEYEMPLOYEEID, PRED.KEYEMPLOYEEID))
    while (db::next(PRED.file()) && PRED.EmployeeID == emp) deds.push_back(PRED.DedNumber);
  for (std::uint16_t n : deds) {
    PRPD.EmployeeID = emp;
    PRPD.DedNumber = n;
    PRPD.EarningsYear = year;
    if (db::get(PRPD.KEYEMPLOYEEDEDYEAR)) onePageEntry(f, "T", n, onePageAbbreviation(n)).ytd += PRPD.YearUser.value();
  }
  f.net = PRTH.NetPay.value();
  f.fedWk = PRTH.Federal.value();
  f.ficaWk = PRTH.SocSec.value() + PRTH.Medicare.value();
  f.stateWk = PRTH.State.value();
  f.local = PRTH.Local.value();
  if (!PRTH.SDI.value().isZero()) onePageEntry(f, "P", 4, "SDI").wtd += PRTH.SDI.value();
  const std::uint32_t ts = PRTH.TimesheetID;
  PRTD.TimesheetID = static_cast<std::int32_t>(ts);
  PRTD.DetailID = 0;
  if (db::set(PRTD.KEYTIMESHEETID, 1))
    while (db::next(PRTD.file()) && static_cast<std::uint32_t>(long(PRTD.TimesheetID)) == ts) {
      f.regHours += PRTD.RegHours.value();
      f.ovtHours += PRTD.OvtHours.value();
      f.premHours += PRTD.PremiumHours.value();
      if (PRTD.NonTaxable) f.nonTax += PRTD.Amount.value();
      else f.gross += PRTD.Amount.value();
    }
  PRHCD.TimesheetID = ts;
  if (db::set(PRHCD.KEYTIMESHEETID, PRHCD.KEYTIMESHEETID))
    while (db::next(PRHCD.file()) && PRHCD.TimesheetID == ts) {
      const std::uint16_t n = PRHCD.DedNumber;
      onePageEntry(f, "T", n, onePageAbbreviation(n)).wtd += PRHCD.Amount.value();
    }
  PRP.EmployeeID = emp;
  PRP.EarningsYear = year;
  if (!db::get(PRP.KEYEMPLOYEEYEAR)) db::clear(PRP.file());
  // No earnings by kind on a hand check: the rates print blank and the pay shows as other earnings.
  f.totalWk = f.gross + f.nonTax;
  f.totalYd = PRP.YTDFedGrossUser.value() + PRP.YTDOtherPayUser.value() + f.totalWk;
  f.fedYd = PRP.YTDFedTaxUser.value() + f.fedWk;
  f.ficaYd = PRP.YTDSocialSecurityUser.value() + PRP.YTDMedicareUser.value() + f.ficaWk;
  f.stateYd += f.stateWk;
  f.totDedWk = f.fedWk + f.ficaWk + f.stateWk + f.local;
  FinishCustomCheck(f, withDollars);
  return true;
}

// The job: the checks of the mode, each printed as soon as its figures are complete.
class OnePageJob {
 public:
  OnePageJob(const CheckLayoutRow& row, report::Report& r) : row_(row), r_(r) {}

  void Run() {
    const OnePageTables tables;
    withDollars_ = SYS.OmitDollars == 0;
    // Check numbers on checks and void checks only when the company prints them; the voucher keeps its.
    if (SYS.OmitCheckNumbers != 0)
      for (const char* band : {"CHECK", "VOIDCHECK"}) hideNumber(band);
    PaycheckRunState& run = PaycheckRun();
    if (row_.mode == 1) {
      paycheck(CustomAlignmentCheck(run.CheckDate, run.PayPeriodEnd, withDollars_), "CHECK");
      return;
    }
    if (row_.mode != 0) {
      CustomCheckFigures f;
      if (onePageHandCheck(f, withDollars_)) paycheck(f, "CHECK");
      return;
    }
    if (!checkprint::RunStampsAllowed(run)) return;
    checkprint::OrderRunChecks(run);
    const int copies = SYS.CheckCopies;
    const bool collated = copies > 1 && SYS.CollateChecks != 0;
    if (collated) {
      const Decimal start = run.FirstCheck;
      for (int set = 0; set < copies && !run.MarkLost; ++set) {
        run.FirstCheck = start;
        for (PayQueueRow& q : run.PAYQueue) {
          runCheck(q);
          if (run.MarkLost) break;
          run.FirstCheck += Decimal(1);
        }
      }
      return;
    }
    for (PayQueueRow& q : run.PAYQueue) {
      for (int c = 0; c < std::max(1, copies) && !run.MarkLost; ++c) runCheck(q);
      if (run.MarkLost) break;
      run.FirstCheck += Decimal(1);
    }
  }

 private:
  void hideNumber(const std::string& band) {
    const report::ReportTemplate& t = r_.layout();
    const int b = t.findBand(band);
    if (b < 0) return;
    for (int ci : t.bands[static_cast<std::size_t>(b)].controls) {
      const report::Control& c = t.controls[static_cast<std::size_t>(ci)];
      if (rt::upper(c.name) == "CHECKNO") r_.hide(c.number);
    }
  }

  void runCheck(PayQueueRow& q) {
    const CustomCheckFigures f = onePageRunCheck(q, withDollars_);
    if (PaycheckRun().MarkLost) return;   // its stamp was refused: not printed
    q.PAYCheckNo = PaycheckRun().FirstCheck.round(0).toString(0);
    // The face: a voucher for an employee paid in full by direct deposit (unless paper checks are
    // forced), else a check when there is something to pay, else a void check.
    PRE.EmployeeID = q.PAYEmpID;
    if (!db::get(PRE.KEYEMPLOYEEID)) db::clear(PRE.file());
    std::string face;
    if (PRE.DirectDeposit == 1 && PRE.DirectDepositFullAmt == 1 && FORCEPAYCHECKS == 0) face = "DDEPCHECK";
    else face = f.net.sign() > 0 ? "CHECK" : "VOIDCHECK";
    paycheck(f, face);
  }

  void paycheck(const CustomCheckFigures& f, std::string face) {
    if (face == "CHECK") {
      const std::string why = CheckFaceRefusal(f.checkNo, f.net, withDollars_, std::string(), false);
      if (!why.empty()) {
        ui::Message(why, "Check Not Printed", ui::Icon::Exclamation, ui::Button::Ok);
        face = "VOIDCHECK";
      }
    }
    PrintCustomPaycheck(r_, f, face);
  }

  const CheckLayoutRow& row_;
  report::Report& r_;
  bool withDollars_ = true;
};

CheckLayoutDesc onePageLayout() {
  CheckLayoutDesc d;
  d.procedure = "PrintPRCkCustomLW";
  d.label = "P403$REPORT";
  d.formats = {};  // chosen for "Custom" by the installation (CustomVariantChosen)
  d.makesPdf = false;
  d.checkNumberBands = {};
  d.netPayBands = {};
  d.produce = [](const CheckLayoutRow& row, report::Report& r) { OnePageJob(row, r).Run(); };
  return d;
}

}  // namespace

void FinishCustomCheck(CustomCheckFigures& f, bool withDollars) {
  // C1: the stub entries in the order state items, deductions, fringes, each by number; entries
  // without any amount are left out; the first four print; all but the non-taxable fringes ("^")
  // count in the total deductions.
  std::stable_sort(f.DQ.begin(), f.DQ.end(), [](const DeductionEntry& a, const DeductionEntry& b) {
    return a.type != b.type ? a.type < b.type : a.id < b.id;
  });
  int slot = 0;
  for (const DeductionEntry& e : f.DQ) {
    if (e.wtd.isZero() && e.ytd.isZero()) continue;
    if (e.name.rfind('^', 0) != 0) f.totDedWk += e.wtd;
    if (slot < 4) {
      f.dedName[slot] = e.name.substr(0, std::min<std::size_t>(6, e.name.size()));
      f.dedWk[slot] = e.wtd;
      ++slot;
    }
  }
  // C2: the amount in words, always in English.
  const std::string words = AmountInWords(f.net.round(2), withDollars);
  f.words = words.substr(0, std::min<std::size_t>(120, words.size()));
  // C3: rates (blank without hours) and the other earnings.
  auto rate = [](const Decimal& pay, const Decimal& hours) { return hours.isZero() ? Decimal() : (pay / hours).round(2); };
  f.regRate = rate(f.regEarn, f.regHours);
  f.ovtRate = rate(f.ovtEarn, f.ovtHours);
  f.premRate = rate(f.premEarn, f.premHours);
  f.otherEarn = f.totalWk - f.regEarn - f.ovtEarn;
}

CustomCheckFigures CustomAlignmentCheck(long checkDate, long periodEnd, bool withDollars) {
  CustomCheckFigures f;
  f.fullName = "Employee Name";
  f.address1 = "Employee Address 1";
  f.address2 = "Employee Address 2";
  f.address3 = "City, ST  99999-9999";
  f.checkNo = "00000";
  f.checkDate = checkDate;
  f.periodEnd = periodEnd;
  const Decimal n2 = Decimal::fromDouble(99.99, 2), n3 = Decimal::fromDouble(999.99, 2),
                n4 = Decimal::fromDouble(9999.99, 2), n5 = Decimal::fromDouble(99999.99, 2);
  for (int i = 1; i <= 12; ++i) f.DQ.push_back({"T", i, "Ded" + std::to_string(i), n2, n3});
  f.net = n5;
  f.regHours = f.ovtHours = n3;
  f.gross = n5;
  f.nonTax = n4;
  f.fedWk = f.ficaWk = f.stateWk = f.local = n3;
  f.totalWk = f.gross + f.nonTax;
  f.totalYd = n5 + n5 + f.totalWk;
  f.fedYd = n4 + f.fedWk;
  f.ficaYd = n4 + f.ficaWk;
  f.stateYd = n4 + f.stateWk;
  f.totDedWk = f.fedWk + f.ficaWk + f.stateWk + f.local;
  FinishCustomCheck(f, withDollars);
  return f;
}

void SetCustomCheckValues(report::Report& r, const CustomCheckFigures& f) {
  r.setValue("THEFULLNAME", f.fullName);
  r.setValue("ADDRESS1", f.address1);
  r.setValue("ADDRESS2", f.address2);
  r.setValue("ADDRESS3", f.address3);
  r.setValue("CHECKNO", f.checkNo);
  r.setValue("CHECKDATE", static_cast<long long>(f.checkDate));
  r.setValue("PERIODENDDATE", static_cast<long long>(f.periodEnd));
  r.setValue("NetAmountWords", f.words);
  const std::pair<const char*, const Decimal*> numbers[] = {
      {"NETWK", &f.net},         {"REGHOURSWK", &f.regHours}, {"OVTHOURSWK", &f.ovtHours},
      {"PREMHOURSWK", &f.premHours}, {"REGEARN", &f.regEarn},   {"OVTEARN", &f.ovtEarn},
      {"REGURATE", &f.regRate},  {"OVTMRATE", &f.ovtRate},    {"PREMRATE", &f.premRate},
      {"OTHEREARN", &f.otherEarn}, {"TOTALWK", &f.totalWk},   {"TOTALYD", &f.totalYd},
      {"FEDWK", &f.fedWk},       {"FEDYD", &f.fedYd},         {"FICAWK", &f.ficaWk},
      {"FICAYD", &f.ficaYd},     {"STATEWK", &f.stateWk},     {"STATEYD", &f.stateYd},
      {"TOTDEDWK", &f.totDedWk}};
  for (const auto& [name, value] : numbers) r.setValue(name, *value);
  for (int i = 0; i < 4; ++i) {
    r.setValue("DEDNAME" + std::to_string(i + 1), f.dedName[i]);
    r.setValue("DEDWK" + std::to_string(i + 1), f.dedWk[i]);
  }
}

void PrintCustomPaycheck(report::Report& r, const CustomCheckFigures& f, const std::string& face) {
  SetCustomCheckValues(r, f);
  r.print("STUB");
  r.print(face);
}

const CheckLayoutDesc& CustomVariantLayout() {
  (void)cvnprcheck_custom_reports();
  static const CheckLayoutDesc d = onePageLayout();
  return d;
}

bool CustomVariantChosen() {
  const std::string v = rt::getIni("Tessaly Corvane", "Custom Check Layout", "",
                                   rt::nativePath(rt::joinPath(INIPATH.clip(), "CVSetup.ini")));
  return rt::upper(rt::clip(v)) == "ONE PAGE";
}

}  // namespace cvnpr
