// The employee selection every listing, label and card shares, and the report-parameter lines of the
// lists. The ends of a name range are read for each run (never kept from an earlier one).
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cvnpr/listings/listings.h"
#include "platform/data/globals.h"
#include "platform/data/tables/employee.h"
#include "platform/data/tables/employee_children.h"
#include "platform/data/tables/payroll_activity.h"
#include "platform/data/tables/suite.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/datetime.h"
#include "platform/rt/strings.h"

namespace cvnpr {

namespace {

struct SettingLists {
  std::vector<unsigned long> employees;                               // key order
  std::vector<std::pair<unsigned long, std::string>> conditions;      // field number, value
};

SettingLists readSettingLists() {
  SettingLists l;
  const unsigned long id = PRLIM.LimitID;
  fw::access(LL.file()).Open();
  db::clear(LL.file());
  LL.LimitFile = "PRLimits";
  LL.LimitID = id;
  if (db::set(LL.KEYLIMIT, LL.KEYLIMIT)) {
    while (db::next(LL.file())) {
      if (rt::upper(LL.LimitFile.clip()) != "PRLIMITS" || LL.LimitID != id) break;
      const std::string name = rt::upper(LL.FieldName.clip());
      if (name == "EMPLOYEEID") l.employees.push_back(+LL.NumericValue);
      if (name == "PREMPUD") l.conditions.emplace_back(+LL.NumericValue, LL.StringValue.clip());
    }
  }
  fw::access(LL.file()).Close();
  return l;
}

std::string userField(unsigned long n) { return PRE.file().fieldRef("UD" + std::to_string(n)).get().toString(); }

// The name key of the employee in the buffer, compared as the key does (letters without case).
std::string nameKey(bool withSuffix) {
  std::string k = rt::upper(rt::pad(PRE.LastName.clip(), 20) + rt::pad(PRE.FirstName.clip(), 20) +
                            rt::pad(PRE.Middle.clip(), 20));
  if (withSuffix) k += rt::upper(rt::pad(PRE.Suffix.clip(), 8));
  return k;
}

bool hasExpiredDocument(std::uint16_t employee) {
  const long today = rt::today();
  db::clear(EXP.file());
  EXP.EmployeeID = employee;
  if (!db::set(EXP.KEYEMPLOYEEID, EXP.KEYEMPLOYEEID)) return false;
  while (db::next(EXP.file()) && EXP.EmployeeID == employee) {
    const long d = EXP.ExpireDate;
    if (d != 0 && d < today) return true;
  }
  return false;
}

}  // namespace

void ForEachListedEmployee(const ListingSelection& o, const std::function<bool()>& each) {
  const int selection = PRLIM.SelectedEmployees;
  const bool byNumber = PRLIM.PrintOrder.clip() == "N";
  const SettingLists lists = readSettingLists();
  const std::set<unsigned long> listed(lists.employees.begin(), lists.employees.end());
  const unsigned from = PRLIM.EmployeeFrom, to = PRLIM.EmployeeTo;
  const bool allowExecutives = EXECPR != 0 && PRLIM.OtherIncome != 0;

  fw::access(PRE.file()).Open();
  fw::access(EXP.file()).Open();
  // The ends of a name range: the names of the range's first and last employees. A last employee who
  // no longer exists leaves the range open at the top.
  std::string lowKey, highKey;
  PREMP_Record low{};
  bool hasHigh = false;
  if (selection == 1 && !byNumber) {
    db::clear(PRE.file());
    PRE.EmployeeID = static_cast<std::uint16_t>(from);
    if (db::get(PRE.KEYEMPLOYEEID)) low = PRE.record();
    else db::clear(PRE.file()), low = PRE.record();
    db::clear(PRE.file());
    PRE.EmployeeID = static_cast<std::uint16_t>(to);
    if (db::get(PRE.KEYEMPLOYEEID)) {
      highKey = nameKey(o.suffixInRange);
      hasHigh = true;
    }
  }

  db::clear(PRE.file());
  bool positioned;
  if (byNumber) {
    if (selection == 1) PRE.EmployeeID = static_cast<std::uint16_t>(from);
    positioned = db::set(PRE.KEYEMPLOYEEID, PRE.KEYEMPLOYEEID);
  } else {
    if (selection == 1) {
      PRE.LastName = low.LastName.clip();
      PRE.FirstName = low.FirstName.clip();
      PRE.Middle = low.Middle.clip();
      if (o.suffixInRange) PRE.Suffix = low.Suffix.clip();
    }
    positioned = db::set(PRE.KEYEMPLOYEENAME, PRE.KEYEMPLOYEENAME);
  }
  if (positioned) {
    while (db::next(PRE.file())) {
      if (selection == 1) {
        if (byNumber && PRE.EmployeeID > to) break;
        if (!byNumber && hasHigh && nameKey(o.suffixInRange) > highKey) break;
      }
      if (selection == 2 && !listed.count(+PRE.EmployeeID)) continue;
      bool matches = true;
      for (const auto& [field, value] : lists.conditions)
        if (field >= 1 && field <= 15 && rt::upper(rt::clip(userField(field))) != rt::upper(rt::clip(value)))
          matches = false;
      if (!matches) continue;
      if (PRE.Executive == 1 && !allowExecutives) continue;
      if (PRLIM.LocalTax == 1 && PRE.MailingLabel == 0) continue;
      if (PRLIM.PrintInactive == 0 && PRE.Status == 0) continue;
      if (o.documentsFilter && PRLIM.PaidEarnings == 1) {
        if (!hasExpiredDocument(PRE.EmployeeID)) continue;
      }
      const PREMP_Record kept = PRE.record();
      const bool go = each();
      // the body may change the buffer (rates hidden, lines blanked); the walk goes on from this one
      PRE.record() = kept;
      if (!go) break;
    }
  }
  fw::access(EXP.file()).Close();
  fw::access(PRE.file()).Close();
}

std::vector<std::string> ListingParameterLines() {
  std::vector<std::string> lines;
  auto add = [&](std::string l) { lines.push_back(rt::clip(l.substr(0, std::min<std::size_t>(l.size(), 100)))); };
  add("Payroll > Reports > Employee Lists");
  add("Report Title: " + PRLIM.ReportTitle.clip());
  if (PRLIM.PrintInactive == 1) add("Print Inactive Employees");
  const bool byNumber = PRLIM.PrintOrder.clip() == "N";
  if (!byNumber) {
    add("Sort by Employee Name");
    if (PRLIM.SelectedEmployees == 1) add("Employees: " + PRLIM.NameFrom.clip() + " TO " + PRLIM.NameTo.clip());
  } else {
    add("Sort by Employee ID");
    if (PRLIM.SelectedEmployees == 1)
      add("Employees: " + std::to_string(PRLIM.EmployeeFrom) + " TO " + std::to_string(PRLIM.EmployeeTo));
  }
  if (!(EXECPR != 0 && PRLIM.OtherIncome != 0)) add("Executive Payroll Records Excluded");
  if (PRLIM.PaidEarnings == 1) add("Includes Only Employees with Expired Documents");
  // the quarter of the quarter-to-date figures, when the setting names one and prints figures
  if (PRLIM.Quarter >= 1 && PRLIM.Quarter <= 4 && PRLIM.PriorYear == 0 &&
      (PRLIM.IncludeEarningsSummary == 1 || PRLIM.IncludeDeductionSummary == 1 || PRLIM.IncludeStatesSummary == 1 ||
       PRLIM.IncludeLocalitySummary == 1))
    add("Print Quarter to Date fields for Quarter " + std::to_string(PRLIM.Quarter));
  const SettingLists lists = readSettingLists();
  if (PRLIM.SelectedEmployees == 2) {
    std::string l = "Employees:";
    fw::access(PRE.file()).Open();
    for (unsigned long id : lists.employees) {
      if (l.size() >= 100) break;
      db::clear(PRE.file());
      PRE.EmployeeID = static_cast<std::uint16_t>(id);
      // an employee who no longer exists shows the number alone
      std::string name;
      if (db::get(PRE.KEYEMPLOYEEID)) {
        name = PRE.FirstName.clip() + " " + PRE.LastName.clip();
        if (!PRE.Suffix.clip().empty()) name += ". " + PRE.Suffix.clip();
      }
      l += " (" + std::to_string(id) + ") " + name;
    }
    fw::access(PRE.file()).Close();
    l = l.substr(0, std::min<std::size_t>(l.size(), 100));
    if (rt::clip(l).size() >= 100) {
      std::size_t cut = std::string::npos;
      for (std::size_t p = 89; p < 100 && p < l.size(); ++p)
        if (l[p] == ' ') {
          cut = p;
          break;
        }
      if (cut != std::string::npos) l = l.substr(0, cut) + "...";
    }
    lines.push_back(rt::clip(l));
  }
  if (!lists.conditions.empty()) {
    fw::access(USD.file()).Open();
    db::clear(USD.file());
    USD.File = "PREmp";
    if (!db::get(USD.KEYFILE)) db::clear(USD.file());
    for (const auto& [field, value] : lists.conditions) {
      if (field >= 1 && field <= 15)
        add("Employee User Defined: " + rt::clip(USD.file().fieldRef("U" + std::to_string(field)).get().toString()) +
            " = " + rt::clip(value));
      else
        add("Employee User Defined:");
    }
    fw::access(USD.file()).Close();
  }
  if (lines.size() > 14) lines.resize(14);
  return lines;
}

}  // namespace cvnpr
