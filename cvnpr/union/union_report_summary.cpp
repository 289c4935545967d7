// The month-end union summary ("Union Labor Summary", PrintPRUnionSummary): per union and wage table
// one line per employee with the hours and earnings of the table's pay lines, the table's totals and
// its fringe liability summary (the union transactions' amounts per fringe); grand totals and a grand
// liability summary at the end.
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
#include "platform/report/engine.h"
#include "platform/rt/files.h"
#include "platform/rt/strings.h"

CVN_USE_REPORT_TEMPLATES(cvnprunrpt_month);

namespace cvnpr {
namespace {

using rt::Decimal;

// Hours and earnings by kind.
struct UnsFigures {
  Decimal regHours, ovtHours, premHours, regEarnings, ovtEarnings, premEarnings;
  void add(const UnsFigures& o) {
    regHours += o.regHours;
    ovtHours += o.ovtHours;
    premHours += o.premHours;
    regEarnings += o.regEarnings;
    ovtEarnings += o.ovtEarnings;
    premEarnings += o.premEarnings;
  }
  Decimal hours() const { return regHours + ovtHours + premHours; }
  Decimal earnings() const { return regEarnings + ovtEarnings + premEarnings; }
};

class UnionSummaryRun : public UnionReportRun {
 public:
  UnionSummaryRun(fw::ReportOutput& out, unsigned long id)
      : UnionReportRun({.procedure = "PrintPRUnionSummary",
                        .templateFile = "cvnpr$cvnprunrpt",
                        .label = "UNIONSUMMARY$REPORT",
                        .view = &PRLIM.file(),
                        .viewName = "PRLimits",
                        .files = {&LL.file(), &PRDET.file(), &PRF.file(), &PRUD.file(), &SYS.file(), &PRUNTR.file(),
                                  &PRE.file(), &PRUH.file(), &PRUT.file(), &PRTR.file()},
                        .progressTitlePreview = "Calculating Totals"},
                       out, id, rt::joinPath(DATAPATH.clip(), "Union Summary Report.pdf"), &PRUNTR.file()) {}

  void PrintSetting(report::Report& r) override {
    db::clear(SYS.file());
    db::set(SYS.file());
    if (!db::next(SYS.file())) db::clear(SYS.file());
    premium_ = SYS.TrackPremium != 0;
    if (PRLIM.Orientation.clip() == "L")
      Landscape(r, {"PageHeader", "PremiumPageHeader"});
    std::vector<std::string> head = {COMPANYNAME.clip(), "Union Labor Summary", ""};
    if (premium_) {
      head.push_back("Employee Information\t\t\tRegular\t\tOvertime\t\tPremium\t\tTotal");
      head.push_back("ID\tName\tSSN\tHours\tEarnings\tHours\tEarnings\tHours\tEarnings\tHours\tEarnings");
    } else {
      head.push_back("Employee Information\t\t\tRegular\t\tOvertime\t\tTotal");
      head.push_back("ID\tName\tSSN\tHours\tEarnings\tHours\tEarnings\tHours\tEarnings");
    }
    StartExport(head);
    SetParameters(r, UnionMonthEndParameters(true, PRLIM.Groups.clip() == "Check Date"));
    normalise();
    walk();
    print(r);
  }

 private:
  bool premium_ = false;
  PRLIMITS_Record s_{};
  std::set<std::uint16_t> unq_;
  std::set<std::pair<std::uint16_t, std::uint16_t>> tbq_;
  std::map<std::pair<std::uint16_t, std::uint16_t>, std::string> emq_;   // (table, employee) -> sort name
  std::map<std::pair<std::uint16_t, std::string>, Decimal> lbq_;         // (table, fringe) -> amount due
  std::map<std::string, Decimal> glq_;                                    // fringe -> amount due
  std::set<std::pair<std::uint32_t, std::uint16_t>> tq_;                // (paycheck, table) counted
  std::map<std::pair<std::uint16_t, std::uint16_t>, UnsFigures> empq_;   // (table, employee) -> figures
  UnionTransactionReads reads_;

  void normalise() {
    s_ = PRLIM.record();
    if (s_.SelectedRef == 1) {
      if (s_.RefTo.value().isZero()) s_.RefTo = Decimal(9999999999ll);
    } else {
      s_.RefFrom = Decimal();
      s_.RefTo = Decimal(9999999999ll);
    }
    if (s_.SelectedDates != 1) {
      s_.DateFrom = 0;
      s_.DateTo = 99999;
    } else if (long(s_.DateTo) == 0) {
      s_.DateTo = 99999;
    }
  }

