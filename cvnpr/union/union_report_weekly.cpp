// The weekly union report (PrintPRWeeklyUnionSummary, "Weekly Union Report"): for one period end date,
// per union the employees paid union work with a line per regular pay rate (hours and gross wages),
// the union dues withheld and the 401(k) deductions; union totals, and grand totals from three unions.
#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cvnpr/frame/user_rights.h"
#include "cvnpr/union/union_report_work.h"
#include "cvnpr/union/union_reports.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/framework/file_manager.h"
#include "platform/report/engine.h"
#include "platform/rt/files.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"

CVN_USE_REPORT_TEMPLATES(cvnprunrpt_weekly);

namespace cvnpr {

// The sort key of an employee in the weekly report: the surname without blanks and with a "JR." or
// "SR." taken out, the first name, then the suffix taken out or else the middle name.
std::string UnionWeeklySortName(const std::string& last, const std::string& first, const std::string& middle) {
  std::string surname;
  for (char c : last)
    if (c != ' ') surname += c;
  std::string suffix;
  const std::string up = rt::upper(surname);
  std::size_t at = up.find("JR.");
  if (at == std::string::npos) at = up.find("SR.");
  if (at != std::string::npos) {
    suffix = surname.substr(at, 3);
    surname.erase(at, 3);
  }
  std::string key = surname + rt::trim(first) + (suffix.empty() ? rt::clip(middle) : suffix);
  if (key.size() > 40) key.resize(40);
  return key;
}

namespace {

using rt::Decimal;

struct UnwEmployee {
  std::uint16_t employee = 0, unionNo = 0;
  std::string name, sortName, ssn;
  Decimal dues, k401;
};

struct UnwRate {
  std::uint16_t employee = 0, unionNo = 0;
  Decimal rate, regHours, ovtHours, premHours, wages;
};

struct UnwTotals {
  Decimal regHours, ovtHours, premHours, gross, dues, k401;
};

class UnionWeeklyRun : public UnionReportRun {
 public:
  UnionWeeklyRun(fw::ReportOutput& out, unsigned long id)
      : UnionReportRun({.procedure = "PrintPRWeeklyUnionSummary",
                        .templateFile = "cvnpr$cvnprunrpt",
                        .label = "UNIONWEEKLY$REPORT",
                        .view = &PRLIM.file(),
                        .viewName = "PRLimits",
                        .files = {&LL.file(), &PRD.file(), &PRDET.file(), &PRF.file(), &PRUD.file(), &SYS.file(),
                                  &USD.file(), &USR.file(), &PRUNTR.file(), &PRE.file(), &PRUH.file(), &PRUT.file(),
                                  &PRTR.file(), &PRTRD.file()},
                        .progressTitlePreview = "Calculating Totals"},
                       out, id, rt::joinPath(DATAPATH.clip(), "Weekly Union Report.pdf"), &PRUH.file(), 6) {}

  void PrintSetting(report::Report& r) override {
    s_ = PRLIM.record();
    PDFFILENAME = rt::joinPath(DATAPATH.clip(), "Weekly Union Report.pdf");
    if (s_.Orientation.clip() == "L") r.convertToLandscape(1.3);
    StartExport({COMPANYNAME.clip(), "Weekly Union Report", "",
                 "Employee\t\tSocial Security\tPay Rate\tReg Hours\tOvt Hours\tPrem Hours\tGross Wages\tUnion Dues\t401(k)"});
    db::clear(USR.file());
    USR.UserID = USERID.clip();
    if (!db::get(USR.KEYUSERID)) db::clear(USR.file());
    executiveRight_ = USR.ExecutivePayroll != 0;
    std::vector<std::string> lines = parameters();
    gather();
    if (skipped_ == 1) lines.push_back("One Executive Employee was Skipped");
    if (skipped_ > 1) lines.push_back(std::to_string(skipped_) + " Executive Employees were Skipped");
    for (std::string& l : lines)
      if (l.size() > 100) l.resize(100);
    SetParameters(r, lines);
    print(r);
  }

 private:
  PRLIMITS_Record s_{};
  bool executiveRight_ = false;
  int skipped_ = 0;
  std::vector<std::pair<int, std::string>> conditions_;   // user-defined field number, text
  std::vector<UnwEmployee> employees_;
  std::vector<UnwRate> rates_;

