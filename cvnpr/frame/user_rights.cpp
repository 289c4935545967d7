#include "cvnpr/frame/user_rights.h"

#include <string>
#include <vector>

#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/data/tables/suite.h"
#include "platform/db/server_access.h"
#include "platform/framework/changes.h"
#include "platform/framework/globals.h"
#include "platform/rt/errors.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"
#include "platform/ui/window.h"

namespace cvnpr {
namespace {

// Why the signed-on user's row could not be read last (the company's data cannot be read now), blank
// when it was read or is missing: a refusal then says that, not that the user lacks the right.
std::string& userRowUnread() {
  thread_local std::string why;
  return why;
}

// The signed-on user's row, read without disturbing what the caller holds in the USERFILE buffer.
USERFILE_Record signedOnUser() {
  db::File& f = USR.file();
  const USERFILE_Record kept = USR.record();
  const bool opened = !f.isOpen() && db::open(f);
  db::clear(f);
  USR.UserID = USERID.clip();
  userRowUnread().clear();
  if (!f.isOpen() || !db::get(USR.KEYUSERID)) {
    if (rt::errorCode() != rt::err::RecordNotFound)
      userRowUnread() = rt::errorCode() == rt::err::FileSystemError && !rt::fileError().empty() ? rt::fileError() : rt::error();
    db::clear(f);
  }
  const USERFILE_Record user = USR.record();
  if (opened) db::close(f);
  USR.record() = kept;
  return user;
}

bool refuseRight(const std::string& text) {
  ui::Beep(ui::Sound::Exclamation);
  const std::string removed = fw::SignedOnUserRefusal();   // a user removed meanwhile is told so
  if (!userRowUnread().empty() && removed.empty()) {
    ui::Message("The company's data cannot be read: " + userRowUnread() + ".|Nothing was changed.  Please try again "
                "once it can be read.",
                "Company Data Not Available", ui::Icon::Exclamation, ui::Button::Ok);
    return false;
  }
  ui::Message(removed.empty() ? text : removed, "Access Denied", ui::Icon::Exclamation, ui::Button::Ok);
  return false;
}

}  // namespace

bool PaycheckRightsOk() {
  const USERFILE_Record user = signedOnUser();
  if (user.PostPayroll == 0) return refuseRight("This user is not allowed to print and post paychecks.");
  if (user.ShowPayAmounts == 0)
    return refuseRight("This user is not allowed to view employee rate |information, and therefore is also disallowed |"
                       "from printing and posting paychecks.");
  return true;
}

bool HandcheckRightOk() {
  if (signedOnUser().EnterHandchecks != 0) return true;
  return refuseRight("User " + USERID.clip() + " is not authorized to enter handchecks.");
}

bool VoidRightOk() {
  if (signedOnUser().EnterVoids != 0) return true;
  return refuseRight("User " + USERID.clip() + " is not authorized to enter voided checks or timesheets.");
}

bool WageRatesRightOk() {
  const USERFILE_Record user = signedOnUser();
  if (user.WageAccess != 0) return true;
  std::string name = rt::clip(user.FirstName.clip() + " " + user.LastName.clip());
  if (name.empty()) name = USERID.clip();
  GLOBALRESPONSE = fw::RequestCancelled;
  ui::Message("User " + name + " is not allowed to view or modify|employee wage rate information.",
              "Insufficient Access Level");
  return false;
}

bool PayrollRightsOk(unsigned needs) {
  const USERFILE_Record user = signedOnUser();
  const char* refusal = nullptr;
  if ((needs & kSeePayAmounts) && user.ShowPayAmounts == 0) refusal = " is not authorized to view employee wage information.";
  else if ((needs & kPostPayroll) && user.PostPayroll == 0) refusal = " is not authorized to post payroll.";
  else if ((needs & kEnterHandchecks) && user.EnterHandchecks == 0) refusal = " is not authorized to enter handchecks.";
  if (refusal == nullptr) return true;
  GLOBALRESPONSE = fw::RequestCancelled;
  return refuseRight("User " + USERID.clip() + refusal);
}

bool TimesheetRatesReadable() {
  if (db::mayRead(PRE.file().desc(), "RegularRate")) return true;
  GLOBALRESPONSE = fw::RequestCancelled;
  return refuseRight("The company's server keeps the employees' pay rates from user " + USERID.clip() +
                     ", who may not see pay, and a timesheet line's pay is figured from them.|A user who may see pay "
                     "enters and changes the timesheets.");
}

bool OverviewPasswordReadable() {
  if (db::mayRead(PRE.file().desc(), "Password")) return true;
  GLOBALRESPONSE = fw::RequestCancelled;
  return refuseRight("The company's server keeps the employees' overview passwords from user " + USERID.clip() +
                     ", who may not see pay.|A user who may see pay sets, changes and removes them.");
}

bool DepositAccountsReadable() {
  if (db::mayRead(PRDD.file().desc(), "Account")) return true;
  GLOBALRESPONSE = fw::RequestCancelled;
  return refuseRight("The company's server keeps the employees' deposit accounts from user " + USERID.clip() +
                     ", who may not see pay.|A user who may see pay adds, changes and removes them.");
}

void DisableServerKeptEntries(ui::Window& w, const db::File& f) {
  const std::string prefix = "?" + rt::upper(f.desc().prefix) + ":";
  for (int feq = 1; feq <= w.count(); ++feq) {
    const std::string& use = w[feq].use;
    if (use.size() <= prefix.size() || rt::upper(use.substr(0, prefix.size())) != prefix ||
        use.find(':', prefix.size()) != std::string::npos)
      continue;
    if (!db::mayRead(f.desc(), use.substr(prefix.size()))) w.setDisable(feq, true);
  }
}

bool SystemPasswordReadable() {
  if (db::mayRead(CTRL.file().desc(), "SystemPassword")) return true;
  return refuseRight("The company's server keeps the system password from user " + USERID.clip() +
                     ", who may not see pay.|A user who may see pay overrides the batch's security.");
}

}  // namespace cvnpr
