// What the posting control keeps of a check's insurance programs (posting_programs.h).
#include "platform/suite/posting_programs.h"

#include <algorithm>

#include "platform/data/tables.h"
#include "platform/gross/programs.h"
#include "platform/gross/setup_once.h"
#include "platform/rt/strings.h"

namespace suite {
namespace {

// The transaction's program rows, as stored.
std::vector<PRTRPROG_Record> ppgRowsOf(std::int32_t trans) {
  std::vector<PRTRPROG_Record> rows;
  db::clear(PRTP.file());
  PRTP.TransID = trans;
  if (db::set(PRTP.KEYTRANSID, PRTP.KEYTRANSID))
    while (db::next(PRTP.file()) && PRTP.TransID == trans) rows.push_back(PRTP.record());
  return rows;
}

// The check's program rows: those given, else the check's in PRTR read into `read`.
const std::vector<PRTRPROG_Record>& ppgRowsOr(const std::vector<PRTRPROG_Record>* given, std::vector<PRTRPROG_Record>& read) {
  if (given) return *given;
  read = ppgRowsOf(PRTR.TransID);
  return read;
}

}  // namespace

bool postProgramsOfCheck(const pay::PayResult& r, std::vector<PRTRPROG_Record>* written) {
  for (const pay::PayResult::Program& p : r.programs) {
    if (p.wages.isZero() && p.employerWages.isZero() && p.employee.isZero() && p.employer.isZero()) continue;
    db::clear(PRTP.file());
    if (!db::primeAutoNumber(PRTP.KEYRECORDID)) return false;
    PRTP.TransID = PRTR.TransID;
    PRTP.EmployeeID = PRTR.EmployeeID;
    PRTP.StateID = p.state;
    PRTP.Code = p.code;
    PRTP.Wages = p.wages;
    PRTP.EmployerWages = p.employerWages;
    PRTP.Employee = p.employee;
    PRTP.Employer = p.employer;
    if (!db::add(PRTP.file())) return false;
    if (written) written->push_back(PRTP.record());
  }
  return true;
}

bool reverseProgramsOfCheck(std::int32_t from, std::int32_t to) {
  for (PRTRPROG_Record row : ppgRowsOf(from)) {
    db::clear(PRTP.file());
    if (!db::primeAutoNumber(PRTP.KEYRECORDID)) return false;
    const auto id = PRTP.RecordID;
    PRTP.record() = row;
    PRTP.RecordID = id;
    PRTP.TransID = to;
    PRTP.Wages = -row.Wages.value();
    PRTP.EmployerWages = -row.EmployerWages.value();
    PRTP.Employee = -row.Employee.value();
    PRTP.Employer = -row.Employer.value();
    if (!db::add(PRTP.file())) return false;
  }
  return true;
}

bool postProgramsOfYear(int sign, std::uint16_t year, int quarter, const std::vector<PRTRPROG_Record>* rows) {
  const rt::Decimal s(sign);
  const std::uint16_t employee = PRTR.EmployeeID;
  std::vector<PRTRPROG_Record> read;
  for (const PRTRPROG_Record& row : ppgRowsOr(rows, read)) {
    db::clear(PRPG.file());
    PRPG.EmployeeID = employee;
    PRPG.StateID = row.StateID.clip();
    PRPG.EarningsYear = year;
    PRPG.Code = row.Code.clip();
    const bool found = db::get(PRPG.KEYEMPLOYEESTATEYEAR);
    if (!found) {
      db::clear(PRPG.file());
      PRPG.EmployeeID = employee;
      PRPG.StateID = row.StateID.clip();
      PRPG.EarningsYear = year;
      PRPG.Code = row.Code.clip();
    }
    const rt::Decimal wages = row.Wages.value() * s, mine = row.Employee.value() * s, theirs = row.Employer.value() * s;
    switch (quarter) {
      case 1:
        PRPG.Q1Wages = PRPG.Q1Wages.value() + wages;
        PRPG.Q1Employee = PRPG.Q1Employee.value() + mine;
        PRPG.Q1Employer = PRPG.Q1Employer.value() + theirs;
        break;
      case 2:
        PRPG.Q2Wages = PRPG.Q2Wages.value() + wages;
        PRPG.Q2Employee = PRPG.Q2Employee.value() + mine;
        PRPG.Q2Employer = PRPG.Q2Employer.value() + theirs;
        break;
      case 3:
        PRPG.Q3Wages = PRPG.Q3Wages.value() + wages;
        PRPG.Q3Employee = PRPG.Q3Employee.value() + mine;
        PRPG.Q3Employer = PRPG.Q3Employer.value() + theirs;
        break;
      default:
        PRPG.Q4Wages = PRPG.Q4Wages.value() + wages;
        PRPG.Q4Employee = PRPG.Q4Employee.value() + mine;
        PRPG.Q4Employer = PRPG.Q4Employer.value() + theirs;
        break;
    }
    PRPG.YTDWages = PRPG.YTDWages.value() + wages;
    PRPG.YTDEmployee = PRPG.YTDEmployee.value() + mine;
    PRPG.YTDEmployer = PRPG.YTDEmployer.value() + theirs;
    if (!(found ? db::put(PRPG.file()) : db::add(PRPG.file()))) return false;
  }
  return true;
}

std::map<std::string, ProgramState> programStatesOfCheck(const std::vector<PRTRPROG_Record>* rows) {
  std::map<std::string, ProgramState> out;
  std::vector<PRTRPROG_Record> read;
  // the rows follow the programs' order in each state: a state's first row is its first program's
  for (const PRTRPROG_Record& row : ppgRowsOr(rows, read)) {
    const bool first = !out.count(row.StateID.clip());
    ProgramState& s = out[row.StateID.clip()];
    s.employee += row.Employee.value();
    s.employer += row.Employer.value();
    if (first) s.wages = row.Wages.value();
  }
  return out;
}

std::vector<ProgramShare> programSharesOfCheck(bool employer, bool expense, const std::vector<PRTRPROG_Record>* rows) {
  std::vector<ProgramShare> out;
  const PRSTATE_Record keepState = PRS.record();
  const long day = long(PRTR.CheckDate) ? long(PRTR.CheckDate) : long(PRTR.PeriodEndDate);
  std::vector<PRTRPROG_Record> read;
  for (const PRTRPROG_Record& row : ppgRowsOr(rows, read)) {
    const rt::Decimal amount = employer ? row.Employer.value() : row.Employee.value();
    if (amount.isZero()) continue;
    const std::string state = row.StateID.clip(), code = row.Code.clip();
    PRSTPROG_Record program{};
    const bool kept = pay::programEditionOn(state, code, day, program);
    std::string account;
    if (expense) {
      if (!kept || program.ExpenseAccount.clip().empty()) continue;
      account = program.ExpenseAccount.clip();
    } else {
      account = kept ? program.LiabilityAccount.clip() : std::string();
      if (account.empty()) {
        db::clear(PRS.file());
        PRS.StateID = state;
        if (pay::getStateRow()) account = PRS.SDIAccount.clip();
      }
    }
    out.push_back({code, account, amount});
  }
  PRS.record() = keepState;
  return out;
}

}  // namespace suite
