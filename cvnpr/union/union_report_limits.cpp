// The saved settings of the union reports: the four lists (month-end, weekly, transaction listing,
// fringe benefit listing) and their settings forms, on the report kit.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "cvnpr/employees/employees.h"
#include "cvnpr/exports.h"
#include "cvnpr/frame/report_kit.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/reports/settings_common.h"
#include "cvnpr/setup/setup.h"
#include "cvnpr/union/union_forms.h"
#include "cvnpr/union/union_report_work.h"
#include "cvnpr/union/union_reports.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/lookup.h"
#include "platform/framework/report_settings.h"
#include "platform/rt/strings.h"
#include "platform/ui/events.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprunrpt);

namespace {

using namespace cvnpr;

std::function<void(unsigned long)> unlPrinter(void (*report)()) {
  return [report](unsigned long id) {
    REPORTFILTER = std::to_string(id);
    report();
    if (GLO.PRINTPREVIEW == 0) GLO.PRINTPREVIEW = 1;
  };
}

// What differs between the four forms.
struct UnlForm {
  enum Kind { MonthEnd, Weekly, TransList, FringeList } kind;
};

class UnionLimitsForm : public fw::LimitsForm {
 public:
  UnionLimitsForm(fw::LimitsFormDesc d, UnlForm::Kind kind) : LimitsForm(std::move(d), PRLIM.file()), kind_(kind) {}
  cvnpr::WindowHelp windowHelp;
  fw::LookupFields lookups;

  int Init() override {
    // opening defaults, before the window shows the row
    int rc = LimitsForm::Init();
    if (rc != fw::Level::Benign) return rc;
    windowHelp.Init(*this);
    if (kind_ != UnlForm::FringeList && PRLIM.Orientation.clip().empty()) PRLIM.Orientation = "P";
    if (kind_ == UnlForm::MonthEnd && PRLIM.Groups.clip().empty()) PRLIM.Groups = "Period End Date";
    // a sort the option does not offer (settings saved before) is the order the report uses for it
    if (kind_ == UnlForm::MonthEnd && PRLIM.ReportBasedOn.clip() != "A") PRLIM.ReportBasedOn = "N";
    auto unionRow = [this](const char* entry, const char* button, int picker) {
      fw::LookupFieldClass& l = lookups.Add(*this, {.entry = entry, .button = button, .table = &PRUH.file(),
                                                    .key = "KEYUNIONID", .keyField = "UnionID", .picker = picker,
                                                    .checkInPass = true});
      (void)l;
    };
    switch (kind_) {
      case UnlForm::MonthEnd:
        unionRow("?PRLIM:FPFrom", "?LookupUnionFrom", 1);
        unionRow("?PRLIM:FPTo", "?LookupUnionTo", 2);
        lookups.Add(*this, {{"?PRLIM:RefFrom", "?LookupTableFrom", &PRUT.file(), "KEYTABLEID", "TableID", 3},
                            {"?PRLIM:RefTo", "?LookupTableTo", &PRUT.file(), "KEYTABLEID", "TableID", 4},
                            {"?PRLIM:EmployeeFrom", "?LookupEmpFrom", &PRE.file(), "KEYEMPLOYEEID", "EmployeeID", 5},
                            {"?PRLIM:EmployeeTo", "?LookupEmpTo", &PRE.file(), "KEYEMPLOYEEID", "EmployeeID", 6}});
        break;
      case UnlForm::Weekly:
        unionRow("?PRLIM:FPFrom", "?LookupUnionFrom", 1);
        unionRow("?PRLIM:FPTo", "?LookupUnionTo", 2);
        lookups.Add(*this, {{"?PRLIM:EmployeeFrom", "?LookupEmpFrom", &PRE.file(), "KEYEMPLOYEEID", "EmployeeID", 3},
                            {"?PRLIM:EmployeeTo", "?LookupEmpTo", &PRE.file(), "KEYEMPLOYEEID", "EmployeeID", 4}});
        unionNames();
        break;
      case UnlForm::TransList:
        unionRow("?PRLIM:RefFrom", "?LookupUnionFrom", 1);
        unionRow("?PRLIM:RefTo", "?LookupUnionTo", 2);
        lookups.Add(*this, {{"?PRLIM:EmployeeFrom", "?LookupEmpFrom", &PRE.file(), "KEYEMPLOYEEID", "EmployeeID", 3},
                            {"?PRLIM:EmployeeTo", "?LookupEmpTo", &PRE.file(), "KEYEMPLOYEEID", "EmployeeID", 4},
                            {"?PRLIM:FPFrom", "?LookupTableFrom", &PRUT.file(), "KEYTABLEID", "TableID", 5},
                            {"?PRLIM:FPTo", "?LookupTableTo", &PRUT.file(), "KEYTABLEID", "TableID", 6}});
        break;
      case UnlForm::FringeList:
        unionRow("?PRLIM:RefFrom", "?LookupUnionFrom", 1);
        unionRow("?PRLIM:RefTo", "?LookupUnionTo", 2);
        lookups.Add(*this, {{"?PRLIM:FPFrom", "?LookupTableFrom", &PRUT.file(), "KEYTABLEID", "TableID", 3},
                            {"?PRLIM:FPTo", "?LookupTableTo", &PRUT.file(), "KEYTABLEID", "TableID", 4},
                            {"?PRLIM:JobFrom", "?LookupJobFrom", &JCH.file(), "KEYJOBID", "JobID", 5},
                            {"?PRLIM:JobTo", "?LookupJobTo", &JCH.file(), "KEYJOBID", "JobID", 6}});
        W().setHide(Feq("?JobGroup"), false);
        break;
    }
    ApplyRules();
    W().display();
    return rc;
  }

