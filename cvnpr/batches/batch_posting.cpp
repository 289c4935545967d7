// The posting of the tagged batches: the checks that may stop it, the posting mark, the backup and the
// hand-off to the posting control, then the after-posting updates.
#include <algorithm>
#include <map>
#include <mutex>
#include <set>

#include "cvnpr/batches/batch_work.h"
#include "cvnpr/checks/posting_period.h"
#include "cvnpr/frame/posting_marks.h"
#include "cvnpr/frame/posting_notice.h"
#include "cvnpr/frame/shell_services.h"
#include "platform/data/globals.h"
#include "platform/data/sessions.h"
#include "platform/data/tables.h"
#include "platform/framework/changes.h"
#include "platform/gross/residence.h"
#include "platform/rt/errors.h"
#include "platform/rt/datetime.h"
#include "platform/rt/files.h"
#include "platform/rt/ini.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"
#include "platform/suite/posting.h"
#include "platform/suite/posting_returns.h"
#include "platform/suite/report_services.h"
#include "platform/ui/message.h"

namespace cvnpr {
namespace {

std::mutex& federalServerLock() {
  static std::mutex m;
  return m;
}
std::string& federalServer() {
  static std::string url;
  return url;
}

std::vector<long> taggedBatchNumbers() {
  std::vector<long> out;
  for (long i = 1; i <= TAGQUE.records(); ++i) out.push_back(TAGQUE.row(i).TAGPTR);
  return out;
}

// Every employee of the tagged batches, by entry and by job timesheet line, in the order first met;
// `visit` answers false to stop.
void forEachTaggedEmployee(const std::function<bool(long employee)>& visit) {
  for (long batch : taggedBatchNumbers()) {
    PRTH1.BatchID = BatchText(batch);
    if (db::set(PRTH1.KEYBATCHID, PRTH1.KEYBATCHID))
      while (db::next(PRTH1.file()) && BatchNumber(PRTH1.BatchID.view()) == batch)
        if (!visit(PRTH1.EmployeeID)) return;
    PRTHJ.BatchID = BatchText(batch);
    if (db::set(PRTHJ.KEYBATCHID, PRTHJ.KEYBATCHID))
      while (db::next(PRTHJ.file()) && BatchNumber(PRTHJ.BatchID.view()) == batch) {
        if (PRTHJ.JobTimesheetID == 0) continue;
        PRTDA.JobTimesheetID = PRTHJ.JobTimesheetID;
        if (!db::set(PRTDA.KEYJOBTIMESHEETID, PRTDA.KEYJOBTIMESHEETID)) continue;
        while (db::next(PRTDA.file()) && PRTDA.JobTimesheetID == PRTHJ.JobTimesheetID)
          if (!visit(PRTDA.EmployeeID)) return;
      }
  }
}

std::string nativeFile(std::string_view folder, std::string_view name) {
  std::string f = rt::nativePath(rt::clip(folder));
  if (!f.empty() && f.back() != '/') f += '/';
  return f + std::string(name);
}

// Step 1: in January, the reminder of the yearly federal settings. False when the user cancels.
bool federalReminder() {
  const long today = rt::today();
  if (rt::month(today) != 1) return true;
  std::string server;
  {
    std::lock_guard g(federalServerLock());
    server = federalServer();
  }
  const std::string here = rt::currentFolder();
  const std::string probe = nativeFile(here, "zlink.cv"), fedTax = nativeFile(here, "FedTax.ini");
  rt::removeFile(probe);
  if (server.empty()) return true;
  if (server.back() != '/') server += '/';
  DownloadUrlToFile(server + "zlink.cv", probe);
  if (!rt::fileExists(probe)) return true;
  rt::removeFile(fedTax);
  DownloadUrlToFile(server + "FedTax.ini", fedTax);
  const std::string code = rt::trim(rt::getIni("Federal Taxes", "Effective Date Code", "", fedTax));
  const long effective = rt::numeric(code) ? std::atol(code.c_str()) : 0;
  if (today < effective) return true;
  const double limit = rt::Decimal(SYS.SSLIMIT).toDouble();
  const std::string text = rt::trim(rt::getIni("Federal Taxes", "Social Security Wage Limit", "", fedTax));
  const double fileLimit = rt::numeric(text) ? std::atof(text.c_str()) : limit;
  if (fileLimit == limit) return true;
  std::string msg = "Have you updated your Federal Tax Withholding Tables |for the " +
                    std::to_string(rt::year(today)) + " tax year? |" +
                    "If you have not, please go to Setup > Accounting Options >|";
  if (COUNTRY.clip() == "Canada")
    msg += "Payroll Options > Federal Taxes and make any necessary |changes.|"
           "You should also check to make sure your provincial tax |tables are current.";
  else
    msg += "Payroll Options > Federal Taxes and click the 'Automatic|Update button. |"
           "You should also check to make sure your state tax tables|are current.";
  return ui::Message(msg, "Federal Tax Withholding Table Reminder", ui::Icon::Information, "Continue|Cancel Posting") != 2;
}

// Every tagged batch is marked in use by this user when it is posted. A batch another user marked
// since it was tagged here (he has one of its timesheets open, or tagged it himself with Proceed) is
// asked about as tagging asks ("Batch In Use"); Proceed takes it back. False when the posting stops.
bool taggedBatchesMarkedHere() {
  const PRBATCH_Record highlighted = PRB.record();
  bool goOn = true;
  for (long batch : taggedBatchNumbers()) {
    PRB.BatchID = static_cast<std::uint16_t>(batch);
    if (!db::get(PRB.KEYBATCHID)) continue;
    if (!MayUseMarkedBatch(kBatchInUseQuestion, true, "Nothing was posted.  You may post when that posting is complete.")) {
      goOn = false;
      break;
    }
    if (PRB.InUse.clip() == USERID.clip()) continue;
    PRB.InUse = USERID.clip();
    if (!db::put(PRB.file())) ShowRecordError(" Saving PRBatch");
  }
  PRB.record() = highlighted;
  return goOn;
}

// Step 3: the payables invoice batches another user has open. False (after its message) on a hit.
bool CheckAPBatchExclusive() {
  std::map<long, std::string> inUse;
  if (db::set(APB.file()))
    while (db::next(APB.file()))
      if (!APB.InUse.clip().empty()) inUse[APB.BatchID] = APB.InUse.clip();
  if (inUse.empty()) return true;
  bool hit = false;
  auto test = [&](unsigned long vendor, long batch) {
    if (hit || vendor == 0 || batch == 0) return;
    auto it = inUse.find(batch);
    if (it == inUse.end()) return;
    hit = true;
    const std::string n = std::to_string(batch);
    ui::Message("The program has detected that user " + it->second + " is currently|" +
                    "entering or editing Accounts Payable Invoices in AP |" + "Invoice Batch #" + n +
                    ".  Since this payroll posting will possibly|" +
                    "create new A/P Invoices in this batch, exclusive access |" +
                    "to the batch is necessary before this posting can proceed.|" +
                    "Please try again when Accounts Payable Invoices are not|" +
                    "being entered in AP Invoice Batch #" + n + ".",
                "Unable to Proceed with Posting", ui::Icon::Information, ui::Button::Ok);
  };
  if (SYS.FedAPInvoices != 0) {
    test(SYS.FEDTAXVENDORID, SYS.FEDTAXBATCH);
    test(SYS.SSVENDORID, SYS.SSBATCH);
    test(SYS.MCVENDORID, SYS.MCBATCH);
    test(SYS.FEDUNEMPVENDORID, SYS.FEDUNEMPBATCH);
  }
  if (hit) return false;
  std::vector<std::string> states;
  std::set<std::string> stateSeen;
  std::set<long> employees;
  for (long batch : taggedBatchNumbers()) {
    PRTH1.BatchID = BatchText(batch);
    if (!db::set(PRTH1.KEYBATCHID, PRTH1.KEYBATCHID)) continue;
    while (db::next(PRTH1.file()) && BatchNumber(PRTH1.BatchID.view()) == batch) {
      employees.insert(PRTH1.EmployeeID);
      PRTDA.TimesheetID = static_cast<std::int32_t>(PRTH1.TimesheetID);
      PRTDA.DetailID = 0;
      if (!db::set(PRTDA.KEYTIMESHEETID, 1)) continue;
      while (db::next(PRTDA.file()) && static_cast<std::uint32_t>(long(PRTDA.TimesheetID)) == PRTH1.TimesheetID) {
        const std::string st = PRTDA.State.clip();
        if (!st.empty() && stateSeen.insert(st).second) states.push_back(st);
      }
    }
  }
  for (const std::string& st : states) {
    PRS.StateID = st;
    if (!db::get(PRS.KEYSTATEID)) continue;
    test(PRS.TaxVendorID, PRS.TaxBatch);
    test(PRS.WCVendorID, PRS.WCBatch);
    test(PRS.LBVendorID, PRS.LBBatch);
    test(PRS.UnempVendorID, PRS.UnempBatch);
    test(PRS.SDIVendorID, PRS.SDIBatch);
    if (hit) return false;
  }
  if (db::set(PRED.file()))
    while (!hit && db::next(PRED.file())) {
      if (!employees.count(PRED.EmployeeID)) continue;
      test(PRED.VendorID, PRED.APBatchID);
      test(PRED.MatchVendorID, PRED.MatchAPBatchID);
    }
  return !hit;
}

std::string longDate(long day) {
  static const char* months[] = {"January", "February", "March",     "April",   "May",      "June",
                                 "July",    "August",   "September", "October", "November", "December"};
  return std::string(months[rt::month(day) - 1]) + " " + std::to_string(rt::day(day)) + ", " +
         std::to_string(rt::year(day));
}

// Steps 5 and 6: inactive and terminated employees, and batches with mixed period ends.
bool checkEmployeesAndPeriods() {
  long mixedBatch = 0;
  for (long batch : taggedBatchNumbers()) {
    PRTH1.BatchID = BatchText(batch);
    if (!db::set(PRTH1.KEYBATCHID, PRTH1.KEYBATCHID)) continue;
    bool first = true;
    long previousEnd = 0;
    while (db::next(PRTH1.file()) && BatchNumber(PRTH1.BatchID.view()) == batch) {
      if (!first && long(PRTH1.EndDate) != previousEnd) mixedBatch = batch;
      first = false;
      previousEnd = PRTH1.EndDate;
      PRE.EmployeeID = PRTH1.EmployeeID;
      if (!db::get(PRE.KEYEMPLOYEEID) || PRE.Status != 0) continue;
      const std::string who = std::to_string(PRTH1.EmployeeID) + " (" + PRE.FullName.clip() + ")|";
      int answer;
      if (long(PRE.TerminationDate) != 0)
        answer = ui::Message("This posting includes a timesheet for employee " + who + "who was terminated on " +
                                 longDate(PRE.TerminationDate) + ".|" +
                                 "Do you wish to continue with this timesheet posting?",
                             "Terminated Employee Found", ui::Icon::Question, "&No|&Yes");
      else
        answer = ui::Message("This posting includes a timesheet for employee " + who +
                                 "who has been marked as Inactive.|" +
                                 "Do you wish to continue with this timesheet posting?",
                             "Inactive Employee Found", ui::Icon::Question, "&No|&Yes");
      if (answer == 1) return false;
    }
  }
  if (mixedBatch != 0 &&
      ui::Message(GNAME.clip() + " has found that batch " + std::to_string(mixedBatch) + " contains |" +
                      "timesheets with different pay period ending dates.  |" +
                      "Are you sure you want to proceed with the posting?",
                  "Confirm Period End Date Mismatch", ui::Icon::Question, "&Yes|&No") == 2)
    return false;
  return true;
}

// Step 8: employees of the posting with unpaid commissions. False when the user cancels.
bool unpaidCommissionReminder() {
  if (SYS.PRCommissions != 1) return true;
  struct Entry {
    long id;
    std::string name, sortName;
    rt::Decimal commission;
  };
  std::vector<Entry> list;
  std::set<long> seen;
  forEachTaggedEmployee([&](long e) {
    if (!seen.insert(e).second) return true;
    PRE.EmployeeID = static_cast<std::uint16_t>(e);
    if (!db::get(PRE.KEYEMPLOYEEID)) db::clear(PRE.file());
    list.push_back({e, PRE.FullName.clip(),
                    rt::pad(PRE.LastName.view(), 20) + rt::pad(PRE.FirstName.view(), 20) + rt::pad(PRE.Middle.view(), 20),
                    rt::Decimal()});
    return true;
  });
  std::stable_sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) { return a.sortName < b.sortName; });
  for (auto it = list.end(); it != list.begin();) {
    --it;
    rt::Decimal sum;
    ARIC.EmployeeID = static_cast<std::uint16_t>(it->id);
    if (db::set(ARIC.KEYEMPLOYEEID, ARIC.KEYEMPLOYEEID))
      while (db::next(ARIC.file()) && long(ARIC.EmployeeID) == it->id)
        if (ARIC.Paid == 0 && ARIC.TimHdID == 0) sum = sum + rt::Decimal(ARIC.CommissionAmount);
    if (sum.sign() == 0) it = list.erase(it);
    else it->commission = sum;
  }
  if (list.empty()) return true;
  std::string text = "The following employees have unpaid commissions in the|indicated amounts:||";
  for (const Entry& e : list)
    text += "(" + std::to_string(e.id) + ") " + e.name + ": " + rt::clip(EDITCURRENCY(e.commission, "Amount", "")) + "|";
  text += "|You may cancel this posting and add these commissions at|this time if you choose.";
  if (text.size() > 1000) text.resize(1000);
  return ui::Message(text, "Unpaid Commission Reminder", ui::Icon::Information, "Continue|Cancel") != 2;
}