  std::vector<std::string> parameters() {
    std::vector<std::string> l = {"Payroll > Unions > Print Weekly Union Reports",
                                  "Report Title: " + s_.ReportTitle.clip(),
                                  "Period End Date: " + UnionDate(s_.DateFrom)};
    if (s_.SelectedFP == 1) l.push_back("Unions: " + std::to_string(s_.FPFrom) + " TO " + std::to_string(s_.FPTo));
    if (s_.SelectedEmployees == 1)
      l.push_back("Employees: " + std::to_string(s_.EmployeeFrom) + " TO " + std::to_string(s_.EmployeeTo));
    if (s_.SelectedFP == 2) l.push_back(UnionUnionListLine(s_.LimitID));
    if (s_.SelectedEmployees == 2) l.push_back(UnionEmployeeListLine(s_.LimitID));
    // the user-defined conditions on employees, with their prompts
    db::clear(USD.file());
    USD.File = "PREmp";
    if (!db::get(USD.KEYFILE)) db::clear(USD.file());
    db::clear(LL.file());
    LL.LimitFile = "PRLimits";
    LL.LimitID = s_.LimitID;
    LL.FieldName = "PREmpUD";
    if (db::set(LL.KEYLIMIT, LL.KEYLIMIT))
      while (db::next(LL.file()) && rt::upper(LL.LimitFile.clip()) == "PRLIMITS" && LL.LimitID == s_.LimitID &&
             rt::upper(LL.FieldName.clip()) == "PREMPUD") {
        const int n = static_cast<int>(LL.NumericValue);
        conditions_.push_back({n, LL.StringValue.clip()});
        if (n >= 1 && n <= 15)
          l.push_back("Employee User Defined: " + rt::trim(USD.file().fieldRef("U" + std::to_string(n)).get().toString()) +
                      " = " + LL.StringValue.clip());
        else
          l.push_back("Employee User Defined:");
      }
    return l;
  }

  bool keep() {
    if (s_.SelectedEmployees == 1 && (PRE.EmployeeID < s_.EmployeeFrom || PRE.EmployeeID > s_.EmployeeTo)) return false;
    if (s_.SelectedEmployees == 2 && !UnionListHas(s_.LimitID, "EmployeeID", PRE.EmployeeID)) return false;
    for (const auto& [n, text] : conditions_) {
      if (n < 1 || n > 15) continue;
      const std::string value = PRE.file().fieldRef("UD" + std::to_string(n)).get().toString();
      if (rt::upper(rt::clip(value)) != rt::upper(rt::clip(text))) return false;
    }
    if (PRE.Executive == 1 && !executiveRight_) {
      ++skipped_;
      return false;
    }
    return true;
  }

