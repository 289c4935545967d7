// E-mail of direct-deposit vouchers: the e-mail run's window over the paycheck run's queue
// (PaycheckRun().EmailQueue), the form of one row, the address rule and the message texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cvnpr/checks/paycheck_run.h"

namespace cvnpr {

// The paycheck PDFs of the posted run (exported ATTACHPAYCHECKPDFS; the paycheck run calls it after
// posting): each ledger line of the journal SYS:LastJournalNo that carries an employee gets an IMAGES
// row ("GLTrans", the line's RecordID) holding its check's file ("Voucher #<check>.pdf" for an
// employee paid in full by direct deposit, else "Paycheck #<check>.pdf"), stored through a range row;
// "Paychecks.pdf" and the stored paycheck files are removed, the voucher files kept.
void AttachPaycheckPDFs();

// The check runs to e-mail (exported BROWSEEMAILVOUCHERS): JOBFIELD "PR" lists the payroll runs of
// the last year with direct-deposit vouchers, anything else the payables check runs; Proceed starts
// EmailVouchers for the highlighted journal (DECIMALVARIABLE, REPORTFILTER "Paychecks" or "APChecks").
void BrowseEmailVouchers();
// Its list, one row per journal in the order first met: the newest transactions (payments) first,
// up to the first paid more than 365 days ago (payroll), or skipping those (payables).
struct EmailJournalRow {
  unsigned long VQJournalID = 0;
  std::string VQDescription;
  unsigned VQQuantity = 0;   // vouchers of the run, or checks of the payables run
};
std::vector<EmailJournalRow> EmailJournalList(bool payroll);

// The e-mail run (exported EMAILVOUCHERS). REPORTFILTER "APChecks": payment notices to the vendors
// of the payables payments of the journal in DECIMALVARIABLE; anything else the employees' vouchers:
// DECIMALVARIABLE 0 the queue as the paycheck run left it, else those stored with the journal.
void EmailVouchers();
// The form of the row in the queue's buffer (EmailQueueBuffer(), called by the e-mail run only): OK
// stores the row back at its place in the queue; Cancel leaves the queue alone.
void UpdatePREmailQ();
struct EmailQueueBufferState {
  EmailQueueRow row;
  long index = -1;   // its place in PaycheckRun().EmailQueue (0-based), -1 none
};
EmailQueueBufferState& EmailQueueBuffer();

// The address rule of the e-mail run and of the row form: the clipped text, upper-cased, is one or
// more of A-Z 0-9 - . _, "@", one or more groups of such characters each followed by any one
// character, and two to four letters at the end.
bool EmailAddressValid(std::string_view address);

// The image type an attachment is kept under: by the first two letters of its file name's extension
// ("PDF", "Bitmap", "DOC", "PPT", "TXT", "XL", "WebPage", else "Other").
std::string EmailImageType(std::string_view fileName);

// The address part of a "From" text: between its first "<" and its last character when it holds ">",
// else all of it.
std::string EmailFromAddress(std::string_view from);

// The message of a voucher row: "<first name>,\r\n\r\nYour direct deposit pay voucher for the pay
// period ending MM/DD/YY is attached.\r\n\r\nRegards,\r\n<company>".
std::string VoucherMessageText(std::string_view firstName, long periodEnd, std::string_view company);

// Between the e-mail run and the historical pay-stub report (exported "PrintPayStubs"), which the run
// calls to re-create a journal's vouchers: EmailVoucherFlag() "1" while the report runs in e-mail
// mode (no preview; all stubs into PaycheckPdfFolder() + "CheckStubs.pdf"), and the report's page
// map, one entry per page in page order. One each per process.
struct VoucherPageEntry {
  unsigned long MVQEmployeeID = 0;
  std::string MVQCheckNumber;
};
std::vector<VoucherPageEntry>& VoucherPageQ();
std::string& EmailVoucherFlag();

// The e-mail run's message choice (0 one standard message for all, 1 each row's own) and the first
// 500 characters of the standard message shown by the row form; one per process.
struct EmailRunChoices {
  unsigned char MessageType = 0;
  std::string EmailMessageText;
};
EmailRunChoices& EmailChoices();

}  // namespace cvnpr

namespace cvnpr {

// The company's payment-notice template: six parts kept as NOTES rows of entity type "APEmail"
// (Filename) and the part's key (EntityID); a missing row gives the part's default.
struct EmailTemplatePart {
  const char* key;       // "Greeting", "Message1", "TradeDetail", "SubDetail", "Message2", "Message3"
  const char* caption;   // on the form
  std::size_t length;    // 100 for the greeting, 500 for the others
  const char* byDefault;
};
const EmailTemplatePart* EmailTemplateParts();   // six, in form order
struct EmailTemplate {
  std::string part[6];
};
EmailTemplate EmailTemplateDefaults();
EmailTemplate ReadEmailTemplate();
// Writes the six rows (a changed row in place, a missing one added); a row that cannot be written is
// reported ("<error> Saving Notes") and the others are still saved. False when any failed.
bool SaveEmailTemplate(const EmailTemplate& t);

// The merge fields: display name, code, sample value; one table per process.
struct EmailPlaceholder {
  std::string name, code, sample;
};
std::vector<EmailPlaceholder>& EmailPlaceholders();
void BuildEmailPlaceholders();   // empties the table and adds the nine rows (samples from today)
// Every code of the table found in the text, in table order, replaced by its value (the code's row of
// values, at most 50 characters each); the text after a replaced code is kept up to 500 characters.
std::string FillEmailPlaceholders(std::string text, const std::vector<std::string>& values);
std::vector<std::string> EmailSampleValues();
// The sample message of the form: the filled parts joined as a message, at most 2,000 characters.
std::string EmailTemplateSample(const EmailTemplate& t);

// The payment notice of the payables payment whose ledger line is in the GLTRANS buffer, to the
// vendor in the APVENDOR buffer: the greeting ("To whom it may concern:" when it greets
// {ContactName} and the vendor has no contact), the message before the detail, a detail line per
// invoice paid (its APINVPMT rows by check number that name the line; the trade line for type "T",
// the subcontract line for others, in invoice number order), the message after and the signature,
// each filled with the payment's values; at most 3,000 characters.
std::string VendorPaymentNotice(const EmailTemplate& t);

// The template form (exported UPDATEEMAILSTANDARDMESSAGE); TemplateSaved() is 1 after it saved.
void UpdateEmailStandardMessage();
unsigned char& TemplateSaved();

}  // namespace cvnpr