// A timesheet ("T") of a tagged batch without a single line: posted, it would be a check of 0.00.
struct EmptyTimesheet {
  long batch = 0;
  std::uint16_t employee = 0;
  std::string name;
  unsigned long id = 0;
};
// A read of the posting's own that ended on a failure, not at the end of its range (the company's
// server gone): what it read is not told as a figure.
bool postingReadFailed() {
  const int e = rt::errorCode();
  return e != rt::err::None && e != rt::err::RecordNotAvailable && e != rt::err::RecordNotFound;
}

// `unread`, when given, is set when a read failed on the way.
std::vector<EmptyTimesheet> taggedEmptyTimesheets(bool* unread = nullptr) {
  std::vector<EmptyTimesheet> out;
  for (long batch : taggedBatchNumbers()) {
    PRTH1.BatchID = BatchText(batch);
    if (!db::set(PRTH1.KEYBATCHID, PRTH1.KEYBATCHID)) continue;
    while (db::next(PRTH1.file()) && BatchNumber(PRTH1.BatchID.view()) == batch) {
      if (PRTH1.Type.clip() != "T") continue;
      db::clear(PRTDA.file());
      PRTDA.TimesheetID = static_cast<std::int32_t>(PRTH1.TimesheetID);
      if (db::set(PRTDA.KEYTIMESHEETID, 1) && db::next(PRTDA.file()) &&
          static_cast<std::uint32_t>(long(PRTDA.TimesheetID)) == PRTH1.TimesheetID)
        continue;
      if (unread && postingReadFailed()) *unread = true;
      PRE.EmployeeID = PRTH1.EmployeeID;
      out.push_back({batch, PRTH1.EmployeeID, db::get(PRE.KEYEMPLOYEEID) ? PRE.FullName.clip() : std::string(),
                     PRTH1.TimesheetID});
    }
    if (unread && postingReadFailed()) *unread = true;
  }
  return out;
}

