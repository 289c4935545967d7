// The rights of the signed-on user (USERID) that guard the entry points of the payroll work: read
// from the user's USERFILE row each time they are asked for, so a right taken away holds at once. A
// user without a row holds none of them. A refusal beeps and shows "Access Denied"; the caller then
// does nothing.
#pragma once

namespace cvnpr {

// Print Paychecks and the paycheck run post paychecks: they need the right to post payroll and the
// right to see pay amounts, as the posting of timesheets does.
bool PaycheckRightsOk();
// Hand checks (their entry, import and instant check) need the hand-check right.
bool HandcheckRightOk();
// Voided checks and voided timesheets need the void right.
bool VoidRightOk();

}  // namespace cvnpr