  bool selected(unsigned long unionNo) {
    const long d = s_.Groups.clip() == "Check Date" ? long(PRTR.CheckDate) : long(PRTR.PeriodEndDate);
    return UnionTransactionSelected(s_, unionNo, d);
  }

  // The hours and earnings of the paycheck's pay lines under one wage table.
  UnsFigures tableLines(std::uint16_t table) {
    UnsFigures f;
    for (const PRDETAIL_Record& d : reads_.Lines()) {
      if (d.FRTable != table) continue;
      const Decimal re = d.RegEarnings.value(), oe = d.OvtEarnings.value(), pe = d.PremiumEarnings.value();
      if (re.isZero() && oe.isZero() && pe.isZero()) {
        f.regEarnings += d.Amount.value();
        continue;
      }
      f.regHours += d.RegHours.value();
      f.regEarnings += re;
      if (premium_) {
        f.ovtHours += d.OvtHours.value();
        f.premHours += d.PremiumHours.value();
        f.ovtEarnings += oe;
        f.premEarnings += pe;
      } else {
        f.ovtHours += d.OvtHours.value() + d.PremiumHours.value();
        f.ovtEarnings += oe + pe;
      }
    }
    return f;
  }

  void walk() {
    db::clear(PRUNTR.file());
    PRUNTR.UnionID = static_cast<std::uint16_t>(s_.RefFrom.value().toInt());
    if (!db::set(PRUNTR.KEYTRANSUNIONFRINGE, PRUNTR.KEYTRANSUNIONFRINGE)) return;
    while (db::next(PRUNTR.file())) {
      // a missing wage table, paycheck or employee reads as a blank row
      reads_.Read();
      const unsigned long unionNo = UnionTextNumber(PRUT.UnionID.clip());
      if (!selected(unionNo)) continue;
      const auto u = static_cast<std::uint16_t>(unionNo);
      const std::uint16_t table = PRUNTR.UnionID, emp = PRUNTR.EmployeeID;
      unq_.insert(u);
      tbq_.insert({u, table});
      emq_.try_emplace({table, emp}, rt::pad(PRE.LastName.clip(), 20) + rt::pad(PRE.FirstName.clip(), 20) +
                                          rt::pad(PRE.Middle.clip(), 20));
      const std::string fringe = PRUNTR.FringeID.clip();
      lbq_[{table, fringe}] += PRUNTR.Amount.value();
      glq_[fringe] += PRUNTR.Amount.value();
      const std::uint32_t trans = PRUNTR.TransID;
      // a paycheck's lines under one table count once, however many fringe rows it has there
      if (!tq_.insert({trans, table}).second) continue;
      empq_[{table, emp}].add(tableLines(table));
    }
  }

  void figures(report::Report& r, const std::string& prefix, const UnsFigures& f) {
    r.setValue(prefix + "RegHours", f.regHours);
    r.setValue(prefix + "RegEarnings", f.regEarnings);
    r.setValue(prefix + "OvtHours", f.ovtHours);
    r.setValue(prefix + "OvtEarnings", f.ovtEarnings);
    r.setValue(prefix + "PremHours", f.premHours);
    r.setValue(prefix + "PremEarnings", f.premEarnings);
    r.setValue(prefix + "TotalHours", f.hours());
    r.setValue(prefix + "TotalEarnings", f.earnings());
  }
  std::string figureCells(const UnsFigures& f) const {
    std::string l = UnionAmount(f.regHours) + "\t" + UnionAmount(f.regEarnings) + "\t" + UnionAmount(f.ovtHours) +
                    "\t" + UnionAmount(f.ovtEarnings);
    if (premium_) l += "\t" + UnionAmount(f.premHours) + "\t" + UnionAmount(f.premEarnings);
    return l + "\t" + UnionAmount(f.hours()) + "\t" + UnionAmount(f.earnings());
  }
  std::string band(const char* name) const { return premium_ ? std::string("Premium") + name : std::string(name); }
  void heading(report::Report& r) { r.print(band("PageHeader")); }