std::string emptyTimesheetText(const EmptyTimesheet& e) {
  return "(" + std::to_string(e.employee) + ") " + (e.name.empty() ? std::string("employee not found") : e.name) +
         " in batch " + std::to_string(e.batch);
}

// Timesheets without lines are named, and left out of the posting (they stay in their batches)
// unless the user has them posted. 1 leave them out, 2 post them, 0 the user cancelled.
int askAboutEmptyTimesheets(const std::vector<EmptyTimesheet>& empty) {
  if (empty.empty()) return 1;
  const bool one = empty.size() == 1;
  std::string text = one ? "This timesheet has no lines:|" : "These timesheets have no lines:|";
  const std::size_t shown = std::min<std::size_t>(empty.size(), 15);
  for (std::size_t i = 0; i < shown; ++i) text += "|" + emptyTimesheetText(empty[i]);
  if (shown < empty.size()) text += "|and " + std::to_string(empty.size() - shown) + " more";
  text += one ? "||Posted, it would be a check of $0.00.  Leave it out of this posting (it stays in its batch), or "
                "post it all the same?"
              : "||Posted, each would be a check of $0.00.  Leave them out of this posting (they stay in their "
                "batches), or post them all the same?";
  switch (ui::Message(text, "Timesheets Without Lines", ui::Icon::Question, "&Leave Out|&Post Them|&Cancel Posting")) {
    case 1: return 1;
    case 2: return 2;
    default: return 0;
  }
}

