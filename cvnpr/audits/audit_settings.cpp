// The audits' saved settings: the lists, the settings forms and the dispatchers, once for both kinds.
#include <string>

#include "cvnpr/audits/audit_kind.h"
#include "cvnpr/audits/audit_report.h"
#include "cvnpr/audits/audits.h"
#include "cvnpr/checks/demo_year.h"
#include "cvnpr/employees/employees.h"
#include "platform/rt/datetime.h"
#include "cvnpr/exports.h"
#include "cvnpr/frame/job_by_name.h"
#include "cvnpr/frame/report_kit.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/frame/window_frame.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/components.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/lookup.h"
#include "platform/framework/report_settings.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"
#include "platform/suite/letter_case.h"

CVN_USE_WINDOW_TEMPLATES(cvnprwca);
CVN_USE_WINDOW_TEMPLATES(cvnprlba);

namespace cvnpr::audit {
namespace {

void keepTemplates() {
  (void)cvnprwca_templates();
  (void)cvnprlba_templates();
}

// A new setting's values after owner and report name: every cost type, the audit by job.
void newSettingDefaults(db::File&) {
  PRLIM.Labor = PRLIM.Material = PRLIM.Subcontract = PRLIM.Equipment = PRLIM.General = PRLIM.Burden = 1;
  PRLIM.WCReportType = kByJob;
}

// Removes every value list of a setting (its employee list and user-defined criteria).
void deleteLists(unsigned long id) {
  fw::access(LL.file()).Open();
  for (;;) {
    db::clear(LL.file());
    LL.LimitFile = "PRLimits";
    LL.LimitID = id;
    LL.FieldName = "";
    if (!db::set(LL.KEYLIMIT, LL.KEYLIMIT) || !db::next(LL.file())) break;
    if (rt::upper(LL.LimitFile.clip()) != "PRLIMITS" || LL.LimitID != id) break;
    if (!db::del(LL.file())) {
      ui::Message(rt::error() + " Deleting the employee list", "Load Defaults", ui::Icon::Exclamation);
      break;
    }
  }
  fw::access(LL.file()).Close();
}

void printSetting(const Policy& p, unsigned long id) {
  REPORTFILTER = std::to_string(id);
  if (p.kind == Kind::WorkersComp)
    PRINTWCSERVER();
  else
    PRINTLBSERVER();
}

class AuditLimitsForm : public fw::LimitsForm {
 public:
  AuditLimitsForm(const Policy& p, fw::LimitsFormDesc d) : LimitsForm(std::move(d), PRLIM.file()), policy_(p) {
    if (p.kind != Kind::WorkersComp) return;   // a liability setting keeps its lists through Load Defaults
    // "Load Defaults" of a workers compensation setting drops its employee list and user-defined
    // criteria too, once the defaults are saved (OK or Save and Print): Cancel still brings them back.
    limits.deleteLists = deleteLists;
  }
  fw::LookupFields lookups;
  cvnpr::WindowHelp windowHelp;

