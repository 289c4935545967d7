// The historical pay stubs: the report (PrintPayStubs) on the report kit, the stubs rebuilt by the
// check-print builder, and its saved settings (BrowsePrintPayStubs, UpdatePrintPayStubs).
#include "cvnpr/checks/pay_stubs.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "cvnpr/checks/check_print.h"
#include "cvnpr/checks/check_server.h"
#include "cvnpr/checks/paycheck_run.h"
#include "cvnpr/email/email.h"
#include "cvnpr/employees/employees.h"
#include "cvnpr/frame/report_kit.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/frame/user_rights.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/components.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/lookup.h"
#include "platform/framework/report_run.h"
#include "platform/framework/report_settings.h"
#include "platform/report/engine.h"
#include "platform/rt/datetime.h"
#include "platform/rt/files.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"
#include "platform/suite/edit_currency.h"
#include "platform/suite/report_services.h"
#include "platform/ui/message.h"

CVN_USE_REPORT_TEMPLATES(cvnprcheck_stubs);
CVN_USE_WINDOW_TEMPLATES(cvnprcheck_stubs);

namespace cvnpr {
namespace {

using rt::Decimal;

std::string stubsDate(long day) { return rt::trim(rt::format(static_cast<long long>(day), "@d1")); }

// The check-print row and the employee for the stub bands.
bool stubsResolve(std::string_view use, report::Cell& v) {
  const std::size_t colon = use.find(':');
  if (colon == std::string_view::npos) return false;
  const std::string prefix = rt::upper(std::string(use.substr(0, colon)));
  db::File* f = prefix == "PRCP" ? &PRCP.file() : prefix == "PRE" ? &PRE.file() : nullptr;
  if (!f) return false;
  rt::Ref ref = f->fieldRef(std::string(use.substr(colon + 1)));
  if (!ref.valid()) return false;
  v = ref.get();
  return true;
}

class PayStubReport : public fw::SettingReportRun {
 public:
  PayStubReport(fw::ReportOutput& out, unsigned long id, bool emailMode)
      : SettingReportRun({.procedure = "PrintPayStubs",
                          .templateFile = "cvnpr$cvnprcheck",
                          .label = "P515$REPORT",
                          .view = &PRLIM.file(),
                          .viewName = "PRLimits",
                          .files = {&CTRL.file(), &GLBK.file(), &LL.file(), &PRCP.file(), &PRD.file(), &PRDET.file(),
                                    &PRF.file(), &PRTR1.file(), &PRUD.file(), &SYS.file(), &USR.file(), &PRTR.file(),
                                    &PRPF.file(), &PRE.file(), &PRED.file(), &PREL.file(), &PRES.file(), &PRTRD.file(),
                                    &PRTF.file(), &PRUNTR.file(), &PRHCD.file(), &PRUT.file(), &PRTD.file(),
                                    &PRTH.file(), &PRP.file(), &PRPD.file(), &PRPL.file(), &PRPS.file()}},
                         out, "LimitID", id, rt::joinPath(APPDATAFOLDER.clip(), "Tessaly/CheckStubs.pdf")),
        emailMode_(emailMode) {}

  void OpenReport(report::Report& r) override {
    r.setResolver(stubsResolve);
    r.setValue("REPORTRUNDATE", static_cast<long long>(rt::today()));
    r.setValue("REPORTRUNTIME", static_cast<long long>(rt::clock()));
    r.setValue("COMPANYNAME", COMPANYNAME.clip());
    r.setValue("REPORTFOOTERMESSAGE", REPORTFOOTERMESSAGE.clip());
    r.setValue("CONAME", PaycheckRun().CoName);
  }

  void PrintSetting(report::Report& r) override {
    if (emailMode_) VoucherPageQ().clear();
    USR.UserID = USERID.clip();
    if (!db::get(USR.KEYUSERID)) db::clear(USR.file());
    db::clear(SYS.file());
    if (!(db::set(SYS.file()) && db::next(SYS.file()))) db::clear(SYS.file());
    if (USR.ShowPayAmounts == 0) {
      ui::Message("User " + USERID.clip() + " is not allowed to view employee wage information.", "Insufficient Access",
                  ui::Icon::Exclamation);
      mailTexts();
      return;
    }
    if (SYS.OmitDollars != 0) currencyPictures(r);
    Output().emailMe = 0;
    // A railroad employer's tier taxes, a Canadian company's CPP and EI, in the FICA fields.
    if (SYS.PayrollType == 1 || COUNTRY.clip() == "Canada")
      for (const report::Control& c : r.layout().controls)
        if (c.kind == report::ControlKind::Text && c.text == "FICA")
          r.setText(c.number, SYS.PayrollType == 1 ? "RR Tax" : "CPP/EI");
    limitLines();
    select();
    if (skippedExecutives_ > 0)
      limits_.resize(5), limits_[4] = "One or more Executive Employees were skipped because User " + USERID.clip() +
                                      " has insufficient access.";
    for (std::size_t i = 0; i < 5; ++i) r.setValue("LIMIT" + std::to_string(i + 1), i < limits_.size() ? limits_[i] : "");
    mailTexts();
    printStubs(r);
  }