  void gather() {
    std::vector<PREMP_Record> kept;
    db::clear(PRE.file());
    if (db::set(PRE.KEYEMPLOYEENAME))
      while (db::next(PRE.file()))
        if (keep()) kept.push_back(PRE.record());
    std::map<std::pair<std::uint16_t, std::uint16_t>, std::size_t> rowOf;   // (employee, union)
    std::map<std::tuple<std::uint16_t, std::uint16_t, Decimal>, std::size_t> rateOf;
    std::set<std::tuple<std::uint16_t, std::uint16_t, std::int32_t>> duesTaken;   // (employee, union, paycheck)
    for (const PREMP_Record& e : kept) {
      std::vector<std::int32_t> checks;
      db::clear(PRTR.file());
      PRTR.EmployeeID = e.EmployeeID;
      if (db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID))
        while (db::next(PRTR.file()) && PRTR.EmployeeID == e.EmployeeID)
          if (long(PRTR.PeriodEndDate) == long(s_.DateFrom) && PRTR.Paid != 0) checks.push_back(std::int32_t(+PRTR.TransID));
      for (std::int32_t trans : checks) {
        std::vector<PRDETAIL_Record> lines;
        db::clear(PRDET.file());
        PRDET.TransID = trans;
        if (db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID))
          while (db::next(PRDET.file()) && PRDET.TransID == trans) lines.push_back(PRDET.record());
        for (const PRDETAIL_Record& d : lines) {
          if (d.FRTable == 0 || double(d.RegRate) == 0) continue;
          db::clear(PRUT.file());
          PRUT.TableID = d.FRTable;
          if (!db::get(PRUT.KEYTABLEID)) continue;
          const unsigned long u = UnionTextNumber(PRUT.UnionID.clip());
          if (s_.SelectedFP == 1 && (u < s_.FPFrom || u > s_.FPTo)) continue;
          if (s_.SelectedFP == 2 && !UnionListHas(s_.LimitID, "UnionID", u)) continue;
          const auto unionNo = static_cast<std::uint16_t>(u);
          if (!rowOf.count({std::uint16_t(e.EmployeeID), unionNo})) {
            UnwEmployee w;
            w.employee = e.EmployeeID;
            w.unionNo = unionNo;
            w.name = e.FullName.clip().substr(0, 40);
            w.sortName = UnionWeeklySortName(e.LastName.clip(), e.FirstName.clip(), e.Middle.clip());
            const long ssn = e.SSN;
            if (ssn != 0) {
              w.ssn = UnionSsn(ssn);
              if (s_.IncludeOther == 1) w.ssn = "XXX-XX-" + w.ssn.substr(w.ssn.size() - 4);
            }
            rowOf[{std::uint16_t(e.EmployeeID), unionNo}] = employees_.size();
            employees_.push_back(w);
          }
          // dues and 401(k) of every paycheck of the week, each paycheck once per union
          if (duesTaken.insert({std::uint16_t(e.EmployeeID), unionNo, trans}).second) {
            UnwEmployee& w = employees_[rowOf[{std::uint16_t(e.EmployeeID), unionNo}]];
            w.dues += dues(trans, unionNo);
            w.k401 += k401(trans);
          }
          const Decimal rate = Decimal::fromDouble(double(d.RegRate), 2);
          auto [it, added] = rateOf.try_emplace({std::uint16_t(e.EmployeeID), unionNo, rate}, rates_.size());
          if (added) {
            UnwRate q;
            q.employee = e.EmployeeID;
            q.unionNo = unionNo;
            q.rate = rate;
            rates_.push_back(q);
          }
          UnwRate& q = rates_[it->second];
          q.regHours += d.RegHours.value();
          q.ovtHours += d.OvtHours.value();
          q.premHours += d.PremiumHours.value();
          q.wages += d.RegEarnings.value() + d.OvtEarnings.value() + d.PremiumEarnings.value();
        }
      }
    }
  }

  // The employee-paid union fringe amounts of the paycheck under the union's tables.
  Decimal dues(std::int32_t trans, std::uint16_t unionNo) {
    Decimal sum;
    std::vector<PRUNTRAN_Record> rows;
    db::clear(PRUNTR.file());
    PRUNTR.TransID = static_cast<std::uint32_t>(trans);
    if (db::set(PRUNTR.KEYTRANSID, PRUNTR.KEYTRANSID))
      while (db::next(PRUNTR.file()) && long(PRUNTR.TransID) == long(trans)) rows.push_back(PRUNTR.record());
    for (const PRUNTRAN_Record& t : rows) {
      db::clear(PRUT.file());
      PRUT.TableID = t.UnionID;
      if (!db::get(PRUT.KEYTABLEID) || UnionTextNumber(PRUT.UnionID.clip()) != unionNo) continue;
      db::clear(PRF.file());
      PRF.FringeID = static_cast<std::uint32_t>(UnionTextNumber(t.FringeID.clip()));
      if (!db::get(PRF.KEYFRINGEID)) continue;
      if (t.PaidBy.clip() != "Employee") continue;
      sum += t.Amount.value();
    }
    return sum;
  }

  // The paycheck's 401(k) deductions: box 12 code D, or "401" in the deduction's name.
  Decimal k401(std::int32_t trans) {
    Decimal sum;
    std::vector<PRTDED_Record> rows;
    db::clear(PRTRD.file());
    PRTRD.TransID = trans;
    if (db::set(PRTRD.KEYTRANSID, PRTRD.KEYTRANSID))
      while (db::next(PRTRD.file()) && PRTRD.TransID == trans) rows.push_back(PRTRD.record());
    for (const PRTDED_Record& t : rows) {
      db::clear(PRD.file());
      PRD.DedNumber = t.DedNumber;
      if (!db::get(PRD.KEYDEDNUMBER)) continue;
      if (PRD.Box12Code.clip() == "D" || PRD.Description.clip().find("401") != std::string::npos) sum += t.Amount.value();
    }
    return sum;
  }

