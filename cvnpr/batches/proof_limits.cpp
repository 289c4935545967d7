// The proof listing's saved settings: its list and its settings form on the report kit.
#include <string>

#include "cvnpr/batches/batch_work.h"
#include "cvnpr/frame/report_kit.h"
#include "cvnpr/batches/batches.h"
#include "cvnpr/employees/employees.h"
#include "cvnpr/exports.h"
#include "cvnpr/frame/job_by_name.h"
#include "cvnpr/frame/window_frame.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/components.h"
#include "platform/framework/lookup.h"
#include "platform/framework/report_settings.h"
#include "platform/rt/errors.h"
#include "platform/suite/report_services.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprtim_proof);

namespace {

void proofLimitsPrint(unsigned long id) {
  REPORTFILTER = std::to_string(id);
  PrintTimeProof();
}

// The proof listing's defaults of a new setting (after owner and report name).
void proofLimitsDefaults(db::File&) {
  PRLIM.IncludeGL = 1;
  PRLIM.IncludeJobs = 1;
  PRLIM.IncludeEquipment = 1;
  PRLIM.PrintOrder = "E";
}

// Removes every value list of a setting.
void proofLimitsDeleteLists(unsigned long id) {
  fw::access(LL.file()).Open();
  for (;;) {
    LL.LimitFile = "PRLimits";
    LL.LimitID = id;
    LL.FieldName = "";
    if (!db::set(LL.KEYLIMIT, LL.KEYLIMIT) || !db::next(LL.file())) break;
    if (rt::upper(LL.LimitFile.clip()) != "PRLIMITS" || LL.LimitID != id) break;
    if (!db::del(LL.file())) break;
  }
  fw::access(LL.file()).Close();
}

class ProofLimitsForm : public fw::LimitsForm {
 public:
  using LimitsForm::LimitsForm;
  fw::LookupFieldClass empFrom, empTo, acctFrom, acctTo, jobFrom, jobTo, eqFrom, eqTo;
  cvnpr::WindowHelp windowHelp;   // F1 and the Help button open the window's topic

  int Init() override {
    int rc = LimitsForm::Init();
    if (rc != fw::Level::Benign) return rc;
    windowHelp.Init(*this);
    auto lookup = [this](fw::LookupFieldClass& l, const char* entry, const char* button, db::File& table,
                         const char* key, const char* field, int picker) {
      l.Init(*this, {.entry = entry, .button = button, .table = &table, .key = key, .keyField = field, .picker = picker});
      AddItem(l);
    };
    lookup(empFrom, "?PRLIM:EmployeeFrom", "?LookupEmpFrom", PRE.file(), "KEYEMPLOYEEID", "EmployeeID", 1);
    lookup(empTo, "?PRLIM:EmployeeTo", "?LookupEmpTo", PRE.file(), "KEYEMPLOYEEID", "EmployeeID", 2);
    lookup(acctFrom, "?PRLIM:AccountFrom", "?LookupAccountFrom", GLM.file(), "KEYACCOUNT", "Account", 3);
    lookup(acctTo, "?PRLIM:AccountTo", "?LookupAccountTo", GLM.file(), "KEYACCOUNT", "Account", 4);
    lookup(jobFrom, "?PRLIM:JobFrom", "?LookupJobFrom", JCH.file(), "KEYJOBID", "JobID", 5);
    lookup(jobTo, "?PRLIM:JobTo", "?LookupJobTo", JCH.file(), "KEYJOBID", "JobID", 6);
    lookup(eqFrom, "?PRLIM:EquipmentFrom", "?LookupEquipFrom", EQH.file(), "KEYEQUIPMENTID", "EquipmentID", 7);
    lookup(eqTo, "?PRLIM:EquipmentTo", "?LookupEquipTo", EQH.file(), "KEYEQUIPMENTID", "EquipmentID", 8);
    return rc;
  }

