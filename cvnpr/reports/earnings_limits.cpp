// The saved settings of the earnings family (earnings detail, summary and grand totals, transaction
// distribution, payroll summary): their list, their settings form and the dispatcher that prints a
// setting with the report of its format. List and form are the report kit's, configured.
#include <string>
#include <vector>

#include "cvnpr/employees/employees.h"
#include "cvnpr/exports.h"
#include "cvnpr/frame/report_kit.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/reports/reports.h"
#include "cvnpr/reports/settings_common.h"
#include "cvnpr/setup/setup.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/lookup.h"
#include "platform/framework/report_settings.h"
#include "platform/rt/datetime.h"
#include "platform/rt/files.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnpred_windows);

namespace cvnpr {
std::uint8_t PickEmployeesByNumber = 0;
}

namespace {

enum EarnPicker {
  kEmpFrom = 1, kEmpTo = 2, kFPFrom = 3, kFPTo = 4, kRefFrom = 5, kRefTo = 6,
  kState = 7, kTaxState = 8, kUnempState = 9, kWCState = 10, kJobFrom = 11, kJobTo = 12, kEquipFrom = 13, kEquipTo = 14
};

void earnPrint(unsigned long id) {
  DECIMALVARIABLE = rt::Decimal(static_cast<long>(id));
  PRINTPREARNINGSSERVER();
}

// A new setting, and Load Defaults.
void earnDefaults(db::File&) {
  PRLIM.PaidEarnings = 1;
  PRLIM.UnpaidEarnings = 1;
  PRLIM.SkipNoEarnings = 1;
  PRLIM.PrintInactive = 1;
  PRLIM.PrintOrder = "A";
  PRLIM.LabelFormat = "D";
  PRLIM.W2Filename = "All";
  PRLIM.WCReportType = 1;
}

class EarningsLimitsForm : public fw::LimitsForm {
 public:
  using LimitsForm::LimitsForm;
  cvnpr::WindowFrame frame;
  fw::LookupFieldClass lookups[12];
  std::string notes, classification, classCode;
  long paidDate = 0;

  int Init() override {
    int rc = LimitsForm::Init();
    if (rc != fw::Level::Benign) return rc;
    const std::string format = PRLIM.LabelFormat.clip();
    if (format != "D" && format != "S" && format != "T" && format != "M" && format != "A") PRLIM.LabelFormat = "D";
    if (PRLIM.Orientation.blank()) PRLIM.Orientation = "P";
    if (PRLIM.LabelFormat.clip() == "M")
      notes = (std::string(PRLIM.FieldList.view()) + std::string(PRLIM.Filename.view()) + std::string(PRLIM.W2Filename.view()) +
               std::string(PRLIM.Groups.view()));
    notes = rt::clip(notes);
    paidDate = PRLIM.CheckDateTo;
    W().bindUse("?LOC:NOTES", ui::bind(notes));
    W().bindUse("?PaidDate", ui::bind(paidDate));
    FillList("?Classification", "JCH Classification", classification, PRLIM.W2Filename.clip());
    FillList("?ClassCode", "EQH Class Code", classCode, PRLIM.FieldList.clip());
    const struct {
      const char *entry, *button;
      db::File* table;
      const char *key, *field;
      int picker;
    } l[] = {{"?PRLIM:EmployeeFrom", "?LookupNumberFrom", &PRE.file(), "KEYEMPLOYEEID", "EmployeeID", kEmpFrom},
             {"?PRLIM:EmployeeTo", "?LookupNumberTo", &PRE.file(), "KEYEMPLOYEEID", "EmployeeID", kEmpTo},
             {"?PRLIM:FPFrom", "?LookupFPFrom", &GLF.file(), "KEYFISCALPERIODUP", "FiscalPeriod", kFPFrom},
             {"?PRLIM:FPTo", "?LookupFPTo", &GLF.file(), "KEYFISCALPERIODUP", "FiscalPeriod", kFPTo},
             {"?PRLIM:RefFrom", "?LookupRefFrom", &GLF.file(), "KEYFISCALPERIODDOWN", "FiscalPeriod", kRefFrom},
             {"?PRLIM:RefTo", "?LookupRefTo", &GLF.file(), "KEYFISCALPERIODDOWN", "FiscalPeriod", kRefTo},
             {"?PRLIM:StateID", "?LookupState", &PRS.file(), "KEYSTATEID", "StateID", kState},
             {"?PRLIM:AccountFrom", "?LookupTaxState", &PRS.file(), "KEYSTATEID", "StateID", kTaxState},
             {"?PRLIM:AccountTo", "?LookupUnempState", &PRS.file(), "KEYSTATEID", "StateID", kUnempState},
             {"?PRLIM:Groups", "?LookupWCState", &PRS.file(), "KEYSTATEID", "StateID", kWCState},
             {"?PRLIM:JobFrom", "", &JCH.file(), "KEYJOBID", "JobID", kJobFrom},
             {"?PRLIM:EquipmentFrom", "", &EQH.file(), "KEYEQUIPMENTID", "EquipmentID", kEquipFrom}};
    for (std::size_t k = 0; k < std::size(l); ++k) {
      lookups[k].Init(*this, {.entry = l[k].entry, .button = l[k].button, .table = l[k].table, .key = l[k].key,
                              .keyField = l[k].field, .picker = l[k].picker});
      AddItem(lookups[k]);
    }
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
    cvnpr::PickEmployeesByNumber = 0;
    return LimitsForm::Kill();
  }