// The lines of the tagged batches' timesheets and hand checks withheld for the employee's state of
// residence though their unemployment or workers compensation is reported to another, with nothing to
// explain it: named by
// employee and line before anything is posted, and posted as they are unless the user cancels (a
// warning: the line may be right). False when the user cancelled.
bool lineWorkStatesAsked(const std::vector<EmptyTimesheet>& leftOut) {
  const db::OpenTables opened({&PRS.file(), &PRSC.file(), &JCH.file()});
  LineWorkStateNotes notesOf;
  std::vector<std::string> notes;
  for (long batch : taggedBatchNumbers()) {
    PRTH1.BatchID = BatchText(batch);
    if (!db::set(PRTH1.KEYBATCHID, PRTH1.KEYBATCHID)) continue;
    while (db::next(PRTH1.file()) && BatchNumber(PRTH1.BatchID.view()) == batch) {
      const std::string type = PRTH1.Type.clip();
      if (type != "T" && type != "H") continue;
      const unsigned long id = PRTH1.TimesheetID;
      if (std::any_of(leftOut.begin(), leftOut.end(), [id](const EmptyTimesheet& e) { return e.id == id; })) continue;
      PRE.EmployeeID = PRTH1.EmployeeID;
      if (!db::get(PRE.KEYEMPLOYEEID)) continue;
      const long day = long(PRTH1.CheckDate) ? long(PRTH1.CheckDate) : long(PRTH1.EndDate);
      const std::string handCheck = type == "H" ? PRTH1.CheckNo.clip() : std::string();
      db::clear(PRTDA.file());
      PRTDA.TimesheetID = static_cast<std::int32_t>(id);
      if (!db::set(PRTDA.KEYTIMESHEETID, 1)) continue;
      while (db::next(PRTDA.file()) && static_cast<std::uint32_t>(long(PRTDA.TimesheetID)) == id)
        if (std::string note = notesOf.of(PRTDA.record(), static_cast<std::uint32_t>(id), handCheck, day); !note.empty())
          notes.push_back(std::move(note));
    }
  }
  if (notes.empty()) return true;
  const bool one = notes.size() == 1;
  std::string text = one ? "This line is withheld for the employee's Withholding State (the state where the employee lives), "
                           "though its unemployment or workers compensation is reported to another state:|"
                         : "These lines are withheld for their employee's Withholding State (his state of "
                           "residence), though their unemployment or workers compensation is reported to another "
                           "state:|";
  constexpr std::size_t kListed = 10;
  for (std::size_t i = 0; i < notes.size() && i < kListed; ++i) text += "|" + notes[i];
  if (notes.size() > kListed) text += "|and " + std::to_string(notes.size() - kListed) + " more (the proof listing names them all)";
  text += std::string("||Posted, ") + (one ? "it is" : "each is") +
          " withheld for the state it names, and its wages go on the W-2 and the reports of that state.  Post " +
          (one ? "it" : "them") + " as " + (one ? "it is" : "they are") +
          ", or cancel the posting and correct the line's State (or the job's Tax State)?";
  return ui::Message(text, "Withholding State of a Line", ui::Icon::Exclamation, "&Post|&Cancel Posting") == 1;
}

