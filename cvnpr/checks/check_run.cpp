// The paycheck run's Print Checks path, without its window: checks before the run, the run's
// transaction, the paper prompts, the print loop with its reprint and undo, and the hand-off.
#include "cvnpr/checks/check_run.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "cvnpr/checks/check_server.h"
#include "cvnpr/checks/paycheck_run.h"
#include "cvnpr/frame/posting_marks.h"
#include "cvnpr/frame/posting_notice.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/frame/warnings.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/changes.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/rt/strings.h"
#include "platform/suite/data_integrity.h"
#include "platform/suite/posting.h"
#include "platform/ui/message.h"

namespace cvnpr {
namespace {

std::mutex& runPromptLock() {
  static std::mutex m;
  return m;
}
CheckRunPrompts& runPrompts() {
  static CheckRunPrompts p;
  return p;
}
std::atomic<bool>& runHandedOver() {
  static std::atomic<bool> handed{false};
  return handed;
}
CheckRunAfterPosting& runAfterPosting() {
  static CheckRunAfterPosting a;
  return a;
}
CheckRunPrompts currentRunPrompts() {
  std::lock_guard<std::mutex> g(runPromptLock());
  return runPrompts();
}

void runRecordError(const char* suffix) { ShowRecordWriteError(suffix); }

// The check-stock or plain-paper prompt; a cancel there is confirmed: Yes rolls the run back.
// False when the run was cancelled.
bool runPaperPrompt(char mode) {
  PaycheckRunState& run = PaycheckRun();
  const CheckRunPrompts prompts = currentRunPrompts();
  for (;;) {
    run.SwapPaperMode = std::string(1, mode);
    run.CancelCheckRun = 0;
    if (prompts.swapPaper) prompts.swapPaper();
    if (run.CancelCheckRun != 1) return true;
    if (ui::Message("Are you sure you want to cancel this|check run?", "Confirm Cancel", ui::Icon::Question,
                    "&Yes|&No") == 1) {
      RollBackCheckRun();
      return false;
    }
  }
}

// The check log's row of a printed run, written in the run's transaction (the store's transaction
// covers the whole company).
void runCheckLog() {
  db::clear(CHKL.file());
  if (!db::primeAutoNumber(CHKL.KEYRECORDID)) {
    runRecordError(" Autoincrementing CheckLog");
    return;
  }
  CHKL.Module = "PR";
  CHKL.Date = rt::today();
  CHKL.UserID = USERID.clip();
  CHKL.Printed = 1;
  CHKL.Count1 = 0;
  CHKL.Count2 = 0;
  if (!db::add(CHKL.file())) runRecordError(" Inserting CheckLog");
}

// Every run that printed keeps its check-log row, also one cancelled, undone or not posted: the row
// written in the run's transaction goes with its rollback, so it is written again afterwards.
class RunLogKeeper {
  public:
  RunLogKeeper() = default;
  RunLogKeeper(const RunLogKeeper&) = delete;
  RunLogKeeper& operator=(const RunLogKeeper&) = delete;
  ~RunLogKeeper() {
    if (!posted && !db::inTransaction()) runCheckLog();
  }
  bool posted = false;
};

// The tables of the run, made sure of for its length (those that were not open are closed again).
// The first of the run's own tables that does not open is kept for the table check.
class RunTables {
  public:
  RunTables() {
    struct Need {
      db::File* file;
      const char* name;  // nullptr: not part of the table check
    };
    const Need needs[] = {{&PRE.file(), "PREmp"},       {&PRTR.file(), "PRTrans"},   {&PRTR1.file(), "PRTransAlias"},
                          {&PRTRD.file(), "PRTDed"},    {&PRED.file(), "PREmpD"},    {&PRES.file(), "PREmpS"},
                          {&PREL.file(), "PREmpL"},     {&GLT.file(), "GLTrans"},    {&GLBAL.file(), "GLBal"},
                          {&GLBK.file(), "GLBank"},     {&SYS.file(), "Systems"},    {&PLG.file(), "PostLog"},
                          {&PRP.file(), "PRPrior"},     {&PRPL.file(), "PRPriorL"},  {&PRPS.file(), "PRPriorS"},
                          {&PRPD.file(), "PRPriorD"},   {&PRCH.file(), "PRCHist"},   {&PRCP.file(), nullptr},
                          {&PRDET.file(), "PRDetail"},
                          {&NET.file(), nullptr},       {&USR.file(), nullptr},      {&PRLIM.file(), nullptr},
                          {&CHKL.file(), nullptr}};
    for (const Need& n : needs) {
      if (n.file->isOpen()) continue;
      if (db::open(*n.file)) {
        opened_.push_back(n.file);
      } else if (n.name && failed_.empty()) {
        failed_ = n.name;
        why_ = fw::ChangesFailureReason();
      }
    }
  }
  ~RunTables() {
    for (db::File* f : opened_) db::close(*f);
  }
  RunTables(const RunTables&) = delete;
  RunTables& operator=(const RunTables&) = delete;
  // The table check: false after a message naming the table and the cause when one of them did not open.
  bool ready() const {
    if (failed_.empty()) return true;
    ui::Message("The table " + failed_ + " cannot be opened: " + why_ + ".|The check run cannot go on.",
                "Paycheck Run Stopped", ui::Icon::Exclamation, ui::Button::Ok);
    return false;
  }

