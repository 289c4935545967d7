// The commission report (PrintCommissionReport) and the saved settings of the commission family (list
// and form, the report kit configured): for each chosen employee the receivable invoices on which a
// commission is earned, with the amount available, paid through posted payroll, pending on timesheets
// not posted yet and remaining.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "cvnpr/employees/employees.h"
#include "cvnpr/exports.h"
#include "cvnpr/frame/report_kit.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/reports/reports.h"
#include "cvnpr/reports/settings_common.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/lookup.h"
#include "platform/framework/report_run.h"
#include "platform/framework/report_settings.h"
#include "platform/report/engine.h"
#include "platform/rt/datetime.h"
#include "platform/rt/files.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprcom_windows);
CVN_USE_REPORT_TEMPLATES(cvnprcom_report);
CVN_USE_REPORT_TEMPLATES(cvnprcom_profit);

namespace cvnpr {
namespace commission {

using rt::Decimal;

constexpr long kBarColour = 14155735;

struct Entry {
  std::uint32_t commissionId = 0, invoiceId = 0, invoiceIdB = 0, employee = 0;
  std::set<std::uint32_t> lines;   // the commission lines merged into the entry, each counted once
  std::string name, custId, custName, invoiceNo, jobId, sortName;
  long invoiceDate = 0;
  Decimal commissionable, amount, percent, paid, pending;
  Decimal remaining() const { return amount - (paid + pending); }
};

std::string n19(const Decimal& d) { return rt::trim(rt::format(d, "@n-19.2")); }

// The commissions of the setting's employees, gathered as both the commission and the profitability
// report read them: one entry per invoice and employee.
struct Gatherer {
  std::vector<Entry> entries_;
  std::map<std::tuple<bool, std::uint32_t, std::uint32_t>, std::size_t> index_;   // (posted, invoice, employee)
  void clear() { entries_.clear(), index_.clear(); }

  // The entry of the commission line in the ARIC buffer for the employee; created from the line, its
  // invoice and customer when there is none. A line whose invoice no longer exists is shown with a
  // blank invoice (never with the figures of another invoice). Null when the invoice lies outside the
  // invoice date range.
  Entry* entryOf() {
    const bool posted = ARIC.InvoicePosted == 1;
    const auto key = std::make_tuple(posted, std::uint32_t(ARIC.InvoiceID), std::uint32_t(PRE.EmployeeID));
    auto it = index_.find(key);
    Entry* e;
    if (it != index_.end()) {
      // made from this invoice already, which was then inside the date range
      e = &entries_[it->second];
    } else {
      long date = 0;
      std::uint32_t customer = 0;
      std::string number, job;
      if (posted) {
        ARI.InvoiceID = ARIC.InvoiceID;
        if (db::get(ARI.KEYINVOICEID)) date = ARI.InvoiceDate, customer = ARI.CustomerID, number = ARI.InvoiceNumber.clip(), job = ARI.JobID.clip();
      } else {
        ARIB.InvoiceID = ARIC.InvoiceID;
        if (db::get(ARIB.KEYINVOICEID)) date = ARIB.InvoiceDate, customer = ARIB.CustomerID, number = ARIB.InvoiceNumber.clip(), job = ARIB.JobID.clip();
      }
      if (PRLIM.SelectedDates && (date < long(PRLIM.DateFrom) || date > long(PRLIM.DateTo))) return nullptr;
      Entry n;
      n.commissionId = ARIC.CommissionID;
      (posted ? n.invoiceId : n.invoiceIdB) = ARIC.InvoiceID;
      n.employee = PRE.EmployeeID;
      n.name = (PRE.FullName.clip() + " (" + std::to_string(PRE.EmployeeID) + ")").substr(0, 30);
      n.custId = customer ? std::to_string(customer).substr(0, 5) : std::string();
      ARC.CustomerID = customer;
      n.custName = customer && db::get(ARC.KEYCUSTOMERID) ? ARC.CustomerName.clip() : std::string();
      n.invoiceNo = number;
      n.jobId = job;
      n.invoiceDate = date;
      n.sortName = std::string(PRE.LastName.view()) +
                   (PRE.PreferredName.blank() ? std::string(PRE.FirstName.view()) + std::string(PRE.Middle.view()) +
                                                    std::string(PRE.Suffix.view())
                                              : std::string(PRE.PreferredName.view()));
      n.percent = ARIC.CommissionPercent.value().round(2);
      index_[key] = entries_.size();
      entries_.push_back(std::move(n));
      e = &entries_.back();
    }
    // two commission lines on one invoice: the entry carries both lines' amounts, each line once
    if (e->lines.insert(+ARIC.CommissionID).second) {
      e->commissionable += ARIC.Commissionable.value();
      e->amount += ARIC.CommissionAmount.value();
    }
    return e;
  }