// Each transaction is posted in the fiscal period of its date: a hand check's check date, a
// timesheet's pay period end (a void's reversals keep the periods of what they reverse). A date past
// the company's last period gets the next year's periods, as Print Paychecks makes them, and the
// clerk is told; a date no period holds stops the posting, naming it. False when it stopped.
bool fiscalPeriodsOfTaggedEntries(const std::vector<EmptyTimesheet>& leftOut) {
  db::OpenTables opened({&GLF.file()});
  std::map<long, long> days;   // each date, and the first batch holding it
  for (long batch : taggedBatchNumbers()) {
    PRTH1.BatchID = BatchText(batch);
    if (!db::set(PRTH1.KEYBATCHID, PRTH1.KEYBATCHID)) continue;
    while (db::next(PRTH1.file()) && BatchNumber(PRTH1.BatchID.view()) == batch) {
      const std::string type = PRTH1.Type.clip();
      if (type == "V" || type == "S") continue;
      const unsigned long id = PRTH1.TimesheetID;
      if (std::any_of(leftOut.begin(), leftOut.end(), [id](const EmptyTimesheet& e) { return e.id == id; })) continue;
      days.emplace(long(PRTH1.CheckDate) ? long(PRTH1.CheckDate) : long(PRTH1.EndDate), batch);
    }
  }
  std::string told;
  std::vector<std::pair<long, long>> missing;
  for (const auto& [day, batch] : days) {
    std::string added;
    const std::uint16_t period = PostingFiscalPeriod(day, added);
    if (!added.empty())
      told += (told.empty() ? "" : "||") + added + "||Entries dated " + ShortDate(day) + " post to fiscal period " +
              std::to_string(period) + " - " + GLF.Description.clip() + ".";
    if (period == 0) missing.emplace_back(day, batch);
  }
  if (!told.empty()) ui::Message(told, "Fiscal Periods Added", ui::Icon::Information, ui::Button::Ok);
  if (missing.empty()) return true;
  std::string list;
  constexpr std::size_t kListed = 10;
  for (std::size_t i = 0; i < missing.size() && i < kListed; ++i)
    list += std::string(i ? ", " : "") + (missing[i].first ? ShortDate(missing[i].first) : std::string("(no date)")) +
            " (batch " + std::to_string(missing[i].second) + ")";
  if (missing.size() > kListed) list += " and " + std::to_string(missing.size() - kListed) + " more";
  const bool one = missing.size() == 1;
  ui::Message(std::string("No fiscal period of the company holds ") + (one ? "the date " : "the dates ") + list +
                  ".|A payroll transaction is posted in the fiscal period of its date (a hand check's check date, a "
                  "timesheet's pay period end).  Please add the fiscal periods that hold " +
                  (one ? "it" : "them") + ", then post again.|Nothing was posted.",
              "Fiscal Period Missing", ui::Icon::Exclamation, ui::Button::Ok);
  return false;
}

// The timesheets the posting's voids put back, unposted, and where; blank when no void asked for it.
std::string returnedNotice() {
  const suite::VoidReturns& returns = suite::postingVoidReturns();
  if (returns.asked == 0) return {};
  const std::string empty =
      returns.empty == 0 ? std::string()
                         : "|" + std::to_string(returns.empty) + (returns.empty == 1 ? " voided timesheet" : " voided timesheets") +
                               " kept no lines, so nothing of " + (returns.empty == 1 ? "it" : "them") + " was put back.";
  if (returns.made.empty())
    return empty.empty() ? "|No timesheet was put back: what the voids named had been voided before." : empty;
  const long n = static_cast<long>(returns.made.size());
  std::string text = "|" + std::to_string(n) + (n == 1 ? " timesheet" : " timesheets") + " put back, unposted:";
  constexpr long kListed = 10;
  for (long i = 0; i < n && i < kListed; ++i) {
    const suite::ReturnedTimesheet& r = returns.made[static_cast<std::size_t>(i)];
    PRE.EmployeeID = r.employee;
    std::string who = "employee " + std::to_string(r.employee);
    if (db::get(PRE.KEYEMPLOYEEID) && !PRE.FullName.clip().empty()) who += " (" + PRE.FullName.clip() + ")";
    text += "|    " + std::string(r.type == "H" ? "the hand check of " : "") + who + " in batch " + std::to_string(r.batch);
    if (r.batchMade) text += ", made again: the batch had been removed";
    if (r.noOriginal) text += ", the void's own batch: the batch it was posted from is not known";
  }
  if (n > kListed) text += "|    and " + std::to_string(n - kListed) + " more";
  return text + "." + empty;
}

// The gross pay of the transactions of the posting's journal that came from its batches (a void's
// reversal keeps the batch of the check it reverses: it counts as the void's), as the posting kept
// them; false when they could not be read.
bool postedGross(const std::vector<long>& batches, long journal, rt::Decimal& gross) {
  gross = rt::Decimal();
  db::clear(PRTR.file());
  PRTR.PostedJournalNo = static_cast<std::int32_t>(journal);
  if (journal == 0) return true;
  if (db::set(PRTR.KEYPOSTEDJOURNAL, PRTR.KEYPOSTEDJOURNAL))
    while (db::next(PRTR.file()) && long(PRTR.PostedJournalNo) == journal)
      if (PRTR.Voided == 1 || std::find(batches.begin(), batches.end(), BatchNumber(PRTR.BatchID.view())) != batches.end())
        gross += PRTR.GrossPay.value();
  return !postingReadFailed();
}

