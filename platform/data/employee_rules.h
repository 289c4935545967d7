// The employee's relations in the data module: deleting an employee row takes its deductions, states,
// localities, dependents, history, direct-deposit accounts, documents and notes along (every level is
// checked before anything is written). Attachments (IMAGES of type "PREmp" and the "Employee" photo)
// are not declared here: their stored copies must go with them, which the employee form's delete does
// (cvnpr/employees/employee_delete.h: the rows in its transaction, the copies once it is stored).
#pragma once

namespace data {

// A new PREMPD row is primed with the next priority of the table.
// Declares the relations once per process (safe to call from every procedure that deletes employees).
void EnsureEmployeeRules();

}  // namespace data