  private:
  std::vector<db::File*> opened_;
  std::string failed_, why_;
};

// True when every file of the passes was written, or the user chose to post without the missing ones.
bool runPostWithoutFiles() {
  const PaycheckRunState& run = PaycheckRun();
  if (run.PdfFailures.empty()) return true;
  return ui::Message("These paycheck files could not be written:|" + PaycheckFileFailuresText(run.PdfFailures) +
                         "|The checks printed, but these files are missing, so they cannot be attached|to the "
                         "journal or e-mailed.||Yes posts the checks as printed.  No cancels the run: nothing is "
                         "posted,|and the printed checks must be voided.",
                     "Paycheck Files Not Written", ui::Icon::Question, "&No|&Yes") == 2;
}

// Whose vouchers of a posted run were not e-mailed, and why.
void runVouchersNotEmailed() {
  std::string list;
  for (const VoucherNotEmailed& v : PaycheckRun().VouchersNotEmailed)
    list += "(" + std::to_string(v.EmployeeID) + ") " + v.Name + ": " + v.Reason + "|";
  ui::Message("These employees' vouchers were not e-mailed:|" + list, "Vouchers Not E-mailed", ui::Icon::Information,
              ui::Button::Ok);
}

}  // namespace

CheckRunPrompts SetCheckRunPrompts(CheckRunPrompts prompts) {
  std::lock_guard<std::mutex> g(runPromptLock());
  CheckRunPrompts old = std::move(runPrompts());
  runPrompts() = std::move(prompts);
  return old;
}

CheckRunAfterPosting SetCheckRunAfterPosting(CheckRunAfterPosting services) {
  std::lock_guard<std::mutex> g(runPromptLock());
  CheckRunAfterPosting old = std::move(runAfterPosting());
  runAfterPosting() = std::move(services);
  return old;
}

bool CheckRunDataSound() {
  CLOSEALL = 0;
  DATAINTEGRITYPROGRESS();
  if (CLOSEALL != 9) return true;
  CLOSEALL = 0;
  return false;
}

void CheckRunNotStarted(const std::string& text) {
  std::string details, whatToDo;
  std::string why = fw::ChangesFailureForClerk(details, whatToDo);
  if (!why.empty()) why[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(why[0])));
  if (!why.empty() && why.back() != '.') why += '.';
  ui::Message(text + (why.empty() ? std::string() : "|" + why) + (whatToDo.empty() ? "" : "  " + whatToDo) +
                  (details.empty() ? std::string() : "||Details: " + details),
              "File Logout Failed", ui::Icon::Exclamation, ui::Button::Ok);
}

bool CheckRunImportEmptied() {
  const bool wasOpen = IMP.file().isOpen();
  const bool ok = (wasOpen || db::open(IMP.file())) && db::empty(IMP.file());
  const std::string why = ok ? std::string() : fw::ChangesFailureReason();
  if (!wasOpen && IMP.file().isOpen()) db::close(IMP.file());
  if (!ok)
    ui::Message("The import work table cannot be emptied: " + why + ".|The check run cannot go on.",
                "Paycheck Run Stopped", ui::Icon::Exclamation, ui::Button::Ok);
  return ok;
}

