// The ledger's account balances (GLBAL), kept in step with the ledger lines the posting control
// writes: a row per account and fiscal period holds the account's balance at the end of the period.
#pragma once

#include <string>

#include "platform/rt/decimal.h"

namespace suite {

// Adds a ledger line of `account` dated `date` (a day count) to the balances of the period the date
// falls in and of every later period; a period without a row for the account gets one carrying the
// balance of the period before it. Nothing for a blank account, a zero amount or a date after the
// last period. False when a row could not be written.
bool AddToLedgerBalance(const std::string& account, long date, const rt::Decimal& amount);

// While one lives on the calling thread (a posting, in its one transaction), AddToLedgerBalance
// moves the balances in memory and write() writes each row moved once, as the lines would have left
// it one by one: its balance as found plus what the lines add to its period, a row made for the
// account from the balance of the row before it, the rows made in the order the lines would make
// them. The posting calls write() before it commits; what is not written when it ends is dropped.
// LedgerBalance reads the store meanwhile.
class LedgerBalancesOnce {
 public:
  LedgerBalancesOnce();
  ~LedgerBalancesOnce();
  LedgerBalancesOnce(const LedgerBalancesOnce&) = delete;
  LedgerBalancesOnce& operator=(const LedgerBalancesOnce&) = delete;
  // False when a row could not be read or written (the error set).
  bool write();

 private:
  bool outer_;
};

// The balance of `account` at the end of the last fiscal period (the highest period number): that of
// its row of the latest period that has one (periods made since its last line have none yet); zero
// when the account has no row.
rt::Decimal LedgerBalance(const std::string& account);

}  // namespace suite
