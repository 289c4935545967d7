// The small windows of timesheet entry: the salary distribution, the pay period prompt, the grid's
// test window, and the form's save helpers.
#include <atomic>
#include <cstdlib>
#include <string>
#include <vector>

#include "cvnpr/timesheets/timesheet_calc.h"
#include "cvnpr/timesheets/timesheet_grid.h"
#include "cvnpr/timesheets/timesheet_save.h"
#include "cvnpr/timesheets/timesheets.h"
#include "cvnpr/frame/user_rights.h"
#include "platform/data/sessions.h"
#include "platform/data/timesheet_numbers.h"
#include "platform/framework/changes.h"
#include "platform/suite/edit_currency.h"
#include "platform/suite/posting.h"
#include "platform/data/tables.h"
#include "platform/framework/components.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/window_manager.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprtim_timesheet);

namespace cvnpr {
namespace {
std::atomic<double> tsWindowsSaveWait{5};
}  // namespace

double TimesheetSaveWait() { return tsWindowsSaveWait.load(); }
void SetTimesheetSaveWait(double seconds) { tsWindowsSaveWait = seconds; }

bool TimesheetNumberStillOurs(std::uint32_t session, bool saving, bool* ended) {
  std::string why;
  const data::OwnSession kept = data::KeepOwnSession(session, why, saving);
  if (ended) *ended = kept == data::OwnSession::Ended;
  if (kept == data::OwnSession::Kept) return true;
  const std::string what = saving ? "This timesheet cannot be saved: " : "No line can be entered in this timesheet: ";
  if (kept == data::OwnSession::Ended)
    ui::Message(what + why + ".|The lines entered in this window before then may be gone, and the timesheet would be "
                "saved without them.  Nothing was saved." + (ended ? "  What was left of it is removed." : "") +
                "|Please close this timesheet (Cancel) and enter it again.",
                "Timesheet Not Saved", ui::Icon::Exclamation);
  else if (std::string details, whatToDo; (fw::ReasonForClerk(why, details, whatToDo), !whatToDo.empty()))
    // the server named and what to do, once for the clerk's press (a list's read may have said it)
    fw::TellOutage(what.substr(0, what.size() - 2), "Nothing was saved.", "Timesheet Not Saved", why);
  else
    ui::Message(what + why + ".|Nothing was saved.  Please try again once the company's server can be reached.",
                "Timesheet Not Saved", ui::Icon::Exclamation);
  return false;
}

namespace {

// How long the check after a line's entry waits for a posting of its batch to end.
constexpr double kTsWindowsPostingWait = 60;

// "Ann C." (first name and initial) for a user id; the id when the user's row has no first name.
std::string tsWindowsUserName(const std::string& user) {
  USR.UserID = user;
  fw::access(USR.file()).Open();
  const bool found = db::get(USR.KEYUSERID);
  const std::string first = found ? USR.FirstName.clip() : "", last = found ? USR.LastName.clip() : "";
  fw::access(USR.file()).Close();
  return first.empty() ? user : last.empty() ? first : first + " " + last.substr(0, 1) + ".";
}

// Another program posts batch `batch` now: the clerk is told ("Batch Being Posted", naming who posts
// when the marks tell) and true is answered. What cannot be told now refuses nothing.
bool tsWindowsBeingPosted(long batch, bool saving, const std::string& what, const char* kind) {
  std::string user;
  if (suite::batchBeingPosted(batch, user) != 1) return false;
  const std::string who = user.empty() ? "" : " by " + tsWindowsUserName(user);
  ui::Message(what + ": its batch (" + std::to_string(batch) + ") is being posted" + who + ".|The " + kind +
                  " is posted with the lines it holds.  Nothing was " + (saving ? "saved" : "entered") + " here.",
              "Batch Being Posted", ui::Icon::Exclamation);
  return true;
}

// The batch of a timesheet header (its text field holds the number).
long tsWindowsBatchOf(const PRTIMHD_Record& h) { return std::atol(h.BatchID.clip().c_str()); }

}  // namespace

bool StoredTimesheetTakesLines(unsigned long timesheetID, bool saving, bool& gone) {
  gone = false;
  fw::access(PRTH1.file()).Open();
  PRTH1.TimesheetID = static_cast<std::uint32_t>(timesheetID);
  const bool stored = db::get(PRTH1.KEYTIMESHEETID);
  const int readError = stored ? 0 : rt::errorCode();
  const long batch = stored ? tsWindowsBatchOf(PRTH1) : 0;
  fw::access(PRTH1.file()).Close();
  const std::string what = saving ? "This timesheet cannot be saved now" : "No line can be entered in this timesheet now";
  if (!stored && readError == rt::err::RecordNotFound) {
    gone = true;
    return false;
  }
  // Not read now (the server cannot be reached): what follows finds that out and says so.
  if (!stored) return true;
  return !tsWindowsBeingPosted(batch, saving, what, "timesheet");
}

bool StoredJobTimesheetTakesLines(const PRTIMHDJ_Record& header, bool saving) {
  const std::string what = saving ? "This job timesheet cannot be saved now" : "No line can be entered in this job timesheet now";
  return !tsWindowsBeingPosted(std::atol(header.BatchID.clip().c_str()), saving, what, "job timesheet");
}

// The end of keeping a posted timesheet's late lines in an open one (`kind`: "timesheet" or "job
// timesheet", number `into`): commits when all went well and tells the clerk where the lines went, or,
// when they could not be kept, that Payroll Processing removes them. Answers 0: the window closes.
static int tsWindowsKeptLinesEnd(bool ok, const std::string& whose, std::size_t n, const TimesheetTotals& t, const char* kind,
                          unsigned long into, long batch) {
  if (ok) ok = db::commit();
  if (!ok) {
    const std::string why = fw::ChangesFailureReason();
    if (db::inTransaction()) db::rollback();
    ui::Message(whose + " was posted (or deleted) by another user while this window was open, and the lines "
                        "entered since could not be kept in an open " + std::string(kind) + " (" + why +
                        ").|They are removed by Payroll Processing, which names them.  This window is closed.",
                "Timesheet Posted", ui::Icon::Exclamation);
    return 0;
  }
  ui::Message(whose + " was posted (or deleted) by another user while this window was open.|The " +
                  (n == 1 ? std::string("line") : std::to_string(n) + " lines") + " entered after the posting read it (" +
                  (t.regHours + t.ovtHours + t.premiumHours).toString(2) + " hours, " +
                  rt::clip(EDITCURRENCY(t.grossPay + t.nonTax, "Amount", "")) + " pay) " + (n == 1 ? "is" : "are") +
                  " kept in " + kind + " " + std::to_string(into) + " of batch " + std::to_string(batch) +
                  ", for the next posting.|This window is closed.",
              "Timesheet Posted", ui::Icon::Information);
  return 0;
}

int KeepLinesOfAPostedJobTimesheet(const PRTIMHDJ_Record& header) {
  const unsigned long number = header.JobTimesheetID;
  const long batch = std::atol(header.BatchID.clip().c_str());
  PRTIMHDJ_Buffer own("PRTIMHDJ", "PRTHJK");
  if (!db::open(own.file())) return -1;
  for (db::File* f : {&PRTDA.file(), &PRTH1.file()}) fw::access(*f).Open();
  struct Close {
    PRTIMHDJ_Buffer& own;
    ~Close() {
      for (db::File* f : {&PRTDA.file(), &PRTH1.file()}) fw::access(*f).Close();
      db::close(own.file());
    }
  } close{own};
  if (!db::beginTransaction({&own.file(), &PRTDA.file(), &PRTHJ.file(), &PRTH1.file()}, kTsWindowsPostingWait) ||
      !db::lockForTransaction(suite::batchPostingLock(batch))) {
    const std::string why = rt::error();
    if (db::inTransaction()) db::rollback();
    ui::Message("Whether job timesheet " + std::to_string(number) + " is still open cannot be told now (" + why +
                    ").|Please try again in a moment.",
                "Timesheet Not Saved", ui::Icon::Exclamation);
    return -1;
  }
  own.RecordID = header.RecordID;
  if (db::get(own.KEYRECORDID) && own.JobTimesheetID == number) {
    db::rollback();
    return 1;
  }
  // the lines not yet attached to an employee's timesheet: the posting did not see them
  std::vector<unsigned long> lines;
  db::clear(PRTDA.file());
  PRTDA.JobTimesheetID = static_cast<std::uint32_t>(number);
  if (db::set(PRTDA.KEYJOBTIMESHEETID, 1))
    while (db::next(PRTDA.file()) && PRTDA.JobTimesheetID == number)
      if (PRTDA.TimesheetID == 0) lines.push_back(static_cast<unsigned long>(PRTDA.DetailID));
  const std::string whose = "Job timesheet " + std::to_string(number) + " of job " + header.JobID.clip() + " in batch " +
                            std::to_string(batch);
  if (lines.empty()) {
    db::rollback();
    ui::Message(whose + " was posted (or deleted) by another user while this window was open, with the lines it "
                        "held then.|Nothing more can be entered or saved in it; this window is closed.",
                "Timesheet Posted", ui::Icon::Information);
    return 0;
  }
  const TimesheetTotals t = SumUnattachedJobLines(number);
  // The job's job timesheet in the batch, else a new one like the posted one (primed in PRTHJ, whose
  // record is put back afterwards: the window closes on it).
  bool ok = true;
  unsigned long into = 0;
  db::clear(own.file());
  own.BatchID = header.BatchID.clip();
  own.JobID = header.JobID.clip();
  if (db::get(own.KEYBATCHJOB)) {
    into = own.JobTimesheetID;
  } else {
    const PRTIMHDJ_Record opened = PRTHJ.record();
    db::clear(PRTHJ.file());
    PRTHJ.record() = header;
    ok = data::PrimeJobTimesheetHeader() && db::add(PRTHJ.file());
    into = PRTHJ.JobTimesheetID;
    PRTHJ.record() = opened;
  }
  // Each line also goes to its employee's timesheet of the batch, as the job timesheet's OK does: the
  // posting pays timesheets, and a line no timesheet holds would wait for a clerk's OK.
  JobLineEmployees employees;
  std::string why;
  for (unsigned long d : lines) {
    if (!ok) break;
    PRTDA.DetailID = static_cast<std::uint32_t>(d);
    ok = db::get(PRTDA.KEYDETAILID);
    PRTDA.JobTimesheetID = static_cast<std::uint32_t>(into);
    ok = ok && AttachJobLine(PRTDA, PRTH1, header.BatchID.clip(), static_cast<long>(header.EndDate), true, employees, why);
  }
  return tsWindowsKeptLinesEnd(ok, whose, lines.size(), t, "job timesheet", into, batch);
}

int KeepLinesOfAPostedTimesheet(const PRTIMHD_Record& header) {
  const unsigned long number = header.TimesheetID;
  const long batch = tsWindowsBatchOf(header);
  for (db::File* f : {&PRTH1.file(), &PRTDA.file(), &PRE.file()}) fw::access(*f).Open();
  struct Close {
    ~Close() {
      for (db::File* f : {&PRTH1.file(), &PRTDA.file(), &PRE.file()}) fw::access(*f).Close();
    }
  } close;
  // After any posting of the batch: what it left is what it did not post.
  if (!db::beginTransaction({&PRTH1.file(), &PRTDA.file()}, kTsWindowsPostingWait) ||
      !db::lockForTransaction(suite::batchPostingLock(batch))) {
    const std::string why = rt::error();
    if (db::inTransaction()) db::rollback();
    ui::Message("Whether timesheet " + std::to_string(number) + " is still open cannot be told now (" + why +
                    ").|Please try again in a moment.",
                "Timesheet Not Saved", ui::Icon::Exclamation);
    return -1;
  }
  PRTH1.TimesheetID = static_cast<std::uint32_t>(number);
  if (db::get(PRTH1.KEYTIMESHEETID)) {
    db::rollback();
    return 1;
  }
  std::vector<unsigned long> lines;
  db::clear(PRTDA.file());
  PRTDA.TimesheetID = static_cast<std::int32_t>(number);
  if (db::set(PRTDA.KEYTIMESHEETID, 1))
    while (db::next(PRTDA.file()) && static_cast<unsigned long>(long(PRTDA.TimesheetID)) == number)
      lines.push_back(static_cast<unsigned long>(PRTDA.DetailID));
  PRE.EmployeeID = header.EmployeeID;
  const std::string name = db::get(PRE.KEYEMPLOYEEID) ? " (" + PRE.FullName.clip() + ")" : "";
  const std::string whose = "Timesheet " + std::to_string(number) + " of employee " + std::to_string(header.EmployeeID) +
                            name + " in batch " + std::to_string(batch);
  if (lines.empty()) {
    db::rollback();
    ui::Message(whose + " was posted (or deleted) by another user while this window was open, with the lines it "
                        "held then.|Nothing more can be entered or saved in it; this window is closed.",
                "Timesheet Posted", ui::Icon::Information);
    return 0;
  }
  const TimesheetTotals t = SumTimesheetLines(number, nullptr);
  // The employee's open timesheet in the batch, else a new one like the posted one.
  bool ok = true;
  unsigned long into = 0;
  db::clear(PRTH1.file());
  PRTH1.BatchID = std::to_string(batch);
  PRTH1.EmployeeID = header.EmployeeID;
  if (db::get(PRTH1.KEYBATCHEMPLOYEE) && PRTH1.Type.clip() == "T") {
    into = PRTH1.TimesheetID;
  } else {
    db::clear(PRTH1.file());
    PRTH1.record() = header;
    ok = db::primeAutoNumber(PRTH1.KEYTIMESHEETID) && db::add(PRTH1.file());
    into = PRTH1.TimesheetID;
  }
  for (unsigned long d : lines) {
    if (!ok) break;
    PRTDA.DetailID = static_cast<std::uint32_t>(d);
    ok = db::get(PRTDA.KEYDETAILID);
    PRTDA.TimesheetID = static_cast<std::int32_t>(into);
    ok = ok && db::put(PRTDA.file());
  }
  return tsWindowsKeptLinesEnd(ok, whose, lines.size(), t, "timesheet", into, batch);
}

void DiscardRefusedWindowLines(unsigned long number, bool job) {
  if (job ? DiscardUnsavedJobTimesheetLines(number) : DiscardUnsavedTimesheetLines(number)) return;
  ui::Message("The lines this window left could not be removed now (" + fw::ChangesFailureReason() +
                  ").|Payroll Processing removes them and names them.",
              "Timesheet Not Saved", ui::Icon::Exclamation);
}

bool DeleteBlankTimesheetLines(unsigned long timesheetID) {
  bool ok = true;
  fw::access(PRTD.file()).Open();
  const std::int32_t id = static_cast<std::int32_t>(timesheetID);
  std::vector<unsigned long> blank;
  db::clear(PRTD.file());
  PRTD.TimesheetID = id;
  if (db::set(PRTD.KEYTIMESHEETID, PRTD.KEYTIMESHEETID))
    while (db::next(PRTD.file()) && PRTD.TimesheetID == id)
      if (PRTD.RecordType == 0) blank.push_back(PRTD.DetailID);
  for (unsigned long d : blank) {
    PRTD.DetailID = d;
    if (db::get(PRTD.KEYDETAILID) && !db::del(PRTD.file())) {
      ui::Message(rt::error() + " Deleting PRTimDet", "");
      ok = false;
    }
  }
  fw::access(PRTD.file()).Close();
  return ok;
}

bool DiscardUnsavedTimesheetLines(unsigned long timesheetID) {
  for (db::File* f : {&PRTD.file(), &ARIC.file(), &PRTH1.file()}) fw::access(*f).Open();
  bool ok = db::beginTransaction({&PRTD.file(), &ARIC.file()}, TimesheetSaveWait());
  const std::int32_t id = static_cast<std::int32_t>(timesheetID);
  std::vector<unsigned long> lines, tags;
  // The number is this window's alone (taken from the register when it opened), so its lines are
  // the ones this window wrote; a stored timesheet of that number would be another's, and its lines
  // stay with it.
  PRTH1.TimesheetID = static_cast<std::uint32_t>(timesheetID);
  const bool stored = ok && db::get(PRTH1.KEYTIMESHEETID);
  if (ok && !stored) {
    db::clear(PRTD.file());
    PRTD.TimesheetID = id;
    if (db::set(PRTD.KEYTIMESHEETID, PRTD.KEYTIMESHEETID))
      while (db::next(PRTD.file()) && PRTD.TimesheetID == id) lines.push_back(PRTD.DetailID);
    db::clear(ARIC.file());
    ARIC.TimHdID = static_cast<std::uint32_t>(timesheetID);
    if (db::set(ARIC.KEYTIMHDID, ARIC.KEYTIMHDID))
      while (db::next(ARIC.file()) && ARIC.TimHdID == timesheetID) tags.push_back(ARIC.CommissionID);
  }
  for (unsigned long d : lines) {
    PRTD.DetailID = static_cast<std::uint32_t>(d);
    if (ok && db::get(PRTD.KEYDETAILID) && !db::del(PRTD.file())) ok = false;
  }
  for (unsigned long c : tags) {
    ARIC.CommissionID = static_cast<std::uint32_t>(c);
    if (!ok || !db::get(ARIC.KEYCOMMISSIONID)) continue;
    ARIC.TimHdID = 0;
    ARIC.TimDetID = 0;
    ARIC.AmountToPay = 0;
    if (!db::put(ARIC.file())) ok = false;
  }
  const std::string why = rt::error();
  if (ok) ok = db::commit();
  if (!ok) {
    if (db::inTransaction()) db::rollback();
    ui::Message(why + "|The lines of the cancelled timesheet could not be removed.", "", ui::Icon::Exclamation);
  }
  for (db::File* f : {&PRTD.file(), &ARIC.file(), &PRTH1.file()}) fw::access(*f).Close();
  return ok;
}

}  // namespace cvnpr