  void gather() {
    const std::uint32_t emp = PRE.EmployeeID;
    const bool payRange = PRLIM.SelectedCheckDates != 0;
    auto inPayRange = [&](long d) { return !payRange || (d >= long(PRLIM.CheckDateFrom) && d <= long(PRLIM.CheckDateTo)); };
    // pending: commission lines selected on the employee's timesheets not posted yet
    std::vector<std::uint32_t> sheets;
    db::clear(PRTH.file());
    PRTH.EmployeeID = static_cast<std::uint16_t>(emp);
    if (db::set(PRTH.KEYEMPLOYEEID, PRTH.KEYEMPLOYEEID))
      while (db::next(PRTH.file()) && PRTH.EmployeeID == emp)
        if (inPayRange(PRTH.EndDate)) sheets.push_back(+PRTH.TimesheetID);
    for (std::uint32_t sheet : sheets) {
      std::vector<ARINVC_Record> lines;
      db::clear(ARIC.file());
      ARIC.TimHdID = sheet;
      if (db::set(ARIC.KEYTIMHDID, ARIC.KEYTIMHDID))
        while (db::next(ARIC.file()) && ARIC.TimHdID == sheet) lines.push_back(ARIC);
      for (const ARINVC_Record& l : lines) {
        static_cast<ARINVC_Record&>(ARIC) = l;
        if (ARIC.AmountToPay.value().isZero()) continue;
        if (Entry* e = entryOf()) e->pending += l.AmountToPay.value();
      }
    }
    // paid: the commission payments of the employee's paychecks, by their detail lines
    std::vector<std::uint32_t> details;
    std::vector<long> trans;
    db::clear(PRTR.file());
    PRTR.EmployeeID = static_cast<std::uint16_t>(emp);
    if (db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID))
      while (db::next(PRTR.file()) && PRTR.EmployeeID == emp)
        if (inPayRange(PRTR.PeriodEndDate)) trans.push_back(+PRTR.TransID);
    for (long t : trans) {
      db::clear(PRDET.file());
      PRDET.TransID = t;
      if (db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID))
        while (db::next(PRDET.file()) && long(PRDET.TransID) == t) details.push_back(+PRDET.RecordID);
    }
    for (std::uint32_t d : details) {
      std::vector<ARINVCP_Record> pays;
      db::clear(ARICP.file());
      ARICP.PRDetailID = d;
      if (db::set(ARICP.KEYPRDETAILID, ARICP.KEYPRDETAILID))
        while (db::next(ARICP.file()) && ARICP.PRDetailID == d) pays.push_back(ARICP);
      for (const ARINVCP_Record& p : pays) {
        ARIC.CommissionID = p.CommissionID;
        if (!db::get(ARIC.KEYCOMMISSIONID)) continue;   // a payment of a removed commission line
        if (Entry* e = entryOf()) e->paid += p.Amount.value();
      }
    }
    // open: the employee's lines not paid; a line on an invoice already met joins its entry (its
    // amounts count there once), any other opens an entry of its own
    if (!payRange || PRLIM.IncludeOther) {
      std::vector<ARINVC_Record> lines;
      db::clear(ARIC.file());
      ARIC.EmployeeID = emp;
      if (db::set(ARIC.KEYEMPLOYEEID, ARIC.KEYEMPLOYEEID))
        while (db::next(ARIC.file()) && ARIC.EmployeeID == emp) lines.push_back(ARIC);
      for (const ARINVC_Record& l : lines) {
        if (l.Paid) continue;
        static_cast<ARINVC_Record&>(ARIC) = l;
        entryOf();
      }
    }
  }
};

// The employees the setting chooses (range, list, user-defined criteria, mailing list, executives,
// inactive employees), in reading order, each kept whole.
std::vector<PREMP_Record> chosenEmployees(unsigned long id, const std::vector<std::pair<unsigned long, std::string>>& criteria) {
  const bool byId = PRLIM.PrintOrder.clip() == "N";
  const int sel = PRLIM.SelectedEmployees;
  auto nameKey = [](bool suffix) {
    std::string k = rt::upper(rt::left(PRE.LastName.view(), 20) + rt::left(PRE.FirstName.view(), 20) +
                              rt::left(PRE.Middle.view(), 20));
    if (suffix) k += rt::upper(rt::left(PRE.Suffix.view(), 8));
    return k;
  };
  std::string high;
  bool highFound = true;
  PREMP_Record low{};
  if (sel == 1 && !byId) {
    PRE.EmployeeID = PRLIM.EmployeeTo;
    highFound = db::get(PRE.KEYEMPLOYEEID);
    high = nameKey(true);
    PRE.EmployeeID = PRLIM.EmployeeFrom;
    if (!db::get(PRE.KEYEMPLOYEEID)) db::clear(PRE.file());
    low = PRE;
  }
  std::vector<PREMP_Record> emps;
  db::clear(PRE.file());
  if (sel == 1 && byId) PRE.EmployeeID = PRLIM.EmployeeFrom;
  if (sel == 1 && !byId) PRE.LastName = low.LastName, PRE.FirstName = low.FirstName, PRE.Middle = low.Middle;
  const db::Key& key = byId ? PRE.KEYEMPLOYEEID : PRE.KEYEMPLOYEENAME;
  if (highFound && db::set(key, key))
    while (db::next(PRE.file())) {
      if (sel == 1 && byId && PRE.EmployeeID > PRLIM.EmployeeTo) break;
      if (sel == 1 && !byId && nameKey(false) > high) break;
      emps.push_back(PRE);
    }
  std::vector<PREMP_Record> chosen;
  for (const PREMP_Record& e : emps) {
    static_cast<PREMP_Record&>(PRE) = e;
    if (sel == 2) {
      LL.LimitFile = "PRLimits";
      LL.LimitID = id;
      LL.FieldName = "EmployeeID";
      LL.NumericValue = PRE.EmployeeID;
      if (!db::get(LL.KEYNUMERIC)) continue;
    }
    bool pass = true;
    for (const auto& [n, text] : criteria)
      if (n >= 1 && n <= 15 &&
          rt::upper(rt::clip(PRE.file().fieldRef("UD" + std::to_string(n)).get().toString())) != rt::upper(rt::clip(text)))
        pass = false;
    if (!pass) continue;
    if (PRLIM.LocalTax && PRE.MailingLabel == 0) continue;
    if (PRE.Executive == 1 && !(EXECPR != 0 && PRLIM.OtherIncome == 1)) continue;
    if (PRE.Status == 0 && !PRLIM.PrintInactive) continue;
    chosen.push_back(PRE);
  }
  return chosen;
}