 private:
  bool emailMode_;
  std::vector<std::string> limits_;
  std::vector<PayQueueRow> payList_;
  int skippedExecutives_ = 0;
  int employeesSelected_ = 0;
  unsigned oneEmployee_ = 0;

  // The rate pictures of the multi-rate stub in the company's currency.
  void currencyPictures(report::Report& r) {
    const std::string picture = EDITCURRENCY(Decimal(), "Token", "n$9.3B").substr(0, 32);
    const report::ReportTemplate& t = r.layout();
    const int b = t.findBand("MULTIRATESTUB");
    if (b < 0) return;
    for (int ci : t.bands[static_cast<std::size_t>(b)].controls) {
      const report::Control& c = t.controls[static_cast<std::size_t>(ci)];
      const std::string u = rt::upper(c.use);
      if (u.rfind("?PRCP:RATE", 0) == 0 && u.find_first_not_of("0123456789", 10) == std::string::npos)
        r.setPicture(c.number, picture);
    }
  }

  std::string employeeName(unsigned id, bool& found) {
    PRE.EmployeeID = static_cast<std::uint16_t>(id);
    found = db::get(PRE.KEYEMPLOYEEID);
    return found ? PRE.FullName.clip() : std::string();
  }

  void limitLines() {
    limits_.clear();
    limits_.push_back("Report Title: " + PRLIM.ReportTitle.clip());
    if (PRLIM.SelectedEmployees == 1) {
      bool found = false;
      const unsigned from = PRLIM.EmployeeFrom, to = PRLIM.EmployeeTo;
      PRLIM.NameFrom = employeeName(from, found);
      PRLIM.NameTo = employeeName(to, found);
      if (from == to) {
        limits_.push_back("Employee: (" + std::to_string(from) + ") " + PRLIM.NameFrom.clip());
        employeesSelected_ = 1;
        oneEmployee_ = from;
      } else {
        limits_.push_back("Employees: (" + std::to_string(from) + ") " + PRLIM.NameFrom.clip() + " TO (" +
                          std::to_string(to) + ") " + PRLIM.NameTo.clip());
        employeesSelected_ = 2;
      }
    } else if (PRLIM.SelectedEmployees == 2) {
      std::string line = "Employees:";
      for (unsigned id : listedEmployees()) {
        bool found = false;
        employeeName(id, found);
        line += " (" + std::to_string(id) + ") " + (found ? PRE.FirstName.clip() + " " + PRE.LastName.clip() : "");
        if (found && !PRE.Suffix.clip().empty()) line += ", " + PRE.Suffix.clip();
        ++employeesSelected_;
        oneEmployee_ = id;
      }
      if (line.size() >= 100) {
        const std::size_t cut = line.find(' ', 89);
        line = line.substr(0, cut == std::string::npos ? 97 : std::min<std::size_t>(cut, 97)) + "...";
      }
      limits_.push_back(line);
    }
    if (PRLIM.SelectedCheckDates == 1) {
      const long from = PRLIM.CheckDateFrom, to = PRLIM.CheckDateTo;
      limits_.push_back(from == to ? "Checks Dated " + stubsDate(from)
                                   : "Check Dated from " + stubsDate(from) + " to " + stubsDate(to));
    }
    if (PRLIM.SelectedAccounts == 1) {
      const std::string from = PRLIM.AccountFrom.clip(), to = PRLIM.AccountTo.clip();
      limits_.push_back(from != to ? "Check Numbers from " + from + " to " + to : "Check Number " + from);
    }
    if (limits_.size() > 5) limits_.resize(5);
  }

  // The employee list of the setting, in key order.
  std::vector<unsigned> listedEmployees() {
    std::vector<unsigned> ids;
    const unsigned long id = PRLIM.LimitID;
    db::clear(LL.file());
    LL.LimitFile = "PRLimits";
    LL.LimitID = static_cast<std::uint32_t>(id);
    LL.FieldName = "EmployeeID";
    if (db::set(LL.KEYLIMIT, LL.KEYLIMIT))
      while (db::next(LL.file()) && rt::upper(LL.LimitFile.clip()) == "PRLIMITS" && LL.LimitID == id &&
             rt::upper(LL.FieldName.clip()) == "EMPLOYEEID")
        ids.push_back(static_cast<unsigned>(LL.NumericValue));
    return ids;
  }

