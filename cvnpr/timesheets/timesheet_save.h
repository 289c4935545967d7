// Save helpers of the timesheet form.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "platform/data/tables.h"

namespace cvnpr {

// Seconds the form's OK waits for another user's save before it says so (5 unless a test sets less).
double TimesheetSaveWait();
void SetTimesheetSaveWait(double seconds);

// A new timesheet's (or job timesheet's) lines are stored under its number as they are entered,
// long before its OK, and are kept only while the session of this program that took the number
// (`session`) runs. True while it does. When the program's connection to the server was lost and
// another program found that session ended meanwhile (it may have removed those lines), or the
// session cannot be kept now, the clerk is told ("Timesheet Not Saved": `saving` says whether OK or
// a line's entry is refused) and false is answered: nothing more is entered or saved in that window.
// `saving` also looks at the session's row, not only its lock. `ended` (when given) says the session
// has ended for good: the window then removes what is left of its lines at once (its number can never
// be saved again), rather than leaving them for the next Payroll Processing.
bool TimesheetNumberStillOurs(std::uint32_t session, bool saving, bool* ended = nullptr);

// A stored timesheet's window (Change) enters and saves lines only while its timesheet is open: not
// while another program posts its batch (the clerk is told at once, "Batch Being Posted", naming who
// posts when the posting marks tell), nor once it was posted or deleted. A timesheet found gone is
// handled by KeepLinesOfAPostedTimesheet (the clerk told). `saving`: OK rather than a line's entry.
// False: nothing is to be entered or saved now; `gone` says the timesheet is no longer stored. What
// cannot be told now (the company's server cannot be reached) refuses nothing: the write that follows
// fails and says why.
bool StoredTimesheetTakesLines(unsigned long timesheetID, bool saving, bool& gone);

// After lines were written into stored timesheet `header` (its record as the window opened it): when
// the timesheet was posted (or deleted) meanwhile, the lines its number still holds were written after
// the posting read it. They are kept in an open timesheet of the employee in the same batch (the one
// there, else a new one, copied from the header with a number of its own), in one transaction that
// follows any posting of the batch (suite::batchPostingLock), and the clerk is told what was kept
// where, or that the timesheet was posted with its lines. 1 the timesheet is still stored, 0 it is gone
// (told: the window writes nothing more and closes), -1 that cannot be told now (told).
int KeepLinesOfAPostedTimesheet(const PRTIMHD_Record& header);

// The same for a stored job timesheet (its record as the window opened it): no line while its batch is
// being posted (told), and, once it was posted, its lines not yet attached to an employee's timesheet
// are kept in the job's open job timesheet of the batch (made like the posted one where there is none).
bool StoredJobTimesheetTakesLines(const PRTIMHDJ_Record& header, bool saving);
int KeepLinesOfAPostedJobTimesheet(const PRTIMHDJ_Record& header);

// Deletes the timesheet's lines of kind 0 (lines an editor left blank). False when a delete failed
// (shown as the error text and " Deleting PRTimDet").
bool DeleteBlankTimesheetLines(unsigned long timesheetID);

// A new timesheet's window whose OK or line was refused for good (its user removed from the company,
// its session ended): the lines it left under its number are discarded at the refusal
// (DiscardUnsavedTimesheetLines, or DiscardUnsavedJobTimesheetLines when `job`), so that none waits
// for the next Payroll Processing. What failed is said.
void DiscardRefusedWindowLines(unsigned long number, bool job);

// Discards the lines of a new timesheet that was never stored (cancelled), with the commissions
// tagged to it, in one transaction; false when that failed (nothing was removed then). A stored
// timesheet of that number keeps its lines (they are not the cancelled window's).
bool DiscardUnsavedTimesheetLines(unsigned long timesheetID);

}  // namespace cvnpr

namespace cvnpr {

// The save step of a job timesheet (the job timesheet in PRTHJ): every line of the job timesheet goes
// to its employee's timesheet of type "T" in the batch, created where the employee has none (with the
// number it was primed with); this batch's type "T" timesheets left without lines are removed. All of
// it is one transaction: when any write fails, or the transaction cannot start, nothing is written and
// the reason is shown. Answers whether it was written.
bool AttachJobTimesheetLines();

// The employees of the job lines attached by one save, read once each for "Force WC Code Match"
// (false: no such employee).
using JobLineEmployees = std::map<std::uint16_t, std::pair<bool, PREMP_Record>>;

// One step of that save, for a transaction the caller holds: the job line read whole in `line` goes
// to its employee's timesheet of type "T" in `batch` (in `heads`; made with end date `endDate` where
// the employee has none) and keeps the employee's forced workers compensation code; the line is put
// when that changed it or `changed` says the caller changed it. False after a failed write, its
// reason in `why`.
bool AttachJobLine(PRTIMDET_Buffer& line, PRTIMHD_Buffer& heads, const std::string& batch, long endDate, bool changed,
                   JobLineEmployees& employees, std::string& why);

// Removes the lines of a new job timesheet that was closed without being stored, those not yet
// attached to an employee's timesheet, in one transaction; false (nothing removed) when that failed.
bool DiscardUnsavedJobTimesheetLines(unsigned long jobTimesheetID);

// "Friday, March 6, 2015" (blank for no date).
std::string LongTimesheetDate(long date);

}  // namespace cvnpr
