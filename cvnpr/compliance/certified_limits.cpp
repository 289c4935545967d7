// The saved certified settings: their list, their settings form and the dispatcher that prints them.
#include <unistd.h>

#include <string>

#include "cvnpr/compliance/certified.h"
#include "cvnpr/compliance/compliance.h"
#include "cvnpr/compliance/compliance_lists.h"
#include "cvnpr/compliance/compliance_run.h"
#include "cvnpr/employees/employees.h"
#include "cvnpr/exports.h"
#include "cvnpr/frame/job_by_name.h"
#include "cvnpr/frame/kept_path_entry.h"
#include "cvnpr/frame/report_kit.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/reports/settings_common.h"
#include "cvnpr/setup/setup_codes.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/lookup.h"
#include "platform/framework/report_settings.h"
#include "platform/rt/datetime.h"
#include "platform/rt/files.h"
#include "platform/suite/letter_case.h"
#include "platform/suite/misc_services.h"
#include "platform/suite/pickers.h"
#include "platform/suite/report_services.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprcrt);

namespace cvnpr {

const char* const kStatementForms[4] = {"Traditional Form", "DD Form 879", "WH-347", "Florida DOT Form"};

// A range of pay-period end dates shorter than a week is one week: its last date.
void CertifiedWeekRule() {
  const long to = PRLIM.DateTo, from = PRLIM.DateFrom;
  if (to != 0 && to - from < 7) PRLIM.DateFrom = to;
}

bool CertifiedDatesGiven() {
  if (long(PRLIM.DateFrom) != 0) return true;
  ui::Message("This setting has no Pay Period End Date.|Enter the week's Pay Period End Date in From (and the last one in "
              "To|for a range of weeks), then print it.",
              "Pay Period End Dates", ui::Icon::Exclamation);
  return false;
}

bool CertifiedExportFolderGiven() {
  if (PRLIM.Material == 0 || !PRLIM.W2Filename.clip().empty()) return true;
  ui::Message("\"Export for data transfer\" is set but no folder is chosen for the file.|Choose the folder with the "
              "button beside it.",
              "Export for data transfer", ui::Icon::Exclamation);
  return false;
}

std::string CertifiedExportFolder() { return ShownPathName(PRLIM.W2Filename.view()); }

bool CertifiedExportFolderWritable(const std::string& folder) {
  const std::string native = rt::nativePath(folder);
  const bool there = rt::isFolder(native);
  if (there && ::access(native.c_str(), W_OK | X_OK) == 0) return true;
  ui::Message("The folder " + folder + (there ? " cannot be written in" : " does not exist") +
                  ".|The certified payroll file is not written: choose another folder for \"Export for data "
                  "transfer\" in the setting.",
              "Export for data transfer", ui::Icon::Exclamation);
  return false;
}

bool CertifiedTaxIdGiven(const std::string& taxIdDigits) {
  if (CsvTaxIdUsable(taxIdDigits)) return true;
  ui::Message("The data-transfer file is named by the company's federal tax id of nine digits, and the "
              "company's is " + (taxIdDigits.empty() ? std::string("blank") : "\"" + taxIdDigits + "\"") +
                  ".|No file is written. Enter the tax id in the company setup.",
              "The company has no federal tax id", ui::Icon::Exclamation);
  return false;
}

}  // namespace cvnpr

