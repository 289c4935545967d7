// The union transaction listing ("Union File Transaction Edit Listing", PrintPRUnTran): every union
// transaction of the setting's selection under a header line of its paycheck; and the fringe benefit
// listing ("Union Fringe Listing", PrintPRFringe): the wage tables with their fringe lines, after the
// job fringe tables of deleted jobs have been removed.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "cvnpr/frame/user_rights.h"
#include "cvnpr/union/union_report_work.h"
#include "cvnpr/union/union_reports.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/report/engine.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"

CVN_USE_REPORT_TEMPLATES(cvnprunrpt_listing);

namespace cvnpr {
namespace {

using rt::Decimal;

std::string unlTen(const Decimal& d) { return rt::trim(rt::format(d, "@n-10.2")); }

// ---- the union transaction listing ---------------------------------------------------------------

class UnionTransListRun : public UnionReportRun {
 public:
  UnionTransListRun(fw::ReportOutput& out, unsigned long id)
      : UnionReportRun({.procedure = "PrintPRUnTran",
                        .templateFile = "cvnpr$cvnprunrpt",
                        .label = "UNIONTRANS$REPORT",
                        .view = &PRLIM.file(),
                        .viewName = "PRLimits",
                        .files = {&LL.file(), &PRC.file(), &PRE.file(), &PRF.file(), &PRUH.file(), &SYS.file(),
                                  &PRUNTR.file(), &PRUT.file(), &PRTR.file()},
                        .progressTitlePreview = "Calculating Totals"},
                       out, id, rt::joinPath(DATAPATH.clip(), "Union Transaction Edit Listing.pdf"), &PRUNTR.file()) {}

  void PrintSetting(report::Report& r) override {
    s_ = PRLIM.record();
    PDFFILENAME = rt::joinPath(DATAPATH.clip(), "Union Transaction Edit Listing.pdf");
    if (s_.Orientation.clip() == "L") Landscape(r, {"PageHeader", "PremiumPageHeader"});
    db::clear(SYS.file());
    db::set(SYS.file());
    if (!db::next(SYS.file())) db::clear(SYS.file());
    premium_ = SYS.TrackPremium == 1;
    std::vector<std::string> head = {COMPANYNAME.clip(), "Union File Transaction Edit Listing", ""};
    if (premium_) {
      head.push_back("\t\t\t\tRegular\t\tOvertime\t\tPremium");
      head.push_back("Union Name\tTable Name\tFringe Name\tCraft\tHours\tRate\tHours\tRate\tHours\tRate\tTotal Hours\tUnion "
                     "Dues\tGross");
    } else {
      head.push_back("\t\t\t\tRegular\t\tOvertime");
      head.push_back("Union Name\tTable Name\tFringe Name\tCraft\tHours\tRate\tHours\tRate\tTotal Hours\tUnion Dues\tGross");
    }
    StartExport(head);
    SetParameters(r, parameters());
    walk(r);
  }

 private:
  PRLIMITS_Record s_{};
  bool premium_ = false;

  std::vector<std::string> parameters() const {
    std::vector<std::string> l = {"Payroll > Unions > Edit / List Union Transactions",
                                  "Report Title: " + s_.ReportTitle.clip()};
    if (s_.SelectedEmployees == 1)
      l.push_back("Employees: " + std::to_string(s_.EmployeeFrom) + " TO " + std::to_string(s_.EmployeeTo));
    if (s_.SelectedFP == 1) l.push_back("Tables: " + std::to_string(s_.FPFrom) + " TO " + std::to_string(s_.FPTo));
    if (s_.SelectedRef == 1)
      l.push_back("Unions: " + s_.RefFrom.value().toString() + " TO " + s_.RefTo.value().toString());
    if (s_.SelectedDates == 1)
      l.push_back("Period End Dates: " + UnionDate(s_.DateFrom) + " TO " + UnionDate(s_.DateTo));
    if (s_.SelectedEmployees == 2) l.push_back(UnionEmployeeListLine(s_.LimitID));
    if (s_.SelectedRef == 2) l.push_back(UnionUnionListLine(s_.LimitID));
    return l;
  }

