// What the posting control keeps of a check's insurance programs (platform/gross/programs.h): a row a
// program a check (PRTRPROG), the employee's year of each program by quarter (PRPRIORPROG), and the
// ledger's accounts of each program's shares. Run inside the posting's transaction; the transaction in
// PRTR is the check.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/tables/programs.h"
#include "platform/gross/entry.h"
#include "platform/rt/decimal.h"

namespace suite {

// The check's programs (r.programs) as rows of the transaction in PRTR; each row as its add left the
// buffer into `written`, when given.
bool postProgramsOfCheck(const pay::PayResult& r, std::vector<PRTRPROG_Record>* written = nullptr);

// The rows of transaction `from` copied, negated, under its reversal `to`.
bool reverseProgramsOfCheck(std::int32_t from, std::int32_t to);

// The programs of the transaction in PRTR joined to (`sign` 1) or taken from (-1) the employee's year
// `year` in quarter `quarter`. The transaction's rows are read, unless `rows` gives them as read.
bool postProgramsOfYear(int sign, std::uint16_t year, int quarter, const std::vector<PRTRPROG_Record>* rows = nullptr);

// The ledger's part of each program of the transaction in PRTR: its code, the account its share goes
// to and the share. With `employer` false the employee's shares, each to its program's liability
// account, else its state's disability account (PRS:SDIAccount), else blank (the company's
// missing-accounts account); with `employer` true the employer's shares, to the same accounts
// (`expense` false) or, for a program naming an expense account of its own, to that (`expense` true:
// the others are borne by the check's lines). The program's row is its latest edition not after the
// check's date (pay::programEditionOn: the rows the check was figured by, in a posting). Shares of 0 are
// left out. The transaction's rows are read, unless `rows` gives them as the posting just wrote them.
// Each state's programs of the transaction in PRTR: what its employee and employer paid and the wages of
// its first program (the state's disability wages); read, unless `rows` gives them as read.
struct ProgramState {
  rt::Decimal employee, employer, wages;
};
std::map<std::string, ProgramState> programStatesOfCheck(const std::vector<PRTRPROG_Record>* rows = nullptr);

struct ProgramShare {
  std::string code, account;
  rt::Decimal amount;
};
std::vector<ProgramShare> programSharesOfCheck(bool employer, bool expense = false,
                                              const std::vector<PRTRPROG_Record>* rows = nullptr);

}  // namespace suite
