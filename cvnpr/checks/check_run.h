// The paycheck run: prints the pay list's checks and vouchers inside one transaction and hands the
// run to the posting control, which posts it and ends the transaction.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cvnpr/checks/paycheck_run.h"
#include "platform/rt/safefiles.h"

namespace cvnpr {

// The run's prompts (check stock and plain paper; the reprint window after "No" to "Did all checks
// print properly?"). A prompt sets CancelCheckRun, UndoCheckRun, ContinueWithoutReprint, FirstCheck
// and the pay list as the run prompts do; without one the run goes on.
struct CheckRunPrompts {
  std::function<void()> swapPaper;  // reads SwapPaperMode "C" or "P"
  std::function<void()> reprint;
};
CheckRunPrompts SetCheckRunPrompts(CheckRunPrompts prompts);

// After a posted run: the paycheck PDFs go to the journal, then the queued vouchers are e-mailed
// (only when EmailQueue holds rows and the format is not the user-designed form, with
// DECIMALVARIABLE 0 and REPORTFILTER "Paychecks"). Without them nothing is attached or sent.
struct CheckRunAfterPosting {
  std::function<void()> attachPaycheckPdfs;
  std::function<void()> emailVouchers;
};
CheckRunAfterPosting SetCheckRunAfterPosting(CheckRunAfterPosting services);

// The routing numbers the rows to be paid need: on a magnetic format the checking account's bank
// (ACCOUNTFIELD) when a paper check is among them (its MICR line prints it), and the direct-deposit
// cash account's bank (DDCASHACCOUNT) when a direct deposit is. Paper checks never wait for the
// deposits' routing number: without it the clerk is told where it is entered and asked whether to
// print the paper checks alone, the employees paid by direct deposit staying unpaid until it is there.
enum class CheckRunRouting {
  All,          // every row can be paid
  ChecksOnly,   // the paper checks alone: the direct deposits (PAYDD 1) are left out of the run
  Stopped       // nothing is paid (after its message)
};
CheckRunRouting CheckRunRoutingFor(const std::vector<PayQueueRow>& rows);
// Takes the direct deposits (PAYDD 1) out of `rows`, in their order, and answers them.
std::vector<PayQueueRow> TakeDirectDeposits(std::vector<PayQueueRow>& rows);

// The data integrity check of the misc module before a run or a preview: false when it says to go
// back (CLOSEALL 9, put back to 0); its own message has said why.
bool CheckRunDataSound();

// The import work table emptied before a run or a preview; false after "Paycheck Run Stopped", which
// names the cause ("No space left on device"), when it cannot be.
bool CheckRunImportEmptied();
// The check run's transaction could not be opened at its start: the clerk is told so ("File Logout
// Failed", `text` the system's words), with why on the next line: who holds the company where the
// store can tell, or, for a server that cannot be reached, the server and what to do (the library's
// text on a details line).
void CheckRunNotStarted(const std::string& text);

// The check-print rows of the last print pass, kept over the end of the run's transaction. The
// store's transaction covers the whole company, but these rows belong to no transaction: they stay
// until the next job builds its own, whether the run was posted, cancelled, undone or previewed.
// Take() after a pass; PutBack() (also on destruction) once no transaction is open writes the rows
// again when the end of the transaction took them away. The rows wait in a scratch file, not in
// memory (a run of thousands of checks holds a few kilobytes of each); only when that file cannot be
// written are they kept in memory.
class CheckPrintRowsKeeper {
  public:
  CheckPrintRowsKeeper() = default;
  CheckPrintRowsKeeper(const CheckPrintRowsKeeper&) = delete;
  CheckPrintRowsKeeper& operator=(const CheckPrintRowsKeeper&) = delete;
  ~CheckPrintRowsKeeper();
  void Take();
  void PutBack();

  private:
  bool row(std::size_t i, std::string& out) const;  // the i-th row kept
  rt::ScratchFile file_;           // each row's bytes, in record order
  std::vector<std::string> rows_;  // the same in memory, when the file could not take them
  std::size_t count_ = 0;
  bool inFile_ = false, taken_ = false;
};

// Rolls the run's open transaction back (undo of the reprint window, or a confirmed cancel); false
// after its message when the rollback failed.
bool RollBackCheckRun();

// "Print Checks" over the pay list (PaycheckRun().PAYQueue): the posting-in-process test, the
// posting mark "Paychecks", the run's transaction, the prompts, the print passes, and the posting.
// Inside its transaction the run first reads the pay list again: employees another program's run
// paid since the window listed them are left out, named, and the run's first check and voucher
// numbers are raised to the accounts' next ones where they were used meanwhile; when nobody is left it
// says so and prints nothing. Either way it sets ListPaidMeanwhile. True when the posting control
// posted the run.
bool RunPrintChecks();

// The rows of `rows` whose employee has nothing left to pay (no transaction unpaid or printed and
// not posted, other than voided ones): another program's run paid them since the list was made.
std::vector<PayQueueRow> PaidSinceListed(const std::vector<PayQueueRow>& rows);

// Whether the last RunPrintChecks handed its run to the posting control (posted or not): the Print
// Paychecks window then closes.
bool CheckRunHandedToPosting();

}  // namespace cvnpr