namespace {

void certPrint(unsigned long id) {
  cvnpr::SetReportFilter(id);
  PRINTCERTSERVER();
}

// The list's print: a setting whose dates lie less than a week apart prints (and keeps) one week.
void certListPrint(unsigned long id) {
  if (!cvnpr::CertifiedDatesGiven()) return;
  const long to = PRLIM.DateTo, from = PRLIM.DateFrom;
  if (to != 0 && to - from < 7) {
    PRLIM.DateFrom = to;
    if (!db::put(PRLIM.file())) ui::Message(rt::error() + " Saving PRLimits", "", ui::Icon::Exclamation);
  }
  cvnpr::SetReportFilter(id);
  PRINTCERTSERVER();
}

void certDefaults(db::File&) {
  PRLIM.ReportType = "C";
  PRLIM.DateFrom = rt::today();
  PRLIM.DateTo = rt::today();
}

// The envelope or label for the governing authority of a job the user picks.
void certEnvelope() {
  if (ui::Message("This process will print an envelope or label for |the Certified Payroll Governing Authority for "
                  "|the job you select. Do you wish to proceed?",
                  "Proceed with Job Selection?", ui::Icon::Question, "&Yes|&No") != 1)
    return;
  fw::access(JCH.file()).Open();
  GLOBALREQUEST = 4;
  cvnpr::CallExport("BROWSEJCHEADER");
  if (GLOBALRESPONSE == 1 && db::get(JCH.KEYJOBID)) {
    if (!JCH.AuthorityAddress1.clip().empty()) {
      REPORTFILTER = std::string("JCHeaderC ") + std::string(JCH.JobID.view());
      BROWSEENVELOPE();
    } else {
      ui::Message("A mailing address for the Governing Authority|for Job " + JCH.JobID.clip() +
                      " has not yet been entered.|You may add the address using the Certification|tab in Job Setup.",
                  "No Address Found", ui::Icon::Information);
    }
  }
  fw::access(JCH.file()).Close();
}

class CertifiedLimitsForm : public fw::LimitsForm {
 public:
  using LimitsForm::LimitsForm;
  fw::LookupFieldClass jobFrom, jobTo, craftFrom, craftTo, costFrom, costTo, empFrom, empTo;
  cvnpr::WindowFrame frame;
  std::string statement;   // the statement drop list's text

