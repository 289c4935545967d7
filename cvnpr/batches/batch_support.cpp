// The payroll batches' module variables, helpers, the start-up work of the payroll processing window
// and the updates after a posting.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <set>

#include "cvnpr/batches/batch_work.h"
#include "cvnpr/timesheets/line_form.h"
#include "cvnpr/timesheets/timesheet_calc.h"
#include "cvnpr/frame/warnings.h"
#include "platform/data/globals.h"
#include "platform/data/sessions.h"
#include "platform/data/timesheet_numbers.h"
#include "platform/data/tables.h"
#include "platform/framework/changes.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"
#include "platform/suite/edit_currency.h"
#include "platform/suite/posting.h"
#include "platform/ui/message.h"

namespace cvnpr {

std::uint8_t RefreshBatchLists = 0;
std::uint16_t InUseBatchToClear = 0;
std::string VoidKind;
std::vector<std::uint16_t> QBATCHNO;
std::uint8_t ConvertConfirmed = 0;
std::vector<EmployeeNameRow> EmployeeNameQueue;

std::string BatchText(long batch) { return std::to_string(batch); }

long BatchNumber(std::string_view text) {
  const std::string t = rt::trim(text);
  return std::atol(t.c_str());
}

void ShowRecordError(std::string_view suffix) { ShowRecordWriteError(suffix); }

void AddUserLog(std::string_view text) {
  if (GLO.LOGUSERACTIVITY != 2) return;
  db::clear(USL.file());
  if (!db::primeAutoNumber(USL.KEYRECORDID)) return;
  USL.UserID = USERID.clip();
  USL.Date = rt::today();
  USL.Time = rt::clock();
  USL.Area = "PR Timesheets";
  USL.Text = std::string(text.substr(0, 100));
  db::add(USL.file());
}

std::string ShortDate(long day) { return rt::trim(rt::format(static_cast<long long>(day), "@d1")); }

// ---- start-up work -----------------------------------------------------------------------------------

void EnsureBuiltInOtherPay() {
  // a company this user may only read is looked at, never written to: its types stay as they are
  const db::Database* company = PRO.file().database() ? PRO.file().database() : db::Database::current().get();
  if (company && company->readOnly()) return;
  bool taxable = false, nonTaxable = false;
  if (db::set(PRO.file()))
    while (db::next(PRO.file())) {
      const std::string d = PRO.Description.clip();
      if (d == "Taxable Other Pay") taxable = true;
      if (d == "Non-Taxable Other Pay") nonTaxable = true;
    }
  auto addType = [](const char* description, int type, int exempt) {
    db::clear(PRO.file());
    if (!db::primeAutoNumber(PRO.KEYRECORDID)) {
      ShowRecordError(" AutoIncrementing PROther");
      return;
    }
    PRO.Description = description;
    PRO.TimesheetType = static_cast<std::uint8_t>(type);
    for (std::uint8_t* f : {&PRO.ExemptFedTax, &PRO.ExemptStateTax, &PRO.ExemptLocalTax, &PRO.ExemptSDI,
                            &PRO.ExemptFUTA, &PRO.ExemptSUTA, &PRO.ExemptWComp, &PRO.ExemptLiability,
                            &PRO.ExemptSocialSecurity, &PRO.ExemptMedicare})
      *f = static_cast<std::uint8_t>(exempt);
    if (!db::add(PRO.file())) ShowRecordError(" Inserting PROther");
  };
  if (!taxable) addType("Taxable Other Pay", 3, 0);
  if (!nonTaxable) addType("Non-Taxable Other Pay", 4, 1);
}

// The list is worked out again only when the employee table changed since it was last worked out
// in this process for this company (its change stamp differs): the same rows give the same list,
// so an opening of the window costs the same whatever the number of employees.
void BuildEmployeeNameQueue() {
  struct Built {
    std::uint64_t stamp = 0;
    std::vector<EmployeeNameRow> rows;
  };
  static std::mutex lock;
  static std::map<std::string, Built> built;   // by company
  std::uint64_t stamp = 0;
  const bool stamped = db::changeStamp(PRE.file(), stamp);
  const std::string company = PRE.file().database() ? PRE.file().database()->location() : std::string();
  {
    std::lock_guard<std::mutex> g(lock);
    auto it = built.find(company);
    if (stamped && !company.empty() && it != built.end() && it->second.stamp == stamp) {
      EmployeeNameQueue = it->second.rows;
      return;
    }
  }
  EmployeeNameQueue.clear();
  if (db::set(PRE.file()))
    while (db::next(PRE.file())) {
      if (PRE.Status == 0) continue;
      EmployeeNameQueue.push_back({PRE.FullName.clip(), PRE.EmployeeID, PRE.FirstName.clip(), PRE.Middle.clip(),
                                   PRE.LastName.clip()});
    }
  const bool complete = rt::errorCode() == rt::err::RecordNotAvailable || rt::errorCode() == 0;
  EmployeeNameQueue.push_back({});
  std::stable_sort(EmployeeNameQueue.begin(), EmployeeNameQueue.end(), [](const auto& a, const auto& b) {
    if (int c = rt::compareClipped(a.EQLAST, b.EQLAST)) return c < 0;
    if (int c = rt::compareClipped(a.EQFIRST, b.EQFIRST)) return c < 0;
    return rt::compareClipped(a.EQMIDDLE, b.EQMIDDLE) < 0;
  });
  // Kept only when the stamp was read before the rows and no read failed: a table written meanwhile
  // has a new stamp by the next opening, so the list is worked out again then.
  std::lock_guard<std::mutex> g(lock);
  if (stamped && complete && !company.empty()) built[company] = {stamp, EmployeeNameQueue};
  else built.erase(company);
}

void ReadCompanySettings() {
  db::set(CTRL.file());
  if (!db::next(CTRL.file())) db::clear(CTRL.file());
  db::set(SYS.file());
  const bool haveCompany = db::next(SYS.file());
  if (!haveCompany) db::clear(SYS.file());
  LineMemory().noCertifiedDefault = SYS.CertIDOption != 0;
  const long today = rt::today();
  if (haveCompany && today > rt::date(6, 30, 2011) && today < rt::date(12, 31, 2011) &&
      rt::Decimal(SYS.FEDUNEMPRATE) != rt::Decimal::fromRaw(6, 1)) {
    SYS.FEDUNEMPRATE = rt::Decimal::fromRaw(6, 1);
    db::put(SYS.file());
  }
}

// Lines whose timesheet number no stored header has, left by a timesheet window that ended before
// OK (the program stopped, the computer went off): no timesheet holds them, and they are never paid.
// They are removed once the window that took their number can no longer save them: its session has
// ended (data::SessionRuns). A number whose window may still be open (its session runs, or cannot be
// told) keeps its lines.
//
// The register of numbers names, session by session, the numbers not settled yet
// (platform/data/timesheet_numbers.h), so an opening reads a row per session holding numbers and no
// line: a running session's numbers are passed over, and those of an ended session are decided once
// and settled. The decision is taken inside the transaction that deletes, after the session was seen
// ended: a window whose OK stored its header before its program ended keeps its lines.
//
// The same for lines entered by job (timesheet number 0: not yet attached to an employee's
// timesheet) whose job timesheet number no stored job timesheet has. Lines of a stored job timesheet
// that are not attached yet stay: they are listed in it and attached by its next OK, and nothing
// tells whether a window that is changing it is still open. Lines with neither number name no window.
// Lines under numbers the register never gave out (written before it was kept) are sought once per
// company, reading every line that one time.
namespace {

struct UnsavedLines {
  unsigned long number = 0;
  bool job = false;   // a job timesheet's number
  std::vector<std::uint16_t> employees;
  std::string jobID;
  std::vector<unsigned long> lines;
  std::string user;
  long date = 0;
};

// A number decided: its lines (when no stored header holds it) go, and it is settled.
struct DecidedNumber {
  bool job = false;
  unsigned long number = 0;
};

// The numbers held by sessions that have ended, by kind.
struct EndedNumbers {
  std::vector<data::HeldNumber> timesheets, jobs;
};

// Whether a stored timesheet holds the number: 1 it does, 0 it does not, -1 cannot be told.
int bsTimesheetStored(unsigned long number) {
  PRTH1.TimesheetID = static_cast<std::uint32_t>(number);
  if (db::get(PRTH1.KEYTIMESHEETID)) return 1;
  return rt::errorCode() == rt::err::RecordNotFound ? 0 : -1;
}

// The lines under a timesheet number. False when they cannot be read.
bool bsTimesheetLines(UnsavedLines& u) {
  db::clear(PRTDA.file());
  PRTDA.TimesheetID = static_cast<std::int32_t>(u.number);
  if (!db::set(PRTDA.KEYTIMESHEETID, 1)) return false;
  bool more;
  while ((more = db::next(PRTDA.file())) && static_cast<unsigned long>(long(PRTDA.TimesheetID)) == u.number) {
    if (u.employees.empty()) u.employees.push_back(PRTDA.EmployeeID);
    u.lines.push_back(PRTDA.DetailID);
  }
  return more || rt::errorCode() == rt::err::RecordNotAvailable;
}

// The lines entered by job under a job timesheet number and not attached to a timesheet. False when
// they cannot be read.
bool bsJobLines(UnsavedLines& u) {
  db::clear(PRTDA.file());
  PRTDA.JobTimesheetID = static_cast<std::uint32_t>(u.number);
  if (!db::set(PRTDA.KEYJOBTIMESHEETID, 1)) return false;
  bool more;
  while ((more = db::next(PRTDA.file())) && PRTDA.JobTimesheetID == u.number) {
    if (PRTDA.TimesheetID != 0) continue;
    u.jobID = PRTDA.JobID.clip();
    if (std::find(u.employees.begin(), u.employees.end(), PRTDA.EmployeeID) == u.employees.end())
      u.employees.push_back(PRTDA.EmployeeID);
    u.lines.push_back(PRTDA.DetailID);
  }
  return more || rt::errorCode() == rt::err::RecordNotAvailable;
}

// The job timesheet numbers stored job timesheets hold (the table's keys count by batch).
bool bsStoredJobNumbers(std::set<unsigned long>& numbers) {
  numbers.clear();
  if (!db::set(PRTHJ.file())) return false;
  while (db::next(PRTHJ.file())) numbers.insert(PRTHJ.JobTimesheetID);
  return rt::errorCode() == rt::err::RecordNotAvailable;
}

// Whether the register gave the number out: 1 it did, 0 never, -1 cannot be told.
int bsRegistered(unsigned long number, bool job) {
  data::TimesheetNumberTaken who;
  if (job ? data::JobTimesheetNumberHolder(number, who) : data::TimesheetNumberHolder(number, who)) return 1;
  return rt::errorCode() == rt::err::RecordNotFound ? 0 : -1;
}

// Lines under numbers the register never gave out, whose number no stored timesheet (job timesheet)
// holds: every line is read. False when something could not be read or told.
bool bsUnregisteredLines(const std::set<unsigned long>& storedJobs, std::vector<UnsavedLines>& found) {
  std::vector<unsigned long> numbers;
  std::set<unsigned long> jobNumbers;
  db::clear(PRTDA.file());
  if (!db::set(PRTDA.KEYTIMESHEETID)) return false;
  long current = -1;
  while (db::next(PRTDA.file())) {
    const long number = PRTDA.TimesheetID;
    if (number == 0 && PRTDA.JobTimesheetID != 0) jobNumbers.insert(PRTDA.JobTimesheetID);
    if (number > 0 && number != current) numbers.push_back(static_cast<unsigned long>(number));
    current = number;
  }
  if (rt::errorCode() != rt::err::RecordNotAvailable) return false;
  for (unsigned long n : numbers) {
    const int stored = bsTimesheetStored(n), registered = stored == 0 ? bsRegistered(n, false) : 1;
    if (stored < 0 || registered < 0) return false;
    if (stored || registered) continue;
    UnsavedLines u;
    u.number = n;
    if (!bsTimesheetLines(u)) return false;
    if (!u.lines.empty()) found.push_back(std::move(u));
  }
  for (unsigned long n : jobNumbers) {
    if (storedJobs.count(n)) continue;
    const int registered = bsRegistered(n, true);
    if (registered < 0) return false;
    if (registered) continue;
    UnsavedLines u;
    u.number = n;
    u.job = true;
    if (!bsJobLines(u)) return false;
    if (!u.lines.empty()) found.push_back(std::move(u));
  }
  return true;
}

// Decides on the numbers of ended sessions, and (when `seek`) on lines under numbers never
// registered: what no stored header holds goes into `found`, every number of an ended session into
// `decided`. False when something could not be read (then nothing is to be removed or settled).
bool bsDecide(const EndedNumbers& ended, bool seek, std::vector<UnsavedLines>& found, std::vector<DecidedNumber>& decided) {
  found.clear();
  decided.clear();
  for (const data::HeldNumber& h : ended.timesheets) {
    const int stored = bsTimesheetStored(h.number);
    if (stored < 0) return false;
    decided.push_back({false, h.number});
    if (stored) continue;
    UnsavedLines u;
    u.number = h.number;
    u.user = h.user;
    u.date = h.date;
    if (!bsTimesheetLines(u)) return false;
    if (!u.lines.empty()) found.push_back(std::move(u));
  }
  std::set<unsigned long> storedJobs;
  if ((!ended.jobs.empty() || seek) && !bsStoredJobNumbers(storedJobs)) return false;
  for (const data::HeldNumber& h : ended.jobs) {
    decided.push_back({true, h.number});
    if (storedJobs.count(h.number)) continue;
    UnsavedLines u;
    u.number = h.number;
    u.job = true;
    u.user = h.user;
    u.date = h.date;
    if (!bsJobLines(u)) return false;
    if (!u.lines.empty()) found.push_back(std::move(u));
  }
  if (seek && !bsUnregisteredLines(storedJobs, found)) return false;
  // timesheets first, each kind by number
  std::sort(found.begin(), found.end(), [](const UnsavedLines& a, const UnsavedLines& b) {
    return a.job != b.job ? !a.job : a.number < b.number;
  });
  return true;
}

// What the lines of each number held, for the message: their hours and pay as the timesheet form
// totals them.
std::string bsRemovedList(const std::vector<UnsavedLines>& found) {
  std::string list;
  for (const UnsavedLines& u : found) {
    const TimesheetTotals t = u.job ? SumUnattachedJobLines(u.number) : SumTimesheetLines(u.number, nullptr);
    std::string whose;
    for (std::uint16_t e : u.employees) {
      PRE.EmployeeID = e;
      const std::string name = e != 0 && db::get(PRE.KEYEMPLOYEEID) ? " (" + PRE.FullName.clip() + ")" : "";
      whose += (whose.empty() ? "" : ", ") + std::to_string(e) + name;
    }
    whose = (u.employees.size() == 1 ? "Employee " : "Employees ") + whose;
    if (u.job) {
      JCH.JobID = u.jobID;
      whose = "Job " + u.jobID + (!u.jobID.empty() && db::get(JCH.KEYJOBID) ? " (" + JCH.JobName.clip() + ")" : "") +
              ", " + rt::lower(whose.substr(0, 1)) + whose.substr(1);
    }
    const std::size_t n = u.lines.size();
    list += "|" + whose + ": " + std::to_string(n) + (n == 1 ? " line, " : " lines, ") +
            (t.regHours + t.ovtHours + t.premiumHours).toString(2) + " hours, " +
            rt::clip(EDITCURRENCY(t.grossPay + t.nonTax, "Amount", "")) + " pay";
    if (!t.deductions.isZero()) list += ", " + rt::clip(EDITCURRENCY(t.deductions, "Amount", "")) + " deductions";
    if (!u.user.empty()) list += ", entered by " + u.user + (u.date ? " on " + ShortDate(u.date) : std::string());
  }
  return list;
}

}  // namespace

std::function<void()> RemoveUnsavedLinesPause;

void RemoveUnsavedTimesheetLines() {
  // Which sessions hold numbers not settled yet; a register that cannot be read tells nothing, and
  // every line stays.
  std::vector<std::uint32_t> timesheetSessions, jobSessions;
  bool sought = true;
  if (!data::SessionsHoldingNumbers(false, timesheetSessions) || !data::SessionsHoldingNumbers(true, jobSessions) ||
      !data::UnregisteredLinesSought(sought))
    return;
  std::set<std::uint32_t> sessions(timesheetSessions.begin(), timesheetSessions.end());
  sessions.insert(jobSessions.begin(), jobSessions.end());
  sessions.erase(data::CurrentSession());   // this program's windows are open, or have dealt with their lines
  if (sessions.empty() && sought) return;
  if (RemoveUnsavedLinesPause) RemoveUnsavedLinesPause();
  // The ended sessions' numbers: a session that has ended never runs again, and each of its windows
  // either stored its header before it ended or never will.
  EndedNumbers ended;
  for (std::uint32_t session : sessions) {
    if (data::SessionRuns(session) != 0) continue;
    std::vector<data::HeldNumber> numbers;
    if (!data::NumbersHeldBy(false, session, numbers)) return;
    ended.timesheets.insert(ended.timesheets.end(), numbers.begin(), numbers.end());
    if (!data::NumbersHeldBy(true, session, numbers)) return;
    ended.jobs.insert(ended.jobs.end(), numbers.begin(), numbers.end());
  }
  if (ended.timesheets.empty() && ended.jobs.empty() && sought) return;
  std::vector<UnsavedLines> found;
  std::vector<DecidedNumber> decided;
  constexpr const char* what = "The removal of timesheet lines that were never saved";
  constexpr const char* later = "They are not paid, and are removed the next time this window opens.";
  // Only a removal that cannot start is told: settling numbers whose lines are stored can wait for
  // the next opening.
  if (!bsDecide(ended, !sought, found, decided)) return;
  if (found.empty() ? !db::beginTransaction({&PRTD.file()}, 5) : !fw::BeginChanges({&PRTD.file()}, 5, what, later)) return;
  // Decided again inside the transaction: the headers as they are now, the lines no header holds.
  bool ok = bsDecide(ended, !sought, found, decided);
  const std::string list = ok ? bsRemovedList(found) : std::string();
  for (const UnsavedLines& u : found)
    for (unsigned long id : u.lines) {
      if (!ok) break;
      PRTD.DetailID = static_cast<std::uint32_t>(id);
      if (!db::get(PRTD.KEYDETAILID)) {
        ok = rt::errorCode() == rt::err::RecordNotFound;   // gone already
        continue;
      }
      // a line no longer under the number (attached to a stored timesheet) is not one of them
      if (u.job ? PRTD.TimesheetID != 0 || PRTD.JobTimesheetID != u.number
                : static_cast<unsigned long>(long(PRTD.TimesheetID)) != u.number)
        continue;
      if (!db::del(PRTD.file())) ok = false;
    }
  for (bool job : {false, true}) {
    std::vector<unsigned long> numbers;
    for (const DecidedNumber& d : decided)
      if (d.job == job) numbers.push_back(d.number);
    if (ok && !data::SettleNumbers(job, numbers)) ok = false;
  }
  if (ok && !sought && !data::MarkUnregisteredLinesSought()) ok = false;
  if (!ok) {
    const std::string why = fw::ChangesFailureReason();
    db::rollback();
    if (!found.empty())
      ui::Message(std::string(what) + " failed: " + why + ".|" + later, "Unsaved Timesheet Lines", ui::Icon::Exclamation,
                  ui::Button::Ok);
    return;
  }
  if (found.empty()) {
    db::commit();
    return;
  }
  if (!fw::CommitChanges(what, later)) return;
  ui::Message("Timesheet lines that were never saved were found and removed.  The timesheet windows they were "
              "entered in ended before OK (the program was stopped or the computer went off), so no timesheet "
              "holds them and they are not paid:|" +
                  list + "||Please enter these timesheets again.",
              "Unsaved Timesheet Lines Removed", ui::Icon::Information, ui::Button::Ok);
}

void CleanCommissionLinks() {
  constexpr const char* what = "The clean-up of the commission links";
  constexpr const char* later = "The links are left as they were and cleaned the next time this window opens.";
  if (!fw::BeginChanges({&ARIC.file()}, 5, what, later)) return;
  if (db::set(ARIC.file()))
    while (db::next(ARIC.file())) {
      PRTDA.DetailID = ARIC.TimDetID;
      if (ARIC.TimDetID == 0 || !db::get(PRTDA.KEYDETAILID)) {
        if (ARIC.TimHdID != 0 || ARIC.TimDetID != 0) {
          ARIC.TimHdID = 0;
          ARIC.TimDetID = 0;
          if (!db::put(ARIC.file())) ShowRecordError(" Saving ARInvC");
        }
      }
      bool invoice;
      if (ARIC.InvoicePosted != 0) {
        ARI.InvoiceID = ARIC.InvoiceID;
        invoice = db::get(ARI.KEYINVOICEID);
      } else {
        ARIB.InvoiceID = ARIC.InvoiceID;
        invoice = db::get(ARIB.KEYINVOICEID);
      }
      if (!invoice && !db::del(ARIC.file())) ShowRecordError(" Deleting ARInvC");
    }
  fw::CommitChanges(what, later);
}

void BackupTimesheetFiles() {
  // Each copy is written under a temporary name and renamed over the old backup, so a failed copy
  // keeps the previous backup instead of leaving none.
  const std::string folder = rt::nativePath(DATAPATH.clip());
  if (folder.empty()) return;  // no company folder known: never beside the file system's root
  const struct {
    const char* table;
    const char* backup;
  } files[] = {{"PRTimHd", "PRTimHdBak"}, {"PRTimDet", "PRTimDetBak"}, {"PRHCkDet", "PRHcDetBak"}};
  for (const auto& f : files) suite::copyTableToFile(f.table, rt::joinPath(folder, std::string(f.backup) + ".db"));
}

// ---- after-posting updates -------------------------------------------------------------------------

long RollPeriodEnd(long e, int type, long frequency) {
  long y;
  int m, d;
  rt::civilOf(e, y, m, d);
  switch (type) {
    case 0:
      return e + frequency;
    case 1:
      if (d == 14 || d == 15) return rt::dayCountOf(y, m, rt::daysInMonth(m, y));
      if (d <= 13) return e + 15;
      if (d <= 27) return rt::dayCountOf(y, m + 1, d - 15);
      if (d == rt::daysInMonth(m, y)) return rt::dayCountOf(y, m + 1, 15);
      return rt::dayCountOf(y, m + 1, d - 15);
    case 2:
      return rt::dayCountOf(y, m + 1, d);
    default:
      return e;
  }
}

bool RollRepeatingBatches() {
  // A batch is rolled whole or not at all: its entries must never stand in two pay periods.
  constexpr const char* what = "Moving the repeating batches to their next pay period";
  constexpr const char* stays =
      "The batches were posted, but the timesheets of their repeating batches still carry the pay period "
      "just posted.|Move them on with Change Dates in Tagged Batches before posting them again.";
  // A batch that cannot be read now (the company's server gone) is not passed over as not repeating.
  const auto notStarted = [&] {
    if (fw::StoreOutage()) {
      fw::TellOutage(std::string(what) + " could not start", stays, "File Logout Failed");
    } else {
      ui::Message(std::string(what) + " could not start: " + fw::ChangesFailureReason() + ".|" + stays,
                  "File Logout Failed", ui::Icon::Exclamation, ui::Button::Ok);
    }
    return false;
  };
  struct Rolled {
    long batch;
    int type;
    long frequency;
  };
  std::vector<Rolled> rolled;
  for (long i = 1; i <= TAGQUE.records(); ++i) {
    const long batch = TAGQUE.row(i).TAGPTR;
    PRB.BatchID = static_cast<std::uint16_t>(batch);
    if (!db::get(PRB.KEYBATCHID)) {
      if (rt::errorCode() == rt::err::RecordNotFound) continue;
      return notStarted();
    }
    const int type = PRB.FrequencyType;
    const long frequency = static_cast<long>(rt::Decimal(PRB.Frequency).toInt());
    if (PRB.Repeating != 1 || (type == 0 && frequency <= 0)) continue;
    rolled.push_back({batch, type, frequency});
  }
  if (rolled.empty()) return true;
  if (!fw::BeginChanges({&PRTH.file(), &PRTD.file(), &PRTHJ.file()}, 5, what, stays)) return false;
  // A write that failed for a server gone ends the transaction: the commit then says so, once.
  const auto writeFailed = [](const char* suffix) {
    if (fw::StoreOutage()) return true;
    ShowRecordError(suffix);
    return false;
  };
  bool lost = false;
  // A read that ended on a failure, not at the end of its range, leaves the roll unfinished.
  const auto readFailed = [] {
    const int e = rt::errorCode();
    return e != rt::err::None && e != rt::err::RecordNotAvailable;
  };
  for (const Rolled& r : rolled) {
    const long batch = r.batch;
    const int type = r.type;
    const long frequency = r.frequency;
    PRTH.BatchID = BatchText(batch);
    if (db::set(PRTH.KEYBATCHID, PRTH.KEYBATCHID))
      while (!lost && db::next(PRTH.file()) && BatchNumber(PRTH.BatchID.view()) == batch) {
        if (PRTH.Type.clip() == "2") continue;
        const long old = PRTH.EndDate;
        const long next = RollPeriodEnd(old, type, frequency);
        const long shift = type == 0 ? frequency : next - old;
        PRTH.EndDate = next;
        PRTD.TimesheetID = static_cast<std::int32_t>(PRTH.TimesheetID);
        PRTD.DetailID = 0;
        if (db::set(PRTD.KEYTIMESHEETID, 1))
          while (!lost && db::next(PRTD.file()) && static_cast<std::uint32_t>(long(PRTD.TimesheetID)) == PRTH.TimesheetID) {
            if (long(PRTD.Date) == 0) continue;
            PRTD.Date = long(PRTD.Date) + shift;
            if (!db::put(PRTD.file())) lost = writeFailed(" Saving PRTimDet");
          }
        if (!lost && readFailed()) lost = true;
        if (!lost && !db::put(PRTH.file())) lost = writeFailed(" Saving PRTimHd");
      }
    if (!lost && readFailed()) lost = true;
    PRTHJ.BatchID = BatchText(batch);
    if (!lost && db::set(PRTHJ.KEYBATCHID, PRTHJ.KEYBATCHID))
      while (!lost && db::next(PRTHJ.file()) && BatchNumber(PRTHJ.BatchID.view()) == batch) {
        const long old = PRTHJ.EndDate;
        const long next = RollPeriodEnd(old, type, frequency);
        if (long(PRTHJ.LastTimesheetDate) != 0) PRTHJ.LastTimesheetDate = long(PRTHJ.LastTimesheetDate) + (next - old);
        PRTHJ.EndDate = next;
        if (!db::put(PRTHJ.file())) lost = writeFailed(" Saving PRTimHdJ");
      }
    if (!lost && readFailed()) lost = true;
    if (lost) break;
  }
  if (lost && !fw::StoreOutage()) {
    // a read that failed otherwise: nothing of the roll is kept, and the clerk is told
    db::rollback();
    ui::Message(std::string(what) + " failed: " + fw::ChangesFailureReason() + ".|" + stays, "Changes Not Saved",
                ui::Icon::Exclamation, ui::Button::Ok);
    return false;
  }
  if (lost) {
    const std::string reason = fw::ChangesFailureReason();
    db::rollback();
    fw::TellOutage(std::string(what) + " could not be saved", "Nothing of it was kept.  " + std::string(stays),
                   "Changes Not Saved", reason);
    return false;
  }
  return fw::CommitChanges(what, stays);
}

void RebuildJobTimesheetHeaders() {
  // The header's job lines, each linked to the job timesheet of its batch and job.
  const unsigned long header = PRTH.TimesheetID;
  if (header != 0) {
    PRTD.TimesheetID = static_cast<std::int32_t>(header);
    PRTD.DetailID = 0;
    if (db::set(PRTD.KEYTIMESHEETID, 1))
      while (db::next(PRTD.file()) && static_cast<std::uint32_t>(long(PRTD.TimesheetID)) == header) {
        if (PRTD.DetailType.clip() != "Job") continue;
        PRTHJ.BatchID = PRTH.BatchID.clip();
        PRTHJ.JobID = PRTD.JobID.clip();
        if (!db::get(PRTHJ.KEYBATCHJOB)) {
          db::clear(PRTHJ.file());
          // its number from the register: no window of any program holds it
          if (!data::PrimeJobTimesheetHeader()) {
            ShowRecordError(" Autoincrementing PRTimHdJ");
            continue;
          }
          PRTHJ.JobID = PRTD.JobID.clip();
          PRTHJ.BatchID = PRTH.BatchID.clip();
          PRTHJ.EndDate = long(PRTH.EndDate);
          if (!db::add(PRTHJ.file())) {
            ShowRecordError(" Inserting PRTimHdJ");
            continue;
          }
        }
        if (PRTD.JobTimesheetID != PRTHJ.JobTimesheetID) {
          PRTD.JobTimesheetID = PRTHJ.JobTimesheetID;
          if (!db::put(PRTD.file())) ShowRecordError(" Saving PRTimDet");
        }
      }
  }
  // Job timesheet headers without lines go.
  if (db::set(PRTHJ.file()))
    while (db::next(PRTHJ.file())) {
      PRTDA.JobTimesheetID = PRTHJ.JobTimesheetID;
      // Only a header whose lines are known to be gone is deleted (not one a failed read hid).
      if (db::get(PRTDA.KEYJOBTIMESHEETID) || rt::errorCode() != 35) continue;
      if (!db::del(PRTHJ.file())) ShowRecordError(" Deleting PRTimHdJ");
    }
}

void UpdateJobLastPayrollDates() {
  struct JobUpdate {
    std::string job;
    long date = 0;
    long voided = 0;
  };
  std::vector<JobUpdate> jobs;
  std::map<std::string, std::size_t> index;
  long journal = 0;
  if (db::set(PRTR.file()) && db::previous(PRTR.file())) journal = PRTR.PostedJournalNo;
  if (journal == 0 && db::records(PRTR.file()) == 0) return;
  PRTR.PostedJournalNo = static_cast<std::int32_t>(journal);
  if (db::set(PRTR.KEYPOSTEDJOURNAL, PRTR.KEYPOSTEDJOURNAL))
    while (db::next(PRTR.file()) && long(PRTR.PostedJournalNo) == journal) {
      PRDET.TransID = PRTR.TransID;
      if (!db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID)) continue;
      while (db::next(PRDET.file()) && long(PRDET.TransID) == long(PRTR.TransID)) {
        if (PRDET.DetailType.clip() != "Job") continue;
        const std::string job = PRDET.JobID.clip();
        JCH.JobID = job;
        const long stored = db::get(JCH.KEYJOBID) ? long(JCH.LastPayrollDate) : 0;
        auto it = index.find(job);
        if (it == index.end()) {
          it = index.emplace(job, jobs.size()).first;
          jobs.push_back({job, stored, long(PRTR.Voided)});
        } else if (PRTR.Voided != 0) {
          jobs[it->second].voided = PRTR.Voided;
        }
        JobUpdate& u = jobs[it->second];
        if (u.voided != 0) continue;
        const long d = long(PRDET.Date) != 0 ? long(PRDET.Date) : long(PRTR.PeriodEndDate);
        if (d > u.date) u.date = d;
      }
    }
  if (jobs.empty()) return;
  constexpr const char* what = "The update of the jobs' last payroll dates";
  constexpr const char* stays = "The batches were posted; the jobs keep the last payroll dates they had.";
  if (!fw::BeginChanges({&JCH.file()}, 5, what, stays)) return;
  for (const JobUpdate& u : jobs) {
    JCH.JobID = u.job;
    if (!db::get(JCH.KEYJOBID)) continue;
    if (u.voided != 0) {
      // Recomputed from the job's lines whose transactions are not voided.
      long latest = 0;
      PRDET.JobID = u.job;
      if (db::set(PRDET.KEYJOBID, PRDET.KEYJOBID))
        while (db::next(PRDET.file()) && PRDET.JobID.clip() == u.job) {
          PRTR1.TransID = PRDET.TransID;
          if (!db::get(PRTR1.KEYTRANSID) || PRTR1.Voided != 0) continue;
          const long d = long(PRDET.Date) != 0 ? long(PRDET.Date) : long(PRDET.PeriodEndDate);
          if (d > latest) latest = d;
        }
      if (latest != 0) {
        JCH.LastPayrollDate = latest;
        if (!db::put(JCH.file())) ShowRecordError(" Saving JCHeader");
      }
    } else if (u.date > long(JCH.LastPayrollDate)) {
      JCH.LastPayrollDate = u.date;
      if (!db::put(JCH.file())) ShowRecordError(" Saving JCHeader");
    }
  }
  fw::CommitChanges(what, stays);
}

}  // namespace cvnpr
