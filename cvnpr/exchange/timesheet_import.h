// The timesheet import: definitions ("Timesheet Import" rows of PRLIMITS), the parse of a file into
// records (nothing written), and the write of the accepted records into a batch in one transaction.
//
//   ImportTimeBrowse      the window "Import Payroll Timesheets" (the batch in InUseBatchToClear)
//   UpdateTimeImport      the definition form "Electronic Timesheet Device"
//   GetPeriodEndDate      the window "Pay Period End Date" (ImportPeriodEndDate)
//   ParseTimesheetImport  reads, checks and translates a file into records and the error list
//   WriteImportedTimesheets  the accepted records as timesheet headers and lines, all or nothing
//   ImportEmployeeInfo    the companion employee file ("PXE" beside a "PXP" timesheet file)
//   EnsureBuiltInImportTypes  the two built-in definitions, created or brought up to date
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "cvnpr/exchange/import_errors.h"
#include "cvnpr/exchange/import_reader.h"
#include "platform/rt/decimal.h"

namespace cvnpr {

void ImportTimeBrowse();
void UpdateTimeImport();
void GetPeriodEndDate();

namespace exchange {

inline constexpr const char* kTimesheetImportReport = "Timesheet Import";
inline constexpr const char* kOwnExportTitle = "*Timesheets Exported from Corvane";
inline constexpr const char* kAboutTimeTitle = "*Timesheets Exported from About Time";
inline constexpr const char* kOwnExportNameFrom = "E00X00D00R00O00P00G00100200300400500600700800900w0";
inline constexpr const char* kOwnExportNameTo = "0L00l00T00Y00%00&00#00]00}00H00r00o00p00a00";
inline constexpr const char* kAboutTimeNameFrom = "E00D00v00y00G00100200300400500";

// The pay period end date GetPeriodEndDate edits (one per process).
long& ImportPeriodEndDate();

// The names of the timesheet field codes, in the order the definition form offers them; "Unused" for
// any other code.
const std::vector<std::string>& TimesheetFieldNames();
std::string TimesheetFieldName(char code);
char TimesheetFieldCode(std::string_view name);   // 'U' for a name not in the list

// A definition as the import reads it (from the PRLIM buffer).
struct TimesheetImportDefinition {
  std::uint32_t limitID = 0;
  std::string title, file, dateFormat;
  LineFormat format = LineFormat::Comma;
  int shift = 0;           // decimal shift
  bool headerLine = false; // the file's first line is a header
  FieldList fields;
};
TimesheetImportDefinition DefinitionFromBuffer();
// The full stored field list of the row in the PRLIM buffer (NameFrom + NameTo + Groups, 130).
std::string StoredTimesheetFieldList();
// Stores a list text into NameFrom, NameTo and Groups (characters past 130 are dropped).
void StoreTimesheetFieldList(std::string_view text);

// One parsed line (an entry of ImportTimesheetQueue).
struct ImportTimesheetRecord {
  std::uint16_t IQEMPLOYEEID = 0;
  std::string IQEMPLOYEENAME;
  long IQDATE = 0;
  rt::Decimal IQREGHRS, IQOVTHRS, IQPREMHRS;
  rt::Decimal IQREGEARN, IQOVTEARN, IQPREMEARN;
  rt::Decimal IQREGRATE, IQOVTRATE, IQPREMRATE;
  rt::Decimal IQSALARYAMOUNT;
  long IQSTARTTIME = 0, IQFINISHTIME = 0;
  std::string IQCOSTDISTRIBUTION, IQGLACCOUNT, IQJOBID, IQCOSTCODE, IQEQUIPMENT, IQCATEGORY, IQDESCRIPTION;
  std::string IQTTYPE;
  std::uint8_t IQDEDUCTIONNO = 0;
  std::string IQCERTID, IQWCID, IQWCSTATE, IQLBID, IQLBSTATE, IQSTATE, IQUNEMPSTATE, IQLOCAL1, IQLOCAL2;
  std::uint16_t IQFRINGETABLE = 0;
  rt::Decimal IQFEDTAX, IQSTATETAX;
  std::uint32_t IQOTHERPAY = 0;
  std::string IQEXTERNALEMPLOYEEID;
  rt::Decimal IQREPORTEDTIPS, IQRETAINEDTIPS;
  std::string IQRATETYPE;
  rt::Decimal IQHOURS;
  std::string IQEQUIPMENTUSED;
  int IQDTYPE = 0;          // 1 job, 2 account, 3 equipment
  std::uint32_t IQRECNO = 0;   // the line of the file the record was read from
};

struct TimesheetParseResult {
  std::vector<ImportTimesheetRecord> records;   // accepted, sorted by employee (stable)
  std::uint32_t reportedTipsPayType = 0, retainedTipsPayType = 0;
  long linesRead = 0;   // lines read as timesheet lines (not the skipped first line, not a heading)
  bool codesAsGiven = false;   // read by the own export: a blank code is the line's, not the employee's default
};

// The error of a file that holds no line to read besides its heading.
inline constexpr const char* kNoTimesheetLines = "The file holds no timesheet lines";

// Reports progress: lines done of lines in all; answers false to stop (the parse then ends with the
// records read so far and the caller drops them).
using ImportProgress = std::function<bool(long done, long all)>;

// Reads the definition's file, cuts each line, converts, finds the employee, derives hours, rates and
// earnings, checks job, cost code, equipment and account, translates the import code. Every rejected
// line adds one row to `errors` (emptied first) with its line number and the field at fault. Writes
// nothing. Answers false when the parse was stopped.
bool ParseTimesheetImport(const TimesheetImportDefinition& def, TimesheetParseResult& out, ImportErrorList& errors,
                          const ImportProgress& progress = {});

// The days of one pay period for an employee paid `payPeriods` times a year (weekly 7, bi-weekly 14,
// semi-monthly 16, monthly 31, quarterly 92, else 366).
int PayPeriodDays(long payPeriods);
// The records dated outside the pay period that ends on `periodEnd`: a date after its end, or before
// the start of the period before it (by the employee's pay frequency). One error row for each such line
// of the file (its number, "Date: 3/02/2031 outside period ending 3/07/2026"); answers their line
// numbers. Records without a date (a definition that reads none) are not checked.
std::vector<std::uint32_t> LinesOutsidePayPeriod(const std::vector<ImportTimesheetRecord>& records, long periodEnd,
                                                 ImportErrorList& errors);

// The cost type of a record: the character after the first COSTCODELEN characters of its cost code.
char RecordCostType(const ImportTimesheetRecord& r);
// Whether the cost type is one of the non-labour types M, S, E, G, B.
bool NonLaborCostType(const ImportTimesheetRecord& r);

// Writes the records into `batch` as timesheet headers (type "T", one per employee, reusing the batch's
// own) and lines dated `periodEnd` for new headers, all in one transaction: when anything fails nothing
// stays and `failure` says what. Answers whether it was written.
bool WriteImportedTimesheets(const std::vector<ImportTimesheetRecord>& records, std::uint16_t batch, long periodEnd,
                             const TimesheetParseResult& tips, std::string& failure,
                             const ImportProgress& progress = {});

// The companion employee file of the definition's file ("PXP" in its name read as "PXE"); creates and
// updates employees. Answers 0.
int ImportEmployeeInfo(std::string_view timesheetFile);
// The companion file's name for a timesheet file name (blank when the name holds no "PXP").
std::string CompanionEmployeeFile(std::string_view timesheetFile);

// The built-in definitions: the own export (created, or its old list brought up to date) and the
// About Time one (created when missing).
void EnsureBuiltInImportTypes();
// Whether a title is one of the protected built-ins (own export: cannot be deleted; layouts read-only).
bool IsOwnExportTitle(std::string_view title);
bool IsBuiltInTitle(std::string_view title);

}  // namespace exchange
}  // namespace cvnpr