  int Init() override {
    // the opening defaults: all timesheets, portrait
    if (PRLIM.Quarter == 0) PRLIM.Quarter = 1;
    if (PRLIM.Orientation.clip().empty()) PRLIM.Orientation = "P";
    int rc = LimitsForm::Init();
    if (rc != fw::Level::Benign) return rc;
    LimitFormOpen = 1;
    windowHelp.Init(*this);
    const bool wc = policy_.kind == Kind::WorkersComp;
    lookups.Add(*this, {.entry = "?PRLIM:StateID", .button = "?LookupState", .table = &PRS.file(), .key = "KEYSTATEID",
                        .keyField = "StateID", .picker = 1});
    lookups.Add(*this, {.entry = "?PRLIM:FPFrom", .button = "?LookupFPFrom", .table = &GLF.file(),
                        .key = "KEYFISCALPERIODUP", .keyField = "FiscalPeriod", .picker = 2});
    lookups.Add(*this, {.entry = "?PRLIM:FPTo", .button = "?LookupFPTo", .table = &GLF.file(),
                        .key = "KEYFISCALPERIODUP", .keyField = "FiscalPeriod", .picker = 2});
    db::File& codes = wc ? PRWC.file() : PRL.file();
    const char* codeKey = wc ? "KEYWCID" : "KEYLBID";
    const char* codeField = wc ? "WCID" : "LBID";
    lookups.Add(*this, {.entry = "?PRLIM:WCIDFrom", .button = "?LookupCodeFrom", .table = &codes, .key = codeKey,
                        .keyField = codeField, .picker = 4});
    lookups.Add(*this, {.entry = "?PRLIM:WCIDTo", .button = "?LookupCodeTo", .table = &codes, .key = codeKey,
                        .keyField = codeField, .picker = 4});
    lookups.Add(*this, {.entry = "?PRLIM:EmployeeFrom", .button = "?LookupEmpFrom", .table = &PRE.file(),
                        .key = "KEYEMPLOYEEID", .keyField = "EmployeeID", .picker = 6});
    lookups.Add(*this, {.entry = "?PRLIM:EmployeeTo", .button = "?LookupEmpTo", .table = &PRE.file(),
                        .key = "KEYEMPLOYEEID", .keyField = "EmployeeID", .picker = 6});
    lookups.Add(*this, {.entry = "?PRLIM:JobFrom", .button = "?LookupJobFrom", .table = &JCH.file(), .key = "KEYJOBID",
                        .keyField = "JobID", .picker = 8});
    lookups.Add(*this, {.entry = "?PRLIM:JobTo", .button = "?LookupJobTo", .table = &JCH.file(), .key = "KEYJOBID",
                        .keyField = "JobID", .picker = 8});
    lookups.Add(*this, {.entry = "?PRLIM:CostCodeFrom", .button = "?LookupCostFrom", .table = &JCD.file(),
                        .key = "KEYCOSTCODE", .keyField = "CostCode", .picker = 10});
    lookups.Add(*this, {.entry = "?PRLIM:CostCodeTo", .button = "?LookupCostTo", .table = &JCD.file(),
                        .key = "KEYCOSTCODE", .keyField = "CostCode", .picker = 10});
    ApplyRules();
    return rc;
  }

  int Kill() override {
    LimitFormOpen = 0;
    return LimitsForm::Kill();
  }

  // The report type shows the choices that belong to it; "Non-Job Timesheets" clears and closes the
  // job and cost-code group.
  void ApplyRules() override {
    LimitsForm::ApplyRules();
    ui::Window& w = W();
    const int type = PRLIM.WCReportType;
    const bool wc = policy_.kind == Kind::WorkersComp;
    auto show = [&](const char* use, bool on) {
      if (int f = Feq(use)) w.setHide(f, !on);
    };
    show("?PRLIM:IncludeEquipment", wc && type == kByEmployee);
    show("?PRLIM:PriorYear", wc && type == kByEmployee);
    show("?PRLIM:PrintInactive", wc && type == kByState);
    const bool payment = wc && type == kByEmployee && PRLIM.PriorYear == 1;
    if (int g = Feq("?DatesGroup"))
      w.setText(g, payment ? "Payment Dates" : wc && type == kByEmployee ? "Period End Dates" : "Timesheet Dates");
    if (int g = Feq("?FiscalGroup")) w.setText(g, payment ? "Payment Fiscal Periods" : "Fiscal Periods");
    const int emp = PRLIM.SelectedEmployees;
    for (const char* c : {"?EmpFromPrompt", "?EmpToPrompt", "?PRLIM:EmployeeFrom", "?PRLIM:EmployeeTo", "?LookupEmpFrom",
                          "?LookupEmpTo"})
      show(c, emp == 1);
    show("?EditList", emp == 2);
    if (PRLIM.Quarter == 3) {
      PRLIM.SelectedJobs = PRLIM.SelectedCostCodes = 0;
      PRLIM.Labor = PRLIM.Material = PRLIM.Subcontract = PRLIM.Equipment = PRLIM.General = PRLIM.Burden = 0;
    }
    if (int g = Feq("?JobGroup")) w.setDisable(g, PRLIM.Quarter == 3 || Locked());
    w.display();
  }

