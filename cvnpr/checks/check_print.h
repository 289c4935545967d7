// The check-print record builder: turns paid-out payroll into check-print rows (PRCPRINT, with a
// PRCHIST copy of each), one per printed check or voucher copy, for the check layouts to print.
#pragma once

#include <functional>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rt/decimal.h"

struct PRCPRINT_Record;
struct PREMP_Record;

namespace cvnpr {

struct PaycheckRunState;

struct PayQueueRow;

// Builds the rows of one check-print job in the mode of DECIMALVARIABLE: 0 paycheck run, 1 alignment
// test check, any other value the hand check PaycheckRun().HandCheckTimesheetID.
void CREATEPRCPRINT();

// The same builder for stubs of checks paid earlier (the historical pay-stub report): PRCPRINT is
// emptied and gets one row per pay-list entry (employee, check number, check date and period end of
// a paid check), the list first sorted by sort name. A row holds the figures of the listed check
// (its transactions: the same check number and check date) and year figures summed from the
// employee's transactions dated in the check's year up to its date; nothing is stamped into the
// transactions and no history row is kept. `format` is the check format whose stub the rows follow
// (seven deduction lines on the multi-rate formats). Answers whether the rows follow a multi-rate
// format.
bool BuildStubPrintRecords(std::vector<PayQueueRow>& payList, const std::string& format);

namespace checkprint {

// A stub deduction entry: type "P" state item, "T" employee deduction, "Z" union fringe.
struct DeductionEntry {
  std::string type;
  int id = 0;
  std::string name;
  rt::Decimal wtd, ytd;  // this check; the year before this check
};
struct FringeEntry {
  std::string description;
  rt::Decimal wtd, ytd;
};
// A check's state income tax of one state: this check's and the year's before it.
struct StateTaxEntry {
  std::string state;
  rt::Decimal wtd, ytd;
};
// A check's tax of one locality (its id; blank: what the check's local tax holds beyond its lines'
// localities, a check of before they were kept): this check's and the year's before it.
struct LocalTaxEntry {
  std::string locality;
  rt::Decimal wtd, ytd;
};
struct PayEntry {
  rt::Decimal hours, rate, pay;
  std::uint8_t totalFlag = 0;
  std::string type;
  std::string jobID;
};

// The working values of one check: the row's figures (only the figure fields are read from it) and
// the stub entries.
struct CheckWork {
  std::uint16_t employee = 0;
  std::string checkNumber, type, fullName, address1, address2, address3, empLine;
  long periodEnd = 0;
  rt::Decimal regHoursWTD, regHoursYTD, ovtHoursWTD, ovtHoursYTD, premHoursWTD, premHoursYTD;
  rt::Decimal taxableWTD, taxableYTD, nonTaxableWTD, nonTaxableYTD, eicWTD, eicYTD;
  rt::Decimal totalPayWTD, totalPayYTD, totalDedWTD, totalDedYTD, netPayWTD, netPayYTD;
  rt::Decimal fedWTD, fedYTD, ficaWTD, ficaYTD, stateWTD, stateYTD, localWTD, localYTD;
  rt::Decimal vacationWTD, vacationHrs, sickWTD, sickHrs, pensionWTD, pensionHrs;
  rt::Decimal totalHours;  // the check's total hours
  bool taxableFringe = false, nonTaxableFringe = false;
  bool tagged = false;
  bool paperRemainder = false;  // the check of the net pay a deposit employee's deposits leave: paper
  bool depositsOnly = false;    // his voucher beside that check: it pays the deposits only
  bool employeeHeld = false;    // PRE holds the employee's row as the builder read it (not read again)
  std::string message;  // the employee's own message for this run
  std::vector<DeductionEntry> DQ;
  std::vector<FringeEntry> FQ;
  std::vector<PayEntry> RQ;
  // The state tax by state (stateWTD and stateYTD are their sums): the stub's state line is the tax
  // state's (the employee's state of residence); each other state's is a stub entry "P" of its own,
  // "<ST> Tax" (FinishCheck). Empty: the state line holds it all.
  std::string taxState;
  std::vector<StateTaxEntry> states;
  // The local tax by locality (localWTD and localYTD are their sums): a stub line of its own each.
  std::vector<LocalTaxEntry> locals;
  // The employee's state unemployment withheld by state: one stub entry "Unemp", or where the check
  // and its year hold several states, one "<ST> UI" each (FinishCheck).
  std::vector<StateTaxEntry> unemployment;
};

// A line of a stub: a tax or a deduction by its name, this check's amount and the year's with it.
struct StubFigure {
  std::string name;
  rt::Decimal wtd, ytd;
};
// What a check's stub shows under its taxes and its deductions, as the builder laid it out. The taxes:
// federal and FICA first (unnamed: the stub's own captions), then the state of residence ("NJ Tax";
// "State" without one), each other state ("NY Tax"), each locality by its id ("NYC"; "Local" for what
// no locality names), the state unemployment withheld ("Unemp") and the insurance programs ("NY DBL",
// "SDI"); a state or local line with neither a figure of the check nor of the year is left off, as
// every stub line without one is. The deductions: the other stub entries in the order of the row's deduction slots. The row's
// own fields hold the same figures as the fixed stocks print them (other states and programs in the
// deduction slots, the localities summed).
struct StubFigures {
  std::uint16_t employee = 0;
  std::string checkNumber;
  std::vector<StubFigure> taxes, deductions;
};
// The stub of the check-print row numbered `record`, built by this program since its last job began
// (false for a row it did not build: the row's fields are all there is).
bool StubFiguresOf(std::uint32_t record, StubFigures& out);
// Forgets the stubs of the last job (its rows are being removed), and its employees' rows.
void ForgetStubFigures();
// The employee's row as the job's builder read it for his check (PREMP), so that the layout printing
// the job's rows does not read it again; false for an employee it did not read (or beyond the first
// kJobEmployeesKept of a job, or when the scratch file they wait in could not take him), whose row is
// read from the table. These rows and the stubs' figures wait in a scratch file, not in memory.
inline constexpr std::size_t kJobEmployeesKept = 10000;
void KeepJobEmployee(const PREMP_Record& row);
bool JobEmployee(std::uint16_t employee, PREMP_Record& out);

// The states' insurance programs as stub deductions ("P" entries after the state items 1 to 4): each
// program of the transaction `trans` by its code ("NY DBL"), with the employee's share, this check's
// (`current`) or the year's before it; what the transaction's disability `disability` (PRTR:SDIWithheld)
// holds beyond its programs (a check from before them) stays "SDI". A program's entry number is 100 +
// its place among the company's programs (by state and sequence), so a check's and the year's amounts
// of one program meet in one entry. `placed` (when given) grows by every amount added.
void AddProgramEntries(std::vector<DeductionEntry>& dq, std::int32_t trans, const rt::Decimal& disability,
                       bool current, rt::Decimal* placed = nullptr);
// The same for the employee's year before the check in one state (PRPRIORPROG of `year`), beside the
// state's disability of the year (`disability`, PRPS:YTDDisabilityUser): the programs' year amounts, the
// rest "SDI" (none without `disability`).
void AddYearProgramEntries(std::vector<DeductionEntry>& dq, std::uint16_t employee, const std::string& state,
                           std::uint16_t year, const rt::Decimal* disability);

// The check number as stored: 1 to 4 digits zero-padded to 5; the long number padded to 6.
std::string CheckNumberText(const std::string& number);
std::string LongCheckNumber(const std::string& checkNumber);
std::string MicrLine(const std::string& longNumber, const std::string& routing, const std::string& account);
// The company lines of the layouts (CoName, CoLine1..4) from the company record in SYS.
void CompanyLines();

// An employee's unpaid and printed-but-unposted transactions, one by one in PRTR, each after its
// deduction lines were added to the stub's deduction entries `dq` (type "T", a new entry named by
// `nameOf`); pre-notification direct deposit is paid by the check.
void ForEachUnpaidCheckTransaction(long employee, std::vector<DeductionEntry>& dq,
                                   std::string (*nameOf)(std::uint16_t number),
                                   const std::function<void()>& onTransaction);

// Before the checks of a paycheck run: its earnings year is that of the check date (the stubs' year
// figures are the check's year's), of today without one, and its pay list goes paper checks first,
// then vouchers, each by name.
void OrderRunChecks(PaycheckRunState& run);
// Whether a paycheck run's pass may stamp its checks: false when the run's posting mark went with a
// session another program ended (that program may be printing the same checks); the user is told
// once, and run.MarkLost set so that the run stops and rolls back.
bool RunStampsAllowed(PaycheckRunState& run);
// A stamp the store refused (the transaction in PRTR could not be marked as printed): the user is told
// why, once, and run.MarkLost set so that nothing more is printed and the run rolls back (a check
// printed without its stamp would be paid again by the next run).
void StampRefused(PaycheckRunState& run);

// What differs between a check of a print job and a stub reprinted from paid checks.
struct FinishPolicy {
  bool reprint = false;   // a reprint: no history copy, no bank lines, the run's amount in words as it
                          // is, the year net pay as summed (w.netPayYTD), the face's number from the
                          // run's current check number, and the "Other Pay:" line right-aligned
  long checkDate = 0;     // a reprint's check date (a print job takes the run's)
  std::string format;     // a reprint's check format (a print job takes the run's)
};

// Whether a check format's stub shows seven deduction lines (slots 8 to 12 folded into the other line).
bool SevenSlotFormat(std::string format);

// While one lives (a print job), what every check of the job reads alike is read once: the check
// language's setting and the bank lines of each account the checks are drawn on (FinishCheck).
class JobReadsOnce {
 public:
  JobReadsOnce();
  ~JobReadsOnce();
  JobReadsOnce(const JobReadsOnce&) = delete;
  JobReadsOnce& operator=(const JobReadsOnce&) = delete;
};

// Finishes one check into `row` (slots, fringes, year net pay, amount in words, pay lines, check
// type) and inserts it with its history copy; mode 0 run, 1 alignment, other hand check.
// False when the row could not be inserted (the message was shown).
bool FinishCheck(CheckWork& w, int mode, PRCPRINT_Record& row, const FinishPolicy& policy = {});

// An address's city line: "City, ST  ZIP", "ST  ZIP" without a city, "" with none of the three.
std::string CityLine(const std::string& city, const std::string& state, const std::string& zip);

}  // namespace checkprint
}  // namespace cvnpr