// The rows of one value list of the setting `id`.
std::vector<std::pair<unsigned long, std::string>> settingRows(unsigned long id, const char* list) {
  std::vector<std::pair<unsigned long, std::string>> out;
  db::clear(LL.file());
  LL.LimitFile = "PRLimits";
  LL.LimitID = id;
  LL.FieldName = list;
  if (db::set(LL.KEYLIMIT, LL.KEYLIMIT))
    while (db::next(LL.file()) && rt::upper(LL.LimitFile.clip()) == "PRLIMITS" && LL.LimitID == id &&
           rt::upper(LL.FieldName.clip()) == rt::upper(list))
      out.emplace_back(+LL.NumericValue, LL.StringValue.clip());
  return out;
}

// The limit lines of a commission setting (both reports of the family print the same).
std::vector<std::string> commissionLimits(unsigned long id, const std::vector<std::pair<unsigned long, std::string>>& criteria,
                                          const std::vector<std::pair<unsigned long, std::string>>& listed) {
  const bool byId = PRLIM.PrintOrder.clip() == "N";
  std::vector<std::string> l;
  l.push_back("Payroll > Reports > Commission Report");
  l.push_back("Report Title: " + PRLIM.ReportTitle.clip());
  if (PRLIM.PrintInactive == 1) l.push_back("Print Inactive Employees");
  l.push_back(byId ? "Sort by Employee ID" : "Sort by Employee Name");
  if (PRLIM.SelectedEmployees == 1)
    l.push_back(!byId ? "Employees: " + PRLIM.NameFrom.clip() + " TO " + PRLIM.NameTo.clip()
                      : "Employees: " + std::to_string(PRLIM.EmployeeFrom) + " TO " + std::to_string(PRLIM.EmployeeTo));
  if (EXECPR == 0 || PRLIM.OtherIncome == 0) l.push_back("Executive Payroll Records Excluded");
  if (PRLIM.SelectedEmployees == 2) {
    std::vector<std::string> pieces;
    for (const auto& [emp, text] : listed) {
      PRE.EmployeeID = static_cast<std::uint16_t>(emp);
      if (!db::get(PRE.KEYEMPLOYEEID)) db::clear(PRE.file());
      std::string p = " (" + std::to_string(emp) + ") " + PRE.FirstName.clip() + " " + PRE.LastName.clip();
      if (!PRE.Suffix.blank()) p += ". " + PRE.Suffix.clip();
      pieces.push_back(p);
    }
    l.push_back(EarningsListLine(pieces));
  }
  if (!criteria.empty()) {
    db::clear(USD.file());
    USD.File = "PREmp";
    const bool prompts = db::set(USD.KEYFILE, USD.KEYFILE) && db::next(USD.file()) && USD.File.clip() == "PREmp";
    for (const auto& [n, text] : criteria)
      l.push_back(n < 1 || n > 15 ? std::string("Employee User Defined:")
                                  : "Employee User Defined: " +
                                        (prompts ? rt::clip(USD.file().fieldRef("U" + std::to_string(n)).get().toString())
                                                 : std::string()) +
                                        " = " + text);
  }
  if (PRLIM.SelectedCheckDates)
    l.push_back("Pay Period Ending Dates: " + rt::format(long(PRLIM.CheckDateFrom), "@d01") + " TO " +
                rt::format(long(PRLIM.CheckDateTo), "@d01"));
  if (PRLIM.SelectedDates)
    l.push_back("Invoice Dates: " + rt::format(long(+PRLIM.DateFrom), "@d01") + " TO " + rt::format(long(+PRLIM.DateTo), "@d01"));
  if (PRLIM.IncludeOther) l.push_back("Includes Open (Unpaid) Commissions");
  if (PRLIM.IncludeTaxDeferred) l.push_back("Includes Pending Commissions (selected for payment on unposted timesheets)");
  if (PRLIM.IncludeUnionFringes) l.push_back("Includes Paid Commissions");
  for (std::string& s : l) s = s.substr(0, 100);
  (void)id;
  return l;
}

