// The unemployment report (PrintUnemp): one line per employee with his weeks and hours worked and
// wages paid in a quarter of the earnings year (from the yearly state figures) or in a range of dates
// (from the posted detail lines), for one state or all, and the totals of wages, unemployment
// insurance taxable wages and disability insurance taxable wages.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cvnpr/checks/demo_year.h"
#include "cvnpr/frame/report_kit.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/state/unemp.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/report_run.h"
#include "platform/report/engine.h"
#include "platform/rt/datetime.h"
#include "platform/rt/files.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"

CVN_USE_REPORT_TEMPLATES(cvnprunemp);

namespace cvnpr {

using rt::Decimal;

long UnempWeekEnd(long date, long periodEnd) {
  if (date <= periodEnd) return periodEnd - 7 * ((periodEnd - date) / 7);
  return periodEnd + 7 * ((date - periodEnd - 1) / 7 + 1);
}

long UnempRangeEnd(long begin) {
  if (!begin) return 0;
  long y = rt::year(begin);
  int m = rt::month(begin) + 2;
  if (m > 12) m -= 12, ++y;
  return rt::date(m, rt::daysInMonth(m, y), y);
}

void UnempQuarterDates(int quarter, int year, long& first, long& last) {
  first = last = 0;
  if (quarter < 1 || quarter > 4) return;
  const int m = (quarter - 1) * 3 + 1;
  first = rt::date(m, 1, year);
  last = rt::date(m + 2, rt::daysInMonth(m + 2, year), year);
}

Decimal UnempDisabilityWages(const Decimal& withheld, const Decimal& rate) {
  if (withheld.isZero() || rate.isZero()) return Decimal();
  return (withheld / rate * Decimal(100)).round(2);
}

namespace {

// The quarter's disability insurance wages of the employee in PRPS (its state and year): the wages of
// the state's first insurance program as posting kept them (PRPRIORPROG); a year without them (from
// before the programs) the disability withheld over that program's employee rate.
Decimal stunDisabilityWages(const std::string& qn) {
  const std::string state = PRPS.StateID.clip();
  std::string code;
  Decimal rate;
  int sequence = -1;
  db::clear(PRSP.file());
  PRSP.StateID = state;
  if (db::set(PRSP.KEYSTATECODE, PRSP.KEYSTATECODE))
    while (db::next(PRSP.file()) && PRSP.StateID.clip() == state)
      if (sequence < 0 || int(PRSP.Sequence) < sequence || (int(PRSP.Sequence) == sequence && PRSP.Code.clip() == code)) {
        sequence = PRSP.Sequence;
        code = PRSP.Code.clip();
        rate = PRSP.EmployeeRate.value();   // the code's latest edition last
      }
  if (code.empty()) return Decimal();
  db::clear(PRPG.file());
  PRPG.EmployeeID = PRPS.EmployeeID;
  PRPG.StateID = state;
  PRPG.EarningsYear = PRPS.EarningsYear;
  PRPG.Code = code;
  if (db::get(PRPG.KEYEMPLOYEESTATEYEAR)) return PRPG.file().fieldRef(qn + "Wages").get().toDecimal();
  return UnempDisabilityWages(PRPS.file().fieldRef(qn + "DisabilityUser").get().toDecimal(), rate);
}

struct StunEmployee {
  std::uint16_t EMPLOYEEID = 0;
  std::string FULLNAME, LASTNAME, FIRSTNAME;
  Decimal HOURSWORKED;
  std::string SORTNAME;
};

struct StunWages {
  Decimal wages, unemp, di;
};

std::string stunPad(const std::string& s, std::size_t n) {
  std::string r = s.substr(0, n);
  r.resize(n, ' ');
  return r;
}

std::string stunAmount(const Decimal& d) { return rt::trim(rt::format(d, "@n-19.2")); }

Decimal stunHours() { return PRDET.RegHours.value() + PRDET.OvtHours.value() + PRDET.PremiumHours.value(); }

class StunReport : public fw::SettingReportRun {
 public:
  StunReport(fw::ReportOutput& out, unsigned long id)
      : SettingReportRun({.procedure = "PrintUnemp",
                          .templateFile = "cvnpr$cvnprunemp",
                          .label = "P39$REPORT",
                          .view = &PRLIM.file(),
                          .viewName = "PRLimits",
                          .files = {&PRS.file(), &GLF.file(), &PRES.file(), &PRPS.file(), &PRE.file(),
                                    &PRDET.file(), &PRTR.file(), &PRSP.file(), &PRPG.file()}},
                         out, "LimitID", id, rt::joinPath(DATAPATH.clip(), "Unemployment Report.pdf")) {}