// What happened after a posting that went through, for its message.
struct AfterPosting {
  bool grossRead = true;
  rt::Decimal gross;
  std::vector<long> notRolled;   // repeating batches not moved on to their next pay period
  std::string lost;              // the company's server lost meanwhile: why, in the clerk's words
};

// The tagged batches that repeat, read before the posting (after it their rows may not be readable).
std::vector<long> taggedRepeatingBatches() {
  const PRBATCH_Record highlighted = PRB.record();
  std::vector<long> out;
  for (long batch : taggedBatchNumbers()) {
    PRB.BatchID = static_cast<std::uint16_t>(batch);
    if (db::get(PRB.KEYBATCHID) && PRB.Repeating == 1) out.push_back(batch);
  }
  PRB.record() = highlighted;
  return out;
}

// What a posting wrote, told to the user: the batches, the entries the posting control posted (a
// timesheet saved after it had read its batch is not among them: it stays for the next posting), and
// the gross pay of its journal. The company's server lost after the posting is said here, once, with
// what is left to do.
void postedNotice(const std::vector<long>& batches, const suite::PostedEntries& entries,
                  const std::vector<EmptyTimesheet>& leftOut, const AfterPosting& after) {
  const auto count = [](long n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
  };
  std::string what = count(entries.timesheets, "timesheet", "timesheets");
  if (entries.handChecks) what += ", " + count(entries.handChecks, "hand check", "hand checks");
  if (entries.voids) what += ", " + count(entries.voids, "void", "voids");
  std::string left;
  if (!leftOut.empty())
    left = "|Left out: " + count(static_cast<long>(leftOut.size()), "timesheet", "timesheets") +
           " without lines, kept in " + (leftOut.size() == 1 ? "its batch." : "their batches.");
  std::string lost;
  if (!after.lost.empty()) {
    std::string details, whatToDo;
    const std::string why = fw::ReasonForClerk(after.lost, details, whatToDo);
    std::string rolled;
    for (long b : after.notRolled) rolled += (rolled.empty() ? "" : ", ") + std::to_string(b);
    if (!rolled.empty())
      rolled = "The timesheets of repeating " + std::string(after.notRolled.size() == 1 ? "batch " : "batches ") +
               rolled + " still carry the pay period just posted: move them on with Change Dates in Tagged Batches "
               "before posting them again.  ";
    lost = "||After the posting the company's data could not be read or saved: " + why + ".|" + rolled + whatToDo;
  }
  ui::Message("Posted " + count(static_cast<long>(batches.size()), "batch", "batches") + " with " + what +
                  ".|Total gross pay: " +
                  (after.grossRead ? rt::clip(EDITCURRENCY(after.gross, "Amount", "")) + "."
                                   : std::string("cannot be read now.")) +
                  returnedNotice() + left + lost,
              "Posting Complete", after.lost.empty() ? ui::Icon::Information : ui::Icon::Exclamation, ui::Button::Ok);
}

// Whether another program posts `batch` now (its posting holds the batch, or the user who marked it
// carries the mark of a batch posting): `user` names who, when known.
bool batchPostedElsewhere(long batch, const std::string& marked, std::string& user) {
  if (suite::batchBeingPosted(batch, user) == 1) return true;
  return !marked.empty() && data::OtherSessionHoldsMark("Payroll Timesheets", user) && user == marked;
}

}  // namespace

std::string LineWorkStateNotes::of(const PRTIMDET_Record& line, std::uint32_t timesheet, const std::string& handCheck,
                                   long day) {
  if (line.RecordType == 4 || line.RecordType == 5 || line.NonTaxable == 1) return {};
  if (line.OtherPayID != 0) {
    // pay of a type exempt from state tax is no state's wages
    auto at = std::find_if(exemptTypes_.begin(), exemptTypes_.end(),
                           [&](const auto& t) { return t.first == static_cast<unsigned long>(line.OtherPayID); });
    if (at == exemptTypes_.end()) {
      const db::OpenTables opened({&PRO.file()});
      const PROTHER_Record keptType = PRO.record();
      db::clear(PRO.file());
      PRO.RecordID = line.OtherPayID;
      at = exemptTypes_.insert(exemptTypes_.end(), {static_cast<unsigned long>(line.OtherPayID),
                                                    db::get(PRO.KEYRECORDID) && PRO.ExemptStateTax == 1});
      PRO.record() = keptType;
    }
    if (at->second) return {};
  }
  const std::string job = rt::trim(line.JobID.clip());
  std::string jobState;
  if (!job.empty()) {
    auto at = std::find_if(jobStates_.begin(), jobStates_.end(), [&](const auto& j) { return j.first == job; });
    if (at == jobStates_.end()) {
      const db::OpenTables opened({&JCH.file()});
      const JCHEADER_Record keptJob = JCH.record();
      db::clear(JCH.file());
      JCH.JobID = job;
      at = jobStates_.insert(jobStates_.end(), {job, db::get(JCH.KEYJOBID) ? JCH.TaxState.clip() : std::string()});
      JCH.record() = keptJob;
    }
    jobState = at->second;
  }
  const PRTIMDET_Record keptLine = PRTD.record();
  PRTD.record() = line;
  const suite::pay::LineWorkStates states = suite::pay::lineWorkStatesOf(jobState);
  PRTD.record() = keptLine;
  const std::string why = suite::pay::lineWorkStateWarning(states, rt::year(day));
  if (why.empty()) return {};
  const std::string name = PRE.FullName.clip();
  std::string where;
  if (!job.empty()) where = " on job " + job;
  else if (!rt::trim(line.EquipmentID.clip()).empty()) where = " on equipment " + rt::trim(line.EquipmentID.clip());
  else if (!rt::trim(line.GLAccount.clip()).empty()) where = " to account " + rt::trim(line.GLAccount.clip());
  return "Employee " + std::to_string(PRE.EmployeeID) + (name.empty() ? "" : " (" + name + ")") + ", " +
         (handCheck.empty() ? "timesheet " + std::to_string(timesheet) : "hand check " + handCheck) + ", the line of " +
         (long(line.Date) ? ShortDate(line.Date) : std::string("no date")) + where + ": " + why + ".";
}