void DistributeSalary() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;   // the window shows the salary to spread
  cvnpr::SalaryDistribution& s = cvnpr::SalaryToDistribute();
  fw::WindowManager wm({.procedure = "DistributeSalary", .files = {&PRE.file()}, .ok = "", .cancel = "?Cancel"});
  wm.SetWindow(ui::loadWindow(cvnprtim_timesheet_templates(), "DISTRIBUTESALARY$WINDOW"));
  rt::Decimal amount = s.amount, hours = s.enteredHours;
  std::string prompt = s.prompt;
  wm.W().bindUse("?SALARYAMOUNT", ui::bind(amount));
  wm.W().bindUse("?ENTEREDHOURS", ui::bind(hours));
  wm.W().bindUse("?SALARYPROMPT", ui::bind(prompt));
  struct DistributeWindow : fw::WindowComponent {
    fw::WindowManager* wm = nullptr;
    bool* ok = nullptr;
    int TakeEvent() override {
      if (wm->Event() == ui::Event::Accepted && wm->Field() == wm->Feq("?Distribute")) {
        *ok = true;
        wm->W().post(ui::Event::CloseWindow);
      }
      if (wm->Event() == ui::Event::Accepted && wm->Field() == wm->Feq("?Cancel")) wm->W().post(ui::Event::CloseWindow);
      return fw::Level::Benign;
    }
  } part;
  bool ok = false;
  part.wm = &wm;
  part.ok = &ok;
  wm.AddItem(part);
  wm.Run();
  s.amount = amount;
  s.ok = ok;
}

