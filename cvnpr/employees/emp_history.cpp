// The employee history entry form (UpdatePREmpHst): one PREMPHST row, a standard entry or the case
// record of an OSHA-reportable injury or illness, which it can print on OSHA Form 301 at once.
// Automatic entries (type "Auto") are shown for reading only.
#include <string>

#include "cvnpr/employees/child_forms.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/exports.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/ui/message.h"
#include "platform/ui/rtbind.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnpremp_child);

namespace cvnpr {
namespace {

class HistoryForm : public ChildForm {
 public:
  using ChildForm::ChildForm;

  int sheet = 0;

  int Init() override {
    SetWindow(ui::loadWindow(cvnpremp_child_templates(), "P111$QUICKWINDOW"));
    // The date and the description have a control on each tab.
    W().bindUse("?PREH:Date:2", ui::bind(PREH.Date));
    W().bindUse("?PREH:Description:2", ui::bind(PREH.Description));
    int rc = WindowManager::Init();
    if (rc != fw::Level::Benign) return rc;
    ui::Window& w = W();
    sheet = w.feq("?Sheet");
    DisableServerKeptEntries(w, PREH.file());
    if (Request == fw::ChangeRecord && PREH.Type.clip() == "Auto") {
      w.setHide(w.feq("?DisplayOnly"), false);
      w.setHide(OkControl, true);
      w.setText(CancelControl, "Close");
    } else {
      w.setHide(w.feq("?OshaTab"), false);
      if (!PREH.CaseNo.clip().empty()) w.setSelection(sheet, 2);
    }
    AddCaseEntry("?PREH:Type", "PREH:Type");
    AddCaseEntry("?PREH:Description", "PREH:Description");
    AddF2("?PREH:Date", "?CalendarDate");
    AddF2("?PREH:Date:2", "?CalendarDate2");
    AddF2("?PREH:DeathDate", "?CalendarDeath");
    AddF2("?PREH:CompletionDate", "?CalendarCompletion");
    w.display(0);
    OpenChild("UpdatePREmpHst",
              {"?PREH:CaseNo", "?PREH:CompletedBy", "?PREH:Description", "?PREH:Description:2", "?PREH:Facility",
               "?PREH:FacilityAddress", "?PREH:FacilityCity", "?PREH:FacilityState", "?PREH:FacilityZip",
               "?PREH:Location", "?PREH:Phone", "?PREH:Physician", "?PREH:Title", "?PREH:Type"},
              "html/PR_Employees.htm#pr_insert_or_change_an_employee_history_record");
    return rc;
  }

  void PrimeFields() override {
    PREH.Date = rt::today();
    PREH.CompletionDate = rt::today();
    PREH.UserID = USERID.clip();
  }

  int TakeAccepted() override {
    const int f = Field();
    if (f) {
      const std::string use = W()[f].use;
      if (use == "?CalendarDate" || use == "?CalendarDate2") {
        PickDateField(use == "?CalendarDate" ? "?PREH:Date" : "?PREH:Date:2", PREH.Date);
        return fw::Level::Notify;
      }
      if (use == "?CalendarDeath") {
        PickDateField("?PREH:DeathDate", PREH.DeathDate);
        return fw::Level::Notify;
      }
      if (use == "?CalendarCompletion") {
        PickDateField("?PREH:CompletionDate", PREH.CompletionDate);
        return fw::Level::Notify;
      }
      if (use == "?PrintOSHA") {
        PrintForm301();
        return fw::Level::Notify;
      }
    }
    int rc = ChildForm::TakeAccepted();
    // One field, two controls: the other one shows what was typed.
    if (rc == fw::Level::Benign && f && !InAcceptAll()) W().display(0);
    return rc;
  }

  // Prints this entry on OSHA Form 301 through a temporary report setting. The entry is stored first
  // (added when it is new, so that OK then changes it; in view mode it prints as stored), since the
  // print reads it from the table; the employee row is left to the employee form, whose unsaved
  // entries must not be written from here.
  void PrintForm301() {
    Update();
    const int paper = ui::Message("Print on Letter (8\xBD x 11) or Legal (8\xBD x 14)|paper size?",
                                  "Please Select Paper Size", ui::Icon::Question, "Letter|Legal|&Cancel");
    if (paper != 1 && paper != 2) return;
    fw::FileManager& history = fw::access(PREH.file());
    if (Request == fw::ViewRecord) {
      if (PREH.RecordID == 0) return;   // viewing writes nothing: the entry prints as stored
    } else if (Request == fw::InsertRecord) {
      if (history.Insert() != fw::Level::Benign) return;
      Request = fw::ChangeRecord;
      W().caption = "Changing a History Record";
      W().display(0);
    } else if (history.Update() != fw::Level::Benign) {
      return;
    }
    const PREMP_Record employee = PRE.record();
    const std::uint32_t recordID = PREH.RecordID;
    db::clear(PRLIM);
    if (!db::primeAutoNumber(PRLIM.KEYLIMITID)) {
      ui::Message(rt::error() + " Inserting PRLimits");
      return;
    }
    PRLIM.UserID = USERID.clip();
    PRLIM.Report = "OSHA";
    PRLIM.ReportTitle = "Temp";
    PRLIM.ModifyDate = rt::today();
    PRLIM.ReportType = "301";
    PRLIM.Orientation = paper == 1 ? "N" : "W";
    if (!db::add(PRLIM)) {
      ui::Message(rt::error() + " Inserting PRLimits");
      return;
    }
    const std::uint32_t limitID = PRLIM.LimitID;
    REPORTFILTER = std::to_string(limitID);
    DECIMALVARIABLE = rt::Decimal(static_cast<long>(recordID));
    CallExport("PrintOSHAForm301");
    db::clear(PRLIM);
    PRLIM.LimitID = limitID;
    if (db::get(PRLIM.KEYLIMITID)) db::del(PRLIM);
    PRE.record() = employee;
    PREH.RecordID = recordID;
    db::get(PREH.KEYRECORDID);
    W().display(0);
  }
};

}  // namespace
}  // namespace cvnpr

void UpdatePREmpHst() {
  using namespace cvnpr;
  fw::WindowDesc d;
  d.procedure = "UpdatePREmpHst";
  d.primary = &PREH.file();
  d.files = {&PRLIM.file()};
  d.viewCaption = "View Record";
  d.insertCaption = "Adding a History Record";
  d.changeCaption = "Changing a History Record";
  d.historyKey = 734;
  d.history = {"?PREH:Date", "?PREH:Type", "?PREH:NewWage", "?PREH:Description", "?PREH:Memo", "?PREH:Physician",
               "?PREH:Facility", "?PREH:FacilityAddress", "?PREH:FacilityCity", "?PREH:FacilityState",
               "?PREH:FacilityZip", "?PREH:EmergencyRoom", "?PREH:InPatient", "?PREH:CaseNo", "?PREH:StartTime",
               "?PREH:EventTime", "?PREH:Location", "?PREH:DeathDate", "?PREH:CompletedBy", "?PREH:Title",
               "?PREH:Phone", "?PREH:CompletionDate", "?PREH:DaysAway", "?PREH:DaysRestricted",
               "?PREH:PreIncident", "?PREH:WhatHappened", "?PREH:InjuryDescription", "?PREH:ObjectSubstance"};
  HistoryForm form(std::move(d));
  form.Run();
}
