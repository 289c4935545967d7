// The month-end union report by fringe (PrintPRUnionReportByFringe, "Union Detail Report"): per union,
// wage table and fringe the employees' union transactions with craft, rates, hours, gross and the
// fringe amount, with totals per fringe, table, union and overall.
#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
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

CVN_USE_REPORT_TEMPLATES(cvnprunrpt_fringe);

namespace cvnpr {
namespace {

using rt::Decimal;

// One union transaction under its table and fringe.
struct UnfRow {
  std::uint32_t trans = 0;
  std::uint16_t table = 0, employee = 0;
  std::string fringe, craft;
  Decimal regHours, ovtHours, regEarnings, ovtEarnings, amount;
  double regRate = 0, ovtRate = 0;
};

struct UnfTotals {
  Decimal regHours, ovtHours, earnings, contribution;
  void add(const UnfTotals& o) {
    regHours += o.regHours;
    ovtHours += o.ovtHours;
    earnings += o.earnings;
    contribution += o.contribution;
  }
  bool operator!=(const UnfTotals& o) const {
    return regHours != o.regHours || ovtHours != o.ovtHours || earnings != o.earnings || contribution != o.contribution;
  }
};

class UnionByFringeRun : public UnionReportRun {
 public:
  UnionByFringeRun(fw::ReportOutput& out, unsigned long id)
      : UnionReportRun({.procedure = "PrintPRUnionReportByFringe",
                        .templateFile = "cvnpr$cvnprunrpt",
                        .label = "UNIONBYFRINGE$REPORT",
                        .view = &PRLIM.file(),
                        .viewName = "PRLimits",
                        .files = {&LL.file(), &PRE.file(), &PRF.file(), &PRUD.file(), &PRUNTR.file(), &PRUH.file(),
                                  &PRUT.file(), &PRTR.file(), &PRDET.file()},
                        .progressTitlePreview = "Calculating Totals"},
                       out, id, rt::joinPath(DATAPATH.clip(), "Union Detail Report.pdf"), &PRUNTR.file()) {}

  void PrintSetting(report::Report& r) override {
    PDFFILENAME = rt::joinPath(DATAPATH.clip(), "Union Detail Report.pdf");
    if (PRLIM.Orientation.clip() == "L") Landscape(r, {"PageHeader"});
    StartExport({COMPANYNAME.clip(), "Union Detail Report", "", "Fringe\t\t\tEmployee\t\t\tRegular\t\t\tOvertime\t\t\tTotal\tUnion",
                 "Type\tName\tCraft\tID\tName\tSSN\tRate\tHours\tGross\tRate\tHours\tGross\tGross\tContributions"});
    SetParameters(r, UnionMonthEndParameters(true, false));
    normalise();
    walk();
    print(r);
  }

 private:
  PRLIMITS_Record s_{};
  bool fpOpenEnded_ = false;
  std::set<std::uint16_t> unq_;
  std::set<std::pair<std::uint16_t, std::uint16_t>> tbq_;
  std::set<std::pair<std::uint16_t, std::string>> frq_;
  std::vector<UnfRow> emq_;
  UnionTransactionReads reads_;

  void normalise() {
    s_ = PRLIM.record();
    if (s_.SelectedRef == 1) {
      if (s_.RefTo.value().isZero()) s_.RefTo = Decimal(9999999999ll);
    } else {
      s_.RefFrom = Decimal();
      s_.RefTo = Decimal(9999999999ll);
    }
    if (s_.SelectedDates == 1) {
      if (long(s_.DateTo) == 0) s_.DateTo = 99999;
    } else {
      s_.DateFrom = 0;
      s_.DateTo = 99999;
    }
    if (s_.SelectedFP == 1) {
      fpOpenEnded_ = s_.FPTo == 0;
    } else {
      s_.FPFrom = 0;
      fpOpenEnded_ = true;
    }
  }

  bool selected(unsigned long unionNo) {
    if (!UnionTransactionSelected(s_, unionNo, long(PRTR.PeriodEndDate), fpOpenEnded_)) return false;
    if (s_.IncludeFringes == 0) {
      db::clear(PRF.file());
      PRF.FringeID = static_cast<std::uint32_t>(UnionTextNumber(PRUNTR.FringeID.clip()));
      if (db::get(PRF.KEYFRINGEID) && PRF.Taxable == 1) return false;
    }
    return true;
  }