class CommissionReport : public fw::SettingReportRun {
 public:
  CommissionReport(fw::ReportOutput& out, unsigned long id)
      : SettingReportRun({.procedure = "PrintCommissionReport",
                          .templateFile = "cvnpr$cvnprcom",
                          .label = "P1$REPORT",
                          .view = &PRLIM.file(),
                          .viewName = "PRLimits",
                          .files = {&ARC.file(), &ARI.file(), &ARIB.file(), &ARIC.file(), &LL.file(), &USD.file(),
                                    &USR.file(), &PRE.file(), &PRTH.file(), &PRTR.file(), &PRDET.file(), &ARICP.file()}},
                         out, "LimitID", id, rt::joinPath(DATAPATH.clip(), "Commission Report.pdf")) {}

  void OpenReport(report::Report& r) override {
    SetRunHeading(r);
  }
  void NothingToPrint(std::string& title, std::string& text) override {
    title = "Nothing to Print...";
    fw::access(PRE.file()).Open();
    text = fw::nothingToPrintText(db::records(PRE.file()));
    fw::access(PRE.file()).Close();
  }
  void PrintSetting(report::Report& r) override;

 private:
  report::Report* r_ = nullptr;
  Gatherer g_;
  int bars_ = 0;

  void band(const char* name) {
    const int b = r_->find(name);
    if (b > 0 && PRLIM.ColorBars && PRLIM.BarColor > 0) {
      bars_ = bars_ >= 6 ? 1 : bars_ + 1;
      const auto bgr = static_cast<std::uint32_t>(long(PRLIM.BarColor));
      const std::uint32_t rgb = ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
      r_->setFill(b, bars_ <= 3 ? rgb : report::kNoColour);
    }
    r_->print(name);
  }

};

