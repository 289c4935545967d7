// The payroll batches: the payroll processing window and its work, shared by the window, its forms
// and the tests.
//
//   BrowsePRBatch          the payroll processing window (exported)
//   UpdatePRBatch          the batch form (GLOBALREQUEST 1 add, 2 change, 6 view; the row in PRB)
//   SelectEQBatch          the usage-log batch picker (request 4; the chosen row in EQB)
//   ConfirmConvert         the question before a timesheet becomes a hand check (ConvertConfirmed)
//   TOGGLEEASYAUTOENTRYP2  type-ahead auto-entry on or off by GLO:EASYAUTOENTRY
//   DateChangeLimits       re-dates the entries of the batches in TAGQUE
//   TimeCalendar, ViewCalendarDetail   six weeks of payroll time, and one day's hours
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct PRTIMDET_Record;

void BrowsePRBatch();
void UpdatePRBatch();
void SelectEQBatch();
void ConfirmConvert();
void TOGGLEEASYAUTOENTRYP2();
void DateChangeLimits();
void TimeCalendar();
void ViewCalendarDetail();

#include "cvnpr/timesheets/timesheets.h"  // PERIODENDDATE: the period end new timesheets are proposed

namespace cvnpr {

// ---- module variables, one per process --------------------------------------------------------------
extern std::uint8_t RefreshBatchLists;      // the batch window rereads its lists at its next event
extern std::uint16_t InUseBatchToClear;     // the batch whose in-use mark the window blanks next
extern std::string VoidKind;                // "V", "S" or blank
extern std::vector<std::uint16_t> QBATCHNO; // the other batches' numbers, for the batch form
extern std::uint8_t ConvertConfirmed;       // ConfirmConvert's answer
// The company's certified-code option and the line editors' remembered job live with the line
// editors (LineMemory(), line_form.h): the window copies the option when it opens and forgets the
// job when it closes.

struct EmployeeNameRow {
  std::string EQFULLNAME;
  std::uint16_t EQEMPLOYEEID = 0;
  std::string EQFIRST, EQMIDDLE, EQLAST;
};
extern std::vector<EmployeeNameRow> EmployeeNameQueue;

// ---- helpers -------------------------------------------------------------------------------------------
// A batch number as the entries carry it (text) and back (read as a number; blank or junk is 0).
std::string BatchText(long batch);
long BatchNumber(std::string_view text);
// The runtime's error text, clipped, followed by the suffix, in a message box with an OK button.
void ShowRecordError(std::string_view suffix);
// A user-log row (area "PR Timesheets") when activity logging is 2.
void AddUserLog(std::string_view text);
// Dates as the messages write them: 3/7/26 (month/day/two-digit year, no leading blanks).
std::string ShortDate(long day);

// ---- start-up work of the payroll processing window ----------------------------------------------
void EnsureBuiltInOtherPay();
void BuildEmployeeNameQueue();
void ReadCompanySettings();
// Lines no stored timesheet holds, whose window can no longer save them, are removed and the user
// is told what they held (batch_support.cpp).
void RemoveUnsavedTimesheetLines();
// For tests: runs, when set, once the removal has read which sessions hold numbers whose lines may
// be unsaved and before it decides on any of them.
extern std::function<void()> RemoveUnsavedLinesPause;
void CleanCommissionLinks();
void BackupTimesheetFiles();

// ---- after-posting updates --------------------------------------------------------------------------
// The next period end after `endDate` for a frequency type (0 every `frequency` days, 1 twice per
// month, 2 once per month).
long RollPeriodEnd(long endDate, int frequencyType, long frequency);
// The repeating batches in TAGQUE moved to their next pay period, all or none: false (said, with what
// to do) when they were not.
bool RollRepeatingBatches();
void RebuildJobTimesheetHeaders();  // the header in the PRTH buffer, then every job timesheet header
void UpdateJobLastPayrollDates();   // the jobs of the journal posted last

// ---- batches marked in use ------------------------------------------------------------------------
// The batch in PRB marked in use by another user (PRB:InUse): whether this user may go on in it. A
// batch another program is posting now is never taken: "Batch In Use" says who posts it, followed by
// `refused` (what was left undone), and false is answered. Otherwise the question `question` is asked
// ("Batch In Use", "&Cancel|&Proceed"; "{user}" in it names the marking user); with `signedOnOnly`
// only while that user is signed on to the company, else he is passed over silently. Cancel, or a
// Proceed that finds the batch being posted meanwhile, answers false. A blank mark or the user's own
// answers true at once. PRB holds the batch as stored when true is answered.
bool MayUseMarkedBatch(std::string question, bool signedOnOnly, const std::string& refused);
// The question of the timesheet commands and of tagging, naming the marking user.
extern const char* const kBatchInUseQuestion;

// ---- posting ---------------------------------------------------------------------------------------
// What the posting asks of the window it runs in.
struct PostingWindow {
  std::function<bool()> tagHighlighted;   // ToggleBatchTag for the highlighted batch (PRB holds it)
  std::function<void()> untagAll;         // "&Untag All"
  std::function<void()> resetWindow;      // every list read again
};
// The posting of the tagged batches; the highlighted batch is in PRB. Answers true when it posted.
bool PostTaggedBatches(const PostingWindow& window);
// The warnings of the lines of a timesheet or hand check withheld for the employee's state of residence
// though their unemployment or workers compensation is reported to another, with nothing to explain it
// (suite::pay::lineWorkStateWarning): the proof listing names them among its notes and the posting
// before it posts anything ("Withholding State of a Line"); neither refuses them. Each job's Tax
// State and each pay type's exemption from state tax are read once.
class LineWorkStateNotes {
 public:
  // The warning of the pay line `line` of the entry `timesheet` (a hand check's number `handCheck`, blank
  // for a timesheet) of the employee in PRE, checked on `day`: "Employee 5 (Ed Lane), timesheet 12, the
  // line of 1/2/27 on job 2001: withheld for IL ...". Blank where it has none. A one-time deduction,
  // non-taxable pay and pay of a type exempt from state tax are no state's wages and are never named.
  // Reads PRE, JCH, PROTHER, PRS and PREMPSTW4; the buffers but PRE's are given back as they were.
  std::string of(const PRTIMDET_Record& line, std::uint32_t timesheet, const std::string& handCheck, long day);

 private:
  std::vector<std::pair<std::string, std::string>> jobStates_;   // each job read, and its Tax State
  std::vector<std::pair<unsigned long, bool>> exemptTypes_;      // each pay type read: exempt from state tax
};

// For tests: run, when set, after every check of the posting, right before the hand-off, and right
// after the posting control returned.
extern std::function<void()> BeforePostingHandOff;
extern std::function<void()> AfterPostingHandOff;
// The address the yearly federal settings are fetched from ("zlink.cv" and "FedTax.ini" are appended);
// blank (the default) makes no network access.
void SetFederalSettingsServer(std::string_view url);
// Employees of the tagged batches whose entries or job lines are executive (first found), 0 when none.
long FindExecutiveInTaggedBatches();

// The demonstration company's batches: a weekly batch with timesheets and job lines, a repeating
// salary batch, an empty one, and the posting rights of its user (nothing when batches exist).
bool FillDemoBatches();

// What the time calendar shows: the names of day n (1..42), its first day, the detail rows.
std::vector<std::string> CalendarDayNames(int day);
long CalendarStartDate();
std::size_t CalendarDetailRows();

}  // namespace cvnpr