  void ApplyRules() override {
    LimitsForm::ApplyRules();
    if (!W().isOpen() && !Feq("?PRLIM:ReportTitle")) return;
    if (kind_ == UnlForm::MonthEnd) {
      // a summary groups by employee only
      const bool summary = PRLIM.ReportType.clip() == "S";
      if (summary) PRLIM.PrintOrder = "E";
      W().setDisable(Feq("?ByFringe"), summary || locked_);
    }
    if (kind_ == UnlForm::Weekly) {
      // the employee range shows and hides in place of being enabled and disabled
      const int sel = PRLIM.SelectedEmployees;
      for (const char* c : {"?EmpFromPrompt", "?PRLIM:EmployeeFrom", "?LookupEmpFrom", "?EmpToPrompt", "?PRLIM:EmployeeTo",
                            "?LookupEmpTo"}) {
        W().setHide(Feq(c), sel != 1);
        W().setDisable(Feq(c), locked_);
      }
      W().setHide(Feq("?EditEmployeeList"), sel != 2);
      W().setDisable(Feq("?EditEmployeeList"), locked_);
      W().setDisable(Feq("?UnionFromName"), false);
      W().setDisable(Feq("?UnionToName"), false);
    }
  }

  int TakeAccepted() override {
    const int f = Field();
    auto edit = [this](const char* list) {
      Update();
      cvnpr::EditLimitList("PRLimits", list);
      return fw::Level::Notify;
    };
    if (f && f == Feq("?EditUnionList")) return edit("UnionID");
    if (f && f == Feq("?EditEmployeeList")) return edit("EmployeeID");
    if (f && f == Feq("?EditJobList")) return edit("JobID");
    if (f && f == Feq("?UserDefined")) return fw::Level::Benign;
    if (kind_ == UnlForm::Weekly && !InAcceptAll() && f &&
        (f == Feq("?PRLIM:FPFrom") || f == Feq("?PRLIM:EmployeeFrom"))) {
      // an accepted From is the To as well
      Update();
      if (f == Feq("?PRLIM:FPFrom")) PRLIM.FPTo = PRLIM.FPFrom;
      else PRLIM.EmployeeTo = PRLIM.EmployeeFrom;
      W().display();
    }
    const int rc = LimitsForm::TakeAccepted();
    if (kind_ == UnlForm::MonthEnd && f && (f == Feq("?PRLIM:ReportType") || f == Feq("?PRLIM:PrintOrder"))) {
      ApplyRules();
      W().display();
    }
    if (kind_ == UnlForm::Weekly && f && (f == Feq("?PRLIM:FPFrom") || f == Feq("?PRLIM:FPTo"))) unionNames();
    return rc;
  }

