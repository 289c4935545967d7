// Rows a posting reads again and again, read once. While a SetupReadOnce lives on the calling thread
// (a posting of entries, in its one transaction, which writes none of them), the company record
// (SYSTEMS), each state's row (PRSTATE), the deductions' definitions (PRDED), the year's federal
// figures (PRFEDYEAR: rates.cpp) and the tax tables (PRTAXTBL, PRTAXITM: brackets.cpp) are
// read from the store the first time and copied into their buffers after: the posting's checks use the setup it found when it began. While an
// EmployeeReadOnce lives (an entry's checks and figures, before the posting writes the employee), the
// employee's record (PREMP) is read once in the same way, and his rows of the states and of the
// localities (PREMPS, PREMPL) in one walk each, with only the fields the checks and figures read. Under a
// SetupReadOnce a locality's row (PRLOCAL) is read with its lines (PRTAXITM of its LocalID) the first
// time either is asked, and both are kept: a change a clerk saves to a locality meanwhile is seen by
// the posting neither in part nor for some checks only. Without a scope each read goes to the store.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/tables.h"
#include "platform/gross/brackets.h"

namespace suite::pay {

// The company record into SYS: true when the company has one; otherwise SYS is cleared.
bool readCompanyRecord();
// The state row whose StateID the PRS buffer holds (as db::get(PRS.KEYSTATEID)).
bool getStateRow();
// The employee row whose EmployeeID the PRE buffer holds (as db::get(PRE.KEYEMPLOYEEID)).
bool getEmployeeRow();
// The row of an employee read ahead with others of his batch (a posting reads its batch's employees
// in a walk), with its place, or none: the next getEmployeeRow for that employee in an EmployeeReadOnce
// takes it instead of reading it. Only under a SetupReadOnce (a posting, which writes no employee's row
// before his first entry); it is taken once, and handing another (or none), the end of the entry's
// EmployeeReadOnce or of the SetupReadOnce drops it. A row read with employeeFieldsRead() alone comes
// with no place (RowPlace{}): held so, a put of it is refused.
void handEmployeeRow(const PREMP_Record* row, const db::RowPlace& place);
// The fields of the employee's row that an entry's checks and figures read (a unit reading another
// field of PRE adds it here: GrossReadOnce tests that each field the units and the posting name is),
// for a read of his row with these alone.
const std::vector<std::string>& employeeFieldsRead();
// The deduction definition whose DedNumber the PRD buffer holds (as db::get(PRD.KEYDEDNUMBER)).
bool getDeductionRow();
// The employee's row of a state whose EmployeeID and StateID the PRES buffer holds (as
// db::get(PRES.KEYEMPLOYEESTATE)), and of a locality, whose EmployeeID and LocalityID the PREL buffer
// holds (as db::get(PREL.KEYEMPLOYEELOCALITY)). While an EmployeeReadOnce lives, every row of the
// employee is read the first time one is asked, with the fields below alone (a unit reading another
// field of these rows in an entry's checks or figures adds it here: GrossReadOnce tests that each field
// the units name is), the others cleared; a row so read is held for no write (a put is refused).
bool getEmployeeStateRow();
bool getEmployeeLocalityRow();
// Every state row of the employee, with the fields below alone (the PRES buffer as it was).
std::vector<PREMPS_Record> employeeStateRows(std::uint16_t employee);
const std::vector<std::string>& employeeStateFieldsRead();
const std::vector<std::string>& employeeLocalityFieldsRead();
// The locality whose LocalID the PRLO buffer holds (as db::get(PRLO.KEYLOCALID)).
bool getLocalityRow();
// The lines of locality `local` as kept with its row under a SetupReadOnce (the row found); null
// otherwise (the caller reads them).
const std::vector<TaxBracket>* keptLocalityLines(const std::string& local);
// The number of the SetupReadOnce living on the thread (0: none). A unit that keeps setup rows of its
// own for a posting (the tax tables' lines) keeps them under this number and reads afresh under another.
std::uint64_t setupReadOnceScope();
// The number of the EmployeeReadOnce living on the thread (0: none), for a unit keeping an entry's
// rows of its own (the employee's checks of the year).
std::uint64_t employeeReadOnceScope();

class SetupReadOnce {
 public:
  SetupReadOnce();
  ~SetupReadOnce();
  SetupReadOnce(const SetupReadOnce&) = delete;
  SetupReadOnce& operator=(const SetupReadOnce&) = delete;

 private:
  bool outer_;  // the thread had no scope before: this one ends it
};

class EmployeeReadOnce {
 public:
  EmployeeReadOnce();
  ~EmployeeReadOnce();
  EmployeeReadOnce(const EmployeeReadOnce&) = delete;
  EmployeeReadOnce& operator=(const EmployeeReadOnce&) = delete;

 private:
  bool outer_;
};

}  // namespace suite::pay