  // The checks of the setting into the pay list.
  void select() {
    payList_.clear();
    const int mode = PRLIM.SelectedEmployees;
    std::set<unsigned> listed;
    if (mode == 2)
      for (unsigned id : listedEmployees()) listed.insert(id);
    const unsigned from = mode == 1 ? PRLIM.EmployeeFrom : 0, to = PRLIM.EmployeeTo;
    const bool byDate = PRLIM.SelectedCheckDates == 1, byNumber = PRLIM.SelectedAccounts == 1;
    const long dateFrom = PRLIM.CheckDateFrom, dateTo = PRLIM.CheckDateTo;
    const std::string numberFrom = PRLIM.AccountFrom.clip(), numberTo = PRLIM.AccountTo.clip();
    std::vector<unsigned> employees;
    db::clear(PRE.file());
    PRE.EmployeeID = static_cast<std::uint16_t>(from);
    if (db::set(PRE.KEYEMPLOYEEID, PRE.KEYEMPLOYEEID))
      while (db::next(PRE.file())) {
        if (mode == 1 && PRE.EmployeeID > to) break;
        if (mode == 2 && !listed.count(PRE.EmployeeID)) continue;
        if (PRE.Executive != 0 && USR.ExecutivePayroll == 0) {
          ++skippedExecutives_;
          continue;
        }
        employees.push_back(PRE.EmployeeID);
      }
    for (unsigned e : employees) {
      PRE.EmployeeID = static_cast<std::uint16_t>(e);
      if (!db::get(PRE.KEYEMPLOYEEID)) continue;
      const bool directDeposit = PRE.DirectDeposit == 1 && PRE.DirectDepositFullAmt == 1;
      if (emailMode_ && !directDeposit) continue;
      const PREMP_Record employee = PRE.record();
      db::clear(PRTR.file());
      PRTR.EmployeeID = static_cast<std::uint16_t>(e);
      if (!db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID)) continue;
      while (db::next(PRTR.file()) && PRTR.EmployeeID == e) {
        const long date = long(PRTR.CheckDate);
        const std::string number = PRTR.CheckNo.clip();
        if (byDate && (date < dateFrom || date > dateTo)) continue;
        if (byNumber && (number < numberFrom || number > numberTo)) continue;
        const bool known = std::any_of(payList_.begin(), payList_.end(), [&](const PayQueueRow& p) {
          return p.PAYEmpID == e && p.PAYCheckNo == number;
        });
        if (known) continue;
        PayQueueRow p;
        p.PAYEmpID = static_cast<std::uint16_t>(e);
        p.PAYFullName = employee.FullName.clip().substr(0, 40);
        p.PAYCheckNo = number;
        p.PAYSortName = employee.LastName.clip() + employee.FirstName.clip() + employee.Middle.clip();
        p.PAYDisplayName = employee.FullName.clip();
        p.PAYCheckDate = date;
        p.PAYEndDate = long(PRTR.PeriodEndDate);
        payList_.push_back(p);
      }
    }
  }

  // The recipient, subject and text offered when the report is e-mailed from the preview.
  void mailTexts() {
    fw::ReportMail& m = Output().mail;
    m.toAddress = "...";
    m.toName = "";
    if (employeesSelected_ == 1) {
      PRE.EmployeeID = static_cast<std::uint16_t>(oneEmployee_);
      if (db::get(PRE.KEYEMPLOYEEID)) {
        const std::string address = PRE.Email.clip().substr(0, 50);
        m.toAddress = address.empty() ? "..." : address;
        m.toName = PRE.FirstName.clip() + " " + PRE.LastName.clip();
      }
    }
    m.subject = "Historical check stub information";
    m.message = "See the attached report";
    if (!USR.EmailMessage.clip().empty()) m.message += "\r\r" + USR.EmailMessage.clip();
  }

  // The check format whose stub the rows follow: the paycheck run's, else the company's.
  static std::string stubFormat() {
    const PaycheckRunState& run = PaycheckRun();
    std::string format = rt::clip(run.CheckFormat), file = rt::clip(run.CheckFormFile);
    if (format.empty()) {
      format = SYS.CheckFormat.clip();
      file = SYS.CheckFormFile.clip();
    }
    return format == "DoraZuver" ? file : format;
  }