void SetPayPeriod() {
  if (cvnpr::EntryAction == 'I' && cvnpr::PERIODENDDATE == 0) cvnpr::PERIODENDDATE = rt::today();
  fw::WindowManager wm({.procedure = "SetPayPeriod", .ok = "", .cancel = ""});
  wm.SetWindow(ui::loadWindow(cvnprtim_timesheet_templates(), "SETPAYPERIOD$WINDOW"));
  long date = cvnpr::PERIODENDDATE;
  wm.W().bindUse("?PERIODENDDATE", ui::bind(date));
  struct PeriodWindow : fw::WindowComponent {
    fw::WindowManager* wm = nullptr;
    long* date = nullptr;
    int TakeEvent() override {
      const int ev = wm->Event(), f = wm->Field();
      if (ev == ui::Event::Accepted && f == wm->Feq("?Button2")) wm->W().post(ui::Event::CloseWindow);
      if ((ev == ui::Event::Accepted && f == wm->Feq("?PopCalendar")) ||
          (ev == ui::Event::AlertKey && wm->KeyCode() == ui::Key::F2)) {
        wm->W().update();
        fw::CalendarClass cal;
        if (cal.Ask("Select a Date", *date) == fw::RequestCompleted) *date = cal.SelectedDate;
        wm->W().display();
      }
      return fw::Level::Benign;
    }
  } part;
  part.wm = &wm;
  part.date = &date;
  wm.AddItem(part);
  wm.Run();
  cvnpr::PERIODENDDATE = date;
}