void CommissionReport::PrintSetting(report::Report& r) {
  r_ = &r;
  PDFFILENAME = rt::joinPath(DATAPATH.clip(), "Commission Report.pdf");
  EMAILME = 0;
  GeneratePdfFlag = 0;
  Output().generatePdf = 0;
  if (rt::upper(PRLIM.Orientation.clip()) == "L") r.convertToLandscape();
  EXPORTME = 0;
  exportLines = {COMPANYNAME.clip(), "Commission Report", "", "\t\t\t\t\t\t\t________Commission Amounts________",
                 "Customer\t\tInvoice #\tDate\tJob\tCommissionable\t%\tAvailable\tPaid\tPending\tRemaining"};
  if (!PRLIM.IncludeOther && !PRLIM.IncludeTaxDeferred && !PRLIM.IncludeUnionFringes)
    PRLIM.IncludeOther = PRLIM.IncludeTaxDeferred = PRLIM.IncludeUnionFringes = 1;
  const unsigned long id = PRLIM.LimitID;
  const auto criteria = settingRows(id, "PREmpUD");
  std::vector<std::string> l = commissionLimits(id, criteria, settingRows(id, "EmployeeID"));
  for (std::size_t k = 1; k <= 12; ++k) r.setValue("LIMIT" + std::to_string(k), k <= l.size() ? l[k - 1] : "");
  for (std::size_t k = 1; k <= 9 && k <= l.size(); ++k)
    if (!rt::clip(l[k - 1]).empty()) exportParameters.push_back(rt::clip(l[k - 1]));
  if (PRLIM.SelectedCheckDates && long(PRLIM.CheckDateTo) == 0) PRLIM.CheckDateTo = rt::today() + 1000;
  if (PRLIM.SelectedDates && long(PRLIM.DateTo) == 0) PRLIM.DateTo = rt::today() + 1000;
  g_.clear();
  for (const PREMP_Record& e : chosenEmployees(id, criteria)) {
    static_cast<PREMP_Record&>(PRE) = e;
    g_.gather();
  }
  // the report's options
  std::vector<const Entry*> kept;
  for (const Entry& e : g_.entries_) {
    if (!e.remaining().isZero() && !PRLIM.IncludeOther) continue;
    if (!e.pending.isZero() && !PRLIM.IncludeTaxDeferred) continue;
    if (!e.paid.isZero() && !PRLIM.IncludeUnionFringes) continue;
    kept.push_back(&e);
  }
  if (kept.empty()) return;
  const bool byId = PRLIM.PrintOrder.clip() == "N";
  std::stable_sort(kept.begin(), kept.end(), [byId](const Entry* a, const Entry* b) {
    if (byId) return std::tie(a->employee, a->invoiceDate) < std::tie(b->employee, b->invoiceDate);
    return std::tie(a->sortName, a->employee, a->invoiceDate) < std::tie(b->sortName, b->employee, b->invoiceDate);
  });
  Decimal tCommissionable, tAmount, tPaid, tPending, tRemaining;
  std::string totalString;
  auto total = [&] {
    const Decimal percent = tCommissionable.isZero() ? Decimal() : (tAmount / tCommissionable * Decimal(100)).round(2);
    r.setValue("TotalString", totalString);
    r.setValue("TotalCommissionable", tCommissionable), r.setValue("TotalPercent", percent);
    r.setValue("TotalCommission", tAmount), r.setValue("TotalCommissionPaid", tPaid);
    r.setValue("TotalCommissionPending", tPending), r.setValue("TotalCommissionRemaining", tRemaining);
    band("EMPLOYEETOTAL");
    exportLines.push_back("\t\t" + totalString + "\t\t\t" + n19(tCommissionable) + "\t" +
                          rt::trim(rt::format(percent, "@n-8.2~%~")) + "\t" + n19(tAmount) + "\t" + n19(tPaid) + "\t" +
                          n19(tPending) + "\t" + n19(tRemaining));
    tCommissionable = tAmount = tPaid = tPending = tRemaining = Decimal();
  };
  std::uint32_t previous = 0;
  bool first = true;
  for (const Entry* e : kept) {
    if (first || e->employee != previous) {
      if (!first) total();
      r.setValue("CQEMPLOYEENAME", e->name);
      band("EMPLOYEEHEADER");
      exportLines.push_back(e->name);
      totalString = "Totals for " + e->name + ":";
    }
    first = false;
    previous = e->employee;
    r.setValue("CQCUSTID", e->custId), r.setValue("CQCUSTNAME", e->custName), r.setValue("CQINVOICENO", e->invoiceNo);
    r.setValue("CQINVOICEDATE", static_cast<long long>(e->invoiceDate)), r.setValue("CQJOBID", e->jobId);
    r.setValue("CQCOMMISSIONABLE", e->commissionable), r.setValue("CQPERCENT", e->percent);
    r.setValue("CQAMOUNT", e->amount), r.setValue("CQPAID", e->paid), r.setValue("CQPENDING", e->pending);
    r.setValue("CQREMAINING", e->remaining());
    band("DETAIL");
    exportLines.push_back(e->custId + "\t" + e->custName + "\t" + e->invoiceNo + "\t" +
                          rt::trim(rt::format(e->invoiceDate, "@d1b")) + "\t" + e->jobId + "\t" + n19(e->commissionable) +
                          "\t" + rt::trim(rt::format(e->percent, "@n-8.2~%~")) + "\t" + n19(e->amount) + "\t" +
                          n19(e->paid) + "\t" + n19(e->pending) + "\t" + n19(e->remaining()));
    if (PRLIM.IncludeFringes) {
      std::vector<ARINVCP_Record> pays;
      for (std::uint32_t line : e->lines) {
        db::clear(ARICP.file());
        ARICP.CommissionID = line;
        if (db::set(ARICP.KEYCOMMISSIONID, ARICP.KEYCOMMISSIONID))
          while (db::next(ARICP.file()) && ARICP.CommissionID == line) pays.push_back(ARICP);
      }
      for (const ARINVCP_Record& p : pays) {
        PRTR.TransID = p.PRTransID;
        if (!db::get(PRTR.KEYTRANSID)) db::clear(PRTR.file());
        r.setValue("PRTR:PeriodEndDate", static_cast<long long>(long(PRTR.PeriodEndDate)));
        r.setValue("PRTR:CheckNo", PRTR.CheckNo.clip());
        r.setValue("ARICP:Amount", p.Amount.value());
        band("PRTRANSDETAIL");
        exportLines.push_back("\t\t\t\tPosted Timesheet, Pay Period Ending " +
                              rt::trim(rt::format(long(PRTR.PeriodEndDate), "@d1b")) + "\t\t\t\tCheck #: " +
                              PRTR.CheckNo.clip() + "\t\t" + n19(p.Amount.value()));
      }
      for (std::uint32_t line : e->lines) {
        ARIC.CommissionID = line;
        if (!db::get(ARIC.KEYCOMMISSIONID) || ARIC.AmountToPay.value().isZero()) continue;
        PRTH.TimesheetID = ARIC.TimHdID;
        if (!db::get(PRTH.KEYTIMESHEETID)) db::clear(PRTH.file());
        r.setValue("PRTH:EndDate", static_cast<long long>(long(PRTH.EndDate)));
        r.setValue("ARIC:AmountToPay", ARIC.AmountToPay.value());
        band("PRTIMHDDETAIL");
        exportLines.push_back("\t\t\t\tUnposted Timesheet, Pay Period Ending " +
                              rt::trim(rt::format(long(PRTH.EndDate), "@d1b")) + "\t\t\t\t\t\t" +
                              n19(ARIC.AmountToPay.value()));
      }
    }
    tCommissionable += e->commissionable, tAmount += e->amount, tPaid += e->paid, tPending += e->pending;
    tRemaining += e->remaining();
  }
  total();
}

// The employee profitability report (PrintEmployeeProfitReport): revenue (commissionable amounts of the
// kept commissions, ledger lines billed for the employee) against payroll cost (gross pay and the
// employer's burden) per employee.
class ProfitReport : public fw::SettingReportRun {
 public:
  ProfitReport(fw::ReportOutput& out, unsigned long id)
      : SettingReportRun({.procedure = "PrintEmployeeProfitReport",
                          .templateFile = "cvnpr$cvnprcom",
                          .label = "P65$REPORT",
                          .view = &PRLIM.file(),
                          .viewName = "PRLimits",
                          .files = {&ARC.file(), &ARI.file(), &ARIB.file(), &ARIC.file(), &GLT.file(), &LL.file(),
                                    &USD.file(), &USR.file(), &PRE.file(), &PRTH.file(), &PRTR.file(), &PRDET.file(),
                                    &ARICP.file()}},
                         out, "LimitID", id, rt::joinPath(DATAPATH.clip(), "Employee Profitability Report.pdf")) {}

  void OpenReport(report::Report& r) override {
    SetRunHeading(r);
  }
  void NothingToPrint(std::string& title, std::string& text) override {
    title = "Nothing to Print...";
    fw::access(PRE.file()).Open();
    text = fw::nothingToPrintText(db::records(PRE.file()));
    fw::access(PRE.file()).Close();
  }

