// The timesheets a void puts back, unposted, when its batch is posted.
//
// A void entry (PRTIMHD type "V", a check; type "S", one unpaid transaction) whose option asks for it
// ("O" the batch each voided transaction was posted from, PRTR:BatchID; "S" the batch in VoidBatch)
// re-creates each transaction it voided as an unposted entry of that batch, from what the posting
// kept of it: a paycheck's transactions of one batch become one timesheet ("T") whose lines are the
// transactions' detail lines (kind, date, hours, rates, amounts, job, cost code, account, equipment,
// the workers compensation, liability, state, locality, union and certified codes), with its one-time
// deductions; a hand check becomes a hand check ("H") again, with its number, date, taxes, lines and
// deductions. A transaction that kept no lines is not made again (it is counted). Posting the timesheet again pays the same gross. A batch that no longer exists is made
// again under its number; a transaction that names no batch goes back to the void's own batch. A
// batch that holds a timesheet or hand check of the employee already refuses it: the posting stops
// and nothing is written (the message says which). The re-created entries are not posted by the
// posting that made them, even when their batch is among the tagged ones.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/tables/payroll_activity.h"

namespace suite {

// A timesheet a void put back.
struct ReturnedTimesheet {
  long batch = 0;                 // the batch it went to
  std::uint16_t employee = 0;
  std::uint32_t timesheet = 0;    // its number
  std::string type;               // "T" timesheet, "H" hand check
  bool batchMade = false;         // the batch had been removed and was made again for it
  bool noOriginal = false;        // the voided transaction named no batch: it went to the void's batch
};

struct VoidReturns {
  long asked = 0;                          // void entries whose option puts timesheets back
  long empty = 0;                          // timesheets not put back: their transactions kept no lines
  std::vector<ReturnedTimesheet> made;
};

// What the last posting of the payroll batches on this thread put back (empty unless it posted).
const VoidReturns& postingVoidReturns();

// Used by the posting control, inside its transaction.
void postingForgetReturns();
// Puts back the transactions `voided` (their ids; the void entry `entry` voided them just now). False
// when a write failed, or a batch refused them (postingReturnRefusal() then says why).
bool postingReturnTimesheets(const PRTIMHD_Record& entry, const std::vector<long>& voided);
// Whether the entry numbered `timesheet` was put back by this posting (it is not posted with it).
bool postingReturnedNow(std::uint32_t timesheet);
// Why a batch refused the timesheets (blank: none did).
std::string& postingReturnRefusal();

}  // namespace suite