  int TakeEvent() override {
    if (Event() == ui::Event::AlertKey && KeyCode() == ui::Key::F2 && lookups.PressButtonOf(*this, Field()))
      return fw::Level::Notify;
    return LimitsForm::TakeEvent();
  }

 private:
  UnlForm::Kind kind_;

  // The weekly form's union names beside the union range.
  void unionNames() {
    auto name = [](std::uint16_t n) {
      if (n == 0) return std::string();
      fw::access(PRUH.file()).Open();
      db::clear(PRUH.file());
      PRUH.UnionID = n;
      std::string d = db::get(PRUH.KEYUNIONID) ? PRUH.Description.clip() : std::string();
      fw::access(PRUH.file()).Close();
      return d;
    };
    W().setDataText(Feq("?UnionFromName"), name(PRLIM.FPFrom));
    W().setDataText(Feq("?UnionToName"), name(PRLIM.FPTo));
  }
};

fw::LimitsFormDesc unlFormDesc(const char* procedure, const char* label, const char* report, const char* item,
                               void (*print)()) {
  fw::LimitsFormDesc d;
  d.window.procedure = procedure;
  d.window.templateFile = "cvnpr$cvnprunrpt";
  d.window.label = label;
  d.window.files = {&LL.file(), &USR.file(), &PRUH.file(), &PRUT.file(), &PRE.file()};
  d.reportName = report;
  d.currentUser = USERID.clip();
  d.itemName = item;
  d.users = &USR.file();
  d.deleteLists = cvnpr::DeletePRLimitLists;
  d.print = unlPrinter(print);
  d.printPreview = &GLO.PRINTPREVIEW;
  return d;
}

const std::vector<std::string> kUnlUnionRange = {"?UnionFromPrompt", "?PRLIM:FPFrom", "?LookupUnionFrom",
                                                 "?UnionToPrompt", "?PRLIM:FPTo", "?LookupUnionTo"};

fw::LimitsOption unlAllRangeList(const char* option, std::vector<std::string> range, const char* listButton) {
  return {option, {{"0", {}}, {"1", std::move(range)}, {"2", {listButton}}}};
}

void unlBrowse(const char* procedure, const char* label, const char* report, const char* favourite,
               void (*form)(), void (*print)()) {
  (void)cvnprunrpt_templates();
  fw::LimitsListDesc d;
  d.procedure = procedure;
  d.templateFile = "cvnpr$cvnprunrpt";
  d.label = label;
  d.settings = &PRLIM.file();
  d.users = &USR.file();
  d.reportName = report;
  d.currentUser = USERID.clip();
  d.form = form;
  d.print = unlPrinter(print);
  d.printPreview = &GLO.PRINTPREVIEW;
  d.files = {&PRE.file(), &PRF.file(), &PRTR.file()};
  d.favourites = &ML.file();
  d.favouriteName = favourite;
  d.onlyLimitID = GLOBALREPORTLIMIT;
  fw::BrowseLimits(d);
}

}  // namespace