  void walk(report::Report& r) {
    const bool dates = s_.SelectedDates != 0, employees = s_.SelectedEmployees == 1;
    db::clear(PRUNTR.file());
    bool positioned = false;
    if (dates) {
      // every posting date: a transaction posted long after its period (or added without a posting
      // date) is still listed; the period end dates select the rows
      PRUNTR.PostingDate = 0;
      positioned = db::set(PRUNTR.KEYDATE, PRUNTR.KEYDATE);
    } else if (employees) {
      PRUNTR.EmployeeID = s_.EmployeeFrom;
      positioned = db::set(PRUNTR.KEYEMPLOYEEID, PRUNTR.KEYEMPLOYEEID);
    } else {
      positioned = db::set(PRUNTR.KEYTRANSUNIONFRINGE);
    }
    if (!positioned) return;
    long prevTrans = 0, prevEmp = 0, prevEnd = 0;
    bool first = true;
    const std::string heading = premium_ ? "PremiumPageHeader" : "PageHeader";
    while (db::next(PRUNTR.file())) {
      if (!dates && employees && PRUNTR.EmployeeID > s_.EmployeeTo) break;
      if (s_.SelectedEmployees == 2 && !UnionListHas(s_.LimitID, "EmployeeID", PRUNTR.EmployeeID)) continue;
      // a missing paycheck or table reads as a blank row
      db::clear(PRTR.file());
      PRTR.TransID = PRUNTR.TransID;
      if (!db::get(PRTR.KEYTRANSID)) db::clear(PRTR.file());
      db::clear(PRE.file());
      PRE.EmployeeID = PRUNTR.EmployeeID;
      if (!db::get(PRE.KEYEMPLOYEEID)) PRE.FullName = "Not Found";
      db::clear(PRUT.file());
      PRUT.TableID = PRUNTR.UnionID;
      if (!db::get(PRUT.KEYTABLEID)) db::clear(PRUT.file());
      const unsigned long unionNo = UnionTextNumber(PRUT.UnionID.clip());
      const Decimal u(unionNo);
      if (s_.SelectedRef == 1 && (u < s_.RefFrom.value() || u > s_.RefTo.value())) continue;
      if (s_.SelectedRef == 2 && !UnionListHas(s_.LimitID, "UnionID", unionNo)) continue;
      if (s_.SelectedFP == 1 && (PRUNTR.UnionID < s_.FPFrom || PRUNTR.UnionID > s_.FPTo)) continue;
      if (employees && (PRUNTR.EmployeeID < s_.EmployeeFrom || PRUNTR.EmployeeID > s_.EmployeeTo)) continue;
      if (s_.SelectedDates == 1 &&
          (long(PRTR.PeriodEndDate) < long(s_.DateFrom) || long(PRTR.PeriodEndDate) > long(s_.DateTo)))
        continue;
      db::clear(PRUH.file());
      PRUH.UnionID = static_cast<std::uint16_t>(unionNo);
      if (!db::get(PRUH.KEYUNIONID)) db::clear(PRUH.file());
      const std::string fringeName = UnionFringeName(PRUNTR.FringeID.clip());

      if (long(PRUNTR.TransID) != prevTrans || long(PRUNTR.EmployeeID) != prevEmp ||
          long(PRTR.PeriodEndDate) != prevEnd) {
        const std::string header = "Reference: " + std::to_string(long(PRUNTR.TransID)) + "      Employee: " +
                                   rt::trim(PRE.FullName.clip()) + " (" + std::to_string(PRUNTR.EmployeeID) +
                                   ")      Period End: " + UnionDate(PRTR.PeriodEndDate);
        if (!first) {
          r.print("Space");
          exportLines.emplace_back();
          r.print(heading);
        }
        r.setValue("HeaderString", header);
        r.print("Header");
        exportLines.push_back(rt::clip(header));
        r.print(heading);
        first = false;
      }
      Decimal reg = PRUNTR.RegularHours.value(), ovt = PRUNTR.OvertimeHours.value(), prem = PRUNTR.PremiumHours.value();
      if (!premium_) {
        ovt += prem;
        prem = Decimal();
      }
      const std::string unionCol = UnionNameWithNumber(PRUH.Description.clip(), std::to_string(PRUH.UnionID), premium_ ? 25 : 30);
      const std::string fringeCol =
          UnionNameWithNumber(fringeName, PRUNTR.FringeID.clip(), premium_ ? 20 : 27);
      const std::string tableCol = UnionNameWithNumber(PRUT.Description.clip(), std::to_string(PRUNTR.UnionID), 25);
      double regRate = 0, ovtRate = 0, premRate = 0;
      UnionPaycheckRates(regRate, ovtRate, premRate);
      const Decimal total = reg + ovt + prem;
      const Decimal gross = PRTR.BatchID.clip() == "RQ8 v12.3" ? PRTR.GrossPay.value()
                                                                : PRTR.GrossPay.value() + PRTR.NonTaxPay.value();
      r.setValue("UnIDDesc", unionCol);
      r.setValue("TbIDDesc", tableCol);
      r.setValue("FrIDDesc", fringeCol);
      r.setValue("PRUNTR:CertifiedCraft", PRUNTR.CertifiedCraft.clip());
      r.setValue("PRUNTR:RegularHours", reg);
      r.setValue("PRUNTR:OvertimeHours", ovt);
      r.setValue("PRUNTR:PremiumHours", prem);
      r.setValue("RegularRate", regRate);
      r.setValue("OvertimeRate", ovtRate);
      r.setValue("PremiumRate", premRate);
      r.setValue("TotHours", total);
      r.setValue("PRUNTR:Amount", PRUNTR.Amount.value());
      r.setValue("Gross", gross);
      r.print(premium_ ? "PremiumDetail" : "Detail");
      std::string l = unionCol + "\t" + tableCol + "\t" + fringeCol + "\t" + PRUNTR.CertifiedCraft.clip() + "\t" +
                      unlTen(reg) + "\t" + UnionRateText(regRate) + "\t" + unlTen(ovt) + "\t" + UnionRateText(ovtRate);
      if (premium_) l += "\t" + unlTen(prem) + "\t" + UnionRateText(premRate);
      exportLines.push_back(l + "\t" + UnionAmount(total) + "\t" + UnionAmount(PRUNTR.Amount.value()) + "\t" +
                            UnionAmount(gross));
      prevTrans = long(PRUNTR.TransID);
      prevEmp = PRUNTR.EmployeeID;
      prevEnd = long(PRTR.PeriodEndDate);
    }
  }
};

// ---- the fringe benefit listing --------------------------------------------------------------------

struct UnlFringeEntry {
  unsigned long id = 0;
  std::string type, description, rate, paidBy;
};

std::string unlFringeType(const std::string& t) {
  if (t == "W") return "Hrs Worked";
  if (t == "H") return "Hrs Paid";
  if (t == "F") return "Flat Amt";
  if (t == "P") return "% of Gross";
  return "";
}

class UnionFringeListRun : public UnionReportRun {
 public:
  UnionFringeListRun(fw::ReportOutput& out, unsigned long id)
      : UnionReportRun({.procedure = "PrintPRFringe",
                        .templateFile = "cvnpr$cvnprunrpt",
                        .label = "UNIONFRINGE$REPORT",
                        .view = &PRLIM.file(),
                        .viewName = "PRLimits",
                        .files = {&JCH.file(), &LL.file(), &PRF.file(), &PRUD.file(), &PRUT.file()}},
                       out, id, rt::joinPath(DATAPATH.clip(), "Union Fringe Listing.pdf"), &PRUT.file(), 0) {
    exportParametersTitle = "Key:  NT --  No Tax          Hrs  --  Hours          Amt  --  Amount";
  }