namespace {

std::string_view checkPrintRowBytes() {
  return {reinterpret_cast<const char*>(&PRCP.record()), sizeof(PRCPRINT_Record)};
}

}  // namespace

void CheckPrintRowsKeeper::Take() {
  file_.clear();
  rows_.clear();
  count_ = 0;
  inFile_ = true;
  taken_ = true;
  if (!db::set(PRCP.file())) return;
  while (db::next(PRCP.file())) {
    if (inFile_ && file_.append(checkPrintRowBytes()) < 0) {
      // No room for the file: the rows it took so far and the rest wait in memory.
      const rt::ErrorState reading = rt::saveError();
      std::string kept;
      for (std::size_t i = 0; i < count_ && row(i, kept); ++i) rows_.push_back(kept);
      inFile_ = false;
      file_.clear();
      rt::restoreError(reading);
    }
    if (!inFile_) rows_.emplace_back(checkPrintRowBytes());
    ++count_;
  }
}

bool CheckPrintRowsKeeper::row(std::size_t i, std::string& out) const {
  if (!inFile_) {
    if (i >= rows_.size()) return false;
    out = rows_[i];
    return true;
  }
  out.resize(sizeof(PRCPRINT_Record));
  return file_.read(static_cast<long long>(i * sizeof(PRCPRINT_Record)), out.size(), out.data());
}

void CheckPrintRowsKeeper::PutBack() {
  if (!taken_ || db::inTransaction()) return;
  const auto unreadable = [] {
    ui::Message("The check-print rows of the last pass could not be put back: " + rt::clip(rt::error()) + ".",
                "Record Not Saved", ui::Icon::Exclamation, ui::Button::Ok);
  };
  // The rows as they are now, one by one beside those kept: nothing to do when they are the same; the
  // table is left as it is when what was kept cannot be read.
  std::string kept;
  std::size_t n = 0;
  bool same = true;
  if (db::set(PRCP.file()))
    while (db::next(PRCP.file())) {
      if (n < count_ && !row(n, kept)) return unreadable();
      if (n >= count_ || kept != checkPrintRowBytes()) {
        same = false;
        break;
      }
      ++n;
    }
  if (same && n == count_) return;
  if (!db::empty(PRCP.file())) return;
  for (std::size_t i = 0; i < count_; ++i) {
    if (!row(i, kept)) return unreadable();
    std::memcpy(static_cast<void*>(&PRCP.record()), kept.data(), sizeof(PRCPRINT_Record));
    if (!db::add(PRCP.file())) {
      ShowRecordWriteError(" Inserting PRCPrint");
      break;
    }
  }
}

CheckPrintRowsKeeper::~CheckPrintRowsKeeper() { PutBack(); }

bool RollBackCheckRun() {
  if (!db::inTransaction() || db::rollback()) return true;
  ui::Message("The system was unable to properly Undo |the check posting, please call for |technical support",
              "ROLLBACK failed, P/R Check Posting", ui::Icon::Exclamation, ui::Button::Ok);
  return false;
}

