// The exports of subsystem 10: the timesheet CSV export, the payroll service transfer and the forms
// program exchange. The window procedures are the exported ones; the functions below them are what
// the windows run, callable without a window (tests, the smoke run).
//
//   ExportTimesheets   "Payroll Timesheet Export": the batch in the PRBATCH buffer as a CSV file
//   ExportPaychex      "Export Timesheets for transfer to Paychex": the tagged batches (TAGQUE) as the
//                      payroll service's four fixed-width files
//   BrowseAatrix       "Payroll Forms": the saved form runs of the forms program; Print writes the
//                      exchange files (ExportAatrixData) and opens them
//   UpdateAatrix       the form of one run (GLOBALREQUEST 1, 2, 3 or 6; the row in PRLIM)
//   SetupAatrix        "Aatrix Program Interface": the forms program's folders in "Corvane.ini"
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rt/decimal.h"
#include "platform/rt/fixed_width.h"

void ExportTimesheets();
void ExportPaychex();
void BrowseAatrix();
void UpdateAatrix();
void SetupAatrix();

namespace cvnpr {

// ---- the timesheet CSV export ----------------------------------------------------------------------
// The header line of the file (31 names, 463 characters).
extern const std::string_view kTimesheetCsvHeader;
// A number as the file writes it: no grouping, "-" when negative, no trailing zeros, no point when
// whole (8, 7.5, 1234.56, 0).
std::string TimesheetCsvNumber(const rt::Decimal& value);
// The data line of the timesheet line in the PRTD buffer, its employee in the PRE buffer (a blank
// external id when the employee was not found).
std::string TimesheetCsvLine();

struct TimesheetCsvResult {
  bool written = false;   // the file is in place
  long lines = 0;         // data lines written
  long skipped = 0;       // hand checks and voids passed over
  std::string error;      // why the file was not written (shown to the user already when asked)
};
// Writes the timesheet lines of the batch to `file` (a Windows-style or native name) through the work
// file "Export.txt" of the data folder, with the header line first when `header`. The file is
// replaced whole or left as it was.
TimesheetCsvResult WriteTimesheetCsv(long batch, bool header, std::string_view file, bool showMessages);

// ---- the payroll service transfer ------------------------------------------------------------------
struct PayrollServiceSettings {
  std::string companyId;   // 4 characters as entered, blanks included
  std::string folder;      // the transfer folder
  std::string division, branch;
};
// The INI file and section of the window's settings, and their default folder.
inline constexpr const char* kPayrollServiceIni = "CVSetup.INI";
inline constexpr const char* kPayrollServiceSection = "Tessaly Corvane";
inline constexpr const char* kPayrollServiceDefaultFolder = "C:\\Rapid";
PayrollServiceSettings ReadPayrollServiceSettings();
void StorePayrollServiceSettings(const PayrollServiceSettings& s);

// The records, each laid out by rt::FixedRecord; the employee in PRE (and PRTD, PRED, PRDD as named).
// The employee's number as the payroll service knows it (6 characters).
std::string PayrollServiceEmployeeNumber();
struct PayrollServiceTime {
  rt::Decimal hours, rate, amount;
  std::string code;   // "E01", "E V", "DRI" ...
};
// The time entries of the line in PRTD (its earnings codes; none for an hourly line without hours).
std::vector<PayrollServiceTime> PayrollServiceTimeEntries();
rt::FixedRecord PayrollServiceTimeRecord(const PayrollServiceTime& t);                // 159
rt::FixedRecord PayrollServiceEmployeeRecord(const PayrollServiceSettings& s);        // 533
rt::FixedRecord PayrollServiceDeductionRecord(const PayrollServiceSettings& s);       // 93, PRED
rt::FixedRecord PayrollServiceDepositRecord(const PayrollServiceSettings& s);         // 67, PRDD

struct PayrollServiceResult {
  bool written = false;
  long timeRecords = 0, employees = 0, deductions = 0, deposits = 0;
  std::vector<std::string> problems;   // employees lacking what the service needs; nothing written then
  std::string error;                   // a folder or file that could not be written
  std::string timeFile;                // the time file's name ("<company ID>_TA.TXT")
};
// Writes the four files of the batches into the settings' folder as one set: all four new, or, when
// any step fails, all four as they were (older files back in place, no new file left). None is
// written when an employee lacks what the service needs.
PayrollServiceResult WritePayrollServiceFiles(const PayrollServiceSettings& s, const std::vector<long>& batches);
// For tests: asked before each step of the set's replacement ("write" a new file, "aside" an older
// one, "replace" the older by the new) with the file's name; answering false makes that step fail.
using PayrollServiceFault = std::function<bool(std::string_view step, std::string_view file)>;
PayrollServiceFault& PayrollServiceFileFault();

// ---- the forms program exchange --------------------------------------------------------------------
inline constexpr const char* kFormsProgramIni = "Corvane.ini";
inline constexpr const char* kFormsProgramSection = "Tessaly Corvane";
inline constexpr const char* kFormsProgramDefaultPath = "c:\\Program Files\\Aatrix Software";
inline constexpr const char* kFormsProgramDefaultDataPath = "c:\\Program Files\\Aatrix Software\\Aatrix Forms";
// The report name of the form runs' PRLIMITS rows.
inline constexpr const char* kFormsProgramReport = "Aatrix";
// The two folders as stored (INI key AatrixPath / AatrixDataPath), with their defaults.
std::string FormsProgramPath();
std::string FormsProgramDataPath();

// The period of a run (PRLIM buffer): first and last day, quarter text and month text.
struct FormsPeriod {
  long first = 0, last = 0;
  std::string quarter, month;
  bool known = false;   // one of the five period kinds
};
FormsPeriod FormsRunPeriod();

// The item code of a state item kind (1..7 in the item table's order) and a state code as stored.
unsigned FormsItemCode(int kind, std::string_view state);

struct FormsExchangeResult {
  bool written = false;      // "config.ini" and the data file are in place
  bool noData = false;       // no paid check with a state item in the period
  std::string error;
  std::string dataFile;      // the data file written
};
// Writes the exchange files of the run in the PRLIM buffer into the forms program's data folder.
// Shows no message; ExportAatrixData shows them and opens the result.
FormsExchangeResult WriteFormsExchangeFiles();
// The same into another folder (the smoke run's files folder).
FormsExchangeResult WriteFormsExchangeFiles(const std::string& folder);
// The Print button of BrowseAatrix: writes the files of the run in PRLIM and opens the data file.
void ExportAatrixData();

// ---- the smoke run's cases (report_smoke.h) ----------------------------------------------------------
// Each writes its files on the demonstration year into the files folder, and shows a message only when
// they cannot be written. The timesheet exports use one open batch added after the year's last week.
std::function<void()> SmokeExportTimesheets(const std::string& filesFolder, std::string& error);
std::function<void()> SmokeExportPaychex(const std::string& filesFolder, std::string& error);
std::function<void()> SmokeExportAatrixData(const std::string& filesFolder, std::string& error);

}  // namespace cvnpr