  void PrintSetting(report::Report& r) override {
    s_ = PRLIM.record();
    PDFFILENAME = rt::joinPath(DATAPATH.clip(), "Union Fringe Listing.pdf");
    StartExport({COMPANYNAME.clip(), "Union Fringe Listing", "", "Union Information\t\tFringe Information",
                 "Table #\tTable Name\tID\tName\tType\tRate\tPaid By"});
    exportParameters.clear();
    removeOrphans();
    list(r);
  }

 private:
  PRLIMITS_Record s_{};

  // Job fringe tables whose job is gone are removed (their fringe lines stay).
  void removeOrphans() {
    std::vector<std::uint16_t> gone;
    db::clear(PRUT.file());
    if (db::set(PRUT.KEYTABLEID))
      while (db::next(PRUT.file())) {
        if (PRUT.JobID.clip().empty()) continue;
        db::clear(JCH.file());
        JCH.JobID = PRUT.JobID.clip();
        // only a job that is surely gone: a failed read of the job file removes nothing
        if (!db::get(JCH.KEYJOBID) && rt::errorCode() == rt::err::RecordNotFound) gone.push_back(std::uint16_t(PRUT.TableID));
      }
    if (gone.empty()) return;
    const bool inTransaction = db::beginTransaction({&PRUT.file()}, 5);
    for (std::uint16_t t : gone) {
      db::clear(PRUT.file());
      PRUT.TableID = t;
      if (db::get(PRUT.KEYTABLEID)) db::del(PRUT.file());
    }
    if (inTransaction) db::commit();
  }

