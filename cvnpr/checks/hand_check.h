// Hand checks: paychecks written outside the paycheck run, kept as type "H" entries of a payroll batch.
//
//   UpdatePRHCheckHd       the hand-check form (GLOBALREQUEST 1 insert, 2 change, 6 view; the batch in the
//                          PRB buffer, the header in PRTH; a type "T" header opened for change is converted
//                          into a hand check). Its lists keep the pay distribution lines (PRTIMDET record
//                          type 2) and the deduction lines (PRHCKDET); "&Print Check" prints it at once.
//   UpdateHCheckDist       one pay distribution line (the header, employee and batch in their buffers)
//   UpdateHCheckDist2      the line's tax and accrual codes, edited in place in the PRTIMDET buffer
//   UpdatePRHCkDet         one deduction line
//   GetTotalHours          asks the hours of a deduction computed per hour (MOD:TotalHours)
//   PRINTALIGNMENTPRCHECK  one alignment test check between the two paper prompts
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/rt/decimal.h"

namespace cvnpr {

void UpdatePRHCheckHd();
void UpdateHCheckDist();
void UpdateHCheckDist2();
void UpdatePRHCkDet();
void GetTotalHours();
void PRINTALIGNMENTPRCHECK();

// MOD:TotalHours: the hours of an "Amount per Hour" deduction (one per process).
rt::Decimal& TotalHours();

// ---- standard deductions of a hand check ---------------------------------------------------------

// The "Retrieve" of the hand-check form: the hand check in the PRTH buffer figured by the posting's own
// computation (no rule of its own): the employee's standard deductions as its deduction lines and, for a
// hand check without a withholding written on it (federal, state, local, Social Security or Tier I,
// Medicare, state disability, Tier II), its taxes, the employee's shares on its lines and its net pay, in
// place of a net pay it had; its question says which. `distTotal` is the total of its distribution lines.
void RetrieveStandardDeductions(const rt::Decimal& distTotal);

// ---- instant check -------------------------------------------------------------------------------

// The posting-log text of a printed instant check.
std::string InstantCheckLogText(const rt::Decimal& net, unsigned employee, std::string_view first,
                                std::string_view middle, std::string_view last, std::string_view checkNo,
                                long checkDate);
// "&Print Check" of the hand-check form on the header in the PRTH buffer, whose row exists.
// `grossPay` and `distTotal` are the form's; answers the control to put the focus on (0 none).
std::string PrintInstantHandCheck(const rt::Decimal& grossPay, const rt::Decimal& distTotal);

}  // namespace cvnpr