  int TakeAccepted() override {
    const int f = Field();
    if (f == Feq("?EditList")) {
      Update();
      cvnpr::EditLimitList("PRLimits", "EmployeeID");
      return fw::Level::Notify;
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
};

}  // namespace

void UpdateTimeProofLimits() {
  (void)cvnprtim_proof_templates();   // keeps the window templates in the link
  fw::LimitsFormDesc d;
  d.window = {.procedure = "UpdateTimeProofLimits",
              .templateFile = "cvnpr$cvnprtim",
              .label = "PROOFLIMITS$FORM",
              .files = {&LL.file(), &PRE.file(), &GLM.file(), &JCH.file(), &EQH.file(), &USR.file()},
              .historyKey = 734,
              .history = {"?PRLIM:ReportTitle", "?PRLIM:Locked", "?PRLIM:SelectedEmployees", "?PRLIM:EmployeeFrom",
                          "?PRLIM:EmployeeTo", "?PRLIM:IncludeGL", "?PRLIM:IncludeJobs", "?PRLIM:IncludeEquipment",
                          "?PRLIM:SelectedAccounts", "?PRLIM:AccountFrom", "?PRLIM:AccountTo",
                          "?PRLIM:SelectedDates", "?PRLIM:DateFrom", "?PRLIM:DateTo", "?PRLIM:PrintOrder",
                          "?PRLIM:SelectedJobs", "?PRLIM:JobFrom", "?PRLIM:JobTo", "?PRLIM:SelectedEquipment",
                          "?PRLIM:EquipmentFrom", "?PRLIM:EquipmentTo", "?PRLIM:OtherIncome", "?PRLIM:IncludeOther",
                          "?PRLIM:SelectedRef", "?PRLIM:RefFrom", "?PRLIM:RefTo", "?PRLIM:PriorYear",
                          "?PRLIM:LocalTax"},
              .procedures = {{1, BrowsePREmp},
                             {2, BrowsePREmp},
                             {3, [] { cvnpr::CallExport("BROWSEGLMASTER"); }},
                             {4, [] { cvnpr::CallExport("BROWSEGLMASTER"); }},
                             {5, [] { cvnpr::CallExport("BROWSEJCHEADER"); }},
                             {6, [] { cvnpr::CallExport("BROWSEJCHEADER"); }},
                             {7, [] { cvnpr::CallExport("BROWSEEQHEADER"); }},
                             {8, [] { cvnpr::CallExport("BROWSEEQHEADER"); }}}};
  d.reportName = cvnpr::kTimeProofReport;
  d.currentUser = USERID.clip();
  d.itemName = "Timesheet Proof Listing";
  d.users = &USR.file();
  d.defaults = proofLimitsDefaults;
  d.deleteLists = proofLimitsDeleteLists;
  d.print = proofLimitsPrint;
  d.printPreview = &GLO.PRINTPREVIEW;
  d.calendars = {{"?CalendarFrom", "?PRLIM:DateFrom", "DateFrom"}, {"?CalendarTo", "?PRLIM:DateTo", "DateTo"}};
  d.ranges = {{"?PRLIM:EmployeeFrom", "?PRLIM:EmployeeTo"},
              {"?PRLIM:AccountFrom", "?PRLIM:AccountTo"},
              {"?PRLIM:JobFrom", "?PRLIM:JobTo"},
              {"?PRLIM:EquipmentFrom", "?PRLIM:EquipmentTo"},
              {"?PRLIM:DateFrom", "?PRLIM:DateTo"},
              {"?PRLIM:RefFrom", "?PRLIM:RefTo"}};
  d.options = {{"?PRLIM:SelectedEmployees",
                {{"0", {}},
                 {"1", {"?PRLIM:EmployeeFrom", "?PRLIM:EmployeeTo", "?LookupEmpFrom", "?LookupEmpTo"}},
                 {"2", {"?EditList"}}}}};
  d.selections = {
      {"?PRLIM:SelectedAccounts", {"?PRLIM:AccountFrom", "?PRLIM:AccountTo", "?LookupAccountFrom", "?LookupAccountTo"}},
      {"?PRLIM:SelectedDates", {"?PRLIM:DateFrom", "?PRLIM:DateTo", "?CalendarFrom", "?CalendarTo"}},
      {"?PRLIM:SelectedJobs", {"?PRLIM:JobFrom", "?PRLIM:JobTo", "?LookupJobFrom", "?LookupJobTo"}},
      {"?PRLIM:SelectedEquipment", {"?PRLIM:EquipmentFrom", "?PRLIM:EquipmentTo", "?LookupEquipFrom", "?LookupEquipTo"}},
      {"?PRLIM:SelectedRef", {"?PRLIM:RefFrom", "?PRLIM:RefTo"}}};
  d.includes = {
      {"?PRLIM:IncludeGL", "?PRLIM:SelectedAccounts", {"PRLIM:AccountFrom", "PRLIM:AccountTo"},
       {"?AccountGroup"}},
      {"?PRLIM:IncludeJobs", "?PRLIM:SelectedJobs", {"PRLIM:JobFrom", "PRLIM:JobTo"}, {"?JobGroup"}},
      {"?PRLIM:IncludeEquipment", "?PRLIM:SelectedEquipment", {"PRLIM:EquipmentFrom", "PRLIM:EquipmentTo"},
       {"?EquipmentGroup"}}};
  ProofLimitsForm form(std::move(d), PRLIM.file());
  form.Run();
}

void BrowseTimeProofLimits() {
  (void)cvnprtim_proof_templates();
  fw::LimitsListDesc d;
  d.procedure = "BrowseTimeProofLimits";
  d.templateFile = "cvnpr$cvnprtim";
  d.label = "PROOFLIMITS$QUICKWINDOW";
  d.settings = &PRLIM.file();
  d.users = &USR.file();
  d.reportName = cvnpr::kTimeProofReport;
  d.currentUser = USERID.clip();
  d.form = UpdateTimeProofLimits;
  d.print = proofLimitsPrint;
  d.printPreview = &GLO.PRINTPREVIEW;
  d.files = {&PRB.file(), &PRTD.file()};
  fw::BrowseLimits(d);
}

std::function<void()> cvnpr::SmokeTimeProof(const std::string&, std::string& error) {
  if (!FillDemoBatches()) {
    error = "the demonstration batches cannot be added: " + rt::error();
    return {};
  }
  fw::access(PRLIM.file()).Open();
  db::clear(PRLIM.file());
  bool added = db::primeAutoNumber(PRLIM.KEYLIMITID);
  if (added) {
    PRLIM.Report = kTimeProofReport;
    PRLIM.ReportTitle = "Smoke Run";
    PRLIM.UserID = USERID.clip();
    proofLimitsDefaults(PRLIM.file());
    added = db::add(PRLIM.file());
  }
  const unsigned long id = PRLIM.LimitID;
  if (!added) error = "the setting cannot be added: " + rt::error();
  fw::access(PRLIM.file()).Close();
  if (!added) return {};
  TAGQUE.free();
  TAGQUE->TAGPTR = 1;
  TAGQUE.add();
  REPORTFILTER = std::to_string(id);
  return PrintTimeProof;
}
