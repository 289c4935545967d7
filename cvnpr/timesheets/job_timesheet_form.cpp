// The job timesheet: one job's time for several employees, entered a day at a time.
#include <string>

#include "cvnpr/batches/batch_work.h"
#include "cvnpr/exports.h"
#include "cvnpr/frame/edit_popup.h"
#include "cvnpr/frame/job_by_name.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/timesheets/timesheet_save.h"
#include "cvnpr/timesheets/timesheets.h"
#include "platform/data/globals.h"
#include "platform/data/sessions.h"
#include "platform/data/tables.h"
#include "platform/data/timesheet_numbers.h"
#include "platform/framework/changes.h"
#include "platform/framework/browse.h"
#include "platform/framework/components.h"
#include "platform/framework/window_manager.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/suite/help.h"
#include "platform/suite/spell_check.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprtim_timesheet);

namespace cvnpr {
namespace {

const char* const kJobFormDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char* const kJobFormMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};

}  // namespace

// "Friday, March 6, 2015".
std::string LongTimesheetDate(long d) {
  if (d <= 0) return {};
  return std::string(kJobFormDays[rt::weekday(d)]) + ", " + kJobFormMonths[rt::month(d) - 1] + " " +
         std::to_string(rt::day(d)) + ", " + std::to_string(rt::year(d));
}

class JobTimesheetList : public fw::BrowseClass {
 public:
  JobTimesheetList(fw::WindowManager& wm, bool showPay)
      : fw::BrowseClass(wm, PRTD.file(), {.list = "?List", .select = "", .updateProcedure = 2, .stripe = true}), showPay_(showPay) {}
  void SetQueueRecord() override {
    PRE.EmployeeID = PRTD.EmployeeID;
    name = fw::access(PRE.file()).TryFetch(PRE.KEYEMPLOYEEID) == fw::Level::Benign ? PRE.FullName.clip().substr(0, 30) : "";
    gross = showPay_ ? PRTD.RegEarnings.value() + PRTD.OvtEarnings.value() : rt::Decimal();
  }
  void PrimeRecord() override {
    fw::BrowseClass::PrimeRecord();
    // a new line is entered on the day the list shows
    PRTD.Date = static_cast<long>(PRTHJ.LastTimesheetDate);
    fw::primedByCaller(PRTD.file());
  }
  std::string name;
  rt::Decimal gross;
  std::uint32_t rangeJob = 0;
  long rangeDate = 0;

 private:
  bool showPay_;
};

class JobTimesheetForm : public FramedWindow {
 public:
  JobTimesheetForm()
      : FramedWindow({.procedure = "UpdatePRTimHdJob",
                      .templateFile = "cvnpr$cvnprtim",
                      .label = "UPDATEPRTIMHDJ$FORM",
                      .primary = &PRTHJ.file(),
                      .files = {&PRTD.file(), &PRTH.file(), &JCH.file(), &PRE.file(), &USR.file(), &JCC.file()},
                      .historyKey = 734,
                      .history = {"?PRTHJ:JobID", "?PRTHJ:EndDate", "?PRTHJ:LastTimesheetDate"}}) {
    SetProcedure(1, [] { CallExport("BROWSEJCHEADER"); });
    SetProcedure(2, [] { CallExport("UpdatePRTimDetJob"); });
  }
  std::string longDate;
  bool showPay = true;
  std::unique_ptr<JobTimesheetList> list;
  suite::HelpObject help;
  suite::SpellCheckObject spell;