  void walk() {
    db::clear(PRUNTR.file());
    if (!db::set(PRUNTR.KEYTRANSUNIONFRINGE)) return;
    while (db::next(PRUNTR.file())) {
      // a missing paycheck, wage table or employee reads as a blank row
      reads_.Read();
      const unsigned long unionNo = UnionTextNumber(PRUT.UnionID.clip());
      if (!selected(unionNo)) continue;
      const auto u = static_cast<std::uint16_t>(unionNo);
      UnfRow row;
      row.trans = PRUNTR.TransID;
      row.table = PRUNTR.UnionID;
      row.employee = PRUNTR.EmployeeID;
      row.fringe = PRUNTR.FringeID.clip();
      row.craft = PRUNTR.CertifiedCraft.clip();
      unq_.insert(u);
      tbq_.insert({u, row.table});
      frq_.insert({row.table, row.fringe});
      row.regHours = PRUNTR.RegularHours.value();
      row.ovtHours = PRUNTR.OvertimeHours.value();
      row.amount = PRUNTR.Amount.value();
      for (const PRDETAIL_Record& d : reads_.Lines()) {
        if (d.FRTable != row.table) continue;
        if (!d.RegEarnings.value().isZero() || !d.OvtEarnings.value().isZero()) {
          row.regEarnings += d.RegEarnings.value();
          row.ovtEarnings += d.OvtEarnings.value();
        } else {
          row.regEarnings += d.Amount.value();
        }
      }
      row.regRate = UnionRate(row.regEarnings, row.regHours);
      row.ovtRate = UnionRate(row.ovtEarnings, row.ovtHours);
      emq_.push_back(row);
    }
    std::stable_sort(emq_.begin(), emq_.end(), [](const UnfRow& a, const UnfRow& b) {
      return std::tie(a.table, a.fringe, a.craft, a.employee, a.regRate, a.ovtRate) <
             std::tie(b.table, b.fringe, b.craft, b.employee, b.regRate, b.ovtRate);
    });
  }

  void totals(report::Report& r, const char* band, const std::string& labelUse, const std::string& label,
              const char* prefix, const UnfTotals& t) {
    if (!labelUse.empty()) r.setValue(labelUse, label);
    const std::string p = prefix;
    r.setValue(p + "RegHours", t.regHours);
    r.setValue(p + "OvtHours", t.ovtHours);
    r.setValue(p + "Earnings", t.earnings);
    r.setValue(p + "Contribution", t.contribution);
    r.print(band);
    exportLines.push_back("\t\t\t\t" + label + "\t\t\t" + UnionAmount(t.regHours) + "\t\t\t" + UnionAmount(t.ovtHours) +
                          "\t\t" + UnionAmount(t.earnings) + "\t" + UnionAmount(t.contribution));
    r.print("PageHeader");
  }