CheckRunRouting CheckRunRoutingFor(const std::vector<PayQueueRow>& rows) {
  const PaycheckRunState& run = PaycheckRun();
  bool paper = false, checks = false;  // a check printed; a check of an employee not paid by deposit
  long deposits = 0;
  for (const PayQueueRow& r : rows) {
    paper = paper || r.PAYDD == 0 || r.PAYCheckToo == 1;
    checks = checks || r.PAYDD == 0;
    deposits += r.PAYDD == 1 ? 1 : 0;
  }
  auto routed = [](const std::string& account) {
    db::clear(GLBK.file());
    GLBK.Account = account;
    return db::get(GLBK.KEYACCOUNT) && !GLBK.Routing.clip().empty();
  };
  // Where the clerk enters a routing number: the menu's form and its group.
  const std::string where = "Forms, Payroll Accounts & Accrual Distribution, |\"Bank Accounts Paid From\"";
  // A bank account whose checks print their own MICR line needs its routing number.
  if (paper && run.CheckFormat.find("Magnetic") != std::string::npos && !routed(ACCOUNTFIELD.clip())) {
    ui::Message("The system has detected that the selected check printing |account does not contain a valid ABA "
                "Routing number. |Please correct this situation in " + where + " by |providing a routing number for "
                "Account " + ACCOUNTFIELD.clip() + ".",
                "Missing Routing Number", ui::Icon::Information, ui::Button::Ok);
    return CheckRunRouting::Stopped;
  }
  if (deposits == 0 || routed(DDCASHACCOUNT.clip())) return CheckRunRouting::All;
  const std::string missing = "The Direct Deposit Cash account " + DDCASHACCOUNT.clip() +
                              " has no ABA routing number, which the direct deposits need. |Enter it in " + where +
                              ".";
  if (!checks) {
    ui::Message(missing + "||Nothing was printed: the employees paid by direct deposit stay unpaid until it is entered.",
                "Missing Routing Number", ui::Icon::Information, ui::Button::Ok);
    return CheckRunRouting::Stopped;
  }
  const std::string which = deposits == 1 ? "The employee" : "The " + std::to_string(deposits) + " employees";
  if (ui::Message(missing + "||The paper checks can print now. " + which +
                      " paid by direct deposit stay unpaid until the routing number is entered. ||Print the paper "
                      "checks now?",
                  "Missing Routing Number", ui::Icon::Question, "&Print Checks|&Cancel") != 1)
    return CheckRunRouting::Stopped;
  return CheckRunRouting::ChecksOnly;
}

std::vector<PayQueueRow> TakeDirectDeposits(std::vector<PayQueueRow>& rows) {
  std::vector<PayQueueRow> deposits, left;
  for (PayQueueRow& r : rows) (r.PAYDD == 1 ? deposits : left).push_back(std::move(r));
  rows = std::move(left);
  return deposits;
}

bool CheckRunHandedToPosting() { return runHandedOver().load(); }

std::vector<PayQueueRow> PaidSinceListed(const std::vector<PayQueueRow>& rows) {
  std::vector<PayQueueRow> paid;
  for (const PayQueueRow& r : rows) {
    bool unpaid = false;
    db::clear(PRTR.file());
    PRTR.EmployeeID = r.PAYEmpID;
    if (db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID))
      while (!unpaid && db::next(PRTR.file()) && PRTR.EmployeeID == r.PAYEmpID)
        unpaid = (PRTR.Paid == 0 || PRTR.Paid == 2) && !PRTR.Voided;
    if (!unpaid) paid.push_back(r);
  }
  return paid;
}