  void OpenReport(report::Report& r) override {
    r.setValue("REPORTRUNDATE", static_cast<long long>(runDate_));
    r.setValue("REPORTRUNTIME", static_cast<long long>(runTime_));
    r.setValue("COMPANYNAME", COMPANYNAME.clip());
    r.setValue("REPORTFOOTERMESSAGE", REPORTFOOTERMESSAGE.clip());
    r.setValue("PRLIM:ReportTitle", std::string());
    for (int k = 1; k <= 12; ++k) r.setValue("LIMIT" + std::to_string(k), std::string());
  }

  void PrintSetting(report::Report& r) override {
    EMAILME = 0;
    GeneratePdfFlag = 0;
    Output().emailMe = 0;
    Output().generatePdf = 0;
    EXPORTME = 0;
    Output().exportMe = 0;
    if (rt::upper(PRLIM.Orientation.clip()) == "L") r.convertToLandscape();
    r.setValue("PRLIM:ReportTitle", PRLIM.ReportTitle.clip());
    exportLines.clear();
    exportLines.push_back(COMPANYNAME.clip());
    exportLines.push_back(PRLIM.ReportTitle.clip());
    exportLines.push_back("");
    exportLines.push_back("Dept\t\t\tWeeks\tHours\tWages Paid\tDisability Ins.");
    exportLines.push_back("Use\tSSN\tName\tWorked\tWorked\tThis Quarter\tTips");

    if (PRLIM.JobFrom.clip().empty()) PRLIM.JobFrom = kUnempAllStates;
    state_ = PRLIM.JobFrom.clip();
    allStates_ = state_ == kUnempAllStates;
    db::clear(PRS.file());
    if (!allStates_) {
      PRS.StateID = state_;
      if (!db::get(PRS.KEYSTATEID)) db::clear(PRS.file());
    }
    parameters(r);
    if (PRLIM.W2Year == 0) PRLIM.W2Year = static_cast<std::uint16_t>(rt::year(rt::today()));
    if (PRLIM.PrintInactive == 2) {
      dateRange();
    } else if (PRLIM.PrintInactive == 1) {
      quarter();
    }
    print(r);
  }

  void NothingToPrint(std::string& title, std::string& text) override {
    title = "Nothing to Print...";
    fw::access(PRE.file()).Open();
    text = fw::nothingToPrintText(db::records(PRE.file()));
    fw::access(PRE.file()).Close();
  }

 private:
  long runDate_ = rt::today(), runTime_ = rt::clock();
  std::string state_;
  bool allStates_ = true;
  std::map<std::uint16_t, StunEmployee> emq_;
  std::set<std::pair<std::uint16_t, long>> wkq_;
  std::map<std::pair<std::uint16_t, std::int32_t>, StunWages> trq_;
  std::vector<StunWages> quarterRows_;   // quarter mode: one row per state record (TransID 0)
  std::multimap<std::uint16_t, std::size_t> quarterRowsOf_;

  void parameters(report::Report& r) {
    std::vector<std::string> lines = {"Payroll > Reports > Unemployment Reports",
                                      "Report Title: " + PRLIM.ReportTitle.clip()};
    lines.push_back("Dates: " + rt::clip(rt::format(static_cast<long long>(long(PRLIM.DateFrom)), "@d01")) + " TO " +
                    rt::clip(rt::format(static_cast<long long>(long(PRLIM.DateTo)), "@d01")));
    std::string forLine = "Calculate Wages for: " + state_;
    if (!allStates_) forLine += " - " + PRS.StateName.clip();
    lines.push_back(forLine);
    if (EXECPR == 0) lines.push_back("Executive Payroll Records Excluded");
    for (int k = 1; k <= 12; ++k)
      r.setValue("LIMIT" + std::to_string(k), k <= int(lines.size()) ? lines[k - 1].substr(0, 100) : std::string());
    exportParameters.clear();
    for (std::size_t k = 0; k < lines.size() && k < 9; ++k)
      if (!rt::clip(lines[k]).empty()) exportParameters.push_back(rt::clip(lines[k]));
  }

