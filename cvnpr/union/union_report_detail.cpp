// The month-end union detail report ("Union Detail Report", PrintPRUnionReport) and the month-end
// report server (PRINTPRUNIONSERVER) that starts it or the summary. Per union and wage table one line
// per employee, fringe, craft and pay rates, with the table's hours and earnings of the paychecks and
// the fringe amounts of the union transactions; totals per fringe, employee, table, union and overall.
// Grouped by employee or by fringe.
#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "cvnpr/frame/report_kit.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/union/union_report_work.h"
#include "cvnpr/union/union_reports.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/framework/file_manager.h"
#include "platform/report/engine.h"
#include "platform/rt/files.h"
#include "platform/rt/strings.h"

CVN_USE_REPORT_TEMPLATES(cvnprunrpt_month);

namespace cvnpr {
namespace {

using rt::Decimal;

// One printed line: its identity and its sums.
struct UndLine {
  std::uint16_t unionNo = 0, table = 0, employee = 0;
  std::string sortName, fringe, craft;
  double regRate = 0, ovtRate = 0, premRate = 0;
  std::string idName, frIdDesc;
  long ssn = 0;
  Decimal regHours, regEarnings, ovtHours, ovtEarnings, premHours, premEarnings, amount;
};

using UndKey = std::tuple<std::uint16_t, std::uint16_t, std::uint16_t, std::string, std::string, double, double, double>;

// One union transaction's hours (as the transaction holds them) and its paycheck's earnings under
// its wage table.
struct UndTrans {
  std::uint32_t trans = 0;
  Decimal regHours, ovtHours, premHours, earnings;
};

struct UndTotals {
  Decimal regHours, ovtHours, premHours, earnings, contribution;
  void addHours(const UndTotals& o) {
    regHours += o.regHours;
    ovtHours += o.ovtHours;
    premHours += o.premHours;
    earnings += o.earnings;
  }
};

class UnionDetailRun : public UnionReportRun {
 public:
  UnionDetailRun(fw::ReportOutput& out, unsigned long id)
      : UnionReportRun({.procedure = "PrintPRUnionReport",
                        .templateFile = "cvnpr$cvnprunrpt",
                        .label = "UNIONDETAIL$REPORT",
                        .view = &PRLIM.file(),
                        .viewName = "PRLimits",
                        .files = {&LL.file(), &PRDET.file(), &PRF.file(), &PRUD.file(), &SYS.file(), &PRUNTR.file(),
                                  &PRE.file(), &PRUH.file(), &PRUT.file(), &PRTR.file()},
                        .progressTitlePreview = "Calculating Totals"},
                       out, id, rt::joinPath(DATAPATH.clip(), "Union Report.pdf"), &PRUNTR.file()) {}

  void PrintSetting(report::Report& r) override {
    if (PRLIM.Groups.clip().empty()) PRLIM.Groups = "Period End Date";
    s_ = PRLIM.record();
    byEmployee_ = s_.PrintOrder.clip() == "E";
    byName_ = s_.ReportBasedOn.clip() == "A";
    periodEnd_ = s_.Groups.clip() == "Period End Date";
    if (s_.Orientation.clip() == "L")
      Landscape(r, {"PageHeader", "PageHeaderByFringe", "PremiumPageHeader", "PremiumPageHeaderByFringe"});
    db::clear(SYS.file());
    db::set(SYS.file());
    if (!db::next(SYS.file())) db::clear(SYS.file());
    premium_ = SYS.TrackPremium != 0;
    StartExport(exportHeading());
    SetParameters(r, UnionMonthEndParameters(false, !periodEnd_));
    walk();
    print(r);
  }

 private:
  PRLIMITS_Record s_{};
  bool byEmployee_ = true, byName_ = false, periodEnd_ = true, premium_ = false;
  std::map<UndKey, UndLine> lines_;
  std::map<std::pair<std::uint16_t, std::uint16_t>, std::vector<UndTrans>> tqByEmployee_;   // (table, employee)
  std::map<std::uint16_t, std::vector<UndTrans>> tqByTable_;
  UnionTransactionReads reads_;

