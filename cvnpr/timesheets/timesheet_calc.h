// The arithmetic and record work of the timesheet form, apart from its window: totals, salary
// proration, the standard-deduction estimate, the job timesheet header rebuild and the day headings.
// Everything works on the calling thread's buffers (PRTH holds the timesheet).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rt/decimal.h"
#include "platform/gross/entry.h"

namespace cvnpr {

class TimesheetGrid;

// The grand totals and, for a grid, its per-day column totals (days 1..14; the weekly grid uses 7).
struct TimesheetTotals {
  rt::Decimal regHours, ovtHours, premiumHours, grossPay, nonTax, deductions;
  rt::Decimal dayReg[14], dayOvt[14], dayPremium[14];
  bool complete = true;   // false when the lines could not all be read (the error is set): the totals are short
};

// Sums the lines of timesheet `timesheetID` by kind; lines held by `grid` are counted through its rows
// instead (hours x the row's rates), so nothing is counted twice.
TimesheetTotals SumTimesheetLines(unsigned long timesheetID, const TimesheetGrid* grid);
// The same over the lines of job timesheet `jobTimesheetID` not yet attached to an employee's timesheet.
TimesheetTotals SumUnattachedJobLines(unsigned long jobTimesheetID);

// The union fringes posting figures for pay lines of an employee, by the posting's own fringe
// computation (suite::pay::computeFringes): per line (out.lines[i].taxableFr) and for the check
// (out.txFringes, the taxable employer fringes posting adds to the gross). The employee, wage table
// and fringe tables must be open. False when the employee is gone or the setup lacks a wage table or
// fringe. Leaves the PRE and PRTD buffers as they were.
bool TimesheetFringeFigures(const suite::pay::EntryInput& in, suite::pay::PayResult& out);

// The union's taxable employer fringes that posting adds to the gross of the timesheet in PRTH,
// figured by the posting's own fringe computation over the lines as the form holds them: the file's
// lines, and those held by `grid` as its rows (one line per row and day, as the write-back stores
// them). 0 when the employee is gone or the setup lacks a wage table or fringe (posting then refuses
// and says which). Leaves the PRE and PRTD buffers as they were.
rt::Decimal TimesheetTaxableFringes(unsigned long timesheetID, const TimesheetGrid* grid);

// The salary of one pay period, two places. False (out untouched) when the employee has no pay
// periods: a salary cannot be spread over zero periods.
bool SalaryPerPeriod(const rt::Decimal& yearlySalary, const rt::Decimal& payPeriods, rt::Decimal& out);
// "Weekly Salary:", "Bi-Weekly Salary:", "Semi-Monthly Salary:", "Monthly Salary:", "Salary per Period:".
std::string SalaryPrompt(const rt::Decimal& payPeriods);

// Spreads `salary` over the lines of kind `recordType` of the timesheet: one rate for every hour, each
// part's earnings rounded to cents with the last part taking what remains, so the lines' amounts sum
// exactly to the salary. With no hours, a single line takes the whole salary.
enum class ProrateResult { Done, NoHours, NoLines };
ProrateResult ProrateTimesheetLines(unsigned long timesheetID, int recordType, const rt::Decimal& salary);

// The employee's standard deductions as the OK check estimates them from the totals. A deduction
// whose definition is missing counts nothing. A percent of the net (a direct deposit) is a percent of
// what the pay leaves after the timesheet's deductions and the other standard deductions (gross plus
// non-taxable pay less both), never more than all of it.
double EstimateStandardDeductions(std::uint16_t employeeID, const TimesheetTotals& t);

// Earnings of hours at a rate, rounded half away from zero to cents (negative hours mirror positive).
rt::Decimal HoursEarnings(const rt::Decimal& hours, double rate);

// A note's text broken for a message box: from the 50th character on, a blank becomes a line break
// and the next break is looked for 50 characters further.
std::string WrapNoteText(std::string_view note);
// Shows every important note of the employee ("Important Employee Note").
void ShowImportantNotes(std::uint16_t employeeID);

// "Sun" .. "Sat".
const char* WeekdayName(long date);
// "3/7" for 7 March.
std::string MonthDayText(long date);

// Links the timesheet's job lines to the job timesheet header of their batch and job (created when
// missing, with a number from the register of numbers, never one another window holds or one given
// out before) and deletes every job timesheet header left without lines. Failures are shown and the
// work goes on; answers false when any write failed, so a caller inside a transaction can roll back.
class JobHeaderRebuild {
 public:
  bool Run();
};

}  // namespace cvnpr
