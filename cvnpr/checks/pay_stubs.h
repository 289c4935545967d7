// The historical pay stubs: the report that reprints the stubs of paid checks from a saved setting,
// and the list and form of its saved settings ("Print Pay Stubs").
#pragma once

namespace cvnpr {

// The report (exported "PrintPayStubs"): the setting whose id is in REPORTFILTER. With
// EmailVoucherFlag() "1" (the voucher e-mail run) only direct-deposit checks are taken, nothing is
// previewed, the stubs go to PaycheckPdfFolder() + "CheckStubs.pdf", one page each, and
// VoucherPageQ() names the employee and check of each page.
void PrintPayStubs();
// The saved settings: the list (exported, "Reprint Paycheck Stubs") and the form.
void BrowsePrintPayStubs();
void UpdatePrintPayStubs();

inline constexpr const char* kPayStubReport = "Print Pay Stubs";

}  // namespace cvnpr