  void PrintSetting(report::Report& r) override {
    PDFFILENAME = rt::joinPath(DATAPATH.clip(), "Employee Profitability Report.pdf");
    EMAILME = 0;
    GeneratePdfFlag = 0;
    Output().generatePdf = 0;
    if (rt::upper(PRLIM.Orientation.clip()) == "L") r.convertToLandscape();
    EXPORTME = 0;
    exportLines = {COMPANYNAME.clip(), "Employee Profitability Report", "",
                   "Employee\t\tCommissionable\tBilled\tGross Pay\tBurden\tTotal Cost\tProfit"};
    if (!PRLIM.IncludeOther && !PRLIM.IncludeTaxDeferred && !PRLIM.IncludeUnionFringes)
      PRLIM.IncludeOther = PRLIM.IncludeTaxDeferred = PRLIM.IncludeUnionFringes = 1;
    const unsigned long id = PRLIM.LimitID;
    const auto criteria = settingRows(id, "PREmpUD");
    const std::vector<std::string> l = commissionLimits(id, criteria, settingRows(id, "EmployeeID"));
    for (std::size_t k = 1; k <= 12; ++k) r.setValue("LIMIT" + std::to_string(k), k <= l.size() ? l[k - 1] : "");
    for (std::size_t k = 1; k <= 9 && k <= l.size(); ++k)
      if (!rt::clip(l[k - 1]).empty()) exportParameters.push_back(rt::clip(l[k - 1]));
    if (PRLIM.SelectedCheckDates && long(PRLIM.CheckDateTo) == 0) PRLIM.CheckDateTo = rt::today() + 1000;
    if (PRLIM.SelectedDates && long(PRLIM.DateTo) == 0) PRLIM.DateTo = rt::today() + 1000;
    struct Row {
      PREMP_Record e;
      Decimal commissionable, billed, gross, burden;
    };
    std::vector<Row> rows;
    std::map<std::uint32_t, std::size_t> byEmployee;
    Gatherer g;
    for (const PREMP_Record& e : chosenEmployees(id, criteria)) {
      static_cast<PREMP_Record&>(PRE) = e;
      Row row{e, {}, {}, {}, {}};
      g.gather();
      // payroll cost
      db::clear(PRTR.file());
      PRTR.EmployeeID = e.EmployeeID;
      if (db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID))
        while (db::next(PRTR.file()) && PRTR.EmployeeID == e.EmployeeID) {
          if (PRLIM.SelectedCheckDates && (long(PRTR.PeriodEndDate) < long(PRLIM.CheckDateFrom) ||
                                           long(PRTR.PeriodEndDate) > long(PRLIM.CheckDateTo)))
            continue;
          row.gross += PRTR.GrossPay.value();
          row.burden += PRTR.SSAccrued.value() + PRTR.MCAccrued.value() + PRTR.FedUnemp.value() + PRTR.WCAccrued.value() +
                        PRTR.LiabAccrued.value() + PRTR.StateUnempAccr.value() + PRTR.T2Accrued.value();
        }
      // billed: ledger lines carrying the employee's number
      db::clear(GLT.file());
      GLT.EmployeeID = e.EmployeeID;
      std::vector<GLTRANS_Record> lines;
      if (db::set(GLT.KEYEMPLOYEEID, GLT.KEYEMPLOYEEID))
        while (db::next(GLT.file()) && GLT.EmployeeID == e.EmployeeID) lines.push_back(GLT);
      for (const GLTRANS_Record& t : lines) {
        if (t.SourceKind == 0) continue;
        if (PRLIM.SelectedDates && (t.SourceKind == 1 || t.SourceKind == 2)) {
          long date = t.Date;
          if (t.SourceKind == 1) {
            ARI.InvoiceID = t.InvoiceID;
            if (db::get(ARI.KEYINVOICEID)) date = ARI.InvoiceDate;
          } else {
            ARIB.InvoiceID = t.InvoiceID;
            if (db::get(ARIB.KEYINVOICEID)) date = ARIB.InvoiceDate;
          }
          if (date < long(PRLIM.DateFrom) || date > long(PRLIM.DateTo)) continue;
        }
        row.billed += t.Amount.value();
      }
      byEmployee[e.EmployeeID] = rows.size();
      rows.push_back(row);
    }
    // the kept commissions' commissionable amounts (each entry carries all its lines)
    for (const Entry& c : g.entries_) {
      if (!(PRLIM.IncludeOther && PRLIM.IncludeTaxDeferred && PRLIM.IncludeUnionFringes)) {
        if (!c.remaining().isZero() && !PRLIM.IncludeOther) continue;
        if (!c.pending.isZero() && !PRLIM.IncludeTaxDeferred) continue;
        if (!c.paid.isZero() && !PRLIM.IncludeUnionFringes) continue;
      }
      auto it = byEmployee.find(c.employee);
      if (it != byEmployee.end()) rows[it->second].commissionable += c.commissionable;
    }
    if (PRLIM.PrintOrder.clip() == "A")
      std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return std::make_tuple(rt::upper(a.e.LastName.clip()), rt::upper(a.e.FirstName.clip()), rt::upper(a.e.Middle.clip())) <
               std::make_tuple(rt::upper(b.e.LastName.clip()), rt::upper(b.e.FirstName.clip()), rt::upper(b.e.Middle.clip()));
      });
    else
      std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.e.EmployeeID < b.e.EmployeeID; });
    Decimal tc, tb, tg, tbu, tt, tp;
    bool printed = false;
    int bars = 0;
    auto bar = [&](const char* band) {
      const int b = r.find(band);
      if (b <= 0 || !PRLIM.ColorBars || PRLIM.BarColor <= 0) return;
      bars = bars >= 6 ? 1 : bars + 1;
      const auto bgr = static_cast<std::uint32_t>(long(PRLIM.BarColor));
      const std::uint32_t rgb = ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
      r.setFill(b, bars <= 3 ? rgb : report::kNoColour);
    };
    for (const Row& row : rows) {
      if (row.commissionable.isZero() && row.billed.isZero()) continue;
      const Decimal total = row.gross + row.burden, profit = row.commissionable + row.billed - total;
      r.setValue("NQ:EmployeeID", static_cast<long long>(row.e.EmployeeID));
      r.setValue("NQ:FullName", row.e.FullName.clip());
      r.setValue("NQ:Commissionable", row.commissionable), r.setValue("NQ:Billed", row.billed);
      r.setValue("NQ:Gross", row.gross), r.setValue("NQ:Burden", row.burden);
      r.setValue("NQ:TotalCost", total), r.setValue("NQ:Profit", profit);
      bar("DETAIL");
      r.print("DETAIL");
      exportLines.push_back(std::to_string(row.e.EmployeeID) + "\t" + row.e.FullName.clip() + "\t" + n19(row.commissionable) +
                            "\t" + n19(row.billed) + "\t" + n19(row.gross) + "\t" + n19(row.burden) + "\t" + n19(total) +
                            "\t" + n19(profit));
      tc += row.commissionable, tb += row.billed, tg += row.gross, tbu += row.burden, tt += total, tp += profit;
      printed = true;
    }
    if (!printed) return;
    r.setValue("TotalCommissionable", tc), r.setValue("TotalBilled", tb), r.setValue("TotalGrossPay", tg);
    r.setValue("TotalBurden", tbu), r.setValue("TotalTotalCost", tt), r.setValue("TotalProfit", tp);
    bar("TOTALS");
    r.print("TOTALS");
    exportLines.push_back("\tTotals:\t" + n19(tc) + "\t" + n19(tb) + "\t" + n19(tg) + "\t" + n19(tbu) + "\t" + n19(tt) +
                          "\t" + n19(tp));
  }
};

