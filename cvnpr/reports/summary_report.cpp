// The payroll summary report (PrintBKWEarnings): for each active employee of the selection, the hours
// of the pay periods ending in the setting's date range by class (regular, overtime, swing, swing
// overtime, vacation, holiday, special) and the deductions numbered 1 to 10, from the posted paychecks
// and the timesheets not posted yet; totals and the setting's notes.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "cvnpr/frame/report_kit.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/reports/reports.h"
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

CVN_USE_REPORT_TEMPLATES(cvnpred_summary);

namespace cvnpr {

int SummaryHourClass(double rate, double regular, double overtime) {
  auto near = [](double a, double b) { return std::fabs(a - b) <= 0.01 + 1e-9; };
  if (near(rate, regular)) return 0;
  if (near(rate, overtime)) return 1;
  if (near(rate, regular * 1.05)) return 2;
  if (near(rate, regular * 1.575)) return 3;
  return 6;
}

namespace summary {

using rt::Decimal;

// hours: 0 regular, 1 overtime, 2 swing, 3 swing overtime, 4 vacation, 5 holiday, 6 special, 7 total
struct Row {
  std::uint16_t id = 0;
  std::string name, sortName;
  bool hourly = false;
  Decimal hours[8], ded[10];
};

std::string n10(const Decimal& d) { return rt::trim(rt::format(d, "@n-10.2")); }

class SummaryReport : public fw::SettingReportRun {
 public:
  SummaryReport(fw::ReportOutput& out, unsigned long id)
      : SettingReportRun({.procedure = "PrintBKWEarnings",
                          .templateFile = "cvnpr$cvnpred",
                          .label = "P209$REPORT",
                          .view = &PRLIM.file(),
                          .viewName = "PRLimits",
                          .files = {&LL.file(), &PRD.file(), &PRDET.file(), &SYS.file(), &PRTR.file(), &PRE.file(),
                                    &PRTRD.file(), &PRTH.file(), &PRTD.file(), &PRED.file()}},
                         out, "LimitID", id, rt::joinPath(DATAPATH.clip(), "Payroll Summary.pdf")) {}

  void OpenReport(report::Report& r) override {
    r.setValue("REPORTRUNDATE", static_cast<long long>(rt::today()));
    r.setValue("REPORTRUNTIME", static_cast<long long>(rt::clock()));
    r.setValue("COMPANYNAME", COMPANYNAME.clip());
    r.setValue("REPORTFOOTERMESSAGE", REPORTFOOTERMESSAGE.clip());
    for (int k = 1; k <= 4; ++k) r.setValue("LIMIT" + std::to_string(k), std::string());
  }

  void PrintSetting(report::Report& r) override;

 private:
  report::Report* r_ = nullptr;
  std::string vacationAccount_, pensionAccount_;