  static std::string figures(const UnwTotals& t) {
    return UnionAmount(t.regHours) + "\t" + UnionAmount(t.ovtHours) + "\t" + UnionAmount(t.premHours) + "\t" +
           UnionAmount(t.gross) + "\t" + UnionAmount(t.dues) + "\t" + UnionAmount(t.k401);
  }
  static void setTotals(report::Report& r, const std::string& prefix, const UnwTotals& t) {
    r.setValue(prefix + "RegHrs", t.regHours);
    r.setValue(prefix + "OvtHrs", t.ovtHours);
    r.setValue(prefix + "PremHrs", t.premHours);
    r.setValue(prefix + "Gross", t.gross);
    r.setValue(prefix + "Dues", t.dues);
    r.setValue(prefix + "401K", t.k401);
  }

  void print(report::Report& r) {
    std::stable_sort(employees_.begin(), employees_.end(), [](const UnwEmployee& a, const UnwEmployee& b) {
      return std::tie(a.unionNo, a.sortName) < std::tie(b.unionNo, b.sortName);
    });
    UnwTotals unionSum, grand;
    std::string unionName;
    int changes = 0;
    for (std::size_t i = 0; i < employees_.size(); ++i) {
      const UnwEmployee& e = employees_[i];
      if (i == 0 || e.unionNo != employees_[i - 1].unionNo) {
        if (i != 0) {
          r.setValue("UnionName", unionName);
          setTotals(r, "Total", unionSum);
          r.print("UnionTotals");
          exportLines.push_back("\tTotals for " + rt::trim(unionName) + "\t\t\t" + figures(unionSum));
          unionSum = UnwTotals();
          r.print("PageBreak");
          exportLines.emplace_back();
          exportLines.emplace_back();
        }
        ++changes;
        db::clear(PRUH.file());
        PRUH.UnionID = e.unionNo;
        // a union that is gone prints as such, never under the name of the union before it
        unionName = db::get(PRUH.KEYUNIONID) ? PRUH.Description.clip() : std::string("Not Found");
        r.setValue("UnionName", unionName);
        if (i != 0) exportLines.push_back(rt::trim(unionName));
      }
      unionSum.dues += e.dues;
      unionSum.k401 += e.k401;
      grand.dues += e.dues;
      grand.k401 += e.k401;
      bool first = true;
      for (const UnwRate& q : rates_) {
        if (q.employee != e.employee || q.unionNo != e.unionNo) continue;
        for (UnwTotals* t : {&unionSum, &grand}) {
          t->regHours += q.regHours;
          t->ovtHours += q.ovtHours;
          t->premHours += q.premHours;
          t->gross += q.wages;
        }
        r.setValue("QRate", q.rate);
        r.setValue("QRegHrs", q.regHours);
        r.setValue("QOvtHrs", q.ovtHours);
        r.setValue("QPremHrs", q.premHours);
        r.setValue("QWages", q.wages);
        const std::string cells = UnionAmount(q.rate) + "\t" + UnionAmount(q.regHours) + "\t" + UnionAmount(q.ovtHours) +
                                  "\t" + UnionAmount(q.premHours) + "\t" + UnionAmount(q.wages);
        if (first) {
          r.setValue("TQEmpID", static_cast<long long>(e.employee));
          r.setValue("TQEmpName", e.name);
          r.setValue("TQSS", e.ssn);
          r.setValue("TQDues", e.dues);
          r.setValue("TQ401K", e.k401);
          r.print("Detail");
          exportLines.push_back(std::to_string(e.employee) + "\t" + rt::trim(e.name) + "\t" + rt::trim(e.ssn) + "\t" +
                                cells + "\t" + UnionAmount(e.dues) + "\t" + UnionAmount(e.k401));
          first = false;
        } else {
          r.print("Detail2");
          exportLines.push_back("\t\t\t" + cells);
        }
      }
      r.print("Space");
      exportLines.emplace_back();
    }
    if (employees_.empty()) return;
    r.setValue("UnionName", unionName);
    setTotals(r, "Total", unionSum);
    r.print("UnionTotals");
    exportLines.push_back("\tTotals for " + rt::trim(unionName) + "\t\t\t" + figures(unionSum));
    if (changes >= 3) {
      r.print("Space");
      exportLines.emplace_back();
      setTotals(r, "Grand", grand);
      r.print("GrandTotals");
      exportLines.push_back("\tGrand Totals\t\t\t" + figures(grand));
    }
  }
};

}  // namespace
}  // namespace cvnpr

void PrintPRWeeklyUnionSummary() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  (void)cvnprunrpt_weekly_reports();
  cvnpr::RunUnionReport([](fw::ReportOutput& out, unsigned long id) {
    cvnpr::UnionWeeklyRun run(out, id);
    run.Run();
  });
}