  void printStubs(report::Report& r) {
    const bool multiRate = BuildStubPrintRecords(payList_, stubFormat());
    const std::string band = multiRate ? "MULTIRATESTUB" : SYS.TrackPremium != 0 ? "PREMIUMSTUB" : "STUB";
    const bool pagePerEmployee = PRLIM.PriorYear == 1;
    long last = payList_.empty() ? -1 : long(payList_.front().PAYEmpID);
    bool first = true;
    db::clear(PRCP.file());
    if (!db::set(PRCP.file())) return;
    while (db::next(PRCP.file())) {
      const PRCPRINT_Record row = PRCP.record();
      const Decimal ntWeek = row.NonTaxableWTD.value() + row.EICWTD.value();
      const Decimal ntYear = row.NonTaxableYTD.value() + row.EICYTD.value();
      r.setValue("NT_EIC_WK", ntWeek);
      r.setValue("NT_EIC_YD", ntYear);
      const bool nonTax = !row.NonTaxableWTD.value().isZero(), eic = !row.EICWTD.value().isZero();
      r.setValue("NT_EIC_LABEL", nonTax && eic ? "Non-Tax/EIC" : eic ? "EIC Payments" : "Non-Taxable");
      PRE.EmployeeID = row.EmployeeID;
      if (!db::get(PRE.KEYEMPLOYEEID)) db::clear(PRE.file());
      // In e-mail mode every stub has a page of its own, so that page n is the n-th stub of the page
      // map whatever the setting says: two checks of one employee never share a page there.
      if (!first && (emailMode_ || (pagePerEmployee && long(row.EmployeeID) != last))) r.print("PAGEBREAK");
      last = row.EmployeeID;
      first = false;
      r.print(band);
      if (emailMode_) VoucherPageQ().push_back({row.EmployeeID, row.CheckNumber.clip()});
    }
  }
};

}  // namespace

void PrintPayStubs() {
  if (!PayrollRightsOk(kSeePayAmounts)) return;   // the stubs print every figure of the checks
  (void)cvnprcheck_stubs_reports();
  UseReportKit();
  const bool emailMode = EmailVoucherFlag() == "1";
  fw::ReportOutput out = ReportOutputFromGlobals();
  out.preview = true;   // the stubs are always previewed; the user prints from there
  out.offerExport = false;
  out.exportMe = 0;
  out.quietWhenEmpty = true;
  out.noPrintFromPreview = DISABLEPRINTFROMPREVIEW == 1;
  if (emailMode) {
    PaycheckPdfFolder();   // makes the folder
    out.fixedPdf = true;
    out.pdfOnly = true;
  }
  unsigned long id = 0;
  try {
    id = std::stoul(REPORTFILTER.clip());
  } catch (...) {
    id = 0;
  }
  PayStubReport run(out, id, emailMode);
  run.Run();
  out.viewPdf = 0;
  StoreReportOutput(out);
  GLOBALRESPONSE = 1;
}

std::function<void()> SmokePayStubs(const std::string&, std::string& error) {
  fw::access(PRLIM.file()).Open();
  db::clear(PRLIM.file());
  bool added = db::primeAutoNumber(PRLIM.KEYLIMITID);
  if (added) {
    PRLIM.Report = kPayStubReport;
    PRLIM.ReportTitle = "Smoke Run: first week";
    PRLIM.UserID = USERID.clip();
    PRLIM.SelectedCheckDates = 1;
    PRLIM.CheckDateFrom = rt::date(1, 1, 2026);
    PRLIM.CheckDateTo = rt::date(1, 9, 2026);
    added = db::add(PRLIM.file());
  }
  const unsigned long id = PRLIM.LimitID;
  if (!added) error = "the setting cannot be added: " + rt::error();
  fw::access(PRLIM.file()).Close();
  if (!added) return {};
  REPORTFILTER = std::to_string(id);
  return PrintPayStubs;
}

// ---- the saved settings ------------------------------------------------------------------------

namespace {

void stubLimitsPrint(unsigned long id) {
  REPORTFILTER = std::to_string(id);
  PrintPayStubs();
}

void stubLimitsDeleteLists(unsigned long id) {
  fw::access(LL.file()).Open();
  for (;;) {
    LL.LimitFile = "PRLimits";
    LL.LimitID = static_cast<std::uint32_t>(id);
    LL.FieldName = "";
    if (!db::set(LL.KEYLIMIT, LL.KEYLIMIT) || !db::next(LL.file())) break;
    if (rt::upper(LL.LimitFile.clip()) != "PRLIMITS" || LL.LimitID != id) break;
    if (!db::del(LL.file())) break;
  }
  fw::access(LL.file()).Close();
}

class StubLimitsForm : public fw::LimitsForm {
 public:
  using LimitsForm::LimitsForm;
  fw::LookupFieldClass empFrom, empTo;
  WindowHelp windowHelp;