void UpdatePRUnionReportLimits() {
  if (!PayrollRightsOk(kSeePayAmounts)) return;
  (void)cvnprunrpt_templates();
  fw::LimitsFormDesc d = unlFormDesc("UpdatePRUnionReportLimits", "UNIONLIMITS$FORM", kUnionMonthEndReport,
                                     "Union Report", PRINTPRUNIONSERVER);
  d.window.history = {"?PRLIM:ReportTitle", "?PRLIM:Locked", "?PRLIM:SelectedFP", "?PRLIM:FPFrom", "?PRLIM:FPTo",
                      "?PRLIM:SelectedRef", "?PRLIM:RefFrom", "?PRLIM:RefTo", "?PRLIM:SelectedEmployees",
                      "?PRLIM:EmployeeFrom", "?PRLIM:EmployeeTo", "?PRLIM:SelectedDates", "?PRLIM:Groups",
                      "?PRLIM:DateFrom", "?PRLIM:DateTo", "?PRLIM:ReportType", "?PRLIM:PrintOrder",
                      "?PRLIM:ReportBasedOn", "?PRLIM:IncludeFringes", "?PRLIM:Orientation"};
  d.window.historyKey = 734;
  d.window.procedures = {{1, BrowsePRUnHd}, {2, BrowsePRUnHd}, {3, BrowsePRUnTabl},
                         {4, BrowsePRUnTabl}, {5, BrowsePREmp}, {6, BrowsePREmp}};
  d.defaults = [](db::File&) {
    PRLIM.PrintOrder = "E";
    PRLIM.ReportType = "S";
    PRLIM.ReportBasedOn = "N";  // employees sorted by their number, the first of the sort's choices
  };
  d.ranges = {{"?PRLIM:FPFrom", "?PRLIM:FPTo"},
              {"?PRLIM:RefFrom", "?PRLIM:RefTo"},
              {"?PRLIM:EmployeeFrom", "?PRLIM:EmployeeTo"},
              {"?PRLIM:DateFrom", "?PRLIM:DateTo"}};
  d.calendars = {{"?CalendarFrom", "?PRLIM:DateFrom", "DateFrom"}, {"?CalendarTo", "?PRLIM:DateTo", "DateTo"}};
  d.options = {unlAllRangeList("?PRLIM:SelectedFP", kUnlUnionRange, "?EditUnionList"),
               unlAllRangeList("?PRLIM:SelectedEmployees",
                               {"?EmpFromPrompt", "?PRLIM:EmployeeFrom", "?LookupEmpFrom", "?EmpToPrompt",
                                "?PRLIM:EmployeeTo", "?LookupEmpTo"},
                               "?EditEmployeeList")};
  d.selections = {{"?PRLIM:SelectedRef",
                   {"?TableFromPrompt", "?PRLIM:RefFrom", "?LookupTableFrom", "?TableToPrompt", "?PRLIM:RefTo",
                    "?LookupTableTo"}},
                  {"?PRLIM:SelectedDates",
                   {"?PRLIM:Groups", "?DateKindPeriod", "?DateKindCheck", "?DateFromPrompt", "?PRLIM:DateFrom",
                    "?CalendarFrom", "?DateToPrompt", "?PRLIM:DateTo", "?CalendarTo"}}};
  UnionLimitsForm form(std::move(d), UnlForm::MonthEnd);
  form.Run();
}