namespace {

// The run's pay list read again inside its transaction: an employee another program's run paid since
// the window listed him is left out (his check would print again, as a void check), and the clerk is
// told; his checks were numbered by that run, so this run's numbers start no lower than the accounts'
// next ones. False, after its message, when nothing is left to pay.
bool runListStillUnpaid(PaycheckRunState& run) {
  const std::vector<PayQueueRow> paid = PaidSinceListed(run.PAYQueue);
  if (paid.empty()) return true;
  run.ListPaidMeanwhile = true;
  const bool one = paid.size() == 1;
  if (paid.size() == run.PAYQueue.size()) {
    ui::Message(std::string(one ? "The check of the employee in this run was" : "The checks of the employees in this run were") +
                    " printed and posted by another user since this window listed " + (one ? "it" : "them") +
                    ": nothing is left to pay.|Nothing was printed.  The lists and the next check numbers are read again.",
                "Nothing to Print", ui::Icon::Information, ui::Button::Ok);
    return false;
  }
  std::vector<PayQueueRow> left;
  for (const PayQueueRow& r : run.PAYQueue)
    if (std::none_of(paid.begin(), paid.end(), [&](const PayQueueRow& p) { return p.PAYEmpID == r.PAYEmpID; }))
      left.push_back(r);
  run.PAYQueue = left;
  std::string names;
  constexpr std::size_t kListed = 10;
  for (std::size_t i = 0; i < paid.size() && i < kListed; ++i)
    names += "|    (" + std::to_string(paid[i].PAYEmpID) + ") " + rt::clip(paid[i].PAYDisplayName);
  if (paid.size() > kListed) names += "|    and " + std::to_string(paid.size() - kListed) + " more";
  std::string numbers;
  const bool opened = !GLM.file().isOpen() && db::open(GLM.file());
  auto next = [](const std::string& account, bool voucher, rt::Decimal& number) {
    db::clear(GLM.file());
    GLM.Account = account;
    if (account.empty() || !db::get(GLM.KEYACCOUNT)) return false;
    const rt::Decimal n = voucher ? rt::Decimal(GLM.NextVoucherNumber.value()) : rt::Decimal(GLM.NextCheckNumber.value());
    if (!(number < n)) return false;
    number = n;
    return true;
  };
  if (next(ACCOUNTFIELD.clip(), false, run.FirstCheck))
    numbers = "This run's checks are numbered from " + run.FirstCheck.toString(0) + ".";
  if (next(DDCASHACCOUNT.clip(), true, run.VoucherNumber))
    numbers += std::string(numbers.empty() ? "" : "  ") + "Its direct deposit vouchers are numbered from " +
               run.VoucherNumber.toString(0) + ".";
  if (opened) db::close(GLM.file());
  ui::Message(std::string(one ? "The check of this employee was" : "The checks of these employees were") +
                  " printed and posted by another user since this window listed " + (one ? "it" : "them") +
                  ", and " + (one ? "is" : "are") + " left out of this run:" + names + (numbers.empty() ? "" : "||" + numbers),
              "Checks Printed Meanwhile", ui::Icon::Information, ui::Button::Ok);
  return true;
}

}  // namespace

