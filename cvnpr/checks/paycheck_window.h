// The Print Paychecks window (PaycheckOptions) and the rules of its lists that tests call directly.
#pragma once

#include <string>
#include <string_view>

namespace cvnpr {

// The window behind the Print Paychecks menu item: the run's settings, the unpaid employees and the
// pay list, and the three print actions (Preview, Print Checks, Print Alignment Check).
void PaycheckOptions();

// The sort key of an employee in the lists: last, first and middle name without blanks, with a "JR."
// (or else "SR.") moved to the end ("Smith Jr." + "Ann" gives "SmithAnnJr.").
std::string PaycheckSortName(std::string_view last, std::string_view first, std::string_view middle);

// Whether an employee paid in full by direct deposit is paid by a check as well: his deposits are his
// direct-deposit deductions, and the net pay they leave (the "Minimum Net Pay" a deposit keeps) is
// paid on a check of the checking account, numbered with the checks, beside the voucher of the
// deposits. True when he has a direct-deposit deduction and his transactions not yet posted as paid
// leave net pay above zero. Uses the PREMPD, PRDED and PRTRANSALIAS buffers.
bool PaycheckDepositLeavesCheck(std::uint16_t employee);

// A transaction whose taxes were figured for a check posted across the year end carries the mark "J"
// (January) or "D" (December); such a check cannot be paid in a period ending in the other month.
bool PaycheckFailsTaxMonth(std::string_view mark, int periodEndMonth);

// Voids of a payroll batch: the entry type prompt, the voided check form, the batch picker, the check
// confirmation and the voided timesheets' tagging window.
void SelectVoidType();
void UpdateVoidCheck();
void SelectVoidBatch();
void ConfirmCheck();
void SelectTimesheetToVoid();

// The demo company's fiscal periods, check run accounts and format, and a quarter of weekly payroll
// posted and paid through the posting control (once; true when done or already there).
bool FillDemoPayroll();

}  // namespace cvnpr