  void ApplyRules() override {
    LimitsForm::ApplyRules();
    ui::Window& w = W();
    const cvnpr::UseSwitch show{*this, false}, enable{*this, true};
    const std::string format = PRLIM.LabelFormat.clip();
    const bool dst = format == "D" || format == "S" || format == "T";
    show({"?IncludeGroup", "?StateGroup"}, dst);
    show({"?FPPostedGroup", "?FPPaidGroup", "?CheckDateGroup"}, format != "M");
    show({"?BKWGroup"}, format == "M");
    show({"?DistributionGroup"}, format == "A");
    const bool byName = PRLIM.PrintOrder.clip() == "A";
    show({"?NameGroup"}, byName);
    show({"?NumberGroup"}, !byName);
    cvnpr::PickEmployeesByNumber = byName ? 0 : 1;
    const int sel = PRLIM.SelectedEmployees;
    enable({"?NameFromPrompt", "?PRLIM:NameFrom", "?LookupNameFrom", "?NameToPrompt", "?PRLIM:NameTo", "?LookupNameTo",
            "?NumberFromPrompt", "?PRLIM:EmployeeFrom", "?LookupNumberFrom", "?NumberToPrompt", "?PRLIM:EmployeeTo",
            "?LookupNumberTo"},
           sel == 1);
    enable({"?EditList"}, sel == 2);
    enable({"?PRLIM:DateFrom", "?PRLIM:DateTo", "?CalendarFrom", "?CalendarTo"}, PRLIM.SelectedDates != 0);
    enable({"?PRLIM:CheckDateFrom", "?PRLIM:CheckDateTo", "?CalendarCheckFrom", "?CalendarCheckTo"},
           PRLIM.SelectedCheckDates != 0);
    enable({"?PRLIM:FPFrom", "?PRLIM:FPTo", "?LookupFPFrom", "?LookupFPTo"}, PRLIM.SelectedFP != 0);
    enable({"?PRLIM:RefFrom", "?PRLIM:RefTo", "?LookupRefFrom", "?LookupRefTo"}, PRLIM.SelectedRef != 0);
    enable({"?PRLIM:StateID", "?LookupState"}, PRLIM.SelectedState != 0);
    enable({"?PRLIM:AccountFrom", "?LookupTaxState"}, PRLIM.IncludeUnionFringes != 0);
    enable({"?PRLIM:AccountTo", "?LookupUnempState"}, PRLIM.IncludeTaxDeferred != 0);
    enable({"?PRLIM:Groups", "?LookupWCState"}, PRLIM.IncludeLocalitySummary != 0);
    show({"?PRLIM:JobFrom", "?PRLIM:JobTo"}, PRLIM.SelectedJobs == 1);
    show({"?EditJobList"}, PRLIM.SelectedJobs == 2);
    show({"?PRLIM:EquipmentFrom", "?PRLIM:EquipmentTo"}, PRLIM.SelectedEquipment == 1);
    show({"?EditEquipmentList"}, PRLIM.SelectedEquipment == 2);
    if (locked_)
      if (int g = Feq("?SettingsGroup")) w.setDisable(g, true);
    w.display();
  }

  int TakeAccepted() override {
    const int f = Field();
    if (!f) return LimitsForm::TakeAccepted();
    if (f == Feq("?SaveAndPrint")) {
      Update();
      if (locked_ || Request == fw::ViewRecord) {
        cvnpr::PrintStoredSetting(*this);
        return fw::Level::Notify;
      }
      PrepareSave();
      return LimitsForm::TakeAccepted();
    }
    if (f == Feq("?LookupNameFrom") || f == Feq("?LookupNameTo")) {
      PickName(f == Feq("?LookupNameFrom"));
      return fw::Level::Notify;
    }
    if (f == Feq("?EditList")) {
      Update();
      cvnpr::EditLimitList("PRLimits", "EmployeeID");
      return fw::Level::Notify;
    }
    if (f == Feq("?EditJobList") || f == Feq("?EditEquipmentList")) {
      Update();
      cvnpr::EditLimitList("PRLimits", f == Feq("?EditJobList") ? "JobID" : "EquipmentID");
      return fw::Level::Notify;
    }
    if (f == Feq("?UserDefined")) {
      Update();
      cvnpr::EditLimitUserDefined(PRLIM.LimitID);
      return fw::Level::Notify;
    }
    return LimitsForm::TakeAccepted();
  }