// ---- the settings

void comPrint(unsigned long id) {
  REPORTFILTER = std::to_string(id);
  if (PRLIM.ReportType.clip() == "P") PrintEmployeeProfitReport();
  else PrintCommissionReport();
}

void comDefaults(db::File&) {
  PRLIM.IncludeOther = PRLIM.IncludeTaxDeferred = PRLIM.IncludeUnionFringes = 1;
  PRLIM.PrintOrder = "A";
  PRLIM.PrintInactive = 1;
  PRLIM.ReportType = "C";
  PRLIM.OtherIncome = 1;
}

class CommissionLimitsForm : public fw::LimitsForm {
 public:
  using LimitsForm::LimitsForm;
  cvnpr::WindowFrame frame;
  fw::LookupFieldClass empFrom, empTo;

  int Init() override {
    int rc = LimitsForm::Init();
    if (rc != fw::Level::Benign) return rc;
    if (PRLIM.Orientation.blank()) PRLIM.Orientation = "P";
    if (!PRLIM.IncludeOther && !PRLIM.IncludeTaxDeferred && !PRLIM.IncludeUnionFringes)
      PRLIM.IncludeOther = PRLIM.IncludeTaxDeferred = PRLIM.IncludeUnionFringes = 1;
    if (PRLIM.ReportType.blank()) PRLIM.ReportType = "C";
    if (PRLIM.BarColor == 0) PRLIM.BarColor = kBarColour;
    empFrom.Init(*this, {.entry = "?PRLIM:EmployeeFrom", .button = "?LookupNumberFrom", .table = &PRE.file(),
                         .key = "KEYEMPLOYEEID", .keyField = "EmployeeID", .picker = 1});
    empTo.Init(*this, {.entry = "?PRLIM:EmployeeTo", .button = "?LookupNumberTo", .table = &PRE.file(),
                       .key = "KEYEMPLOYEEID", .keyField = "EmployeeID", .picker = 2});
    AddItem(empFrom), AddItem(empTo);
    ApplyRules();
    frame.Open(*this, {Feq("?OK")});
    return rc;
  }
  int TakeEvent() override {
    if (frame.TakeEvent()) return fw::Level::Notify;
    return LimitsForm::TakeEvent();
  }
  int Kill() override {
    frame.Close();
    return LimitsForm::Kill();
  }
  void ApplyRules() override {
    LimitsForm::ApplyRules();
    ui::Window& w = W();
    auto show = [&](const char* u, bool on) {
      if (int f = Feq(u)) w.setHide(f, !on);
    };
    const int sel = PRLIM.SelectedEmployees;
    const bool byId = PRLIM.PrintOrder.clip() == "N";
    show("?NumberGroup", sel == 1 && byId);
    show("?NameGroup", sel == 1 && !byId);
    show("?EditList", sel == 2);
    PickEmployeesByNumber = byId ? 1 : 0;
    if (int f = Feq("?BarColorSample")) w[f].bg = PRLIM.BarColor > 0 ? long(PRLIM.BarColor) : -1;
    if (locked_)
      if (int g = Feq("?SettingsGroup")) w.setDisable(g, true);
    w.display();
  }
  int TakeAccepted() override {
    const int f = Field();
    if (!f) return LimitsForm::TakeAccepted();
    if (TakeEmployeeLimitButton(*this, f)) return fw::Level::Notify;
    if (f == Feq("?SaveAndPrint") && (locked_ || Request == fw::ViewRecord)) {
      Update();
      PrintStoredSetting(*this);
      return fw::Level::Notify;
    }
    return LimitsForm::TakeAccepted();
  }
  int TakeSelected() override {
    const int f = Field();
    if (f && (((f == Feq("?PRLIM:EmployeeTo") || f == Feq("?LookupNumberTo")) && PRLIM.EmployeeTo == 0) ||
              ((f == Feq("?PRLIM:NameTo") || f == Feq("?LookupNameTo")) && PRLIM.NameTo.blank()))) {
      PRLIM.NameTo = PRLIM.NameFrom.clip();
      PRLIM.EmployeeTo = PRLIM.EmployeeFrom;
      W().display();
    }
    return LimitsForm::TakeSelected();
  }
};

}  // namespace commission
}  // namespace cvnpr

