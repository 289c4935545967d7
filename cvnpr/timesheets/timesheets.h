// Timesheet entry: an employee's timesheet of a batch and the small windows around it.
//
//   UpdatePRTimHd      the timesheet form (GLOBALREQUEST 1 insert, 2 change, 6 view; the batch in the
//                      PRBATCH buffer, the header in PRTIMHD for a change); the hand-back for the batch
//                      window is left in DECIMALVARIABLE (0 nothing, 0.5 another new timesheet, an
//                      employee number: open that employee's timesheet of this batch)
//   UpdatePRTimHdJob   the job timesheet (GLOBALREQUEST 1, 2, 3, 6; the batch in PRBATCH, the job
//                      timesheet in PRTIMHDJ)
//   DistributeSalary   confirms or changes the salary to spread (SalaryAmount, DistributeSalaryOK)
//   SetPayPeriod       asks the pay period end date (PERIODENDDATE, by EntryAction)
//   TestBox            shows the weekly grid's layout over the calling thread's grid
//
// The values below are one per process, shared with the line editors the form opens.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "platform/rt/decimal.h"

void UpdatePRTimHd();
void UpdatePRTimHdJob();
void DistributeSalary();
void SetPayPeriod();
void TestBox();

namespace cvnpr {

// 0 regular hours only, 1 overtime allowed, 2 premium time allowed.
inline std::atomic<int> ALLOWOVERTIME{0};
// 1: after a line is saved its editor opens again for the next one.
inline std::atomic<int> RepeatInsert{0};
// 1: the form recomputes its totals at its next event (set by the line editors).
inline std::atomic<int> RecalcTotals{0};
// The pay period end new timesheets take (a day count).
inline std::atomic<long> PERIODENDDATE{0};
// The timesheet form's current height, by which the line editors size their windows.
inline std::atomic<long> FormHeight{0};
// 'I' insert, 'C' change: what SetPayPeriod and the grid row editors are asked to do.
inline std::atomic<char> EntryAction{' '};
// The certified rate source for the line editors: 'C' craft codes, 'J' job wage table; blank until a
// timesheet form has opened in the process (it copies the company's choice).
inline std::atomic<char> CertifiedRateSource{' '};
// The company's choice read afresh from its record: 'C' when it takes certified rates from the craft
// codes (PRCERT), otherwise 'J'.
char CompanyCertifiedRateSource();

// The company's vacation and sick-pay accounts and cost codes, copied when a timesheet form opens, by
// which the line editors check vacation and sick charges.
struct LineEditorCompanyValues {
  std::string vacationAccount, sickAccount, vacationCostCode, sickCostCode;
};
LineEditorCompanyValues CompanyValuesForLineEditors();
void SetCompanyValuesForLineEditors(const LineEditorCompanyValues& v);

// The "Timesheet Totals" of the open timesheet (two places each).
struct TimesheetGrandTotals {
  rt::Decimal regHours, ovtHours, premiumHours, nonTax, deductions, grossPay;
};
TimesheetGrandTotals GrandTotals();
void SetGrandTotals(const TimesheetGrandTotals& t);

// The salary distribution values shared with DistributeSalary.
struct SalaryDistribution {
  rt::Decimal amount;        // salary of one pay period, as the user leaves it
  rt::Decimal enteredHours;  // shown only
  std::string prompt;        // "Weekly Salary:" ...
  bool ok = false;           // "Distribute" was pressed
};
SalaryDistribution& SalaryToDistribute();

// The demo company's batch of this pay period with timesheets of its first active hourly and salaried
// employees (only when the company has no batch yet). False with the runtime's error on a failed write.
bool FillDemoTimesheets();
// The description of the demo company's batch of this week's time.
extern const char* const kDemoTsBatchDescription;
// The demo company's jobs, cost codes, job wage rates and equipment (only what is missing). False with
// the runtime's error on a failed write.
bool FillDemoLineData();

}  // namespace cvnpr