const char* const kBatchInUseQuestion =
    "This timesheet batch is flagged as being in use |by {user}.  If you suspect that {user}|"
    "is not currently using the batch, please check.|If you are certain there are no other users entering |"
    "or posting in this batch, you may select Proceed.";

bool MayUseMarkedBatch(std::string question, bool signedOnOnly, const std::string& refused) {
  const std::string marked = PRB.InUse.clip();
  if (marked.empty() || marked == USERID.clip()) return true;
  const long batch = PRB.BatchID;
  const auto postedElsewhere = [&] {
    std::string user;
    if (!batchPostedElsewhere(batch, marked, user)) return false;
    ui::Message("Batch " + std::to_string(batch) + " is being posted" + (user.empty() ? "" : " by user " + user) +
                    " right now, so it cannot be taken over.|" + refused,
                "Batch In Use", ui::Icon::Exclamation, ui::Button::Ok);
    return true;
  };
  if (postedElsewhere()) return false;
  if (signedOnOnly) {
    NET.UserID = marked;
    NET.CompanyID = COMPANYID.clip();
    if (!db::get(NET.KEYUSERCOMPANY)) return true;
  }
  for (std::size_t at; (at = question.find("{user}")) != std::string::npos;) question.replace(at, 6, "user " + marked);
  if (ui::Message(question, "Batch In Use", ui::Icon::Exclamation, "&Cancel|&Proceed") != 2) return false;
  // the question may have waited long: the batch as it stands now
  if (postedElsewhere()) return false;
  PRB.BatchID = static_cast<std::uint16_t>(batch);
  return db::get(PRB.KEYBATCHID);
}

void SetFederalSettingsServer(std::string_view url) {
  std::lock_guard g(federalServerLock());
  federalServer() = std::string(url);
}

long FindExecutiveInTaggedBatches() {
  long found = 0;
  forEachTaggedEmployee([&](long e) {
    PRE.EmployeeID = static_cast<std::uint16_t>(e);
    if (db::get(PRE.KEYEMPLOYEEID) && PRE.Executive != 0) {
      found = e;
      return false;
    }
    return true;
  });
  return found;
}

std::function<void()> BeforePostingHandOff;
std::function<void()> AfterPostingHandOff;