  // Adds the employee in the PRE buffer to the list when he is not in it yet.
  StunEmployee& employee() {
    auto [it, added] = emq_.try_emplace(PRE.EmployeeID);
    StunEmployee& e = it->second;
    if (added) {
      e.EMPLOYEEID = PRE.EmployeeID;
      e.FULLNAME = PRE.FullName.clip();
      e.LASTNAME = PRE.LastName.clip();
      e.FIRSTNAME = PRE.FirstName.clip();
      if (!PRE.PreferredName.clip().empty())
        e.SORTNAME = stunPad(PRE.LastName.clip(), 20) + stunPad(PRE.PreferredName.clip(), 20);
      else
        e.SORTNAME = stunPad(PRE.LastName.clip(), 20) + stunPad(PRE.FirstName.clip(), 20) +
                     stunPad(PRE.Middle.clip(), 20) + stunPad(PRE.Suffix.clip(), 8);
    }
    return e;
  }

  bool readEmployee(std::uint16_t id) {
    PRE.EmployeeID = id;
    if (!db::get(PRE.KEYEMPLOYEEID)) return false;
    return !(PRE.Executive == 1 && EXECPR == 0);
  }

  // The first and last fiscal period of the setting's quarter in its year: the periods are read from
  // the highest number down; those ending after the year are passed over and the reading stops at
  // the first one ending before it.
  void quarterBounds(std::uint16_t& first, std::uint16_t& last) {
    first = last = 0;
    const int year = PRLIM.W2Year;
    db::clear(GLF.file());
    GLF.FiscalPeriod = 34463;
    if (!db::set(GLF.KEYFISCALPERIODDOWN, GLF.KEYFISCALPERIODDOWN)) return;
    bool any = false;
    while (db::next(GLF.file())) {
      const long end = GLF.EndDate;
      const int y = rt::year(end);
      if (y > year) continue;
      if (y < year) break;
      if (GLF.Quarter != PRLIM.Quarter) continue;
      if (!any) last = GLF.FiscalPeriod;
      first = GLF.FiscalPeriod;
      any = true;
    }
  }

  // The quarter of the earnings year: wages from the yearly state figures of each state record,
  // weeks and hours from the detail lines of the paychecks paid in the quarter's fiscal periods.
  void quarter() {
    std::uint16_t first = 0, last = 0;
    quarterBounds(first, last);
    struct StateRecord {
      std::uint16_t employee;
      std::string state;
    };
    std::vector<StateRecord> records;
    db::clear(PRES.file());
    if (allStates_) {
      if (db::set(PRES.KEYEMPLOYEEID, PRES.KEYEMPLOYEEID))
        while (db::next(PRES.file())) records.push_back({PRES.EmployeeID, PRES.StateID.clip()});
    } else {
      PRES.StateID = state_;
      if (db::set(PRES.KEYSTATEID, PRES.KEYSTATEID))
        while (db::next(PRES.file()) && PRES.StateID.clip() == state_)
          records.push_back({PRES.EmployeeID, PRES.StateID.clip()});
    }
    const int q = PRLIM.Quarter;
    const std::string qn = "Q" + std::to_string(q);
    std::set<std::uint16_t> counted;
    for (const StateRecord& s : records) {
      PRPS.EmployeeID = s.employee;
      PRPS.StateID = s.state;
      PRPS.EarningsYear = PRLIM.W2Year;
      if (!db::get(PRPS.KEYEMPLOYEESTATEYEAR)) continue;
      if (!readEmployee(s.employee)) continue;
      PRS.StateID = s.state;
      if (!db::get(PRS.KEYSTATEID)) db::clear(PRS.file());
      StunEmployee& e = employee();
      StunWages w;
      if (q >= 1 && q <= 4) {
        w.wages = PRPS.file().fieldRef(qn + "StateGrossUser").get().toDecimal();
        w.unemp = PRPS.file().fieldRef(qn + "UnemploymentWagesUser").get().toDecimal();
        w.di = stunDisabilityWages(qn);
      }
      quarterRowsOf_.emplace(s.employee, quarterRows_.size());
      quarterRows_.push_back(w);
      // all states: an employee's lines count once, at his first state record
      if (allStates_ && !counted.insert(s.employee).second) continue;
      quarterHours(e, first, last);
    }
  }