  int TakeAccepted() override {
    const int f = Field();
    if (f && f == Feq("?EditList")) {
      Update();
      cvnpr::EditLimitList("PRLimits", "EmployeeID");
      return fw::Level::Notify;
    }
    if (f && f == Feq("?UserDefined")) {
      Update();
      cvnpr::EditLimitUserDefined(PRLIM.LimitID);
      return fw::Level::Notify;
    }
    if (f && f == Feq("?OK") && Request != fw::ViewRecord) {
      Update();
      if (PRLIM.Quarter == 2 && !PRLIM.Labor && !PRLIM.Material && !PRLIM.Subcontract && !PRLIM.Equipment &&
          !PRLIM.General && !PRLIM.Burden) {
        ui::Message("If you want to print job timesheets only, you must select some cost types", "NOTE...",
                    ui::Icon::Exclamation);
        return fw::Level::Notify;
      }
    }
    if ((f == Feq("?PRLIM:JobFrom") || f == Feq("?PRLIM:JobTo")) && f && !InAcceptAll()) {
      // a typed text that is not a job number may be the first letters of a job's name
      auto& target = f == Feq("?PRLIM:JobFrom") ? PRLIM.JobFrom : PRLIM.JobTo;
      const std::string typed = target.clip();
      db::clear(JCH.file());
      JCH.JobID = typed;
      if (!typed.empty() && !db::get(JCH.KEYJOBID)) {
        std::string id;
        const ui::Control& c = W()[f];
        switch (cvnpr::JobByName(typed, static_cast<double>(c.x) + static_cast<double>(c.y) / 1000, id)) {
          case cvnpr::JobNameMatch::Chosen:
            target = id;
            W().display(f);
            break;
          case cvnpr::JobNameMatch::Cancelled:
            Select(f);
            return fw::Level::Notify;
          case cvnpr::JobNameMatch::None:
            break;
        }
      }
    }
    return LimitsForm::TakeAccepted();
  }

