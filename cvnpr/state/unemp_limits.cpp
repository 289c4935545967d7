// The saved unemployment report settings: their list and their settings form, on the report kit.
#include <string>

#include "cvnpr/frame/user_rights.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/state/unemp.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/report_settings.h"
#include "platform/rt/datetime.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprunemp);

namespace {

// Prints a setting: one without a beginning date is refused.
void stunPrint(unsigned long id) {
  REPORTFILTER = std::to_string(id);
  bool begins = true;
  {
    fw::access(PRLIM.file()).Open();
    const PRLIMITS_Record kept = PRLIM.record();
    PRLIM.LimitID = static_cast<std::uint32_t>(id);
    if (db::get(PRLIM.KEYLIMITID)) begins = long(PRLIM.DateFrom) != 0;
    PRLIM.record() = kept;
    fw::access(PRLIM.file()).Close();
  }
  if (!begins) {
    ui::Message(cvnpr::kUnempNoBeginText, cvnpr::kUnempNoBeginTitle, ui::Icon::Exclamation);
    return;
  }
  PrintUnemp();
  if (GLO.PRINTPREVIEW == 0) GLO.PRINTPREVIEW = 1;
}

// The values a new setting and Load Defaults start from (after the report name and owner).
void stunDefaults(db::File&) {
  PRLIM.Quarter = 1;
  PRLIM.PrintInactive = 1;
  PRLIM.JobFrom = cvnpr::kUnempAllStates;
}

class StunLimitsForm : public fw::LimitsForm {
 public:
  using LimitsForm::LimitsForm;
  cvnpr::WindowFrame frame;

  int Init() override {
    int rc = LimitsForm::Init();
    if (rc != fw::Level::Benign) return rc;
    frame.help.Init(*this);
    const std::string title = PRLIM.ReportTitle.clip();
    if (Request == fw::InsertRecord) {
      W().caption = "Adding an Unemployment Report (New)";
      const int year = rt::year(rt::today());
      PRLIM.W2Year = static_cast<std::uint16_t>(year);
      long first = 0, last = 0;
      cvnpr::UnempQuarterDates(1, year, first, last);
      PRLIM.DateFrom = first;
      PRLIM.DateTo = last;
    } else if (Request == fw::ChangeRecord || Request == fw::DeleteRecord) {
      W().caption = "Changing an Unemployment Report (" + title + ")";
    }
    if (PRLIM.Orientation.clip().empty()) PRLIM.Orientation = "P";
    ApplyRules();
    frame.Open(*this, {});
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

  int TakeAccepted() override {
    const int f = Field();
    if (f && f == Feq("?PRLIM:Quarter") && !InAcceptAll()) {
      // a quarter chosen moves the dates to that quarter of this year
      Update();
      long first = 0, last = 0;
      cvnpr::UnempQuarterDates(PRLIM.Quarter, rt::year(rt::today()), first, last);
      if (first) {
        PRLIM.DateFrom = first;
        PRLIM.DateTo = last;
      }
      W().display();
    }
    if (f && f == Feq("?SaveAndPrint")) {
      Update();
      if (!Begins()) return fw::Level::Notify;
    }
    return LimitsForm::TakeAccepted();
  }

  int TakeSelected() override {
    if (Field() && Field() == Feq("?PRLIM:DateTo")) {
      Update();
      if (const long end = cvnpr::UnempRangeEnd(PRLIM.DateFrom)) {
        PRLIM.DateTo = end;
        W().display(Field());
      }
    }
    return LimitsForm::TakeSelected();
  }

  int TakeCompleted() override {
    if (Request != fw::ViewRecord && Request != fw::DeleteRecord && !Begins()) return fw::Level::Notify;
    return LimitsForm::TakeCompleted();
  }

 private:
  bool Begins() {
    if (long(PRLIM.DateFrom)) return true;
    ui::Message(cvnpr::kUnempNoBeginText, cvnpr::kUnempNoBeginTitle, ui::Icon::Exclamation);
    Select(Feq("?PRLIM:DateFrom"));
    return false;
  }
};

}  // namespace

void UpdateUnempLimits() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  (void)cvnprunemp_templates();
  fw::LimitsFormDesc d;
  d.window = {.procedure = "UpdateUnempLimits",
              .templateFile = "cvnpr$cvnprunemp",
              .label = "UNEMPLIMITS$FORM",
              .files = {&USR.file()},
              .historyKey = 734,
              .history = {"?PRLIM:ReportTitle", "?UserList", "?PRLIM:Locked", "?PRLIM:W2Year", "?PRLIM:PrintInactive",
                          "?PRLIM:Quarter", "?PRLIM:DateFrom", "?PRLIM:DateTo", "?PRLIM:JobFrom",
                          "?PRLIM:Orientation"}};
  d.reportName = cvnpr::kUnempReport;
  d.currentUser = USERID.clip();
  d.itemName = "Unemployment Report";
  d.users = &USR.file();
  d.defaults = stunDefaults;
  d.print = stunPrint;
  d.printPreview = &GLO.PRINTPREVIEW;
  d.calendars = {{"?CalendarFrom", "?PRLIM:DateFrom", "DateFrom"}, {"?CalendarTo", "?PRLIM:DateTo", "DateTo"}};
  d.options = {{"?PRLIM:PrintInactive",
                {{"1", {"?PRLIM:Quarter", "?Quarter1", "?Quarter2", "?Quarter3", "?Quarter4"}},
                 {"2", {"?DateGroup", "?PRLIM:DateFrom", "?PRLIM:DateTo", "?CalendarFrom", "?CalendarTo"}}}}};
  StunLimitsForm form(std::move(d), PRLIM.file());
  form.Run();
}

void BrowseUnempLimits() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  (void)cvnprunemp_templates();
  fw::LimitsListDesc d;
  d.procedure = "BrowseUnempLimits";
  d.templateFile = "cvnpr$cvnprunemp";
  d.label = "UNEMPLIMITS$QUICKWINDOW";
  d.settings = &PRLIM.file();
  d.users = &USR.file();
  d.reportName = cvnpr::kUnempReport;
  d.currentUser = USERID.clip();
  d.form = UpdateUnempLimits;
  d.print = stunPrint;
  d.printPreview = &GLO.PRINTPREVIEW;
  d.favourites = &ML.file();
  d.favouriteName = "P/R Unemployment Report";
  d.onlyLimitID = GLOBALREPORTLIMIT;
  fw::BrowseLimits(d);
}