  // A new job timesheet's number, which its lines carry from the start: no other window of any
  // program holds it (taken from the register of numbers).
  unsigned long primedNumber = 0;
  std::string primeFailure;
  std::uint32_t numberSession = 0;   // the session of this program that took it
  void PrimeFields() override {
    if (data::PrimeJobTimesheetHeader()) {
      primedNumber = PRTHJ.JobTimesheetID;
      data::TimesheetNumberTaken who;
      numberSession = data::JobTimesheetNumberHolder(primedNumber, who) ? who.session : data::CurrentSession();
    } else {
      primeFailure = rt::error();
    }
  }
  // A new job timesheet's lines count only while the session that took its number runs.
  // One that can never be saved (its session ended) removes what it left at once.
  bool NumberStillOurs(bool saving) {
    if (Request != fw::InsertRecord) return true;
    bool ended = false;
    if (TimesheetNumberStillOurs(numberSession, saving, &ended)) return true;
    if (ended) RefusedForGood();
    return false;
  }
  // A stored job timesheet takes lines while it is open: not while its batch is being posted, nor
  // once it was posted (what was entered since is kept in an open job timesheet and the window closes).
  PRTIMHDJ_Record openedHeader;
  bool postedMeanwhile = false;
  bool StoredStillOpen(bool saving) {
    if (Request != fw::ChangeRecord) return true;
    if (postedMeanwhile) return false;
    if (!StoredJobTimesheetTakesLines(openedHeader, saving)) return false;
    return AfterLineStored();
  }
  bool AfterLineStored() {
    if (Request != fw::ChangeRecord || postedMeanwhile) return !postedMeanwhile;
    if (KeepLinesOfAPostedJobTimesheet(openedHeader) != 0) return true;
    postedMeanwhile = true;
    RepeatInsert = 0;
    if (HasWindow()) W().post(ui::Event::CloseWindow);
    return false;
  }
  // A new job timesheet that can never be saved: the lines it left under its number go at once.
  void RefusedForGood() {
    DiscardRefusedWindowLines(PRTHJ.JobTimesheetID, true);
    if (list) list->ResetFromFile();
  }
  // Without a number of its own the window does not open: its lines would carry another's number.
  int PrimeUpdate() override {
    const int rc = FramedWindow::PrimeUpdate();
    if (rc != fw::Level::Benign || Request != fw::InsertRecord || primedNumber != 0) return rc;
    ui::Message(primeFailure + " Autoincrementing PRTimHdJ|The job timesheet cannot be entered now.", "",
                ui::Icon::Exclamation);
    Response = fw::RequestCancelled;
    return fw::Level::Fatal;
  }

  int Init() override {
    SetWindow(ui::loadWindow(cvnprtim_timesheet_templates(), "UPDATEPRTIMHDJ$FORM"));
    W().bindUse("?LONGTIMESHEETDATE", ui::bind(longDate));
    USR.UserID = USERID.view();
    showPay = !db::get(USR.KEYUSERID) || USR.ShowPayAmounts == 1;
    list = std::make_unique<JobTimesheetList>(*this, showPay);
    list->AddSortOrder(&PRTD.KEYTIMESHEETDATE);
    list->AddRange("PRTD:JobTimesheetID", rt::Ref::of(list->rangeJob));
    list->AddRange("PRTD:Date", rt::Ref::of(list->rangeDate));
    list->AddField("PRTD:EmployeeID");
    list->AddField(rt::Ref::of(list->name));
    list->AddField("PRTD:CostCode");
    list->AddField("PRTD:RegHours");
    list->AddField("PRTD:OvtHours");
    list->AddField(rt::Ref::of(list->gross));
    list->AddField("PRTD:DetailID");
    const std::string suffix = " in Batch (" + std::to_string(PRB.BatchID) + ") " + PRB.Description.clip();
    desc.viewCaption = "View Record" + suffix;
    desc.insertCaption = "Adding a Job Timesheet" + suffix;
    desc.changeCaption = "Changing a Job Timesheet" + suffix;
    const int rc = fw::WindowManager::Init();
    if (rc != fw::Level::Benign) return rc;
    help.Init(*this, "html/PR_Timesheets_By_Job.htm");
    spell.Init(*this);
    if (static_cast<long>(PRTHJ.EndDate) == 0) PRTHJ.EndDate = PERIODENDDATE != 0 ? PERIODENDDATE.load() : rt::today();
    if (static_cast<long>(PRTHJ.LastTimesheetDate) == 0) PRTHJ.LastTimesheetDate = static_cast<long>(PRTHJ.EndDate);
    if (Request == fw::ChangeRecord) {
      openedHeader = PRTHJ.record();
      W().at("?PRTHJ:JobID").disable = true;
      W().at("?CallLookup").disable = true;
    }
    if (Request == fw::InsertRecord) W().at("?Insert").disable = true;
    if (Request == fw::ViewRecord)
      for (const char* u : {"?Insert", "?Change", "?Delete", "?OK"}) W().at(u).hide = true;
    DayChanged();
    RefreshBatchLists = 1;
    frame.Open(*this, {OkControl});
    return rc;
  }