bool RunPrintChecks() {
  PaycheckRunState& run = PaycheckRun();
  runHandedOver() = false;
  if (!PaycheckRightsOk()) return false;
  const RunTables tables;
  // The run reads and writes as many rows as it pays: through a small page cache and no memory map,
  // so that the company's pages it passes do not stay the process's memory as the checks grow.
  const db::BoundedReads bounded(PRE.file());
  if (run.PAYQueue.empty()) {
    ui::Message("No employees have been selected |for paycheck printing.", "No Employees Selected",
                ui::Icon::Exclamation, ui::Button::Ok);
    return false;
  }
  switch (CheckRunRoutingFor(run.PAYQueue)) {
    case CheckRunRouting::Stopped: return false;
    case CheckRunRouting::ChecksOnly: TakeDirectDeposits(run.PAYQueue); break;
    case CheckRunRouting::All: break;
  }
  // The employees the run pays (a reprint later narrows the pay list to the checks printed again).
  const std::size_t employees = run.PAYQueue.size();
  if (AnotherPostingInProcess("Paychecks")) return false;
  WritePostingAlert("0");
  // The run never goes on without its mark, and clears it however it ends (the Print Paychecks
  // window takes its own again when it stays open).
  OwnPostingMark mark("Paychecks");
  if (!mark.take()) return false;
  if (!CheckRunDataSound() || !tables.ready() || !CheckRunImportEmptied()) return false;
  if (!db::beginTransaction({&PRE.file(), &PRTR.file(), &PRTRD.file(), &PRED.file(), &PRES.file(), &PREL.file(),
                             &GLT.file(), &GLBAL.file(), &SYS.file(), &PLG.file(), &PRP.file(), &PRPS.file(),
                             &PRPL.file(), &PRPD.file(), &PRCH.file(), &PRDET.file()},
                            5)) {
    CheckRunNotStarted("The system could not process your check printing request, please call support.");
    return false;
  }
  // The run's prompts wait for the clerk between its writes: meanwhile its changes are set aside and
  // the company is free for everybody else (on SQLite its transaction would lock all writers out).
  db::letTransactionWaitForPerson();
  run.ListPaidMeanwhile = false;
  if (!runListStillUnpaid(run)) {
    RollBackCheckRun();
    return false;
  }
  run.AlignmentCheck = 0;
  DISABLEPRINTFROMPREVIEW = 0;
  // The vouchers to e-mail are this run's only, and so are the files that could not be written.
  run.EmailQueue.clear();
  run.VouchersNotEmailed.clear();
  run.PdfFailures.clear();
  run.MarkLost = false;
  // Check stock only for a run that prints a check: deposits alone print their vouchers, whose own
  // prompt asks for their paper.
  const bool printsChecks = std::any_of(run.PAYQueue.begin(), run.PAYQueue.end(),
                                        [](const PayQueueRow& r) { return r.PAYDD == 0 || r.PAYCheckToo == 1; });
  if (printsChecks && !runPaperPrompt('C')) return false;
  runCheckLog();
  RunLogKeeper logKeeper;
  CheckPrintRowsKeeper printRows;
  run.UndoCheckRun = 0;
  const CheckRunPrompts prompts = currentRunPrompts();
  for (;;) {
    DECIMALVARIABLE = 0;
    run.CancelCheckRun = 0;
    PRINTCHECKSERVER();
    // A pass refused for a lost mark printed nothing: the run's stamps so far go with its rollback.
    if (run.MarkLost) {
      RollBackCheckRun();
      return false;
    }
    printRows.Take();
    if (run.CancelCheckRun == 1) {
      if (ui::Message("Are you sure you want to cancel this|check run?", "Confirm Cancel", ui::Icon::Question,
                      "&Yes|&No") == 1) {
        RollBackCheckRun();
        return false;
      }
      continue;
    }
    db::clear(SYS.file());
    if (db::set(SYS.file()) && db::next(SYS.file()) && SYS.CheckCopies > 1) break;
    if (ui::Message("Did all checks print properly?", "Paycheck Printing", ui::Icon::Question, "&Yes|&No") == 1) break;
    run.ContinueWithoutReprint = 0;
    if (prompts.reprint) prompts.reprint();
    if (run.UndoCheckRun == 1 || run.ContinueWithoutReprint == 1 || !prompts.reprint) break;
  }
  if (run.UndoCheckRun == 1) {
    mark.release();
    // Said only when the rollback went through (a failed one has said so already).
    if (!db::inTransaction())
      ui::Message("The check run was undone: nothing was posted.|The pay of its " + std::to_string(employees) +
                      (employees == 1 ? " employee is" : " employees is") + " unpaid again.",
                  "Check Run Undone", ui::Icon::Information, ui::Button::Ok);
    return false;
  }
  // Files of the passes that could not be written (a full disk): the user decides before posting;
  // No keeps the run unposted, as a confirmed cancel does.
  if (!runPostWithoutFiles()) {
    RollBackCheckRun();
    run.CancelCheckRun = 1;
    return false;
  }
  // Plain paper again after check stock: the checks', or the vouchers printed on it.
  if ((printsChecks || rt::clip(run.VoucherPaper) == "Check") && !runPaperPrompt('P')) return false;
  POSTTYPE = data::PostPaychecks;
  GLOBALDATE = run.CheckDate;
  DECIMALVARIABLE = 0;
  runHandedOver() = true;
  POSTINGCONTROL();
  const bool posted = POSTTYPE == data::PostDone;
  logKeeper.posted = posted;
  // Nothing of the run stays open whatever the posting control answered.
  if (db::inTransaction()) RollBackCheckRun();
  if (!posted)
    // The checks are on paper but their transactions are unpaid again: the user must know.
    ui::Message("The checks of this run printed but could not be posted, so they are not recorded as paid.|"
                "Void the printed checks before printing these employees' checks again.",
                "Paycheck Posting Failed", ui::Icon::Exclamation, ui::Button::Ok);
  if (posted) {
    CheckRunAfterPosting after;
    {
      std::lock_guard<std::mutex> g(runPromptLock());
      after = runAfterPosting();
    }
    if (after.attachPaycheckPdfs) after.attachPaycheckPdfs();
    if (!run.EmailQueue.empty() && rt::clip(run.CheckFormat) != "DoraZuver") {
      DECIMALVARIABLE = 0;
      REPORTFILTER = "Paychecks";
      if (after.emailVouchers) after.emailVouchers();
    }
    if (!run.VouchersNotEmailed.empty() && rt::clip(run.CheckFormat) != "DoraZuver") runVouchersNotEmailed();
  }
  return posted;
}

}  // namespace cvnpr