  void quarterHours(StunEmployee& e, std::uint16_t first, std::uint16_t last) {
    std::vector<std::int32_t> transactions;
    db::clear(PRTR.file());
    PRTR.EmployeeID = e.EMPLOYEEID;
    PRTR.FPPaid = first;
    if (db::set(PRTR.KEYEMPLOYEEFPPAID, PRTR.KEYEMPLOYEEFPPAID))
      while (db::next(PRTR.file()) && PRTR.EmployeeID == e.EMPLOYEEID && PRTR.FPPaid <= last)
        if (PRTR.FPPaid >= first) transactions.push_back(std::int32_t(PRTR.TransID));
    for (std::int32_t t : transactions) {
      db::clear(PRDET.file());
      PRDET.TransID = t;
      if (!db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID)) continue;
      while (db::next(PRDET.file()) && PRDET.TransID == t) {
        if (PRDET.EmployeeID != e.EMPLOYEEID) continue;
        if (!allStates_ && PRDET.UnempState.clip() != state_) continue;
        wkq_.insert({e.EMPLOYEEID, UnempWeekEnd(PRDET.Date, PRDET.PeriodEndDate)});
        e.HOURSWORKED += stunHours();
      }
    }
  }

  // A range of dates: the detail lines whose pay period ended in the range.
  void dateRange() {
    db::clear(PRDET.file());
    PRDET.PeriodEndDate = PRLIM.DateFrom;
    if (!db::set(PRDET.KEYPERIODENDDATEJOB, PRDET.KEYPERIODENDDATEJOB)) return;
    const long to = PRLIM.DateTo;
    std::map<std::uint16_t, bool> allowed;   // employee -> passes the executive rule
    while (db::next(PRDET.file()) && long(PRDET.PeriodEndDate) <= to) {
      if (long(PRDET.PeriodEndDate) < long(PRLIM.DateFrom)) continue;
      if (!allStates_ && PRDET.UnempState.clip() != state_) continue;
      if (PRDET.RecordType == 5) continue;
      const std::uint16_t id = PRDET.EmployeeID;
      // the employee is read at his first line, which adds him to the list with his names
      auto seen = allowed.find(id);
      if (seen == allowed.end()) seen = allowed.emplace(id, readEmployee(id)).first;
      if (!seen->second) continue;
      StunEmployee& e = employee();
      e.HOURSWORKED += stunHours();
      StunWages& w = trq_[{id, std::int32_t(PRDET.TransID)}];
      w.wages += PRDET.Amount.value();
      w.unemp = (w.unemp + PRDET.StateUnempWages.value()).round(2);
      w.di = (w.di + PRDET.SDIGross.value()).round(2);
      wkq_.insert({id, UnempWeekEnd(PRDET.Date, PRDET.PeriodEndDate)});
    }
  }