 private:
  const Policy& policy_;
  bool Locked() const { return locked_; }
};

void runForm(const Policy& p) {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  keepTemplates();
  const bool wc = p.kind == Kind::WorkersComp;
  fw::LimitsFormDesc d;
  std::vector<std::string> history = {
      "?PRLIM:ReportTitle", "?UserList", "?PRLIM:Locked", "?PRLIM:SelectedState", "?PRLIM:StateID",
      "?PRLIM:SelectedFP", "?PRLIM:FPFrom", "?PRLIM:FPTo", "?PRLIM:SelectedDates", "?PRLIM:DateFrom",
      "?PRLIM:DateTo", "?PRLIM:SelectedWCID", "?PRLIM:WCIDFrom", "?PRLIM:WCIDTo", "?PRLIM:SelectedEmployees",
      "?PRLIM:EmployeeFrom", "?PRLIM:EmployeeTo", "?PRLIM:WCReportType", "?PRLIM:IncludeEquipment", "?PRLIM:Quarter",
      "?PRLIM:SelectedJobs", "?PRLIM:JobFrom", "?PRLIM:JobTo", "?PRLIM:SelectedCostCodes", "?PRLIM:CostCodeFrom",
      "?PRLIM:CostCodeTo", "?PRLIM:Labor", "?PRLIM:Material", "?PRLIM:Subcontract", "?PRLIM:Equipment",
      "?PRLIM:General", "?PRLIM:Burden", "?PRLIM:Orientation"};
  if (wc) history.insert(history.end(), {"?PRLIM:PriorYear", "?PRLIM:PrintInactive"});
  d.window = {.procedure = p.formProcedure,
              .templateFile = p.module,
              .label = wc ? "P1$QUICKWINDOW" : "P104$QUICKWINDOW",
              .files = {&GLF.file(), &JCD.file(), &JCH.file(), &LL.file(), &PRS.file(), &USR.file(), &PRE.file(),
                        wc ? &PRWC.file() : &PRL.file()},
              .historyKey = 734,
              .history = history,
              .procedures = {{1, [] { cvnpr::CallExport("BrowsePRState"); }},
                             {2, [] { cvnpr::CallExport("BROWSEGLFISCAL"); }},
                             {4, wc ? std::function<void()>([] { cvnpr::CallExport("BrowsePRWC"); })
                                    : std::function<void()>([] { cvnpr::CallExport("BrowsePRLiab"); })},
                             {6, BrowsePREmp},
                             {8, [] { cvnpr::CallExport("BROWSEJCHEADER"); }},
                             {10, [] { cvnpr::CallExport("BROWSEJCCODE"); }}}};
  d.reportName = p.report;
  d.currentUser = USERID.clip();
  d.itemName = p.itemName;
  d.users = &USR.file();
  d.defaults = newSettingDefaults;
  d.print = [&p](unsigned long id) { printSetting(p, id); };
  d.printPreview = &GLO.PRINTPREVIEW;
  d.letterCase = [](std::string_view request) { return GETCASE(request); };
  d.calendars = {{"?CalendarFrom", "?PRLIM:DateFrom", "DateFrom"}, {"?CalendarTo", "?PRLIM:DateTo", "DateTo"}};
  d.ranges = {{"?PRLIM:FPFrom", "?PRLIM:FPTo"},         {"?PRLIM:DateFrom", "?PRLIM:DateTo"},
              {"?PRLIM:WCIDFrom", "?PRLIM:WCIDTo"},     {"?PRLIM:EmployeeFrom", "?PRLIM:EmployeeTo"},
              {"?PRLIM:JobFrom", "?PRLIM:JobTo"},       {"?PRLIM:CostCodeFrom", "?PRLIM:CostCodeTo"}};
  d.selections = {
      {"?PRLIM:SelectedState", {"?StatePrompt", "?PRLIM:StateID", "?LookupState"}},
      {"?PRLIM:SelectedFP", {"?PRLIM:FPFrom", "?PRLIM:FPTo", "?LookupFPFrom", "?LookupFPTo"}},
      {"?PRLIM:SelectedDates", {"?PRLIM:DateFrom", "?PRLIM:DateTo", "?CalendarFrom", "?CalendarTo"}},
      {"?PRLIM:SelectedWCID", {"?PRLIM:WCIDFrom", "?PRLIM:WCIDTo", "?LookupCodeFrom", "?LookupCodeTo"}},
      {"?PRLIM:SelectedJobs", {"?PRLIM:JobFrom", "?PRLIM:JobTo", "?LookupJobFrom", "?LookupJobTo"}},
      {"?PRLIM:SelectedCostCodes", {"?PRLIM:CostCodeFrom", "?PRLIM:CostCodeTo", "?LookupCostFrom", "?LookupCostTo"}}};
  AuditLimitsForm form(p, std::move(d));
  form.Run();
}

void runList(const Policy& p) {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  keepTemplates();
  const bool wc = p.kind == Kind::WorkersComp;
  fw::LimitsListDesc d;
  d.procedure = p.listProcedure;
  d.templateFile = p.module;
  d.label = wc ? "P19$QUICKWINDOW" : "P1$QUICKWINDOW";
  d.settings = &PRLIM.file();
  d.users = &USR.file();
  d.reportName = p.report;
  d.currentUser = USERID.clip();
  d.form = wc ? UpdateWCAuditLimits : UpdateLBAuditLimits;
  d.print = [&p](unsigned long id) { printSetting(p, id); };
  d.printPreview = &GLO.PRINTPREVIEW;
  d.favourites = &ML.file();
  d.favouriteName = p.favouriteName;
  d.onlyLimitID = GLOBALREPORTLIMIT;
  d.files = {&PRDET.file(), &PRTR.file(), &PRE.file(), &PRS.file(), wc ? &PRWC.file() : &PRL.file(),
             wc ? &PRSW.file() : &PRSL.file(), &GLF.file()};
  fw::BrowseLimits(d);
}

// The dispatcher: the setting named by REPORTFILTER is described in the kind's parameter lines and its
// report type's report is started.
void dispatch(const Policy& p) {
  const unsigned long id = SettingIdOfFilter();
  fw::access(PRLIM.file()).Open();
  db::clear(PRLIM.file());
  PRLIM.LimitID = id;
  const bool found = db::get(PRLIM.KEYLIMITID);
  fw::access(PRLIM.file()).Close();
  // a setting that is gone describes nothing and prints nothing
  if (!found) return;
  BuildParameterLines(p);
  const int type = PRLIM.WCReportType;
  const bool wc = p.kind == Kind::WorkersComp;
  // a liability setting names its PDF before its report type is looked at (also when it has none); a
  // workers compensation setting without a report type leaves them as they were
  if (wc && (type < kByJob || type > kOvertimeByJob)) return;
  const bool overtime = type == kOvertimeByEmployee || type == kOvertimeByJob;
  std::string pdf = !wc      ? "General Liability Audit Report.pdf"
                    : overtime ? "Overtime Report.pdf"
                               : "Workers Comp Audit Report.pdf";
  PDFFILENAME = rt::joinPath(DATAPATH.clip(), pdf);
  EMAILME = 0;
  // every run starts without the last run's "Generate PDF File"
  GeneratePdfFlag = 0;
  switch (type) {
    case kByJob:
      wc ? PrintWCAuditJob() : PrintLBAuditJob();
      break;
    case kByEmployee:
      if (!wc)
        PrintLBAuditEmployee();
      else if (PRLIM.IncludeEquipment == 1)
        PrintWCAuditEmployee6();
      else
        PrintWCAuditEmployee();
      break;
    case kByState:
      wc ? PrintWCAuditState() : PrintLBAuditState();
      break;
    case kOvertimeByEmployee:
      wc ? PrintWCAuditOverEmployee() : PrintLBAuditOverEmployee();
      break;
    case kOvertimeByJob:
      wc ? PrintWCAuditOverJob() : PrintLBAuditOverJob();
      break;
    default:
      break;
  }
}

}  // namespace
}  // namespace cvnpr::audit

