// The paycheck run state: the variables and the pay list through which the Print Paychecks window,
// the check run, the check print server, the run prompts, the check-print record builder and the
// check layouts hand their settings and results to one another. One set per process; nothing locks
// it (one check-print job at a time per process).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rt/decimal.h"

namespace cvnpr {

// One employee of the pay list (PAYQueue).
struct PayQueueRow {
  std::uint16_t PAYEmpID = 0;
  std::uint8_t PAYDD = 0;      // 1: paid by direct-deposit voucher
  std::uint8_t PAYCheckToo = 0;  // 1 (with PAYDD): the net pay his deposits leave is paid on a check
  std::uint8_t PAYTagged = 0;  // 1: tagged for the tagged-checks message
  long PAYTagIcon = 1;
  std::string PAYFullName, PAYCheckNo, PAYEmail, PAYSortName, PAYMessage, PAYDisplayName, PAYPayMonth;
  long PAYCheckDate = 0, PAYEndDate = 0;
};

// One voucher to e-mail (EmailQueue).
struct EmailQueueRow {
  std::uint8_t EQOK = 0;
  short EQOK_FLAG = 1;
  std::uint8_t EQPASSWORD = 0;
  std::uint16_t EQPASSWORD_FLAG = 1;
  unsigned long EQEMPLOYEEID = 0;
  std::string EQEMPLOYEENAME, EQADDRESS, EQPROBLEM, EQPDFFILENAME, EQPAGERANGE, EQEMAILMESSAGETEXT;
  std::string EQFIRSTNAME, EQLASTNAME;
  unsigned long EQGLTRANSID = 0;
  long EQENDDATE = 0;
  // What became of the row in the e-mail run: blank until it is handed to the sender, then
  // "Sending", "Sent" or "Not sent: " and the reason (the server's answer).
  std::string EQRESULT;
};

// A direct-deposit employee whose voucher is not e-mailed, and why.
struct VoucherNotEmailed {
  unsigned long EmployeeID = 0;
  std::string Name, Reason;
};

struct PaycheckRunState {
  long PayPeriodEnd = 0;             // a day count
  long CheckDate = 0;                // a day count
  rt::Decimal FirstCheck;            // the number the next check or voucher receives
  rt::Decimal VoucherNumber;
  std::string UserMessage;           // 500
  std::string TaggedPaycheckMessage; // 100
  std::string CheckFormat;           // 10
  std::string CheckFormFile;         // 250
  std::string CheckPrintPass = "All";
  std::string CheckNumberPrefix;     // "DD" while vouchers print on blank paper
  std::uint8_t VoucherCompanyAddress = 0;
  long EarningsYear = 0;            // the year of the stubs' year figures: the check date's
  std::string CoName, CoLine1, CoLine2, CoLine3, CoLine4;
  // The company's address fields, filled with the company lines (left as they were when those are blanked).
  std::string CoAddress1, CoAddress2, CoCity, CoState, CoZip, CoPhone;
  std::string NetAmountWords;        // 120
  std::string CheckLanguage;
  // The hand check to print: its full timesheet id (a 16-bit global cannot carry every id).
  unsigned long HandCheckTimesheetID = 0;
  std::string VoucherPaper;          // "Check" or "Blank"
  std::uint8_t CancelCheckRun = 0;
  std::uint8_t UndoCheckRun = 0;
  std::uint8_t ContinueWithoutReprint = 0;
  std::uint8_t AlignmentCheck = 0;
  std::string SwapPaperMode;
  std::string PrintHeight = "Normal";  // laser formats: "Normal", "Higher" or "Lower"
  unsigned long LastGoodCheck = 0, NextBlankCheck = 0;
  // The unpaid list (AVQueue) has the fields of the pay list; the reprint window shows the printed
  // checks in it.
  std::vector<PayQueueRow> AVQueue;
  std::vector<PayQueueRow> PAYQueue;
  std::vector<EmailQueueRow> EmailQueue;
  // Vouchers of the passes that are not queued for e-mail: only a voucher protected with the
  // employee's voucher password is ever e-mailed. Kept like EmailQueue.
  std::vector<VoucherNotEmailed> VouchersNotEmailed;
  // The paycheck and voucher files of the passes that could not be written ("Paycheck #01002.pdf
  // (Ann Smith): No space left on device"), since the caller last cleared the list. A paycheck run
  // asks before it posts when the list holds any.
  std::vector<std::string> PdfFailures;
  // The run's posting mark went with a session another program ended (it may be printing these
  // checks in its place): the checks of a pass were neither stamped nor printed, and the run stops.
  bool MarkLost = false;
  // The last run found that another program's run had paid employees of its pay list since the
  // list was made (it left them out): a window left open reads its lists and check numbers again.
  bool ListPaidMeanwhile = false;
};

// The process's paycheck run state.
PaycheckRunState& PaycheckRun();

// The run's check format and designed form's file: the bank account's (GLBANK row of ACCOUNTFIELD)
// unless it has no row or says "Default", then the company's.
void TakeBankCheckFormat(PaycheckRunState& run);

}  // namespace cvnpr