void TestBox() {
  fw::WindowManager wm({.procedure = "TestBox", .ok = "", .cancel = ""});
  wm.SetWindow(ui::loadWindow(cvnprtim_timesheet_templates(), "TESTBOX$WINDOW"));
  static const std::vector<cvnpr::PRTempQRow> none;
  const cvnpr::TimesheetGrid* grid = cvnpr::CurrentTimesheetGrid();
  const std::vector<cvnpr::PRTempQRow>& rows = grid ? grid->rows : none;
  ui::Control& list = wm.W().at("?List");
  std::string fmt = "150L(2)|M~Cost Distribution~@s70@44R(2)|M~Rates~@n-9.3b@";
  for (int d = 0; d < 7; ++d) fmt += "24R(2)|M~~@n-6.2b@";
  list.format = ui::ListFormat::parse(fmt);
  list.rows = ui::rowsFrom([&rows] { return static_cast<long>(rows.size()); },
                           [&rows](long row, int field) -> std::string {
                             if (row < 1 || row > static_cast<long>(rows.size())) return {};
                             const auto& r = rows[static_cast<std::size_t>(row - 1)];
                             if (field == 1) return r.distribution;
                             if (field == 2) return r.regRateShown ? std::to_string(r.regRateShown) : "";
                             const int d = field - 3;
                             return d >= 0 && d < 7 && !r.regHours[d].isZero() ? r.regHours[d].toString(2) : "";
                           });
  wm.Run();
}
