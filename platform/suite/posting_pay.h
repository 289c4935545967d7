// The posting control's gross-to-net of one timesheet entry (a stand-in of the suite's own): it reads
// the employee (PRE), the company record, the withholding tables and their lines, the states,
// localities and deduction definitions, and the employee's transactions of the year for the wage
// limits; it writes nothing. The caller writes the transaction from the result.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rt/decimal.h"

namespace suite::pay {

struct PayLine {
  int recordType = 1;  // 1 hourly, 2 hand-check distribution, 3/4 other pay, 5 one-time deduction, 6 salary
  rt::Decimal regHours, ovtHours, premiumHours, amount;
  double regRate = 0, ovtRate = 0, premiumRate = 0;  // 0: the employee's rate
  bool nonTaxable = false;
  std::uint16_t dedNumber = 0;
};
struct HandDeduction {
  std::uint16_t dedNumber = 0;
  rt::Decimal amount;
};
// The taxes and deductions a hand check was written with (the posting takes them as they are).
struct HandFigures {
  rt::Decimal federal, state, local, ss, mc, sdi;
  std::vector<HandDeduction> deductions;
};
struct EntryInput {
  std::uint16_t employee = 0;
  long checkDate = 0;  // a day count; its year is the year of the limits
  std::string lineState;  // the lines' state when the employee has no withholding state
  std::vector<PayLine> lines;
  bool handCheck = false;
  HandFigures hand;
};

struct PayLineOut {
  double regRate = 0, ovtRate = 0, premiumRate = 0;
  rt::Decimal reg, ovt, premium, amount;
};
struct PayDeduction {
  std::uint16_t number = 0;
  rt::Decimal amount, match;
  bool accrual = false;
};
struct PayResult {
  rt::Decimal regHours, ovtHours, premiumHours, regEarnings, ovtEarnings, premiumEarnings, otherPay, nonTaxPay;
  rt::Decimal gross, federal, ss, mc, state, local, sdi, totalDeductions, net;
  rt::Decimal fedWages, ssWages, mcWages, stateWages, localWages;
  std::string taxState, localAccount;
  std::vector<PayLineOut> lines;  // one per input line, in order
  std::vector<PayDeduction> deductions;
};

// False when the employee does not exist.
bool computeEntry(const EntryInput& in, PayResult& out);

}  // namespace suite::pay