  int Init() override {
    int rc = LimitsForm::Init();
    if (rc != fw::Level::Benign) return rc;
    windowHelp.Init(*this);
    empFrom.Init(*this, {.entry = "?PRLIM:EmployeeFrom", .button = "?LookupEmpFrom", .table = &PRE.file(),
                         .key = "KEYEMPLOYEEID", .keyField = "EmployeeID", .picker = 1});
    AddItem(empFrom);
    empTo.Init(*this, {.entry = "?PRLIM:EmployeeTo", .button = "?LookupEmpTo", .table = &PRE.file(),
                       .key = "KEYEMPLOYEEID", .keyField = "EmployeeID", .picker = 1});
    AddItem(empTo);
    return rc;
  }

  int TakeAccepted() override {
    const int f = Field();
    if (f == Feq("?EditList")) {
      Update();
      cvnpr::EditLimitList("PRLimits", "EmployeeID");
      return fw::Level::Notify;
    }
    return LimitsForm::TakeAccepted();
  }
};

}  // namespace

void UpdatePrintPayStubs() {
  (void)cvnprcheck_stubs_templates();
  fw::LimitsFormDesc d;
  d.window = {.procedure = "UpdatePrintPayStubs",
              .templateFile = "cvnpr$cvnprcheck",
              .label = "P517$FORM",
              .files = {&LL.file(), &PRE.file(), &USR.file()},
              .historyKey = 734,
              .history = {"?PRLIM:ReportTitle", "?UserList", "?PRLIM:Locked", "?PRLIM:SelectedEmployees",
                          "?PRLIM:EmployeeFrom", "?PRLIM:EmployeeTo", "?PRLIM:SelectedAccounts", "?PRLIM:AccountFrom",
                          "?PRLIM:AccountTo", "?PRLIM:SelectedCheckDates", "?PRLIM:CheckDateFrom",
                          "?PRLIM:CheckDateTo", "?PRLIM:PriorYear"},
              .procedures = {{1, BrowsePREmp}}};
  d.reportName = kPayStubReport;
  d.currentUser = USERID.clip();
  d.itemName = "Check Stub Reprint Report";
  d.users = &USR.file();
  d.deleteLists = stubLimitsDeleteLists;
  d.printPreview = &GLO.PRINTPREVIEW;
  d.ranges = {{"?PRLIM:EmployeeFrom", "?PRLIM:EmployeeTo"},
              {"?PRLIM:AccountFrom", "?PRLIM:AccountTo"},
              {"?PRLIM:CheckDateFrom", "?PRLIM:CheckDateTo"}};
  d.options = {{"?PRLIM:SelectedEmployees",
                {{"0", {}},
                 {"1", {"?PRLIM:EmployeeFrom", "?PRLIM:EmployeeTo", "?LookupEmpFrom", "?LookupEmpTo", "?EmpFromPrompt",
                        "?EmpToPrompt"}},
                 {"2", {"?EditList"}}}}};
  d.selections = {
      {"?PRLIM:SelectedAccounts", {"?PRLIM:AccountFrom", "?PRLIM:AccountTo", "?CheckFromPrompt", "?CheckToPrompt"}},
      {"?PRLIM:SelectedCheckDates",
       {"?PRLIM:CheckDateFrom", "?PRLIM:CheckDateTo", "?CalendarFrom", "?CalendarTo", "?DateFromPrompt", "?DateToPrompt"}}};
  d.calendars = {{"?CalendarFrom", "?PRLIM:CheckDateFrom", "CheckDateFrom"},
                 {"?CalendarTo", "?PRLIM:CheckDateTo", "CheckDateTo"}};
  StubLimitsForm form(std::move(d), PRLIM.file());
  form.Run();
}

void BrowsePrintPayStubs() {
  (void)cvnprcheck_stubs_templates();
  fw::LimitsListDesc d;
  d.procedure = "BrowsePrintPayStubs";
  d.templateFile = "cvnpr$cvnprcheck";
  d.label = "P516$QUICKWINDOW";
  d.settings = &PRLIM.file();
  d.users = &USR.file();
  d.reportName = kPayStubReport;
  d.currentUser = USERID.clip();
  d.form = UpdatePrintPayStubs;
  d.print = stubLimitsPrint;
  d.printPreview = &GLO.PRINTPREVIEW;
  fw::BrowseLimits(d);
}

}  // namespace cvnpr
