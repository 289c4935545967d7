// The check print server: prints one check-print job in one pass or two (checks, then vouchers),
// through the layout of the check format, and cuts each pass's combined PDF into one file per
// employee ("Paycheck #01001.pdf", "Voucher #DD500.pdf"), vouchers protected with the employee's
// voucher password and queued for e-mail. A file that cannot be written is named in the run state's
// PdfFailures (a paycheck run asks about them before posting; the hand check and the alignment
// check say so at once); a voucher without a password is never queued for e-mail
// (VouchersNotEmailed says whose and why).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace cvnpr {

void PRINTCHECKSERVER();

// The lines that name the paycheck files that could not be written (PaycheckRunState::PdfFailures),
// each ending in "|", at most 15 and a count of the rest.
std::string PaycheckFileFailuresText(const std::vector<std::string>& failures);

// The folder of the paycheck PDF files: APPDATAFOLDER + "\Tessaly\" as a native path with its slash.
std::string PaycheckPdfFolder();

// Cuts a pass's combined PDF (page n for the n-th PRCPRINT row in record order) into one file per
// employee in PaycheckPdfFolder(): the first page of each employee's consecutive rows, as
// "Paycheck #<number>.pdf" or "Voucher #<number>.pdf"; vouchers are protected with the employee's
// voucher password and queued in the run's EmailQueue; a file that cannot be written or protected is
// named in the run's PdfFailures instead. PRCPRINT and PREMP must be open.
void SplitPaycheckPdf(const std::string& combined);

// A check layout: prints every PRCPRINT row as one page, in record order, into the combined file
// PDFFILENAME. The stocks with a layout of their own print through it (check_layout.h); the plain
// layout stands in for the formats whose layout is not built yet.
using CheckLayout = std::function<void()>;
void PrintPRCheckPlain();

// The voucher paper prompt between the passes (sets VoucherPaper, CheckNumberPrefix or CancelCheckRun).
using VoucherPaperPrompt = std::function<void()>;
VoucherPaperPrompt SetVoucherPaperPrompt(VoucherPaperPrompt prompt);

// The paper prompts: check stock or plain paper (SwapPaperMode "C" or "P"), and the vouchers' paper
// and numbering. Both are the default prompts of the run and the server.
void SwapPaperWindow();
void DDepPaperWindow();
// The reprint window after a pass whose checks did not all print (the run's reprint prompt).
void CheckReprintWindow();

}  // namespace cvnpr
