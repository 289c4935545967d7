// The save of the employee form (OK): its checks and questions, the change history, the push of
// changed defaults into the employee's unposted timesheet lines, and the writes, all of which go
// together in one transaction with the employee row.
//
// The save asks every question first and writes nothing until the clerk has answered them all; then
// the employee's state row, the photograph row, the user-defined prompts, the contact entry, the
// direct-deposit deductions switched off, the history row, the timesheet lines and the employee row
// are written in one transaction. When any of them fails, all of it is rolled back, the reason is
// shown, and the form stays open with the clerk's entries as they were before OK.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/tables/employee.h"
#include "platform/data/tables/employee_children.h"
#include "platform/rt/decimal.h"

namespace cvnpr {

// ---- values at opening -------------------------------------------------------------------------------
// The employee row and the employee's deduction rows (PRED:KEYEMPLOYEEID order) as they stood when the
// form opened for a change, whole, so that a value left alone never reads as changed.
struct EmployeeOpeningImage {
  bool taken = false;
  PREMP_Record employee{};
  std::vector<PREMPD_Record> deductions;
};
// Takes the image of the employee in PRE and its deduction rows (PRED is left changed).
void TakeEmployeeOpeningImage(EmployeeOpeningImage& image);
// The employee's deduction rows in PRED:KEYEMPLOYEEID order (PRED is left changed).
std::vector<PREMPD_Record> ReadEmployeeDeductions(std::uint16_t employee);

// ---- change history ------------------------------------------------------------------------------
// One history row before it is written: PREMPHST's fields of an "Auto" row.
struct EmployeeHistoryText {
  std::uint16_t employee = 0;
  long date = 0;
  std::string type = "Auto", description, memo;
  rt::Decimal newWage;
};
// The lines for the employee fields that differ between the image and `now`, in the history's order.
// `rateWording`: every changed rate is worded "changed from ... to ...", also from or to 0.
std::vector<std::string> EmployeeChangeLines(const PREMP_Record& before, const PREMP_Record& now, bool rateWording);
// The history row of a change: the employee's changed fields, then the deductions added, changed and
// removed since opening (`deductionsNow` as they will be stored). False when nothing is to be noted.
bool BuildEmployeeChangeHistory(const EmployeeOpeningImage& before, const PREMP_Record& now,
                                const std::vector<PREMPD_Record>& deductionsNow, bool rateWording,
                                EmployeeHistoryText& row);
// The history row of a new employee: a summary of the settings given.
EmployeeHistoryText BuildNewEmployeeHistory(const PREMP_Record& now, const std::vector<PREMPD_Record>& deductions);
// Adds the row to PREMPHST (with USERID); false with the runtime's error set.
bool WriteEmployeeHistory(const EmployeeHistoryText& row);
// Adds `line` below the memo (the memo's trailing blanks dropped, CR LF, the line), 1000 characters at most.
void AddHistoryLine(std::string& memo, const std::string& line);

// ---- unposted timesheets ---------------------------------------------------------------------------
// Whether any default that timesheet lines copy from the employee differs from its value at opening.
bool TimesheetDefaultsChanged(const PREMP_Record& before, const PREMP_Record& now);
// Whether the employee has timesheet lines (all lines in PRTIMDET are unposted).
bool EmployeeHasTimesheetLines(std::uint16_t employee);
// Brings the employee's timesheet lines in line with the changed defaults of `now` and, for a salaried
// employee whose salary changed, spreads one period's salary over the salary lines. False at the first
// write that failed, with `failure` holding the runtime's error text and what was being written.
bool ApplyEmployeeChangesToTimesheets(const PREMP_Record& before, const PREMP_Record& now, std::string& failure);

// ---- the state's withholding table ------------------------------------------------------------------
// The state's withholding table for a marital status ("Single", "Married", "Head of Household"; the
// federal Step 2 schedule's " Step 2" is the status's too), of the state's tables in their key order:
// the one named the status; else the first whose name holds the status as words and no other status
// ("Married Filing Jointly", "Missouri Married"; not "Single or Married Spouse Works"); else the first
// holding it. Those are found by name. Else (a table renamed) the one table no other status takes by
// name; else the first of those beginning with the status's letter; else the first of them (or the
// state's first table): a guess, which the clerk is told of (StatusTableWarning). 0 when the state has
// no table.
struct StatusTableChoice {
  enum How : std::uint8_t { kNamed, kLeftOver, kGuessed };
  std::uint16_t table = 0;
  How how = kGuessed;
  bool byStatus = false;   // the state names a table for this status or another: it keeps one per status
};
StatusTableChoice StateTableOfStatus(const std::string& state, const std::string& status);
std::uint16_t StateTableForMarital(const std::string& state, const std::string& marital);
// What the clerk is told of a table not found by name where the state keeps one per status: "No
// withholding table of Missouri is named for the marital status (Married): the row takes the Joint
// table, the one no other status is named for. Check it, or pick his table." Blank when found by name
// (or the state keeps no table per status).
std::string StatusTableWarning(const std::string& state, const std::string& status, const StatusTableChoice& choice);

// ---- the save ------------------------------------------------------------------------------------
struct EmployeeSavePlan;   // what the checks and questions decided
// What the save needs of the form.
struct EmployeeSaveForm {
  int request = 0;                      // fw::InsertRecord, fw::ChangeRecord
  const EmployeeOpeningImage* opening = nullptr;   // change requests
  std::uint8_t photoPending = 0;
  std::string photoFile;
  std::uint8_t locFica = 0, ficaBoth = 0;
  std::string ethnicText;               // the "Ethnicity" list's text
  bool entryWizard = false;
  // Kept from one press of OK to the next: the state a new employee was given when asked (its state
  // row is added with the employee).
  std::string acceptedState;
  std::shared_ptr<EmployeeSavePlan> plan;   // from PrepareEmployeeSave to WriteEmployeeSave
  std::function<void(const char* use)> focus;          // moves the focus to a control (stops the OK pass)
  std::function<void(int step)> wizardBack;            // wizard step := step, then Back pressed
  std::function<bool(std::string& failure)> writeUserDefined;   // the prompts' USERDEF row
  std::function<bool()> checkFormW4;                   // the Form W-4 entries: false refuses (message shown)
  std::function<bool(std::string& failure)> writeFormW4;   // the employee's PREMPW4 row
  std::function<bool()> storeEmployee;                 // the framework's insert or change of PREMP
};
// The checks and questions of OK, in their order, before the framework's pass over the fields; they
// write nothing. False when the save stops (the message shown, the focus moved where it says).
bool PrepareEmployeeSave(EmployeeSaveForm& form);
// After the pass: every write of the save with the employee row (storeEmployee) in one transaction.
// True when all of it was committed; false when anything failed (the reason shown, nothing written,
// PRE still holding the clerk's entries).
bool WriteEmployeeSave(EmployeeSaveForm& form);

// ---- the numbers a new employee did not keep ---------------------------------------------------------
// The rows the employee form's tabs made under numbers a new employee carried before the one it was
// saved under: under each of `numbers` that no employee row holds, its deductions, states,
// localities, dependents, history, direct-deposit accounts, documents, notes, yearly figures and
// attachments (their stored copies once the removal is stored) go, in one transaction. A number an
// employee row holds is left alone. False, with a message, when they could not be removed (nothing is
// removed then).
bool RemoveUnaddedEmployeeRows(const std::vector<std::uint16_t>& numbers);

}  // namespace cvnpr