void UpdatePRWeeklyUnionReportLimits() {
  if (!PayrollRightsOk(kSeePayAmounts)) return;
  (void)cvnprunrpt_templates();
  fw::LimitsFormDesc d = unlFormDesc("UpdatePRWeeklyUnionReportLimits", "WEEKLYUNIONLIMITS$FORM", kUnionWeeklyReport,
                                     "Union Report", PrintPRWeeklyUnionSummary);
  d.window.history = {"?PRLIM:ReportTitle", "?PRLIM:Locked", "?PRLIM:SelectedFP", "?PRLIM:FPFrom", "?PRLIM:FPTo",
                      "?PRLIM:SelectedEmployees", "?PRLIM:EmployeeFrom", "?PRLIM:EmployeeTo", "?PRLIM:DateFrom",
                      "?PRLIM:Orientation", "?PRLIM:IncludeOther"};
  d.window.historyKey = 734;
  d.window.procedures = {{1, BrowsePRUnHd}, {2, BrowsePRUnHd}, {3, BrowsePREmp}, {4, BrowsePREmp}};
  d.defaults = [](db::File&) { PRLIM.PrintOrder = "E"; };
  d.ranges = {{"?PRLIM:FPFrom", "?PRLIM:FPTo"}, {"?PRLIM:EmployeeFrom", "?PRLIM:EmployeeTo"}};
  d.calendars = {{"?CalendarFrom", "?PRLIM:DateFrom", "DateFrom"}};
  d.options = {unlAllRangeList("?PRLIM:SelectedFP", kUnlUnionRange, "?EditUnionList")};
  UnionLimitsForm form(std::move(d), UnlForm::Weekly);
  form.Run();
}

void UpdatePRUnTransListLimits() {
  if (!PayrollRightsOk(kSeePayAmounts)) return;
  (void)cvnprunrpt_templates();
  fw::LimitsFormDesc d = unlFormDesc("UpdatePRUnTransListLimits", "UNTRANSLIMITS$FORM", kUnionTransListReport,
                                     "Union Transaction Listing", PrintPRUnTran);
  d.window.history = {"?PRLIM:ReportTitle", "?PRLIM:Locked", "?PRLIM:SelectedRef", "?PRLIM:RefFrom", "?PRLIM:RefTo",
                      "?PRLIM:SelectedEmployees", "?PRLIM:EmployeeFrom", "?PRLIM:EmployeeTo", "?PRLIM:SelectedFP",
                      "?PRLIM:FPFrom", "?PRLIM:FPTo", "?PRLIM:SelectedDates", "?PRLIM:DateFrom", "?PRLIM:DateTo",
                      "?PRLIM:Orientation"};
  d.window.historyKey = 734;
  d.window.procedures = {{1, BrowsePRUnHd}, {2, BrowsePRUnHd}, {3, BrowsePREmp},
                         {4, BrowsePREmp}, {5, BrowsePRUnTabl}, {6, BrowsePRUnTabl}};
  d.ranges = {{"?PRLIM:RefFrom", "?PRLIM:RefTo"},
              {"?PRLIM:EmployeeFrom", "?PRLIM:EmployeeTo"},
              {"?PRLIM:FPFrom", "?PRLIM:FPTo"},
              {"?PRLIM:DateFrom", "?PRLIM:DateTo"}};
  d.calendars = {{"?CalendarFrom", "?PRLIM:DateFrom", "DateFrom"}, {"?CalendarTo", "?PRLIM:DateTo", "DateTo"}};
  d.options = {unlAllRangeList("?PRLIM:SelectedRef",
                               {"?UnionFromPrompt", "?PRLIM:RefFrom", "?LookupUnionFrom", "?UnionToPrompt",
                                "?PRLIM:RefTo", "?LookupUnionTo"},
                               "?EditUnionList"),
               unlAllRangeList("?PRLIM:SelectedEmployees",
                               {"?EmpFromPrompt", "?PRLIM:EmployeeFrom", "?LookupEmpFrom", "?EmpToPrompt",
                                "?PRLIM:EmployeeTo", "?LookupEmpTo"},
                               "?EditEmployeeList")};
  d.selections = {{"?PRLIM:SelectedFP",
                   {"?TableFromPrompt", "?PRLIM:FPFrom", "?LookupTableFrom", "?TableToPrompt", "?PRLIM:FPTo",
                    "?LookupTableTo"}},
                  {"?PRLIM:SelectedDates",
                   {"?DateFromPrompt", "?PRLIM:DateFrom", "?CalendarFrom", "?DateToPrompt", "?PRLIM:DateTo",
                    "?CalendarTo"}}};
  UnionLimitsForm form(std::move(d), UnlForm::TransList);
  form.Run();
}