void PrintCommissionReport() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  (void)cvnprcom_report_reports();
  cvnpr::UseReportKit();
  const unsigned long id = static_cast<unsigned long>(rt::numberFromText(REPORTFILTER.clip()).toLong());
  EXPORTME = 0;
  fw::ReportOutput out = cvnpr::ReportOutputFromGlobals();
  out.offerExport = true;
  cvnpr::commission::CommissionReport run(out, id);
  run.Run();
  cvnpr::StoreReportOutput(out);
}

void UpdateCommissionReportLimits() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  using namespace cvnpr::commission;
  (void)cvnprcom_windows_templates();
  fw::LimitsFormDesc d;
  d.window = {.procedure = "UpdateCommissionReportLimits",
              .templateFile = "cvnpr$cvnprcom",
              .label = "P3$FORM",
              .files = {&LL.file(), &PRE.file(), &USR.file()},
              .procedures = {{1, BrowsePREmp}, {2, BrowsePREmp}}};
  d.reportName = "Commission Report";
  d.currentUser = USERID.clip();
  d.itemName = "Commission Report";
  d.users = &USR.file();
  d.defaults = comDefaults;
  d.deleteLists = cvnpr::DeletePRLimitLists;
  d.print = comPrint;
  d.printPreview = &GLO.PRINTPREVIEW;
  d.titleKept = 32;
  d.ranges = {{"?PRLIM:DateFrom", "?PRLIM:DateTo"}, {"?PRLIM:CheckDateFrom", "?PRLIM:CheckDateTo"}};
  d.selections = {{"?PRLIM:SelectedCheckDates", {"?PRLIM:CheckDateFrom", "?PRLIM:CheckDateTo", "?CalendarCheckFrom", "?CalendarCheckTo"}},
                  {"?PRLIM:SelectedDates", {"?PRLIM:DateFrom", "?PRLIM:DateTo", "?CalendarFrom", "?CalendarTo"}}};
  d.calendars = {{"?CalendarFrom", "?PRLIM:DateFrom", "DateFrom"},
                 {"?CalendarTo", "?PRLIM:DateTo", "DateTo"},
                 {"?CalendarCheckFrom", "?PRLIM:CheckDateFrom", "CheckDateFrom"},
                 {"?CalendarCheckTo", "?PRLIM:CheckDateTo", "CheckDateTo"}};
  CommissionLimitsForm form(std::move(d), PRLIM.file());
  form.Run();
}

void BrowseCommissionReportLimits() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  (void)cvnprcom_windows_templates();
  fw::LimitsListDesc d;
  d.procedure = "BrowseCommissionReportLimits";
  d.templateFile = "cvnpr$cvnprcom";
  d.label = "P2$QUICKWINDOW";
  d.settings = &PRLIM.file();
  d.users = &USR.file();
  d.reportName = "Commission Report";
  d.currentUser = USERID.clip();
  d.form = UpdateCommissionReportLimits;
  d.print = cvnpr::commission::comPrint;
  d.printPreview = &GLO.PRINTPREVIEW;
  d.files = {&ML.file()};
  d.favourites = &ML.file();
  d.favouriteName = "P/R Commission Report";
  d.onlyLimitID = GLOBALREPORTLIMIT;
  fw::BrowseLimits(d);
}

void PrintEmployeeProfitReport() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  (void)cvnprcom_profit_reports();
  cvnpr::UseReportKit();
  const unsigned long id = static_cast<unsigned long>(rt::numberFromText(REPORTFILTER.clip()).toLong());
  EXPORTME = 0;
  fw::ReportOutput out = cvnpr::ReportOutputFromGlobals();
  out.offerExport = true;
  cvnpr::commission::ProfitReport run(out, id);
  run.Run();
  cvnpr::StoreReportOutput(out);
}