  int TakeSelected() override {
    const int f = Field();
    if (f && (f == Feq("?PRLIM:EmployeeTo") || f == Feq("?LookupNumberTo")) && PRLIM.EmployeeTo == 0) CopyEmployeeFrom();
    if (f && (f == Feq("?PRLIM:NameTo") || f == Feq("?LookupNameTo")) && PRLIM.NameTo.blank()) CopyEmployeeFrom();
    if (f && f == Feq("?PRLIM:AccountTo") && PRLIM.AccountTo.blank()) {
      PRLIM.AccountTo = PRLIM.AccountFrom.clip();
      W().display(f);
    }
    return LimitsForm::TakeSelected();
  }

  int TakeFieldEvent() override {
    if (Event() == ui::Event::AlertKey && KeyCode() == ui::Key::F2) {
      static const std::pair<const char*, const char*> buttons[] = {
          {"?PRLIM:NameFrom", "?LookupNameFrom"},    {"?PRLIM:NameTo", "?LookupNameTo"},
          {"?PRLIM:EmployeeFrom", "?LookupNumberFrom"}, {"?PRLIM:EmployeeTo", "?LookupNumberTo"},
          {"?PRLIM:FPFrom", "?LookupFPFrom"},        {"?PRLIM:FPTo", "?LookupFPTo"},
          {"?PRLIM:RefFrom", "?LookupRefFrom"},      {"?PRLIM:RefTo", "?LookupRefTo"},
          {"?PRLIM:StateID", "?LookupState"},        {"?PRLIM:AccountFrom", "?LookupTaxState"},
          {"?PRLIM:AccountTo", "?LookupUnempState"}, {"?PRLIM:Groups", "?LookupWCState"}};
      for (const auto& [entry, button] : buttons)
        if (Field() == Feq(entry)) {
          Press(Feq(button));
          return fw::Level::Notify;
        }
    }
    return LimitsForm::TakeFieldEvent();
  }

  // After the OK pass has taken every entry: the setting as OK stores it.
  int SaveRecord() override {
    if (Request == fw::InsertRecord || Request == fw::ChangeRecord) PrepareSave();
    return LimitsForm::SaveRecord();
  }

 private:
  void FillList(const char* use, const char* fieldName, std::string& chosen, const std::string& stored) {
    const int f = Feq(use);
    if (!f) return;
    std::vector<std::string> values{"All"};
    db::clear(DPL.file());
    DPL.FieldName = fieldName;
    if (db::set(DPL.KEYFIELDNAME, DPL.KEYFIELDNAME))
      while (db::next(DPL.file()) && DPL.FieldName.clip() == fieldName) values.push_back(DPL.StringVal.clip());
    W()[f].items.clear();
    for (const std::string& v : values) {
      ui::ListItem item;
      item.text = v;
      item.value = v;
      W()[f].items.push_back(item);
    }
    chosen = "All";
    for (const std::string& v : values)
      if (v == stored) chosen = v;
    W().bindUse(use, ui::bind(chosen));
  }

  void CopyEmployeeFrom() {
    PRLIM.NameTo = PRLIM.NameFrom.clip();
    PRLIM.EmployeeTo = PRLIM.EmployeeFrom;
    W().display();
  }

  void PickName(bool from) {
    Update();
    fw::access(PRE.file()).Open();
    PRE.EmployeeID = from ? PRLIM.EmployeeFrom : PRLIM.EmployeeTo;
    if (!db::get(PRE.KEYEMPLOYEEID)) db::clear(PRE.file());
    fw::access(PRE.file()).Close();
    GLOBALREQUEST = fw::SelectRecord;
    BrowsePREmp();
    if (from) {
      PRLIM.NameFrom = PRE.FullName.clip();
      PRLIM.EmployeeFrom = PRE.EmployeeID;
    } else {
      PRLIM.NameTo = PRE.FullName.clip();
      PRLIM.EmployeeTo = PRE.EmployeeID;
    }
    W().display();
  }

