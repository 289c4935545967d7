// Receivables commissions paid through a timesheet's other-pay line. A commission row is open (no
// timesheet), pending (tagged to a timesheet and line, with the amount to pay there) or paid.
//
//   RetrieveCommission  the employee's unpaid commissions for the line in PRTD of the timesheet in PRTH
//   PartialCommission   the amount to pay of the commission in ARIC (GLOBALREQUEST 2)
//   UpdateARInvCPR      a bare form over one commission row (exported for the suite's menus)
#pragma once

void RetrieveCommission();
void PartialCommission();
void UpdateARInvCPR();

namespace cvnpr {

// The row in ARIC as the list offers it for the line in PRTD: unpaid, free or tagged to this line, and
// of the line's job when it has one.
bool CommissionOffered();
// Tag/Untag of the row in ARIC (written back): tagged to this timesheet -> released; free -> tagged to
// this timesheet and line for its remaining amount; tagged to another timesheet -> unchanged.
bool ToggleCommission();
// Tag All / Untag All over the employee's rows (PRTH:EmployeeID). Failed writes are shown
// (" Saving ARInvC") and the walk goes on; false when any failed.
bool TagAllCommissions();
bool UntagAllCommissions();
// Releases the commissions of timesheet `timesheetID` paid through line `detailID`.
bool ReleaseLineCommissions(unsigned long timesheetID, unsigned long detailID);
// The amount the other-pay line of PRTD pays: the tagged amounts of its commissions.
double CommissionAmountOfLine();

}  // namespace cvnpr