  bool wanted() {
    const std::string job = PRUT.JobID.clip();
    if (!job.empty()) {
      if (s_.IncludeOther == 0) return false;
      if (s_.SelectedJobs == 1 && (rt::pad(job, 10) < rt::pad(s_.JobFrom.clip(), 10) ||
                                   rt::pad(job, 10) > rt::pad(s_.JobTo.clip(), 10)))
        return false;
      if (s_.SelectedJobs == 2 && !UnionListHasText(s_.LimitID, "JobID", job)) return false;
      return true;
    }
    const unsigned long u = UnionTextNumber(PRUT.UnionID.clip());
    if (s_.SelectedRef == 1 && (Decimal(u) < s_.RefFrom.value() || Decimal(u) > s_.RefTo.value())) return false;
    if (s_.SelectedRef == 2 && !UnionListHas(s_.LimitID, "UnionID", u)) return false;
    if (s_.SelectedFP != 0 && (PRUT.TableID < s_.FPFrom || PRUT.TableID > s_.FPTo)) return false;
    return true;
  }

  void list(report::Report& r) {
    std::vector<PRUNTABL_Record> tables;
    db::clear(PRUT.file());
    if (db::set(PRUT.KEYTABLEID))
      while (db::next(PRUT.file()))
        if (wanted()) tables.push_back(PRUT.record());
    bool first = true;
    for (const PRUNTABL_Record& t : tables) {
      std::vector<UnlFringeEntry> entries;
      db::clear(PRUD.file());
      PRUD.TableID = t.TableID;
      if (db::set(PRUD.KEYTABLEID, PRUD.KEYTABLEID))
        while (db::next(PRUD.file()) && PRUD.TableID == t.TableID) {
          UnlFringeEntry e;
          e.id = PRUD.FringeID;
          db::clear(PRF.file());
          PRF.FringeID = PRUD.FringeID;
          if (!db::get(PRF.KEYFRINGEID)) db::clear(PRF.file());
          e.description = PRF.Description.clip();
          const std::string type = PRUD.Type.clip();
          e.type = unlFringeType(type);
          char buf[64];
          if (type == "P")
            std::snprintf(buf, sizeof buf, "%7.3f%%", double(PRUD.Rate));
          else
            std::snprintf(buf, sizeof buf, "%7.3f ", double(PRUD.Rate));
          e.rate = buf;
          e.paidBy = PRUD.PaidBy.clip() + (PRUD.Taxable == 0 ? "(NT)" : "");
          entries.push_back(e);
        }
      std::stable_sort(entries.begin(), entries.end(),
                       [](const UnlFringeEntry& a, const UnlFringeEntry& b) { return a.id < b.id; });
      if (!entries.empty()) {
        const std::size_t rows = (entries.size() + 1) / 2;
        if (!first) {
          r.print("BlankLine");
          exportLines.emplace_back();
        }
        r.setValue("PRUT:TableID", static_cast<long long>(t.TableID));
        r.setValue("PRUT:Description", t.Description.clip());
        r.print("Unions");
        exportLines.push_back(std::to_string(t.TableID) + "\t" + t.Description.clip());
        for (std::size_t row = 0; row < rows; ++row) {
          for (std::size_t k : {row, row + rows}) {
            if (k >= entries.size()) continue;
            const UnlFringeEntry& e = entries[k];
            r.setValue("FringeID", static_cast<long long>(e.id));
            r.setValue("FringeDescription", e.description);
            r.setValue("FringeType", e.type);
            r.setValue("FringeRate", e.rate);
            r.setValue("PaidByTax", e.paidBy);
            r.print("Fringes");
            exportLines.push_back("\t\t" + std::to_string(e.id) + "\t" + e.description + "\t" + e.type + "\t" +
                                  rt::clip(e.rate) + "\t" + e.paidBy);
          }
          if (row + 1 < rows) r.print("Space");
        }
        r.print("BlankLine");
        exportLines.emplace_back();
      }
      first = false;
    }
  }
};

}  // namespace
}  // namespace cvnpr

void PrintPRUnTran() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  (void)cvnprunrpt_listing_reports();
  cvnpr::RunUnionReport([](fw::ReportOutput& out, unsigned long id) {
    cvnpr::UnionTransListRun run(out, id);
    run.Run();
  });
}

void PrintPRFringe() {
  // The listing shows the fringe rates and removes the tables of deleted jobs.
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  (void)cvnprunrpt_listing_reports();
  cvnpr::RunUnionReport([](fw::ReportOutput& out, unsigned long id) {
    cvnpr::UnionFringeListRun run(out, id);
    run.Run();
  });
}
