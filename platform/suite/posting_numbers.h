// The register of the numbers the posting control gives out once only (PRNUMBERS): the journal
// number of each posting, and the check and voucher numbers of the paychecks it posts as paid. The
// register's unique key refuses a number taken before, whichever program or session took it, so a
// failure of the posting marks can never pay two checks under one number or post twice under one
// journal.
#pragma once

namespace suite {

// The journal number of a posting: the first from `from` up that no posting has taken, taken now (in
// the posting's transaction, so it is given back when the posting is rolled back). 0 with the error
// set when none could be taken.
long reservePostingJournal(long from);

// Registers the check number of the paid transaction in PRTR for the posting `journal`, as a number of
// the checking account (ACCOUNTFIELD), or for a "DD" voucher of the direct-deposit cash account
// (DDCASHACCOUNT); so is the number of the voucher of its deposits when they left net pay for the
// check (PRTR:VoucherNo). True when the number is new, is this check's already (another transaction of the
// same check: the same employee in the same posting), or is blank. False with the error set when it
// could not be registered; when another check had the number, after the message "Duplicate Check
// Number".
bool registerPaidCheck(long journal);

}  // namespace suite