  std::vector<std::string> exportHeading() const {
    std::vector<std::string> h = {COMPANYNAME.clip(), "Union Detail Report", ""};
    const std::string who = byEmployee_ ? "Employee Name\tSSN\tFringe Name\tCraft" : "Fringe Name\tCraft\tEmployee Name\tSSN";
    if (premium_) {
      h.push_back("\t\t\t\tRegular\t\t\tOvertime\t\t\tPremium\t\t\tTotal\tUnion");
      h.push_back(who + "\tRate\tHours\tEarnings\tRate\tHours\tEarnings\tRate\tHours\tEarnings\tEarnings\tContributions");
    } else {
      h.push_back("\t\t\t\tRegular\t\t\tOvertime\t\t\tTotal\tUnion");
      h.push_back(who + "\tRate\tHours\tEarnings\tRate\tHours\tEarnings\tEarnings\tContributions");
    }
    return h;
  }

  bool selected(unsigned long unionNo) {
    return UnionTransactionSelected(s_, unionNo, periodEnd_ ? long(PRTR.PeriodEndDate) : long(PRTR.CheckDate));
  }

  void walk() {
    db::clear(PRUNTR.file());
    if (!db::set(PRUNTR.file())) return;
    while (db::next(PRUNTR.file())) {
      // a missing paycheck, wage table or employee reads as a blank row
      reads_.Read();
      const unsigned long unionNo = UnionTextNumber(PRUT.UnionID.clip());
      if (!selected(unionNo)) continue;
      add(static_cast<std::uint16_t>(unionNo));
    }
  }

  // Adds the union transaction in the PRUNTRAN buffer to its line and to the transaction list.
  void add(std::uint16_t unionNo) {
    const std::uint16_t table = PRUNTR.UnionID, emp = PRUNTR.EmployeeID;
    double reg = 0, ovt = 0, prem = 0;
    UnionPaycheckRates(reg, ovt, prem);
    const UndKey key{unionNo, table, emp, PRUNTR.FringeID.clip(), PRUNTR.CertifiedCraft.clip(), reg, ovt,
                     premium_ ? prem : 0.0};
    auto [it, added] = lines_.try_emplace(key);
    UndLine& l = it->second;
    if (added) {
      l.unionNo = unionNo;
      l.table = table;
      l.employee = emp;
      l.fringe = PRUNTR.FringeID.clip();
      l.craft = PRUNTR.CertifiedCraft.clip();
      l.regRate = reg;
      l.ovtRate = ovt;
      l.premRate = prem;
      l.sortName = rt::pad(PRE.LastName.clip(), 20) + rt::pad(PRE.FirstName.clip(), 20) + rt::pad(PRE.Middle.clip(), 20);
      const std::string n = std::to_string(emp);
      l.idName = UnionNameWithNumber(PRE.FullName.clip(), n, premium_ ? 25 : 30);
      l.frIdDesc = UnionNameWithNumber(UnionFringeName(l.fringe), l.fringe, premium_ ? 15 : 20);
      l.ssn = PRE.SSN;
    }
    Decimal earnings;
    for (const PRDETAIL_Record& d : reads_.Lines()) {
      if (d.FRTable != table) continue;
      const Decimal re = d.RegEarnings.value(), oe = d.OvtEarnings.value(), pe = d.PremiumEarnings.value();
      if (re.isZero() && oe.isZero() && pe.isZero()) {
        l.regEarnings += d.Amount.value();
        earnings += d.Amount.value();
        l.regHours += d.RegHours.value();
        continue;
      }
      l.regEarnings += re;
      l.regHours += d.RegHours.value();
      if (premium_) {
        l.ovtEarnings += oe;
        l.premEarnings += pe;
        l.ovtHours += d.OvtHours.value();
        l.premHours += d.PremiumHours.value();
      } else {
        l.ovtEarnings += oe + pe;
        l.ovtHours += d.OvtHours.value() + d.PremiumHours.value();
      }
      earnings += re + oe + pe;
    }
    l.amount += PRUNTR.Amount.value();
    UndTrans t;
    t.trans = PRUNTR.TransID;
    t.regHours = PRUNTR.RegularHours.value();
    if (premium_) {
      t.ovtHours = PRUNTR.OvertimeHours.value();
      t.premHours = PRUNTR.PremiumHours.value();
    } else {
      t.ovtHours = PRUNTR.OvertimeHours.value() + PRUNTR.PremiumHours.value();
    }
    t.earnings = earnings;
    tqByEmployee_[{table, emp}].push_back(t);
    tqByTable_[table].push_back(t);
  }