  int Init() override {
    int rc = LimitsForm::Init();
    if (rc != fw::Level::Benign) return rc;
    frame.help.Init(*this);
    // the row as primed or read: its statement's text in the drop list
    statement = cvnpr::kStatementForms[PRLIM.General <= 3 ? PRLIM.General : 0];
    W().bindUse("?StatementList", ui::bind(statement));
    auto lookup = [this](fw::LookupFieldClass& l, const char* entry, const char* button, db::File& table,
                         const char* key, const char* field, int picker) {
      l.Init(*this, {.entry = entry, .button = button, .table = &table, .key = key, .keyField = field, .picker = picker});
      AddItem(l);
    };
    lookup(jobFrom, "?PRLIM:JobFrom", "?LookupJobFrom", JCH.file(), "KEYJOBID", "JobID", 1);
    lookup(jobTo, "?PRLIM:JobTo", "?LookupJobTo", JCH.file(), "KEYJOBID", "JobID", 2);
    lookup(craftFrom, "?PRLIM:CertIDFrom", "?LookupCraftFrom", PRC.file(), "KEYCERTIFIEDID", "CertifiedID", 3);
    lookup(craftTo, "?PRLIM:CertIDTo", "?LookupCraftTo", PRC.file(), "KEYCERTIFIEDID", "CertifiedID", 4);
    lookup(costFrom, "?PRLIM:CostCodeFrom", "?LookupCostFrom", JCD.file(), "KEYCOSTCODE", "CostCode", 5);
    lookup(costTo, "?PRLIM:CostCodeTo", "?LookupCostTo", JCD.file(), "KEYCOSTCODE", "CostCode", 6);
    lookup(empFrom, "?PRLIM:EmployeeFrom", "?LookupEmpFrom", PRE.file(), "KEYEMPLOYEEID", "EmployeeID", 7);
    lookup(empTo, "?PRLIM:EmployeeTo", "?LookupEmpTo", PRE.file(), "KEYEMPLOYEEID", "EmployeeID", 8);
    if (PRLIM.ReportType.clip().empty()) PRLIM.ReportType = "C";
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

  void ShowGroup(std::uint8_t selection, std::initializer_list<const char*> range, const char* listButton) {
    for (const char* u : range)
      if (int f = Feq(u)) W().setHide(f, selection != 1);
    if (int f = Feq(listButton)) W().setHide(f, selection != 2);
  }

  void ApplyRules() override {
    LimitsForm::ApplyRules();
    ui::Window& w = W();
    ShowGroup(PRLIM.SelectedJobs,
              {"?JobFromPrompt", "?PRLIM:JobFrom", "?LookupJobFrom", "?JobToPrompt", "?PRLIM:JobTo", "?LookupJobTo"},
              "?EditJobList");
    ShowGroup(PRLIM.SelectedCertID,
              {"?CraftFromPrompt", "?PRLIM:CertIDFrom", "?LookupCraftFrom", "?CraftToPrompt", "?PRLIM:CertIDTo",
               "?LookupCraftTo"},
              "?EditCraftList");
    ShowGroup(PRLIM.SelectedCostCodes,
              {"?CostFromPrompt", "?PRLIM:CostCodeFrom", "?LookupCostFrom", "?CostToPrompt", "?PRLIM:CostCodeTo",
               "?LookupCostTo"},
              "?EditCostList");
    ShowGroup(PRLIM.SelectedEmployees,
              {"?EmpFromPrompt", "?PRLIM:EmployeeFrom", "?LookupEmpFrom", "?EmpToPrompt", "?PRLIM:EmployeeTo",
               "?LookupEmpTo"},
              "?EditEmpList");
    const bool monthly = PRLIM.ReportType.clip() == "M";
    for (const char* u : {"?FringeInclude", "?FringeSeparate", "?FringeNone", "?PRLIM:IncludeUnionFringes",
                          "?PRLIM:PrintStatementOfCompliance", "?PRLIM:PrintInactive", "?PRLIM:IncludeFringes",
                          "?PRLIM:IncludeDeductionSummary", "?PRLIM:DeferredCompensation", "?PRLIM:OtherIncome",
                          "?PRLIM:WCReportType", "?PRLIM:IncludeAddress", "?PRLIM:SelectedState",
                          "?PRLIM:IncludeOther", "?PRLIM:NonTaxDeductions"})
      if (int f = Feq(u)) w.setDisable(f, monthly);
    if (int f = Feq("?StatementList")) w.setDisable(f, monthly || PRLIM.PrintStatementOfCompliance == 0);
    const bool number = !monthly && long(PRLIM.DateFrom) != long(PRLIM.DateTo);
    for (const char* u : {"?PayrollNumberPrompt", "?PRLIM:W2Year"})
      if (int f = Feq(u)) w.setDisable(f, !number);
    if (locked_)
      if (int g = Feq("?SettingsGroup")) w.setDisable(g, true);
    w.display();
  }

  void StoreStatement() {
    for (std::uint8_t i = 0; i < 4; ++i)
      if (statement == cvnpr::kStatementForms[i]) PRLIM.General = i;
  }

  int TakeSelected() override {
    const int f = Field();
    if (f && f == Feq("?PRLIM:DateFrom") && long(PRLIM.DateFrom) == 0) {
      PRLIM.DateFrom = rt::today();
      W().display(f);
    }
    if (f && (f == Feq("?TypeCertification") || f == Feq("?TypeMonthly"))) {
      PRLIM.ReportType = f == Feq("?TypeMonthly") ? "M" : "C";
      ApplyRules();
    }
    int rc = LimitsForm::TakeSelected();
    if (f && f == Feq("?PRLIM:DateTo")) ApplyRules();
    return rc;
  }

  int TakeAccepted() override {
    const int f = Field();
    if (!f) return LimitsForm::TakeAccepted();
    if (f == Feq("?PRLIM:DateFrom")) {
      if (!InAcceptAll()) PRLIM.DateTo = long(PRLIM.DateFrom);
      W().display();
      int rc = LimitsForm::TakeAccepted();
      ApplyRules();
      return rc;
    }
    if (f == Feq("?PRLIM:DateTo")) {
      int rc = LimitsForm::TakeAccepted();
      ApplyRules();
      return rc;
    }
    if (f == Feq("?SaveAndPrint")) {
      Update();
      cvnpr::CertifiedWeekRule();
      StoreStatement();
      W().display();   // the row is written as shown
      if (!cvnpr::CertifiedDatesGiven()) return fw::Level::Notify;
      if (!cvnpr::CertifiedExportFolderGiven()) return fw::Level::Notify;
      return LimitsForm::TakeAccepted();
    }
    if (f == Feq("?EditJobList") || f == Feq("?EditCraftList") || f == Feq("?EditCostList") || f == Feq("?EditEmpList")) {
      Update();
      const char* list = f == Feq("?EditJobList")     ? "JobID"
                         : f == Feq("?EditCraftList") ? "CertifiedCraft"
                         : f == Feq("?EditCostList")  ? "CostCode:1"
                                                      : "EmployeeID";
      cvnpr::EditLimitList("PRLimits", list);
      return fw::Level::Notify;
    }
    if (f == Feq("?JobUserDefined") || f == Feq("?EmpUserDefined")) {
      Update();
      JOBFIELD = "PRLimits";
      DECIMALVARIABLE = rt::Decimal(static_cast<unsigned long>(PRLIM.LimitID));
      REPORTFILTER = f == Feq("?JobUserDefined") ? "JCHeaderUD" : "PREmpUD";
      BROWSELIMLISTUD();
      return fw::Level::Notify;
    }
    if (f == Feq("?ExportFolder")) {
      Update();
      std::string folder = cvnpr::CertifiedExportFolder(), kept;
      if (ui::FileDialog("Select a Folder for Text File Export", folder, {},
                         ui::FileFlag::Directory | ui::FileFlag::KeepDir | ui::FileFlag::LongName)) {
        while (folder.size() > 1 && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
        // the setting keeps so many characters of it: a folder inside the company folder is kept
        // relative to it, and a longer one is refused (cut, it would name another folder)
        if (cvnpr::KeepPathOrRefuse(folder, PRLIM.W2Filename.size(), kept,
                                    {"folder", "a setting", "Export for data transfer"})) {
          PRLIM.W2Filename = kept;
          W()[f].tip = "Select destination folder for exported text file\n(Currently " + folder + ")";
        }
      }
      W().display();
      return fw::Level::Notify;
    }
    if (f == Feq("?PRLIM:PrintStatementOfCompliance") || f == Feq("?PRLIM:SelectedJobs") ||
        f == Feq("?PRLIM:SelectedCertID") || f == Feq("?PRLIM:SelectedCostCodes") ||
        f == Feq("?PRLIM:SelectedEmployees") || f == Feq("?PRLIM:ReportType")) {
      int rc = LimitsForm::TakeAccepted();
      ApplyRules();
      return rc;
    }
    if ((f == Feq("?PRLIM:JobFrom") || f == Feq("?PRLIM:JobTo")) && !InAcceptAll()) {
      // a typed text that is not a job number may be the first letters of a job's name
      auto& target = f == Feq("?PRLIM:JobFrom") ? PRLIM.JobFrom : PRLIM.JobTo;
      const std::string typed = target.clip();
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

  int TakeCompleted() override {
    Update();
    // the dates first: a week entered as a few days is one week, not a range that needs one job
    if (long(PRLIM.DateFrom) != 0 && long(PRLIM.DateTo) == 0) PRLIM.DateTo = long(PRLIM.DateFrom);
    cvnpr::CertifiedWeekRule();
    W().display();
    if (!cvnpr::CertifiedDatesGiven()) return fw::Level::Notify;
    if (!cvnpr::CertifiedExportFolderGiven()) return fw::Level::Notify;
    const std::string type = PRLIM.ReportType.clip();
    const bool range = long(PRLIM.DateFrom) != long(PRLIM.DateTo);
    if (type == "C" && range && (PRLIM.SelectedJobs == 0 || PRLIM.JobFrom.clip() != PRLIM.JobTo.clip())) {
      ui::Message("If the report is being printed for a range of Period Ending |Dates, it can only be printed for one "
                  "job at a time. Please |select just one job.",
                  "Select Only One Job", ui::Icon::Information);
      return fw::Level::Notify;
    }
    if (type == "C" && range && PRLIM.SelectedJobs == 1 && PRLIM.W2Year == 0) {
      ui::Message("If the report is being printed for a range of Period Ending |Dates, you must supply the Payroll "
                  "Number for the pay period.",
                  "Set Payroll Number", ui::Icon::Information);
      return fw::Level::Notify;
    }
    StoreStatement();
    return LimitsForm::TakeCompleted();
  }
};

}  // namespace

void UpdateCertifiedLimits() {
  (void)cvnprcrt_templates();
  fw::LimitsFormDesc d;
  d.window = {.procedure = "UpdateCertifiedLimits",
              .templateFile = "cvnpr$cvnprcrt",
              .label = "P22$QUICKWINDOW",
              .files = {&JCD.file(), &JCH.file(), &LL.file(), &PRC.file(), &PRE.file(), &USR.file()},
              .viewCaption = "View Record",
              .historyKey = 734,
              .history = {"?PRLIM:ReportTitle", "?PRLIM:Locked", "?PRLIM:ReportType", "?PRLIM:DateFrom",
                          "?PRLIM:DateTo", "?PRLIM:W2Year", "?PRLIM:SelectedJobs", "?PRLIM:JobFrom", "?PRLIM:JobTo",
                          "?PRLIM:SelectedCertID", "?PRLIM:CertIDFrom", "?PRLIM:CertIDTo",
                          "?PRLIM:SelectedCostCodes", "?PRLIM:CostCodeFrom", "?PRLIM:CostCodeTo",
                          "?PRLIM:SelectedEmployees", "?PRLIM:EmployeeFrom", "?PRLIM:EmployeeTo",
                          "?PRLIM:IncludeFringes", "?PRLIM:IncludeDeductionSummary", "?PRLIM:DeferredCompensation",
                          "?PRLIM:OtherIncome", "?PRLIM:IncludeAddressInfo", "?PRLIM:PrintInactive",
                          "?PRLIM:WCReportType", "?PRLIM:PrintStatementOfCompliance", "?PRLIM:IncludeAddress",
                          "?PRLIM:SelectedState", "?PRLIM:IncludeOther", "?PRLIM:NonTaxDeductions",
                          "?PRLIM:Material", "?PRLIM:IncludeUnionFringes", "?PRLIM:PriorYear", "?PRLIM:NameFrom",
                          "?PRLIM:NameTo", "?PRLIM:Groups", "?PRLIM:FieldList", "?PRLIM:Filename"},
              .procedures = {{1, [] { cvnpr::CallExport("BROWSEJCHEADER"); }},
                             {2, [] { cvnpr::CallExport("BROWSEJCHEADER"); }},
                             {3, BrowsePRCert},
                             {4, BrowsePRCert},
                             {5, [] { cvnpr::CallExport("BROWSEJCCODE"); }},
                             {6, [] { cvnpr::CallExport("BROWSEJCCODE"); }},
                             {7, BrowsePREmp},
                             {8, BrowsePREmp}}};
  d.reportName = "Certified";
  d.letterCase = [](std::string_view request) { return GETCASE(request); };   // the title's kept case
  d.currentUser = USERID.clip();
  d.itemName = "Certified Report";
  d.users = &USR.file();
  d.defaults = certDefaults;
  d.deleteLists = cvnpr::DeletePRLimitLists;
  d.print = certPrint;
  d.printPreview = &GLO.PRINTPREVIEW;
  d.calendars = {{"?CalendarFrom", "?PRLIM:DateFrom", "DateFrom"}, {"?CalendarTo", "?PRLIM:DateTo", "DateTo"}};
  d.ranges = {{"?PRLIM:DateFrom", "?PRLIM:DateTo"},
              {"?PRLIM:JobFrom", "?PRLIM:JobTo"},
              {"?PRLIM:CertIDFrom", "?PRLIM:CertIDTo"},
              {"?PRLIM:CostCodeFrom", "?PRLIM:CostCodeTo"}};
  CertifiedLimitsForm form(std::move(d), PRLIM.file());
  form.Run();
}

void BrowseCertifiedLimits() {
  (void)cvnprcrt_templates();
  cvnpr::ComplianceList l;
  l.procedure = "BrowseCertifiedLimits";
  l.templateFile = "cvnpr$cvnprcrt";
  l.label = "P1$QUICKWINDOW";
  l.family = "Certified";
  l.form = UpdateCertifiedLimits;
  l.print = certListPrint;
  l.favouriteName = "P/R Certification Report";
  l.files = {&JCH.file(), &PRC.file(), &USR.file()};
  l.buttons = {{"?Envelope", certEnvelope}};
  cvnpr::BrowseComplianceLimits(l);
}

void PRINTCERTSERVER() {
  // a caller that set only REPORTFILTER (another module) leaves the buffer without the setting
  if (PRLIM.LimitID != cvnpr::ComplianceSettingId()) cvnpr::ReadCertifiedSetting();
  const std::string data = DATAPATH.clip();
  EMAILME = 0;
  cvnpr::GeneratePdfFlag = 0;
  if (PRLIM.ReportType.clip() == "M") {
    PDFFILENAME = rt::joinPath(data, "Monthly Progress Report.pdf");
    PrintMonthlyProgressReport();
  } else {
    PDFFILENAME = rt::joinPath(data, "Payroll Certification Report.pdf");
    PrintCertifiedReportLand();
  }
}