  // What OK and Save and Print store beyond the entries: the ordered number range and the fields of
  // the format.
  void PrepareSave() {
    PRLIM.ModifyDate = rt::today();
    if (PRLIM.PrintOrder.clip() == "N" && PRLIM.SelectedEmployees == 1 && PRLIM.EmployeeTo < PRLIM.EmployeeFrom) {
      const std::uint16_t low = PRLIM.EmployeeTo, high = PRLIM.EmployeeFrom;
      PRLIM.EmployeeFrom = low;
      PRLIM.EmployeeTo = high;
    }
    const std::string format = PRLIM.LabelFormat.clip();
    if (format == "M") {
      std::string n = notes;
      n.resize(290, ' ');
      PRLIM.FieldList = n.substr(0, 100);
      PRLIM.Filename = n.substr(100, 100);
      PRLIM.W2Filename = n.substr(200, 60);
      PRLIM.Groups = n.substr(260, 30);
      PRLIM.CheckDateTo = paidDate;
    } else if (format == "A") {
      PRLIM.W2Filename = classification;
      PRLIM.FieldList = classCode;
    } else {
      PRLIM.FieldList = "";
      PRLIM.Filename = "";
      PRLIM.W2Filename = "";
    }
  }
};

}  // namespace

void UpdateEarningsDetailLimits() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  (void)cvnpred_windows_templates();
  fw::LimitsFormDesc d;
  auto fiscal = [] { cvnpr::CallExport("BROWSEGLFISCAL"); };
  d.window = {.procedure = "UpdateEarningsDetailLimits",
              .templateFile = "cvnpr$cvnpred",
              .label = "P2$FORM",
              .files = {&DPL.file(), &EQH.file(), &GLF.file(), &LL.file(), &PRS.file(), &USR.file(), &PRE.file(),
                        &JCH.file()},
              .procedures = {{kEmpFrom, BrowsePREmp},
                             {kEmpTo, BrowsePREmp},
                             {kFPFrom, fiscal},
                             {kFPTo, fiscal},
                             {kRefFrom, fiscal},
                             {kRefTo, fiscal},
                             {kState, BrowsePRState},
                             {kTaxState, BrowsePRState},
                             {kUnempState, BrowsePRState},
                             {kWCState, BrowsePRState},
                             {kJobFrom, [] { cvnpr::CallExport("BROWSEJCHEADER"); }},
                             {kJobTo, [] { cvnpr::CallExport("BROWSEJCHEADER"); }},
                             {kEquipFrom, [] { cvnpr::CallExport("BROWSEEQHEADER"); }},
                             {kEquipTo, [] { cvnpr::CallExport("BROWSEEQHEADER"); }}}};
  d.reportName = cvnpr::kEarningsReport;
  d.currentUser = USERID.clip();
  d.itemName = "Earnings Detail Report";
  d.users = &USR.file();
  d.defaults = earnDefaults;
  d.deleteLists = cvnpr::DeletePRLimitLists;
  d.print = earnPrint;
  d.printPreview = &GLO.PRINTPREVIEW;
  d.titleKept = 32;
  d.stampModifyDate = true;
  d.ranges = {{"?PRLIM:FPFrom", "?PRLIM:FPTo"},
              {"?PRLIM:RefFrom", "?PRLIM:RefTo"},
              {"?PRLIM:DateFrom", "?PRLIM:DateTo"},
              {"?PRLIM:CheckDateFrom", "?PRLIM:CheckDateTo"}};
  d.calendars = {{"?CalendarFrom", "?PRLIM:DateFrom", "DateFrom"},
                 {"?CalendarTo", "?PRLIM:DateTo", "DateTo"},
                 {"?CalendarCheckFrom", "?PRLIM:CheckDateFrom", "CheckDateFrom"},
                 {"?CalendarCheckTo", "?PRLIM:CheckDateTo", "CheckDateTo"}};
  EarningsLimitsForm form(std::move(d), PRLIM.file());
  form.Run();
}

void BrowseEarningsDetailLimits() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  (void)cvnpred_windows_templates();
  fw::LimitsListDesc d;
  d.procedure = "BrowseEarningsDetailLimits";
  d.templateFile = "cvnpr$cvnpred";
  d.label = "P1$QUICKWINDOW";
  d.settings = &PRLIM.file();
  d.users = &USR.file();
  d.reportName = cvnpr::kEarningsReport;
  d.currentUser = USERID.clip();
  d.form = UpdateEarningsDetailLimits;
  d.print = earnPrint;
  d.printPreview = &GLO.PRINTPREVIEW;
  d.files = {&ML.file()};
  d.favourites = &ML.file();
  d.favouriteName = "P/R Earnings Detail Report";
  d.onlyLimitID = GLOBALREPORTLIMIT;
  using ui::Key::Alt, ui::Key::Ctrl;
  d.keys = {{Ctrl + Alt + 'C', [] { cvnpr::RepairZeroDetailAmounts(); }}};
  fw::BrowseLimits(d);
}

void PRINTPREARNINGSSERVER() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  PDFFILENAME = rt::joinPath(DATAPATH.clip(), "Earnings Detail Report.pdf");
  EMAILME = 0;
  cvnpr::GeneratePdfFlag = 0;
  const std::string format = PRLIM.LabelFormat.clip();
  if (format == "M") PrintBKWEarnings();
  else if (format == "A") PrintTransDistribution();
  else PrintPREarnings();
}