  // ---- printing

  report::Report* r_ = nullptr;
  UndTotals fringe_, employee_, table_, union_, grand_;
  const UndLine* prev_ = nullptr;

  std::string band(const char* name) const { return premium_ ? std::string("Premium") + name : std::string(name); }
  void heading() {
    r_->print(band(byEmployee_ ? "PageHeader" : "PageHeaderByFringe"));
  }
  void unionLine(std::uint16_t u) {
    db::clear(PRUH.file());
    PRUH.UnionID = u;
    const std::string name = db::get(PRUH.KEYUNIONID) ? "Union: " + std::to_string(u) + " " + PRUH.Description.clip()
                                                      : "Union: " + std::to_string(u) + " Not Found";
    r_->setValue("UnionName", name);
    exportLines.push_back(name);
  }
  void tableHeader(std::uint16_t t) {
    db::clear(PRUT.file());
    PRUT.TableID = t;
    const std::string name = db::get(PRUT.KEYTABLEID) ? "Table: " + std::to_string(t) + " " + PRUT.Description.clip()
                                                      : "Table: " + std::to_string(t) + " Not Found";
    r_->setValue("TableName", name);
    r_->print("TableHeader");
    exportLines.push_back(name);
    heading();
  }

  void totalBand(const char* name, const std::string& labelUse, const std::string& label, const char* prefix,
                 const UndTotals& t) {
    if (!labelUse.empty()) r_->setValue(labelUse, label);
    const std::string p = prefix;
    r_->setValue(p + "RegHours", t.regHours);
    r_->setValue(p + "OvtHours", t.ovtHours);
    r_->setValue(p + "PremHours", t.premHours);
    r_->setValue(p + "Earnings", t.earnings);
    r_->setValue(p + "Contribution", t.contribution);
    r_->print(band(name));
    std::string l = "\t\t" + label + "\t\t\t" + UnionAmount(t.regHours) + "\t\t\t" + UnionAmount(t.ovtHours);
    if (premium_) l += "\t\t\t" + UnionAmount(t.premHours);
    exportLines.push_back(l + "\t\t" + UnionAmount(t.earnings) + "\t" + UnionAmount(t.contribution));
    heading();
  }

  void fringeTotal() {
    db::clear(PRF.file());
    PRF.FringeID = static_cast<std::uint32_t>(UnionTextNumber(prev_->fringe));
    const std::string label = db::get(PRF.KEYFRINGEID) ? PRF.Description.clip() + " Totals:" : "Fringe Totals:";
    totalBand("FringeTotal", "FringeName", label, "Fringe", fringe_);
    fringe_ = UndTotals();
  }

  // Adds the hours and earnings of the transactions, each paycheck once.
  static UndTotals paychecks(const std::vector<UndTrans>& list) {
    UndTotals t;
    std::set<std::uint32_t> seen;
    for (const UndTrans& q : list) {
      if (!seen.insert(q.trans).second) continue;
      t.regHours += q.regHours;
      t.ovtHours += q.ovtHours;
      t.premHours += q.premHours;
      t.earnings += q.earnings;
    }
    return t;
  }

  void employeeTotal() {
    const UndTotals t = paychecks(tqByEmployee_[{prev_->table, prev_->employee}]);
    employee_.addHours(t);
    table_.addHours(t);
    union_.addHours(t);
    grand_.addHours(t);
    totalBand("EmployeeTotal", "EmployeeTotalString", "Employee (" + std::to_string(prev_->employee) + ") Totals:",
              "Employee", employee_);
    employee_ = UndTotals();
  }

