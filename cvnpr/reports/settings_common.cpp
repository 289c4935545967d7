#include "cvnpr/reports/settings_common.h"

#include <cstdint>
#include <string>

#include "cvnpr/employees/employees.h"
#include "cvnpr/exports.h"
#include "cvnpr/frame/report_kit.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/datetime.h"
#include "platform/rt/strings.h"

namespace cvnpr {

void SetRunHeading(report::Report& r) {
  r.setValue("ReportRunDate", static_cast<long long>(rt::today()));
  r.setValue("ReportRunTime", static_cast<long long>(rt::clock()));
  r.setValue("COMPANYNAME", COMPANYNAME.clip());
  r.setValue("REPORTFOOTERMESSAGE", REPORTFOOTERMESSAGE.clip());
  for (int k = 1; k <= 12; ++k) r.setValue("LIMIT" + std::to_string(k), std::string());
}

void DeletePRLimitLists(unsigned long id) {
  fw::access(LL.file()).Open();
  for (;;) {
    db::clear(LL.file());
    LL.LimitFile = "PRLimits";
    LL.LimitID = id;
    if (!db::set(LL.KEYLIMIT, LL.KEYLIMIT) || !db::next(LL.file())) break;
    if (rt::upper(LL.LimitFile.clip()) != "PRLIMITS" || LL.LimitID != id) break;
    if (!db::del(LL.file())) break;
  }
  fw::access(LL.file()).Close();
}

void PrintStoredSetting(fw::LimitsForm& form) {
  const unsigned long id = PRLIM.LimitID;
  if (form.limits.print) form.limits.print(id);
  if (form.limits.printPreview && *form.limits.printPreview == 0) *form.limits.printPreview = 1;
  PRLIM.LimitID = id;
  db::get(PRLIM.KEYLIMITID);
  form.W().display();
}

void UseSwitch::operator()(std::initializer_list<const char*> uses, bool on) const {
  ui::Window& w = form.W();
  for (const char* u : uses)
    if (int f = form.Feq(u)) disable ? w.setDisable(f, !on) : w.setHide(f, !on);
}

bool TakeEmployeeLimitButton(fw::LimitsForm& form, int f) {
  if (f == form.Feq("?LookupNameFrom") || f == form.Feq("?LookupNameTo")) {
    const bool from = f == form.Feq("?LookupNameFrom");
    form.Update();
    fw::access(PRE.file()).Open();
    PRE.EmployeeID = from ? PRLIM.EmployeeFrom : PRLIM.EmployeeTo;
    if (!db::get(PRE.KEYEMPLOYEEID)) db::clear(PRE.file());
    fw::access(PRE.file()).Close();
    GLOBALREQUEST = fw::SelectRecord;
    BrowsePREmp();
    const std::string name = (PRE.LastName.clip() + ", " + PRE.FirstName.clip() + " " + PRE.Middle.clip()).substr(0, 50);
    if (from) PRLIM.NameFrom = name, PRLIM.EmployeeFrom = PRE.EmployeeID;
    else PRLIM.NameTo = name, PRLIM.EmployeeTo = PRE.EmployeeID;
    form.W().display();
    return true;
  }
  if (f == form.Feq("?EditList")) {
    form.Update();
    EditLimitList("PRLimits", "EmployeeID");
    return true;
  }
  if (f == form.Feq("?UserDefined")) {
    form.Update();
    EditLimitUserDefined(PRLIM.LimitID);
    return true;
  }
  if (f == form.Feq("?BarColorSample")) {
    form.Update();
    DECIMALVARIABLE = rt::Decimal(static_cast<long>(PRLIM.BarColor));
    if (CallExport("READABILITYBARS")) PRLIM.BarColor = static_cast<std::int32_t>(DECIMALVARIABLE.value().toInt());
    form.ApplyRules();
    return true;
  }
  return false;
}

}  // namespace cvnpr
