// Save helpers of the timesheet form.
#pragma once

namespace cvnpr {

// Seconds the form's OK waits for another user's save before it says so (5 unless a test sets less).
double TimesheetSaveWait();
void SetTimesheetSaveWait(double seconds);

// Deletes the timesheet's lines of kind 0 (lines an editor left blank). False when a delete failed
// (shown as the error text and " Deleting PRTimDet").
bool DeleteBlankTimesheetLines(unsigned long timesheetID);

}  // namespace cvnpr