  // The table's totals; next: the table whose header follows (0: none, the union ends or the report).
  void tableTotal(const UndLine* next) {
    if (!byEmployee_) {
      const UndTotals t = paychecks(tqByTable_[prev_->table]);
      table_.addHours(t);
      union_.addHours(t);
      grand_.addHours(t);
    }
    totalBand("TableTotal", "TableTotalString", "Table " + std::to_string(prev_->table) + " Totals:", "Table", table_);
    table_ = UndTotals();
    if (next) {
      r_->print("Space");
      exportLines.emplace_back();
      heading();
      tableHeader(next->table);
    }
  }

  void unionTotal(const UndLine* next) {
    totalBand("UnionTotal", "UnionTotalString", "Union " + std::to_string(prev_->unionNo) + " Totals:", "Union", union_);
    union_ = UndTotals();
    r_->setValue("UnionName", std::string());
    r_->print("PageBreak");
    exportLines.emplace_back();
    exportLines.emplace_back();
    if (!next) return;
    exportLines.emplace_back();
    exportLines.emplace_back();
    unionLine(next->unionNo);
    heading();
    tableHeader(next->table);
  }

  void print(report::Report& r) {
    r_ = &r;
    std::vector<const UndLine*> order;
    for (const auto& [key, l] : lines_) order.push_back(&l);
    auto empKey = [this](const UndLine* l) { return byName_ ? l->sortName : std::string(); };
    std::stable_sort(order.begin(), order.end(), [&](const UndLine* a, const UndLine* b) {
      if (a->unionNo != b->unionNo) return a->unionNo < b->unionNo;
      if (a->table != b->table) return a->table < b->table;
      const auto ea = std::make_tuple(empKey(a), a->employee), eb = std::make_tuple(empKey(b), b->employee);
      const auto fa = std::make_tuple(a->fringe, a->craft), fb = std::make_tuple(b->fringe, b->craft);
      if (byEmployee_) {
        if (ea != eb) return ea < eb;
        if (fa != fb) return fa < fb;
      } else {
        if (fa != fb) return fa < fb;
        if (ea != eb) return ea < eb;
      }
      if (a->regRate != b->regRate) return a->regRate < b->regRate;
      if (a->ovtRate != b->ovtRate) return a->ovtRate < b->ovtRate;
      return premium_ && a->premRate < b->premRate;
    });
    bool blankLine = false;
    for (std::size_t i = 0; i < order.size(); ++i) {
      const UndLine& e = *order[i];
      bool showName = true, showFringe = true, showCraft = true;
      if (i == 0) {
        unionLine(e.unionNo);
        heading();
        tableHeader(e.table);
      } else if (byEmployee_) {
        if (e.unionNo != prev_->unionNo) {
          fringeTotal();
          employeeTotal();
          tableTotal(nullptr);
          unionTotal(&e);
        } else if (e.table != prev_->table) {
          fringeTotal();
          employeeTotal();
          tableTotal(&e);
        } else if (e.employee == prev_->employee) {
          showName = false;
          if (e.fringe != prev_->fringe) {
            fringeTotal();
          } else {
            showFringe = false;
            if (e.craft == prev_->craft) showCraft = false;
          }
        } else {
          fringeTotal();
          employeeTotal();
          blankLine = true;
        }
      } else {
        if (e.unionNo != prev_->unionNo) {
          fringeTotal();
          tableTotal(nullptr);
          unionTotal(&e);
        } else if (e.table != prev_->table) {
          fringeTotal();
          tableTotal(&e);
        } else if (e.fringe != prev_->fringe) {
          fringeTotal();
        } else {
          showFringe = false;
          if (e.craft == prev_->craft) showCraft = false;
          if (e.employee == prev_->employee)
            showName = false;
          else
            blankLine = true;
        }
      }
      const Decimal total = e.regEarnings + e.ovtEarnings + e.premEarnings;
      if (blankLine) {
        r.print("Space");
        exportLines.emplace_back();
        blankLine = false;
      }
      detail(e, total, showName, showFringe, showCraft);
      fringe_.regHours += e.regHours;
      fringe_.ovtHours += e.ovtHours;
      fringe_.premHours += e.premHours;
      fringe_.earnings += total;
      for (UndTotals* t : {&fringe_, &employee_, &table_, &union_, &grand_}) t->contribution += e.amount;
      prev_ = &e;
    }
    if (prev_) {
      fringeTotal();
      if (byEmployee_) employeeTotal();
      tableTotal(nullptr);
      unionTotal(nullptr);
      totalBand("GrandTotals", "", "Grand Totals:", "Grand", grand_);
    }
  }