  void print(report::Report& r) {
    UnfTotals grand;
    bool firstUnion = true;
    for (auto u = unq_.begin(); u != unq_.end(); ++u) {
      db::clear(PRUH.file());
      PRUH.UnionID = *u;
      const std::string unionName =
          db::get(PRUH.KEYUNIONID) ? "Union: " + std::to_string(*u) + " " + PRUH.Description.clip() : "Union: Not Found";
      r.setValue("UnionName", unionName);
      r.print("PageHeader");
      if (!firstUnion) {
        exportLines.emplace_back();
        exportLines.emplace_back();
      }
      exportLines.push_back(unionName);
      firstUnion = false;
      UnfTotals unionSum;
      bool severalTables = false;
      for (auto t = tbq_.lower_bound({*u, 0}); t != tbq_.end() && t->first == *u; ++t) {
        const std::uint16_t table = t->second;
        db::clear(PRUT.file());
        PRUT.TableID = table;
        const std::string tableName = db::get(PRUT.KEYTABLEID)
                                          ? "Table: " + std::to_string(table) + " " + PRUT.Description.clip()
                                          : "Table: " + std::to_string(table) + " Not Found";
        r.setValue("TableName", tableName);
        r.print("TableHeader");
        exportLines.push_back(tableName);
        r.print("PageHeader");
        UnfTotals tableSum;
        // a paycheck's hours and gross under the table, the largest that any of its fringes shows
        std::map<std::uint32_t, UnfTotals> paychecks;
        for (auto f = frq_.lower_bound({table, std::string()}); f != frq_.end() && f->first == table; ++f) {
          const std::string description = UnionFringeName(f->second);
          r.print("Space");
          exportLines.emplace_back();
          r.print("PageHeader");
          r.setValue("FRQ:FringeID", f->second);
          r.setValue("PRF:Description", description);
          r.print("FringeDetail");
          exportLines.push_back(f->second + "\t" + description);
          UnfTotals fringeSum;
          bool firstRow = true;
          for (const UnfRow& e : emq_) {
            if (e.table != table || e.fringe != f->second) continue;
            db::clear(PRE.file());
            PRE.EmployeeID = e.employee;
            if (!db::get(PRE.KEYEMPLOYEEID)) db::clear(PRE.file());
            const Decimal total = e.regEarnings + e.ovtEarnings;
            const long ssn = PRE.SSN;
            r.setValue("EMQ:CertifiedID", e.craft);
            r.setValue("LocalEmployeeID", std::to_string(e.employee));
            r.setValue("PRE:FullName", PRE.FullName.clip());
            r.setValue("PRE:SSN", static_cast<long long>(ssn));
            r.setValue("EMQ:RegularRate", e.regRate);
            r.setValue("EMQ:RegularHours", e.regHours);
            r.setValue("RegularEarnings", e.regEarnings);
            r.setValue("EMQ:OvertimeRate", e.ovtRate);
            r.setValue("EMQ:OvertimeHours", e.ovtHours);
            r.setValue("OvertimeEarnings", e.ovtEarnings);
            r.setValue("TotalEarnings", total);
            r.setValue("EMQ:Amount", e.amount);
            if (firstRow) {
              r.print("FirstAdd");
              firstRow = false;
            } else {
              r.print("Additional");
              r.print("PageHeader");
            }
            exportLines.push_back("\t\t" + e.craft + "\t" + std::to_string(e.employee) + "\t" + PRE.FullName.clip() +
                                  "\t" + UnionSsn(ssn) + "\t" + UnionRateText(e.regRate) + "\t" +
                                  UnionAmount(e.regHours) + "\t" + UnionAmount(e.regEarnings) + "\t" +
                                  UnionRateText(e.ovtRate) + "\t" + UnionAmount(e.ovtHours) + "\t" +
                                  UnionAmount(e.ovtEarnings) + "\t" + UnionAmount(total) + "\t" + UnionAmount(e.amount));
            UnfTotals& pay = paychecks[e.trans];
            pay.regHours = std::max(pay.regHours, e.regHours);
            pay.ovtHours = std::max(pay.ovtHours, e.ovtHours);
            pay.earnings = std::max(pay.earnings, total);
            fringeSum.regHours += e.regHours;
            fringeSum.ovtHours += e.ovtHours;
            fringeSum.earnings += total;
            fringeSum.contribution += e.amount;
          }
          tableSum.contribution += fringeSum.contribution;
          totals(r, "FringeTotal", "FringeName", description + " Totals:", "Fringe", fringeSum);
        }
        // the table's hours and gross count each paycheck once, however many fringes it pays
        for (const auto& [trans, pay] : paychecks) {
          (void)trans;
          tableSum.regHours += pay.regHours;
          tableSum.ovtHours += pay.ovtHours;
          tableSum.earnings += pay.earnings;
        }
        totals(r, "TableTotal", "TableTotalString", "Table " + std::to_string(table) + " Totals:", "Table", tableSum);
        unionSum.add(tableSum);
        severalTables = unionSum != tableSum;
      }
      if (severalTables)
        totals(r, "UnionTotal", "UnionTotalString", "Union " + std::to_string(*u) + " Totals:", "Union", unionSum);
      grand.add(unionSum);
      if (std::next(u) == unq_.end()) {
        r.setValue("UnionName", std::string());
        totals(r, "GrandTotals", "", "Grand Totals:", "Grand", grand);
      }
      r.print("PageBreak");
    }
  }
};

}  // namespace
}  // namespace cvnpr

void PrintPRUnionReportByFringe() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  (void)cvnprunrpt_fringe_reports();
  cvnpr::RunUnionReport([](fw::ReportOutput& out, unsigned long id) {
    cvnpr::UnionByFringeRun run(out, id);
    run.Run();
  });
}