void UpdateFringeBenefitListingLimits() {
  (void)cvnprunrpt_templates();
  fw::LimitsFormDesc d = unlFormDesc("UpdateFringeBenefitListingLimits", "FRINGELISTLIMITS$FORM", kUnionFringeListReport,
                                     "Fringe Benefit Listing", PrintPRFringe);
  d.window.files.push_back(&JCH.file());
  d.window.history = {"?PRLIM:ReportTitle", "?PRLIM:Locked", "?PRLIM:SelectedRef", "?PRLIM:RefFrom", "?PRLIM:RefTo",
                      "?PRLIM:SelectedFP", "?PRLIM:FPFrom", "?PRLIM:FPTo", "?PRLIM:IncludeOther",
                      "?PRLIM:SelectedJobs", "?PRLIM:JobFrom", "?PRLIM:JobTo"};
  d.window.historyKey = 734;
  d.window.procedures = {{1, BrowsePRUnHd},
                         {2, BrowsePRUnHd},
                         {3, BrowsePRUnTabl},
                         {4, BrowsePRUnTabl},
                         {5, [] { CallExport("BROWSEJCHEADER"); }},
                         {6, [] { CallExport("BROWSEJCHEADER"); }}};
  d.ranges = {{"?PRLIM:RefFrom", "?PRLIM:RefTo"}, {"?PRLIM:FPFrom", "?PRLIM:FPTo"}};
  d.options = {unlAllRangeList("?PRLIM:SelectedRef",
                               {"?UnionFromPrompt", "?PRLIM:RefFrom", "?LookupUnionFrom", "?UnionToPrompt",
                                "?PRLIM:RefTo", "?LookupUnionTo"},
                               "?EditUnionList"),
               unlAllRangeList("?PRLIM:SelectedJobs",
                               {"?JobFromPrompt", "?PRLIM:JobFrom", "?LookupJobFrom", "?JobToPrompt", "?PRLIM:JobTo",
                                "?LookupJobTo"},
                               "?EditJobList")};
  d.selections = {{"?PRLIM:SelectedFP",
                   {"?TableFromPrompt", "?PRLIM:FPFrom", "?LookupTableFrom", "?TableToPrompt", "?PRLIM:FPTo",
                    "?LookupTableTo"}}};
  UnionLimitsForm form(std::move(d), UnlForm::FringeList);
  form.Run();
}

void BrowsePRUnionReportLimits() {
  if (!PayrollRightsOk(kSeePayAmounts)) return;
  unlBrowse("BrowsePRUnionReportLimits", "UNIONLIMITS$QUICKWINDOW", kUnionMonthEndReport, "P/R Month End Union Report",
            UpdatePRUnionReportLimits, PRINTPRUNIONSERVER);
}

void BrowsePRWeeklyUnionReportLimits() {
  if (!PayrollRightsOk(kSeePayAmounts)) return;
  unlBrowse("BrowsePRWeeklyUnionReportLimits", "WEEKLYUNIONLIMITS$QUICKWINDOW", kUnionWeeklyReport,
            "P/R Weekly Union Report", UpdatePRWeeklyUnionReportLimits, PrintPRWeeklyUnionSummary);
}

void BrowsePRUnTransListLimits() {
  if (!PayrollRightsOk(kSeePayAmounts)) return;
  unlBrowse("BrowsePRUnTransListLimits", "UNTRANSLIMITS$QUICKWINDOW", kUnionTransListReport,
            "P/R Union Transaction Listing", UpdatePRUnTransListLimits, PrintPRUnTran);
}

void BrowseFringeBenefitListingLimits() {
  unlBrowse("BrowseFringeBenefitListingLimits", "FRINGELISTLIMITS$QUICKWINDOW", kUnionFringeListReport,
            "P/R Fringe Benefit Listing", UpdateFringeBenefitListingLimits, PrintPRFringe);
}