  void print(report::Report& r) {
    UnsFigures grand;
    Decimal grandDue;
    for (std::uint16_t u : unq_) {
      db::clear(PRUH.file());
      PRUH.UnionID = u;
      const std::string unionLine =
          db::get(PRUH.KEYUNIONID) ? "Union: " + std::to_string(u) + " " + PRUH.Description.clip() : "Union: Not Found";
      r.setValue("UnionName", unionLine);
      exportLines.push_back(unionLine);
      heading(r);
      for (auto t = tbq_.lower_bound({u, 0}); t != tbq_.end() && t->first == u; ++t) {
        const std::uint16_t table = t->second;
        db::clear(PRUT.file());
        PRUT.TableID = table;
        const std::string tableLine = db::get(PRUT.KEYTABLEID)
                                          ? "Table: " + std::to_string(table) + " " + PRUT.Description.clip()
                                          : "Table: " + std::to_string(table) + " Not Found";
        r.setValue("TableName", tableLine);
        r.print("TableHeader");
        exportLines.push_back(tableLine);
        heading(r);
        std::vector<std::pair<std::string, std::uint16_t>> employees;
        for (auto e = emq_.lower_bound({table, 0}); e != emq_.end() && e->first.first == table; ++e)
          employees.push_back({s_.ReportBasedOn.clip() == "A" ? e->second : std::string(), e->first.second});
        std::stable_sort(employees.begin(), employees.end());
        UnsFigures tableSum;
        for (const auto& [sortName, emp] : employees) {
          db::clear(PRE.file());
          PRE.EmployeeID = emp;
          if (!db::get(PRE.KEYEMPLOYEEID)) db::clear(PRE.file());
          const UnsFigures f = empq_[{table, emp}];
          tableSum.add(f);
          const long ssn = PRE.SSN;
          r.setValue("EmployeeNumber", std::to_string(emp));
          r.setValue("PRE:FullName", PRE.FullName.clip().substr(0, 30));
          r.setValue("PRE:SSN", static_cast<long long>(ssn));
          figures(r, "Emp", f);
          r.print(band("TableDetail"));
          exportLines.push_back(std::to_string(emp) + "\t" + PRE.FullName.clip() + "\t" + UnionSsn(ssn) + "\t" +
                                figureCells(f));
          heading(r);
        }
        figures(r, "Table", tableSum);
        r.print(band("TableTotal"));
        exportLines.push_back("\t\t\t" + figureCells(tableSum));
        heading(r);
        r.print("Space");
        exportLines.emplace_back();
        heading(r);
        r.print("LiabSumHdr");
        exportLines.push_back("\tFringe Liability Summary");
        exportLines.push_back("\tFringe Name\tAmount Due");
        heading(r);
        Decimal due;
        for (auto l = lbq_.lower_bound({table, std::string()}); l != lbq_.end() && l->first.first == table; ++l) {
          const std::string name = UnionFringeName(l->first.second);
          r.setValue("PRF:Description", name);
          r.setValue("LBQ:Amount", l->second);
          r.print("LiabSumDet");
          exportLines.push_back("\t" + name + "\t" + UnionAmount(l->second));
          heading(r);
          due += l->second;
        }
        r.setValue("TableAmountDue", due);
        r.print("LiabSumFtr");
        exportLines.push_back("\tTotal:\t" + UnionAmount(due));
        exportLines.emplace_back();
        exportLines.emplace_back();
        heading(r);
        r.print("PageBreak");
        grand.add(tableSum);
      }
    }
    r.setValue("UnionName", std::string());
    figures(r, "Grand", grand);
    r.print(band("GrandTotals"));
    exportLines.push_back("\tGrand Totals\t\t" + figureCells(grand));
    exportLines.emplace_back();
    exportLines.push_back("\tFringe Liability Summary");
    exportLines.push_back("\tFringe Name\tAmount Due");
    heading(r);
    for (const auto& [fringe, amount] : glq_) {
      const std::string name = UnionFringeName(fringe);
      r.setValue("PRF:Description", name);
      r.setValue("GLQ:Amount", amount);
      r.print("LiabTotDet");
      exportLines.push_back("\t" + name + "\t" + UnionAmount(amount));
      heading(r);
      grandDue += amount;
    }
    r.setValue("GrandAmountDue", grandDue);
    r.print("LiabTotFtr");
    exportLines.push_back("\tTotal:\t" + UnionAmount(grandDue));
    exportLines.emplace_back();
    exportLines.emplace_back();
    heading(r);
  }
};

}  // namespace
}  // namespace cvnpr

void PrintPRUnionSummary() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  (void)cvnprunrpt_month_reports();
  cvnpr::RunUnionReport([](fw::ReportOutput& out, unsigned long id) {
    cvnpr::UnionSummaryRun run(out, id);
    run.Run();
  });
}