  void DayChanged() {
    longDate = LongTimesheetDate(PRTHJ.LastTimesheetDate);
    list->rangeJob = PRTHJ.JobTimesheetID;
    list->rangeDate = PRTHJ.LastTimesheetDate;
    list->ResetSort(true);
    JCH.JobID = PRTHJ.JobID.view();
    if (!db::get(JCH.KEYJOBID)) JCH.JobName = "";
    W().display();
  }

  // The checks of a job: closed, inactive, already in this batch. False: the job id was blanked.
  bool CheckJob() {
    if (PRTHJ.JobID.blank()) return false;
    JCH.JobID = PRTHJ.JobID.view();
    if (!db::get(JCH.KEYJOBID)) return false;
    const std::string id = PRTHJ.JobID.clip();
    auto refuse = [&] {
      PRTHJ.JobID = "";
      W().display();
      Select(Feq("?PRTHJ:JobID"));
      return false;
    };
    if (JCH.Closed == 1) {
      ui::Beep(ui::Sound::Exclamation);
      ui::Message("Job " + id + " is closed to new transactions, please select a different Job ID.", "Job is Closed",
                  ui::Icon::Information);
      return refuse();
    }
    if (JCH.Active == 0) {
      ui::Beep(ui::Sound::Exclamation);
      if (ui::Message("Job " + id + " has been marked 'Inactive', are you sure you want to assign this timesheet to this job",
                      "Assign to Inactive Job?", ui::Icon::Exclamation, "&Yes|&No") != 1)
        return refuse();
    }
    if (Request == fw::InsertRecord) {
      PRTIMHDJ_Record keep = PRTHJ;
      const bool exists = db::get(PRTHJ.KEYBATCHJOB, 2);
      PRTHJ.record() = keep;
      if (exists) {
        ui::Beep(ui::Sound::Exclamation);
        ui::Message("Job " + id + " already exists in this batch, changes made to this job should be made in that batch item .",
                    "Job already in batch", ui::Icon::Information);
        return refuse();
      }
    }
    W().at("?Insert").disable = false;
    return true;
  }