  void detail(const UndLine& e, const Decimal& total, bool showName, bool showFringe, bool showCraft) {
    report::Report& r = *r_;
    const std::string name = showName ? e.idName : std::string();
    const std::string ssn = showName && e.ssn != 0 ? UnionSsn(e.ssn) : std::string();
    const std::string fringe = showFringe ? e.frIdDesc : std::string();
    const std::string craft = showCraft ? e.craft : std::string();
    r.setValue("FRQ:IDName", name);
    r.setValue("FRQ:SSN", ssn);
    r.setValue("FRQ:FrIDDesc", fringe);
    r.setValue("FRQ:CertifiedID", craft);
    r.setValue("FRQ:RegularRate", e.regRate);
    r.setValue("FRQ:RegularHours", e.regHours);
    r.setValue("FRQ:RegEarnings", e.regEarnings);
    r.setValue("FRQ:OvertimeRate", e.ovtRate);
    r.setValue("FRQ:OvertimeHours", e.ovtHours);
    r.setValue("FRQ:OvtEarnings", e.ovtEarnings);
    r.setValue("FRQ:PremiumRate", e.premRate);
    r.setValue("FRQ:PremiumHours", e.premHours);
    r.setValue("FRQ:PremEarnings", e.premEarnings);
    r.setValue("TotalEarnings", total);
    r.setValue("FRQ:Amount", e.amount);
    r.print(band(byEmployee_ ? "Detail" : "DetailByFringe"));
    const std::string exportSsn = UnionSsn(showName ? e.ssn : 0);
    std::string l = byEmployee_ ? name + "\t" + exportSsn + "\t" + fringe + "\t" + craft
                                : fringe + "\t" + craft + "\t" + name + "\t" + exportSsn;
    l += "\t" + UnionRateText(e.regRate) + "\t" + UnionAmount(e.regHours) + "\t" + UnionAmount(e.regEarnings);
    l += "\t" + UnionRateText(e.ovtRate) + "\t" + UnionAmount(e.ovtHours) + "\t" + UnionAmount(e.ovtEarnings);
    if (premium_)
      l += "\t" + UnionRateText(e.premRate) + "\t" + UnionAmount(e.premHours) + "\t" + UnionAmount(e.premEarnings);
    exportLines.push_back(l + "\t" + UnionAmount(total) + "\t" + UnionAmount(e.amount));
    heading();
  }
};

}  // namespace
}  // namespace cvnpr

void PrintPRUnionReport() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  (void)cvnprunrpt_month_reports();
  cvnpr::RunUnionReport([](fw::ReportOutput& out, unsigned long id) {
    cvnpr::UnionDetailRun run(out, id);
    run.Run();
  });
}

void PRINTPRUNIONSERVER() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  // the setting named by REPORTFILTER decides between the summary and the detail report
  const unsigned long id = cvnpr::UnionSettingId();
  fw::access(PRLIM.file()).Open();
  db::clear(PRLIM.file());
  PRLIM.LimitID = static_cast<std::uint32_t>(id);
  if (!db::get(PRLIM.KEYLIMITID)) db::clear(PRLIM.file());
  const bool summary = PRLIM.ReportType.clip() == "S";
  fw::access(PRLIM.file()).Close();
  EMAILME = 0;
  cvnpr::GeneratePdfFlag = 0;
  if (summary) {
    PDFFILENAME = rt::joinPath(DATAPATH.clip(), "Union Summary Report.pdf");
    PrintPRUnionSummary();
  } else {
    PDFFILENAME = rt::joinPath(DATAPATH.clip(), "Union Report.pdf");
    PrintPRUnionReport();
  }
}
