// The hand-check import: definitions of hand-check files (one file, or a header file and a detail file),
// the checks of what is read, and the write of the accepted hand checks into a payroll batch.
//
//   UpdateCheckImport        the definition form ("Electronic Timesheet Device"; PRLIMITS row of report
//                            "Handcheck Import", its translations in PRTIMX)
//   UpdateTimeImportItem(2)  one entry of the header (detail) field list
//   ImportCheckBrowse        the window "Import Payroll Handchecks": preview (read and check into its
//                            queues and ErrQ), then Import (one transaction)
//
// Field lists are stored as three-character entries: the field's code and its length as two digits.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rt/decimal.h"

namespace cvnpr {

inline constexpr const char* kHandcheckImport = "Handcheck Import";
inline constexpr int kFieldListEntries = 33;   // 100 characters hold 33 whole entries

// ---- field lists ------------------------------------------------------------------------------------

// One entry of a field list being edited (FieldQ, FieldQ2).
struct FieldQEntry {
  int number = 0;        // its place in the list, from 1
  std::string field;     // the field's name ("Check Date")
  int length = 0;        // 0 to 99 (fixed-position files)
  int position = 0;      // start column in a fixed-position line
};

// The name of a code ("Unused" for a code not in the table) and the code of a name ("U" for any other).
std::string CheckHeaderFieldName(char code);
std::string CheckDetailFieldName(char code);
char CheckHeaderFieldCode(std::string_view name);
char CheckDetailFieldCode(std::string_view name);

// The entries of a stored list (trailing blanks removed; whole groups of three only), numbered.
std::vector<FieldQEntry> LoadCheckFieldList(std::string_view stored, bool detail);
// The stored text of a list (code + two digits per entry).
std::string StoreCheckFieldList(const std::vector<FieldQEntry>& entries, bool detail);
// Numbers the entries from 1 and gives each its start column (1 + the lengths above it).
void RenumberFieldList(std::vector<FieldQEntry>& entries);
// The names the entry forms offer, the first one by the file type.
std::vector<std::string> CheckHeaderPickNames(bool twoFiles);
std::vector<std::string> CheckDetailPickNames(bool twoFiles);
// The record-type entries renamed for the file type.
void RenameRecordEntries(std::vector<FieldQEntry>& header, std::vector<FieldQEntry>& detail, bool twoFiles);

// The process's working lists and flags of the definition forms (shared with the timesheet
// definition form's field list).
struct CheckImportForms {
  std::vector<FieldQEntry> FieldQ, FieldQ2;
  std::vector<std::string> PickQ, PickQ2;
  FieldQEntry Item;               // the entry an entry form works on (the list's buffer)
  std::string ItemAction;        // "I" add, "C" change
  int ItemNumber = 0;            // the number a new entry gets
  std::string ReportType = "C";  // the definition's line format, for the entry form
  bool TimesheetList = false;    // the entry form edits the timesheet definition's list (FieldQ, PickQ)
};
CheckImportForms& CheckImportFormState();

// ---- what is read -----------------------------------------------------------------------------------

// A hand check read from a header line (ImportQ).
struct CheckHeaderEntry {
  std::string IQRECORDTYPE;          // 1
  std::uint32_t IQRECORDID = 0;
  std::uint16_t IQEMPLOYEEID = 0;
  std::string IQEMPLOYEENAME;        // 50
  std::string IQCHECKNO;             // 10
  long IQCHECKDATE = 0, IQENDDATE = 0;
  rt::Decimal IQNETPAY, IQFEDTAX, IQSTATETAX, IQLOCALTAX, IQSOCIALSECURITY, IQMEDICARE, IQDISABILITY, IQGROSS;
  std::string IQFORCEFICAMATCH;      // "1" or blank
  std::string IQEXTERNALEMPLOYEEID;  // 20
  std::uint32_t IQRECNO = 0;         // the line it was read from
  bool grossRead = false;            // the file gave a gross (not derived from net and withholdings)
};

// A pay or deduction line read from a detail line (DetailQ).
struct CheckDetailEntry {
  std::string DQRECORDTYPE;          // 1
  std::uint32_t DQRECORDID = 0;      // the header it belongs to
  std::string DQTYPE;                // "T" time, "D" deduction
  long DQDATE = 0;
  rt::Decimal DQREGHRS, DQOVTHRS, DQPREMHRS, DQAMOUNT, DQPIECEWORKUNITS;
  long DQSTARTTIME = 0, DQFINISHTIME = 0;
  std::string DQCOSTDISTRIBUTION;    // 30
  std::uint8_t DQDTYPE = 0;          // 1 job, 2 account, 3 equipment
  std::string DQGLACCOUNT, DQJOBID, DQCOSTCODE, DQEQUIPMENT, DQCATEGORY, DQDESCRIPTION;
  std::uint8_t DQTIMESHEETTYPE = 0;
  std::uint16_t DQDEDUCTION = 0;
  std::string DQCERTID, DQWCID, DQWCSTATE, DQLBID, DQLBSTATE, DQSTATE, DQUNEMPSTATE, DQLOCAL;
  std::uint16_t DQFRINGETABLE = 0;
  rt::Decimal DQDETAILTOTAL;
  std::uint32_t DQRECNO = 0;
};

// What the checks need besides the entry: the definition, the batch, the employees taken so far.
struct CheckImportContext {
  unsigned long limitId = 0;         // the definition's PRLIM:LimitID (its translations)
  std::string batchId;               // PRTH:BatchID of the target batch (blank: not checked)
  std::set<std::uint16_t> employees; // employees of the headers accepted so far
};

// ValidateCheckHeader: finds the employee (external id first), completes the entry; false with the
// error text when it is rejected (an unknown employee, a second hand check for the employee in the
// batch or in the file). Reads PREMP and PRTIMHD.
bool ValidateCheckHeader(CheckHeaderEntry& h, CheckImportContext& ctx, std::string& error);
// ValidateCheckDetail: the job and cost code, equipment and category, account, deduction, and the
// translation of the cost distribution code; false with the error text when it is rejected.
bool ValidateCheckDetail(CheckDetailEntry& d, const CheckImportContext& ctx, std::string& error);

// The queues of a preview (ImportQ and DetailQ).
struct CheckImportResult {
  std::vector<CheckHeaderEntry> headers;
  std::vector<CheckDetailEntry> details;
};

// The readers, on the definition in the PRLIM buffer. ReadOneFileImport and ReadTwoFileHeaders empty
// ErrQ and the details first (the caller empties the headers); ReadTwoFileDetails adds to both. Each
// line is cut by its field list; a line that does not fit its layout, a value that cannot be read or
// a record the checks refuse adds one ErrQ row (its line number, the field and what is wrong) and is
// left out. A file that cannot be read at all adds one row numbered 0.
void ReadOneFileImport(CheckImportResult& out, CheckImportContext& ctx);
void ReadTwoFileHeaders(CheckImportResult& out, CheckImportContext& ctx);
void ReadTwoFileDetails(CheckImportResult& out, CheckImportContext& ctx);
// Detail lines whose header was not accepted (or that name no header) are left out with an ErrQ row;
// then DropChecksThatDisagree.
void DropUnlinkedDetails(CheckImportResult& out);
// Why a check's file figures disagree with its lines (blank when they agree): its lines pay the
// gross the file gives (a line's amount, or its hours at the employee's rates), and its net pay is
// that pay less the six withholdings and its deduction lines, as posting will pay it.
std::string CheckFiguresDisagree(const CheckHeaderEntry& h, const std::vector<const CheckDetailEntry*>& lines);
// Each check whose figures disagree with its lines is left out with its lines and listed in ErrQ
// ("Net Pay 800.00 differs from its lines (700.00)"): it is never posted as something else.
void DropChecksThatDisagree(CheckImportResult& out);

// ---- the write --------------------------------------------------------------------------------------

// Writes the hand checks into the batch (PRB:BatchID) in one transaction: a header of type "H" per
// entry, its deduction lines and distribution lines. False when nothing was written (the transaction
// did not open, or a write failed and everything was rolled back; the user was told).
bool WriteImportedHandChecks(const std::vector<CheckHeaderEntry>& headers,
                             const std::vector<CheckDetailEntry>& details, std::uint16_t batch);

void UpdateCheckImport();
void UpdateTimeImportItem();
void UpdateTimeImportItem2();
void ImportCheckBrowse();

}  // namespace cvnpr