std::function<void()> cvnpr::SmokeAudit(bool workersComp, int reportType, bool months, std::string& error) {
  using namespace cvnpr::audit;
  fw::access(PRLIM.file()).Open();
  db::clear(PRLIM.file());
  bool added = db::primeAutoNumber(PRLIM.KEYLIMITID);
  if (added) {
    PRLIM.Report = workersComp ? WorkersComp().report : Liability().report;
    PRLIM.ReportTitle = "Smoke Run";
    PRLIM.UserID = USERID.clip();
    newSettingDefaults(PRLIM.file());
    PRLIM.WCReportType = static_cast<std::uint8_t>(reportType);
    PRLIM.IncludeEquipment = months ? 1 : 0;
    PRLIM.Quarter = 1;
    PRLIM.Orientation = "P";
    if (reportType == kByEmployee) {
      PRLIM.SelectedDates = 1;
      PRLIM.DateFrom = rt::date(1, 1, cvnpr::kDemoYear);
      PRLIM.DateTo = rt::date(3, 31, cvnpr::kDemoYear);
    }
    added = db::add(PRLIM.file());
  }
  const unsigned long id = PRLIM.LimitID;
  if (!added) error = "the setting cannot be added: " + rt::error();
  fw::access(PRLIM.file()).Close();
  if (!added) return {};
  REPORTFILTER = std::to_string(id);
  return workersComp ? PRINTWCSERVER : PRINTLBSERVER;
}

void BrowseWCAuditLimits() { cvnpr::audit::runList(cvnpr::audit::WorkersComp()); }
void BrowseLBAuditLimits() { cvnpr::audit::runList(cvnpr::audit::Liability()); }
void UpdateWCAuditLimits() { cvnpr::audit::runForm(cvnpr::audit::WorkersComp()); }
void UpdateLBAuditLimits() { cvnpr::audit::runForm(cvnpr::audit::Liability()); }
// the audits print wages: refused before the setting is read
void PRINTWCSERVER() {
  if (cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) cvnpr::audit::dispatch(cvnpr::audit::WorkersComp());
}
void PRINTLBSERVER() {
  if (cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) cvnpr::audit::dispatch(cvnpr::audit::Liability());
}
