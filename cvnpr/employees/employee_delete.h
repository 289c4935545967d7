// Deleting an employee, and finding the rows of an employee who is gone.
//
// An employee is deleted whole or not at all: his row, the rows the data module's relations take along
// with it (platform/data/employee_rules.h: deductions and accruals, states with their certificates and
// programs' exemptions, localities, dependents, history, deposit accounts, documents, notes, Form W-4),
// his piece rates and his attachments' rows (IMAGES of type "PREmp" and his "Employee" photograph) go in
// one transaction; their stored copies are removed once it is stored. His yearly figures and posted pay
// stay: the employee list refuses a delete while this year's wages or posted transactions exist, and the
// delete asks again inside its transaction, refusing also while he has unposted timesheet lines.
#pragma once

#include <string>
#include <vector>

namespace db {
class File;
}

namespace cvnpr {

// A table whose rows are an employee's and go with him: its rows are read by `key`, whose first
// component is the employee's number (`field`; for attachments the key's second, after `type`; his
// piece rates, JCPiece, are read whole by their row number).
struct EmployeeRowTable {
  db::File* file;
  const char* key;
  const char* field;
  const char* type;   // IMAGES: the attachments' type; else null
};
// The calling thread's buffers of those tables.
std::vector<EmployeeRowTable> EmployeeRowTables();

// Deletes the employee in PRE (the row last read) with everything above, in one transaction that must
// open within 5 seconds. False when nothing was deleted (told to the clerk: the transaction could not
// open, a row could not be deleted, the commit failed).
bool DeleteEmployeeWhole();

// The rows of the tables above whose employee row is gone, one finding per table and employee
// ("PREmpD: 2 rows of employee 12, whose employee row is gone"), on the current database. False with
// the runtime's error set when a table cannot be read.
bool FindRowsOfEmployeesGone(std::vector<std::string>& findings);

}  // namespace cvnpr
