// The rights of the signed-on user (USERID) that guard the entry points of the payroll work: read
// from the user's USERFILE row each time they are asked for, so a right taken away holds at once. A
// user without a row holds none of them. A refusal beeps and shows "Access Denied"; the caller then
// does nothing. A user removed from the company since he signed on is told that instead
// (fw::SignedOnUserRefusal).
#pragma once

namespace db {
class File;
}
namespace ui {
class Window;
}

namespace cvnpr {

// Print Paychecks and the paycheck run post paychecks: they need the right to post payroll and the
// right to see pay amounts, as the posting of timesheets does.
bool PaycheckRightsOk();
// Hand checks (their entry, import and instant check) need the hand-check right.
bool HandcheckRightOk();
// Voided checks and voided timesheets need the void right.
bool VoidRightOk();
// Windows that show and change employees' wage rates (the global pay increase) need the wage-rate
// right (USR:WageAccess). A refusal shows "User <name> is not allowed to view or modify|employee wage
// rate information." captioned "Insufficient Access Level" and answers GLOBALRESPONSE cancelled.
bool WageRatesRightOk();

// The payroll rights an entry point of the quarter-end, return, W-2, state, exchange and e-mail work
// asks for, together: what shows wages or social security numbers needs the right to see pay amounts,
// what writes timesheets into batches the right to post payroll, what writes hand checks the
// hand-check right. The first right missing is refused ("Access Denied") and GLOBALRESPONSE answers
// cancelled, so a caller waiting on a form or a picker goes on as after Cancel.
enum PayrollRight : unsigned { kSeePayAmounts = 1, kPostPayroll = 2, kEnterHandchecks = 4 };
bool PayrollRightsOk(unsigned needs);

// A timesheet's lines take their pay from the employee's rates. Where the company's server keeps
// those from the signed-on user (he may not see pay), his program cannot figure a line's pay: the
// timesheet is entered by a user who may see pay. Refused so ("Access Denied", GLOBALRESPONSE
// cancelled); true wherever the rates can be read (a company file: always).
bool TimesheetRatesReadable();

// The passwords the company's server keeps from users without the right that uses them: an employee's
// overview password and the system password that overrides a batch's security, both from a user who
// may not see pay. Such a user reads them blank: a
// blank is neither a password to compare with nor one to replace. Refused so ("Access Denied"; the
// overview password's window answers cancelled, the batch form stays locked); true wherever they can
// be read (a company file: always).
bool OverviewPasswordReadable();
bool SystemPasswordReadable();

// An employee's deposit accounts: their routing and account numbers are kept by the company's server
// from a user who may not see pay, and their rows added, changed and deleted by those who may. Such a
// user's direct deposit window is refused so ("Access Denied"); true wherever they can be read (a
// company file: always).
bool DepositAccountsReadable();

// The entries of window `w` bound to a field of table `f` ("?PRE:SSN" for PRE) that the company's server
// keeps from the signed-on user (he may not see pay: a social security number, a birth date, a rate):
// disabled, showing the field blank as it was read, so that what he saves holds none of them (a row he
// adds is added without them, one he changes keeps them as stored). None on a company file.
void DisableServerKeptEntries(ui::Window& w, const db::File& f);

}  // namespace cvnpr