  void classify(Row& row, const std::string& type, const std::string& account, const Decimal hours[3],
                const double rates[3]) {
    const Decimal all = hours[0] + hours[1] + hours[2];
    if (type == "G/L Account" && account == vacationAccount_) row.hours[4] += all;
    else if (type == "G/L Account" && account == pensionAccount_) row.hours[5] += all;
    else
      for (int k = 0; k < 3; ++k)
        if (!hours[k].isZero()) row.hours[SummaryHourClass(rates[k], double(PRE.RegularRate), double(PRE.OvertimeRate))] += hours[k];
    row.hours[7] += all;
  }
};

void SummaryReport::PrintSetting(report::Report& r) {
  r_ = &r;
  PDFFILENAME = rt::joinPath(DATAPATH.clip(), "Payroll Summary.pdf");
  EMAILME = 0;
  GeneratePdfFlag = 0;
  Output().generatePdf = 0;
  EXPORTME = 0;
  const std::string limit1 = "Pay Period Ending: " + rt::trim(rt::format(long(PRLIM.DateTo), "@d1b"));
  const std::string limit2 = "Payroll Paid: " + rt::trim(rt::format(long(PRLIM.CheckDateTo), "@d1b"));
  r.setValue("LIMIT1", limit1);
  r.setValue("LIMIT2", limit2);
  exportParameters = {limit1, limit2};
  const std::string notes = rt::clip(std::string(PRLIM.FieldList.view()) + std::string(PRLIM.Filename.view()) +
                                     std::string(PRLIM.W2Filename.view()) + std::string(PRLIM.Groups.view()));
  r.setValue("LOC:NOTES", notes);
  // Column n is headed by the abbreviation of deduction number n, so a heading always names the
  // amounts under it (a missing deduction leaves its heading blank).
  std::string names[10];
  for (int n = 1; n <= 10; ++n) {
    PRD.DedNumber = static_cast<std::uint16_t>(n);
    names[n - 1] = db::get(PRD.KEYDEDNUMBER) ? PRD.Abbreviation.clip() : std::string();
    r.setValue("DED" + std::to_string(n) + "NAME", names[n - 1]);
  }
  exportLines = {COMPANYNAME.clip(), "Payroll Summary Report", "", "\tHours:\t\t\t\t\t\t\t\t\tDeductions:"};
  std::string head = "Employee Name\tRegular\tOvertime\tSwing\tSwing OT\tVacation\tHoliday\tSpecial\tTotal\t";
  for (const std::string& n : names) head += "\t" + n;
  exportLines.push_back(head);
  db::clear(SYS.file());
  if (!(db::set(SYS.file()) && db::next(SYS.file()))) db::clear(SYS.file());
  vacationAccount_ = SYS.VacationPay.clip();
  pensionAccount_ = SYS.PensionPay.clip();
  // user-defined criteria
  std::vector<std::pair<unsigned long, std::string>> criteria;
  db::clear(LL.file());
  LL.LimitFile = "PRLimits";
  LL.LimitID = PRLIM.LimitID;
  LL.FieldName = "PREmpUD";
  if (db::set(LL.KEYLIMIT, LL.KEYLIMIT))
    while (db::next(LL.file()) && rt::upper(LL.LimitFile.clip()) == "PRLIMITS" && LL.LimitID == PRLIM.LimitID &&
           rt::upper(LL.FieldName.clip()) == "PREMPUD")
      criteria.emplace_back(+LL.NumericValue, LL.StringValue.clip());
  // the employees, in the chosen scan and range
  const bool byId = PRLIM.PrintOrder.clip() == "N";
  const int sel = PRLIM.SelectedEmployees;
  auto nameKey = [](bool suffix) {
    std::string k = rt::upper(rt::left(PRE.LastName.view(), 20) + rt::left(PRE.FirstName.view(), 20) +
                              rt::left(PRE.Middle.view(), 20));
    if (suffix) k += rt::upper(rt::left(PRE.Suffix.view(), 8));
    return k;
  };
  std::string high;
  PREMP_Record low{};
  if (sel == 1 && !byId) {
    PRE.EmployeeID = PRLIM.EmployeeTo;
    if (!db::get(PRE.KEYEMPLOYEEID)) db::clear(PRE.file());
    high = nameKey(true);
    PRE.EmployeeID = PRLIM.EmployeeFrom;
    if (!db::get(PRE.KEYEMPLOYEEID)) db::clear(PRE.file());
    low = PRE;
  }
  std::vector<std::uint16_t> ids;
  db::clear(PRE.file());
  if (sel == 1 && byId) PRE.EmployeeID = PRLIM.EmployeeFrom;
  if (sel == 1 && !byId) {
    PRE.LastName = low.LastName;
    PRE.FirstName = low.FirstName;
    PRE.Middle = low.Middle;
  }
  const db::Key& key = byId ? PRE.KEYEMPLOYEEID : PRE.KEYEMPLOYEENAME;
  if (db::set(key, key))
    while (db::next(PRE.file())) {
      if (sel == 1 && byId && PRE.EmployeeID > PRLIM.EmployeeTo) break;
      if (sel == 1 && !byId && nameKey(false) > high) break;
      ids.push_back(+PRE.EmployeeID);
    }
  std::vector<Row> rows;
  const long from = PRLIM.DateFrom, to = PRLIM.DateTo;
  for (std::uint16_t id : ids) {
    PRE.EmployeeID = id;
    if (!db::get(PRE.KEYEMPLOYEEID)) continue;
    if (sel == 2) {
      LL.LimitFile = "PRLimits";
      LL.LimitID = PRLIM.LimitID;
      LL.FieldName = "EmployeeID";
      LL.NumericValue = id;
      if (!db::get(LL.KEYNUMERIC)) continue;
    }
    bool pass = true;
    for (const auto& [n, text] : criteria)
      if (n >= 1 && n <= 15 &&
          rt::upper(rt::clip(PRE.file().fieldRef("UD" + std::to_string(n)).get().toString())) != rt::upper(rt::clip(text)))
        pass = false;
    if (!pass || PRE.Status == 0) continue;
    Row row;
    row.id = id;
    row.name = PRE.FullName.clip();
    row.sortName = PRE.PreferredName.blank()
                       ? rt::left(PRE.LastName.view(), 20) + rt::left(PRE.FirstName.view(), 20) +
                             rt::left(PRE.Middle.view(), 20) + rt::left(PRE.Suffix.view(), 8)
                       : rt::left(PRE.LastName.view(), 20) + rt::left(PRE.PreferredName.view(), 20);
    row.sortName = row.sortName.substr(0, 50);
    row.hourly = PRE.PayType.clip() == "Hourly";
    // paychecks
    std::vector<long> trans;
    db::clear(PRTR.file());
    PRTR.EmployeeID = id;
    if (db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID))
      while (db::next(PRTR.file()) && PRTR.EmployeeID == id) {
        const long end = PRTR.PeriodEndDate;
        if (end < from || end > to) continue;
        if (PRTR.FedWages.value().isZero() && !(PRTR.NetPay.value() < Decimal())) continue;
        trans.push_back(+PRTR.TransID);
      }
    for (long t : trans) {
      if (row.hourly) {
        db::clear(PRDET.file());
        PRDET.TransID = t;
        if (db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID))
          while (db::next(PRDET.file()) && long(PRDET.TransID) == t) {
            const Decimal h[3] = {PRDET.RegHours.value(), PRDET.OvtHours.value(), PRDET.PremiumHours.value()};
            const double rates[3] = {double(PRDET.RegRate), double(PRDET.OvtRate), double(PRDET.PremiumRate)};
            classify(row, PRDET.DetailType.clip(), PRDET.GLAccount.clip(), h, rates);
          }
      }
      db::clear(PRTRD.file());
      PRTRD.TransID = t;
      if (db::set(PRTRD.KEYTRANSID, PRTRD.KEYTRANSID))
        while (db::next(PRTRD.file()) && long(PRTRD.TransID) == t)
          if (PRTRD.DedNumber >= 1 && PRTRD.DedNumber <= 10) row.ded[PRTRD.DedNumber - 1] += PRTRD.Amount.value();
    }
    // timesheets not posted yet
    std::vector<std::uint32_t> sheets;
    db::clear(PRTH.file());
    PRTH.EmployeeID = id;
    if (db::set(PRTH.KEYEMPLOYEEID, PRTH.KEYEMPLOYEEID))
      while (db::next(PRTH.file()) && PRTH.EmployeeID == id)
        if (long(PRTH.EndDate) >= from && long(PRTH.EndDate) <= to) sheets.push_back(+PRTH.TimesheetID);
    for (std::uint32_t sheet : sheets) {
      db::clear(PRTD.file());
      PRTD.TimesheetID = static_cast<std::int32_t>(sheet);
      if (db::set(PRTD.KEYTIMESHEETID, PRTD.KEYTIMESHEETID))
        while (db::next(PRTD.file()) && static_cast<std::uint32_t>(PRTD.TimesheetID) == sheet) {
          if (PRTD.RecordType == 1 && row.hourly) {
            const Decimal h[3] = {PRTD.RegHours.value(), PRTD.OvtHours.value(), PRTD.PremiumHours.value()};
            const double rates[3] = {double(PRTD.RegRate), double(PRTD.OvtRate), double(PRTD.PremiumRate)};
            classify(row, PRTD.DetailType.clip(), PRTD.GLAccount.clip(), h, rates);
          } else if (PRTD.RecordType == 5 && PRTD.DedNumber >= 1 && PRTD.DedNumber <= 10) {
            row.ded[PRTD.DedNumber - 1] += PRTD.Amount.value();
          }
        }
      db::clear(PRED.file());
      PRED.EmployeeID = id;
      if (db::set(PRED.KEYEMPLOYEEID, PRED.KEYEMPLOYEEID))
        while (db::next(PRED.file()) && PRED.EmployeeID == id)
          if (PRED.DedNumber >= 1 && PRED.DedNumber <= 10)
            row.ded[PRED.DedNumber - 1] = Decimal::fromDouble(row.ded[PRED.DedNumber - 1].toDouble() + double(PRED.Rate), 2);
    }
    rows.push_back(std::move(row));
  }
  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.sortName < b.sortName; });
  Decimal tot[8], totDed[10];
  static const char* const hourUses[8] = {"EQREGHRS", "EQOVTHRS", "EQSWGHRS", "EQSWGOVTHRS",
                                          "EQVACHRS", "EQHOLHRS", "EQSPECIALHRS", "EQTOTALHRS"};
  static const char* const totUses[8] = {"TOTREGHRS", "TOTOVTHRS", "TOTSWGHRS", "TOTSWGOVTHRS",
                                         "TOTVACHRS", "TOTHOLHRS", "TOTSPECIALHRS", "TOTTOTALHRS"};
  for (const Row& row : rows) {
    r.setValue("EQEMPLOYEENAME", row.name);
    std::string line = row.name;
    for (int k = 0; k < 8; ++k) {
      r.setValue(hourUses[k], row.hours[k]);
      tot[k] += row.hours[k];
    }
    if (row.hourly)
      for (int k = 0; k < 8; ++k) line += "\t" + n10(row.hours[k]);
    else
      line += "\t(Salary)\t\t\t\t\t\t\t(Salary)";
    line += "\t";
    for (int k = 0; k < 10; ++k) {
      r.setValue("EQDED" + std::to_string(k + 1), row.ded[k]);
      totDed[k] += row.ded[k];
      line += "\t" + n10(row.ded[k]);
    }
    r.print(row.hourly ? "DETAIL" : "SALARY");
    exportLines.push_back(line);
  }
  std::string line = "Totals:";
  for (int k = 0; k < 8; ++k) {
    r.setValue(totUses[k], tot[k]);
    line += "\t" + n10(tot[k]);
  }
  line += "\t";
  for (int k = 0; k < 10; ++k) {
    r.setValue("TOTDED" + std::to_string(k + 1), totDed[k]);
    line += "\t" + n10(totDed[k]);
  }
  r.print("TOTALS");
  exportLines.push_back(line);
  if (!rt::trim(notes).empty()) {
    r.print("NOTES");
    exportLines.push_back("Notes:\t" + rt::trim(notes));
  }
}

}  // namespace summary
}  // namespace cvnpr

void PrintBKWEarnings() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  (void)cvnpred_summary_reports();
  cvnpr::UseReportKit();
  const unsigned long id = static_cast<unsigned long>(DECIMALVARIABLE.value().toInt());
  fw::ReportOutput out = cvnpr::ReportOutputFromGlobals();
  out.offerExport = true;
  cvnpr::summary::SummaryReport run(out, id);
  run.Run();
  cvnpr::StoreReportOutput(out);
}
