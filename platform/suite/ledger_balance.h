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

// The balance of `account` at the end of the last fiscal period (the highest period number): that of
// its row of the latest period that has one (periods made since its last line have none yet); zero
// when the account has no row.
rt::Decimal LedgerBalance(const std::string& account);

}  // namespace suite
