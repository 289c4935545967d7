// What the union reports share: the selections of a saved setting, the value-list test, the report
// parameter lines, the export number forms and the run every union report is built on.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/data/tables.h"
#include "platform/framework/report_run.h"
#include "platform/rt/decimal.h"

namespace db {
class File;
}
namespace report {
class Report;
}

namespace cvnpr {

// Report names of the union settings rows (PRLIM:Report).
inline constexpr const char* kUnionMonthEndReport = "Union Report";
inline constexpr const char* kUnionWeeklyReport = "Weekly Union Report";
inline constexpr const char* kUnionTransListReport = "Union Transaction List";
inline constexpr const char* kUnionFringeListReport = "Fringe Benefit Listing";

// The number a text field holds (PRUT:UnionID, PRUNTR:FringeID): its leading digits after blanks;
// blank or no digits is 0.
unsigned long UnionTextNumber(const std::string& text);

// The description of the fringe a text field names (read into the PRF buffer; blank when it is gone).
std::string UnionFringeName(const std::string& fringe);

// True when the setting's value list `list` ("UnionID", "EmployeeID") holds the number.
bool UnionListHas(unsigned long limitId, const char* list, unsigned long number);
// True when the setting's text list `list` ("JobID") holds the text.
bool UnionListHasText(unsigned long limitId, const char* list, const std::string& text);

// True when the union transaction in the PRUNTRAN buffer passes the month-end setting `s`: its union
// `unionNo` (to no upper end with fpOpenEnded), wage table, employee and `date` within the chosen ranges
// or lists, and no executive's unless the user may see them (PRE holds the employee).
bool UnionTransactionSelected(const PRLIMITS_Record& s, unsigned long unionNo, long date, bool fpOpenEnded = false);

// A list line of the report parameters: `head` followed by one item per listed number, cut at 100
// characters; a line that fills all 100 ends at the first blank of positions 90 to 100, followed by
// "...". Items: " (" + number + ") " + name of the employee or union.
std::string UnionEmployeeListLine(unsigned long limitId);
std::string UnionUnionListLine(unsigned long limitId);
std::string UnionCutListLine(std::string line);

// The report parameter lines of the month-end reports, from the setting in the PRLIM buffer.
// includeFringes: the "Include Taxable Fringes" line is among them; checkDates: the dates line
// reads "Check Dates: " in place of "Period End Dates: ".
std::vector<std::string> UnionMonthEndParameters(bool includeFringes, bool checkDates);

// A day as the parameter lines and the export write it (mm/dd/yy).
std::string UnionDate(long day);
// Numbers as the export writes them: two decimals, thousands separated, a leading minus, no blanks.
std::string UnionAmount(const rt::Decimal& d);
std::string UnionRateText(double rate);
// A social security number as nnn-nn-nnnn (0 gives 000-00-0000).
std::string UnionSsn(long ssn);
// The name of a thing cut so that " (" + number + ")" follows it within `width` characters.
std::string UnionNameWithNumber(const std::string& name, const std::string& number, int width);
// The absolute quotient of two amounts, 0 for a zero divisor.
double UnionRate(const rt::Decimal& amount, const rt::Decimal& hours);

// The weekly report's sort key of an employee: the surname without blanks and without a "JR." or
// "SR.", the first name, then that suffix or else the middle name; at most 40 characters.
std::string UnionWeeklySortName(const std::string& last, const std::string& first, const std::string& middle);

// The paycheck's average rates (PRTR buffer): regular, overtime, premium; with all three 0 the
// regular rate is the gross pay over the regular hours.
void UnionPaycheckRates(double& regular, double& overtime, double& premium);

// The records a walk over the union transactions reads for each row: its paycheck (PRTR), its wage
// table (PRUT) and its employee (PRE), each read again only when the row names another one (a
// missing one leaves its buffer blank), and the pay lines of the paycheck, read once per paycheck.
class UnionTransactionReads {
 public:
  UnionTransactionReads();
  ~UnionTransactionReads();
  UnionTransactionReads(const UnionTransactionReads&) = delete;
  UnionTransactionReads& operator=(const UnionTransactionReads&) = delete;
  // Reads the records of the union transaction in the PRUNTRAN buffer into their buffers.
  void Read();
  // The pay lines (PRDETAIL) of the paycheck in the PRTR buffer.
  const std::vector<PRDETAIL_Record>& Lines();

 private:
  struct Kept;
  Kept* k_;
};

// The report run of a union report: a setting of PRLIMITS named by REPORTFILTER, the report's
// heading values (run date and time, company, footer message) and the parameter lines LIMIT1 ..
// LIMIT12, the "nothing to print" note counting the rows of the report's main table.
class UnionReportRun : public fw::SettingReportRun {
 public:
  UnionReportRun(fw::ReportRunDesc d, fw::ReportOutput& out, unsigned long id, std::string pdfFile,
                 db::File* counted, int exportedParameters = 9);
  void OpenReport(report::Report& r) override;
  void NothingToPrint(std::string& title, std::string& text) override;

 protected:
  // Sets LIMIT1 .. LIMIT12 and the exported parameter lines (the first `exportedParameters`).
  void SetParameters(report::Report& r, const std::vector<std::string>& lines);
  // Starts the export with its heading lines (the switches of the run cleared).
  void StartExport(const std::vector<std::string>& heading);
  // The landscape form of a month-end layout: the heading bands keep their place.
  void Landscape(report::Report& r, const std::vector<std::string>& headings);

 private:
  db::File* counted_;
  int exportedParameters_;
};

// The setting id REPORTFILTER holds (0 when it holds no number).
unsigned long UnionSettingId();

// Runs a union report with the module's report switches, for the setting whose id REPORTFILTER holds
// (0 when it holds no number); the report answers GLOBALRESPONSE 1.
void RunUnionReport(const std::function<void(fw::ReportOutput& out, unsigned long id)>& run);

}  // namespace cvnpr