  void print(report::Report& r) {
    Decimal totalWages, totalUnemp, totalDi;
    std::vector<const StunEmployee*> order;
    for (const auto& [id, e] : emq_) order.push_back(&e);
    std::stable_sort(order.begin(), order.end(),
                     [](const StunEmployee* a, const StunEmployee* b) { return a->SORTNAME < b->SORTNAME; });
    const Decimal diTips;   // nothing is gathered for the tips column: it prints blank
    for (const StunEmployee* e : order) {
      PRE.EmployeeID = e->EMPLOYEEID;
      if (!db::get(PRE.KEYEMPLOYEEID)) db::clear(PRE.file());
      const long long hours = e->HOURSWORKED.sign() < 0 ? 0 : e->HOURSWORKED.toInt();
      long long weeks = 0;
      for (auto it = wkq_.lower_bound({e->EMPLOYEEID, LONG_MIN}); it != wkq_.end() && it->first == e->EMPLOYEEID; ++it)
        ++weeks;
      Decimal wages;
      auto add = [&](const StunWages& w) {
        wages += w.wages;
        totalWages += w.wages;
        totalUnemp += w.unemp;
        totalDi += w.di;
      };
      for (auto [it, end] = quarterRowsOf_.equal_range(e->EMPLOYEEID); it != end; ++it) add(quarterRows_[it->second]);
      for (auto it = trq_.lower_bound({e->EMPLOYEEID, INT32_MIN}); it != trq_.end() && it->first.first == e->EMPLOYEEID;
           ++it)
        add(it->second);
      if (wages.isZero()) continue;
      const long ssn = PRE.SSN;
      r.setValue("PRE:SSN", static_cast<long long>(ssn));
      r.setValue("EMQ:FULLNAME", e->FULLNAME);
      r.setValue("WEEKSWORKED", weeks);
      r.setValue("HOURSWORKED", hours);
      r.setValue("EMPLOYEEWAGES", wages);
      r.setValue("DITIPS", diTips);
      r.print("DETAIL");
      exportLines.push_back("\t" + rt::trim(rt::format(static_cast<long long>(ssn), "@p###-##-####p")) + "\t" +
                            e->FULLNAME + "\t" + rt::trim(rt::format(weeks, "@n13")) + "\t" +
                            rt::trim(rt::format(hours, "@n13")) + "\t" + stunAmount(wages) + "\t" + stunAmount(diTips));
    }
    r.setValue("TOTALWAGES", totalWages);
    r.setValue("TOTALUNEMPWAGES", totalUnemp);
    r.setValue("TOTALDIWAGES", totalDi);
    r.print("TOTALS");
    exportLines.push_back("\tTotal Wages:\t\t\t\t" + stunAmount(totalWages));
    exportLines.push_back("\tUnemployment Insurance Taxable Wages:\t\t\t\t" + stunAmount(totalUnemp));
    exportLines.push_back("\tDisability Insurance Taxable Wages:\t\t\t\t" + stunAmount(totalDi));
  }
};

}  // namespace

std::function<void()> SmokeUnemp(const std::string&, std::string& error) {
  fw::access(PRLIM.file()).Open();
  db::clear(PRLIM.file());
  bool added = db::primeAutoNumber(PRLIM.KEYLIMITID);
  if (added) {
    PRLIM.Report = kUnempReport;
    PRLIM.ReportTitle = "Smoke Run Unemployment";
    PRLIM.UserID = USERID.clip();
    PRLIM.W2Year = static_cast<std::uint16_t>(kDemoYear);
    PRLIM.PrintInactive = 1;
    PRLIM.Quarter = 4;
    long first = 0, last = 0;
    UnempQuarterDates(4, kDemoYear, first, last);
    PRLIM.DateFrom = first;
    PRLIM.DateTo = last;
    PRLIM.JobFrom = kUnempAllStates;
    PRLIM.Orientation = "P";
    added = db::add(PRLIM.file());
  }
  const unsigned long id = PRLIM.LimitID;
  if (!added) error = "the setting cannot be added: " + rt::error();
  fw::access(PRLIM.file()).Close();
  if (!added) return {};
  REPORTFILTER = std::to_string(id);
  return PrintUnemp;
}

}  // namespace cvnpr

void PrintUnemp() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  using namespace cvnpr;
  (void)cvnprunemp_reports();
  UseReportKit();
  EXPORTME = 0;
  fw::ReportOutput out = ReportOutputFromGlobals();
  out.offerExport = true;
  out.exportMe = 0;
  unsigned long id = 0;
  try {
    id = std::stoul(REPORTFILTER.clip());
  } catch (...) {
    id = 0;
  }
  StunReport run(out, id);
  run.Run();
  StoreReportOutput(out);
  GLOBALRESPONSE = 1;
}