bool PostTaggedBatches(const PostingWindow& window) {
  const std::uint16_t highlighted = PRB.BatchID;
  db::set(SYS.file());
  if (!db::next(SYS.file())) db::clear(SYS.file());
  // 1. the yearly federal settings
  if (!federalReminder()) return false;
  // 2. rights
  USR.UserID = USERID.clip();
  if (!db::get(USR.KEYUSERID)) {
    // The user's row not read (the company's server cannot be reached) is no refusal of his right:
    // said once, in words, and nothing more is tried.
    if (rt::errorCode() != rt::err::RecordNotFound) {
      // A table the window could not open (37) hides why: opening it now tells the store's reason.
      if (rt::errorCode() == rt::err::FileNotOpen && !USR.file().isOpen() && db::open(USR.file())) {
        db::close(USR.file());
        rt::setError(rt::err::FileNotOpen, rt::errorTextFor(rt::err::FileNotOpen));
      }
      std::string details, whatToDo;
      const std::string why = fw::ChangesFailureForClerk(details, whatToDo);
      ui::Message("Nothing was posted: " + why + ".|The batches and their timesheets are kept as they were.  " +
                      (whatToDo.empty() ? std::string("Please post again once the company's data can be read.")
                                        : whatToDo) +
                      (details.empty() ? std::string() : "||Details: " + details),
                  "Posting Failed", ui::Icon::Exclamation, ui::Button::Ok);
      return false;
    }
    db::clear(USR.file());
  }
  const bool backup = USR.BackupBeforePost != 0;
  if (USR.PostPayroll == 0) {
    ui::Beep(ui::Sound::Exclamation);
    const std::string removed = fw::SignedOnUserRefusal();   // a user removed meanwhile is told so
    ui::Message(removed.empty() ? std::string("This user is not allowed to post payroll timesheets.") : removed,
                "Access Denied", ui::Icon::Exclamation, ui::Button::Ok);
    return false;
  }
  if (USR.ShowPayAmounts == 0) {
    ui::Beep(ui::Sound::Exclamation);
    ui::Message("This user is not allowed to view employee rate |information, and therefore is also disallowed |"
                "from posting payroll timesheets.",
                "Access Denied", ui::Icon::Exclamation, ui::Button::Ok);
    return false;
  }
  // 4. with nothing tagged, the highlighted batch is tagged. This comes before the payables check so
  // that the check sees the states and employees of the batch that is actually posted.
  if (TAGQUE.records() == 0) {
    PRB.BatchID = highlighted;
    if (highlighted == 0 || !db::get(PRB.KEYBATCHID)) {
      ui::Message("Please tag at least one timesheet batch|for posting", "No Batches Tagged", ui::Icon::Information, ui::Button::Ok);
      return false;
    }
    if (PRB.Secure != 0 && PRB.UserID.clip() != USERID.clip()) {
      ui::Message("This batch can only be tagged by user " + PRB.UserID.clip() + ".", "Unable to Tag Batch",
                  ui::Icon::Information, ui::Button::Ok);
      return false;
    }
    if (window.tagHighlighted) window.tagHighlighted();
    // Declining the batch-in-use question leaves nothing to post: the posting stops there.
    if (TAGQUE.records() == 0) return false;
  }
  // a tagged batch another user marked since it was tagged here
  if (!taggedBatchesMarkedHere()) return false;
  // 3. payables batches that another user has open
  if (!CheckAPBatchExclusive()) return false;
  // 5, 6. inactive employees, mixed period ends
  if (!checkEmployeesAndPeriods()) return false;
  // 7. executives, by entry and by job timesheet line of every tagged batch, whatever tab shows
  if (EXECPR == 0 && FindExecutiveInTaggedBatches() != 0) {
    ui::Beep(ui::Sound::Exclamation);
    ui::Message("User " + USERID.clip() + " is not authorized to post executive timesheets.", "Access Denied",
                ui::Icon::Exclamation, ui::Button::Ok);
    return false;
  }
  // timesheets without lines: named; a check of 0.00 only when the user asks for it
  std::vector<EmptyTimesheet> leftOut = taggedEmptyTimesheets();
  const int empties = askAboutEmptyTimesheets(leftOut);
  if (empties == 0) return false;
  if (empties == 2) leftOut.clear();
  // lines withheld away from the state their insurance is reported to: named, posted unless cancelled
  if (!lineWorkStatesAsked(leftOut)) return false;
  // 8. unpaid commissions
  if (!unpaidCommissionReminder()) return false;
  // 9. another posting
  if (AnotherPostingInProcess("Payroll Timesheets")) return false;
  // 10. the alert for the suite's other programs
  WritePostingAlert("0");
  // 11. the mark (a posting never runs without it; it goes whatever the outcome), 12. the backup,
  // 13. the hand-off
  OwnPostingMark mark("Payroll Timesheets");
  if (!mark.take()) return false;
  // no transaction in period 0
  if (!fiscalPeriodsOfTaggedEntries(leftOut)) return false;
  if (backup) PREPOSTBACKUP();
  const std::vector<long> batches = taggedBatchNumbers();
  const std::vector<long> repeating = taggedRepeatingBatches();
  if (BeforePostingHandOff) BeforePostingHandOff();
  POSTTYPE = data::PostPayrollBatches;
  suite::setPostEmptyTimesheets(empties == 2);
  POSTINGCONTROL();
  if (AfterPostingHandOff) AfterPostingHandOff();
  const bool posted = POSTTYPE == data::PostDone;
  if (!posted) {
    // 15. the mark goes whatever the outcome (a failure said once: a server gone is not said again);
    // the posting's own error (what stopped it) stays the runtime's error where the release went well
    const rt::ErrorState stopped = rt::saveError();
    mark.release();
    if (rt::errorCode() == 0) rt::restoreError(stopped);
    return false;
  }
  const suite::PostedEntries entries = suite::lastPostedEntries();
  // What the posting paid is read at once, before the after-posting work.
  AfterPosting after;
  after.grossRead = postedGross(batches, entries.journal, after.gross);
  // the timesheets without lines still in their batches (one given a line meanwhile was posted)
  if (!leftOut.empty()) {
    bool unread = false;
    std::vector<EmptyTimesheet> still = taggedEmptyTimesheets(&unread);
    if (!unread) leftOut = std::move(still);
  }
  // The company's server lost during the after-posting work: nothing of it says so on its own; the
  // posting's message says it once, with what is left to do.
  const std::uint64_t outages = fw::OutagesMet();
  const bool toldBefore = fw::OutageTold();
  fw::NoteOutageTold();
  if (!RollRepeatingBatches()) after.notRolled = repeating;
  POSTTYPE = 0;
  RebuildJobTimesheetHeaders();
  UpdateJobLastPayrollDates();
  if (window.resetWindow) window.resetWindow();
  if (window.untagAll) window.untagAll();
  // 15. the mark goes whatever the outcome; then the user is told what was posted
  mark.release();
  std::string lost;
  if (fw::OutagesMet(&lost) != outages)
    after.lost = lost.empty() ? "the company's server cannot be reached" : lost;
  else if (!toldBefore)
    fw::ForgetOutageTold();   // nothing was met: the next outage, whenever it comes, is said
  postedNotice(batches, entries, leftOut, after);
  return true;
}

}  // namespace cvnpr