  int TakeAccepted() override {
    const int f = Field();
    if (f == Feq("?PRTHJ:JobID") && !InAcceptAll() && !PRTHJ.JobID.blank()) {
      JCH.JobID = PRTHJ.JobID.view();
      if (!db::get(JCH.KEYJOBID)) {
        std::string id;
        const ui::Control& c = W()[f];
        switch (JobByName(PRTHJ.JobID.clip(), static_cast<double>(W().x + c.x + 5) + (W().y + c.y + 30) / 1000.0, id)) {
          case JobNameMatch::Chosen: PRTHJ.JobID = id; break;
          case JobNameMatch::Cancelled: Select(f); return fw::Level::Notify;
          case JobNameMatch::None: break;
        }
      }
      std::string typed = PRTHJ.JobID.clip();
      if (!typed.empty() && JOBIDLEN > 0 && typed.size() < JOBIDLEN) PRTHJ.JobID = typed + std::string(JOBIDLEN - typed.size(), '0');
      W().display(f);
    }
    if ((f == Feq("?Insert") || f == Feq("?Change") || f == Feq("?Delete")) && (!NumberStillOurs(false) || !StoredStillOpen(false))) {
      RepeatInsert = 0;
      return fw::Level::Notify;
    }
    if (f == Feq("?Insert")) RepeatInsert = 1;
    if (f == Feq("?Help")) {
      W().pressKey(ui::Key::F1);
      return fw::Level::Notify;
    }
    if (f == OkControl && Request != fw::ViewRecord) {
      if (PRTHJ.JobID.blank() || list->Records() == 0) return fw::Level::Notify;
      if (!NumberStillOurs(true) || !StoredStillOpen(true)) return fw::Level::Notify;
      // A user removed from the company attaches nothing (the save below writes before the window
      // manager asks): refused, and a new job timesheet's lines go at once.
      if (!fw::SignedOnUserMayWrite()) {
        if (Request == fw::InsertRecord) RefusedForGood();
        return fw::Level::Notify;
      }
      if (!AttachJobTimesheetLines()) return fw::Level::Notify;
      PERIODENDDATE = static_cast<long>(PRTHJ.EndDate);
    }
    if (f == Feq("?PopCalendar") || f == Feq("?PopCalendar2")) {
      Update();
      fw::CalendarClass cal;
      auto& target = f == Feq("?PopCalendar") ? PRTHJ.EndDate : PRTHJ.LastTimesheetDate;
      if (cal.Ask("Select a Date", static_cast<long>(target)) == fw::RequestCompleted) target = cal.SelectedDate;
      DayChanged();
      return fw::Level::Notify;
    }
    const int rc = fw::WindowManager::TakeAccepted();
    if (f == Feq("?PRTHJ:JobID") && !PRTHJ.JobID.blank()) {
      JCH.JobID = PRTHJ.JobID.view();
      if (!db::get(JCH.KEYJOBID)) {
        if (InAcceptAll()) {
          // the job is gone since it was entered (another user removed it): nothing is saved under it
          ui::Message("Job " + PRTHJ.JobID.clip() + " no longer exists, please select a different Job ID.",
                      "Job Not Found", ui::Icon::Exclamation);
          Select(f);
          return fw::Level::Notify;
        }
        if (Run(1, fw::SelectRecord) == fw::RequestCompleted) {
          PRTHJ.JobID = JCH.JobID.view();
        } else {
          Select(f);
          return fw::Level::Notify;
        }
      }
      CheckJob();
      DayChanged();
    }
    if (f == Feq("?CallLookup")) {
      Update();
      JCH.JobID = PRTHJ.JobID.view();
      if (Run(1, fw::SelectRecord) == fw::RequestCompleted) PRTHJ.JobID = JCH.JobID.view();
      W().display();
      Press(Feq("?PRTHJ:JobID"));
    }
    if (f == Feq("?PRTHJ:LastTimesheetDate")) DayChanged();
    // a line not saved ends the repetition, whatever the editor left (it may not have opened)
    if (f == Feq("?Insert") && GLOBALRESPONSE != fw::RequestCompleted) RepeatInsert = 0;
    if ((f == Feq("?Insert") || f == Feq("?Change")) && GLOBALRESPONSE == fw::RequestCompleted) AfterLineStored();
    return rc;
  }

  int TakeEvent() override {
    // the Insert key presses Insert wherever the focus is
    if (Event() == ui::Event::AlertKey && KeyCode() == ui::Key::Insert) {
      if (const int b = Feq("?Insert"); b && W().enabled(b) && W().visible(b)) Press(b);
      return fw::Level::Benign;
    }
    // F2 opens the job list or the calendar of the entry
    if (Event() == ui::Event::AlertKey && KeyCode() == ui::Key::F2) {
      const int f = Field();
      const int b = f == Feq("?PRTHJ:JobID")               ? Feq("?CallLookup")
                    : f == Feq("?PRTHJ:EndDate")           ? Feq("?PopCalendar")
                    : f == Feq("?PRTHJ:LastTimesheetDate") ? Feq("?PopCalendar2")
                                                           : 0;
      if (b && W().enabled(b)) Press(b);
      return fw::Level::Benign;
    }
    // a right click on an entry offers Copy, Cut and Paste
    if (Event() == ui::Event::AlertKey && KeyCode() == ui::Key::MouseRight && EditClipboardPopup(W(), "") >= 0)
      return fw::Level::Benign;
    return FramedWindow::TakeEvent();
  }

  void Reset(bool force) override {
    if (HasWindow() && !InAcceptAll() && RepeatInsert == 1 && list && !W().at("?Insert").disable) {
      RepeatInsert = 0;
      Press(Feq("?Insert"));
    }
    fw::WindowManager::Reset(force);
  }
};

}  // namespace cvnpr

void UpdatePRTimHdJob() {
  const bool adding = GLOBALREQUEST == fw::InsertRecord;
  if ((adding || GLOBALREQUEST == fw::ChangeRecord) && !cvnpr::TimesheetRatesReadable()) return;
  cvnpr::JobTimesheetForm form;
  form.Run();
  // a new job timesheet that was not stored leaves none of its lines behind
  if (adding && GLOBALRESPONSE != fw::RequestCompleted) cvnpr::DiscardUnsavedJobTimesheetLines(form.primedNumber);
}
